// The report viewer windows: caption, place (inside the main window or top level), the report
// shown, a second print into an open viewer, several viewers at once, the viewer filling the
// window, the backdrop on close, and a print whose rows cannot be read.
#include "platform/db/db.h"
#include "shell/backdrop.h"
#include "shell/reportviewers.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>

using namespace shell;

namespace {

using ShowFn = std::function<ReportWindow *(std::shared_ptr<report::Report>)>;

// Finds a show function by window name, so that one data-driven test can run over viewer classes
// that are separate template instantiations. A name that is not a key yields an empty function,
// and calling that throws, so a row added to eachViewer_data needs an entry here too.
const QMap<QString, ShowFn> &viewers()
{
    static const QMap<QString, ShowFn> map = {
        {"polling", showReport<polling>},
        {"list_poll", showReport<list_poll>},
        {"polling_apm", showReport<polling_apm>},
        {"polling_par", showReport<polling_par>},
        {"polling_san", showReport<polling_san>},
        {"polling_vil", showReport<polling_vil>},
        {"pollingnigam", showReport<pollingnigam>},
        {"pollingnigam_apm", showReport<pollingnigam_apm>},
        {"pollingnigam_par", showReport<pollingnigam_par>},
        {"pollingnigam_san", showReport<pollingnigam_san>},
        {"res_pra_frm", showReport<res_pra_frm>},
        {"res_mem_frm", showReport<res_mem_frm>},
        {"res_bdc_frm", showReport<res_bdc_frm>},
        {"zila_pres", showReport<zila_pres>},
        {"zilamem", showReport<zilamem>},
    };
    return map;
}

// What a print window does before it shows a viewer: the rows, then the view over them.
void makeView(int rows)
{
    // Kept if already there and then emptied, so a test may call this more than once: 2 rows and
    // then 60 leave 60, not 62.
    db::execute("CREATE TABLE IF NOT EXISTS sample_rows (dnm TEXT, sno INTEGER, nm TEXT, cd TEXT, "
                "votes INTEGER)");
    db::execute("DELETE FROM sample_rows");
    // For rows = 3 the table holds sno 1 to 3, cd c1 to c3 and votes 1 to 3; dnm and nm are the
    // same in each row. With rows = 0 the view exists but is empty.
    db::Transaction t;
    for (int i = 1; i <= rows; ++i)
        db::execute("INSERT INTO sample_rows VALUES ('a', ?, 'jke', ?, ?)",
                    {i, QStringLiteral("c%1").arg(i), i});
    t.commit();
    db::recreateView("temp_sample", "SELECT * FROM sample_rows");
}

} // namespace

// Each test prints the same report, "sample", which reads the view temp_sample; what varies is the
// viewer class and the number of rows makeView put there.
class TestReportWindows : public GuiTestBase
{
    Q_OBJECT
private slots:
    void initTestCase() { GuiTestBase::initTestCase(); }
    // QtTest runs init and cleanup around each data row, so each viewer in eachViewer gets its own
    // start and end.
    void init() { GuiTestBase::init(); }
    void cleanup() { GuiTestBase::cleanup(); }

