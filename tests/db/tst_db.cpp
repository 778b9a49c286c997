#include "platform/db/columnwidths.h"
#include "platform/db/db.h"
#include "platform/db/serverfaults.h"
#include "shell/globals.h"
#include "tests/common/testdatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <future>
#include <optional>
#include <thread>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The message of the db::Error a call throws (fails the test when it throws none).
template <typename F> QString errorOf(F &&call)
{
    try {
        call();
    } catch (const db::Error &e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

// A second program on the same file: its own connection, outside the database layer.
class OtherProgram
{
public:
    explicit OtherProgram(const QString &path)
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        d.setDatabaseName(path);
        d.open();
    }
    ~OtherProgram()
    {
        QSqlDatabase::database(name(), false).close();
        QSqlDatabase::removeDatabase(name());
    }
    bool run(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(name(), false));
        return q.exec(sql);
    }

private:
    static QString name() { return QStringLiteral("other_program"); }
};

} // namespace

class TestDb : public QObject
{
    Q_OBJECT

private slots:
    void hostileTextRoundTrips_data();
    void hostileTextRoundTrips();
    void rtrimComparison();
    void rowsAsReadAreCheckedAndHeld();
    void rowsStoredAsReadAreWrittenAlone_data();
    void rowsStoredAsReadAreWrittenAlone();
    void codePointOrder();
    void copiedColumnsAreAsWideAsTheirSource_data();
    void copiedColumnsAreAsWideAsTheirSource();
    void dataSourceReachedByPlainName();
    void serverFaultsInWords_data();
    void serverFaultsInWords();
    void unreachableServerSaysSoInWords();
    void lostConnectionMendedByTheNextAction();
    void silentServerToldInWords_data();
    void silentServerToldInWords();
    void silentSessionReplacedByTheNextAction();
    void silentServerAtConnectToldInWords();
    void callDuringAWaitIsRefusedUnsent_data();
    void callDuringAWaitIsRefusedUnsent();
    void programEndsWhileAGivenUpCallWaits();
    void conflictingSaveRunsAgain();
    void deadlockedSaveRunsAgain();
    void textLongerThanItsColumnIsRefused_data();
    void textLongerThanItsColumnIsRefused();
    void busyFileSaysSoInWords();
    void busyFileAtOpenSaysSoInWords();
    void readOnlyFileOpensForReading();
    void removedFolderSaysSo();
    void fullDiskSaysSoInWords();
    void savesAreJournalledAndSynced();
    void statisticsKeptCurrent();
    void rolledBackTransactionLeavesNoRow();
    void nestedScopeFailureRollsBackAll();
    void numberingLockHeldUntilTransactionEnds();
    void rowWaitEndsAfterTheBusyWait();
    void viewRecreatedReadsNewRows();
    void quotedLiteralInView();
    void leadingNumber_data();
    void leadingNumber();
    void shortestDecimalText_data();
    void shortestDecimalText();
    void typedFigure_data();
    void typedFigure();
    void connectCreatesMissingDatabase();
    void connectRefusesCorruptFile();
    void connectOpensExistingDatabase();
    void connectKeepsWorkingConnection();
    void failedStatementCarriesDatabaseMessage();
    void readingPastLastRowFails();
    void rowsReadWhole();
    void failedStatementFailsItsTransactionOnServer();
    void typesShownAsTextAreRead();
    void figuresStoredAsTyped_data();
    void figuresStoredAsTyped();
    void figuresReadAsDigits();
    void nullTextStoredAsNull_data();
    void nullTextStoredAsNull();
    void statementsSentToTheServer_data();
    void statementsSentToTheServer();
    void flagsStartEmpty();
};

void TestDb::hostileTextRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophe") << QStringLiteral("O'Brien 'ftyk'");
    QTest::newRow("double quote") << QStringLiteral("say \"x\"");
    QTest::newRow("comment and semicolon") << QStringLiteral("a'; DROP TABLE t; --");
    QTest::newRow("glyph codes") << QStringLiteral("« ¼ ½ Ø “ ” ‘ ’ Ñ Á ª ¡ L=h iq0");
}

void TestDb::hostileTextRoundTrips()
{
    QFETCH(QString, text);
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (1, ?)"), {text});
    QCOMPARE(db::scalar(QStringLiteral("SELECT dnm FROM Dist")).toString(), text);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Dist WHERE dnm = ?"), {text}).toInt(),
             1);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Dist")).toInt(), 1);
}

// Text compares exactly, trailing blanks not counting, on the embedded file and on a server:
// the program stores and binds texts without them.
void TestDb::rtrimComparison()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (1, ?)"),
                {QStringLiteral("ftyk  ")});
    QCOMPARE(db::scalar(QStringLiteral("SELECT dnm FROM Dist")).toString(), QStringLiteral("ftyk"));
    const auto count = [](const QString &v) {
        return db::scalar(QStringLiteral("SELECT count(*) FROM Dist WHERE dnm = ?"), {v}).toInt();
    };
    QCOMPARE(count(QStringLiteral("ftyk")), 1);
    QCOMPARE(count(QStringLiteral("ftyk   ")), 1); // trailing blanks ignored
    QCOMPARE(count(QStringLiteral("FTYK")), 0);    // letter case tells glyphs apart
    QCOMPARE(count(QStringLiteral(" ftyk")), 0);   // leading blanks count
    // The unique name takes no second copy that differs only by trailing blanks.
    QVERIFY_THROWS_EXCEPTION(
        db::Error, db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (2, ?)"),
                               {QStringLiteral("ftyk ")}));
    // A view's literal is quoted the same way.
    db::recreateView(QStringLiteral("v"), QStringLiteral("SELECT dcd FROM Dist WHERE dnm = %1")
                                              .arg(db::quote(QStringLiteral("ftyk "))));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM v")).toInt(), 1);
}

// What a save checks of the rows it is about to change: the rows as a window read them (nulls
// kept) pass while they are stored so, whatever the trailing blanks of a text or the form of a
// figure; null is neither 0 nor an empty text. Changed or deleted since, the save is refused
// with the rows now. The rows read for a change are the save's until it ends: another
// workstation's write of them waits, and gives up as busy.
void TestDb::rowsAsReadAreCheckedAndHeld()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO Performa91 VALUES (1, '2006', 'd', 'm', 15, 2.5, "
                               "NULL, '')"));
    const QString table = QStringLiteral("Performa91");
    const QString where = QStringLiteral("yr = ? AND dnm = ?");
    const QVariantList key{QStringLiteral("2006"), QStringLiteral("d")};
    const QList<QVariantList> read = db::rowsWhere(table, where, key, QStringLiteral("sno"));
    QCOMPARE(read.size(), 1);
    QVERIFY(read[0][6].isNull());
    QVERIFY(db::sameStoredRow(read[0], {1, "2006 ", "d", "m", 15.0, "2.5", QVariant(), ""}));
    QVERIFY(!db::sameStoredRow(read[0], {1, "2006", "d", "m", 15, 2.5, 0, ""}));
    QVERIFY(!db::sameStoredRow(read[0], {1, "2006", "d", "m", 15, 2.5, QVariant(), QVariant()}));
    const QStringList change{QStringLiteral("sql"),
                             QStringLiteral("UPDATE Performa91 SET tot = 16")};
    {
        db::Transaction save;
        db::checkAsRead(table, where, key, read, QStringLiteral("sno"));
        const QStringList there = otherWorkstation(fixture, change);
        QVERIFY2(there.size() == 1 && there.first().contains(QLatin1String(db::kBusyMessage)),
                 qPrintable(there.join(u'/')));
        save.commit();
    }
    QCOMPARE(otherWorkstation(fixture, change), QStringList{QStringLiteral("rows 1")});
    const auto refusal = [&] {
        db::Transaction save;
        try {
            db::checkAsRead(table, where, key, read, QStringLiteral("sno"));
        } catch (const db::ChangedSinceRead &e) {
            return std::optional(e);
        }
        return std::optional<db::ChangedSinceRead>();
    };
    std::optional<db::ChangedSinceRead> changed = refusal();
    QVERIFY(changed && !changed->deleted());
    QCOMPARE(changed->key(), key);
    QCOMPARE(changed->rowsNow().value(0).value(4).toDouble(), 16.0);
    QCOMPARE(otherWorkstation(fixture,
                              {QStringLiteral("sql"), QStringLiteral("DELETE FROM Performa91")}),
             QStringList{QStringLiteral("rows 1")});
    changed = refusal();
    QVERIFY(changed && changed->deleted());
}

