/*
 * Answers the questions of the geography windows with SELECTs alone: the names for a choice box,
 * the code behind a picked name, whether a name is taken, and the number for a new unit. A choice
 * runs down the levels: the district name gives dcd, which narrows the blocks or urban tahsils,
 * and their tcd narrows the gram panchayats or urban bodies. Since nothing is written here, a new
 * number is in use only once the caller has stored its row.
 */
#include "geography/lookups.h"

#include "platform/db/db.h"

namespace geography {

namespace {

using db::column;

// The first value the query gives, as a code. A null result becomes no value rather than 0, so
// callers can tell an unknown name from a real code.
std::optional<int> code(const QString &sql, std::initializer_list<QVariant> values)
{
    const QVariant v = db::scalar(sql, values);
    if (v.isNull())
        return std::nullopt;
    return int(db::val(v.toString()));
}

int count(const QString &sql, std::initializer_list<QVariant> values)
{
    return db::scalar(sql, values).toInt();
}

} // namespace

QStringList districtNames()
{
    return column(QStringLiteral("SELECT dnm FROM Dist ORDER BY dcd"));
}

// Grouping lists a name once even when several blocks of the district carry it, at the place of
// its smallest code: a name with codes 2 and 7 stands where 2 belongs. blockCode gives that same
// smallest code for the name.
QStringList blockNames(int dcd)
{
    return column(QStringLiteral("SELECT tnm FROM Tah WHERE dcd = ? "
                                 "GROUP BY tnm ORDER BY min(tcd)"),
                  {dcd});
}

QStringList grampanNames(int dcd, int tcd)
{
    return column(QStringLiteral("SELECT grampan FROM Grampan WHERE dcd = ? AND tcd = ? "
                                 "ORDER BY city, gcd, grampan"),
                  {dcd, tcd});
}

QStringList grampanNamesOfKind(int dcd, int tcd, const QString &city)
{
    return column(
        QStringLiteral("SELECT grampan FROM Grampan WHERE dcd = ? AND tcd = ? AND city = ? "
                       "ORDER BY gcd, grampan"),
        {dcd, tcd, city});
}

QStringList urbanTahsilNames(int dcd)
{
    return column(QStringLiteral("SELECT tnm FROM tah1 WHERE dcd = ? ORDER BY tcd"), {dcd});
}

QStringList urbanBodyNames(int dcd, int tcd)
{
    return column(
        QStringLiteral("SELECT nnm FROM nagar WHERE dcd = ? AND tcd = ? ORDER BY ncd, nnm"),
        {dcd, tcd});
}

QStringList districtNamesByName()
{
    return column(QStringLiteral("SELECT DISTINCT dnm FROM Dist ORDER BY dnm"));
}

QStringList blockNamesByName(int dcd)
{
    return column(QStringLiteral("SELECT DISTINCT tnm FROM Tah WHERE dcd = ? ORDER BY tnm"), {dcd});
}

QStringList grampanNamesByName(int dcd, int tcd)
{
    return column(
        QStringLiteral("SELECT grampan FROM Grampan WHERE dcd = ? AND tcd = ? ORDER BY grampan"),
        {dcd, tcd});
}

std::optional<int> districtCode(const QString &dnm)
{
    return code(QStringLiteral("SELECT dcd FROM Dist WHERE dnm = ?"), {dnm});
}

// The order matters when the district has two blocks of one name: the smaller code is the one
// returned.
std::optional<int> blockCode(int dcd, const QString &tnm)
{
    return code(QStringLiteral("SELECT tcd FROM Tah WHERE dcd = ? AND tnm = ? ORDER BY tcd"),
                {dcd, tnm});
}

// Without a district to narrow the search, a name found in several districts gives the block of
// the lowest district code.
std::optional<int> blockCodeByName(const QString &tnm)
{
    return code(QStringLiteral("SELECT tcd FROM Tah WHERE tnm = ? ORDER BY dcd, tcd"), {tnm});
}

std::optional<int> urbanTahsilCode(int dcd, const QString &tnm)
{
    return code(QStringLiteral("SELECT tcd FROM tah1 WHERE dcd = ? AND tnm = ?"), {dcd, tnm});
}

bool districtNameExists(const QString &dnm)
{
    return count(QStringLiteral("SELECT count(*) FROM Dist WHERE dnm = ?"), {dnm}) > 0;
}

// The search covers all districts, so a name used in one district counts as taken in every other.
bool urbanTahsilNameExists(const QString &tnm)
{
    return count(QStringLiteral("SELECT count(*) FROM tah1 WHERE tnm = ?"), {tnm}) > 0;
}

bool urbanBodyNameExists(const QString &nnm)
{
    return count(QStringLiteral("SELECT count(*) FROM nagar WHERE nnm = ?"), {nnm}) > 0;
}

// Code 1 is tested apart because the inner query can only find a gap that follows an existing
// code. With 1, 2 and 4 in use, the codes without a successor are 2 and 4, and the smaller plus 1
// gives 3. With only 2 and 3 in use, or no districts at all, the result is 1. With 1 to 99 all in
// use it is 100, which is refused below.
int nextDistrictCode()
{
    // The smallest code from 1 that no district has, so that every code of 1 to 99 can be used
    // even when districts came with codes of their own.
    const int next = int(
        db::scalar(QStringLiteral("SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM Dist WHERE dcd = 1) "
                                  "THEN 1 ELSE (SELECT min(a.dcd) + 1 FROM Dist a WHERE a.dcd >= 1 "
                                  "AND NOT EXISTS (SELECT 1 FROM Dist b WHERE b.dcd = a.dcd + 1)) "
                                  "END"))
            .toLongLong());
    if (next > kMaxDistrictCode)
        throw db::Error(QStringLiteral("No more districts can be added: district codes run from "
                                       "1 to %1 and all of them are in use.")
                            .arg(kMaxDistrictCode));
    return next;
}

namespace {
// next, when it is still a two-digit code of a unit within a district; else the refusal, which
// names the units ("blocks") and their code ("block").
int codeWithinDistrict(int next, const QString &units, const QString &unit)
{
    if (next > kMaxDistrictCode)
        throw db::Error(QStringLiteral("No more %1 can be added to this district: %2 codes run "
                                       "from 1 to %3.")
                            .arg(units, unit)
                            .arg(kMaxDistrictCode));
    return next;
}
} // namespace

// Gaps are not filled, unlike district codes: blocks 1, 2 and 5 give 6. A district without blocks
// gives 0 + 1.
int nextBlockCode(int dcd)
{
    const int next = int(db::scalar(QStringLiteral("SELECT coalesce(max(tcd), 0) FROM Tah "
                                                   "WHERE dcd = ?"),
                                    {dcd})
                             .toLongLong()) +
                     1;
    return codeWithinDistrict(next, QStringLiteral("blocks"), QStringLiteral("block"));
}

// Only rows of kind N are looked at, so a higher number on a Y row has no effect. The maximum is
// null when the block has no N row, and numbering then starts at 1.
int nextGrampanNumber(int dcd, int tcd)
{
    const QVariant max = db::scalar(
        QStringLiteral("SELECT max(gcd) FROM Grampan WHERE dcd = ? AND tcd = ? AND city = 'N'"),
        {dcd, tcd});
    const int next = max.isNull() ? 1 : int(max.toLongLong()) + 1;
    if (next > kMaxUnitNumber)
        throw db::Error(QStringLiteral("No more gram panchayats can be added to this block."));
    return next;
}

int nextUrbanTahsilCode(int dcd)
{
    const int next = count(QStringLiteral("SELECT count(*) FROM tah1 WHERE dcd = ?"), {dcd}) + 1;
    return codeWithinDistrict(next, QStringLiteral("tahsils"), QStringLiteral("tahsil"));
}

int nextUrbanBodyNumber(int dcd, int tcd)
{
    const int next =
        count(QStringLiteral("SELECT count(*) FROM nagar WHERE dcd = ? AND tcd = ?"), {dcd, tcd}) +
        1;
    if (next > kMaxUnitNumber)
        throw db::Error(QStringLiteral("No more urban bodies can be added to this tahsil."));
    return next;
}

} // namespace geography
