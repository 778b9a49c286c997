#include "urban_roll/urbanvoters.h"

#include "geography/placeform.h"
#include "platform/db/db.h"
#include "platform/db/dberror.h"
#include "rolls/denseserials.h"
#include "rolls/voterrows.h"

namespace urban_roll {

namespace {

// The ward is read (storedWard) before the write begins, so that a ward refused moves no serial.
void insertRow(const Voter &v, int ward)
{
    db::execute(QStringLiteral("INSERT INTO Voter_list_nigam (cd, sno, vno, hno, nm, fhnm, sex, "
                               "age) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {v.cd, v.sno, ward, v.hno, v.nm, v.fhnm, v.sex, v.age});
}

// The rows of the loaded voter: its place and serial number (found through the index), and its
// particulars as loaded, a null field and an empty one alike (a text read from a null field is
// bound as NULL). The ward column holds numbers: it is compared as the text it was loaded as.
const QString kLoaded = QStringLiteral(
    "cd = ? AND sno = ? AND coalesce(CAST(vno AS TEXT), '') = coalesce(?, '') "
    "AND coalesce(hno, '') = coalesce(?, '') AND coalesce(nm, '') = coalesce(?, '') "
    "AND coalesce(fhnm, '') = coalesce(?, '') AND coalesce(sex, '') = coalesce(?, '') "
    "AND coalesce(age, 0) = ?");

db::Statement &bindLoaded(db::Statement &s, const Voter &v)
{
    for (const QVariant &value :
         {QVariant(v.cd), QVariant(v.sno), QVariant(v.vno), QVariant(v.hno), QVariant(v.nm),
          QVariant(v.fhnm), QVariant(v.sex), QVariant(v.age)})
        s.bind(value);
    return s;
}

} // namespace

int storedWard(const QString &vno)
{
    const std::optional<int> ward = geography::wardNumber(vno);
    if (!ward)
        throw db::Error(QStringLiteral("Ward: ") + geography::wardRefusal(vno) + u'.');
    return *ward;
}

bool isUrbanPlace(const QString &cd)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc_nigam WHERE cd = ?"), {cd})
               .toInt() > 0;
}

bool appendVoter(const Voter &v)
{
    const int ward = storedWard(v.vno);
    return rolls::append(rolls::Roll::Urban, v.cd, v.sno, [&] { insertRow(v, ward); });
}

bool insertVoterAt(const Voter &v)
{
    const int ward = storedWard(v.vno);
    return rolls::insertAt(rolls::Roll::Urban, v.cd, v.sno, [&] { insertRow(v, ward); });
}

int deleteVoter(const Voter &loaded)
{
    return rolls::deleteAt(rolls::Roll::Urban, loaded.cd, loaded.sno, [&loaded] {
        db::Statement del(QStringLiteral("DELETE FROM Voter_list_nigam WHERE ") + kLoaded);
        return bindLoaded(del, loaded).exec().rowsAffected();
    });
}

int modifyVoter(const Voter &loaded, const Voter &changed)
{
    const int ward = storedWard(changed.vno);
    db::Statement s(QStringLiteral("UPDATE Voter_list_nigam SET vno = ?, hno = ?, nm = ?, "
                                   "fhnm = ?, sex = ?, age = ? WHERE ") +
                    kLoaded);
    for (const QVariant &value :
         {QVariant(ward), QVariant(changed.hno), QVariant(changed.nm), QVariant(changed.fhnm),
          QVariant(changed.sex), QVariant(changed.age)})
        s.bind(value);
    return bindLoaded(s, loaded).exec().rowsAffected();
}

QStringList particulars(const Voter &v)
{
    return {v.vno, v.hno, v.nm, v.fhnm, v.sex, QString::number(v.age)};
}

QList<Voter> votersAt(const QString &cd, int sno)
{
    db::Statement s(QStringLiteral("SELECT cd, sno, vno, hno, nm, fhnm, sex, age "
                                   "FROM Voter_list_nigam WHERE cd = ? AND sno = ?"),
                    {cd, sno});
    QList<Voter> out;
    for (s.exec(); !s.eof(); s.moveNext())
        out << Voter{s.text(0), int(s.integer(1)), s.text(2), s.text(3),
                     s.text(4), s.text(5),         s.text(6), int(s.integer(7))};
    return out;
}

QList<QStringList> placeVoterRows(const QString &cd)
{
    return rolls::placeVoterRows(rolls::Roll::Urban, cd, true, 8);
}

} // namespace urban_roll
