// Saves through a network that fails: a loopback proxy between the program and the test server
// drops the server's answer to a commit, loses the commit on its way, or leaves the server's side
// of a connection open after the workstation's has gone. The clerk is told what the server did,
// a save is stored once however often it is tried, and a session left behind holds no place.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/db/serverfaults.h"
#include "results/result.h"
#include "returns_1_3/nom_paper.h"
#include "rolls/denseserials.h"
#include "rural_roll/entry_mod.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>

using Cut = FaultProxy::Cut;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kBaroli = QStringLiteral("cjkSyh");
const QString kLost = QLatin1String(db::kConnectionLostMessage);
const QString kMaybe = QLatin1String(db::kMaybeSavedMessage);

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
