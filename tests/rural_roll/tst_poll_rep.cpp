// The printed original roll: the choice window's lists, the view it re-creates (exactly the
// chosen station's voters), the viewer it opens (also a second time while open), the printed
// pages, and a view that cannot be re-created.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/glyph/glyph.h"
#include "platform/report/report.h"
#include "rural_roll/poll_rep.h"
#include "rural_roll/rollprint.h"
#include "shell/backdrop.h"
#include "shell/reportviewers.h"
#include "tests/common/guitestbase.h"

#include <QDir>
#include <QFontMetricsF>
#include <QProcess>
#include <QSqlRecord>

using rural_roll::poll_rep;

namespace {

const QString kViewer = QStringLiteral("polling"); // the viewer of the roll print

// The longest name (30 characters), relative's name and address (15) the roll windows take.
const QString kLongName = QStringLiteral("ckyd`\".k izlkn JhokLro mQZ cky");
const QString kLongRelative = QStringLiteral("jk/ks”;ke izlkn JhokLro mQZ jk");
const QString kLongAddress = QStringLiteral("123@ekS0 jkeuxj");

} // namespace

class TestPollRep : public GuiTestBase
{
    Q_OBJECT

    poll_rep *w = nullptr;

    // Station "LFky 1" is the text of a place in block "cjkSyh" of "vkxjk", of a place in block
    // "Nkrk" of the same district and of a place in district "eFkqjk".
    void seed()
    {
        db::execute(QStringLiteral(
            "INSERT INTO ele_loc VALUES "
            "('05@03@1', 'vkxjk', 'cjkSyh', 'xk1', 'xzke1', 'dsUnz 1', 'LFky 1'), "
            "('05@03@2', 'vkxjk', 'cjkSyh', 'xk2', 'xzke2', 'dsUnz 2', 'LFky 2'), "
            "('05@04@1', 'vkxjk', 'Nkrk', 'Nk1', 'xzke3', 'dsUnz 3', 'LFky 1'), "
            "('07@01@1', 'eFkqjk', 'cjkSyh', 'e1', 'xzke4', 'dsUnz 4', 'LFky 1'), "
            "('05@03@3', 'vkxjk', 'cjkSyh', 'xk3', 'xzke5', 'dsUnz 5', 'jke''s LFky')"));
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES "
                                   "('05@03@1', 2, '1', 'g1', 'lhrk', 'jke', 'L=h', 25, 'X'), "
                                   "('05@03@1', 1, '1', 'g1', 'jke', 'n\"kjFk', 'iq0', 30, NULL), "
                                   "('05@03@1', 3, '2', 'g2', 'y{e.k', 'n\"kjFk', 'iq0', 28, ' '), "
                                   "('05@03@2', 1, '1', 'g9', 'xhrk', 'eksgu', 'L=h', 40, NULL), "
                                   "('05@04@1', 1, '1', 'g5', 'vU;', 'vU;', 'iq0', 50, NULL), "
                                   "('07@01@1', 1, '1', 'g6', 'nwj', 'nwj', 'iq0', 60, NULL), "
                                   "('05@03@3', 1, '1', 'g7', 'gfj', 'gj', 'iq0', 33, NULL)"));
    }

    void open()
    {
        triggerAction(QStringLiteral("mvotmenu"));
        w = qobject_cast<poll_rep *>(window(QStringLiteral("poll_rep")));
        QVERIFY(w);
        activate();
    }

    void choose(const QString &district, const QString &block, const QString &station)
    {
        w->Combo3->setFocus();
        w->Combo3->setText(district);
        w->Combo2->setFocus(); // fills the block list
        w->Combo2->setText(block);
        w->Combo1->setFocus(); // fills the station list
        w->Combo1->setText(station);
    }

