#include "db.h"
#include "globals.h"
#include "testdatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestDb : public QObject
{
    Q_OBJECT

private slots:
    void hostileTextRoundTrips_data();
    void hostileTextRoundTrips();
    void rtrimComparison();
    void rolledBackTransactionLeavesNoRow();
    void nestedScopeFailureRollsBackAll();
    void viewRecreatedReadsNewRows();
    void quotedLiteralInView();
    void leadingNumber_data();
    void leadingNumber();
    void shortestDecimalText_data();
    void shortestDecimalText();
    void connectCreatesMissingDatabase();
    void connectRefusesCorruptFile();
    void connectOpensExistingDatabase();
    void connectKeepsWorkingConnection();
    void failedStatementCarriesDatabaseMessage();
    void readingPastLastRowFails();
    void flagsStartEmpty();
};

void TestDb::hostileTextRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophe") << QStringLiteral("O'Brien 'ftyk'");
    QTest::newRow("double quote") << QStringLiteral("say \"x\"");
    QTest::newRow("comment and semicolon") << QStringLiteral("a'; DROP TABLE t; --");
    QTest::newRow("glyph codes") << QStringLiteral("« ¼ ½ Ø “ ” ‘ ’ Ñ Á ª ¡ L=h iq0");
    QTest::newRow("trailing blank kept") << QStringLiteral("ftyk ");
}

void TestDb::hostileTextRoundTrips()
{
    QFETCH(QString, text);
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (a TEXT COLLATE RTRIM)"));
    db::execute(QStringLiteral("INSERT INTO t VALUES (?)"), {text});
    QCOMPARE(db::scalar(QStringLiteral("SELECT a FROM t")).toString(), text);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM t WHERE a = ?"), {text}).toInt(), 1);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
}

void TestDb::rtrimComparison()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (a TEXT COLLATE RTRIM)"));
    db::execute(QStringLiteral("INSERT INTO t VALUES ('ftyk')"));
    const auto count = [](const QString &v) {
        return db::scalar(QStringLiteral("SELECT count(*) FROM t WHERE a = ?"), {v}).toInt();
    };
    QCOMPARE(count(QStringLiteral("ftyk   ")), 1); // trailing blanks ignored
    QCOMPARE(count(QStringLiteral("FTYK")), 0);    // letter case tells glyphs apart
    QCOMPARE(count(QStringLiteral(" ftyk")), 0);   // leading blanks count
}

void TestDb::rolledBackTransactionLeavesNoRow()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    {
        db::Transaction t;
        db::execute(QStringLiteral("INSERT INTO t VALUES (1)"));
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
    {
        db::Transaction t;
        db::execute(QStringLiteral("INSERT INTO t VALUES (2)"));
        t.commit();
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
}

void TestDb::nestedScopeFailureRollsBackAll()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    {
        db::Transaction outer;
        db::execute(QStringLiteral("INSERT INTO t VALUES (1)"));
        {
            db::Transaction inner;
            db::execute(QStringLiteral("INSERT INTO t VALUES (2)"));
        } // not committed
        QVERIFY_THROWS_EXCEPTION(db::Error, outer.commit());
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
}

void TestDb::viewRecreatedReadsNewRows()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (a INTEGER, b TEXT)"));
    db::execute(QStringLiteral("INSERT INTO t VALUES (1, 'x'), (2, 'y'), (3, 'x')"));
    db::recreateView(QStringLiteral("v"), QStringLiteral("SELECT a FROM t WHERE b = 'x'"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT sum(a) FROM v")).toInt(), 4);
    db::recreateView(QStringLiteral("v"), QStringLiteral("SELECT a FROM t WHERE b = 'y'"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT sum(a) FROM v")).toInt(), 2);
    QVERIFY(db::viewExists(QStringLiteral("v")));
}

void TestDb::quotedLiteralInView()
{
    TestDatabase fixture;
    const QString hostile = QStringLiteral("'x'; DROP TABLE t; --'");
    db::execute(QStringLiteral("CREATE TABLE t (b TEXT COLLATE RTRIM)"));
    db::execute(QStringLiteral("INSERT INTO t VALUES (?)"), {hostile});
    db::recreateView(QStringLiteral("v"),
                     QStringLiteral("SELECT b FROM t WHERE b = %1").arg(db::quote(hostile)));
    QCOMPARE(db::scalar(QStringLiteral("SELECT b FROM v")).toString(), hostile);
}

void TestDb::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("blank inside") << "1 2" << 12.0;
    QTest::newRow("letters after") << "12abc" << 12.0;
    QTest::newRow("comma stops") << "1,000" << 1.0;
    QTest::newRow("minus") << "-5" << -5.0;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("exponent E") << "1e3" << 1000.0;
    QTest::newRow("exponent D") << "1D2" << 100.0;
    QTest::newRow("exponent without digits") << "2e" << 2.0;
    QTest::newRow("hex") << "&H10" << 16.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("one point only") << "1.2.3" << 1.2;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("tabs and newlines") << "\t3\n4" << 34.0;
    QTest::newRow("lone sign") << "-" << 0.0;
}

void TestDb::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(db::val(text), value);
}

void TestDb::shortestDecimalText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << 12.0 << "12";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("fraction") << 0.1 << "0.1";
    QTest::newRow("sum of fractions") << 1.25 << "1.25";
    QTest::newRow("large integer") << 1e15 << "1000000000000000";
}

void TestDb::shortestDecimalText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(db::numText(value), text);
}

