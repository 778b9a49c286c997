/*
 * Reads the choices of the location cascade from the database, keeping no state between calls.
 * Each step down adds one column to the WHERE clause, so a list is narrowed by every choice above
 * it. Districts come from the general list instead of the urban places, so a district can lead to
 * an empty list of tahsils. The serial number is read from the voters' table, apart from the
 * cascade.
 */
#include "urban_roll/urbanplaces.h"

#include "geography/lookups.h"
#include "platform/db/db.h"
#include "platform/db/numbers.h"

namespace urban_roll {

using db::column;

QStringList districts()
{
    return geography::districtNames();
}

QStringList tahsils(const QString &district)
{
    return column(QStringLiteral("SELECT DISTINCT tah FROM ele_loc_nigam WHERE dist = ? "
                                 "ORDER BY tah"),
                  {district});
}

QStringList urbanBodies(const QString &district, const QString &tahsil)
{
    return column(QStringLiteral("SELECT DISTINCT nnm FROM ele_loc_nigam WHERE dist = ? AND "
                                 "tah = ? ORDER BY nnm"),
                  {district, tahsil});
}

QStringList parts(const QString &district, const QString &tahsil, const QString &body)
{
    return column(QStringLiteral("SELECT DISTINCT bno FROM ele_loc_nigam WHERE dist = ? AND "
                                 "tah = ? AND nnm = ? ORDER BY bno"),
                  {district, tahsil, body});
}

QStringList wards(const QString &district, const QString &tahsil, const QString &body,
                  const QString &part)
{
    return column(QStringLiteral("SELECT DISTINCT vno FROM ele_loc_nigam WHERE dist = ? AND "
                                 "tah = ? AND nnm = ? AND bno = ? ORDER BY vno"),
                  {district, tahsil, body, part});
}

QStringList placeCodes(const QString &district, const QString &tahsil, const QString &body,
                       const QString &part, const QString &ward)
{
    // The ward column holds numbers: a ward box that holds none (left empty, or its list not
    // read) names no place.
    const std::optional<qint64> vno = db::integerKey(ward);
    if (!vno)
        return {};
    // No DISTINCT here: places that share all five values must each be offered by their own code.
    // The ward is bound as the parsed number, not as the box's text.
    return column(QStringLiteral("SELECT cd FROM ele_loc_nigam WHERE dist = ? AND tah = ? AND "
                                 "nnm = ? AND bno = ? AND vno = ? ORDER BY cd"),
                  {district, tahsil, body, part, *vno});
}

// The number is not reserved: until a voter is stored under it, another call returns the same one.
int nextSerial(const QString &cd)
{
    const QVariant last =
        db::scalar(QStringLiteral("SELECT max(sno) FROM Voter_list_nigam WHERE cd = ?"), {cd});
    // max() over no rows is NULL, hence the separate 1. Gaps are not filled: serials 1, 2 and 5
    // give 6.
    return last.isNull() ? 1 : last.toInt() + 1;
}

} // namespace urban_roll