private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        GuiTestBase::init();
        seed();
    }
    void cleanup()
    {
        w = nullptr;
        GuiTestBase::cleanup();
    }

    void listsOfTheChoiceWindow()
    {
        open();
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Polling Place Wise "));
        // Districts and blocks that have polling places, each once.
        QCOMPARE(items(w->Combo3), (QStringList{"eFkqjk", "vkxjk"}));
        choose(QStringLiteral("vkxjk"), QString(), QString());
        QCOMPARE(items(w->Combo2), (QStringList{"Nkrk", "cjkSyh"}));
        choose(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QString());
        QCOMPARE(items(w->Combo1), (QStringList{"LFky 1", "LFky 2", "jke's LFky"}));
        // Another district, straight to the station box: the new district with the block text.
        w->Combo3->setFocus();
        w->Combo3->setText(QStringLiteral("eFkqjk"));
        w->Combo1->setFocus();
        QCOMPARE(items(w->Combo1), QStringList{"LFky 1"});
        choose(QStringLiteral("[kkyh"), QString(), QString());
        QCOMPARE(items(w->Combo2), QStringList{});
        QCOMPARE(items(w->Combo1), QStringList{});
    }

    // On a server a print sends its view's re-creation and one read of it: no more round trips
    // (a liveness probe, a catalog query) than those.
    void printSendsItsViewAndOneRead()
    {
        if (!ServerStatementLog::available())
            QSKIP("needs the test server's log");
        open();
        choose(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("LFky 1"));
        w->Command1->click(); // the first print of a run also clears a stored view once
        QTRY_VERIFY(viewer(kViewer));
        viewer(kViewer)->close();
        open();
        choose(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("LFky 2"));
        const ServerStatementLog log;
        w->Command1->click();
        QStringList kinds;
        const QStringList sent = log.statements();
        for (const QString &statement : sent)
            kinds << statement.section(u':', 1).trimmed().section(u' ', 0, 2).toUpper();
        QVERIFY2(kinds == (QStringList{"BEGIN;DROP VIEW IF", "CREATE TEMP VIEW", "COMMIT",
                                       "SELECT * FROM"}),
                 qPrintable(sent.join(u'\n')));
    }

    // The view holds the chosen station's voters only (not those of places elsewhere with the
    // same station text), marked voters too, with the columns the definition reads.
    void printShowsTheChosenStationAndCloses()
    {
        open();
        choose(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("LFky 1"));
        w->Command1->click();
        QCOMPARE(column(QStringLiteral("SELECT cd || '/' || sno || '/' || coalesce(del, '-') "
                                       "FROM temp1 ORDER BY cd, sno")),
                 (QStringList{"05@03@1/1/-", "05@03@1/2/X", "05@03@1/3/ "}));
        QCOMPARE(viewColumns(QStringLiteral("temp1")),
                 (QStringList{"cd", "dist", "tah", "grampan", "inc_gram", "poll_statnmcd",
                              "poll_placenmcd", "sno", "vno", "add_hno", "nm", "fh_nm", "sex",
                              "age", "del"}));
        QTRY_VERIFY(!forms::findForm(QStringLiteral("poll_rep")));
        QVERIFY(!shell::first_visible());
        QVERIFY(viewer(kViewer));
        QCOMPARE(viewer(kViewer)->windowTitle(), QStringLiteral("Polling Stations List"));
        QCOMPARE(printed(kViewer, QStringLiteral("Serial")), (QStringList{"1", "2", "3"}));
        QCOMPARE(printed(kViewer, QStringLiteral("Name")), (QStringList{"jke", "lhrk", "y{e.k"}));
        QCOMPARE(printed(kViewer, QStringLiteral("Mark")), (QStringList{"", "X", " "}));
        const report::Page &page = viewer(kViewer)->CRViewer1->pageModel().pages.at(0);
        QCOMPARE(page.textOf(QStringLiteral("Dist")), QStringLiteral("vkxjk"));
        QCOMPARE(page.textOf(QStringLiteral("Block")), QStringLiteral("cjkSyh"));
        QCOMPARE(page.textOf(QStringLiteral("Station")), QStringLiteral("LFky 1"));
        QCOMPARE(page.textOf(QStringLiteral("Grampan")), QStringLiteral("xk1"));
        QCOMPARE(page.textOf(QStringLiteral("TotalCount")), QStringLiteral("3"));

        // A second print while the viewer is open shows the new station in the same viewer.
        shell::ReportWindow *first = viewer(kViewer);
        open();
        choose(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("LFky 2"));
        w->Command1->click();
        QCOMPARE(viewer(kViewer), first);
        QCOMPARE(printed(kViewer, QStringLiteral("Name")), QStringList{"xhrk"});

        viewer(kViewer)->close();
        QTRY_VERIFY(shell::first_visible());
    }

    void stationTextWithAnApostrophe()
    {
        open();
        choose(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("jke's LFky"));
        forms::clearShownMessages();
        w->Command1->click();
        QCOMPARE(forms::shownTexts(), QStringList{});
        QCOMPARE(printed(kViewer, QStringLiteral("Name")), QStringList{"gfj"});
    }

    void stationWithoutVotersOpensAnEmptyRoll()
    {
        open();
        choose(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("LFky 9"));
        w->Command1->click();
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM temp1")), QStringList{"0"});
        QVERIFY(viewer(kViewer));
        QCOMPARE(printed(kViewer, QStringLiteral("Serial")), QStringList{});
    }

    void closingWithoutPrintingShowsTheBackdrop_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Close button") << true;
        QTest::newRow("title bar") << false;
    }
    void closingWithoutPrintingShowsTheBackdrop()
    {
        QFETCH(bool, byButton);
        open();
        QVERIFY(!shell::first_visible());
        if (byButton)
            w->Command2->click();
        else
            w->close();
        QTRY_VERIFY(!forms::findForm(QStringLiteral("poll_rep")));
        QTRY_VERIFY(shell::first_visible());
    }

    // An object in the way of the view: the database's message, no viewer with an old roll, and
    // the window stays for another try.
    void viewThatCannotBeMadeIsReported()
    {
        db::execute(QStringLiteral("CREATE %1 temp1 (x TEXT)").arg(objectInTheWayOfAView()));
        open();
        choose(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("LFky 1"));
        forms::clearShownMessages();
        w->Command1->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(!viewer(kViewer));
        QVERIFY(forms::findForm(QStringLiteral("poll_rep")));
    }

    // The roll of a station of 70 voters as a PDF: several pages, each with its place heading
    // and column heads; serial numbers and page numbers read back.
    void printedRollAsPdf()
    {
        db::Transaction t;
        for (int i = 1; i <= 70; ++i)
            db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@2', ?, ?, ?, ?, ?, "
                                       "?, ?, NULL)"),
                        {i + 1, QString::number(i / 10 + 1), QStringLiteral("%1@2").arg(i),
                         i % 2 ? QStringLiteral("jke dqekj %1").arg(i)
                               : QStringLiteral("lhrk nsoh %1").arg(i),
                         QStringLiteral("n'kjFk izlkn"),
                         i % 2 ? QStringLiteral("iq0") : QStringLiteral("L=h"), 18 + i % 60});
        t.commit();
        rural_roll::createOriginalRollView(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"),
                                           QStringLiteral("LFky 2"));
        const report::PageModel model = report::newReport(QStringLiteral("com_poll1"))->run();
        QVERIFY(model.pages.size() >= 2);
        for (const report::Page &p : model.pages) {
            QCOMPARE(p.textOf(QStringLiteral("Station")), QStringLiteral("LFky 2"));
            QVERIFY(!p.textOf(QStringLiteral("HeadName")).isNull());
        }
        const QString dir = qEnvironmentVariable("KESTAVO_KEEP_PDF", QDir::tempPath());
        const QString pdf = dir + QStringLiteral("/original-roll.pdf");
        report::exportPdf(model, pdf, QStringLiteral("Polling Stations List"));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        if (!p.waitForStarted())
            QSKIP("pdftotext is not installed");
        QVERIFY(p.waitForFinished());
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *s : {"05@03@2", "71", "मतदाता"})
            QVERIFY2(text.contains(QString::fromUtf8(s)), s);
    }

    // The longest name, relative's name and address that the roll windows take print whole.
    void longestEntriesPrintWhole()
    {
        db::execute(
            QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@2', 2, '1234567890', ?, ?, "
                           "?, 'L=h', 104, 'X')"),
            {kLongAddress, kLongName, kLongRelative});
        rural_roll::createOriginalRollView(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"),
                                           QStringLiteral("LFky 2"));
        const report::PageModel model = report::newReport(QStringLiteral("com_poll1"))->run();
        QCOMPARE(model.pages.first().textsOf(QStringLiteral("Name")).last(), kLongName);
        QVERIFY(fitsItsBox(model, {"Address", "Name", "Relative", "Sex", "Age", "Mark"}));
    }
};

QTEST_MAIN(TestPollRep)
#include "tst_poll_rep.moc"
