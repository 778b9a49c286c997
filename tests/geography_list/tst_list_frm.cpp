// The printed list of polling stations: the choice window's lists, the view it re-creates, the
// viewer it opens (also a second time while open), the report's pages, and a view that cannot be
// re-created.
#include "app/registerall.h"
#include "geography/list_frm.h"
#include "platform/db/db.h"
#include "platform/glyph/glyph.h"
#include "platform/report/report.h"
#include "shell/backdrop.h"
#include "shell/reportviewers.h"
#include "tests/common/guitestbase.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using geography::list_frm;

namespace {

// The station column of every page of the open viewer, in print order.
QStringList printedStations()
{
    auto *v = qobject_cast<shell::ReportWindow *>(forms::findForm(QStringLiteral("list_poll")));
    if (!v)
        return {QStringLiteral("no viewer")};
    QStringList out;
    for (const report::Page &p : v->CRViewer1->pageModel().pages)
        out << p.textsOf(QStringLiteral("Station"));
    return out;
}

} // namespace

class TestListFrm : public GuiTestBase
{
    Q_OBJECT

    list_frm *w = nullptr;

    // Two districts with places in two blocks of district "vkxjk"; district "[kkyh" has none.
    void seed()
    {
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (7, 'eFkqjk'), "
                                   "(9, '[kkyh')"));
        db::execute(
            QStringLiteral("INSERT INTO ele_loc VALUES "
                           "('05@03@2', 'vkxjk', 'cjkSyh', 'xk1', 'v', 'dsUnz 2', 'LFky 2'), "
                           "('05@03@1', 'vkxjk', 'cjkSyh', 'xk1', 'v', 'dsUnz 1', 'LFky 1'), "
                           "('05@03@3', 'vkxjk', 'cjkSyh', 'xk2', 'e', 'dsUnz 3', 'LFky 3'), "
                           "('05@04@1', 'vkxjk', 'Nkrk', 'Nk1', 'f', 'dsUnz 4', 'LFky 4'), "
                           "('07@01@1', 'eFkqjk', 'cjkSyh', 'e1', 'g', 'dsUnz 5', 'LFky 5')"));
    }

    void open()
    {
        triggerAction(QStringLiteral("mpol"));
        w = qobject_cast<list_frm *>(window(QStringLiteral("list_frm")));
        QVERIFY(w);
    }

    void choose(const QString &district, const QString &block)
    {
        w->Combo1->setFocus();
        w->Combo1->setText(district);
        w->Combo2->setFocus(); // fills the block list
        w->Combo2->setText(block);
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
    void cleanup() { GuiTestBase::cleanup(); }

    void listsOfTheChoiceWindow()
    {
        open();
        QVERIFY(!shell::first_visible());
        // Every district, also one without places; blocks only where places are, by the
        // district name the places carry.
        QCOMPARE(items(w->Combo1), (QStringList{"vkxjk", "eFkqjk", "[kkyh"}));
        activate();
        choose(QStringLiteral("vkxjk"), QString());
        QCOMPARE(items(w->Combo2), (QStringList{"Nkrk", "cjkSyh"}));
        choose(QStringLiteral("[kkyh"), QString());
        QCOMPARE(items(w->Combo2), QStringList{});
        choose(QStringLiteral("eFkqjk"), QString());
        QCOMPARE(items(w->Combo2), QStringList{"cjkSyh"});
    }

    // A block look-up that fails leaves the box empty (no list of another district) and the
    // window usable.
    void failedBlockFillLeavesTheBoxEmpty()
    {
        open();
        activate();
        choose(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"));
        w->Combo1->setFocus();
        db::execute(QStringLiteral("ALTER TABLE ele_loc RENAME TO ele_loc_away"));
        forms::clearShownMessages();
        w->Combo2->setFocus();
        QCOMPARE(forms::shownTexts().size(), 1);
        QCOMPARE(items(w->Combo2), QStringList{});
        QVERIFY(w->Combo2->text().isEmpty());
        db::execute(QStringLiteral("ALTER TABLE ele_loc_away RENAME TO ele_loc"));
        choose(QStringLiteral("vkxjk"), QString());
        QCOMPARE(items(w->Combo2), (QStringList{"Nkrk", "cjkSyh"}));
    }

    void printShowsTheChosenBlockAndCloses()
    {
        open();
        choose(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"));
        w->Command1->click();
        QCOMPARE(column(QStringLiteral("SELECT cd FROM temp_loc ORDER BY cd")),
                 (QStringList{"05@03@1", "05@03@2", "05@03@3"}));
        QTRY_VERIFY(!forms::findForm(QStringLiteral("list_frm")));
        QVERIFY(!shell::first_visible());
        // Grouped by gram panchayat, codes in order within it.
        QCOMPARE(printedStations(), (QStringList{"LFky 1", "LFky 2", "LFky 3"}));
        auto *v = forms::findForm(QStringLiteral("list_poll"));
        // What was chosen, as shown: the PDF export names its file with it.
        QCOMPARE(qobject_cast<shell::ReportWindow *>(v)->Report->choice(),
                 (QStringList{glyph::toUnicode("vkxjk"), glyph::toUnicode("cjkSyh")}));
        const report::Page &page =
            qobject_cast<shell::ReportWindow *>(v)->CRViewer1->pageModel().pages.at(0);
        QCOMPARE(page.textOf(QStringLiteral("Dist")), QStringLiteral("vkxjk"));
        QCOMPARE(page.textOf(QStringLiteral("Block")), QStringLiteral("cjkSyh"));
        QCOMPARE(page.textsOf(QStringLiteral("Grampan")), (QStringList{"xk1", "xk2"}));
        QCOMPARE(page.textsOf(QStringLiteral("GroupCount")), (QStringList{"2", "1"}));
        QCOMPARE(page.textOf(QStringLiteral("TotalCount")), QStringLiteral("3"));

        // A second print while the viewer is open shows the new block in the same viewer.
        open();
        choose(QStringLiteral("vkxjk"), QStringLiteral("Nkrk"));
        w->Command1->click();
        QCOMPARE(forms::findForm(QStringLiteral("list_poll")), v);
        QCOMPARE(printedStations(), QStringList{"LFky 4"});

        v->close();
        QTRY_VERIFY(shell::first_visible());
    }

    void emptyChoiceGivesAnEmptyList()
    {
        open();
        w->Command1->click();
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM temp_loc")), QStringList{"0"});
        QVERIFY(forms::findForm(QStringLiteral("list_poll")));
        QCOMPARE(printedStations(), QStringList{});
    }

    void closingWithoutPrintingShowsTheBackdrop()
    {
        open();
        QVERIFY(!shell::first_visible());
        w->close();
        QTRY_VERIFY(shell::first_visible());
    }

    // An object in the way of the view: the database's message, no viewer with an old list,
    // and the window stays for another try.
    void viewThatCannotBeMadeIsReported()
    {
        db::execute(QStringLiteral("CREATE %1 temp_loc (x TEXT)").arg(objectInTheWayOfAView()));
        open();
        choose(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"));
        forms::clearShownMessages();
        w->Command1->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(!forms::findForm(QStringLiteral("list_poll")));
        QVERIFY(forms::findForm(QStringLiteral("list_frm")));
    }

    // The list of a block of 30 places as a PDF: Latin text (codes, page numbers) reads back.
    void printedListAsPdf()
    {
        db::Transaction t;
        for (int i = 1; i <= 30; ++i)
            db::execute(
                QStringLiteral("INSERT INTO ele_loc VALUES (?, 'vkxjk', 'jkeiqj', ?, "
                               "'jkeiqj] lhriqj', ?, ?)"),
                {QStringLiteral("05@09@%1").arg(i, 3, 10, QLatin1Char('0')),
                 QStringLiteral("xzke %1").arg((i - 1) / 8 + 1),
                 QStringLiteral("%1 izkFkfed fo|ky; jkeiqj").arg(i),
                 QStringLiteral("%1 izkFkfed fo|ky; jkeiqj d{k la[;k %2").arg(i).arg(i % 3 + 1)});
        t.commit();
        geography::createPollingStationView(QStringLiteral("vkxjk"), QStringLiteral("jkeiqj"));
        const report::PageModel model = report::newReport(QStringLiteral("list"))->run();
        QVERIFY(model.pages.size() >= 2);
        const QString dir = qEnvironmentVariable("KESTAVO_KEEP_PDF", QDir::tempPath());
        const QString pdf = dir + QStringLiteral("/polling-stations.pdf");
        report::exportPdf(model, pdf, QStringLiteral("List of Polling Stations & Places"));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        if (!p.waitForStarted())
            QSKIP("pdftotext is not installed");
        QVERIFY(p.waitForFinished());
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *code : {"05@09@001", "05@09@017", "05@09@030"})
            QVERIFY2(text.contains(QLatin1String(code)), code);
        QVERIFY(text.contains(QStringLiteral("Page")));
    }
};

QTEST_MAIN(TestListFrm)
#include "tst_list_frm.moc"
