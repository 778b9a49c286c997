/*
 * Adds geography units under their next code and builds the views that list them. Each add
 * function hands addNumbered two steps, one that finds the code and one that writes the row. The
 * insert functions write whatever code they are given, without a lock or a check. A list function
 * first makes its view, with the names quoted into its text, and then returns the statement to
 * read it with.
 */
#include "geography/units.h"

#include "geography/lookups.h"
#include "platform/db/db.h"

namespace geography {

namespace {

// Takes the next code of the table (next) and writes the row with it (insert), under the
// table's numbering lock.
template <typename Next, typename Insert>
int addNumbered(const char *table, Next next, Insert insert)
{
    // The order matters: the lock needs an open transaction, and the code must be looked up under
    // the lock, or two workstations could find the same one. The lock ends with the transaction.
    // If next or insert throws, the destructor rolls back and the code stays free.
    db::Transaction t;
    db::lockForNumbering(QLatin1String(table));
    const int code = next();
    insert(code);
    t.commit();
    return code;
}

} // namespace

void insertDistrict(int dcd, const QString &dnm)
{
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (?, ?)"), {dcd, dnm});
}

void insertBlock(int tcd, int dcd, const QString &tnm)
{
    // The values follow the table's column order, here the block code before the district code.
    // Both are int, so a swap would compile and file the block wrongly.
    db::execute(QStringLiteral("INSERT INTO Tah VALUES (?, ?, ?)"), {tcd, dcd, tnm});
}

void insertGrampan(int dcd, int tcd, int number, const QString &grampan, const QString &city)
{
    // Grampan begins with the district code, unlike Tah.
    db::execute(QStringLiteral("INSERT INTO Grampan VALUES (?, ?, ?, ?, ?)"),
                {dcd, tcd, number, grampan, city});
}

void insertUrbanTahsil(int tcd, int dcd, const QString &tnm)
{
    db::execute(QStringLiteral("INSERT INTO tah1 VALUES (?, ?, ?)"), {tcd, dcd, tnm});
}

void insertUrbanBody(int number, int tcd, int dcd, const QString &nnm)
{
    db::execute(QStringLiteral("INSERT INTO nagar VALUES (?, ?, ?, ?)"), {number, tcd, dcd, nnm});
}

int addDistrict(const QString &dnm)
{
    // The look-up needs no key here, so the function itself is passed. Capturing by reference is
    // sound because addNumbered runs both steps before it returns.
    return addNumbered("Dist", nextDistrictCode, [&](int dcd) { insertDistrict(dcd, dnm); });
}

int addBlock(int dcd, const QString &tnm)
{
    // The code is looked up for one district, but the lock covers the whole table, so additions to
    // other districts wait as well.
    return addNumbered(
        "Tah", [&] { return nextBlockCode(dcd); }, [&](int tcd) { insertBlock(tcd, dcd, tnm); });
}

int addGrampan(int dcd, int tcd, const QString &grampan, const QString &city)
{
    return addNumbered(
        "Grampan", [&] { return nextGrampanNumber(dcd, tcd); },
        [&](int number) { insertGrampan(dcd, tcd, number, grampan, city); });
}

int addUrbanTahsil(int dcd, const QString &tnm)
{
    return addNumbered(
        "tah1", [&] { return nextUrbanTahsilCode(dcd); },
        [&](int tcd) { insertUrbanTahsil(tcd, dcd, tnm); });
}

int addUrbanBody(int dcd, int tcd, const QString &nnm)
{
    // The order turns round here: this function takes dcd, tcd, while insertUrbanBody takes
    // number, tcd, dcd.
    return addNumbered(
        "nagar", [&] { return nextUrbanBodyNumber(dcd, tcd); },
        [&](int number) { insertUrbanBody(number, tcd, dcd, nnm); });
}

QString gramPanchayatListOf(const QString &dnm, const QString &city)
{
    // Blocks are matched on dcd as well as tcd: block codes are looked up by district, so the same
    // tcd may stand in two of them, and tcd alone would mix their gram panchayats.
    db::recreateView(QStringLiteral("Mast_view"),
                     QStringLiteral("SELECT a.dnm, b.tnm, c.grampan FROM Dist a, Tah b, Grampan c "
                                    "WHERE a.dcd = b.dcd AND a.dcd = c.dcd AND b.tcd = c.tcd "
                                    "AND a.dnm = %1 AND c.city = %2 "
                                    "ORDER BY b.tcd, c.gcd, c.grampan")
                         .arg(db::quote(dnm), db::quote(city)));
    // The text is the same for every district. It reads whatever the latest call put in the view,
    // so the list must be filled before the next call.
    return QStringLiteral("SELECT * FROM Mast_view");
}

void dropUrbanBodyList()
{
    // IF EXISTS lets this run before any list was made. The statement urbanBodyListOf returned has
    // no view to read until that function is called again.
    db::execute(QStringLiteral("DROP VIEW IF EXISTS Mast_view1"));
}

QString urbanBodyListOf(const QString &dnm)
{
    db::recreateView(QStringLiteral("Mast_view1"),
                     QStringLiteral("SELECT a.dnm, b.tnm, c.nnm FROM Dist a, tah1 b, nagar c "
                                    "WHERE a.dcd = b.dcd AND a.dcd = c.dcd AND b.tcd = c.tcd "
                                    "AND a.dnm = %1 ORDER BY b.tcd, c.ncd, c.nnm")
                         .arg(db::quote(dnm)));
    return QStringLiteral("SELECT * FROM Mast_view1");
}

} // namespace geography
