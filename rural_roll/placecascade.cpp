/*
 * Fills the place boxes from the database, each list narrowed by the boxes above, and finds the
 * code of a chosen station. refillOnFocus ties the boxes below the district to refill, which
 * empties the box, takes the names as they stand and runs the read that fits. Blocks and gram
 * panchayats go through codes from geography, so a district code must be found before gram
 * panchayats are listed; the lower lists match names in ele_loc. refillBlocks and refillGrampans
 * do the first two steps for callers with their own code variables. focusBack and focusGivenBack
 * share one mark that skips a single refill.
 */
#include "rural_roll/placecascade.h"

#include "geography/lookups.h"
#include "platform/db/db.h"
#include "platform/forms/scaffold.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace rural_roll {

namespace {

using db::column;

// The box that focusBack gave the focus to, until it gets it.
QPointer<forms::ComboBox> s_keepListOf;

void fill(forms::ComboBox *box, const QStringList &items)
{
    for (const QString &item : items)
        box->addItem(item);
}

} // namespace

QStringList villageNames(const PlaceNames &p)
{
    // A village can stand in several rows, one for each of its stations, so DISTINCT keeps it from
    // being listed more than once.
    return column(QStringLiteral("SELECT DISTINCT inc_gram FROM ele_loc "
                                 "WHERE dist = ? AND tah = ? AND grampan = ? ORDER BY inc_gram"),
                  {p.dist, p.tah, p.grampan});
}

QStringList centreNames(const PlaceNames &p)
{
    // The same query without the inc_gram condition, so the word itself is not compared with the
    // stored village names.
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
    // The village plays no part here, and there is no DISTINCT: two places with the same station
    // text give two equal items, and stationCode resolves either to the smaller code.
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
    // min without GROUP BY gives one row even when nothing matches, with null in it; that null
    // becomes no value.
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
    forms::refillCombo(district, QStringLiteral("The districts"), geography::districtNames);
}

void PlaceBoxes::refill(forms::ComboBox *box, CascadeCodes &codes) const
{
    box->clear();
    // Read after the clear, so the box's own name is empty in p; the reads below need just the
    // names above it. Boxes further down keep their texts until they get the focus themselves.
    const PlaceNames p = names();
    QString what;
    std::function<void()> read;
    if (box == block) {
        what = QStringLiteral("The blocks of the district");
        read = [&] {
            if (const std::optional<int> dcd = geography::districtCode(p.dist)) {
                codes.dcd = dcd;
                fill(box, geography::blockNames(*dcd));
            }
        };
    } else if (box == grampan) {
        if (!codes.dcd)
            return;
        what = QStringLiteral("The gram panchayats of the block");
        read = [&] {
            if (const std::optional<int> tcd = geography::blockCode(*codes.dcd, p.tah)) {
                codes.tcd = *tcd;
                fill(box, geography::grampanNames(*codes.dcd, *tcd));
            }
        };
    } else if (box == village) {
        what = QStringLiteral("The villages of the gram panchayat");
        read = [&] { fill(box, villageNames(p)); };
    } else if (box == centre) {
        what = QStringLiteral("The polling centres of the village");
        read = [&] { fill(box, centreNames(p)); };
    } else if (box == station) {
        what = QStringLiteral("The polling stations of the centre");
        read = [&] { fill(box, stationNames(p)); };
    } else {
        return;
    }
    if (!forms::readOrTell(what, read))
        box->clear(); // a list read in part is not shown as the whole list
}

void PlaceBoxes::enterChain(QWidget *afterStation) const
{
    forms::enterChain({district, block, grampan, village, centre, station},
                      [afterStation] { forms::setFocus(afterStation, Qt::TabFocusReason); });
}

std::optional<QString> PlaceBoxes::chosenPlace() const
{
    std::optional<QString> cd;
    // cd stays empty both when the read fails and when no place matches; the result of readOrTell
    // tells the two apart.
    if (!forms::readOrTell(QStringLiteral("The polling place of the station"),
                           [&] { cd = stationCode(names()); }))
        return std::nullopt;
    return cd ? *cd : station->text();
}

void focusBack(forms::ComboBox *box)
{
    // Once the handler that left the box has ended (and its message box has closed): a move
    // made while the focus is still on its way out of the box is not where it ends.
    QTimer::singleShot(0, box, [box] {
        // Marked before setFocus, because GotFocus can come while that call is still running. The
        // box is also the timer's context object, so nothing runs if it is destroyed first.
        s_keepListOf = box;
        box->setFocus();
    });
}

bool focusGivenBack(forms::ComboBox *box)
{
    // Whichever box asks first uses the mark up. If the station box is marked but the block box
    // gets the focus before it, the block box refills, and so does the station box the next time.
    return std::exchange(s_keepListOf, nullptr) == box;
}

void PlaceBoxes::setEnabled(bool on) const
{
    for (forms::ComboBox *box : all())
        box->setEnabled(on);
}

void PlaceBoxes::refillOnFocus(CascadeCodes &(*codes)()) const
{
    // mid(1) leaves out the district, which has no box above it. The lambda holds a copy of the
    // box pointers, so they must be set before this call, while the PlaceBoxes object itself need
    // not outlive it. codes is called at each refill, not once here.
    for (forms::ComboBox *box : all().mid(1))
        QObject::connect(box, &forms::ComboBox::GotFocus, box, [boxes = *this, box, codes] {
            if (focusGivenBack(box))
                return;
            forms::guard([&] { boxes.refill(box, codes()); });
        });
}

void refillBlocks(forms::ComboBox *districtBox, forms::ComboBox *blockBox, std::optional<int> &dcd,
                  QStringList (*blocks)(int dcd))
{
    blockBox->clear();
    if (!forms::readOrTell(QStringLiteral("The blocks of the district"), [&] {
            // Assigned without a test, so a name that is no district also wipes the code of an
            // earlier one, unlike refill, which keeps it.
            dcd = geography::districtCode(districtBox->text());
            if (dcd)
                forms::fillCombo(blockBox, blocks(*dcd));
        })) {
        blockBox->clear();
        dcd.reset(); // no code of a district not read
    }
}

void refillGrampans(forms::ComboBox *blockBox, forms::ComboBox *grampanBox,
                    const std::optional<int> &dcd, std::optional<int> &tcd,
                    QStringList (*grampans)(int dcd, int tcd))
{
    grampanBox->clear();
    // Reset before the check on dcd, so that no earlier block's code is left when there is no
    // district.
    tcd.reset();
    if (!dcd)
        return;
    if (!forms::readOrTell(QStringLiteral("The gram panchayats of the block"), [&] {
            tcd = geography::blockCode(*dcd, blockBox->text());
            if (tcd)
                forms::fillCombo(grampanBox, grampans(*dcd, *tcd));
        }))
        grampanBox->clear();
}

} // namespace rural_roll
