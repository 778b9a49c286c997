// The nomination declaration's rules: the number of a new declaration, and what each page's
// save stores — every row at its place, all of a page or nothing of it, a repeated last page
// replacing its rows.
#include "platform/db/db.h"
#include "seats_members/declaration.h"
#include "tests/common/testdatabase.h"

#include <QtTest>

using namespace seats_members;

namespace {

QList<QStringList> rows(const QString &sql)
{
    QList<QStringList> out;
    db::Statement s(sql);
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList r;
        for (int c = 0; s.field(c).isValid() && c < 8; ++c) {
            if (s.isNull(c))
                r << QStringLiteral("<null>");
            else
                r << s.text(c);
        }
        out << r;
    }
    return out;
}

qint64 count(const QString &table)
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}

void refuseInserts(const QString &table)
{
    TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"), table,
                         QStringLiteral("the disk is full"));
}

DeclarationFirstPage firstPage(const QString &name)
{
    DeclarationFirstPage p;
    p.candidate = {"vkxjk", "ftyk iapk;r", name, "jke", "cjkSyh"};
    p.conviction = {"12", "302", "1-1-2000", "lh0 ts0 ,e0", "5 o\"kZ", "ugha"};
    p.acquittal = {"420", "7", "vkxjk", "2-2-2002", ""};
    p.pending = {"307", "vkxjk", "9", "3-3-2003", "ugha"};
    return p;
}

const QStringList kPageTables = {"NOMINATION", "NOM1", "NOM2", "NOM3"};
const QStringList kAssetTables = {"NOM4A", "NOM4B1", "NOM4B2", "NOM4B3", "NOM4B4", "NOM4B5"};
const QStringList kLiabilityTables = {"NOM5A", "NOM5B", "NOM6"};

} // namespace