    void eachViewer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // True for a window of its own, false for one inside the main window's MDI area.
        QTest::addColumn<bool>("topLevel");
        const char *poll = "Polling Stations List";
        for (const char *n :
             {"polling", "polling_apm", "polling_par", "polling_san", "polling_vil"})
            QTest::newRow(n) << n << poll << false;
        QTest::newRow("list_poll") << "list_poll"
                                   << "List of Polling Stations & Places" << false;
        QTest::newRow("pollingnigam") << "pollingnigam"
                                      << "Voter List" << false;
        for (const char *n : {"pollingnigam_apm", "pollingnigam_par", "pollingnigam_san"})
            QTest::newRow(n) << n << "Voter List" << true;
        for (const char *n : {"res_pra_frm", "res_mem_frm", "res_bdc_frm", "zila_pres", "zilamem"})
            QTest::newRow(n) << n << "Result" << false;
    }

    void eachViewer()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, topLevel);
        makeView(3);
        first_hide(); // as the menu item of the print window left it
        ReportWindow *w = viewers().value(name)(report::newReport("sample"));
        // Also proves that the map pairs the name with the right class.
        QCOMPARE(w->objectName(), name);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->isTopLevelForm(), topLevel);
        QCOMPARE(w->isWindow(), topLevel);
        // A top level viewer has no sub-window, which is why the MDI area is compared only for the
        // others.
        QCOMPARE(w->subWindow() != nullptr, !topLevel);
        if (!topLevel)
            QCOMPARE(w->subWindow()->mdiArea(), main()->mdiArea());
        QCOMPARE(w->CRViewer1->pageCount(), 1);
        // The codes come from the cd column, in the order the rows were inserted.
        QCOMPARE(w->CRViewer1->pageModel().pages.first().textsOf("Code"),
                 (QStringList{"c1", "c2", "c3"}));
        // Retried, as the layout may settle only once events have been processed.
        QTRY_COMPARE(w->CRViewer1->geometry(), w->rect());
        // The backdrop stays hidden while the viewer is open and returns only after the unload.
        QVERIFY(!first_visible());
        w->unload();
        QTRY_VERIFY(first_visible());
    }

    void secondPrintShowsTheNewReport()
    {
        makeView(2);
        first_hide();
        auto *w = showReport<list_poll>(report::newReport("sample"));
        // Takes the front from the first viewer; without it, the later check that the second print
        // raises that window would prove nothing.
        auto *other = showReport<polling>(report::newReport("sample")); // now in front
        QCOMPARE(main()->mdiArea()->activeSubWindow(), other->subWindow());
        makeView(60); // the print window re-creates the view with new choices
        auto *again = showReport<list_poll>(report::newReport("sample"));
        QCOMPARE(again, w); // the same window, come to the front
        QCOMPARE(main()->mdiArea()->activeSubWindow(), w->subWindow());
        // The 60 rows need three pages where 2 rows needed few, so stale contents would show here.
        QCOMPARE(w->CRViewer1->pageCount(), 3);
        QCOMPARE(w->CRViewer1->currentPage(), 1);
        QCOMPARE(w->CRViewer1->pageModel().pages.last().textOf("TotalRows"), "60");
        // The other viewer keeps the 2 rows it was printed with, though the view beneath it now
        // gives 60.
        QCOMPARE(other->CRViewer1->pageModel().pages.last().textOf("TotalRows"), "2");
    }

    void twoRevisionViewersOpenAtOnce()
    {
        makeView(1);
        auto *additions = showReport<polling_par>(report::newReport("sample"));
        auto *deletions = showReport<polling_apm>(report::newReport("sample"));
        // The two viewers are of different classes, so one is cast to the common base to make the
        // pointers comparable.
        QVERIFY(additions != static_cast<ReportWindow *>(deletions));
        QVERIFY(additions->isLoaded() && deletions->isLoaded());
        // At least two, since other windows may be open in the area as well.
        QCOMPARE(main()->mdiArea()->subWindowList().size() >= 2, true);
        deletions->unload();
        QVERIFY(additions->isLoaded());
    }

    void viewerFillsTheWindow()
    {
        makeView(1);
        auto *w = showReport<res_bdc_frm>(report::newReport("sample"));
        QMdiSubWindow *sub = w->subWindow();
        QTRY_COMPARE(w->CRViewer1->geometry(), w->rect());
        // Out of any maximized state first, so that the size set next takes effect.
        sub->showNormal();
        sub->resize(500, 380);
        QTRY_COMPARE(w->CRViewer1->geometry(), w->rect());
        QCOMPARE(w->CRViewer1->size(), QSize(w->width(), w->height()));
        sub->showMaximized();
        QTRY_COMPARE(w->CRViewer1->geometry(), w->rect());
        // The sub-window was 500 wide, frame included, so a form wider than that shows that
        // maximizing really enlarged it and the viewer followed a real change.
        QVERIFY(w->width() > 500);
    }

    // A print whose rows cannot be read opens no viewer and leaves an open one as it was: the
    // error, in a print's words, reaches the print window's handler.
    void rowsThatCannotBeReadOpenNoViewer()
    {
        first_hide();
        // Gives the error's message, or "shown" if the print went through, so the callers can tell
        // the two outcomes apart by text.
        auto unread = [] {
            try {
                showReport<zilamem>(report::newReport("sample")); // no view temp_sample
            } catch (const report::Error &e) {
                return e.message();
            }
            return QStringLiteral("shown");
        };
        const QString said = unread();
        // Only the opening words are fixed; the text is printed in full if they differ.
        QVERIFY2(said.startsWith("The report \"Sample list\" could not be printed. "),
                 qPrintable(said));
        QVERIFY(!viewer("zilamem"));
        // No busy cursor may be left behind when the print ends in an exception.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        makeView(2);
        ReportWindow *w = showReport<zilamem>(report::newReport("sample"));
        QCOMPARE(w->CRViewer1->pageCount(), 1);
        // Makes the next print fail while a viewer of the same class is open with good pages.
        db::execute("DROP VIEW temp_sample");
        QVERIFY(unread() != QLatin1String("shown"));
        QCOMPARE(viewer("zilamem"), w);
        QCOMPARE(w->CRViewer1->pageCount(), 1);
        // The failure is reported by the exception alone, not inside the viewer that is still
        // open.
        QVERIFY(!w->CRViewer1->findChild<QLabel *>("ErrorText")->isVisible());
    }
};

// Supplies main with the application object; the moc file is included below because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_MAIN(TestReportWindows)
#include "tst_reportwindows.moc"
