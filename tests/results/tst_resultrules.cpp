// The rules of the result windows: the years, the votes as their columns store them, the
// numbering within district and block, the row each table stores and the store itself.
#include "platform/db/db.h"
#include "results/resultrules.h"
#include "tests/common/testdatabase.h"

#include <QtTest>

using namespace results;

Q_DECLARE_METATYPE(results::ResultKind)

namespace {

ResultEntry entry(const QString &dist, const QString &tah, const QString &yr = "2006")
{
    ResultEntry e;
    e.yr = yr;
    e.dist = dist;
    e.tah = tah;
    e.grampan = QStringLiteral("xkao");
    e.wno = QStringLiteral("15");
    e.block_wno = QStringLiteral("12d");
    e.win_can = QStringLiteral("jke");
    e.res = QStringLiteral("L=h");
    e.sign = QStringLiteral("gy");
    e.votes = QStringLiteral("1");
    e.run_can = QStringLiteral("';ke");
    e.sign1 = QStringLiteral("Nkrk");
    e.votes1 = QStringLiteral("12 34");
    return e;
}

// Every stored row of a table as text, in stored order.
QList<QStringList> stored(ResultKind kind)
{
    QList<QStringList> out;
    db::Statement s(QStringLiteral("SELECT * FROM ") + resultTable(kind) +
                    QStringLiteral(" ORDER BY rowid"));
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList r;
        for (int c = 0; c < (kind == ResultKind::WardMember ? 13 : 12); ++c)
            r << s.field(c).toString();
        out << r;
    }
    return out;
}

} // namespace

class TestResultRules : public QObject
{
    Q_OBJECT

private slots:
    void years()
    {
        QCOMPARE(resultYears(), (QStringList{"2005", "2006", "2007", "2008", "2009", "2010"}));
    }

