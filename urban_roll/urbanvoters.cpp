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
        rolls::checkVoterAsRead(rolls::Roll::Urban, loaded.asRead);
        db::Statement del(QStringLiteral("DELETE FROM Voter_list_nigam WHERE ") + kLoaded);
        return bindLoaded(del, loaded).exec().rowsAffected();
    });
}

int modifyVoter(const Voter &loaded, const Voter &changed)
{
    const int ward = storedWard(changed.vno);
    db::Transaction transaction;
    rolls::checkVoterAsRead(rolls::Roll::Urban, loaded.asRead);
    db::Statement s(QStringLiteral("UPDATE Voter_list_nigam SET vno = ?, hno = ?, nm = ?, "
                                   "fhnm = ?, sex = ?, age = ? WHERE ") +
                    kLoaded);
    for (const QVariant &value :
         {QVariant(ward), QVariant(changed.hno), QVariant(changed.nm), QVariant(changed.fhnm),
          QVariant(changed.sex), QVariant(changed.age)})
        s.bind(value);
    const int rows = bindLoaded(s, loaded).exec().rowsAffected();
    transaction.commit();
    return rows;
}

QStringList particulars(const Voter &v)
{
    return {v.vno, v.hno, v.nm, v.fhnm, v.sex, QString::number(v.age)};
}

Voter voterOf(const QVariantList &row)
{
    Voter v{row.value(0).toString(), row.value(1).toInt(),    row.value(2).toString(),
            row.value(3).toString(), row.value(4).toString(), row.value(5).toString(),
            row.value(6).toString(), row.value(7).toInt()};
    v.asRead = row;
    return v;
}

QList<Voter> votersAt(const QString &cd, int sno)
{
    QList<Voter> out;
    for (const QVariantList &row :
         db::rowsWhere(QStringLiteral("Voter_list_nigam"), QStringLiteral("cd = ? AND sno = ?"),
                       {cd, sno}, QStringLiteral("sno")))
        out << voterOf(row);
    return out;
}

QList<QStringList> placeVoterRows(const QString &cd)
{
    return rolls::placeVoterRows(rolls::Roll::Urban, cd, true, 8);
}

} // namespace urban_roll