void TestDb::connectCreatesMissingDatabase()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/folder/kestavo.db"));
    db::setDataFile(path);
    db::connect();
    QVERIFY(db::isOpen());
    QVERIFY(QFile::exists(path));
    db::close();
    db::setDataFile(QString());
}

void TestDb::connectRefusesCorruptFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kestavo.db"));
    const QByteArray junk = QByteArray("this is a letter, not a database\n").repeated(200);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(junk);
    }
    db::setDataFile(path);
    try {
        db::connect();
        QFAIL("connect accepted a file that is not a database");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().contains(path), qPrintable(e.message()));
    }
    QVERIFY(!db::isOpen());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), junk); // untouched
    db::setDataFile(QString());
}

void TestDb::connectOpensExistingDatabase()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kestavo.db"));
    db::setDataFile(path);
    db::connect();
    db::execute(QStringLiteral("CREATE TABLE kept (a TEXT)"));
    db::execute(QStringLiteral("INSERT INTO kept VALUES ('still here')"));
    db::close();
    db::connect();
    QCOMPARE(db::scalar(QStringLiteral("SELECT a FROM kept")).toString(),
             QStringLiteral("still here"));
    db::close();
    db::setDataFile(QString());
}

void TestDb::connectKeepsWorkingConnection()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    db::execute(QStringLiteral("INSERT INTO t VALUES (1), (2), (3)"));
    db::Statement rows(QStringLiteral("SELECT a FROM t ORDER BY a"));
    rows.exec();
    QCOMPARE(rows.integer(0), 1);
    shell::connect(); // another window loads in between
    rows.moveNext();
    QCOMPARE(rows.integer(0), 2);
}

void TestDb::failedStatementCarriesDatabaseMessage()
{
    TestDatabase fixture;
    try {
        db::execute(QStringLiteral("INSERT INTO missing VALUES (1)"));
        QFAIL("no error");
    } catch (const db::Error &e) {
        QVERIFY2(e.message().contains(QStringLiteral("missing")), qPrintable(e.message()));
    }
}

void TestDb::readingPastLastRowFails()
{
    TestDatabase fixture;
    db::Statement s(QStringLiteral("SELECT 1 WHERE 0"));
    s.exec();
    QVERIFY(s.eof());
    QVERIFY_THROWS_EXCEPTION(db::Error, s.field(0));
    QVERIFY(db::scalar(QStringLiteral("SELECT max(1) WHERE 0")).isNull());
}

void TestDb::flagsStartEmpty()
{
    for (const QString *flag : {&shell::mode, &shell::pcode, &shell::rev_type_gram,
                                &shell::rev_type, &shell::rev_type_list, &shell::nom_id})
        QVERIFY(flag->isEmpty());
}

QTEST_GUILESS_MAIN(TestDb)
#include "tst_db.moc"