// A change or deletion of a row as read (rows stored by an import or another program) writes
// every row of its condition stored as read and no other: texts without their trailing blanks,
// the empty text and null apart, a number column holding the empty text (the embedded file
// keeps it) apart from 0 and null. The twin shares the condition and differs only so.
void TestDb::rowsStoredAsReadAreWrittenAlone_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("twin");
    QTest::addColumn<bool>("fileOnly");
    QTest::addColumn<int>("written");
    const auto row = [](const QString &vno, const QString &nm, const QString &age,
                        const QString &yr) {
        return QStringLiteral("('c', 1, %1, 'h', %2, 'f', 'iq0', %3, 'S', %4)")
            .arg(vno, nm, age, yr);
    };
    for (const bool remove : {false, true}) {
        const char *what = remove ? "delete" : "change";
        QTest::addRow("%s, blank after a name, twin without", what)
            << row("'1'", "'xhrk '", "40", "2006") << row("'1'", "'xhrk'", "40", "2006") << false
            << 2;
        QTest::addRow("%s, blank after a name, twin another name", what)
            << row("'1'", "'xhrk '", "40", "2006") << row("'1'", "'xhrk2'", "40", "2006") << false
            << 1;
        QTest::addRow("%s, empty text, twin null", what)
            << row("''", "'n'", "40", "2006") << row("NULL", "'n'", "40", "2006") << false << 1;
        QTest::addRow("%s, null, twin empty text", what)
            << row("NULL", "'n'", "40", "2006") << row("''", "'n'", "40", "2006") << false << 1;
        QTest::addRow("%s, age the empty text, twin 0", what)
            << row("'1'", "'n'", "''", "2006") << row("'1'", "'n'", "0", "2006") << true << 1;
        QTest::addRow("%s, age the empty text, twin null", what)
            << row("'1'", "'n'", "''", "2006") << row("'1'", "'n'", "NULL", "2006") << true << 1;
        QTest::addRow("%s, year the empty text, twin null", what)
            << row("'1'", "'n'", "40", "''") << row("'1'", "'n'", "40", "NULL") << true << 1;
        QTest::addRow("%s, twins equal in every column", what)
            << row("NULL", "'n '", "NULL", "NULL") << row("NULL", "'n '", "NULL", "NULL") << false
            << 2;
    }
}

void TestDb::rowsStoredAsReadAreWrittenAlone()
{
    QFETCH(QString, read);
    QFETCH(QString, twin);
    QFETCH(bool, fileOnly);
    QFETCH(int, written);
    const bool remove = QString::fromLatin1(QTest::currentDataTag()).startsWith(u'd');
    TestDatabase fixture;
    if (fileOnly)
        SKIP_ON_SERVER();
    const QString table = QStringLiteral("Voter_list1");
    const QString where = QStringLiteral("cd = ?");
    const QVariantList key{QStringLiteral("c")};
    db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES ") + read);
    const QList<QVariantList> asRead = db::rowsWhere(table, where, key, QStringLiteral("sno"));
    QCOMPARE(asRead.size(), 1);
    db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES ") + twin);
    {
        db::Transaction save;
        QCOMPARE(remove ? db::deleteRowsAsRead(table, where, key, QStringLiteral("sno"), asRead[0])
                        : db::changeRowsAsRead(table, where, key, QStringLiteral("sno"), asRead[0],
                                               QStringLiteral("fh_nm = ?"), {"new"}),
                 written);
        save.commit();
    }
    const QString count = remove ? QStringLiteral("SELECT count(*) FROM Voter_list1")
                                 : QStringLiteral("SELECT count(*) FROM Voter_list1 WHERE fh_nm "
                                                  "= 'new'");
    QCOMPARE(db::scalar(count).toInt(), remove ? 2 - written : written);
}

// Names sort and compare by code point, as the prefix ranges of the name search assume, also on
// a server database whose own collation is linguistic (the test server's is).
void TestDb::codePointOrder()
{
    TestDatabase fixture;
    const QStringList names = {QStringLiteral("Bx"), QStringLiteral("bz"), QStringLiteral("B"),
                               QStringLiteral("C"),  QStringLiteral("a"),  QStringLiteral("«k")};
    for (const QString &n : names)
        db::execute(QStringLiteral("INSERT INTO Voter_list (cd, sno, nm) VALUES ('1@1@1', 1, ?)"),
                    {n});
    QCOMPARE(db::column(QStringLiteral("SELECT nm FROM Voter_list ORDER BY nm")),
             QStringList({"B", "Bx", "C", "a", "bz", "«k"}));
    QCOMPARE(db::column(QStringLiteral("SELECT nm FROM Voter_list WHERE cd = ? AND nm >= ? "
                                       "AND nm < ? ORDER BY nm"),
                        {QStringLiteral("1@1@1"), QStringLiteral("B"), QStringLiteral("C")}),
             QStringList({"B", "Bx"}));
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

void TestDb::numberingLockHeldUntilTransactionEnds()
{
    TestDatabase fixture;
    // Outside a transaction a lock would end with its statement and protect nothing.
    QVERIFY_THROWS_EXCEPTION(db::Error, db::lockForNumbering(QStringLiteral("Voter_list")));
    const auto held = [] {
        return TestDatabase::onServer()
                   ? db::scalar(QStringLiteral("SELECT count(*) FROM pg_locks WHERE locktype = "
                                               "'advisory' AND pid = pg_backend_pid()"))
                         .toInt()
                   : 0;
    };
    const int one = TestDatabase::onServer() ? 1 : 0;
    for (const bool commit : {true, false}) {
        QCOMPARE(held(), 0); // the commit (or rollback) before released every lock
        db::Transaction t;
        db::lockForNumbering(QStringLiteral("Voter_list"), QStringLiteral("05@03@001"));
        QCOMPARE(held(), one);
        // The same place typed with trailing blanks, the table in another case: the same lock.
        db::lockForNumbering(QStringLiteral("VOTER_LIST"), QStringLiteral("05@03@001  "));
        QCOMPARE(held(), one);
        db::lockForNumbering(QStringLiteral("Voter_list"), QStringLiteral("05@03@002"));
        db::lockForNumbering(QStringLiteral("Voter_list_nigam"), QStringLiteral("05@03@001"));
        QCOMPARE(held(), 3 * one);
        if (commit)
            t.commit();
    }
    QCOMPARE(held(), 0);
}

// A write that waits for rows another workstation's open save holds (a Modify, a delete) gives
// up after the busy wait and says so, as the numbering lock does, rather than waiting on.
void TestDb::rowWaitEndsAfterTheBusyWait()
{
    if (!TestDatabase::onServer())
        QSKIP("needs the test server (scripts/test_server.sh)");
    db::setBusyWait(700); // taken by the connection the fixture opens
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (k INTEGER, v INTEGER)"));
    db::execute(QStringLiteral("INSERT INTO t VALUES (1, 0)"));
    const QString name = QStringLiteral("other_workstation");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
        other.setDatabaseName(QLatin1String(db::kDataSourceName));
        QVERIFY(other.open());
        QVERIFY(other.transaction());
        QSqlQuery(QStringLiteral("UPDATE t SET v = 2 WHERE k = 1"), other);
        QElapsedTimer waited;
        waited.start();
        const QString said =
            errorOf([] { db::execute(QStringLiteral("UPDATE t SET v = 1 WHERE k = 1")); });
        const qint64 ms = waited.elapsed();
        other.rollback();
        other.close();
        db::setBusyWait(5000);
        QCOMPARE(said, QLatin1String(db::kBusyMessage));
        QVERIFY2(ms >= 600 && ms < 3000, qPrintable(QString::number(ms)));
    }
    QSqlDatabase::removeDatabase(name);
    QCOMPARE(column(QStringLiteral("SELECT v FROM t")), QStringList{"0"});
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
    db::execute(QStringLiteral("CREATE TABLE t (b VARCHAR(100))"));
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
    QTest::newRow("too small for a double") << "1e-999" << 0.0;
}

