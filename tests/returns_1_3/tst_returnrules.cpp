// The rules of the return windows: numbering by count, the store with its replace in one
// transaction, the stored row of a key, the count values and totals, the purpose texts.
#include "platform/db/db.h"
#include "returns_1_3/nom_paper.h"
#include "returns_1_3/returnrules.h"
#include "tests/common/testdatabase.h"

#include <QtTest>

using namespace returns_1_3;

namespace {

QVariantList row(const QString &dnm, const QString &purpose, const QString &snm, int first,
                 const QString &yr = QStringLiteral("2006"))
{
    QVariantList v{dnm, purpose, snm};
    for (int i = 0; i < 12; ++i)
        v << first + i;
    v << yr;
    return v;
}

QVariantList keyOf(const QVariantList &r)
{
    return {r.at(15), r.at(1), r.at(2), r.at(0)}; // yr, purpose, snm, dnm
}

// sno and TOT_SEAT of every row, in stored order.
QList<QPair<int, int>> stored()
{
    QList<QPair<int, int>> out;
    db::Statement s(QStringLiteral("SELECT sno, TOT_SEAT FROM nom_paper ORDER BY rowid"));
    for (s.exec(); !s.eof(); s.moveNext())
        out << qMakePair(int(s.integer(0)), int(s.integer(1)));
    return out;
}

} // namespace

class TestReturnRules : public QObject
{
    Q_OBJECT

private slots:
    void years()
    {
        QCOMPARE(returnYears(), (QStringList{"2005", "2006", "2007", "2008", "2009", "2010"}));
    }

    // Rows are numbered by count plus one over the whole table, before any delete: replacing
    // row 3 of 1 to 5 stores it as 6, and the next new row is 6 as well.
    void numberingByCount()
    {
        TestDatabase fixture;
        const ReturnTable t = nomPaperTable();
        QCOMPARE(nextSerial(t.name), 1);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(storeReturn(t, {}, row("d", "p", QString::number(i), i * 10), false), i);
        const QVariantList third = row("d", "p", "3", 99);
        QCOMPARE(storeReturn(t, keyOf(third), third, true), 6);
        QCOMPARE(nextSerial(t.name), 6);
        QCOMPARE(stored(), (QList<QPair<int, int>>{{1, 10}, {2, 20}, {4, 40}, {5, 50}, {6, 99}}));
    }

    // Entry stores the same key twice; a replace leaves one row of the key and no other row
    // changes (another year, purpose, post or district is another key).
    void replaceDeletesEveryRowOfTheKey()
    {
        TestDatabase fixture;
        const ReturnTable t = nomPaperTable();
        const QVariantList a = row("d", "p", "s", 1);
        storeReturn(t, keyOf(a), a, false);
        storeReturn(t, keyOf(a), a, false);
        storeReturn(t, {}, row("d", "p", "s", 7, "2007"), false);
        storeReturn(t, {}, row("d", "q", "s", 8), false);
        storeReturn(t, {}, row("e", "p", "s", 9), false);
        QCOMPARE(stored().size(), 5);
        const QVariantList b = row("d", "p", "s", 50);
        QCOMPARE(storeReturn(t, keyOf(b), b, true), 6);
        QCOMPARE(stored(), (QList<QPair<int, int>>{{3, 7}, {4, 8}, {5, 9}, {6, 50}}));
        QCOMPARE(storedReturn(t, keyOf(b)).value(4).toInt(), 50);
        QVERIFY(storedReturn(t, {"2010", "p", "s", "d"}).isEmpty());
    }

