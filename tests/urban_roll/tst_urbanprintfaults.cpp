// The printed urban rolls on a server that fails while a print is made: the clerk is told which
// print failed and why, in a print's words, no viewer opens, and the choice window stays with
// its choice, so that Print pressed again once the server is back shows the list. Every print
// window goes the same way (the shell's report path); the revised list and the roll stand for
// them.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/db/serverfaults.h"
#include "shell/reportviewers.h"
#include "tests/common/guitestbase.h"
#include "urban_roll/rep.h"
#include "urban_roll/rep1.h"

#include <optional>

using urban_roll::rep;
using urban_roll::rep1;

class TestUrbanPrintFaults : public GuiTestBase
{
    Q_OBJECT

    // One place of station "LFky 1" with two voters, one of them added in 2007.
    static void seed()
    {
        db::execute(QStringLiteral("INSERT INTO ele_loc_nigam VALUES ('vkxjk', 'lnj', 'uxj1', "
                                   "'05@02@u1001', '1', 3, 'dsUnz 1', 'LFky 1')"));
        db::execute(QStringLiteral("INSERT INTO Voter_list_nigam VALUES "
                                   "('05@02@u1001', 1, 3, 'h1', 'jke', 'f', 'iq0', 30), "
                                   "('05@02@u1001', 2, 3, 'h2', 'lhrk', 'f', 'L=h', 28)"));
        db::execute(QStringLiteral("INSERT INTO ele_loc_nigam1 VALUES ('vkxjk', 'lnj', 'uxj1', "
                                   "'05@02@u1001', '1', 3, 'dsUnz 1', 'LFky 1', 'P', NULL, NULL)"));
        db::execute(QStringLiteral("INSERT INTO Voter_list_nigam1 VALUES "
                                   "('05@02@u1001', 4, 'h', 'u;k1', 'f', 'iq0', 20, 'P', 2007)"));
    }

    // Opens the print window of the menu item and makes its choice: station "LFky 1" (and, for
    // the revised list, the additions of 2007).
    forms::Form *choose(const QString &window)
    {
        if (window == QLatin1String("rep1")) {
            triggerAction(QStringLiteral("mngrrev"));
            auto *w = qobject_cast<rep1 *>(this->window(window));
            activate();
            w->Combo3->setFocus();
            pick(w->Combo3, QStringLiteral("vkxjk"));
            w->Combo2->setFocus();
            pick(w->Combo2, QStringLiteral("lnj"));
            w->Combo4->setFocus();
            w->Combo4->setText(QStringLiteral("ifjo/kZu"));
            w->Combo5->setFocus();
            w->Combo5->setText(QStringLiteral("2007"));
            w->Combo1->setFocus();
            w->Combo1->setText(QStringLiteral("LFky 1"));
            return w;
        }
        triggerAction(QStringLiteral("morgngr"));
        auto *w = qobject_cast<rep *>(this->window(window));
        activate();
        pick(w->Combo3, QStringLiteral("vkxjk"));
        pick(w->Combo2, QStringLiteral("lnj"));
        pick(w->Combo1, QStringLiteral("LFky 1"));
        return w;
    }

    static void clickPrint(forms::Form *w)
    {
        w->findChild<forms::CommandButton *>(QStringLiteral("Command1"))->click();
    }

private slots:
    void initTestCase()
    {
        if (!TestDatabase::onServer())
            QSKIP("needs the test server (scripts/test_server.sh)");
        TestDatabase::proxy(); // before the first connection
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        TestDatabase::proxy().disarm();
        GuiTestBase::init();
        seed();
    }
    void cleanup()
    {
        TestDatabase::proxy().closeKeptSides();
        GuiTestBase::cleanup();
    }

    void printThatFails_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("viewerName");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("fault");
        // The layer's words for the fault: a print's view goes with a lost session, so its read
        // is told as a lost connection, not run again where the view does not exist.
        QTest::addColumn<QStringList>("reasons");
        const QStringList silent{db::kNoAnswerReadMessage};
        const QStringList lost{db::kConnectionLostReadMessage};
        QTest::newRow("revised list, its view cannot be made: server silent") << "rep1"
                                                                              << "pollingnigam_par"
                                                                              << "temp12"
                                                                              << "silent" << silent;
        QTest::newRow("revised list, its rows cannot be read: connection lost")
            << "rep1"
            << "pollingnigam_par"
            << "temp12"
            << "read lost" << lost;
        QTest::newRow("roll, its view cannot be made: server silent") << "rep"
                                                                      << "pollingnigam"
                                                                      << "temp11"
                                                                      << "silent" << silent;
        QTest::newRow("roll, its rows cannot be read: connection lost") << "rep"
                                                                        << "pollingnigam"
                                                                        << "temp11"
                                                                        << "read lost" << lost;
    }
    void printThatFails()
    {
        QFETCH(QString, window);
        QFETCH(QString, viewerName);
        QFETCH(QString, view);
        QFETCH(QString, fault);
        QFETCH(QStringList, reasons);
        const ServerTimeLimitsForTest limits(10, 1000, 1000);
        forms::Form *w = choose(window);
        forms::clearShownMessages();
        {
            std::optional<StoppedServer> stopped;
            if (fault == QLatin1String("silent"))
                stopped.emplace(StoppedServer::Session);
            else
                TestDatabase::proxy().cutAt(QStringLiteral("SELECT * FROM ") + view,
                                            FaultProxy::Cut::AnswerLost);
            clickPrint(w);
        }
        if (fault != QLatin1String("silent"))
            QVERIFY(!TestDatabase::proxy().armed()); // the print's read was the one cut
        const QStringList said = forms::shownTexts();
        QCOMPARE(said.size(), 1);
        const QString start = QStringLiteral("The report \"Voter List\" could not be printed. ");
        QVERIFY2(said.first().startsWith(start), qPrintable(said.first()));
        QVERIFY2(reasons.contains(said.first().mid(start.size())), qPrintable(said.first()));
        QVERIFY(!viewer(viewerName));
        QCOMPARE(this->window(window), w);
        QVERIFY(w->isVisible());

        // The server is back: Print again shows the list, and the choice window goes.
        forms::clearShownMessages();
        clickPrint(w);
        QCOMPARE(forms::shownTexts(), QStringList());
        QVERIFY(viewer(viewerName));
        QCOMPARE(printed(viewerName, QStringLiteral("Name")), window == QLatin1String("rep1")
                                                                  ? QStringList{"u;k1"}
                                                                  : QStringList({"jke", "lhrk"}));
        QTRY_VERIFY(!this->window(window));
    }
};

QTEST_MAIN(TestUrbanPrintFaults)
#include "tst_urbanprintfaults.moc"