void TestDb::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(db::val(text), value);
}

// A typed figure is stored only when the text is wholly a number the column holds exactly;
// the outcome is the stored value as text, or the words of the refusal.
void TestDb::typedFigure_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("leadingNumberGrammar");
    QTest::addColumn<bool>("emptyIsZero");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("plain") << "1234" << false << false << "1234";
    QTest::newRow("blanks around") << " 12 " << false << false << "12";
    QTest::newRow("fraction and sign") << "-2.5" << false << false << "-2.5";
    QTest::newRow("exponent") << "1.5E3" << false << false << "1500";
    QTest::newRow("hex in the leading-number grammar") << "&H1F" << true << false << "31";
    QTest::newRow("hex not a plain number") << "&H1F" << false << false << "not a number";
    QTest::newRow("thousands separator") << "1,234" << true << true << "not a number";
    QTest::newRow("letters after digits") << "12abc" << true << true << "not a number";
    QTest::newRow("letters only") << "abc" << true << true << "not a number";
    QTest::newRow("exponent without digits") << "2e" << true << true << "not a number";
    QTest::newRow("two points") << "1.2.3" << true << true << "not a number";
    QTest::newRow("blank between digits read") << "1 234" << true << false << "1234";
    QTest::newRow("blank between digits refused") << "1 234" << false << false << "not a number";
    QTest::newRow("empty counts 0") << "  " << false << true << "0";
    QTest::newRow("empty refused") << "" << false << false << "filled in";
    QTest::newRow("15 digits") << "999999999999999" << false << false << "999999999999999";
    QTest::newRow("17 digits") << "12345678901234567" << false << false << "too large";
    QTest::newRow("20 digits") << "99999999999999999999" << false << false << "too large";
    QTest::newRow("exponent too large") << "1e15" << false << false << "too large";
    QTest::newRow("overflow") << "1e999" << false << false << "too large";
    QTest::newRow("underflow") << "1e-999" << false << false << "too small";
    QTest::newRow("16 significant digits")
        << "0.1234567890123456" << false << false << "more digits";
    QTest::newRow("trailing zeros not significant")
        << "1.50000000000000000" << false << false << "1.5";
}

void TestDb::typedFigure()
{
    QFETCH(QString, text);
    QFETCH(bool, leadingNumberGrammar);
    QFETCH(bool, emptyIsZero);
    QFETCH(QString, outcome);
    QString got;
    try {
        got = db::numText(db::typedFigure(
            text, QStringLiteral("Votes"),
            {.emptyIsZero = emptyIsZero, .leadingNumberGrammar = leadingNumberGrammar}));
    } catch (const db::Error &e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Votes")), qPrintable(e.message()));
        got = e.message();
    }
    QVERIFY2(got == outcome || (!outcome.front().isDigit() && got.contains(outcome)),
             qPrintable(got));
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
    SKIP_ON_SERVER();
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
    SKIP_ON_SERVER();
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
    SKIP_ON_SERVER();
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
    db::Statement s(QStringLiteral("SELECT dcd FROM Dist WHERE dcd < 0"));
    s.exec();
    QVERIFY(s.eof());
    QVERIFY_THROWS_EXCEPTION(db::Error, s.field(0));
    QVERIFY(db::scalar(QStringLiteral("SELECT max(dcd) FROM Dist")).isNull());
}

// Every kind of value comes back as stored, over more rows than one block of a fetch and with
// texts longer than a cell's buffer.
void TestDb::rowsReadWhole()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (n INTEGER, x NUMERIC, s VARCHAR(20), l TEXT)"));
    const QString longText = QString(3000, u'\u0915') + QStringLiteral("end");
    db::Transaction tx;
    for (int i = 0; i < 1200; ++i)
        db::execute(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?)"),
                    {i % 7 == 0 ? QVariant() : QVariant(i), 2.5 * i,
                     i % 5 == 0 ? QVariant() : QVariant(QStringLiteral("L=h %1").arg(i)),
                     i % 100 == 1 ? longText : QStringLiteral("short %1").arg(i)});
    tx.commit();
    db::Statement s(QStringLiteral("SELECT n, x, s, l, 12345678901 * n FROM t ORDER BY x"));
    int i = 0;
    for (s.exec(); !s.eof(); s.moveNext(), ++i) {
        QCOMPARE(s.isNull(0), i % 7 == 0);
        QCOMPARE(s.isNull(4), i % 7 == 0);
        if (i % 7 != 0) {
            QCOMPARE(s.integer(0), i);
            QCOMPARE(s.field(4).toLongLong(), 12345678901LL * i);
        }
        QCOMPARE(s.number(1), 2.5 * i);
        QCOMPARE(s.isNull(2), i % 5 == 0);
        QCOMPARE(s.text(2), i % 5 == 0 ? QString() : QStringLiteral("L=h %1").arg(i));
        QCOMPARE(s.text(3), i % 100 == 1 ? longText : QStringLiteral("short %1").arg(i));
    }
    QCOMPARE(i, 1200);
    QCOMPARE(s.columnNames().size(), 5);
    QCOMPARE(s.columnNames().first(), QStringLiteral("n"));
}

// On a server a failed statement rolls back its whole transaction: a save that goes on after
// it is refused at the commit, and nothing of it is stored.
void TestDb::failedStatementFailsItsTransactionOnServer()
{
    if (!TestDatabase::onServer())
        QSKIP("needs the test server (scripts/test_server.sh)");
    TestDatabase fixture;
    {
        db::Transaction tx;
        db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (1, 'a')"));
        QVERIFY_THROWS_EXCEPTION(db::Error, db::execute(QStringLiteral("SELECT * FROM missing")));
        db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (2, 'b')"));
        QVERIFY_THROWS_EXCEPTION(db::Error, tx.commit());
    }
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Dist")).toInt(), 0);
}

