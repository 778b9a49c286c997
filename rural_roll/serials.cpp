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
        db::Statement del(QStringLiteral("DELETE FROM Voter_list WHERE ") + kLoaded);
        return bindLoaded(del, loaded).exec().rowsAffected();
    });
}

int modifyVoter(const rolls::Voter &loaded, const rolls::Voter &changed)
{
    db::Statement s(QStringLiteral("UPDATE Voter_list SET vno = ?, add_hno = ?, nm = ?, "
                                   "fh_nm = ?, sex = ?, age = ?, del = ? WHERE ") +
                    kLoaded);
    for (const QVariant &value :
         {QVariant(changed.vno), QVariant(changed.add_hno), QVariant(changed.nm),
          QVariant(changed.fh_nm), QVariant(changed.sex), QVariant(changed.age), changed.del})
        s.bind(value);
    return bindLoaded(s, loaded).exec().rowsAffected();
}

QStringList particulars(const rolls::Voter &v)
{
    return {v.vno, v.add_hno, v.nm, v.fh_nm, v.sex, QString::number(v.age)};
}

QList<rolls::Voter> votersAt(const QString &cd, int sno)
{
    db::Statement s(QStringLiteral("SELECT cd, sno, vno, add_hno, nm, fh_nm, sex, age, del "
                                   "FROM Voter_list WHERE cd = ? AND sno = ?"),
                    {cd, sno});
    QList<rolls::Voter> out;
    for (s.exec(); !s.eof(); s.moveNext()) {
        rolls::Voter v;
        v.cd = s.text(0);
        v.sno = int(s.integer(1));
        v.vno = s.text(2);
        v.add_hno = s.text(3);
        v.nm = s.text(4);
        v.fh_nm = s.text(5);
        v.sex = s.text(6);
        v.age = int(s.integer(7));
        v.del = s.field(8);
        out << v;
    }
    return out;
}

QList<QStringList> placeVoterRows(const QString &cd, bool descending, bool withMark)
{
    return rolls::placeVoterRows(rolls::Roll::Rural, cd, descending, withMark ? 9 : 8);
}

} // namespace rural_roll
