/*
 * Applies the shared serial number routines of rolls to Voter_list, supplying its column order,
 * its INSERT and the columns a change rewrites. Reading a voter through votersAt keeps the raw row
 * and the place's last serial inside it. deleteVoter and modifyVoter hand both back, so that the
 * stored voter can be compared with what was read.
 */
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
    // The INSERT is passed as a callback because the shared routine first has to settle whether
    // v.sno may be used.
    return rolls::append(rolls::Roll::Rural, v.cd, v.sno, [&v] { insertRow(v); });
}

bool insertVoterAt(const rolls::Voter &v)
{
    return rolls::insertAt(rolls::Roll::Rural, v.cd, v.sno, [&v] { insertRow(v); });
}

namespace {

// The loaded voter as read; one not read (built by the program) as its fields give it.
QVariantList asRead(const rolls::Voter &v)
{
    if (!v.asRead.isEmpty())
        return v.asRead;
    // This must be the stored column order that voterOf reads by index: cd is 0, sno is 1, del is
    // 8.
    return {v.cd, v.sno, v.vno, v.add_hno, v.nm, v.fh_nm, v.sex, v.age, v.del};
}

} // namespace

int deleteVoter(const rolls::Voter &loaded)
{
    return rolls::deleteAt(rolls::Roll::Rural, loaded.cd, loaded.sno, [&loaded] {
        return rolls::deleteVoterAsRead(rolls::Roll::Rural, asRead(loaded), loaded.lastAtRead);
    });
}

int modifyVoter(const rolls::Voter &loaded, const rolls::Voter &changed)
{
    // An exception from the change, such as the one for a voter altered since it was read, leaves
    // before the commit.
    db::Transaction transaction;
    const int rows = rolls::changeVoterAsRead(
        rolls::Roll::Rural, asRead(loaded), loaded.lastAtRead,
        QStringLiteral("vno = ?, add_hno = ?, nm = ?, fh_nm = ?, sex = ?, age = ?, del = ?"),
        {changed.vno, changed.add_hno, changed.nm, changed.fh_nm, changed.sex, changed.age,
         changed.del});
    transaction.commit();
    return rows;
}

QStringList particulars(const rolls::Voter &v)
{
    return {v.vno, v.add_hno, v.nm, v.fh_nm, v.sex, QString::number(v.age)};
}

rolls::Voter voterOf(const QVariantList &row)
{
    // value() gives an empty variant beyond the end of a short row, so a missing cell becomes
    // empty text or 0.
    rolls::Voter v;
    v.cd = row.value(0).toString();
    v.sno = row.value(1).toInt();
    v.vno = row.value(2).toString();
    v.add_hno = row.value(3).toString();
    v.nm = row.value(4).toString();
    v.fh_nm = row.value(5).toString();
    v.sex = row.value(6).toString();
    v.age = row.value(7).toInt();
    // Kept as a variant, so a null mark stays null and is not turned into empty text.
    v.del = row.value(8);
    v.asRead = row;
    return v;
}

QList<rolls::Voter> votersAt(const QString &cd, int sno)
{
    QList<rolls::Voter> out;
    // A place without voters counts as 0 here.
    const int last = lastSerial(cd).value_or(0);
    for (const QVariantList &row :
         db::rowsWhere(QStringLiteral("Voter_list"), QStringLiteral("cd = ? AND sno = ?"),
                       {cd, sno}, QStringLiteral("sno"))) {
        out << voterOf(row);
        out.last().lastAtRead = last;
    }
    return out;
}

QList<QStringList> placeVoterRows(const QString &cd, bool descending, bool withMark)
{
    // The number is how many leading columns are read: 8 end with age, 9 take in del.
    return rolls::placeVoterRows(rolls::Roll::Rural, cd, descending, withMark ? 9 : 8);
}

} // namespace rural_roll