    // A refused insert of a replace keeps the stored rows: delete and insert are one write.
    void refusedReplaceKeepsTheStoredRow()
    {
        TestDatabase fixture;
        const ReturnTable t = nomPaperTable();
        const QVariantList a = row("d", "p", "s", 1);
        storeReturn(t, keyOf(a), a, false);
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"),
                             QStringLiteral("nom_paper"), QStringLiteral("full"),
                             QStringLiteral("NEW.TOT_SEAT = 99"));
        const QVariantList b = row("d", "p", "s", 99);
        QVERIFY_THROWS_EXCEPTION(db::Error, storeReturn(t, keyOf(b), b, true));
        QCOMPARE(stored(), (QList<QPair<int, int>>{{1, 1}}));
        QCOMPARE(storeReturn(t, keyOf(a), row("d", "p", "s", 5), true), 2); // still usable
    }

    // A name with an apostrophe (a Hindi letter in the glyph encoding) is stored and found.
    void apostrophesInKeys()
    {
        TestDatabase fixture;
        const ReturnTable t = nomPaperTable();
        const QVariantList a = row("ftyk'", "funsZ'ku", "in'", 4);
        storeReturn(t, keyOf(a), a, true);
        QCOMPARE(storedReturn(t, keyOf(a)).mid(1, 3), (QVariantList{"ftyk'", "funsZ'ku", "in'"}));
    }

    // The totals add the terms' leading numbers; a count is stored only when it is wholly a
    // number (blanks inside skipped, empty 0).
    void counts_data()
    {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QVariant>("first"); // the first term as stored; invalid: refused
        QTest::newRow("women 2+3+4+5") << QStringList{"2", "3", "4", "5"} << "14" << QVariant(2);
        QTest::newRow("empty terms count 0") << QStringList{"", "6", "", ""} << "6" << QVariant(0);
        QTest::newRow("letters after a number") << QStringList{"12abc", "1"} << "13" << QVariant();
        QTest::newRow("thousands separator") << QStringList{"1,234", "1"} << "2" << QVariant();
        QTest::newRow("blank inside a number") << QStringList{"1 2", "1"} << "13" << QVariant(12);
        QTest::newRow("not a number") << QStringList{"abc", "1"} << "1" << QVariant();
        QTest::newRow("fraction") << QStringList{"1.5", "1"} << "2.5" << QVariant(1.5);
    }
    void counts()
    {
        QFETCH(QStringList, terms);
        QFETCH(QString, total);
        QFETCH(QVariant, first);
        QCOMPARE(totalText(terms), total);
        if (!first.isValid()) {
            QVERIFY_THROWS_EXCEPTION(db::Error, countValue(terms.first(), "Box 1"));
            return;
        }
        const QVariant v = countValue(terms.first(), "Box 1");
        QCOMPARE(v.toDouble(), first.toDouble());
        QCOMPARE(v.typeId() == QMetaType::LongLong, first.typeId() == QMetaType::Int);
    }

    // A count must be a finite figure that its column and the totals hold exactly.
    void countsThatCannotBeStored_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stored");
        QTest::newRow("beyond a double") << "1e999" << false;
        QTest::newRow("below a double") << "-1e999" << false;
        QTest::newRow("1e15") << "1e15" << false;
        QTest::newRow("17 digits") << "12345678901234567" << false;
        QTest::newRow("largest") << "999999999999999" << true;
        QTest::newRow("small exponent") << "12e3" << true;
    }
    void countsThatCannotBeStored()
    {
        QFETCH(QString, text);
        QFETCH(bool, stored);
        bool refused = false;
        try {
            QCOMPARE(countValue(text, "Box 3").toDouble(), db::val(text));
        } catch (const db::Error &e) {
            refused = true;
            QVERIFY2(e.message().startsWith("Box 3: \"" + text + "\" "), qPrintable(e.message()));
        }
        QCOMPARE(refused, !stored);
    }

    // One purpose text per return; any other pcode has none.
    void purposes_data()
    {
        QTest::addColumn<QString>("pcode");
        QTest::addColumn<QString>("purpose");
        QTest::newRow("1") << "1" << QStringLiteral("izknsf”kd fuokZpu {ks«kksa dk fooj.k");
        QTest::newRow("12") << "12" << QStringLiteral("izkIr@tek uke funsZ“ku i«k");
        QTest::newRow("16") << "16"
                            << QStringLiteral(
                                   "lfojks/k fuokZpu gsrq mEehnokjksa ds uke funsZ“ku i«k");
        QTest::newRow("23") << "23" << QStringLiteral("fjDr in@LFkkuksa dk fooj.k");
        QTest::newRow("3") << "3" << QString();
        QTest::newRow("empty") << "" << QString();
    }
    void purposes()
    {
        QFETCH(QString, pcode);
        QFETCH(QString, purpose);
        QCOMPARE(nominationPurpose(pcode), purpose);
    }
};

QTEST_GUILESS_MAIN(TestReturnRules)
#include "tst_returnrules.moc"
