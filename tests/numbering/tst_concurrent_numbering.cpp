// Numbers given from the rows already stored stay right when several workstations save at once:
// separate processes, each with its own connection to the same database, run the program's own
// saves into one place or table at the same time, one of them holding its transaction open.
// Prints made at once read each their own choice.
#include "platform/db/db.h"
#include "rolls/denseserials.h"
#include "tests/common/testdatabase.h"

#include <QProcess>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString kPlace = QStringLiteral("05@03@u1001");

// Starts one worker per argument list at once and gives the lines each printed; fails the test
// when one does not end in time, ends in failure or reports an error.
QStringList runWorkers(const QString &file, const QList<QStringList> &arguments)
{
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const QStringList &a : arguments) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(NUMBERING_WORKER),
                 QStringList{file.isEmpty() ? QStringLiteral("-") : file} + a);
        workers.push_back(std::move(p));
    }
    QStringList lines;
    bool ok = true;
    for (const auto &p : workers) {
        if (!p->waitForFinished(60000)) {
            p->kill();
            p->waitForFinished();
            ok = false;
        }
        const QString text = QString::fromUtf8(p->readAllStandardOutput());
        lines += text.split(u'\n', Qt::SkipEmptyParts);
        ok = ok && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    }
    for (const QString &line : std::as_const(lines))
        if (line.startsWith(QLatin1String("error")))
            qWarning("%s", qPrintable(line));
    return ok ? lines : QStringList{QStringLiteral("error: a worker failed")};
}

// On a server, every insert into the table takes a while (seconds), as on a slow network, so
// that saves of several workstations overlap.
void slowInserts(const QString &table, double seconds = 0.02)
{
    if (!TestDatabase::onServer())
        return;
    db::execute(QStringLiteral("CREATE OR REPLACE FUNCTION slow_insert() RETURNS trigger "
                               "LANGUAGE plpgsql AS 'BEGIN PERFORM pg_sleep(%1); "
                               "RETURN NEW; END'")
                    .arg(seconds));
    db::execute(QStringLiteral("CREATE TRIGGER slow_insert BEFORE INSERT ON %1 FOR EACH ROW "
                               "EXECUTE FUNCTION slow_insert()")
                    .arg(table));
}

} // namespace

class TestConcurrentNumbering : public QObject
{
    Q_OBJECT

private slots:
    // Three workstations insert at serial 1, append at the proposed serial and delete serial 1,
    // interleaved, while a fourth inserts at 1 holding each transaction 300 ms. Afterwards the
    // place holds 1..N with every voter stored once and no deleted one.
    void rollStaysDense_data()
    {
        QTest::addColumn<int>("roll");
        QTest::newRow("rural") << int(rolls::Roll::Rural);
        QTest::newRow("urban") << int(rolls::Roll::Urban);
    }
    void rollStaysDense()
    {
        QFETCH(int, roll);
        TestDatabase fixture;
        const QString table = rolls::tableName(rolls::Roll(roll));
        QStringList expected;
        for (int i = 1; i <= 5; ++i) {
            expected << QStringLiteral("seed%1").arg(i);
            db::execute(QStringLiteral("INSERT INTO %1 (cd, sno, nm) VALUES (?, ?, ?)").arg(table),
                        {kPlace, i, expected.last()});
        }
        const QString kind = roll == int(rolls::Roll::Urban) ? "urban" : "rural";
        QList<QStringList> workers;
        for (int seed = 0; seed < 3; ++seed)
            workers << QStringList{"roll", kind, kPlace, "24", QString::number(seed), "0"};
        workers << QStringList{"roll", kind, kPlace, "5", "3", "300"};
        const QStringList lines = runWorkers(fixture.path(), workers);

        // Every voter stored, then every one deleted (by any workstation, so after all stores).
        int stored = 0, deleted = 0, refused = 0;
        for (const QString &line : lines) {
            QVERIFY2(!line.startsWith(QLatin1String("error")), qPrintable(line));
            if (line.startsWith(u'+')) {
                expected << line.mid(1);
                ++stored;
            } else if (line == QLatin1String("refused")) {
                ++refused;
            }
        }
        for (const QString &line : lines) {
            if (line.startsWith(u'-')) {
                QVERIFY2(expected.removeOne(line.mid(1)), qPrintable(line + " deleted twice"));
                ++deleted;
            }
        }
        QVERIFY(refused < 24); // of the 24 appends some went through

        QStringList names;
        QList<int> serials;
        for (const QStringList &r : db::rows(
                 QStringLiteral("SELECT sno, nm FROM %1 WHERE cd = ? ORDER BY sno, nm").arg(table),
                 {kPlace}, 2)) {
            serials << r[0].toInt();
            names << r[1];
        }
        const int distinct = int(QSet<int>(serials.begin(), serials.end()).size());
        qInfo("saves: %d stored, %d deleted, %d refused; %d voters, %d repeated serials, %d gaps",
              stored, deleted, refused, int(serials.size()), int(serials.size()) - distinct,
              serials.isEmpty() ? 0 : serials.last() - distinct);
        QList<int> dense;
        for (int s = 1; s <= serials.size(); ++s)
            dense << s;
        QCOMPARE(serials, dense);
        names.sort();
        expected.sort();
        QCOMPARE(names, expected);
    }

