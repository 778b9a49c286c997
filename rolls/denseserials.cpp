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

void checkVoterAsRead(Roll roll, const QVariantList &asRead)
{
    if (asRead.isEmpty())
        return;
    const QVariantList place{asRead.value(0), asRead.value(1)};
    const QList<QVariantList> now = db::rowsToChange(
        tableName(roll), QStringLiteral("cd = ? AND sno = ?"), place, QStringLiteral("sno"));
    for (const QVariantList &row : now)
        if (db::sameStoredRow(row, asRead))
            return;
    throw db::ChangedSinceRead(place, now);
}

} // namespace rolls