class TestNomination : public QObject
{
    Q_OBJECT

private slots:
    // One more than the largest number stored, compared as numbers; a number is never given
    // twice, even when a declaration is missing from the table (counting the rows would give
    // the number of the last one again).
    void nextNumber_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("next");
        QTest::newRow("empty") << QStringList{} << "1";
        QTest::newRow("three") << QStringList{"1", "2", "3"} << "4";
        QTest::newRow("one missing") << QStringList{"1", "3"} << "4";
        QTest::newRow("as numbers") << QStringList{"9", "10"} << "11";
    }
    void nextNumber()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, next);
        TestDatabase fixture;
        for (const QString &n : stored)
            db::execute(QStringLiteral("INSERT INTO NOMINATION (nom_id) VALUES (?)"), {n});
        QCOMPARE(nextDeclarationNumber(), next);
        QCOMPARE(saveDeclarationFirstPage(firstPage("x")), next);
        QCOMPARE(nextDeclarationNumber(), QString::number(next.toInt() + 1));
    }

    // Each text lands in its column; an apostrophe (a Hindi letter in the glyph encoding) is
    // stored as typed; empty boxes give empty texts, not nulls.
    void firstPageColumns()
    {
        TestDatabase fixture;
        DeclarationFirstPage p = firstPage("fot; dqekj'k");
        QCOMPARE(saveDeclarationFirstPage(p), QStringLiteral("1"));
        QCOMPARE(
            rows("SELECT * FROM NOMINATION"),
            (QList<QStringList>{{"1", "vkxjk", "ftyk iapk;r", "fot; dqekj'k", "jke", "cjkSyh"}}));
        QCOMPARE(
            rows("SELECT * FROM NOM1"),
            (QList<QStringList>{{"1", "12", "302", "1-1-2000", "lh0 ts0 ,e0", "5 o\"kZ", "ugha"}}));
        QCOMPARE(rows("SELECT * FROM NOM2"),
                 (QList<QStringList>{{"1", "420", "7", "vkxjk", "2-2-2002", ""}}));
        QCOMPARE(rows("SELECT * FROM NOM3"),
                 (QList<QStringList>{{"1", "307", "vkxjk", "9", "3-3-2003", "ugha"}}));

        DeclarationFirstPage blank;
        blank.candidate = {"vkxjk", QString()};
        QCOMPARE(saveDeclarationFirstPage(blank), QStringLiteral("2"));
        QCOMPARE(rows("SELECT * FROM NOM3 WHERE nom_id = '2'"),
                 (QList<QStringList>{{"2", "", "", "", "", ""}}));
        QCOMPARE(rows("SELECT cand_nm FROM NOMINATION WHERE nom_id = '2'"),
                 (QList<QStringList>{{""}}));
    }

    // A refused insert at any table of page 1 stores nothing of it (no half page, no number
    // used up): the retry stores the page once, under the same number.
    void firstPageAllOrNothing_data()
    {
        QTest::addColumn<QString>("refused");
        for (const QString &t : kPageTables)
            QTest::newRow(qPrintable(t)) << t;
    }
    void firstPageAllOrNothing()
    {
        QFETCH(QString, refused);
        TestDatabase fixture;
        refuseInserts(refused);
        try {
            saveDeclarationFirstPage(firstPage("jke"));
            QFAIL("the save went through");
        } catch (const db::Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("the disk is full")),
                     qPrintable(e.message()));
        }
        for (const QString &t : kPageTables)
            QCOMPARE(count(t), 0);
        TestDatabase::allow(QStringLiteral("refuse"), refused);
        QCOMPARE(saveDeclarationFirstPage(firstPage("jke")), QStringLiteral("1"));
        for (const QString &t : kPageTables)
            QCOMPARE(count(t), 1);
    }

    // Page 2 with every box empty stores 24 rows of empty texts under the number.
    void emptyAssets()
    {
        TestDatabase fixture;
        saveDeclarationAssets(QStringLiteral("3"), {});
        QCOMPARE(rows("SELECT nom_id, sno, self_val, dep3_val FROM NOM4A"),
                 (QList<QStringList>{{"3", "1", "", ""},
                                     {"3", "2", "", ""},
                                     {"3", "3", "", ""},
                                     {"3", "4", "", ""},
                                     {"3", "5", "", ""},
                                     {"3", "6", "", ""},
                                     {"3", "7", "", ""}}));
        for (int kind = 1; kind <= 4; ++kind)
            QCOMPARE(rows(QStringLiteral("SELECT nom_id, sno, spouse_val FROM NOM4B%1").arg(kind)),
                     (QList<QStringList>{
                         {"3", "1", ""}, {"3", "2", ""}, {"3", "3", ""}, {"3", "4", ""}}));
        QCOMPARE(rows("SELECT * FROM NOM4B5"), (QList<QStringList>{{"3", "", "", "", "", ""}}));
    }

    // A value of page 2 lands in its table, row and column.
    void assetPlaces()
    {
        TestDatabase fixture;
        DeclarationAssets page;
        for (int i = 0; i < kMovableRows; ++i)
            page.movable << QStringList{QStringLiteral("m%1").arg(i + 1), "s", "d1", "d2", "d3"};
        for (int k = 0; k < kImmovableKinds; ++k) {
            QList<QStringList> kind;
            for (int i = 0; i < kImmovableRows; ++i) {
                const QString cell = QStringLiteral("k%1r%2").arg(k + 1).arg(i + 1);
                kind << QStringList{cell + "self", cell + "spouse", cell + "d1", cell + "d2",
                                    cell + "d3"};
            }
            page.immovable << kind;
        }
        page.otherImmovable = {"o1", "o2", "o3", "o4", "o5"};
        saveDeclarationAssets(QStringLiteral("1"), page);
        QCOMPARE(rows("SELECT * FROM NOM4A WHERE sno = 5"),
                 (QList<QStringList>{{"1", "5", "m5", "s", "d1", "d2", "d3"}}));
        QCOMPARE(rows("SELECT * FROM NOM4B1 WHERE sno = 3"),
                 (QList<QStringList>{
                     {"1", "3", "k1r3self", "k1r3spouse", "k1r3d1", "k1r3d2", "k1r3d3"}}));
        QCOMPARE(rows("SELECT self_val FROM NOM4B4 WHERE sno = 4"),
                 (QList<QStringList>{{"k4r4self"}}));
        QCOMPARE(rows("SELECT dep2_val FROM NOM4B2 WHERE sno = 1"),
                 (QList<QStringList>{{"k2r1d2"}}));
        QCOMPARE(rows("SELECT * FROM NOM4B5"),
                 (QList<QStringList>{{"1", "o1", "o2", "o3", "o4", "o5"}}));
    }

    // A refused insert anywhere on page 2 stores nothing of it, so the retry stores each row
    // once (not the rows before the failure twice).
    void assetsAllOrNothing_data()
    {
        QTest::addColumn<QString>("refused");
        for (const QString &t :
             {QStringLiteral("NOM4A"), QStringLiteral("NOM4B3"), QStringLiteral("NOM4B5")})
            QTest::newRow(qPrintable(t)) << t;
    }
    void assetsAllOrNothing()
    {
        QFETCH(QString, refused);
        TestDatabase fixture;
        refuseInserts(refused);
        QVERIFY_THROWS_EXCEPTION(db::Error, saveDeclarationAssets(QStringLiteral("1"), {}));
        for (const QString &t : kAssetTables)
            QCOMPARE(count(t), 0);
        TestDatabase::allow(QStringLiteral("refuse"), refused);
        saveDeclarationAssets(QStringLiteral("1"), {});
        QCOMPARE(count("NOM4A"), 7);
        for (int kind = 1; kind <= 4; ++kind)
            QCOMPARE(count(QStringLiteral("NOM4B%1").arg(kind)), 4);
        QCOMPARE(count("NOM4B5"), 1);
    }

    // Page 3: each value at its place; a second save replaces the page's rows instead of
    // storing every row twice; other declarations keep theirs.
    void liabilities()
    {
        TestDatabase fixture;
        DeclarationLiabilities other;
        saveDeclarationLiabilities(QStringLiteral("1"), other);

        DeclarationLiabilities page;
        page.loans = {{"LVsV cSad", "5000"}, {}, {"rglhy", "200"}};
        page.taxes = {{"2005-06", "1200"}, {}, {}, {"uxj ikfydk", "300"}};
        page.education = {{}, {}, {"ch0 ,0", "vkxjk dkyst", "1990", "dyk", "f}rh; Js.kh"}};
        saveDeclarationLiabilities(QStringLiteral("2"), page);
        QCOMPARE(count("NOM5A"), 6);
        QCOMPARE(count("NOM5B"), 8);
        QCOMPARE(count("NOM6"), 6);
        QCOMPARE(rows("SELECT amt_due FROM NOM5B WHERE nom_id = '2' AND sno = 1"),
                 (QList<QStringList>{{"1200"}}));
        QCOMPARE(rows("SELECT remarks FROM NOM6 WHERE nom_id = '2' AND sno = 3"),
                 (QList<QStringList>{{"f}rh; Js.kh"}}));
        QCOMPARE(rows("SELECT * FROM NOM5A WHERE nom_id = '2' ORDER BY sno"),
                 (QList<QStringList>{{"2", "1", "LVsV cSad", "5000"},
                                     {"2", "2", "", ""},
                                     {"2", "3", "rglhy", "200"}}));

        page.loans[0][1] = QStringLiteral("4000");
        saveDeclarationLiabilities(QStringLiteral("2"), page);
        QCOMPARE(count("NOM5A"), 6);
        QCOMPARE(count("NOM5B"), 8);
        QCOMPARE(count("NOM6"), 6);
        QCOMPARE(rows("SELECT amt_due FROM NOM5A WHERE nom_id = '2' AND sno = 1"),
                 (QList<QStringList>{{"4000"}}));
        QCOMPARE(rows("SELECT COUNT(*) FROM NOM6 WHERE nom_id = '1'"), (QList<QStringList>{{"3"}}));
    }

    // A refused insert on page 3 leaves the rows of the earlier save as they were.
    void liabilitiesAllOrNothing()
    {
        TestDatabase fixture;
        DeclarationLiabilities page;
        page.loans = {{"cSad", "100"}};
        saveDeclarationLiabilities(QStringLiteral("1"), page);
        refuseInserts(QStringLiteral("NOM6"));
        page.loans = {{"cSad", "999"}};
        QVERIFY_THROWS_EXCEPTION(db::Error, saveDeclarationLiabilities(QStringLiteral("1"), page));
        QCOMPARE(rows("SELECT amt_due FROM NOM5A WHERE sno = 1"), (QList<QStringList>{{"100"}}));
        QCOMPARE(count("NOM5A"), 3);
        QCOMPARE(count("NOM5B"), 4);
        QCOMPARE(count("NOM6"), 3);
    }
};

QTEST_MAIN(TestNomination)
#include "tst_nomination.moc"
