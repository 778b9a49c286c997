/*
 * Reads and writes the voters of the original urban roll, leaving serial numbering and the check
 * for changes since reading to the rolls functions shared with other rolls. Writes that store a
 * ward convert it first, then hand over the row or values. votersAt keeps each row as stored
 * together with the place's last serial, and deleteVoter and modifyVoter pass both back to find
 * out whether the voter is still the one that was read.
 */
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

// The loaded voter as read; one not read (built by the program) as its fields give it.
QVariantList asRead(const Voter &v)
{
    if (!v.asRead.isEmpty())
        return v.asRead;
    // The same eight values in the same order as a stored row, so both forms can be compared
    // alike.
    return {v.cd, v.sno, v.vno, v.hno, v.nm, v.fhnm, v.sex, v.age};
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
    // Counting instead of fetching lets a code stored more than once still answer true.
    return db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc_nigam WHERE cd = ?"), {cd})
               .toInt() > 0;
}

bool appendVoter(const Voter &v)
{
    const int ward = storedWard(v.vno);
    // With serials 1 to 7 stored, only 8 is accepted here.
    return rolls::append(rolls::Roll::Urban, v.cd, v.sno, [&] { insertRow(v, ward); });
}

bool insertVoterAt(const Voter &v)
{
    const int ward = storedWard(v.vno);
    // With serials 1 to 7 stored, 1 to 8 are accepted; inserting at 3 first turns the old 3 to 7
    // into 4 to 8.
    return rolls::insertAt(rolls::Roll::Urban, v.cd, v.sno, [&] { insertRow(v, ward); });
}

int deleteVoter(const Voter &loaded)
{
    // Deleting serial 3 of 7 turns 4 to 7 into 3 to 6, unless another row also holds 3.
    return rolls::deleteAt(rolls::Roll::Urban, loaded.cd, loaded.sno, [&loaded] {
        return rolls::deleteVoterAsRead(rolls::Roll::Urban, asRead(loaded), loaded.lastAtRead);
    });
}

// The row is found through loaded alone; a different cd or sno in changed is ignored.
int modifyVoter(const Voter &loaded, const Voter &changed)
{
    const int ward = storedWard(changed.vno);
    db::Transaction transaction;
    // The values must follow the order of the question marks. An exception here skips the commit.
    const int rows = rolls::changeVoterAsRead(
        rolls::Roll::Urban, asRead(loaded), loaded.lastAtRead,
        QStringLiteral("vno = ?, hno = ?, nm = ?, fhnm = ?, sex = ?, age = ?"),
        {ward, changed.hno, changed.nm, changed.fhnm, changed.sex, changed.age});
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
    // Kept beside the converted fields because conversion loses nulls: a null age reads as 0 in
    // v.age but stays null here.
    v.asRead = row;
    return v;
}

QList<Voter> votersAt(const QString &cd, int sno)
{
    QList<Voter> out;
    // Read once for all the rows returned. A place without voters gives 0, distinct from the -1 of
    // a voter never read.
    const int last = rolls::lastSerial(rolls::Roll::Urban, cd).value_or(0);
    for (const QVariantList &row :
         db::rowsWhere(QStringLiteral("Voter_list_nigam"), QStringLiteral("cd = ? AND sno = ?"),
                       {cd, sno}, QStringLiteral("sno"))) {
        out << voterOf(row);
        out.last().lastAtRead = last;
    }
    return out;
}

// These rows are display text without asRead or lastAtRead; votersAt supplies those for a change
// or deletion.
QList<QStringList> placeVoterRows(const QString &cd)
{
    return rolls::placeVoterRows(rolls::Roll::Urban, cd, true, 8);
}

} // namespace urban_roll