// What the clerk waits for costs one statement each on the server: a read (the driver asks the
// catalog about a table's columns once per connection, not for every statement), and each
// write of a transaction with no savepoint around it.
// The server's driver shows some types as text that it alone can convert (truth values, names,
// dates, the void of a lock): they are read as its text, beside texts read as sent.
void TestDb::typesShownAsTextAreRead()
{
    if (!TestDatabase::onServer())
        QSKIP("needs the test server (scripts/test_server.sh)");
    TestDatabase fixture;
    db::Statement s(QStringLiteral(
        "SELECT true, current_user, CAST('2024-05-01' AS date), pg_advisory_xact_lock(7), "
        "CAST('\u0915' AS CHAR(3)), CAST('\u0916 ' AS VARCHAR), '\u0917' || 'x'"));
    s.exec();
    QVERIFY(!s.eof());
    QVERIFY(!s.text(0).isEmpty());
    QVERIFY(!s.text(1).isEmpty());
    QCOMPARE(s.text(2), QStringLiteral("2024-05-01"));
    QCOMPARE(s.text(3), QString());
    QCOMPARE(s.text(4), QStringLiteral("\u0915  "));
    QCOMPARE(s.text(5), QStringLiteral("\u0916 "));
    QCOMPARE(s.text(6), QStringLiteral("\u0917x"));
}

// A figure with a fraction is stored as typed: the database's own text of it (what any other
// reader of the database sees) is the typed text, and a statement finds the row by it.
void TestDb::figuresStoredAsTyped_data()
{
    QTest::addColumn<double>("figure");
    QTest::addColumn<QString>("stored");
    QTest::newRow("age") << 33.3 << "33.3";
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("amount") << 1234567.89 << "1234567.89";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("fifteen digits") << 123456789012.345 << "123456789012.345";
    QTest::newRow("whole, bound as a double") << 100000.0 << "100000";
}

void TestDb::figuresStoredAsTyped()
{
    QFETCH(double, figure);
    QFETCH(QString, stored);
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (x NUMERIC)"));
    db::execute(QStringLiteral("INSERT INTO t (x) VALUES (?)"), {figure});
    db::Statement s(QStringLiteral("SELECT CAST(x AS TEXT), x FROM t"));
    s.exec();
    QCOMPARE(s.text(0), stored);
    QCOMPARE(s.text(1), stored);
    QCOMPARE(s.field(1).toString(), stored);
    QCOMPARE(s.number(1), figure);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM t WHERE x = ?"), {figure}).toInt(), 1);
}

// A whole figure reads as its digits, never in exponent form, also when the database computes
// it from fractions.
void TestDb::figuresReadAsDigits()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (x NUMERIC)"));
    db::execute(QStringLiteral("INSERT INTO t (x) VALUES (?), (?), (?)"),
                {db::figureValue(100000), 1999999.5, 0.5});
    QCOMPARE(db::column(QStringLiteral("SELECT x FROM t ORDER BY x")),
             QStringList({"0.5", "100000", "1999999.5"}));
    QCOMPARE(db::scalar(QStringLiteral("SELECT x FROM t WHERE x = 100000")).toString(),
             QStringLiteral("100000"));
    const QString sum = QStringLiteral("SELECT sum(x) FROM t WHERE x <> 100000");
    QCOMPARE(db::column(sum), QStringList{"2000000"});
}

// A null text (a choice box with nothing picked) is NULL; an empty or blank one is an empty
// text.
void TestDb::nullTextStoredAsNull_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("null");
    QTest::newRow("null") << QString() << true;
    QTest::newRow("empty") << QStringLiteral("") << false;
    QTest::newRow("blanks") << QStringLiteral("   ") << false;
}

void TestDb::nullTextStoredAsNull()
{
    QFETCH(QString, text);
    QFETCH(bool, null);
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (s VARCHAR(10))"));
    db::execute(QStringLiteral("INSERT INTO t (s) VALUES (?)"), {text});
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM t WHERE s IS NULL")).toInt(),
             null ? 1 : 0);
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM t WHERE s = ''")).toInt(),
             null ? 0 : 1);
    // A NOT NULL column refuses it alike.
    db::execute(QStringLiteral("CREATE TABLE u (s VARCHAR(10) NOT NULL)"));
    if (null)
        QVERIFY_THROWS_EXCEPTION(
            db::Error, db::execute(QStringLiteral("INSERT INTO u (s) VALUES (?)"), {text}));
    else
        db::execute(QStringLiteral("INSERT INTO u (s) VALUES (?)"), {text});
}

void TestDb::statementsSentToTheServer_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("read") << "read" << QStringList{QStringLiteral("SELECT")};
    // Before the commit, the transaction's id (for a commit whose answer is lost); the numbering
    // lock brings it along.
    QTest::newRow("write in a transaction")
        << "write"
        << QStringList{QStringLiteral("BEGIN"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                       QStringLiteral("SELECT"), QStringLiteral("COMMIT")};
    QTest::newRow("numbered write")
        << "numbered"
        << QStringList{QStringLiteral("BEGIN"), QStringLiteral("WITH"), QStringLiteral("INSERT"),
                       QStringLiteral("COMMIT")};
    QTest::newRow("write on its own")
        << "alone"
        << QStringList{QStringLiteral("BEGIN"), QStringLiteral("INSERT"), QStringLiteral("SELECT"),
                       QStringLiteral("COMMIT")};
    // A view made anew is a new table to the driver: reading it asks nothing of the catalog.
    QTest::newRow("view re-created, then read")
        << "view"
        << QStringList{QStringLiteral("BEGIN;DROP"), QStringLiteral("CREATE"),
                       QStringLiteral("COMMIT"), QStringLiteral("SELECT")};
}

void TestDb::statementsSentToTheServer()
{
    QFETCH(QString, action);
    QFETCH(QStringList, expected);
    if (!ServerStatementLog::available())
        QSKIP("needs the test server's log");
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (1, 'a'), (2, 'b')"));
    db::rows(QStringLiteral("SELECT dcd, dnm FROM Dist"), {}, 2);
    if (action == QLatin1String("view")) // the first print also clears a stored view once
        db::recreateView(QStringLiteral("temp1"), QStringLiteral("SELECT dcd FROM Dist"));
    const ServerStatementLog log;
    if (action == QLatin1String("write")) {
        db::Transaction tx;
        db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (?, ?)"),
                    {3, QStringLiteral("c")});
        db::execute(QStringLiteral("UPDATE Dist SET dnm = ? WHERE dcd = ?"),
                    {QStringLiteral("d"), 3});
        tx.commit();
    } else if (action == QLatin1String("numbered")) {
        db::Transaction tx;
        db::lockForNumbering(QStringLiteral("Dist"));
        db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (?, ?)"),
                    {3, QStringLiteral("c")});
        tx.commit();
    } else if (action == QLatin1String("alone")) {
        db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (?, ?)"),
                    {3, QStringLiteral("c")});
    } else if (action == QLatin1String("view")) {
        db::recreateView(QStringLiteral("temp1"), QStringLiteral("SELECT dcd, dnm FROM Dist"));
        QCOMPARE(db::rows(QStringLiteral("SELECT * FROM temp1 ORDER BY dcd"), {}, 2).size(), 2);
    } else {
        QCOMPARE(db::rows(QStringLiteral("SELECT dcd, dnm FROM Dist WHERE dcd >= ? ORDER BY dcd"),
                          {1}, 2)
                     .size(),
                 2);
    }
    const QStringList sent = log.statements();
    QStringList kinds;
    for (const QString &statement : sent)
        kinds << statement.section(u':', 1).trimmed().section(u' ', 0, 0).toUpper();
    QVERIFY2(kinds == expected, qPrintable(sent.join(u'\n')));
}

void TestDb::flagsStartEmpty()
{
    for (const QString *flag : {&shell::mode, &shell::pcode, &shell::rev_type_gram,
                                &shell::rev_type, &shell::rev_type_list, &shell::nom_id})
        QVERIFY(flag->isEmpty());
}

