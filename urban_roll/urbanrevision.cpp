/*
 * Proposes serial numbers for revision entries of the urban roll and stores the entries. The
 * proposals only read the largest serials in use; the insert writes the serial it is given without
 * comparing it with them. The insert works inside one transaction: it locks, resolves the place's
 * stored code, creates or flags the place's revision copy, and then adds the voter row.
 */
#include "urban_roll/urbanrevision.h"

#include "platform/db/db.h"

#include <algorithm>

namespace urban_roll {

namespace {

qint64 largestSerial(const QString &table, const QString &cd)
{
    // The table is one of two fixed names, never typed text.
    const QVariant v =
        db::scalar(QStringLiteral("SELECT max(sno) FROM %1 WHERE cd = ?").arg(table), {cd});
    // Zero for a place without rows lets the callers' + 1 start at 1.
    return v.isNull() ? 0 : v.toLongLong();
}

} // namespace

std::optional<QString> urbanPlaceCode(const QString &cd)
{
    const QVariant v =
        db::scalar(QStringLiteral("SELECT cd FROM ele_loc_nigam WHERE cd = ?"), {cd});
    if (v.isNull())
        return std::nullopt;
    return v.toString();
}

qint64 revisionSerialProposal(const QString &cd)
{
    // With an original roll ending at 120 and revision entries up to 123 this gives 124; with no
    // revision entries it gives 121.
    return std::max(largestSerial(QStringLiteral("Voter_list_nigam"), cd),
                    largestSerial(QStringLiteral("Voter_list_nigam1"), cd)) +
           1;
}

qint64 nextRevisionSerial(const QString &cd)
{
    // The original roll is left out: after a first entry saved at 5 this gives 6, even if that
    // roll ends at 120.
    return largestSerial(QStringLiteral("Voter_list_nigam1"), cd) + 1;
}

void insertUrbanRevisionEntry(const UrbanRevisionEntry &entry, const RevisionKind &kind, int yr)
{
    db::Transaction t;
    // Must come before the count below, or two workstations could both count 0 and each insert a
    // copy.
    db::lockForNumbering(QStringLiteral("ele_loc_nigam1"), entry.cd); // one copy of the place
    const std::optional<QString> cd = urbanPlaceCode(entry.cd);
    if (!cd)
        throw db::Error(QStringLiteral("No polling place has the code ") + entry.cd);
    // The flag column is one of three fixed names of the table of kinds, never typed text.
    const int copies =
        db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc_nigam1 WHERE cd = ?"), {*cd})
            .toInt();
    // Either branch writes only this kind's flag, so flags set by earlier entries of other kinds
    // remain, and repeating a kind stores the same letter again.
    if (copies == 0)
        db::execute(QStringLiteral("INSERT INTO ele_loc_nigam1 (dist, tah, nnm, cd, bno, vno, "
                                   "poll_statnmcd, poll_placenmcd, %1) "
                                   "SELECT dist, tah, nnm, cd, bno, vno, poll_statnmcd, "
                                   "poll_placenmcd, ? FROM ele_loc_nigam WHERE cd = ?")
                        .arg(kind.flagColumn),
                    {kind.letter, *cd});
    else
        db::execute(
            QStringLiteral("UPDATE ele_loc_nigam1 SET %1 = ? WHERE cd = ?").arg(kind.flagColumn),
            {kind.letter, *cd});
    db::execute(
        QStringLiteral("INSERT INTO Voter_list_nigam1 (cd, sno, hno, nm, fhnm, sex, age, "
                       "type, yr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {*cd, entry.sno, entry.hno, entry.nm, entry.fhnm, entry.sex, entry.age, kind.letter, yr});
    // An exception above skips this, so a flag is not kept without its entry.
    t.commit();
}

} // namespace urban_roll
