/*
 * Stores the rows of the table Performa21A, each carrying three running numbers, and works out
 * those numbers. The typed count is parsed before the transaction opens, so a refused figure ends
 * the store before the database is touched. Under the numbering lock the store then checks the
 * rows an update has read, settles the numbers, deletes the key's rows on a replace, inserts the
 * new row and reads it back for the caller before the commit.
 */
#include "returns_1_3/unopposed.h"

#include "platform/db/db.h"

namespace returns_1_3 {

ReturnTable performa21ATable()
{
    return {QStringLiteral("Performa21A"),
            {QStringLiteral("gnm_nir"), QStringLiteral("yr"), QStringLiteral("dnm"),
             QStringLiteral("tnm")},
            10};
}

UnopposedNumbers nextUnopposedNumbers()
{
    UnopposedNumbers n;
    n.sno = nextSerial(QStringLiteral("Performa21A"));
    // Unlike sno, which follows the row count, s1 and s2 follow the largest value: three rows
    // whose largest s1 is 7 give sno 4 and s1 8.
    n.s1 = int(db::scalar(QStringLiteral("SELECT max(s1) FROM Performa21A")).toLongLong()) + 1;
    n.s2 = int(db::scalar(QStringLiteral("SELECT max(s2) FROM Performa21A")).toLongLong()) + 1;
    return n;
}

QVariant noVoteValue(const QString &text)
{
    return db::figureValue(db::typedFigure(text, kNoVoteBox, {.limit = kMaxCount}));
}

UnopposedNumbers storeUnopposed(const UnopposedRow &row, bool replace, UpdateCheck *check)
{
    const QVariant noVote = noVoteValue(row.no_vot);
    const ReturnTable table = performa21ATable();
    const QVariantList key{row.gnm_nir, row.yr, row.dnm, row.tnm};
    db::Transaction transaction;
    // Taken before the check and the numbering, so that two stores cannot work out the same
    // numbers from the same rows.
    db::lockForNumbering(table.name);
    if (check)
        for (const RowsAsRead &read : std::as_const(check->asRead))
            checkAsRead(table, read);
    UnopposedNumbers n = nextUnopposedNumbers();
    if (replace) {
        // Must be read before the delete, which removes the row whose numbers are kept. Positions
        // 0, 4 and 6 are sno, s1 and s2 in the insert's order below.
        const QVariantList stored = storedReturn(table, key);
        if (!stored.isEmpty())
            n = {stored.at(0).toInt(), stored.at(4).toInt(), stored.at(6).toInt()};
        db::Statement del(QStringLiteral("DELETE FROM Performa21A WHERE gnm_nir = ? AND yr = ? "
                                         "AND dnm = ? AND tnm = ?"));
        for (const QVariant &v : key)
            del.bind(v);
        del.exec();
    }
    // No columns are named, so the values must follow the table's own column order, which differs
    // from the key's order.
    db::Statement insert(QStringLiteral("INSERT INTO Performa21A VALUES (?,?,?,?,?,?,?,?,?,?)"));
    for (const QVariant &v : QVariantList{n.sno, row.yr, row.dnm, row.tnm, n.s1, row.gnm_nir, n.s2,
                                          row.gnm_lad, noVote, row.rem})
        insert.bind(v);
    insert.exec();
    if (check && !check->asRead.isEmpty())
        check->stored = storedReturns(table, check->asRead.last().key);
    transaction.commit();
    return n;
}

} // namespace returns_1_3