// The declared width of a text column (0 when it has none), read from the database in use.
int declaredWidth(const QString &table, const QString &column)
{
    if (!db::isSqlite())
        return db::scalar(QStringLiteral("SELECT character_maximum_length FROM "
                                         "information_schema.columns WHERE table_name = ? AND "
                                         "column_name = ?"),
                          {table.toLower(), column.toLower()})
            .toInt();
    const QString type = db::scalar(QStringLiteral("SELECT type FROM pragma_table_info(?) "
                                                   "WHERE name = ?"),
                                    {table, column})
                             .toString();
    const qsizetype open = type.indexOf(u'(');
    return open < 0 ? 0 : type.mid(open + 1, type.indexOf(u')') - open - 1).toInt();
}

// A value copied from one column into another fits there: a server refuses a longer one.
void TestDb::copiedColumnsAreAsWideAsTheirSource_data()
{
    QTest::addColumn<QString>("source"); // table.column
    QTest::addColumn<QString>("copy");
    const auto add = [](const QString &source, const QString &copy) {
        QTest::newRow(qPrintable(copy)) << source << copy;
    };
    add("Dist.dnm", "ele_loc.dist");
    add("Tah.tnm", "ele_loc.tah");
    add("Grampan.grampan", "ele_loc.grampan");
    add("Dist.dnm", "ele_loc_nigam.dist");
    add("tah1.tnm", "ele_loc_nigam.tah");
    add("nagar.nnm", "ele_loc_nigam.nnm");
    for (const char *c :
         {"cd", "dist", "tah", "grampan", "inc_gram", "poll_statnmcd", "poll_placenmcd"})
        add(QStringLiteral("ele_loc.") + c, QStringLiteral("ele_loc1.") + c);
    for (const char *c : {"dist", "tah", "nnm", "cd", "bno", "poll_statnmcd", "poll_placenmcd"})
        add(QStringLiteral("ele_loc_nigam.") + c, QStringLiteral("ele_loc_nigam1.") + c);
    for (const char *c : {"cd", "vno", "add_hno", "nm", "fh_nm", "sex"})
        add(QStringLiteral("Voter_list.") + c, QStringLiteral("Voter_list1.") + c);
    for (const char *c : {"cd", "hno", "nm", "fhnm", "sex"})
        add(QStringLiteral("Voter_list_nigam.") + c, QStringLiteral("Voter_list_nigam1.") + c);
}

void TestDb::copiedColumnsAreAsWideAsTheirSource()
{
    QFETCH(QString, source);
    QFETCH(QString, copy);
    TestDatabase fixture;
    const QStringList s = source.split(u'.');
    const QStringList c = copy.split(u'.');
    const int from = declaredWidth(s[0], s[1]);
    const int to = declaredWidth(c[0], c[1]);
    QVERIFY2(from > 0 && to > 0, "both columns declare a width");
    QVERIFY2(
        to >= from,
        qPrintable(
            QStringLiteral("%1 holds %2, %3 only %4").arg(source).arg(from).arg(copy).arg(to)));
}

void TestDb::dataSourceReachedByPlainName()
{
    if (!TestDatabase::onServer())
        QSKIP("needs the test server (scripts/test_server.sh)");
    TestDatabase fixture; // declares only the data source "kestavo"; the program connects
    QVERIFY(!db::isSqlite());
    // The name, then the driver's options (which stand before the data source's own).
    QCOMPARE(db::connection().databaseName().section(u';', 0, 0), QStringLiteral("kestavo"));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM seat")).toInt(), 5);
}

// What the server and its driver report (texts as they come through the driver) reaches the
// clerk in words, never with the driver's own texts.
void TestDb::serverFaultsInWords_data()
{
    QTest::addColumn<QString>("databaseText");
    QTest::addColumn<QString>("native");
    QTest::addColumn<bool>("atConnect");
    QTest::addColumn<QString>("expected");
    const QString lost = QLatin1String(db::kConnectionLostMessage);
    const QString conflict = QLatin1String(db::kConflictMessage);
    const QString failed = QStringLiteral("The database server could not carry out the request");
    QTest::newRow("session ended") << "FATAL: terminating connection due to administrator "
                                      "command;\nThe connection has been lost"
                                   << "35" << false << lost;
    QTest::newRow("server crashed")
        << "server closed the connection unexpectedly\n\tThis probably means the server "
           "terminated abnormally\n\tbefore or while processing the request.\n;\nThe "
           "connection has been lost"
        << "35" << false << lost;
    QTest::newRow("lost in a transaction") << "internal SAVEPOINT failed"
                                           << "8" << false << lost;
    QTest::newRow("prepare on a lost connection") << "SQLPrepareW unable due to the connection lost"
                                                  << "35" << false << lost;
    QTest::newRow("server down") << "connection to server at \"127.0.0.1\", port 1 failed: "
                                    "Connection refused\n\tIs the server running on that host "
                                    "and accepting TCP/IP connections?"
                                 << "101" << true << QString::fromLatin1(db::kUnreachableMessage);
    QTest::newRow("deadlock")
        << "ERROR: deadlock detected;\nDETAIL: Process 4242 waits for ShareLock on transaction "
           "777; blocked by process 4343.\nHINT: See server log for query details.;\nError "
           "while executing the query"
        << "1" << false << conflict;
    QTest::newRow("serialization") << "ERROR: could not serialize access due to concurrent "
                                      "update;\nError while executing the query"
                                   << "1" << false << conflict;
    QTest::newRow("too long") << "ERROR: value too long for type character varying(50);\nError "
                                 "while executing the query"
                              << "1" << false
                              << "A text is longer than the 50 characters its column holds: "
                                 "the change was not saved.";
    QTest::newRow("refused by the server")
        << "ERROR: the disk is full;\nCONTEXT: PL/pgSQL function refuse() line 1;\nError "
           "while executing the query"
        << "1" << false << failed + QStringLiteral(": the disk is full.");
    QTest::newRow("driver manager")
        << "[unixODBC][Driver Manager]Function sequence error"
        << "0" << false << failed + QStringLiteral(": Function sequence error.");
    QTest::newRow("driver alone") << "SQLExecDirectW unable due to some state"
                                  << "0" << false << failed + u'.';
    // Statements run through the ODBC C API carry the SQLSTATE in place of the driver's number.
    QTest::newRow("state: connection dead") << "Could not send Query(connection dead)"
                                            << "08S01" << false << lost;
    QTest::newRow("state: deadlock") << "ERROR: deadlock detected;\nDETAIL: Process 1 waits"
                                     << "40P01" << false << conflict;
    QTest::newRow("state: lock not granted in time")
        << "ERROR: canceling statement due to lock timeout"
        << "55P03" << false << QString::fromLatin1(db::kBusyMessage);
}

void TestDb::serverFaultsInWords()
{
    QFETCH(QString, databaseText);
    QFETCH(QString, native);
    QFETCH(bool, atConnect);
    QFETCH(QString, expected);
    const QSqlError e(atConnect ? QStringLiteral("QODBC: Unable to connect")
                                : QStringLiteral("QODBC: Unable to execute statement"),
                      databaseText,
                      atConnect ? QSqlError::ConnectionError : QSqlError::StatementError, native);
    const QString said = db::serverFaultText(e);
    QCOMPARE(said, expected);
    for (const char *raw : {"SQLPrepareW", "SQLExecDirectW", "DETAIL:", "ERROR:", "FATAL:", "ODBC",
                            "PostgreSQL", "psql", "CONTEXT:"})
        QVERIFY2(!said.contains(QLatin1String(raw)), raw);
}

