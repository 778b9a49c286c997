// Saves and reads through a network that fails: a loopback proxy between the program and the
// test server drops the server's answer to a commit, loses the commit on its way, swallows an
// answer, refuses new connections, or leaves the server's side of a connection open after the
// workstation's has gone. The clerk is told what the server did, a save is stored once however
// often it is tried, a read is told as a read, a session left behind holds no place, and once
// the server is back the windows already open go on without being opened again.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/db/serverfaults.h"
#include "results/result.h"
#include "returns_1_3/nom_paper.h"
#include "rolls/denseserials.h"
#include "rural_roll/entry_mod.h"
#include "rural_roll/voter_entry.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

using Cut = FaultProxy::Cut;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kBaroli = QStringLiteral("cjkSyh");
const QString kLost = QLatin1String(db::kConnectionLostMessage);
const QString kMaybe = QLatin1String(db::kMaybeSavedMessage);
const QString kUnreachable = QLatin1String(db::kUnreachableMessage);

// "sno:nm" of the place's voters as stored.
QStringList roll()
{
    return column(QStringLiteral("SELECT sno || ':' || nm FROM Voter_list WHERE cd = '05@03@001' "
                                 "ORDER BY sno"));
}

void type(forms::TextBox *box, const QString &text)
{
    box->setFocus();
    box->setText(QString());
    QTest::keyClicks(box->editor(), text);
}

void choose(forms::ComboBox *box, const QString &text)
{
    box->setFocus();
    box->setText(text);
}

FaultProxy &proxy()
{
    return TestDatabase::proxy();
}

// Counts the paintings of a widget while it lives.
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget *painted, int *paints) : m_paints(paints)
    {
        painted->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++*m_paints;
        return false;
    }

private:
    int *m_paints;
};

} // namespace

class TestNetworkFaults : public GuiTestBase
{
    Q_OBJECT

    // The upkeep window on place 05@03@001 (five voters), a voter typed for serial 3.
    rural_roll::Entry_Mod *openUpkeep()
    {
        triggerAction(QStringLiteral("mnuVoter"));
        auto *w = static_cast<rural_roll::Entry_Mod *>(window(QStringLiteral("Entry_Mod")));
        if (!w)
            return nullptr;
        activate();
        const QList<forms::ComboBox *> boxes{w->Combo1, w->Combo2, w->Combo3,
                                             w->Combo4, w->Combo5, w->Combo6};
        const QStringList texts{kAgra, kBaroli, "jkeiqj", "xk1", "dsUnz1", "LFky1"};
        w->Combo1->setFocus();
        w->Combo1->setText(texts[0]);
        for (int i = 1; i < boxes.size(); ++i) {
            QTest::keyClick(boxes[i - 1], Qt::Key_Return);
            boxes[i]->setListIndex(boxes[i]->findData(texts[i], Qt::UserRole));
        }
        QTest::keyClick(w->Combo6, Qt::Key_Return);
        type(w->Text2, QStringLiteral("3"));
        type(w->Text3, QStringLiteral("7"));
        type(w->Text4, QStringLiteral("12"));
        type(w->Text5, QStringLiteral("jke"));
        type(w->Text6, QStringLiteral("firk"));
        type(w->Text8, QStringLiteral("30"));
        return w;
    }
    static void insert(rural_roll::Entry_Mod *w)
    {
        forms::clearShownMessages();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    }

    // The nomination-paper return (Performa-1) with a row typed.
    returns_1_3::NOM_PAPER *openReturn()
    {
        triggerAction(QStringLiteral("mper1"));
        auto *w = static_cast<returns_1_3::NOM_PAPER *>(window(QStringLiteral("NOM_PAPER")));
        if (!w)
            return nullptr;
        activate();
        choose(w->Combo4, QStringLiteral("2007"));
        choose(w->Combo3, w->Combo3->list(0));
        choose(w->Combo1, kAgra);
        choose(w->Combo6, w->Combo6->list(0));
        for (int i = 0; i < 8; ++i)
            type(w->Text[i], QString::number(i + 1));
        return w;
    }
    static void save(returns_1_3::NOM_PAPER *w)
    {
        forms::clearShownMessages();
        w->Command6->click();
    }

