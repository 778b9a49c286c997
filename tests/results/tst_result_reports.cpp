// The result print windows driven through their menu items: the lists they offer, the view a
// print re-creates (exactly the rows of the chosen keys), the viewer it opens (also a second time
// while open), an empty year, a district name with an apostrophe, the pradhan / ward member
// window keeping the kind of its menu item, failures that leave the program running, and the five
// sheets as PDFs.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/glyph/glyph.h"
#include "platform/report/report.h"
#include "results/resultchoiceform.h"
#include "results/resultprint.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"
#include "tests/common/guitestbase.h"

#include <QDir>
#include <QProcess>

using results::ResultChoiceForm;
using results::ResultSheet;

// QTest needs the type as a metatype to hold it in a data column and to fetch it with QFETCH. The
// macro has to stay at global scope, ahead of the first addColumn<ResultSheet>.
Q_DECLARE_METATYPE(ResultSheet)

namespace {

// These names are written in the glyph encoding, just as the tables hold them, so they must not be
// tidied into readable text. seed() repeats two of the district names as SQL literals, so a change
// here has to be made there too.
const QString kAgra = QStringLiteral("vkxjk");
const QString kMathura = QStringLiteral("eFkqjk");
const QString kShah = QStringLiteral("'kkgtgk¡iqj"); // holds an apostrophe (a letter here)
const QString kBarauli = QStringLiteral("cjkSyh");
const QString kChhata = QStringLiteral("Nkrk");
const QString kAdhyaksh = QStringLiteral("v/;{k ftyk iapk;r");
const QString kUpadhyaksh = QStringLiteral("mik/;{k ftyk iapk;r");

// The winner's column of each sheet's table.
QString winnerColumn(ResultSheet sheet)
{
    // viewWinners() uses this name against the sheet's view and not its table, so the view has to
    // offer the column under the same name.
    return sheet == ResultSheet::ZilaMembers ? QStringLiteral("can_nm") : QStringLiteral("win_can");
}

// Sorts by winner name, not by serial number. The two orders agree for the seeded rows because
// their names end in the serial number: P1, P2, P4. That is why one expected list can serve for
// both the view and the printed sheet.
QStringList viewWinners(ResultSheet sheet)
{
    // Column and view names cannot be bound as SQL parameters, so they are put into the text. The
    // first argument fills both places of %1.
    return db::column(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                          .arg(winnerColumn(sheet), results::sheetView(sheet)));
}

// Gives the form name under which the sheet's viewer is looked up. These are names of the viewers,
// not of the choice windows in addSheets().
QString viewerName(ResultSheet sheet)
{
    switch (sheet) {
    case ResultSheet::Pradhan:
        return QStringLiteral("res_pra_frm");
    case ResultSheet::WardMember:
        return QStringLiteral("res_mem_frm");
    case ResultSheet::BdcMember:
        return QStringLiteral("res_bdc_frm");
    case ResultSheet::Presidents:
        return QStringLiteral("zila_pres");
    case ResultSheet::ZilaMembers:
        return QStringLiteral("zilamem");
    }
    // Reached only by a value that has no case above.
    return {};
}

// Null when no form of that name is found and also when the form is not a report window, so the
// result doubles as the check that a viewer is open.
shell::ReportWindow *viewer(ResultSheet sheet)
{
    return qobject_cast<shell::ReportWindow *>(forms::findForm(viewerName(sheet)));
}

// The winners' column of every page of the sheet's open viewer, in print order.
QStringList printedWinners(ResultSheet sheet)
{
    // A missing viewer gives a marker text instead of an empty list. Otherwise a print that opened
    // nothing would pass where an empty sheet is expected, as in emptyYearPrintsAnEmptySheet().
    shell::ReportWindow *v = viewer(sheet);
    if (!v)
        return {QStringLiteral("no viewer")};
    QStringList out;
    for (const report::Page &p : v->CRViewer1->pageModel().pages)
        out << p.textsOf(QStringLiteral("Winner"));
    return out;
}

// One result of the sheet's table: district, block (ignored by the zila panchayat tables),
// year, winner; n gives the serial number, votes and (zila members) the constituency number.
void addResult(ResultSheet sheet, const QString &dist, const QString &tah, const QString &yr,
               const QString &winner, int n, const QString &post = QString())
{
    const QString symbol = QStringLiteral("gy");
    switch (sheet) {
    case ResultSheet::Pradhan:
        // The INSERTs name no columns, so the values must follow the table's column order exactly,
        // and that order differs from sheet to sheet. Here the serial number comes first; for ward
        // and bdc members it comes third, after district and block.
        db::execute(QStringLiteral("INSERT INTO Result_Pradhan VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {n, dist, tah, QStringLiteral("xzke %1").arg(n), winner,
                     QStringLiteral("vukjf{kr"), symbol, 400 + n, QStringLiteral("jke yky"),
                     QStringLiteral("gkFkh"), 300 + n, yr});
        break;
    case ResultSheet::WardMember:
        // n % 15 + 1 keeps the fifth value between 1 and 15; n = 2 gives 3.
        db::execute(QStringLiteral("INSERT INTO Result_Wardmember VALUES "
                                   "(?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {dist, tah, n, QStringLiteral("xzke %1").arg(n), n % 15 + 1, winner,
                     QStringLiteral("L=h"), symbol, 120 + n, QStringLiteral("jke yky"),
                     QStringLiteral("gkFkh"), 80 + n, yr});
        break;
    case ResultSheet::BdcMember:
        db::execute(QStringLiteral("INSERT INTO Result_bdcmember VALUES "
                                   "(?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {dist, tah, n, QString::number(n), winner, QStringLiteral("fiNM+k oxZ"), symbol,
                     900 + n, QStringLiteral("jke yky"), QStringLiteral("gkFkh"), 700 + n, yr});
        break;
    // A caller that leaves out the post gets kAdhyaksh. The test is for a null string, so an empty
    // but non-null post would be stored as it is.
    case ResultSheet::Presidents:
        db::execute(
            QStringLiteral("INSERT INTO Result_Pres VALUES (?,?,?,?,?,?)"),
            {n, dist, post.isNull() ? kAdhyaksh : post, winner, QStringLiteral("vukjf{kr"), yr});
        break;
    // The year is bound as a number here and as text in the other four tables. A year that is not
    // a number would be stored as 0.
    case ResultSheet::ZilaMembers:
        db::execute(QStringLiteral("INSERT INTO Result_Zilamember VALUES (?,?,?,?,?,?)"),
                    {n, dist, winner, n, QStringLiteral("{ks«k %1").arg(n), yr.toInt()});
        break;
    }
}

} // namespace