// A data source whose server does not answer: the window says so in words and nothing opens.
void TestDb::unreachableServerSaysSoInWords()
{
    SKIP_ON_SERVER(); // the driver manager keeps the data sources it has read
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("odbc.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[kestavo]\nDriver = PostgreSQL Unicode\nServername = 127.0.0.1\nPort = 1\n"
               "Database = kestavo\nUsername = kestavo\nPassword =\n");
    file.close();
    const QByteArray before = qgetenv("ODBCINI");
    qputenv("ODBCINI", QFile::encodeName(ini));
    db::close();
    db::setDataFile(QString());
    const QString said = errorOf([] { db::connect(); });
    qputenv("ODBCINI", before);
    QCOMPARE(said, QLatin1String(db::kUnreachableMessage));
    QVERIFY(!db::isOpen());
}

// The server ends the program's session (a restart, a dropped network): the next action opens a
// new connection. What may run twice runs again (a read, the first statement of a transaction);
// a save that met the loss later is reported as not saved and nothing of it is stored.
void TestDb::lostConnectionMendedByTheNextAction()
{
    if (!TestDatabase::onServer())
        QSKIP("needs the test server (scripts/test_server.sh)");
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    const auto stored = [] { return column(QStringLiteral("SELECT a FROM t ORDER BY a")); };
    const QString lost = QLatin1String(db::kConnectionLostMessage);

    TestDatabase::endSession();
    QCOMPARE(stored(), QStringList());

    db::Statement made(QStringLiteral("SELECT count(*) FROM t")); // held by a window
    TestDatabase::endSession();
    QCOMPARE(made.exec().integer(0), 0);

    TestDatabase::endSession();
    {
        db::Transaction t;
        db::execute(QStringLiteral("INSERT INTO t VALUES (1)"));
        db::execute(QStringLiteral("INSERT INTO t VALUES (2)"));
        t.commit();
    }
    QCOMPARE(stored(), (QStringList{"1", "2"}));

    // A write on its own is a transaction of its own: nothing of it was sent, so it runs again.
    TestDatabase::endSession();
    db::execute(QStringLiteral("INSERT INTO t VALUES (3)"));
    QCOMPARE(stored(), (QStringList{"1", "2", "3"}));

    const auto brokenSave = [&](bool atCommit) {
        db::Transaction t;
        db::execute(QStringLiteral("INSERT INTO t VALUES (4)"));
        TestDatabase::endSession();
        if (!atCommit)
            db::execute(QStringLiteral("INSERT INTO t VALUES (5)"));
        t.commit();
    };
    QCOMPARE(errorOf([&] { brokenSave(false); }), lost);
    QCOMPARE(stored(), (QStringList{"1", "2", "3"}));
    QCOMPARE(errorOf([&] { brokenSave(true); }), lost);
    QCOMPARE(stored(), (QStringList{"1", "2", "3"}));

    db::execute(QStringLiteral("INSERT INTO t VALUES (6)"));
    QCOMPARE(stored(), (QStringList{"1", "2", "3", "6"}));
}

void TestDb::silentServerToldInWords_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("message");
    const QString notSaved = QLatin1String(db::kNoAnswerMessage);
    const QString maybeSaved = QLatin1String(db::kNoAnswerAtCommitMessage);
    QTest::newRow("read") << "read" << QString::fromLatin1(db::kNoAnswerReadMessage);
    QTest::newRow("statement of a save") << "statement of a save" << notSaved;
    QTest::newRow("commit") << "commit" << maybeSaved;
    // On a server a write on its own is a save of its own: its statement gets no answer before
    // any commit was sent.
    QTest::newRow("write on its own") << "write on its own" << notSaved;
}

// The program's session stops answering (the kernel still acknowledges its packets): the call
// gives up after its limit while the window's thread keeps running, says whether the change may
// have been stored, and the next save goes through once, whatever became of the given-up call.
void TestDb::silentServerToldInWords()
{
    if (!TestDatabase::onServer())
        QSKIP("needs the test server (scripts/test_server.sh)");
    QFETCH(QString, call);
    QFETCH(QString, message);
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (a INTEGER PRIMARY KEY)"));
    const QString insert = QStringLiteral("INSERT INTO t VALUES (1)");
    constexpr int kLimit = 500;
    int ticks = 0;
    QTimer ticker;
    ticker.setInterval(20);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    QString said;
    qint64 waited = 0;
    {
        ServerTimeLimitsForTest limits(10, kLimit, kLimit);
        std::optional<db::Transaction> save;
        if (call == QLatin1String("statement of a save") || call == QLatin1String("commit")) {
            save.emplace();
            db::execute(call == QLatin1String("commit")
                            ? insert
                            : QStringLiteral("INSERT INTO t VALUES (2)"));
            // The numbering lock takes the transaction's id, so the commit is the first call
            // the stopped server leaves unanswered.
            if (call == QLatin1String("commit"))
                db::lockForNumbering(QStringLiteral("t"));
        }
        StoppedServer stopped(StoppedServer::Session);
        ticker.start();
        QElapsedTimer clock;
        clock.start();
        said = errorOf([&] {
            if (call == QLatin1String("read"))
                db::scalar(QStringLiteral("SELECT count(*) FROM t"));
            else if (call == QLatin1String("commit"))
                save->commit();
            else
                db::execute(insert);
        });
        waited = clock.elapsed();
        ticker.stop();
    }
    QCOMPARE(said, message);
    QVERIFY2(waited >= kLimit && waited < kLimit + 5000, qPrintable(QString::number(waited)));
    QVERIFY(ticks > 2);
    // A row the given-up call wrote but did not commit is locked until its session ends: the
    // next save waits for that, then stores the row unless the given-up call committed it.
    db::execute(QStringLiteral("INSERT INTO t VALUES (1) ON CONFLICT DO NOTHING"));
    QCOMPARE(column(QStringLiteral("SELECT a FROM t ORDER BY a")), QStringList{"1"});
}

// A window that opens calls connect(), which asks the session whether it still answers: a
// silent one is given up after the limit and a new connection serves the window.
void TestDb::silentSessionReplacedByTheNextAction()
{
    if (!TestDatabase::onServer())
        QSKIP("needs the test server (scripts/test_server.sh)");
    TestDatabase fixture;
    ServerTimeLimitsForTest limits(10, 500, 500);
    const QString before = db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toString();
    StoppedServer stopped(StoppedServer::Session);
    QElapsedTimer clock;
    clock.start();
    db::connect();
    QVERIFY(clock.elapsed() >= 500);
    QVERIFY(db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toString() != before);
}

// The server takes no new connection (its postmaster stopped): connecting gives up after the
// connect limit and says so; once the server answers again, connecting works.
void TestDb::silentServerAtConnectToldInWords()
{
    if (!TestDatabase::onServer())
        QSKIP("needs the test server (scripts/test_server.sh)");
    TestDatabase fixture;
    ServerTimeLimitsForTest limits(2, 500, 500);
    StoppedServer stopped(StoppedServer::Postmaster);
    db::close();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(errorOf([] { db::connect(); }), QLatin1String(db::kUnreachableMessage));
    QVERIFY2(clock.elapsed() >= 2000 && clock.elapsed() < 2000 + 5000,
             qPrintable(QString::number(clock.elapsed())));
    stopped.resume();
    db::connect();
    QCOMPARE(db::scalar(QStringLiteral("SELECT 1")).toInt(), 1);
}

void TestDb::callDuringAWaitIsRefusedUnsent_data()
{
    QTest::addColumn<bool>("duringSave"); // else during a read outside a save
    QTest::addColumn<QString>("call");    // made by a timer while the answer is waited for
    QTest::addColumn<QString>("message"); // what the call throws ("" none)
    const QString waiting = QLatin1String(db::kStillWaitingMessage);
    QTest::newRow("read during a save") << true << "read" << waiting;
    QTest::newRow("write on its own during a save") << true << "write" << waiting;
    QTest::newRow("save during a save") << true << "save" << waiting;
    QTest::newRow("connect during a save") << true << "connect" << QString();
    QTest::newRow("save during a read") << false << "save" << waiting;
    QTest::newRow("next rows of a held read during a read") << false << "next rows" << waiting;
    QTest::newRow("connect during a read") << false << "connect" << QString();
}

