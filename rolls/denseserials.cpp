#include "rolls/denseserials.h"

#include "platform/db/db.h"

namespace rolls {

namespace {

struct RollTable
{
    QString table;
    QString columns;
};

// By Roll: the rural roll, the urban roll.
const RollTable &rollTable(Roll roll)
{
    static const RollTable tables[] = {
        {QStringLiteral("Voter_list"),
         QStringLiteral("cd, sno, vno, add_hno, nm, fh_nm, sex, age, del")},
        {QStringLiteral("Voter_list_nigam"),
         QStringLiteral("cd, sno, vno, hno, nm, fhnm, sex, age")},
    };
    return tables[int(roll)];
}

// Taken first in a write that renumbers the place: other workstations' writes to the
// same place wait until it ends, so that the serials it reads stay as read.
void lockPlace(Roll roll, const QString &cd)
{
    db::lockForNumbering(tableName(roll), cd);
}

} // namespace

QString tableName(Roll roll)
{
    return rollTable(roll).table;
}

QString voterColumns(Roll roll)
{
    return rollTable(roll).columns;
}

std::optional<int> lastSerial(Roll roll, const QString &cd)
{
    const QVariant max = db::scalar(
        QStringLiteral("SELECT max(sno) FROM %1 WHERE cd = ?").arg(tableName(roll)), {cd});
    if (max.isNull())
        return std::nullopt;
    return int(max.toLongLong());
}

int nextSerial(Roll roll, const QString &cd)
{
    return lastSerial(roll, cd).value_or(0) + 1;
}

bool append(Roll roll, const QString &cd, int sno, const std::function<void()> &writeRow)
{
    db::Transaction t;
    lockPlace(roll, cd);
    if (sno != nextSerial(roll, cd))
        return false;
    writeRow();
    t.commit();
    return true;
}

bool insertAt(Roll roll, const QString &cd, int sno, const std::function<void()> &writeRow)
{
    db::Transaction t;
    lockPlace(roll, cd);
    if (sno < 1 || sno > nextSerial(roll, cd))
        return false;
    db::execute(QStringLiteral("UPDATE %1 SET sno = sno + 1 WHERE cd = ? AND sno >= ?")
                    .arg(tableName(roll)),
                {cd, sno});
    writeRow();
    t.commit();
    return true;
}

int deleteAt(Roll roll, const QString &cd, int sno, const std::function<int()> &deleteRow)
{
    db::Transaction t;
    lockPlace(roll, cd);
    const int deleted = deleteRow();
    const bool freed =
        deleted > 0 &&
        db::scalar(
            QStringLiteral("SELECT count(*) FROM %1 WHERE cd = ? AND sno = ?").arg(tableName(roll)),
            {cd, sno})
                .toInt() == 0;
    if (freed)
        db::execute(QStringLiteral("UPDATE %1 SET sno = sno - 1 WHERE cd = ? AND sno > ?")
                        .arg(tableName(roll)),
                    {cd, sno});
    t.commit();
    return deleted;
}

namespace {

const QString kAtSerial = QStringLiteral("cd = ? AND sno = ?");

// The refusal of a write that found the voter read no longer stored so at his serial (atSerial:
// the voters there now).
[[noreturn]] void refuseSinceRead(Roll roll, const QVariantList &asRead, int lastAtRead,
                                  const QList<QVariantList> &atSerial)
{
    const QVariantList place{asRead.value(0), asRead.value(1)};
    QList<QVariantList> moved;
    for (const QVariantList &row : db::rowsWhere(tableName(roll), QStringLiteral("cd = ?"),
                                                 {asRead.value(0)}, QStringLiteral("sno"))) {
        QVariantList atHisSerial = row;
        atHisSerial[1] = asRead.value(1);
        if (db::sameStoredRow(atHisSerial, asRead))
            moved << row;
    }
    const int lastNow = lastSerial(roll, asRead.value(0).toString()).value_or(0);
    // Another voter at his serial while the place has more or fewer voters than when he was read:
    // voters were inserted or deleted, and that one moved into his serial.
    const bool renumbered =
        !moved.isEmpty() || (!atSerial.isEmpty() && lastAtRead >= 0 && lastNow != lastAtRead);
    throw VoterSinceRead(place, atSerial, renumbered,
                         moved.size() == 1 ? moved.first() : QVariantList(), lastNow);
}

} // namespace

int changeVoterAsRead(Roll roll, const QVariantList &asRead, int lastAtRead,
                      const QString &assignments, const QVariantList &values)
{
    try {
        return db::changeRowsAsRead(tableName(roll), kAtSerial, {asRead.value(0), asRead.value(1)},
                                    QStringLiteral("sno"), asRead, assignments, values);
    } catch (const db::ChangedSinceRead &e) {
        refuseSinceRead(roll, asRead, lastAtRead, e.rowsNow());
    }
}

int deleteVoterAsRead(Roll roll, const QVariantList &asRead, int lastAtRead)
{
    try {
        return db::deleteRowsAsRead(tableName(roll), kAtSerial, {asRead.value(0), asRead.value(1)},
                                    QStringLiteral("sno"), asRead);
    } catch (const db::ChangedSinceRead &e) {
        refuseSinceRead(roll, asRead, lastAtRead, e.rowsNow());
    }
}

} // namespace rolls