    // The gram panchayat pradhan's result with a winner typed.
    results::Result *openResult()
    {
        triggerAction(QStringLiteral("mnurespradhan"));
        auto *w = static_cast<results::Result *>(window(QStringLiteral("Result")));
        if (!w)
            return nullptr;
        activate();
        choose(w->Combo1, kAgra);
        w->Combo6->setFocus();
        w->Combo6->setText(kBaroli);
        w->Combo2->setFocus();
        w->Combo2->setText(QStringLiteral("jkeiqj"));
        type(w->Text1, QStringLiteral("jke"));
        type(w->Text3, QStringLiteral("120"));
        return w;
    }
    static void save(results::Result *w)
    {
        forms::clearShownMessages();
        QTest::mouseClick(w->Command6, Qt::LeftButton);
    }

    // The roll entry window on place 05@03@001, a voter typed.
    rural_roll::Voter_Entry *openEntry()
    {
        triggerAction(QStringLiteral("mvot"));
        auto *w = static_cast<rural_roll::Voter_Entry *>(window(QStringLiteral("Voter_Entry")));
        if (!w)
            return nullptr;
        activate();
        focusAndPick(w->Combo1, kAgra);
        focusAndPick(w->Combo2, kBaroli);
        focusAndPick(w->Combo3, QStringLiteral("jkeiqj"));
        focusAndPick(w->Combo5, QStringLiteral("05@03@001"));
        QTest::keyClick(w->Combo5, Qt::Key_Return);
        type(w->Text3, QStringLiteral("7"));
        type(w->Text4, QStringLiteral("12"));
        type(w->Text5, QStringLiteral("jke"));
        type(w->Text6, QStringLiteral("firk"));
        type(w->Text8, QStringLiteral("33"));
        return w;
    }

