// The rules of the returns 4(1) to 10 entry windows: the body-kind flag, the whole-number
// total, the stored row of return 4(1) with its figures and totals, and the counts written as
// typed.
#include "platform/db/db.h"
#include "returns_4_10/entryrules.h"
#include "returns_4_10/performa42.h"
#include "returns_4_10/performa5.h"
#include "returns_4_10/typedfigures.h"
#include "tests/common/testdatabase.h"

#include <QTest>

using namespace returns_4_10;

class TestEntryRules : public QObject
{
    Q_OBJECT
private slots:
    void cityFlag_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("flag");
        QTest::newRow("urban") << QStringLiteral("ukxj fudk;") << "N"
                               << "Y";
        QTest::newRow("three-tier") << QStringLiteral("f«kLrjh; iapk;r") << "Y"
                                    << "N";
        QTest::newRow("nothing picked keeps") << QString() << "Y"
                                              << "Y";
        QTest::newRow("nothing ever set") << QString() << QString() << QString();
    }
    void cityFlag()
    {
        QFETCH(QString, kind);
        QFETCH(QString, current);
        QFETCH(QString, flag);
        QCOMPARE(cityFlagFor(kind, current), flag);
        QCOMPARE(bodyKinds().size(), 2);
    }

    void wholeTotal_data()
    {
        QTest::addColumn<double>("sum");
        QTest::addColumn<int>("total"); // -99999: cannot be held
        QTest::newRow("2.5 to even 2") << 2.5 << 2;
        QTest::newRow("3.5 to even 4") << 3.5 << 4;
        QTest::newRow("-2.5 to even -2") << -2.5 << -2;
        QTest::newRow("2.6 up") << 2.6 << 3;
        QTest::newRow("largest") << 32767.0 << 32767;
        QTest::newRow("smallest") << -32768.0 << -32768;
        QTest::newRow("rounds past the top") << 32767.5 << -99999;
        QTest::newRow("too large") << 40000.0 << -99999;
        QTest::newRow("too small") << -32769.0 << -99999;
    }
    void wholeTotal()
    {
        QFETCH(double, sum);
        QFETCH(int, total);
        const std::optional<int> t = returns_4_10::wholeTotal(sum);
        if (total == -99999)
            QVERIFY(!t);
        else
            QCOMPARE(t, std::optional<int>(total));
    }

    // The six figures as stored and the three totals: columns 4 to 12 of the row (values after
    // sno: positions 3 to 11).
    void performa41Row_data()
    {
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<QStringList>("stored"); // the nine numbers, as shortest texts
        QTest::newRow("whole") << QStringList{"3", "2", "1", "1", "2", "0"}
                               << QStringList{"3", "2", "5", "1", "1", "2", "2", "0", "2"};
        QTest::newRow("blanks inside, empty")
            << QStringList{"1 2", "", "1000", " 4 ", "", "7"}
            << QStringList{"12", "0", "12", "1000", "4", "1004", "0", "7", "7"};
        QTest::newRow("fractions: exact sums, pending rounded to even")
            << QStringList{"1.5", "1", "0.25", "0.5", "1.5", "1"}
            << QStringList{"1.5", "1", "2.5", "0.25", "0.5", "0.75", "1.5", "1", "2"};
        QTest::newRow("pending 2.5 and 1 gives 4")
            << QStringList{"", "", "", "", "2.5", "1"}
            << QStringList{"0", "0", "0", "0", "0", "0", "2.5", "1", "4"};
    }
    void performa41Row()
    {
        QFETCH(QStringList, figures);
        QFETCH(QStringList, stored);
        const QVariantList v = performa41Values("2007", "vkxjk", "cksn", figures, "x", "N");
        QCOMPARE(v.size(), performa41Table().columns - 1);
        QCOMPARE(v.first().toString(), QStringLiteral("2007"));
        QCOMPARE(v.at(12).toString(), QStringLiteral("x"));
        QCOMPARE(v.last().toString(), QStringLiteral("N"));
        QStringList got;
        for (int i = 3; i < 12; ++i)
            got << db::numText(v.at(i).toDouble());
        QCOMPARE(got, stored);
        QCOMPARE(v.at(11).typeId(), QMetaType::Int); // tot3 is a whole number
    }

    // A pending total that cannot be held stops the save with a message; nothing is cut down.
    void performa41PendingOutOfRange()
    {
        QVERIFY_THROWS_EXCEPTION(
            db::Error,
            performa41Values("2007", "a", "b", {"", "", "", "", "30000", "3000"}, "", "N"));
    }

    void countAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("stored"); // invalid: refused
        QTest::newRow("whole") << "12" << QVariant(qint64(12));
        QTest::newRow("blanks around") << " 7 " << QVariant(qint64(7));
        QTest::newRow("fraction") << "2.5" << QVariant(2.5);
        QTest::newRow("sign") << "-3" << QVariant(qint64(-3));
        QTest::newRow("empty") << "" << QVariant();
        QTest::newRow("letters after") << "12xy" << QVariant();
        QTest::newRow("comma") << "1,000" << QVariant();
        QTest::newRow("filtered apostrophe") << QStringLiteral("3“") << QVariant();
    }
    // A count is stored only when the whole box reads as a number.
    void countAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, stored);
        if (!stored.isValid()) {
            QVERIFY_THROWS_EXCEPTION(db::Error, returns_4_10::typedFigure(text, "Box 1"));
            return;
        }
        QCOMPARE(returns_4_10::typedFigure(text, "Box 1"), stored);
    }

    // A choice box with nothing picked gives a null text: the row stores it as an empty text,
    // as its other boxes, and an update of that key finds and replaces it.
    void nothingPickedIsStoredAsEmptyText_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("4(1)") << 0;
        QTest::newRow("4(2)") << 1;
        QTest::newRow("5") << 2;
    }
    void nothingPickedIsStoredAsEmptyText()
    {
        QFETCH(int, which);
        TestDatabase fixture;
        const returns_1_3::ReturnTable table = which == 0   ? performa41Table()
                                               : which == 1 ? performa42Table()
                                                            : performa5Table();
        QVariantList values;
        for (int c = 1; c < table.columns; ++c)
            values << QVariant(QString());
        QVariantList key;
        for (int c = 0; c < table.keyColumns.size(); ++c)
            key << QVariant(QString());
        returns_1_3::storeReturn(table, key, values, false);
        returns_1_3::storeReturn(table, key, values, true); // the update replaces that row
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM " + table.name).toInt(), 1);
        QStringList nulls;
        for (const QString &column : table.keyColumns)
            nulls << column + " IS NULL";
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM " + table.name + " WHERE " + nulls.join(" OR "))
                     .toInt(),
                 0);
        QCOMPARE(returns_1_3::storedReturn(table, key).size(), table.columns);
    }
};

QTEST_GUILESS_MAIN(TestEntryRules)
#include "tst_entryrules.moc"
