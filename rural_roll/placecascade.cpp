#include "rural_roll/placecascade.h"

#include "geography/lookups.h"
#include "platform/db/db.h"
#include "platform/forms/scaffold.h"

namespace rural_roll {

namespace {

using db::column;

void fill(forms::ComboBox *box, const QStringList &items)
{
    for (const QString &item : items)
        box->addItem(item);
}

} // namespace

QStringList villageNames(const PlaceNames &p)
{
    return column(QStringLiteral("SELECT DISTINCT inc_gram FROM ele_loc "
                                 "WHERE dist = ? AND tah = ? AND grampan = ? ORDER BY inc_gram"),
                  {p.dist, p.tah, p.grampan});
}

QStringList centreNames(const PlaceNames &p)
{
    if (p.village == kWholeGrampan)
        return column(
            QStringLiteral("SELECT DISTINCT poll_statnmcd FROM ele_loc "
                           "WHERE dist = ? AND tah = ? AND grampan = ? ORDER BY poll_statnmcd"),
            {p.dist, p.tah, p.grampan});
    return column(QStringLiteral("SELECT DISTINCT poll_statnmcd FROM ele_loc "
                                 "WHERE dist = ? AND tah = ? AND grampan = ? AND inc_gram = ? "
                                 "ORDER BY poll_statnmcd"),
                  {p.dist, p.tah, p.grampan, p.village});
}

QStringList stationNames(const PlaceNames &p)
{
    return column(QStringLiteral("SELECT poll_placenmcd FROM ele_loc WHERE dist = ? AND tah = ? "
                                 "AND grampan = ? AND poll_statnmcd = ? ORDER BY cd"),
                  {p.dist, p.tah, p.grampan, p.centre});
}

QStringList placeCodes(const QString &dist, const QString &tah, const QString &grampan)
{
    return column(QStringLiteral("SELECT cd FROM ele_loc WHERE dist = ? AND tah = ? "
                                 "AND grampan = ? ORDER BY cd"),
                  {dist, tah, grampan});
}

std::optional<QString> stationCode(const PlaceNames &p)
{
    const QVariant cd = db::scalar(
        QStringLiteral("SELECT min(cd) FROM ele_loc WHERE dist = ? AND tah = ? AND grampan = ? "
                       "AND poll_statnmcd = ? AND poll_placenmcd = ?"),
        {p.dist, p.tah, p.grampan, p.centre, p.station});
    if (cd.isNull())
        return std::nullopt;
    return cd.toString();
}

PlaceNames PlaceBoxes::names() const
{
    return {district->text(), block->text(),  grampan->text(),
            village->text(),  centre->text(), station->text()};
}

void PlaceBoxes::fillDistricts() const
{
    district->clear();
    fill(district, geography::districtNames());
}

void PlaceBoxes::refill(forms::ComboBox *box, CascadeCodes &codes) const
{
    box->clear();
    try {
        const PlaceNames p = names();
        if (box == block) {
            if (const std::optional<int> dcd = geography::districtCode(p.dist)) {
                codes.dcd = dcd;
                fill(box, geography::blockNames(*dcd));
            }
        } else if (box == grampan) {
            if (!codes.dcd)
                return;
            if (const std::optional<int> tcd = geography::blockCode(*codes.dcd, p.tah)) {
                codes.tcd = *tcd;
                fill(box, geography::grampanNames(*codes.dcd, *tcd));
            }
        } else if (box == village) {
            fill(box, villageNames(p));
        } else if (box == centre) {
            fill(box, centreNames(p));
        } else if (box == station) {
            fill(box, stationNames(p));
        }
    } catch (const db::Error &) {
        box->clear(); // the list stays empty; the window goes on
    }
}

void PlaceBoxes::enterChain(QWidget *afterStation) const
{
    forms::enterChain({district, block, grampan, village, centre, station},
                      [afterStation] { forms::setFocus(afterStation, Qt::TabFocusReason); });
}

QString PlaceBoxes::chosenPlace() const
{
    try {
        if (const std::optional<QString> cd = stationCode(names()))
            return *cd;
    } catch (const db::Error &) {
    }
    return station->text();
}

void PlaceBoxes::setEnabled(bool on) const
{
    for (forms::ComboBox *box : all())
        box->setEnabled(on);
}

void PlaceBoxes::refillOnFocus(CascadeCodes &(*codes)()) const
{
    for (forms::ComboBox *box : all().mid(1))
        QObject::connect(box, &forms::ComboBox::GotFocus, box, [boxes = *this, box, codes] {
            forms::guard([&] { boxes.refill(box, codes()); });
        });
}

void refillBlocks(forms::ComboBox *districtBox, forms::ComboBox *blockBox, std::optional<int> &dcd,
                  QStringList (*blocks)(int dcd))
{
    blockBox->clear();
    dcd = geography::districtCode(districtBox->text());
    if (dcd)
        forms::fillCombo(blockBox, blocks(*dcd));
}

void refillGrampans(forms::ComboBox *blockBox, forms::ComboBox *grampanBox,
                    const std::optional<int> &dcd, std::optional<int> &tcd,
                    QStringList (*grampans)(int dcd, int tcd))
{
    grampanBox->clear();
    tcd.reset();
    if (!dcd)
        return;
    tcd = geography::blockCode(*dcd, blockBox->text());
    if (tcd)
        forms::fillCombo(grampanBox, grampans(*dcd, *tcd));
}

} // namespace rural_roll
