// Lists a clerk reads in their order come in the same order on every database: rows are
// stored out of order (and with names whose byte order differs from a dictionary's), and each
// list must come sorted by its codes, numbers or names whatever the storage order.
#include "app/registerall.h"
#include "geography/lookups.h"
#include "geography/units.h"
#include "platform/db/db.h"
#include "returns_1_3/returnrules.h"
#include "returns_print/dataenvironment.h"
#include "rural_roll/placecascade.h"
#include "tests/common/guitestbase.h"

namespace {

// The texts of one column of the rows a list shows.
QStringList listed(const QString &list)
{
    if (list == QLatin1String("grampanNames"))
        return geography::grampanNames(1, 1);
    if (list == QLatin1String("urbanBodyNames"))
        return geography::urbanBodyNames(1, 1);
    if (list == QLatin1String("gramPanchayatListOf")) {
        QStringList out;
        const QString sql =
            geography::gramPanchayatListOf(QStringLiteral("d"), QStringLiteral("N"));
        for (const QStringList &row : db::rows(sql, {}, 3))
            out << row.at(1) + QLatin1Char('/') + row.at(2);
        return out;
    }
    if (list == QLatin1String("villageNames"))
        return rural_roll::villageNames(
            {QStringLiteral("d"), QStringLiteral("b"), QStringLiteral("g"), {}, {}, {}});
    if (list == QLatin1String("storedColumnValues"))
        return returns_1_3::storedColumnValues(QStringLiteral("Performa34"), QStringLiteral("tnm"),
                                               {QStringLiteral("yr"), QStringLiteral("dnm")},
                                               {QStringLiteral("2005"), QStringLiteral("d")});
    if (list == QLatin1String("Per41_Grouping")) {
        using returns_print::Dn;
        Dn().run(list, {QStringLiteral("2005"), QStringLiteral("d"), QStringLiteral("N")});
        const report::Dataset d = Dn().result(list);
        const int tnm = int(d.columns.indexOf(QStringLiteral("tnm")));
        QStringList out;
        for (const report::Dataset::Group &g : d.groups)
            for (const QVariantList &row : g.rows)
                out << row.at(tnm).toString();
        return out;
    }
    return {QStringLiteral("no list ") + list};
}

} // namespace

class TestListOrder : public GuiTestBase
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init() { GuiTestBase::init(); }
    void cleanup() { GuiTestBase::cleanup(); }

    void sameOrderOnEveryDatabase_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("expected");

        // Gram panchayats before urban bodies, each by number; urban bodies added one after
        // another may share a number, and then go by name.
        QTest::newRow("gram panchayats of a block")
            << QStringList{"INSERT INTO Grampan VALUES (1, 1, 1, 'Zk', 'Y')",
                           "INSERT INTO Grampan VALUES (1, 1, 2, 'ak', 'N')",
                           "INSERT INTO Grampan VALUES (1, 1, 1, 'Mk', 'Y')",
                           "INSERT INTO Grampan VALUES (1, 1, 1, 'zk', 'N')",
                           "INSERT INTO Grampan VALUES (1, 2, 1, 'other block', 'N')"}
            << "grampanNames" << QStringList{"zk", "ak", "Mk", "Zk"};
        QTest::newRow("urban bodies of a tahsil")
            << QStringList{"INSERT INTO nagar VALUES (3, 1, 1, 'c')",
                           "INSERT INTO nagar VALUES (1, 1, 1, 'b')",
                           "INSERT INTO nagar VALUES (2, 1, 1, 'a')"}
            << "urbanBodyNames" << QStringList{"b", "a", "c"};
        // The location window's list view of a district's gram panchayats: by block number,
        // then gram panchayat number.
        QTest::newRow("gram panchayat list view")
            << QStringList{"INSERT INTO Dist VALUES (1, 'd')",
                           "INSERT INTO Tah VALUES (2, 1, 'B2')",
                           "INSERT INTO Tah VALUES (1, 1, 'b1')",
                           "INSERT INTO Grampan VALUES (1, 2, 1, 'x', 'N')",
                           "INSERT INTO Grampan VALUES (1, 1, 2, 'y', 'N')",
                           "INSERT INTO Grampan VALUES (1, 1, 1, 'z', 'N')"}
            << "gramPanchayatListOf" << QStringList{"b1/z", "b1/y", "B2/x"};
        // Names in byte order: capitals before small letters, as the glyph encoding needs.
        QTest::newRow("villages of a gram panchayat, each once")
            << QStringList{"INSERT INTO ele_loc (cd, dist, tah, grampan, inc_gram) "
                           "VALUES ('1', 'd', 'b', 'g', 'ugh')",
                           "INSERT INTO ele_loc (cd, dist, tah, grampan, inc_gram) "
                           "VALUES ('2', 'd', 'b', 'g', 'dyk')",
                           "INSERT INTO ele_loc (cd, dist, tah, grampan, inc_gram) "
                           "VALUES ('3', 'd', 'b', 'g', 'ugh')",
                           "INSERT INTO ele_loc (cd, dist, tah, grampan, inc_gram) "
                           "VALUES ('4', 'd', 'b', 'g', 'Xkk')"}
            << "villageNames" << QStringList{"Xkk", "dyk", "ugh"};
        QTest::newRow("blocks stored in a return")
            << QStringList{"INSERT INTO Performa34 (sno, yr, dnm, tnm) VALUES (1, '2005', 'd', "
                           "'y')",
                           "INSERT INTO Performa34 (sno, yr, dnm, tnm) VALUES (2, '2005', 'd', "
                           "'B')",
                           "INSERT INTO Performa34 (sno, yr, dnm, tnm) VALUES (3, '2005', 'd', "
                           "'y')",
                           "INSERT INTO Performa34 (sno, yr, dnm, tnm) VALUES (4, '2006', 'd', "
                           "'a')"}
            << "storedColumnValues" << QStringList{"B", "y"};
        // A printed return lists its rows by number, whatever order they were stored in.
        QTest::newRow("rows of a printed return")
            << QStringList{"INSERT INTO Performa41 (sno, yr, dnm, tnm, city) "
                           "VALUES (3, '2005', 'd', 'third', 'N')",
                           "INSERT INTO Performa41 (sno, yr, dnm, tnm, city) "
                           "VALUES (1, '2005', 'd', 'first', 'N')",
                           "INSERT INTO Performa41 (sno, yr, dnm, tnm, city) "
                           "VALUES (4, '2005', 'd', 'urban', 'Y')",
                           "INSERT INTO Performa41 (sno, yr, dnm, tnm, city) "
                           "VALUES (2, '2005', 'd', 'second', 'N')"}
            << "Per41_Grouping" << QStringList{"first", "second", "third"};
    }
    void sameOrderOnEveryDatabase()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, list);
        QFETCH(QStringList, expected);
        for (const QString &sql : rows)
            db::execute(sql);
        QCOMPARE(listed(list), expected);
    }
};

QTEST_MAIN(TestListOrder)
#include "tst_list_order.moc"
