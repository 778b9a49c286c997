#include "rural_roll/serials.h"

#include "platform/db/db.h"
#include "rolls/denseserials.h"
#include "rolls/voterrows.h"

namespace rural_roll {

namespace {

void insertRow(const rolls::Voter &v)
{
    db::execute(QStringLiteral("INSERT INTO Voter_list (cd, sno, vno, add_hno, nm, fh_nm, sex, "
                               "age, del) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {v.cd, v.sno, v.vno, v.add_hno, v.nm, v.fh_nm, v.sex, v.age, v.del});
}

} // namespace

std::optional<int> lastSerial(const QString &cd)
{
    return rolls::lastSerial(rolls::Roll::Rural, cd);
}

int nextSerial(const QString &cd)
{
    return rolls::nextSerial(rolls::Roll::Rural, cd);
}

bool appendVoter(const rolls::Voter &v)
{
    return rolls::append(rolls::Roll::Rural, v.cd, v.sno, [&v] { insertRow(v); });
}

bool insertVoterAt(const rolls::Voter &v)
{
    return rolls::insertAt(rolls::Roll::Rural, v.cd, v.sno, [&v] { insertRow(v); });
}

namespace {

// The rows of the loaded voter: its place and serial number (found through the index), and its
// particulars as loaded (a null reads as the empty text or 0, as it was loaded).
const QString kLoaded = QStringLiteral(
    "cd = ? AND sno = ? AND coalesce(vno, '') = coalesce(?, '') "
    "AND coalesce(add_hno, '') = coalesce(?, '') AND coalesce(nm, '') = coalesce(?, '') "
    "AND coalesce(fh_nm, '') = coalesce(?, '') AND coalesce(sex, '') = coalesce(?, '') "
    "AND coalesce(age, 0) = ?");

db::Statement &bindLoaded(db::Statement &s, const rolls::Voter &v)
{
    for (const QVariant &value :
         {QVariant(v.cd), QVariant(v.sno), QVariant(v.vno), QVariant(v.add_hno), QVariant(v.nm),
          QVariant(v.fh_nm), QVariant(v.sex), QVariant(v.age)})
        s.bind(value);
    return s;
}

} // namespace

int deleteVoter(const rolls::Voter &loaded)
{
    return rolls::deleteAt(rolls::Roll::Rural, loaded.cd, loaded.sno, [&loaded] {
        rolls::checkVoterAsRead(rolls::Roll::Rural, loaded.asRead);
        db::Statement del(QStringLiteral("DELETE FROM Voter_list WHERE ") + kLoaded);
        return bindLoaded(del, loaded).exec().rowsAffected();
    });
}

int modifyVoter(const rolls::Voter &loaded, const rolls::Voter &changed)
{
    db::Transaction transaction;
    rolls::checkVoterAsRead(rolls::Roll::Rural, loaded.asRead);
    db::Statement s(QStringLiteral("UPDATE Voter_list SET vno = ?, add_hno = ?, nm = ?, "
                                   "fh_nm = ?, sex = ?, age = ?, del = ? WHERE ") +
                    kLoaded);
    for (const QVariant &value :
         {QVariant(changed.vno), QVariant(changed.add_hno), QVariant(changed.nm),
          QVariant(changed.fh_nm), QVariant(changed.sex), QVariant(changed.age), changed.del})
        s.bind(value);
    const int rows = bindLoaded(s, loaded).exec().rowsAffected();
    transaction.commit();
    return rows;
}

QStringList particulars(const rolls::Voter &v)
{
    return {v.vno, v.add_hno, v.nm, v.fh_nm, v.sex, QString::number(v.age)};
}

rolls::Voter voterOf(const QVariantList &row)
{
    rolls::Voter v;
    v.cd = row.value(0).toString();
    v.sno = row.value(1).toInt();
    v.vno = row.value(2).toString();
    v.add_hno = row.value(3).toString();
    v.nm = row.value(4).toString();
    v.fh_nm = row.value(5).toString();
    v.sex = row.value(6).toString();
    v.age = row.value(7).toInt();
    v.del = row.value(8);
    v.asRead = row;
    return v;
}

QList<rolls::Voter> votersAt(const QString &cd, int sno)
{
    QList<rolls::Voter> out;
    for (const QVariantList &row :
         db::rowsWhere(QStringLiteral("Voter_list"), QStringLiteral("cd = ? AND sno = ?"),
                       {cd, sno}, QStringLiteral("sno")))
        out << voterOf(row);
    return out;
}

QList<QStringList> placeVoterRows(const QString &cd, bool descending, bool withMark)
{
    return rolls::placeVoterRows(rolls::Roll::Rural, cd, descending, withMark ? 9 : 8);
}

} // namespace rural_roll