    // Votes must be wholly a number: blanks between digits are skipped and an empty box is 0,
    // but a comma or letters refuse the save. The pradhan table keeps whole 32-bit numbers; the
    // member tables keep fractions too, and no figure they cannot give back as typed.
    void votes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("pradhan"); // invalid: refused
        QTest::addColumn<QVariant>("member");
        QTest::newRow("empty") << "" << QVariant(0) << QVariant(qint64(0));
        QTest::newRow("comma") << "1,234" << QVariant() << QVariant();
        QTest::newRow("blanks") << "12 34" << QVariant(1234) << QVariant(qint64(1234));
        QTest::newRow("letters") << "abc" << QVariant() << QVariant();
        QTest::newRow("letters after digits") << "12abc" << QVariant() << QVariant();
        QTest::newRow("minus") << "-25" << QVariant(-25) << QVariant(qint64(-25));
        QTest::newRow("quote") << QStringLiteral("12“") << QVariant() << QVariant();
        QTest::newRow("fraction") << "12.75" << QVariant(12) << QVariant(12.75);
        QTest::newRow("32-bit top")
            << "2147483647" << QVariant(2147483647) << QVariant(qint64(2147483647));
        QTest::newRow("beyond 32 bits")
            << "2147483648" << QVariant() << QVariant(qint64(2147483648LL));
        QTest::newRow("17 digits") << "12345678901234567" << QVariant() << QVariant();
        QTest::newRow("beyond 18 digits") << "1E18" << QVariant() << QVariant();
    }
    void votes()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, pradhan);
        QFETCH(QVariant, member);
        if (pradhan.isValid())
            QCOMPARE(pradhanVotes(text), pradhan);
        else
            QVERIFY_THROWS_EXCEPTION(db::Error, pradhanVotes(text));
        if (member.isValid())
            QCOMPARE(memberVotes(text), member);
        else
            QVERIFY_THROWS_EXCEPTION(db::Error, memberVotes(text));
    }

    // The columns each table stores, in its order, from one entry.
    void rows_data()
    {
        QTest::addColumn<ResultKind>("kind");
        QTest::addColumn<QVariantList>("row");
        QTest::newRow("pradhan") << ResultKind::Pradhan
                                 << QVariantList{7,    "d", "b",    "xkao", "jke", "L=h",
                                                 "gy", 1,   "';ke", "Nkrk", 1234,  "2006"};
        QTest::newRow("ward member")
            << ResultKind::WardMember
            << QVariantList{"d",  "b",       7,      "xkao", qint64(15),   "jke", "L=h",
                            "gy", qint64(1), "';ke", "Nkrk", qint64(1234), "2006"};
        QTest::newRow("BDC member")
            << ResultKind::BdcMember
            << QVariantList{"d",  "b",       7,      "12d",  "jke",        "L=h",
                            "gy", qint64(1), "';ke", "Nkrk", qint64(1234), "2006"};
    }
    void rows()
    {
        QFETCH(ResultKind, kind);
        QFETCH(QVariantList, row);
        const QVariantList got = resultRow(kind, 7, entry("d", "b"));
        QCOMPARE(got.size(), row.size());
        for (int i = 0; i < row.size(); ++i)
            QVERIFY2(got.at(i) == row.at(i), qPrintable(QString::number(i)));
    }

    // Each table numbers its results within district and block, over all years and gram
    // panchayats; the tables are numbered apart; an apostrophe in a name is data like any other.
    void numbering_data()
    {
        QTest::addColumn<ResultKind>("kind");
        QTest::newRow("pradhan") << ResultKind::Pradhan;
        QTest::newRow("ward member") << ResultKind::WardMember;
        QTest::newRow("BDC member") << ResultKind::BdcMember;
    }
    void numbering()
    {
        QFETCH(ResultKind, kind);
        TestDatabase fixture;
        const QString other = kind == ResultKind::Pradhan ? QStringLiteral("Result_bdcmember")
                                                          : QStringLiteral("Result_Pradhan");
        QCOMPARE(nextResultNumber(kind, "d", "b"), 1);
        QCOMPARE(storeResult(kind, entry("d", "b", "2005")), 1);
        QCOMPARE(storeResult(kind, entry("d", "b", "2005")), 2); // the same result again
        QCOMPARE(storeResult(kind, entry("d", "b2", "2005")), 1);
        QCOMPARE(storeResult(kind, entry("d2", "b", "2005")), 1);
        QCOMPARE(storeResult(kind, entry("d", "b", "2010")), 3); // a later year goes on
        QCOMPARE(storeResult(kind, entry("", "", "2005")), 1);   // empty district and block
        // Choice boxes with nothing picked give null texts: stored empty, numbered on.
        QCOMPARE(storeResult(kind, entry(QString(), QString(), "2005")), 2);
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM " + resultTable(kind) +
                            " WHERE dist IS NULL OR tah IS NULL")
                     .toInt(),
                 0);
        QCOMPARE(storeResult(kind, entry("dks'k", "b'", "2005")), 1);
        QCOMPARE(storeResult(kind, entry("dks'k", "b'", "2005")), 2);
        QCOMPARE(db::scalar("SELECT COUNT(*) FROM " + other).toInt(), 0);
        const QList<QStringList> rows = stored(kind);
        QCOMPARE(rows.size(), 9);
        const int snoColumn = kind == ResultKind::Pradhan ? 0 : 2;
        QStringList numbers;
        for (const QStringList &r : rows)
            numbers << r.at(snoColumn);
        QCOMPARE(numbers, (QStringList{"1", "2", "1", "1", "3", "1", "2", "1", "2"}));
    }

    // A value that does not fit refuses the whole save: nothing is stored and the next number
    // is unchanged.
    void refusedStore()
    {
        TestDatabase fixture;
        storeResult(ResultKind::Pradhan, entry("d", "b"));
        ResultEntry big = entry("d", "b");
        big.votes1 = QStringLiteral("99999999999");
        QVERIFY_THROWS_EXCEPTION(db::Error, storeResult(ResultKind::Pradhan, big));
        QCOMPARE(stored(ResultKind::Pradhan).size(), 1);
        QCOMPARE(nextResultNumber(ResultKind::Pradhan, "d", "b"), 2);
        // A refused insert leaves nothing behind either.
        db::execute(QStringLiteral("DROP TABLE Result_bdcmember"));
        QVERIFY_THROWS_EXCEPTION(db::Error, storeResult(ResultKind::BdcMember, entry("d", "b")));
    }
};

QTEST_GUILESS_MAIN(TestResultRules)
#include "tst_resultrules.moc"