    static void cutsAtCommit_data()
    {
        QTest::addColumn<Cut>("cut");
        QTest::addColumn<bool>("stored"); // by the cut save
        QTest::newRow("answer lost: the server stored it") << Cut::AnswerLost << true;
        QTest::newRow("commit lost on its way: it did not") << Cut::RequestLost << false;
    }

private slots:
    void initTestCase()
    {
        if (!TestDatabase::onServer())
            QSKIP("needs the test server (scripts/test_server.sh)");
        proxy(); // before the first connection
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        proxy().disarm();
        proxy().refuseConnections(false);
        GuiTestBase::init();
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk')"));
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'jkeiqj', 'N')"));
        db::execute(QStringLiteral("INSERT INTO ele_loc VALUES ('05@03@001', 'vkxjk', 'cjkSyh', "
                                   "'jkeiqj', 'xk1', 'dsUnz1', 'LFky1')"));
        for (int i = 1; i <= 5; ++i)
            db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@001', ?, '1', 'h', "
                                       "?, 'f', 'iq0', 40, NULL)"),
                        {i, QStringLiteral("v%1").arg(i)});
    }
    void cleanup()
    {
        proxy().closeKeptSides();
        GuiTestBase::cleanup();
    }

    // A voter inserted at serial 3: told the truth, and after "not saved" the same click stores
    // the voter once; the serials stay dense.
    void rollSaveCutAtCommit_data() { cutsAtCommit_data(); }
    void rollSaveCutAtCommit()
    {
        QFETCH(Cut, cut);
        QFETCH(bool, stored);
        auto *w = openUpkeep();
        QVERIFY(w);
        proxy().cutAt(QStringLiteral("COMMIT"), cut);
        insert(w);
        QVERIFY(!proxy().armed());
        const QStringList after{"1:v1", "2:v2", "3:jke", "4:v3", "5:v4", "6:v5"};
        if (stored) {
            QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
            QVERIFY(w->Text5->text().isEmpty()); // went on as after any save
        } else {
            QCOMPARE(forms::shownTexts(), QStringList{kLost});
            QCOMPARE(roll(), (QStringList{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5"}));
            QCOMPARE(w->Text5->text(), QStringLiteral("jke")); // nothing typed is lost
            insert(w);
            QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        }
        QCOMPARE(roll(), after);
    }

    // A row of a return in entry mode: one row, however the commit went.
    void returnSaveCutAtCommit_data() { cutsAtCommit_data(); }
    void returnSaveCutAtCommit()
    {
        QFETCH(Cut, cut);
        QFETCH(bool, stored);
        auto *w = openReturn();
        QVERIFY(w);
        proxy().cutAt(QStringLiteral("COMMIT"), cut);
        save(w);
        if (!stored) {
            QCOMPARE(forms::shownTexts(),
                     QStringList{QStringLiteral("Record not saved: ") + kLost});
            QCOMPARE(storedRows(QStringLiteral("nom_paper")).size(), 0);
            QCOMPARE(w->Text[7]->text(), QStringLiteral("8"));
            save(w);
        }
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows(QStringLiteral("nom_paper")).size(), 1);
    }

    void resultSaveCutAtCommit_data() { cutsAtCommit_data(); }
    void resultSaveCutAtCommit()
    {
        QFETCH(Cut, cut);
        QFETCH(bool, stored);
        auto *w = openResult();
        QVERIFY(w);
        proxy().cutAt(QStringLiteral("COMMIT"), cut);
        save(w);
        if (!stored) {
            QCOMPARE(forms::shownTexts(),
                     QStringList{QStringLiteral("Record not saved: ") + kLost});
            QCOMPARE(w->Text1->text(), QStringLiteral("jke"));
            save(w);
        }
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(column(QStringLiteral("SELECT Sno || ':' || win_can || ':' || tot_val_vot FROM "
                                       "Result_Pradhan")),
                 QStringList{QStringLiteral("1:jke:120")});
    }

    // The server stored the save, but cannot be asked (it is away): the clerk is told it may
    // have been saved, not that it was not.
    void unknownOutcomeSaysItMayHaveBeenSaved()
    {
        auto *w = openReturn();
        QVERIFY(w);
        proxy().cutAt(QStringLiteral("COMMIT"), Cut::AnswerLost);
        proxy().refuseConnections(true);
        save(w);
        proxy().refuseConnections(false);
        QCOMPARE(forms::shownTexts(), QStringList{kMaybe});
        forms::beginAction(); // the server is back: the clerk looks at the list
        QCOMPARE(storedRows(QStringLiteral("nom_paper")).size(), 1);
    }

    // The workstation's side went while the server's stays open, in the middle of a save that
    // holds the place: the server would keep that session, its numbering lock and its rows. The
    // next save into the place from the same window ends it and goes through at once; another
    // workstation's session is left alone.
    void halfOpenSessionHoldsNoPlace()
    {
        auto *w = openUpkeep();
        QVERIFY(w);
        const QString other = QStringLiteral("other_workstation");
        {
            QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), other);
            c.setDatabaseName(QLatin1String(db::kDataSourceName));
            QVERIFY(c.open());
        }
        proxy().cutAt(QStringLiteral("INSERT"), Cut::HalfOpen);
        insert(w);
        QCOMPARE(forms::shownTexts(), QStringList{kLost});
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));
        QElapsedTimer waited;
        waited.start();
        insert(w);
        QVERIFY2(waited.elapsed() < 2000, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        QCOMPARE(roll(), (QStringList{"1:v1", "2:v2", "3:jke", "4:v3", "5:v4", "6:v5"}));
        {
            QSqlQuery q(QSqlDatabase::database(other, false));
            QVERIFY(q.exec(QStringLiteral("SELECT 1")) && q.next());
            q = QSqlQuery();
            QSqlDatabase::database(other, false).close();
        }
        QSqlDatabase::removeDatabase(other);
    }

    // A voter typed in roll entry; the server goes away; another window opened is told so, and
    // so is a Save meanwhile. Once the server is back, the same Save in the same window stores
    // the voter once: nothing typed is lost and no window is opened again.
    void windowsGoOnWhenTheServerIsBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("session silent, connections refused") << "session silent";
        QTest::newRow("session ended, connections refused") << "session ended";
    }
    void windowsGoOnWhenTheServerIsBack()
    {
        QFETCH(QString, how);
        ServerTimeLimitsForTest limits(2, 1000, 1000);
        const QPointer<rural_roll::Voter_Entry> w = openEntry();
        QVERIFY(w);
        {
            ServerAway away(how);
            forms::clearShownMessages();
            triggerAction(QStringLiteral("mvotmenu"));
            QCOMPARE(forms::shownTexts(), QStringList{kUnreachable});
            forms::clearShownMessages();
            QTest::mouseClick(w->Command6, Qt::LeftButton);
            QCOMPARE(forms::shownTexts(), QStringList{kUnreachable});
        }
        QVERIFY(w);
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));
        forms::clearShownMessages();
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("RECORD SAVED")});
        QCOMPARE(window(QStringLiteral("Voter_Entry")), w.data());
        QCOMPARE(roll(), (QStringList{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5", "6:jke"}));
    }

    // A window opened while the server cannot be reached: the connect waits off the window's
    // thread (the windows are painted, timers run, the hourglass shows), and the clerk is told
    // within the connect limit, after at most the brief question to a silent session. The rest
    // of that action fails at once; the next action, once the server is back, connects afresh.
    void windowOpenedWhileTheServerIsAwayToldInTime_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("connections refused") << "session ended";
        QTest::newRow("server stopped") << "server stopped";
    }
    void windowOpenedWhileTheServerIsAwayToldInTime()
    {
        QFETCH(QString, how);
        constexpr int kConnectS = 2;
        constexpr int kPingMs = 1000; // the question to the connection in use as a window opens
        ServerTimeLimitsForTest limits(kConnectS, 1000, 1000);
        ServerAway away(how);
        forms::clearShownMessages();
        int ticks = 0;
        int hourglass = 0;
        int paints = 0;
        qint64 longestGap = 0;
        QElapsedTimer clock;
        QElapsedTimer sinceTick;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            ++ticks;
            longestGap = std::max(longestGap, sinceTick.restart());
            const QCursor *cursor = QGuiApplication::overrideCursor();
            if (cursor && cursor->shape() == Qt::WaitCursor)
                ++hourglass;
            main()->update();
        });
        PaintCounter counter(main(), &paints);
        clock.start();
        sinceTick.start();
        timer.start();
        triggerAction(QStringLiteral("mvotmenu"));
        const qint64 took = clock.elapsed();
        timer.stop();
        away.back();
        QCOMPARE(forms::shownTexts(), QStringList{kUnreachable});
        // The rest of the action fails at once; the next action connects afresh.
        QVERIFY_THROWS_EXCEPTION(db::Error, db::scalar(QStringLiteral("SELECT 1")));
        forms::beginAction();
        QVERIFY2(took < kPingMs + kConnectS * 1000 + 1500, qPrintable(QString::number(took)));
        if (how == QLatin1String("server stopped")) {
            QVERIFY2(took >= kConnectS * 1000, qPrintable(QString::number(took)));
            QVERIFY2(longestGap < 500, qPrintable(QString::number(longestGap)));
            QVERIFY(hourglass > 0);
            QVERIFY(paints > 0);
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Voter_list")).toInt(), 5);
    }

    void failedReadToldAsARead_data()
    {
        QTest::addColumn<QString>("read"); // "read", "read in a save", "view" (a print's)
        QTest::addColumn<QString>("cutAt");
        QTest::addColumn<Cut>("cut");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("message"); // "" none
        const QString count = QStringLiteral("SELECT count");
        const QString noAnswer = QLatin1String(db::kNoAnswerReadMessage);
        const QString lost = QLatin1String(db::kConnectionLostReadMessage);
        QTest::newRow("read, answer swallowed")
            << "read" << count << Cut::AnswerSwallowed << 1 << noAnswer;
        QTest::newRow("read, connection lost and lost again")
            << "read" << count << Cut::AnswerLost << 2 << lost;
        QTest::newRow("read, connection lost once: read again")
            << "read" << count << Cut::AnswerLost << 1 << QString();
        QTest::newRow("read in a save, connection lost: a save's words")
            << "read in a save" << count << Cut::AnswerLost << 1 << kLost;
        QTest::newRow("print's view, answer swallowed")
            << "view" << QStringLiteral("CREATE") << Cut::AnswerSwallowed << 1 << noAnswer;
        QTest::newRow("print's view, commit's answer lost")
            << "view" << QStringLiteral("COMMIT") << Cut::AnswerLost << 1 << lost;
    }
    // A read that fails outside a save is told as a read: nothing was changed. Inside a save the
    // save's words stay. The next action's read connects afresh.
    void failedReadToldAsARead()
    {
        QFETCH(QString, read);
        QFETCH(QString, cutAt);
        QFETCH(Cut, cut);
        QFETCH(int, times);
        QFETCH(QString, message);
        ServerTimeLimitsForTest limits(2, 500, 500);
        const QString countVoters = QStringLiteral("SELECT count(*) FROM Voter_list");
        proxy().cutAt(cutAt, cut, times);
        QString said = QStringLiteral("(no error)");
        try {
            if (read == QLatin1String("read")) {
                QCOMPARE(db::scalar(countVoters).toInt(), 5);
            } else if (read == QLatin1String("read in a save")) {
                db::Transaction t;
                db::execute(QStringLiteral("UPDATE Voter_list SET age = 41 WHERE sno = 1"));
                db::scalar(countVoters);
                t.commit();
            } else {
                db::recreateView(QStringLiteral("tempt"),
                                 QStringLiteral("SELECT cd, sno FROM Voter_list"));
            }
        } catch (const db::Error &e) {
            said = e.message();
        }
        QVERIFY(!proxy().armed());
        proxy().closeKeptSides(); // ends a wait for a swallowed answer
        QCOMPARE(said, message.isEmpty() ? QStringLiteral("(no error)") : message);
        forms::beginAction(); // the clerk's next action
        QCOMPARE(db::scalar(countVoters).toInt(), 5);
        QCOMPARE(
            db::scalar(QStringLiteral("SELECT count(*) FROM Voter_list WHERE age = 41")).toInt(),
            0);
    }

    // A long run for figures, outside the usual suite (KESTAVO_FAULT_LOOP=saves): voters
    // inserted at random serials of a place (numbered) and return rows (not numbered), every
    // fifth save cut in one of the three ways. Each save is tried as a clerk would: again after
    // "not saved", after "may have been saved" only when the list lacks it.
    void savesThroughAFailingNetwork()
    {
        const int saves = qEnvironmentVariableIntValue("KESTAVO_FAULT_LOOP");
        if (saves <= 0)
            QSKIP("a long run: set KESTAVO_FAULT_LOOP to the number of saves");
        QRandomGenerator random(29);
        const int cutsBefore = proxy().cuts();
        const Cut cuts[] = {Cut::AnswerLost, Cut::RequestLost, Cut::HalfOpen};
        int cutSaves = 0, tries = 0, saidSaved = 0, saidNotSaved = 0, saidMaybe = 0;
        for (int i = 0; i < saves; ++i) {
            const bool voter = i % 2 == 0;
            const QString name = QStringLiteral("n%1").arg(i);
            if (i % 5 == 4) {
                const Cut cut = cuts[(i / 5) % 3];
                proxy().cutAt(cut == Cut::HalfOpen ? QStringLiteral("INSERT")
                                                   : QStringLiteral("COMMIT"),
                              cut);
                ++cutSaves;
            }
            const auto isStored = [&] {
                return db::scalar(voter ? QStringLiteral("SELECT count(*) FROM Voter_list WHERE "
                                                         "nm = ?")
                                        : QStringLiteral("SELECT count(*) FROM nom_paper WHERE "
                                                         "dnm = ?"),
                                  {name})
                           .toInt() > 0;
            };
            for (;;) {
                ++tries;
                try {
                    db::rerunOnConflict([&] {
                        if (voter) {
                            const int top = rolls::nextSerial(rolls::Roll::Rural, "05@03@001");
                            const int sno = 1 + int(random.bounded(top));
                            rolls::insertAt(rolls::Roll::Rural, "05@03@001", sno, [&] {
                                db::execute(QStringLiteral("INSERT INTO Voter_list VALUES "
                                                           "('05@03@001', ?, '1', 'h', ?, 'f', "
                                                           "'iq0', 40, NULL)"),
                                            {sno, name});
                            });
                        } else {
                            db::Transaction t;
                            db::execute(QStringLiteral("INSERT INTO nom_paper (sno, dnm, yr) "
                                                       "VALUES (?, ?, '2007')"),
                                        {i, name});
                            t.commit();
                        }
                    });
                    ++saidSaved;
                    break;
                } catch (const db::OutcomeUnknownError &) {
                    ++saidMaybe;
                    if (isStored())
                        break;
                } catch (const db::Error &e) {
                    QCOMPARE(e.message(), kLost);
                    ++saidNotSaved;
                }
            }
            proxy().disarm();
        }
        const int voters = db::scalar(QStringLiteral("SELECT count(*) FROM Voter_list WHERE "
                                                     "nm LIKE 'n%'"))
                               .toInt();
        const int rows = db::scalar(QStringLiteral("SELECT count(*) FROM nom_paper")).toInt();
        const int doubled =
            db::scalar(QStringLiteral("SELECT count(*) FROM (SELECT nm FROM Voter_list GROUP BY "
                                      "nm HAVING count(*) > 1) d"))
                .toInt() +
            db::scalar(QStringLiteral("SELECT count(*) FROM (SELECT dnm FROM nom_paper GROUP BY "
                                      "dnm HAVING count(*) > 1) d"))
                .toInt();
        const bool dense =
            db::scalar(
                QStringLiteral("SELECT CASE WHEN count(*) = max(sno) AND count(DISTINCT sno) "
                               "= count(*) THEN 1 ELSE 0 END FROM Voter_list WHERE "
                               "cd = '05@03@001'"))
                .toInt() == 1;
        qInfo("saves %d (voters %d, return rows %d), tries %d, cut %d (proxy cuts %d); told: "
              "saved %d, not saved %d, may have been saved %d; stored: voters %d, return rows "
              "%d; doubled %d; serials dense %s",
              saves, (saves + 1) / 2, saves / 2, tries, cutSaves, proxy().cuts() - cutsBefore,
              saidSaved, saidNotSaved, saidMaybe, voters, rows, doubled, dense ? "yes" : "no");
        QCOMPARE(voters, (saves + 1) / 2);
        QCOMPARE(rows, saves / 2);
        QCOMPARE(doubled, 0);
        QCOMPARE(proxy().cuts() - cutsBefore, cutSaves);
        QVERIFY(dense);
    }
};

QTEST_MAIN(TestNetworkFaults)
#include "tst_network_faults.moc"
