#include "geography/ruralplaces.h"

#include "geography/locationcodes.h"
#include "platform/db/db.h"

namespace geography {

QString ruralCodePrefix(std::optional<int> dcd, int tcd)
{
    const QString district = dcd ? codePart(*dcd) : QStringLiteral("0");
    return district + u'@' + codePart(tcd) + u'@';
}

bool onlyCodePrefix(const QString &cd)
{
    qsizetype n = cd.size();
    while (n > 0 && cd.at(n - 1).isSpace())
        --n;
    return n > 0 && cd.at(n - 1) == u'@';
}

std::optional<RuralPlace> ruralPlace(const QString &cd)
{
    return db::firstRow(QStringLiteral("SELECT cd, dist, tah, grampan, inc_gram, poll_statnmcd, "
                                       "poll_placenmcd FROM ele_loc WHERE cd = ?"),
                        {cd}, kRuralPlaceColumns);
}

void insertRuralPlace(const RuralPlace &place)
{
    db::Statement s(QStringLiteral("INSERT INTO ele_loc VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int c = 0; c < kRuralPlaceColumns; ++c)
        s.bind(place.value(c));
    s.exec();
}

int updateRuralPlace(const QString &oldCd, const RuralPlace &place)
{
    db::Statement s(QStringLiteral("UPDATE ele_loc SET cd = ?, dist = ?, tah = ?, grampan = ?, "
                                   "inc_gram = ?, poll_statnmcd = ?, poll_placenmcd = ? "
                                   "WHERE cd = ?"));
    for (int c = 0; c < kRuralPlaceColumns; ++c)
        s.bind(place.value(c));
    s.bind(oldCd);
    s.exec();
    return s.rowsAffected();
}

int deleteRuralPlace(const QString &cd)
{
    return db::execute(QStringLiteral("DELETE FROM ele_loc WHERE cd = ?"), {cd});
}

bool ruralCodeTakenByOther(const QString &cd, const QString &ownCd)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc WHERE cd = ? AND cd <> ?"),
                      {cd, ownCd})
               .toInt() > 0;
}

void createPollingStationView(const QString &district, const QString &block)
{
    db::recreateView(QStringLiteral("temp_loc"),
                     QStringLiteral("SELECT cd, dist, tah, grampan, inc_gram, poll_statnmcd, "
                                    "poll_placenmcd FROM ele_loc WHERE dist = %1 AND tah = %2")
                         .arg(db::quote(district), db::quote(block)));
}

QStringList blocksWithPlaces(const QString &district)
{
    return db::column(
        QStringLiteral("SELECT DISTINCT tah FROM ele_loc WHERE dist = ? ORDER BY tah"), {district});
}

} // namespace geography