// Each window test goes through open(), choose() and print(), which share the window in w. A
// successful print makes the choice window go away, so w has to be set by a new open() before the
// next choose(). The slots whose names end in _data supply the rows for the test of the same name.
class TestResultReports : public GuiTestBase
{
    Q_OBJECT

    ResultChoiceForm *w = nullptr;

    // In every table: two results of Agra / Barauli 2005 (X1, X2, stored in reverse order of
    // their numbers), one of Agra / Barauli 2010 (X3), one of Agra / Chhata 2005 (X4) and one of
    // Mathura / Barauli 2005 (X5), X being the sheet's letter.
    void seed()
    {
        // The third district gets no results, which shows that the district list comes from Dist
        // and not from the result tables.
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (12, 'eFkqjk'), "
                                   "(15, '[kkyh')"));
        // The letter starts the winner's name, so a row from the wrong table shows up in a
        // comparison. printShowsTheChosenRows() finds the same letters by the enumerator's number
        // and must be kept in step.
        const QList<std::pair<ResultSheet, QString>> sheets = {{ResultSheet::Pradhan, "P"},
                                                               {ResultSheet::WardMember, "W"},
                                                               {ResultSheet::BdcMember, "B"},
                                                               {ResultSheet::Presidents, "A"},
                                                               {ResultSheet::ZilaMembers, "Z"}};
        db::Transaction t;
        for (const auto &[sheet, x] : sheets) {
            // Number 2 goes in before number 1, so a sheet that printed in the order of insertion
            // would fail. The post matters to the presidents' table only; addResult() ignores it
            // for the others.
            addResult(sheet, kAgra, kBarauli, "2005", x + "2", 2, kUpadhyaksh);
            addResult(sheet, kAgra, kBarauli, "2005", x + "1", 1);
            addResult(sheet, kAgra, kBarauli, "2010", x + "3", 3);
            addResult(sheet, kAgra, kChhata, "2005", x + "4", 4);
            addResult(sheet, kMathura, kBarauli, "2005", x + "5", 5);
        }
        t.commit();
    }

    // Returns null when the window did not open or is of another class, which is why callers wrap
    // it in QVERIFY. The window is activated because choose() depends on focus changes, and an
    // inactive window may not receive them.
    ResultChoiceForm *open(const QString &item, const QString &name)
    {
        triggerAction(item);
        w = qobject_cast<ResultChoiceForm *>(window(name));
        if (w)
            activate();
        return w;
    }

    // Chooses as the user does: each list gets the focus (and is filled) before its text is set.
    void choose(const QString &district, const QString &block, const QString &year)
    {
        // The order matters: the later lists depend on the texts already set, so the district must
        // be in place before Combo2 gets the focus, and the block before Combo3 does.
        w->Combo1->setFocus();
        w->Combo1->setText(district);
        w->Combo2->setFocus();
        // Combo3 is null in windows without a block. There Combo2 holds the year and the block
        // argument is dropped, so callers can pass a block for every sheet.
        if (w->Combo3) {
            w->Combo2->setText(block);
            w->Combo3->setFocus();
            w->Combo3->setText(year);
        } else {
            w->Combo2->setText(year);
        }
    }

    // Earlier messages are cleared first, so forms::shownTexts() afterwards holds what this print
    // reported and nothing from opening the window or from a previous print.
    void print()
    {
        forms::clearShownMessages();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    }

    // Six menu items lead to five sheets and four windows. Pradhan and ward member share a window
    // but differ in sheet; adhyaksh and upadhyaksh share both, so their rows expect the same
    // results.
    static void addSheets()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<ResultSheet>("sheet");
        QTest::newRow("pradhan") << "mreppradhan"
                                 << "Res_Pradhan" << ResultSheet::Pradhan;
        QTest::newRow("ward member") << "mrepmem"
                                     << "Res_Pradhan" << ResultSheet::WardMember;
        QTest::newRow("bdc member") << "mrepbdc"
                                    << "Res_bdc" << ResultSheet::BdcMember;
        QTest::newRow("adhyaksh") << "mreppres"
                                  << "Res_Pres" << ResultSheet::Presidents;
        QTest::newRow("upadhyaksh") << "mrepupa"
                                    << "Res_Pres" << ResultSheet::Presidents;
        QTest::newRow("zila member") << "mrepzilamem"
                                     << "Res_zila" << ResultSheet::ZilaMembers;
    }