    // A save that waits longer for another workstation's save than the busy wait says so in
    // the embedded file's words and writes nothing; once the other is done it goes through. On
    // a server that wait does not count against the save's time limit, which here is shorter.
    void saveWaitingTooLongSaysBusy()
    {
        TestDatabase fixture;
        const ServerTimeLimitsForTest limits(10, 1000, 1000);
        QProcess slow;
        slow.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        slow.start(QStringLiteral(NUMBERING_WORKER),
                   {fixture.path().isEmpty() ? QStringLiteral("-") : fixture.path(), "roll",
                    "rural", kPlace, "1", "0", "2500"});
        QVERIFY(slow.waitForReadyRead(20000));
        QCOMPARE(slow.readLine().trimmed(), QByteArray("holding"));

        const auto write = [&] {
            db::execute(QStringLiteral("INSERT INTO Voter_list (cd, sno, nm) VALUES (?, 1, 'x')"),
                        {kPlace});
        };
        // The wait is set as the connection opens.
        const auto reconnectWaiting = [](int ms) {
            db::close();
            db::setBusyWait(ms);
            db::connect();
        };
        reconnectWaiting(300);
        try {
            rolls::insertAt(rolls::Roll::Rural, kPlace, 1, write);
            QFAIL("saved while another workstation held the place");
        } catch (const db::Error &e) {
            QCOMPARE(e.message(), QLatin1String(db::kBusyMessage));
        }
        reconnectWaiting(20000);
        QVERIFY(rolls::insertAt(rolls::Roll::Rural, kPlace, 1, write));
        // The window's thread runs its events while it waits for the server, so the slow
        // client's end may have been seen already.
        QVERIFY(slow.state() == QProcess::NotRunning || slow.waitForFinished(20000));
        QCOMPARE(slow.exitCode(), 0);
        reconnectWaiting(5000);
        QCOMPARE(db::rows(QStringLiteral("SELECT sno, nm FROM Voter_list WHERE cd = ? "
                                         "ORDER BY sno"),
                          {kPlace}, 2),
                 (QList<QStringList>{{"1", "x"}, {"2", "w0-0"}}));
    }

    // Saves of the same kind on three workstations at once: every row its own number (a return
    // row, a result, a block's code, a member, a nomination declaration).
    void concurrentSavesTakeDifferentNumbers_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("table");
        QTest::newRow("return") << "return"
                                << "nom_paper";
        QTest::newRow("result") << "result"
                                << "Result_Pradhan";
        QTest::newRow("block code") << "block"
                                    << "Tah";
        QTest::newRow("member") << "member"
                                << "member_details";
        QTest::newRow("nomination") << "nomination"
                                    << "NOMINATION";
    }
    void concurrentSavesTakeDifferentNumbers()
    {
        QFETCH(QString, what);
        QFETCH(QString, table);
        TestDatabase fixture;
        slowInserts(table);
        const int saves = 8;
        const QStringList lines =
            runWorkers(fixture.path(), QList<QStringList>(3, {what, QString::number(saves)}));
        QList<int> numbers;
        for (const QString &line : lines) {
            QVERIFY2(line.startsWith(QLatin1String("n ")), qPrintable(line));
            numbers << line.mid(2).toInt();
        }
        std::sort(numbers.begin(), numbers.end());
        QList<int> expected;
        for (int n = 1; n <= 3 * saves; ++n)
            expected << n;
        QCOMPARE(numbers, expected);
    }

    // The first revision entries of a place, saved on three workstations at once, copy the
    // place once.
    void revisionCopiesPlaceOnce()
    {
        TestDatabase fixture;
        slowInserts(QStringLiteral("ele_loc1"), 0.3);
        const QStringList lines =
            runWorkers(fixture.path(), QList<QStringList>(3, {QStringLiteral("revision"), "1"}));
        QCOMPARE(lines, QStringList(3, QStringLiteral("n 1")));
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc1 WHERE cd = ?"), {"05@03@001"})
                .toInt(),
            1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Voter_list1")).toInt(), 3);
    }

    // A print makes the view of what was chosen, then reads it: another workstation printing
    // the same list between the two leaves this one's view alone. A view of that name stored by
    // an older version is dropped with the first print, so that a read on a connection opened
    // anew cannot print it.
    void printsOfTwoWorkstationsStayApart()
    {
        if (!TestDatabase::onServer())
            QSKIP("one clerk uses the embedded file");
        TestDatabase fixture;
        db::execute(QStringLiteral("CREATE VIEW print_list AS SELECT 'stored' AS x"));
        db::recreateView(QStringLiteral("print_list"), QStringLiteral("SELECT 'mine' AS x"));
        QCOMPARE(runWorkers(fixture.path(), {{"view", "print_list", "theirs"}}),
                 QStringList{"view theirs"});
        QCOMPARE(db::column(QStringLiteral("SELECT x FROM print_list")), QStringList{"mine"});
        QVERIFY(db::viewExists(QStringLiteral("print_list")));
        db::close();
        db::connect();
        QVERIFY(!db::viewExists(QStringLiteral("print_list")));
        QVERIFY_THROWS_EXCEPTION(db::Error, db::column(QStringLiteral("SELECT x FROM print_list")));
    }
};

QTEST_GUILESS_MAIN(TestConcurrentNumbering)
#include "tst_concurrent_numbering.moc"
