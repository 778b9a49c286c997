/*
 * Builds the SQL for seat rows from a tier description: seatTier picks the description, and the
 * insert and the select both take their table and column names from it, so rows are read back in
 * the order they were written. Values are bound to placeholders, while names are put straight into
 * the text. Ward rows have their own fixed table and a column list that grows with kWards.
 */
#include "seats_members/seatrules.h"

#include "geography/lookups.h"
#include "platform/db/db.h"
#include "shell/globals.h"

namespace seats_members {

namespace {

// Gives n marks parted by commas: 3 gives "?,?,?" and 0 gives an empty string.
QString placeholders(int n)
{
    QStringList marks;
    for (int i = 0; i < n; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

} // namespace

std::optional<SeatTier> seatTier(const QString &pcode)
{
    const QString dnm = QStringLiteral("dnm"), tnm = QStringLiteral("tnm"),
                  unit = QStringLiteral("unit_nm"), res = QStringLiteral("res"),
                  yr = QStringLiteral("yr");
    // pcode, table, post, columns, block, unit
    const QList<SeatTier> tiers = {
        {QStringLiteral("1"),
         QStringLiteral("Pradhan_Gram"),
         QStringLiteral("iz/kku xzke iapk;r"),
         {dnm, tnm, unit, res, yr},
         true,
         true},
        {QStringLiteral("3"),
         QStringLiteral("KhetraPan_Mem"),
         QStringLiteral("lnL; {ks«k iapk;r"),
         {dnm, tnm, unit, res, yr},
         true,
         true},
        {QStringLiteral("4"),
         QStringLiteral("ZilaPan_Mem"),
         QStringLiteral("lnL; ftyk iapk;r"),
         {dnm, unit, res, yr},
         false,
         true},
        {QStringLiteral("5"),
         QStringLiteral("pramuk_khestra"),
         QStringLiteral("izeq[k {ks«k iapk;r"),
         {dnm, tnm, res, yr},
         true,
         false},
    };
    // An unlisted pcode such as "2" matches nothing and falls through to nullopt, so callers must
    // test the result before using it.
    for (const SeatTier &tier : tiers) {
        if (tier.pcode == pcode)
            return tier;
    }
    return std::nullopt;
}

void insertSeatReservation(const SeatTier &tier, const QStringList &values)
{
    // Values are bound by position. This checks their number only; two values in swapped places
    // would go into each other's columns.
    Q_ASSERT(values.size() == tier.columns.size());
    // For pcode "5" the text becomes INSERT INTO pramuk_khestra (dnm,tnm,res,yr) VALUES (?,?,?,?).
    db::Statement s(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tier.table, tier.columns.join(QLatin1Char(',')),
                             placeholders(int(tier.columns.size()))));
    for (const QString &v : values)
        s.bind(v);
    s.exec();
}

QList<QStringList> seatReservations(const SeatTier &tier)
{
    return db::rows(
        QStringLiteral("SELECT %1 FROM %2").arg(tier.columns.join(QLatin1Char(',')), tier.table),
        {}, int(tier.columns.size()));
}

void insertWardMember(const WardSeats &seats)
{
    QStringList columns = {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("tnm"),
                           QStringLiteral("grampan")};
    for (int w = 1; w <= kWards; ++w)
        columns << QStringLiteral("ward%1").arg(w);
    db::Statement s(QStringLiteral("INSERT INTO Ward_Member (%1) VALUES (%2)")
                        .arg(columns.join(QLatin1Char(',')), placeholders(int(columns.size()))));
    s.bind(seats.yr).bind(seats.dnm).bind(seats.tnm).bind(seats.grampan);
    // Every ward column has a placeholder, so a short list is padded: with 3 categories, wards 4
    // to 15 are bound as empty text. Entries beyond the fifteenth are ignored.
    for (int w = 0; w < kWards; ++w)
        s.bind(w < seats.wards.size() ? seats.wards.at(w) : QStringLiteral(""));
    s.exec();
}

QList<QStringList> wardMembers(const QString &dnm, const QString &tnm)
{
    QString wards;
    for (int w = 1; w <= kWards; ++w)
        wards += QStringLiteral(", ward%1").arg(w);
    // The year comes fourth here but first in the insert. The width is 4 + 15 = 19 columns.
    return db::rows(QStringLiteral("SELECT dnm, tnm, grampan, yr%1 FROM Ward_Member "
                                   "WHERE dnm = ? AND tnm = ?")
                        .arg(wards),
                    {dnm, tnm}, 4 + kWards);
}

QStringList seatYears()
{
    return shell::pollYears();
}

QStringList categoryNames()
{
    return db::column(QStringLiteral("SELECT DISTINCT jnm FROM jati"));
}

QStringList blocksOfDistrict(const QString &dnm)
{
    // Blocks are looked up by district code, so the name is resolved first; an unknown name skips
    // the block query.
    const std::optional<int> dcd = geography::districtCode(dnm);
    return dcd ? geography::blockNames(*dcd) : QStringList();
}

} // namespace seats_members