private slots:
    // The windows are registered before the base class starts, and so before any menu item is
    // triggered.
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    // QTest calls this before every data row, not once per test function. The base setup runs
    // first because seed() already writes to the database.
    void init()
    {
        GuiTestBase::init();
        seed();
    }
    void cleanup() { GuiTestBase::cleanup(); }

    void listsOfTheChoiceWindow_data() { addSheets(); }
    void listsOfTheChoiceWindow()
    {
        QFETCH(QString, item);
        // This local hides the window() function that open() calls, so tests with this column look
        // forms up through forms::findForm().
        QFETCH(QString, window);
        QFETCH(ResultSheet, sheet);
        QVERIFY(open(item, window));
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->sheet(), sheet);
        // Every district, also one without results.
        QCOMPARE(items(w->Combo1), (QStringList{kAgra, kMathura, QStringLiteral("[kkyh")}));
        if (w->Combo3) {
            // The year stays empty because this call serves only to fill the lists: focusing
            // Combo3 is enough to load the years.
            choose(kAgra, kBarauli, QString());
            // Barauli has results in two years but is listed once. Chhata comes first because a
            // capital N sorts before a small c.
            QCOMPARE(items(w->Combo2), (QStringList{kChhata, kBarauli}));
            QCOMPARE(items(w->Combo3), (QStringList{"2005", "2010"}));
            choose(kAgra, kChhata, QString());
            // Chhata has no 2010 result, so the year list must follow the block and be filled
            // again when the block changes.
            QCOMPARE(items(w->Combo3), QStringList{"2005"});
            choose(QStringLiteral("[kkyh"), QString(), QString());
            QCOMPARE(items(w->Combo2), QStringList{});
            QCOMPARE(items(w->Combo3), QStringList{});
        } else {
            // Without a block the years are those of the whole district, and they change with the
            // district alone.
            choose(kAgra, QString(), QString());
            QCOMPARE(items(w->Combo2), (QStringList{"2005", "2010"}));
            choose(kMathura, QString(), QString());
            QCOMPARE(items(w->Combo2), QStringList{"2005"});
        }
    }

    // The view holds exactly the chosen rows; the sheet shows them in serial order in its
    // viewer and the choice window is gone. A second print while the viewer is open shows the new
    // rows in the same viewer. The adhyaksh and upadhyaksh results print together.
    void printShowsTheChosenRows_data() { addSheets(); }
    void printShowsTheChosenRows()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(ResultSheet, sheet);
        QVERIFY(open(item, window));
        choose(kAgra, kBarauli, QStringLiteral("2005"));
        print();
        QCOMPARE(forms::shownTexts(), QStringList{});
        // Waits with the event loop running, since the choice window may only disappear after the
        // click has returned.
        QTRY_VERIFY(!forms::findForm(window));
        QVERIFY(!shell::first_visible());
        // Uses the enumerator's number as an index, so the letters must stand in the order of the
        // ResultSheet values, counted from 0. Zila members, as number 4, give Z.
        const QString letter = QStringLiteral("PWBAZ").mid(int(sheet), 1);
        // Without a block the district's other block comes too.
        const QStringList chosen = results::sheetHasBlock(sheet)
                                       ? QStringList{letter + "1", letter + "2"}
                                       : QStringList{letter + "1", letter + "2", letter + "4"};
        QCOMPARE(viewWinners(sheet), chosen);
        // Number 2 was stored first, so this list comes out right only if the report sorts by
        // serial number. The view check above cannot show that, because viewWinners() sorts for
        // itself.
        QCOMPARE(printedWinners(sheet), chosen);
        shell::ReportWindow *v = viewer(sheet);
        QCOMPARE(v->windowTitle(), QStringLiteral("Result"));
        // Page 0 exists at this point: the comparison above has already found winners on the
        // pages.
        const report::Page &page = v->CRViewer1->pageModel().pages.at(0);
        QCOMPARE(page.textOf(QStringLiteral("Dist")), kAgra);
        QCOMPARE(page.textOf(QStringLiteral("Year")), QStringLiteral("2005"));
        // Sheets without a block are expected to leave this field empty; QString compares a null
        // and an empty text as equal.
        QCOMPARE(page.textOf(QStringLiteral("Block")),
                 results::sheetHasBlock(sheet) ? kBarauli : QString());
        QCOMPARE(page.textOf(QStringLiteral("TotalCount")), QString::number(chosen.size()));
        // Follows serial numbers 1, 2 and 4. Only number 2 was seeded with a post of its own; the
        // other two have the default.
        if (sheet == ResultSheet::Presidents)
            QCOMPARE(page.textsOf(QStringLiteral("Post")),
                     (QStringList{kAdhyaksh, kUpadhyaksh, kAdhyaksh}));

        // The viewer is left open on purpose, so that this print meets an existing one.
        QVERIFY(open(item, window));
        choose(kAgra, kBarauli, QStringLiteral("2010"));
        print();
        // Compares the pointer with the first viewer: the same window object must be reused, not
        // replaced by a new one of the same name.
        QCOMPARE(forms::findForm(viewerName(sheet)), v);
        QCOMPARE(printedWinners(sheet), QStringList{letter + "3"});

        // The viewer is the last window open, and closing it has to bring back what
        // first_visible() reports.
        v->close();
        QTRY_VERIFY(shell::first_visible());
    }

    // No year chosen: an empty sheet, without a message.
    void emptyYearPrintsAnEmptySheet_data() { addSheets(); }
    void emptyYearPrintsAnEmptySheet()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(ResultSheet, sheet);
        QVERIFY(open(item, window));
        choose(kAgra, kBarauli, QString());
        print();
        QCOMPARE(forms::shownTexts(), QStringList{});
        // Checked before the rows are read, so that the empty list below stands for a view without
        // rows and not for a missing view.
        QVERIFY(db::viewExists(results::sheetView(sheet)));
        QCOMPARE(viewWinners(sheet), QStringList{});
        QCOMPARE(printedWinners(sheet), QStringList{});
        QVERIFY(!forms::findForm(window));
    }

    // A district name with an apostrophe (a letter of the glyph encoding) lists and prints.
    void apostropheInTheDistrict()
    {
        // The name is bound and not written into the SQL, since its apostrophe would end a literal
        // like those in seed().
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (20, ?)"), {kShah});
        addResult(ResultSheet::BdcMember, kShah, kBarauli, "2005", "S1", 1);
        // The second row covers the window without a block, which takes the year from Combo2.
        addResult(ResultSheet::ZilaMembers, kShah, QString(), "2010", "S2", 1);
        QVERIFY(open(QStringLiteral("mrepbdc"), QStringLiteral("Res_bdc")));
        choose(kShah, kBarauli, QStringLiteral("2005"));
        QCOMPARE(items(w->Combo2), QStringList{kBarauli});
        QCOMPARE(items(w->Combo3), QStringList{"2005"});
        print();
        QCOMPARE(forms::shownTexts(), QStringList{});
        QCOMPARE(printedWinners(ResultSheet::BdcMember), QStringList{"S1"});
        QVERIFY(open(QStringLiteral("mrepzilamem"), QStringLiteral("Res_zila")));
        choose(kShah, QString(), QStringLiteral("2010"));
        print();
        QCOMPARE(printedWinners(ResultSheet::ZilaMembers), QStringList{"S2"});
    }

    // The gram panchayat window keeps the kind of its menu item: a report item of another window
    // that sets the same flag does not switch it; its own other item opens it afresh.
    void pradhanWindowKeepsItsKind()
    {
        QVERIFY(open(QStringLiteral("mreppradhan"), QStringLiteral("Res_Pradhan")));
        triggerAction(QStringLiteral("mrp11")); // pcode "11", another window
        QCOMPARE(shell::pcode, QStringLiteral("11"));
        // The trigger above did not go through open(), so w still points to the first window.
        // Finding the same pointer shows that the other item neither replaced nor closed it.
        QCOMPARE(window(QStringLiteral("Res_Pradhan")), w);
        // The other window may have taken the focus, and choose() needs this one active again for
        // its lists to fill.
        activate();
        choose(kAgra, kBarauli, QStringLiteral("2005"));
        print();
        QVERIFY(viewer(ResultSheet::Pradhan));
        QVERIFY(!viewer(ResultSheet::WardMember));
        QCOMPARE(printedWinners(ResultSheet::Pradhan), (QStringList{"P1", "P2"}));

        QVERIFY(open(QStringLiteral("mreppradhan"), QStringLiteral("Res_Pradhan")));
        // Kept for the pointer comparison only. It must not be used after the next open(), which
        // may have removed that window.
        ResultChoiceForm *pradhan = w;
        QVERIFY(open(QStringLiteral("mrepmem"), QStringLiteral("Res_Pradhan")));
        QVERIFY(w != pradhan);
        QCOMPARE(w->sheet(), ResultSheet::WardMember);
        QVERIFY(!shell::first_visible());
    }

    // A load that fails says why and leaves the window usable; a view that cannot be re-created
    // gives the database's message, opens no viewer (it would show the last print's rows) and
    // keeps the window for another try.
    void failuresAreReported()
    {
        // With the table renamed, the query for the districts fails as soon as the window opens.
        db::execute(QStringLiteral("ALTER TABLE Dist RENAME TO Dist_away"));
        forms::clearShownMessages();
        QVERIFY(open(QStringLiteral("mrepbdc"), QStringLiteral("Res_bdc")));
        QCOMPARE(forms::shownTexts().size(), 1);
        QCOMPARE(items(w->Combo1), QStringList{});
        // The district can still be typed although its list is empty.
        choose(kAgra, kBarauli, QStringLiteral("2005"));
        // The years are read from the results and not from Dist, so the later lists work without
        // the district table.
        QCOMPARE(items(w->Combo3), (QStringList{"2005", "2010"}));
        // Put back before the next step, so that the view is the only thing left to fail.
        db::execute(QStringLiteral("ALTER TABLE Dist_away RENAME TO Dist"));

        // Takes the name of the bdc view with an object of another kind, so that the view cannot
        // be created again.
        db::execute(QStringLiteral("CREATE %1 temp_bdc (x TEXT)").arg(objectInTheWayOfAView()));
        print();
        // print() cleared the earlier messages, so this one message belongs to the failed view.
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(!viewer(ResultSheet::BdcMember));
        QCOMPARE(window(QStringLiteral("Res_bdc")), w);
        // Once the name is free, the second print runs without a new choose(): the window must
        // have kept the texts chosen before the failure.
        db::execute(QStringLiteral("DROP TABLE temp_bdc"));
        print();
        QCOMPARE(forms::shownTexts(), QStringList{});
        QCOMPARE(printedWinners(ResultSheet::BdcMember), (QStringList{"B1", "B2"}));
    }

    // Blanks are dropped even between digits, text after the leading digits is cut off, and a text
    // without leading digits gives 0. None of the seeded results has the year 0, so an empty
    // choice matches no row.
    void viewYear_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("year");
        QTest::newRow("year") << "2005"
                              << "2005";
        QTest::newRow("blanks") << " 20 10 "
                                << "2010";
        QTest::newRow("letters after") << "2008a"
                                       << "2008";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("letters") << "abc"
                                 << "0";
    }
    void viewYear()
    {
        QFETCH(QString, text);
        QFETCH(QString, year);
        QCOMPARE(results::viewYear(text), year);
    }

    // The five sheets with 34 results each, Hindi names and more than one page, as PDFs (kept in
    // $KESTAVO_KEEP_PDF when set): the figures and page numbers read back.
    void sheetsAsPdf_data()
    {
        QTest::addColumn<ResultSheet>("sheet");
        QTest::newRow("pradhan") << ResultSheet::Pradhan;
        QTest::newRow("ward member") << ResultSheet::WardMember;
        QTest::newRow("bdc member") << ResultSheet::BdcMember;
        QTest::newRow("presidents") << ResultSheet::Presidents;
        QTest::newRow("zila member") << ResultSheet::ZilaMembers;
    }
    // Works without menu or windows: it fills the table, creates the view, runs the report and
    // exports the pages, so a failure here points to the view or the report and not to the choice
    // window.
    void sheetsAsPdf()
    {
        QFETCH(ResultSheet, sheet);
        // With 12 first and 10 last names a pair repeats only after 60 steps, so the 34 winners
        // all have different names.
        const QStringList first{"राम", "सुनीता", "मोहन",  "कमला", "राजेश", "गीता",
                                "सुरेश", "शान्ति", "विनोद", "रेखा",  "अशोक", "पुष्पा"};
        const QStringList last{"यादव",   "देवी",  "सिंह", "शर्मा",  "वर्मा",
                               "कुशवाहा", "गुप्ता", "पाल", "चौहान", "निषाद"};
        const QStringList symbols{"हल",  "साइकिल", "हाथी", "छाता",
                                  "पतंग", "लालटेन",  "कुर्सी", "ताला चाबी"};
        const QStringList villages{"रामपुर",   "सीतापुर", "नगला खेमा", "बरौली अहीर", "पिनाहट",
                                   "कागारौल", "अछनेरा",  "शमसाबाद",  "फतेहाबाद"};
        // Taken from the database instead of being invented here. The table must hold at least one
        // row, because the size is used as a divisor in the loop.
        const QStringList categories = db::column(QStringLiteral("SELECT jnm FROM jati"));
        // The tables hold glyph-encoded text, so every readable name below has to pass through
        // this before it is stored.
        auto kd = [](const QString &u) { return glyph::fromUnicode(u); };
        const QString district = kd(QStringLiteral("फिरोजाबाद"));
        const QString block = kd(QStringLiteral("शिकोहाबाद"));
        db::Transaction t;
        for (int i = 1; i <= 34; ++i) {
            const QString winner = kd(first[i % first.size()] + " " + last[i % last.size()]);
            // For i = 1 this picks first[8] and last[4], while the winner has first[1] and
            // last[1]. The factor 5 with offset 3 never gives the winner's own first name, so
            // nobody runs against themselves.
            const QString runner =
                kd(first[(i * 5 + 3) % first.size()] + " " + last[(i * 3 + 1) % last.size()]);
            const QString sym = kd(symbols[i % symbols.size()]);
            const QString sym1 = kd(symbols[(i + 3) % symbols.size()]);
            const QString village = kd(villages[i % villages.size()]);
            const QString res = categories.value(i % categories.size());
            // Gives 400 to 1299 votes. For i = 1 that is 537, and the runner-up gets 537 - 20 - 53
            // = 464. The margin lies between 20 and 319, so the winner stays ahead and the lower
            // figure stays positive.
            const int votes = 400 + (i * 137) % 900;
            const int votes1 = votes - 20 - (i * 53) % 300;
            switch (sheet) {
            case ResultSheet::Pradhan:
                db::execute(
                    QStringLiteral("INSERT INTO Result_Pradhan VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {i, district, block, village, winner, res, sym, votes, runner, sym1, votes1,
                     "2010"});
                break;
            case ResultSheet::WardMember:
                // Dividing both figures by 4 keeps the winner ahead, because the margin is at
                // least 20: for i = 1 they are 134 and 116. The ward number runs from 1 to 11 and
                // starts again at i = 12.
                db::execute(QStringLiteral("INSERT INTO Result_Wardmember VALUES "
                                           "(?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                            {district, block, i, village, (i - 1) % 11 + 1, winner, res, sym,
                             votes / 4, runner, sym1, votes1 / 4, "2010"});
                break;
            case ResultSheet::BdcMember:
                db::execute(QStringLiteral("INSERT INTO Result_bdcmember VALUES "
                                           "(?,?,?,?,?,?,?,?,?,?,?,?)"),
                            {district, block, i, QString::number(i), winner, res, sym, votes * 3,
                             runner, sym1, votes1 * 3, "2010"});
                break;
            case ResultSheet::Presidents:
                // Odd numbers get one post and even numbers the other, so both occur on the sheet.
                db::execute(QStringLiteral("INSERT INTO Result_Pres VALUES (?,?,?,?,?,?)"),
                            {i, district, i % 2 ? kAdhyaksh : kUpadhyaksh, winner, res, "2010"});
                break;
            case ResultSheet::ZilaMembers:
                db::execute(QStringLiteral("INSERT INTO Result_Zilamember VALUES (?,?,?,?,?,?)"),
                            {i, district, winner, i, village, 2010});
                break;
            }
        }
        t.commit();
        results::createResultView(sheet, district, block, QStringLiteral("2010"));
        const report::PageModel model = report::newReport(results::sheetReport(sheet))->run();
        // Guards the purpose of the 34 rows: with a single page the checks below would say nothing
        // about page breaks.
        QVERIFY(model.pages.size() >= 2);
        QStringList printed;
        for (const report::Page &p : model.pages)
            printed << p.textsOf(QStringLiteral("Winner"));
        // Counted over all pages, so a row lost or printed twice at a page break changes the
        // number.
        QCOMPARE(printed.size(), 34);
        // The total is looked for on the last page and must cover the whole sheet, not just that
        // page.
        QCOMPARE(model.pages.last().textOf(QStringLiteral("TotalCount")), QStringLiteral("34"));

        // Each sheet's file is named after its report. Without the variable the files go to the
        // temporary directory.
        const QString dir = qEnvironmentVariable("KESTAVO_KEEP_PDF", QDir::tempPath());
        const QString pdf = dir + "/" + results::sheetReport(sheet) + ".pdf";
        report::exportPdf(model, pdf, QStringLiteral("Result"));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // The row is skipped only here, after the page checks have passed and the PDF has been
        // exported, so a machine without the tool still tests most of the path.
        if (!p.waitForStarted())
            QSKIP("pdftotext is not installed");
        QVERIFY(p.waitForFinished());
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // The year is the one text looked for in the extracted PDF; winners and totals were
        // compared on the page model above.
        QVERIFY(text.contains(QStringLiteral("2010")));
    }
};

// Supplies main() with the application object the windows need. The moc file has to be included at
// the end because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestResultReports)
#include "tst_result_reports.moc"