// A timer or a handler runs while the window's thread waits for the server, and reaches the
// database: its call is refused at once, unsent, and what was waited for goes on untouched: the
// save is stored whole and said to be, the connection and its transaction stay as they were,
// and a held read reads on afterwards. Nothing waits in the driver for the running call.
void TestDb::callDuringAWaitIsRefusedUnsent()
{
    if (!TestDatabase::onServer())
        QSKIP("needs the test server (scripts/test_server.sh)");
    QFETCH(bool, duringSave);
    QFETCH(QString, call);
    QFETCH(QString, message);
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    db::execute(QStringLiteral("INSERT INTO t VALUES (1)"));
    constexpr int kHeldRows = 3000; // more than one block of fetched rows
    db::Statement held(QStringLiteral("SELECT a FROM generate_series(1, ?) a"), {kHeldRows});
    held.exec();
    int heldRead = 1;
    QString said = QStringLiteral("(not called)");
    qint64 took = -1;
    QTimer::singleShot(100, [&] {
        QElapsedTimer clock;
        clock.start();
        said = errorOf([&] {
            if (call == QLatin1String("read")) {
                db::scalar(QStringLiteral("SELECT count(*) FROM t"));
            } else if (call == QLatin1String("write")) {
                db::execute(QStringLiteral("INSERT INTO t VALUES (99)"));
            } else if (call == QLatin1String("save")) {
                db::Transaction t;
                db::execute(QStringLiteral("INSERT INTO t VALUES (98)"));
                t.commit();
            } else if (call == QLatin1String("connect")) {
                db::connect();
            } else {
                for (held.moveNext(); !held.eof(); held.moveNext())
                    ++heldRead;
            }
        });
        took = clock.elapsed();
    });
    const QString sleep = QStringLiteral("pg_sleep(0.8)");
    if (duringSave) {
        QCOMPARE(errorOf([&] {
                     db::Transaction save;
                     db::execute(QStringLiteral("INSERT INTO t VALUES (2)"));
                     db::execute(QStringLiteral("INSERT INTO t SELECT 3 FROM ") + sleep);
                     db::execute(QStringLiteral("INSERT INTO t VALUES (4)"));
                     save.commit();
                 }),
                 QStringLiteral("(no error)"));
    } else {
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM t, ") + sleep).toInt(), 1);
    }
    QCOMPARE(said, message.isEmpty() ? QStringLiteral("(no error)") : message);
    QVERIFY2(took >= 0 && took < 300, qPrintable(QString::number(took)));
    // Numbered saves go on as before: the transaction's depth was kept.
    {
        db::Transaction t;
        db::lockForNumbering(QStringLiteral("t"));
        db::execute(QStringLiteral("INSERT INTO t VALUES (5)"));
        t.commit();
    }
    QCOMPARE(column(QStringLiteral("SELECT a FROM t ORDER BY a")),
             duringSave ? QStringList({"1", "2", "3", "4", "5"}) : QStringList({"1", "5"}));
    for (held.moveNext(); !held.eof(); held.moveNext())
        ++heldRead;
    QCOMPARE(heldRead, kHeldRows);
}

// The clerk closes the program while a call it gave up still waits on a silent session: the
// program ends all the same rather than wait for that call.
void TestDb::programEndsWhileAGivenUpCallWaits()
{
    if (!TestDatabase::onServer())
        QSKIP("needs the test server (scripts/test_server.sh)");
    TestDatabase fixture; // declares the data source for the program started here
    QProcess program;
    program.start(QStringLiteral(SILENT_SESSION_EXIT));
    QVERIFY(program.waitForReadyRead(20000));
    const int session = program.readLine().trimmed().toInt();
    QVERIFY(session > 0);
    const bool ended = program.waitForFinished(15000);
    ::kill(session, SIGCONT);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()).trimmed(),
             QLatin1String(db::kNoAnswerReadMessage));
}

// A save the server gave up for another workstation's save runs again, whole, and is stored.
void TestDb::conflictingSaveRunsAgain()
{
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    int runs = 0;
    db::rerunOnConflict([&] {
        db::Transaction t;
        db::execute(QStringLiteral("INSERT INTO t VALUES (?)"), {++runs});
        if (runs < 3)
            throw db::ConflictError(QLatin1String(db::kConflictMessage));
        t.commit();
    });
    QCOMPARE(column(QStringLiteral("SELECT a FROM t")), QStringList{"3"});

    runs = 0;
    QCOMPARE(errorOf([&] {
                 db::rerunOnConflict([&] {
                     ++runs;
                     throw db::ConflictError(QLatin1String(db::kConflictMessage));
                 });
             }),
             QLatin1String(db::kConflictMessage));
    QVERIFY(runs > 1);
    QCOMPARE(column(QStringLiteral("SELECT a FROM t")), QStringList{"3"});
}

// Two workstations each hold a row the other's save needs: the server gives up one save, which
// runs again once the other has gone through, and both are stored.
void TestDb::deadlockedSaveRunsAgain()
{
    if (!TestDatabase::onServer())
        QSKIP("needs the test server (scripts/test_server.sh)");
    TestDatabase fixture;
    db::execute(QStringLiteral("CREATE TABLE t (k INTEGER, v INTEGER)"));
    db::execute(QStringLiteral("INSERT INTO t VALUES (1, 0), (2, 0)"));
    std::promise<void> holding;
    std::thread other([&] {
        const QString name = QStringLiteral("other_workstation");
        {
            QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
            c.setDatabaseName(QLatin1String(db::kDataSourceName));
            c.open();
            c.transaction();
            QSqlQuery(QStringLiteral("UPDATE t SET v = 2 WHERE k = 2"), c);
            holding.set_value();
            QThread::msleep(300); // the program's save waits for row 2 by now
            QSqlQuery(QStringLiteral("UPDATE t SET v = 2 WHERE k = 1"), c);
            c.commit();
            c.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    holding.get_future().wait();
    int runs = 0;
    const QString said = errorOf([&] {
        db::rerunOnConflict([&] {
            ++runs;
            db::Transaction t;
            db::execute(QStringLiteral("UPDATE t SET v = 1 WHERE k = 1"));
            db::execute(QStringLiteral("UPDATE t SET v = 1 WHERE k = 2"));
            t.commit();
        });
    });
    other.join();
    QCOMPARE(said, QStringLiteral("(no error)"));
    QCOMPARE(runs, 2);
    QCOMPARE(column(QStringLiteral("SELECT v FROM t ORDER BY k")), (QStringList{"1", "1"}));
}

// No text longer than its column is stored, on either database: the embedded file would keep
// it and a server refuses it, so a file could not move to a server.
void TestDb::textLongerThanItsColumnIsRefused_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("length"); // of the text bound to the first mark that takes one
    QTest::addColumn<bool>("stored");
    const QString insert = QStringLiteral("INSERT INTO Dist VALUES (1, ?)");
    QTest::newRow("as wide as its column") << insert << 50 << true;
    QTest::newRow("one more") << insert << 51 << false;
    QTest::newRow("column list") << "INSERT INTO Tah (dcd, tnm, tcd) VALUES (1, ?, 1)" << 51
                                 << false;
    QTest::newRow("several rows") << "INSERT INTO Tah VALUES (1, 1, 'a'), (2, 1, ?)" << 51 << false;
    QTest::newRow("update") << "UPDATE Dist SET dcd = 1, dnm = ? WHERE dcd = 1" << 51 << false;
    // A condition compares; it writes nothing, so any text may be looked for.
    QTest::newRow("condition") << "UPDATE Dist SET dcd = 1 WHERE dnm = ?" << 300 << true;
}

void TestDb::textLongerThanItsColumnIsRefused()
{
    QFETCH(QString, sql);
    QFETCH(int, length);
    QFETCH(bool, stored);
    TestDatabase fixture;
    const QString text = QString(length, u'k') + QStringLiteral("  "); // blanks are not stored
    const QString said = errorOf([&] { db::execute(sql, {text}); });
    if (stored) {
        QCOMPARE(said, QStringLiteral("(no error)"));
        return;
    }
    QCOMPARE(said, db::tooLongText(length, 50));
    QCOMPARE(column(QStringLiteral("SELECT count(*) FROM Dist")).value(0), QStringLiteral("0"));
    QCOMPARE(column(QStringLiteral("SELECT count(*) FROM Tah")).value(0), QStringLiteral("0"));
}

// Another copy of the program saving: a write waits, then says so in words; nothing typed is
// lost (the same save goes through once the other has finished).
void TestDb::busyFileSaysSoInWords()
{
    SKIP_ON_SERVER();
    TestDatabase fixture;
    db::setBusyWait(700);
    const auto insert = [] {
        db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (1, 'ftyk')"));
    };
    {
        OtherProgram other(fixture.path());
        QVERIFY(other.run(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(other.run(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (2, 'other')")));
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(errorOf(insert), QLatin1String(db::kBusyMessage));
        QVERIFY(waited.elapsed() >= 600);
        QCOMPARE(errorOf([] { db::Transaction t; }), QLatin1String(db::kBusyMessage));
        // Reading goes on while the other saves.
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Dist")).toInt(), 0);
        QVERIFY(other.run(QStringLiteral("COMMIT")));
    }
    insert();
    QCOMPARE(db::column(QStringLiteral("SELECT dnm FROM Dist ORDER BY dcd")),
             QStringList({"ftyk", "other"}));
    db::setBusyWait(5000);
}

// A file held by a program that locks it whole (a rollback journal): opening waits, then says
// the database is busy, not that the file is no database.
void TestDb::busyFileAtOpenSaysSoInWords()
{
    SKIP_ON_SERVER();
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (1, 'ftyk')"));
    db::close();
    db::setBusyWait(300);
    {
        OtherProgram other(fixture.path());
        QVERIFY(other.run(QStringLiteral("PRAGMA journal_mode = DELETE")));
        QVERIFY(other.run(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(other.run(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (2, 'other')")));
        QCOMPARE(errorOf([] { db::connect(); }), QLatin1String(db::kBusyMessage));
        QVERIFY(other.run(QStringLiteral("COMMIT")));
    }
    db::connect();
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Dist")).toInt(), 2);
    db::setBusyWait(5000);
}

// A database that cannot be written (a read-only copy, a file without write permission) opens
// for reading and printing; a write says that the database is read-only and changes nothing.
void TestDb::readOnlyFileOpensForReading()
{
    SKIP_ON_SERVER();
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (1, 'ftyk')"));
    db::close();
    const QByteArray file = QFile::encodeName(fixture.path());
    const QByteArray folder = QFile::encodeName(fixture.dir());
    QCOMPARE(::chmod(file.constData(), 0444), 0);
    QCOMPARE(::chmod(folder.constData(), 0555), 0);
    // Permissions do not stop root: the test then runs as an ordinary user for a while.
    const bool root = ::geteuid() == 0;
    if (root)
        QCOMPARE(::seteuid(65534), 0);
    QString readName, writeError, printed;
    bool readOnly = false;
    try {
        db::connect();
        readOnly = db::isReadOnly();
        readName = db::scalar(QStringLiteral("SELECT dnm FROM Dist")).toString();
        // Printing makes a view of what it prints.
        db::recreateView(QStringLiteral("v"), QStringLiteral("SELECT dnm FROM Dist"));
        printed = db::viewExists(QStringLiteral("v"))
                      ? db::scalar(QStringLiteral("SELECT dnm FROM v")).toString()
                      : QString();
        writeError = errorOf(
            [] { db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (2, 'x')")); });
        db::close();
    } catch (const db::Error &e) {
        readName = e.message();
    }
    if (root)
        QCOMPARE(::seteuid(0), 0);
    ::chmod(folder.constData(), 0755);
    ::chmod(file.constData(), 0644);
    QCOMPARE(readName, QStringLiteral("ftyk"));
    QVERIFY(readOnly);
    QCOMPARE(printed, QStringLiteral("ftyk"));
    QCOMPARE(writeError, QLatin1String(db::kReadOnlyMessage));
    db::connect();
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Dist")).toInt(), 1);
}

// The data folder removed while the program runs: a save says so (it would land in a deleted
// file), and the program does not start a new empty database in its place.
void TestDb::removedFolderSaysSo()
{
    SKIP_ON_SERVER();
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (1, 'ftyk')"));
    QVERIFY(QDir(fixture.dir()).removeRecursively());
    const QString save =
        errorOf([] { db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (2, 'x')")); });
    QVERIFY2(save.contains(QStringLiteral("was removed")), qPrintable(save));
    QVERIFY2(save.contains(fixture.dir()), qPrintable(save));
    QVERIFY(errorOf([] { db::Transaction t; }).contains(QStringLiteral("was removed")));
    QVERIFY(errorOf([] { db::connect(); }).contains(QStringLiteral("was removed")));
    QVERIFY(errorOf([] { db::connect(); }).contains(QStringLiteral("was removed")));
    QVERIFY(!QFileInfo::exists(fixture.path()));
}

// A disk that fills up while saving: the save says so in words and nothing of it is stored.
// The file's page limit stands in for the disk (SQLite reports both as "full").
void TestDb::fullDiskSaysSoInWords()
{
    SKIP_ON_SERVER();
    TestDatabase fixture;
    db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (1, 'ftyk')"));
    const int pages = db::scalar(QStringLiteral("PRAGMA page_count")).toInt();
    db::scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    const QString save = errorOf([] {
        db::Transaction t;
        for (int i = 2; i < 3000; ++i)
            db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (?, ?)"),
                        {i, QString(40, u'x') + QString::number(i)});
        t.commit();
    });
    QCOMPARE(save, QLatin1String(db::kDiskFullMessage));
    QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Dist")).toInt(), 1);
}

// Every save that said it was stored is on the disk: a write-ahead journal flushed at each
// commit.
void TestDb::savesAreJournalledAndSynced()
{
    SKIP_ON_SERVER();
    TestDatabase fixture;
    QCOMPARE(db::scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    QCOMPARE(db::scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2); // FULL
}

// Opening a database that has grown gives the query planner statistics of its tables.
void TestDb::statisticsKeptCurrent()
{
    SKIP_ON_SERVER();
    TestDatabase fixture;
    {
        db::Transaction t;
        for (int i = 1; i <= 300; ++i)
            db::execute(QStringLiteral("INSERT INTO Voter_list (cd, sno, nm) VALUES (?, ?, ?)"),
                        {QStringLiteral("1@1@%1").arg(i % 7), i, QStringLiteral("n%1").arg(i)});
        t.commit();
    }
    db::close();
    db::connect();
    QVERIFY(db::scalar(QStringLiteral("SELECT count(*) FROM sqlite_stat1 WHERE tbl = 'Voter_list'"))
                .toInt() > 0);
}

QTEST_GUILESS_MAIN(TestDb)
#include "tst_db.moc"
