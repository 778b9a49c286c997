// The shell: sign-in, splash, the menu (every item's window and flags), the backdrop rules,
// showing an open window, the help items, and the window helpers fitform and numfilter.
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/mainf.h"
#include "shell/registry.h"
#include "shell/startup.h"
#include "tests/common/guitestbase.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

// Drives the shell's windows with the Qt Test framework and checks what is on screen and what the
// shell's global flags hold afterwards. A static table states the expected menu: one test walks
// the live menu against it, and a data-driven test triggers its rows as cases. A small window
// class is registered under a real window's name, so that loading, resizing and unloading can be
// observed. Start-up tests run first, without a main window; the menu and helper tests follow,
// using the main window from their base class. The flags, message record, timer speed and help
// opener are process-wide, so a test must set or reset what it relies on.
struct Item
{
    // Zero is an entry on the menu bar, and each step up is one submenu deeper: mgram has 2
    // because it lies under mseatmenu (1), which lies under mpollmenu (0).
    int depth;
    // In the last four fields null means that the item must leave that global alone. A pcode
    // written as "not N" expects a changed value other than N. An empty target marks an item that
    // opens nothing, and "help" and "exit" are words for items tested separately, not window
    // names.
    const char *name, *caption, *target, *mode, *pcode, *revGram, *revType;
    // The expected result of first_visible() after the item has run. It is true for just two rows,
    // mfp3 and mpu21a.
    bool keepsFirst;
};

// Every item of the menu in its stored order, written out here independently of the menu table:
// depth, name, caption, the window it opens, the flags it sets and whether the backdrop stays.
const Item kItems[] = {
    {0, "mpollmenu", "&Polling Details", "", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mlocmenu", "&Location", "Mast_Ent", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mbooth", "Polling Station & Polling Booth", "Entry", nullptr, nullptr, nullptr, nullptr,
     false},
    {1, "mseatmenu", "Seat Reservation", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mgram", "Gram Panchyat Pr&adhan", "Seat_Res_Det", nullptr, "1", nullptr, nullptr, false},
    {2, "mmem1", "Gram Panchyat Member", "Seat_details", nullptr, "2", nullptr, nullptr, false},
    {2, "mkmem", "Kshetra Panchyat Member", "Seat_Res_Det", nullptr, "3", nullptr, nullptr, false},
    {2, "mzilmem", "&Zila Panchyat Member", "Seat_Res_Det", nullptr, "4", nullptr, nullptr, false},
    {2, "mpram", "Pramukh", "Seat_Res_Det", nullptr, "5", nullptr, nullptr, false},
    {1, "mres", "&Kestavo Result", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mnurespradhan", "Gram Panchyat Pradhan", "Result", nullptr, nullptr, nullptr, nullptr,
     false},
    {2, "mnuresmember", "Gram Panchyat Member", "Result_member", nullptr, "not 1", nullptr, nullptr,
     false},
    {2, "mnureskhetra", "BDC Member", "Result_member", nullptr, "1", nullptr, nullptr, false},
    {2, "mnuzpm", "Zila Panchyat Member", "Result_Zilamember", nullptr, nullptr, nullptr, nullptr,
     false},
    {2, "mnuresadya", "Zila Panchyat Adhyaksh", "Result_main", nullptr, "2", nullptr, nullptr,
     false},
    {2, "mnuresupa", "Zila Panchyat Upadhyaksh", "Result_main", nullptr, "3", nullptr, nullptr,
     false},
    {0, "mvotermenu", "&Voter Details", "", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mvot", "&Voter Details", "Voter_Entry", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mrevot", "Re-evaluated Voter Details", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mpar", "&Pariverdhan", "Entry_Mod1", nullptr, nullptr, "P", nullptr, false},
    {2, "msan", "&Sansodhan", "Entry_Mod1", nullptr, nullptr, "S", nullptr, false},
    {2, "mapr", "Vilopan / Apmarjan", "Entry_Mod1", nullptr, nullptr, "A", nullptr, false},
    {1, "mnomi_det", "N&omination Paper Details", "Nomination", nullptr, nullptr, nullptr, nullptr,
     false},
    {0, "mnagar", "Nagar Nigam/Palika", "", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mdi", "&Master", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mdis", "New District", "dist", "D", nullptr, nullptr, nullptr, false},
    {2, "mta", "New Tahsil", "dist", "T", nullptr, nullptr, nullptr, false},
    {2, "nnnm", "New Nagar Nigam", "dist", "N", nullptr, nullptr, nullptr, false},
    {1, "mnagloc", "Location", "Entry_nigam", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mnagvot", "Voter", "Voter_Entry_nigam", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mrevvot", "&Re-evaluated Voters", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mpv", "&Parivardhan", "Voter_Entry_nigam_rev", nullptr, nullptr, nullptr, "P", false},
    {2, "msv", "&Sansodhan", "Voter_Entry_nigam_rev", nullptr, nullptr, nullptr, "S", false},
    {2, "mrv", "&Vilopan/Apmargan", "Voter_Entry_nigam_rev", nullptr, nullptr, nullptr, "A", false},
    {0, "ment", "27 Performa's Entry", "", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mnper1", "Performa-1", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mper1", "Performa-1", "NOM_PAPER", "ad", "1", nullptr, nullptr, false},
    {2, "mper11", "Performa-1(1)", "Per11", "ad", "11", nullptr, nullptr, false},
    {2, "mper12", "Performa-1(2)", "NOM_PAPER", "ad", "12", nullptr, nullptr, false},
    {2, "mper13", "Performa-1(3)", "NOM_PAPER", "ad", "13", nullptr, nullptr, false},
    {2, "mper14", "Performa-1(4)", "NOM_PAPER", "ad", "14", nullptr, nullptr, false},
    {2, "mper15", "Performa-1(5)", "NOM_PAPER", "ad", "15", nullptr, nullptr, false},
    {2, "mper16", "Performa-1(6)", "NOM_PAPER", "ad", "16", nullptr, nullptr, false},
    {1, "mper2", "&Performa-2", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mper21", "Performa-2(1)", "NOM_PAPER", "ad", "21", nullptr, nullptr, false},
    {2, "mp21a", "Performa-2(1)-A", "NOM_DET", "ad", nullptr, nullptr, nullptr, false},
    {2, "mper22", "Performa-2(2)", "NOM_PAPER", "ad", "22", nullptr, nullptr, false},
    {2, "mpeer23", "Performa-2(3)", "NOM_PAPER", "ad", "23", nullptr, nullptr, false},
    {1, "mnuper3", "&Performa-3", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mfp3", "Performa-3", "Perform3", "ad", "3", nullptr, nullptr, true},
    {2, "mper31", "Performa-3(1)", "Performa3", "ad", "31", nullptr, nullptr, false},
    {2, "mper32", "Performa-3(2)", "Performa3", "ad", "32", nullptr, nullptr, false},
    {2, "mper33", "Performa-3(3)", "Performa3", "ad", "33", nullptr, nullptr, false},
    {2, "mnp34", "Performa-3(4)", "Performa34", "ad", nullptr, nullptr, nullptr, false},
    {1, "mfp4", "Per&forma-4", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mfp41", "Performa-4(1)", "Performa41", "ad", nullptr, nullptr, nullptr, false},
    {2, "mfp42", "Performa-4(2)", "Performa42", "ad", nullptr, nullptr, nullptr, false},
    {1, "mfp5", "Performa-5", "Performa5", "ad", nullptr, nullptr, nullptr, false},
    {1, "mfp6", "Perform&a-6", "Performa6", "ad", nullptr, nullptr, nullptr, false},
    {1, "mfper7", "P&erforma-7", "Performa7", "ad", nullptr, nullptr, nullptr, false},
    {1, "mnper8", "Per&forma-8", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mnp8", "Performa-8", "Performa8", "ad", nullptr, nullptr, nullptr, false},
    {2, "mper81", "Performa-8(1)", "Performa81", "ad", nullptr, nullptr, nullptr, false},
    {2, "mper82", "Performa-8(2)", "Performa82", "ad", nullptr, nullptr, nullptr, false},
    {1, "mfp9", "Per&forma-9", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mfp91", "Performa-9(1)", "Performa91", "ad", nullptr, nullptr, nullptr, false},
    {2, "mfp92", "Performa-9(2)", "Performa92", "ad", nullptr, nullptr, nullptr, false},
    {1, "mfp10", "Performa-10", "Performa10", "ad", nullptr, nullptr, nullptr, false},
    {0, "mnuup", "&Update", "", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mnuVoter", "&Voter Details", "Entry_Mod", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mup1", "&Performa-1", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mnpp1", "Performa-1", "NOM_PAPER", "up", "1", nullptr, nullptr, false},
    {2, "mup11", "Performa-1(1)", "Per11", "up", "11", nullptr, nullptr, false},
    {2, "mup12", "Performa-1(2)", "NOM_PAPER", "up", "12", nullptr, nullptr, false},
    {2, "mup13", "Performa-1(3)", "NOM_PAPER", "up", "13", nullptr, nullptr, false},
    {2, "mup14", "Performa-1(4)", "NOM_PAPER", "up", "14", nullptr, nullptr, false},
    {2, "mup15", "Performa-1(5)", "NOM_PAPER", "up", "15", nullptr, nullptr, false},
    {2, "mup16", "Performa-1(6)", "NOM_PAPER", "up", "16", nullptr, nullptr, false},
    {1, "mpu2", "&Performa-2", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mup21", "Performa-2(1)", "NOM_PAPER", "up", "21", nullptr, nullptr, false},
    {2, "mpu21a", "Performa-2(1)-A", "NOM_DET", "up", nullptr, nullptr, nullptr, true},
    {2, "mup22", "Performa-2(2)", "NOM_PAPER", "up", "22", nullptr, nullptr, false},
    {2, "mup23", "performa-2(3)", "NOM_PAPER", "up", "23", nullptr, nullptr, false},
    {1, "mnuper", "&Performa-3", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mup3", "Performa-3", "Perform3", "up", "3", nullptr, nullptr, false},
    {2, "mnuper31", "&Performa-3(1)", "Performa3", "up", "31", nullptr, nullptr, false},
    {2, "mnuper32", "&Performa-3(2)", "Performa3", "up", "32", nullptr, nullptr, false},
    {2, "mnuper33", "&Performa-3(3)", "Performa3", "up", "33", nullptr, nullptr, false},
    {2, "mup34", "Performa-3(4)", "Performa34", "up", nullptr, nullptr, nullptr, false},
    {1, "mup4", "Per&forma-4", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mup41", "Performa-4(1)", "Performa41", "up", nullptr, nullptr, nullptr, false},
    {2, "mup42", "Performa-4(2)", "Performa42", "up", nullptr, nullptr, nullptr, false},
    {1, "mup5", "P&erforma-5", "Performa5", "up", nullptr, nullptr, nullptr, false},
    {1, "mup6", "Perform&a-6", "Performa6", "up", nullptr, nullptr, nullptr, false},
    {1, "muper7", "&Performa-7", "Performa7", "up", nullptr, nullptr, nullptr, false},
    {1, "mup8", "Per&forma-8", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mupr8", "Performa-8", "Performa8", "up", "8", nullptr, nullptr, false},
    {2, "mup81", "Performa-8(1)", "Performa81", "up", "81", nullptr, nullptr, false},
    {2, "mup82", "Performa-8(2)", "Performa82", "up", "82", nullptr, nullptr, false},
    {1, "mup9", "Perform&a-9", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mup91", "Performa-9(1)", "Performa91", "up", nullptr, nullptr, nullptr, false},
    {2, "mup92", "Performa-9(2)", "Performa92", "up", nullptr, nullptr, nullptr, false},
    {1, "mup10", "Perf&orma-10", "Performa10", "up", nullptr, nullptr, nullptr, false},
    {0, "mrep", "&Report", "", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mpoll", "&Voter List", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mvotmenu", "&Original Voter List", "poll_rep", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mpoll_rev", "Revised Voter List", "poll_rep_rev", nullptr, nullptr, nullptr, nullptr,
     false},
    {1, "vnagr", "&Voter List Nagar", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "morgngr", "&Original Voter List", "rep", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mngrrev", "&Revised Voter List", "rep1", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mpol", "List of Polling Stations && Booths", "list_frm", nullptr, nullptr, nullptr,
     nullptr, false},
    {1, "meleres", "Kestavo Results", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mreppradhan", "Gram Panchyat Pradhan", "Res_Pradhan", nullptr, "not 11", nullptr, nullptr,
     false},
    {2, "mrepmem", "Gram Panchyat Member", "Res_Pradhan", nullptr, "11", nullptr, nullptr, false},
    {2, "mrepbdc", "BDC Member", "Res_bdc", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mrepzilamem", "Zila Panchyat Member", "Res_zila", nullptr, nullptr, nullptr, nullptr,
     false},
    {2, "mreppres", "Zila Panchyat Adhyaksh", "Res_Pres", nullptr, nullptr, nullptr, nullptr,
     false},
    {2, "mrepupa", "Zila Panchyat Upadhyaksh", "Res_Pres", nullptr, nullptr, nullptr, nullptr,
     false},
    {1, "mrp", "&Perform-1", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mrp1", "Performa-1", "Per1_frm", nullptr, "1", nullptr, nullptr, false},
    {2, "mrp11", "performa-1(1)", "Per7_rep", nullptr, "11", nullptr, nullptr, false},
    {2, "mrp12", "Performa-1(2)", "Per1_frm", nullptr, "12", nullptr, nullptr, false},
    {2, "mrp13", "Performa-1(3)", "Per1_frm", nullptr, "13", nullptr, nullptr, false},
    {2, "mrp14", "Performa-1(4)", "Per1_frm", nullptr, "14", nullptr, nullptr, false},
    {2, "mrp15", "Performa-1(5)", "Per1_frm", nullptr, "15", nullptr, nullptr, false},
    {2, "mrp16", "performa-1(6)", "Per1_frm", nullptr, "16", nullptr, nullptr, false},
    {1, "mrp2", "P&erforma-2", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mrp21", "Performa-2(1)", "Per1_frm", nullptr, "21", nullptr, nullptr, false},
    {2, "mrp21a", "Performa-2(1)-A", "Per1_frm", nullptr, "21a", nullptr, nullptr, false},
    {2, "mrp22", "Performa-2(2)", "Per1_frm", nullptr, "22", nullptr, nullptr, false},
    {2, "mrp23", "Performa-2(3)", "Per1_frm", nullptr, "23", nullptr, nullptr, false},
    {1, "mnuper3_rep", "&Performa-3", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mrp3", "Performa-3", "Per3_rep", nullptr, "3", nullptr, nullptr, false},
    {2, "mrp31", "Performa-3(1)", "Per3_rep", nullptr, "31", nullptr, nullptr, false},
    {2, "mrp32", "Performa-3(2)", "Per3_rep", nullptr, "32", nullptr, nullptr, false},
    {2, "mrp33", "Performa-3(3)", "Per3_rep", nullptr, "33", nullptr, nullptr, false},
    {2, "mrp34", "Performa-3(4)", "Per34_rep", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mrp4", "Per&forma-4", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mrp41", "Performa-4(1)", "Per4_frm", nullptr, "41", nullptr, nullptr, false},
    {2, "mrp42", "Performa-4(2)", "Per4_frm", nullptr, "42", nullptr, nullptr, false},
    {1, "mrp5", "Performa-5", "Per4_frm", nullptr, "5", nullptr, nullptr, false},
    {1, "mrp6", "Perform&a-6", "Per4_frm", nullptr, "6", nullptr, nullptr, false},
    {1, "mrper7", "Perform&a-7", "Per7_rep", nullptr, "7", nullptr, nullptr, false},
    {1, "mrpr8", "Per&forma-8", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mrp8", "Performa-8", "can_frm", "rep", "8", nullptr, nullptr, false},
    {2, "mrp81", "Performa-8(1)", "can_frm", "rep", "81", nullptr, nullptr, false},
    {2, "mrp82", "Performa-8(2)", "can_frm", "rep", "82", nullptr, nullptr, false},
    {1, "mrp9", "Perform&a-9", "", nullptr, nullptr, nullptr, nullptr, false},
    {2, "mrp91", "Performa-9(1)", "Per7_rep", nullptr, "91", nullptr, nullptr, false},
    {2, "mrp92", "Performa-9(2)", "Per7_rep", nullptr, "92", nullptr, nullptr, false},
    {1, "mrp10", "Performa-10", "Per7_rep", nullptr, "10", nullptr, nullptr, false},
    {0, "mfd", "&Details", "", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mser", "Location Wise Summary", "search", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mrev", "Revised Location Wise Summary", "search_rev", nullptr, nullptr, nullptr, nullptr,
     false},
    {1, "mser1", "Voter Details", "search1", nullptr, nullptr, nullptr, nullptr, false},
    {0, "mnuhlp", "&Help", "", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mhlprep", "&Report Details", "help", nullptr, nullptr, nullptr, nullptr, false},
    {1, "mnuhlpab", "&About Software", "help", nullptr, nullptr, nullptr, nullptr, false},
    {0, "mext", "E&xit", "exit", nullptr, nullptr, nullptr, nullptr, false},
};

// Counts the loads of Probe. It lives outside the class because the window is unloaded and created
// anew within a test, and a count inside the object would start again with it.
int g_loads = 0;

// A window with a box and a content frame, registered in place of a real one.
class Probe : public forms::Form
{
public:
    // The name must equal the one passed to registerWindow in initTestCase, because the tests look
    // the window up by it and the menu item mlocmenu has it as its target.
    Probe() : Form(QStringLiteral("Mast_Ent"))
    {
        // Opens maximised, the state in which fitform centres the frame and leaves the window
        // alone; the fitform test sets up the normal state itself.
        setOpenMaximized(true);
        // The fitform test finds the scroll area as "fmMainScroll", which is this object name with
        // "Scroll" added, so renaming the frame means changing the lookup there.
        fmMain = new forms::Frame(this, QStringLiteral("fmMain"));
        fmMain->resize(400, 300);
        Text1 = new forms::TextBox(fmMain, QStringLiteral("Text1"));
        // The box is a child of the frame, so its position counts from the frame's corner and it
        // travels along when the frame is centred or scrolled.
        Text1->setGeometry(10, 20, 100, 24);
    }
    // Must run once per created window and not when an open one is merely brought to the front;
    // showingAnOpenWindowOnlyRaisesIt depends on that difference.
    void Form_Load() override { ++g_loads; }
    // Resizing passes through the helper under test, so a layout may already have happened before
    // the fitform test calls it directly. The helper therefore has to give the same layout when it
    // is run again.
    void Form_Resize() override { shell::fitform(this); }
    // This call is what brings the backdrop back when the window is unloaded. The argument is left
    // untouched, so the unload goes ahead.
    void Form_Unload(int &) override { shell::first_show(); }
    forms::Frame *fmMain;
    forms::TextBox *Text1;
};

} // namespace

// Qt Test runs initTestCase() once, and init() and cleanup() around every test and every data row.
// These three hide or replace the ones in the base class, so each calls the base version itself. A
// slot ending in _data supplies the rows for the slot of the same name without the ending.
class TestShell : public GuiTestBase
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registered before the base set-up, so the name is already answered by Probe when the
        // first test triggers a menu item. The lambda only describes how to show the window; none
        // is created here.
        shell::registerWindow(QStringLiteral("Mast_Ent"), [] { return forms::show<Probe>(); });
        GuiTestBase::initTestCase();
    }
    void init()
    {
        // The counter outlives a single test, so without this the expected values 1 and 2 would
        // include loads from earlier tests.
        g_loads = 0;
        GuiTestBase::init();
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // Flattens the live menu into the order in which the table is written, so that one index
    // addresses the same item in both: mpollmenu, mlocmenu, mbooth, mseatmenu, then mgram from
    // inside mseatmenu, and so on.
    void menuHasEveryItemInOrder()
    {
        // Walk the menu bar depth first and compare with the table.
        QList<QAction *> walked;
        // A std::function rather than auto, because the lambda calls itself and a variable
        // declared with auto cannot be used in its own initialiser.
        std::function<void(QList<QAction *>)> walk = [&](const QList<QAction *> &actions) {
            for (QAction *a : actions) {
                // Added before descending, so a heading stands ahead of the items under it, as it
                // does in the table.
                walked << a;
                // Only an action that carries a submenu has something below it; for a plain item
                // menu() is null and the walk goes on to its neighbour.
                if (a->menu())
                    walk(a->menu()->actions());
            }
        };
        walk(main()->menuBar()->actions());
        // Has to come before the loop: a mismatch leaves the test here, so the loop cannot index
        // past the end of the table.
        QCOMPARE(walked.size(), int(std::size(kItems)));
        // The fixed number catches an item that was removed from the menu and from the table
        // alike, which the comparison above would let through. Adding an item means raising it.
        QCOMPARE(walked.size(), 159);
        for (int i = 0; i < walked.size(); ++i) {
            QCOMPARE(walked[i]->objectName(), QString::fromLatin1(kItems[i].name));
            // text() still contains the ampersands that mark access keys, so a moved or lost
            // access key fails here as well as a changed word.
            QCOMPARE(walked[i]->text(), QString::fromLatin1(kItems[i].caption));
            QVERIFY(walked[i]->isEnabled() && walked[i]->isVisible() && !walked[i]->isCheckable());
            QVERIFY(walked[i]->shortcut().isEmpty());
        }
    }

    // Makes one row per item that opens a window, named after the item, so a failure report shows
    // which menu entry is wrong.
    void menuItemShowsItsWindowAndSetsItsFlags_data()
    {
        // Only the position is passed; the test reads the other fields from the table itself, so a
        // new field needs no further column.
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kItems)); ++i) {
            const QString t = QString::fromLatin1(kItems[i].target);
            // Headings have nothing to open, and the help and exit items show no window that could
            // be looked up by name; they have tests of their own.
            if (!t.isEmpty() && t != QLatin1String("help") && t != QLatin1String("exit"))
                QTest::newRow(kItems[i].name) << i;
        }
    }
    // Fills the four flags with a marker, triggers the item, and then compares each flag with
    // either the table's value or the marker. This catches both a flag that was not set and one
    // that was changed without need.
    void menuItemShowsItsWindowAndSetsItsFlags()
    {
        QFETCH(int, index);
        const Item &it = kItems[index];
        // No row of the table expects this value, so finding it afterwards proves that the item
        // did not touch the flag. For mrp21, pcode must become "21" while mode must still be "x".
        const QString before = QStringLiteral("x");
        shell::mode = shell::pcode = shell::rev_type_gram = shell::rev_type = before;
        // The backdrop must be up at the start, otherwise finding it hidden at the end would not
        // show that this item hid it.
        QVERIFY(shell::first_visible());
        triggerAction(QString::fromLatin1(it.name));

        forms::Form *w = window(QString::fromLatin1(it.target));
        QVERIFY(w);
        QVERIFY(w->isFormVisible());
        // Being visible is not enough, since a window can be visible behind another; the new one
        // must also be the active child of the main window.
        QCOMPARE(main()->mdiArea()->activeSubWindow(), w->subWindow());
        // Turns a table entry into the expected flag: the text if there is one, the marker if the
        // entry is null.
        auto flag = [&](const char *v) { return v ? QString::fromLatin1(v) : before; };
        QCOMPARE(shell::mode, flag(it.mode));
        const QString pc = QString::fromLatin1(it.pcode ? it.pcode : "");
        // The prefix is four characters long, so "not 11" leaves "11" through mid(4). The exact
        // value is left open; it must differ from the marker and from 1 and 11, the codes that
        // mnureskhetra and mrepmem set for the same two windows.
        if (pc.startsWith(QLatin1String("not "))) {
            QVERIFY(shell::pcode != before && shell::pcode != pc.mid(4) &&
                    shell::pcode != QLatin1String("1") && shell::pcode != QLatin1String("11"));
        } else {
            QCOMPARE(shell::pcode, flag(it.pcode));
        }
        QCOMPARE(shell::rev_type_gram, flag(it.revGram));
        QCOMPARE(shell::rev_type, flag(it.revType));
        // Most items hide the backdrop, so this expects false except in the rows marked to keep
        // it.
        QCOMPARE(shell::first_visible(), it.keepsFirst);
        // A name without a registered window still opens a form, which carries a label made of its
        // name and a fixed text. For an unregistered "dist" it reads "dist: this window is not
        // built yet".
        if (!shell::isRegistered(w->objectName())) {
            auto *label = w->findChild<QLabel *>();
            QVERIFY(label);
            QCOMPARE(label->text(),
                     w->objectName() + QStringLiteral(": this window is not built yet"));
        }
    }

    // Follows the backdrop through opening and unloading a window, then through items that open
    // nothing, then through two calls made directly on the main window.
    void backdropComesBackWhenTheWindowCloses()
    {
        triggerAction(QStringLiteral("mnuzpm"));
        QVERIFY(!shell::first_visible());
        window(QStringLiteral("Result_Zilamember"))->unload();
        QVERIFY(shell::first_visible());
        // After unloading, the lookup must find nothing; a window that was only hidden would still
        // be returned and fail here.
        QVERIFY(!window(QStringLiteral("Result_Zilamember")));

        // Headers of submenus do nothing.
        triggerAction(QStringLiteral("mdi"));
        triggerAction(QStringLiteral("mrevot"));
        QVERIFY(shell::first_visible());

        // The two operations no item invokes.
        main()->show_can_frm();
        QVERIFY(window(QStringLiteral("can_frm")) && !shell::first_visible());
        // Puts the backdrop back by hand, so that finding it hidden below is the work of
        // show_can_rep_frm() and not left over from the call before.
        shell::first_show();
        main()->show_can_rep_frm();
        QVERIFY(window(QStringLiteral("Can_rep_frm")) && !shell::first_visible());
    }

    // Returning to the main window from another top-level window brings the backdrop up again,
    // while a message box in between must not. Both halves start from the same state, with a child
    // window open and the backdrop hidden.
    void backdropReturnsAfterATopLevelWindowNotAfterAMessageBox()
    {
        triggerAction(QStringLiteral("mvot"));
        QVERIFY(!shell::first_visible());
        forms::MsgBox(QStringLiteral("scripted")); // no window switch at all
        activate();
        QVERIFY(!shell::first_visible());

        forms::Form top(QStringLiteral("pollingnigam_par"));
        top.setTopLevel(true);
        top.showForm();
        // The other window must really be active first, otherwise the activation that follows
        // would be no switch back and would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&top));
        activate();
        // Window activation arrives through the event loop, so the check is repeated until it
        // holds or times out instead of being made once.
        QTRY_VERIFY(shell::first_visible());
        top.unload();
    }

    void showingAnOpenWindowOnlyRaisesIt()
    {
        triggerAction(QStringLiteral("mlocmenu"));
        // The cast holds only because initTestCase registered Probe under this name.
        auto *p = static_cast<Probe *>(window(QStringLiteral("Mast_Ent")));
        // Typed text serves as a mark: it survives if the window is only raised and is lost if the
        // window is built again.
        p->Text1->setText(QStringLiteral("kept"));
        triggerAction(QStringLiteral("mvot")); // another window in front
        triggerAction(QStringLiteral("mlocmenu"));
        QCOMPARE(window(QStringLiteral("Mast_Ent")), p);
        QCOMPARE(main()->mdiArea()->activeSubWindow(), p->subWindow());
        // Still one after two triggers, so the second did not load the window again.
        QCOMPARE(g_loads, 1);
        QCOMPARE(p->Text1->text(), QStringLiteral("kept"));
        p->unload();
        QVERIFY(shell::first_visible());
        triggerAction(QStringLiteral("mlocmenu"));
        // Once the window has been unloaded, the same item has to create and load a new one, which
        // makes the second load.
        QCOMPARE(g_loads, 2);
        // The new window starts with an empty box, so nothing typed into the earlier one is
        // carried over.
        QCOMPARE(static_cast<Probe *>(window(QStringLiteral("Mast_Ent")))->Text1->text(),
                 QString());
    }

    // An item that sets no mode leaves the mode of the item before; every entry item of a
    // return sets "ad".
    void modeLastsIntoItemsWithoutMode()
    {
        // The mode passes through three items: mup41 sets "up", mrp21 leaves it alone, and mper21
        // replaces it with "ad".
        triggerAction(QStringLiteral("mup41"));
        triggerAction(QStringLiteral("mrp21")); // a report item: sets pcode only
        QCOMPARE(shell::mode, QStringLiteral("up"));
        // Shows that the report item did run, so the unchanged mode is not simply the result of an
        // item that had no effect.
        QCOMPARE(shell::pcode, QStringLiteral("21"));
        triggerAction(QStringLiteral("mper21"));
        QCOMPARE(shell::mode, QStringLiteral("ad"));
    }

    // Replaces the function that opens a document, so no viewer starts during the test. One
    // version reports success and records the address, the other reports failure, which must lead
    // to a message.
    void helpItemsOpenTheirDocumentOrSaySo()
    {
        QList<QUrl> opened;
        shell::setUrlOpener([&](const QUrl &u) {
            opened << u;
            return true;
        });
        triggerAction(QStringLiteral("mhlprep"));
        triggerAction(QStringLiteral("mnuhlpab"));
        // Each item opens exactly one document, in the order triggered, which lets the checks
        // below use fixed positions.
        QCOMPARE(opened.size(), 2);
        // Only the end of the path is compared, because the folder in front of it depends on where
        // the program is installed or built.
        QVERIFY(opened[0].toLocalFile().endsWith(QLatin1String("index.html")));
        QVERIFY(opened[1].toLocalFile().endsWith(QLatin1String("about.html")));
        for (const QUrl &u : std::as_const(opened)) {
            QFile document(u.toLocalFile());
            // The opener was replaced, so a wrong path would go unnoticed without reading the file
            // itself; the path is printed if it cannot be opened.
            QVERIFY2(document.open(QIODevice::ReadOnly), qPrintable(u.toLocalFile()));
            QVERIFY(document.readAll().contains("<h1>Kestavo"));
        }
        // What opens them is installed (the run command's packages).
        QVERIFY2(!QStandardPaths::findExecutable(shell::helpViewer()).isEmpty(),
                 "xdg-open is missing (package xdg-utils)");
        // Help opens outside the main window, so the backdrop stays and, with the opener reporting
        // success, no message appears.
        QVERIFY(shell::first_visible());
        QCOMPARE(forms::shownMessages().size(), 0);

        // A result of false stands for a system that could not open the document; the shell must
        // then tell the user, with a single message.
        shell::setUrlOpener([](const QUrl &) { return false; });
        triggerAction(QStringLiteral("mhlprep"));
        QCOMPARE(forms::shownMessages().size(), 1);
        QVERIFY(forms::shownTexts().first().startsWith(
            QLatin1String("The help document could not be opened")));
        // Leaves an opener behind that starts nothing and refers to no local variable of this
        // test, since the setting outlasts the function.
        shell::setUrlOpener([](const QUrl &) { return true; });
    }

    void exitClosesTheChildWindows()
    {
        triggerAction(QStringLiteral("mlocmenu"));
        // Fetched before the item runs, so that the last check looks at this very window. It is
        // read after the exit, which means that Exit closes the window but does not delete it.
        QPointer<shell::mainf> m = main();
        triggerAction(QStringLiteral("mext"));
        QVERIFY(!window(QStringLiteral("Mast_Ent")));
        QVERIFY(!m->isVisible());
    }

    // On a window smaller than 3000 pixels the last two rows take the scrolling path, one
    // overflowing sideways and the other downwards; the first two take the centring path.
    void fitform_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QSize>("frame");
        QTest::newRow("maximised: frame centred only") << true << QSize(400, 300);
        QTest::newRow("normal: fills the main window") << false << QSize(400, 300);
        QTest::newRow("frame wider than the window") << true << QSize(3000, 300);
        QTest::newRow("frame taller than the window") << true << QSize(400, 3000);
    }
    void fitform()
    {
        QFETCH(bool, maximised);
        QFETCH(QSize, frame);
        triggerAction(QStringLiteral("mlocmenu"));
        auto *p = static_cast<Probe *>(window(QStringLiteral("Mast_Ent")));
        // The frame gets its size before the window state is set and before the direct call, so
        // the layout checked below is worked out from the row's size.
        p->fmMain->resize(frame);
        QMdiSubWindow *sub = p->subWindow();
        if (maximised) {
            sub->showMaximized();
        } else {
            sub->showNormal();
            // A place and size that differ from the expected result, so fitform has to move and
            // enlarge the window for the check to pass.
            sub->setGeometry(40, 50, 300, 200); // the user moves and sizes it
        }
        shell::fitform(p);
        // Measured on the viewport, the part of the area in which child windows actually lie.
        const QSize inner = main()->mdiArea()->viewport()->size();
        if (!maximised) {
            // The window starts at (1, 1) but takes the full inner size: with an inner size of 800
            // by 600 the expected rectangle is (1, 1, 800, 600).
            QCOMPARE(sub->geometry(), QRect(1, 1, inner.width(), inner.height()));
        }
        // Strictly larger in either direction is enough to need scrolling. A frame exactly as
        // large as the window counts as fitting and is centred at offset 0.
        if (frame.width() > p->width() || frame.height() > p->height()) {
            // It scrolls in the window, none of it out of reach: the focused box comes into view.
            auto *area = p->findChild<QScrollArea *>(QStringLiteral("fmMainScroll"));
            // The frame itself must have become the content of the scroll area, not a copy of it
            // or an area beside it.
            QVERIFY(area && area->widget() == p->fmMain);
            QCOMPARE(area->geometry(), p->rect());
            // Overflow is handled by scrolling alone; the frame must not have been shrunk to fit.
            QCOMPARE(p->fmMain->size(), frame);
            QVERIFY(area->horizontalScrollBar()->maximum() > 0 ||
                    area->verticalScrollBar()->maximum() > 0);
            // Moves the box to the far corner, just inside the frame. With a frame of 400 by 3000
            // it goes to (290, 2970) and, being 100 by 24, ends 10 short of the right edge and 6
            // short of the bottom.
            p->Text1->move(frame.width() - 110, frame.height() - 30);
            // Setting the focus on a box that already has it raises no focus event, so it is taken
            // away first to make the next line a real change.
            p->Text1->clearFocus();
            p->Text1->setFocus();
            // Checks the box's top left corner in viewport coordinates. The check is repeated
            // because the scrolling may follow only when events are processed.
            QTRY_VERIFY(
                area->viewport()->rect().contains(p->Text1->mapTo(area->viewport(), QPoint(0, 0))));
            return;
        }
        // The spare space is split evenly and an odd pixel rounded down: a width of 1001 with a
        // frame of 400 leaves 601, so x is 300. The scrolling case has already returned, so the
        // difference is not negative here.
        QCOMPARE(p->fmMain->x(), int(std::floor((p->width() - frame.width()) / 2.0)));
        QCOMPARE(p->fmMain->y(), int(std::floor((p->height() - frame.height()) / 2.0)));
    }

    // Each row gives the text and caret before the filter and both after it. Digits and the first
    // decimal point stay, and the caret moves back by what was dropped.
    void numfilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("empty") << "" << 0 << "" << 0;
        QTest::newRow("letter after two digits") << "12a" << 3 << "12" << 2;
        // Only the first point survives. One character goes, so the caret moves from 5 to 4 and
        // stays at the end of the text.
        QTest::newRow("second point dropped") << "1.2.3" << 5 << "1.23" << 4;
        QTest::newRow("leading point kept") << ".5" << 2 << ".5" << 2;
        // The sign is dropped like a letter, so a negative number turns into its positive digits.
        QTest::newRow("minus sign") << "-5" << 2 << "5" << 1;
        QTest::newRow("pasted letters and digits") << "a1b2" << 4 << "12" << 2;
        // Two characters are dropped but only one stands before the caret. Subtracting both would
        // give 1 - 2 = -1, so the caret has to stop at 0.
        QTest::newRow("more dropped than before the caret") << "ab12" << 1 << "12" << 0;
    }
    void numfilter()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, kept);
        QFETCH(int, caretAfter);
        triggerAction(QStringLiteral("mlocmenu"));
        auto *box = static_cast<Probe *>(window(QStringLiteral("Mast_Ent")))->Text1;
        int changes = 0;
        // Connects the filter to the box's own change signal. The filter changes the text and so
        // calls itself again through this connection, and the test shows that this comes to rest.
        connect(box, &forms::TextBox::Change, box, [&] {
            ++changes;
            shell::numfilter(box);
        });
        {
            // Holds back the change signal while the raw text goes in; otherwise the filter would
            // already run here, before the caret of the row is set. The inner block ends the hold
            // before the filter is called.
            const QSignalBlocker block(box);
            box->setText(text);
        }
        // Set after the text, because the position refers to it and could not be 5 in a box that
        // is still empty.
        box->setSelStart(caret);
        shell::numfilter(box);
        QCOMPARE(box->text(), kept);
        QCOMPARE(box->selStart(), caretAfter);
        // The count is 0 where nothing has to be dropped, as with ".5", and 1 where the filter
        // writes the text back. More would mean that the second pass changed the text again.
        QVERIFY(changes <= 1); // the change it makes runs the filter once more, which drops nothing
    }
};

// Sign-in and splash run before any main window: a test case of their own.
class TestStartUp : public QObject
{
    Q_OBJECT
    static constexpr int kTimerSpeed = 100; // the splash's 2000 ms pass in 20
private slots:
    // The speed applies to all timers of the process, and the other test class runs afterwards, so
    // it goes back to normal here.
    void cleanupTestCase() { forms::Timer::setSpeedForTests(1); }
    void init()
    {
        // The sign-in test carries on directly after its key press and reads the message from a
        // record, so no box may stand waiting for an answer.
        forms::scriptMessageBoxes(true);
        // The sign-in checks compare the whole record, so a message left from an earlier row would
        // make them fail.
        forms::clearShownMessages();
    }
    void cleanup()
    {
        forms::resetForTests();
        // The row that signs in successfully leaves a main window behind. It is deleted here
        // because the other sign-in rows and the Esc test expect that none exists.
        if (shell::mainWindow())
            delete shell::mainWindow();
    }

    void splashGivesWayOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("timer") << "timer";
        QTest::newRow("key") << "key";
        QTest::newRow("frame click") << "click";
    }
    // The three ways out of the splash must have the same result: sign-in open, splash gone, timer
    // stopped. They differ in that the timer has to be waited for, while a key or click must work
    // at once.
    void splashGivesWayOnce()
    {
        QFETCH(QString, how);
        // The timer row does not wait the splash's real two seconds.
        forms::Timer::setSpeedForTests(how == QLatin1String("timer") ? kTimerSpeed : 1);
        // Started before the splash is shown, so the measured time covers the timer's whole run
        // and cannot come out too short.
        QElapsedTimer clock;
        clock.start();
        auto *s = forms::show<shell::frmSplash>();
        // The interval is still the real one when the test speed is raised; the speed-up does not
        // change what the splash itself has set.
        QCOMPARE(s->Timer1->interval(), 2000);
        // A guarded pointer, because the timer may be destroyed together with the splash. The
        // later check accepts either a timer that is gone or one that is no longer enabled.
        const QPointer<forms::Timer> timer = s->Timer1;
        // The sped-up timer may close the splash before a loaded machine has shown it: only a
        // key or a click needs it on screen.
        if (how != QLatin1String("timer"))
            QVERIFY(QTest::qWaitForWindowExposed(s));
        if (how == QLatin1String("key")) {
            QTest::keyClick(s, Qt::Key_Space);
        } else if (how == QLatin1String("click")) {
            // A click on a picture inside the frame does nothing; one on the frame proceeds.
            QTest::mouseClick(s->imgLogo, Qt::LeftButton, {}, QPoint(40, 40));
            // The splash is still loaded, so the click on the picture was not passed on to the
            // frame as a click of its own.
            QVERIFY(forms::loaded<shell::frmSplash>());
            QTest::mouseClick(s->Frame1, Qt::LeftButton, {}, QPoint(5, 300));
        }
        if (how == QLatin1String("timer")) {
            QTRY_VERIFY(forms::loaded<shell::frmLogin>());
            // At 100 times the speed the 2000 ms become 20, so a sign-in that opened sooner did
            // not wait for the timer.
            QVERIFY(clock.elapsed() >= 2000 / kTimerSpeed);
        } else {
            QVERIFY(forms::loaded<shell::frmLogin>()); // at once
        }
        QVERIFY(!forms::loaded<shell::frmSplash>());
        // Nothing is left to tick: a later tick cannot open the sign-in again.
        QTRY_VERIFY(!timer || !timer->isEnabled());
        // Exactly one form is left, the sign-in, so it was not opened twice and nothing else
        // stayed behind.
        QCOMPARE(forms::openForms().size(), 1);
    }

    // The user name is judged first and the password only once the name is right, so a row with
    // both wrong complains about the name alone. The focus column names the box that must have the
    // focus after the message.
    void signIn_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "Your User Name is not correct ! try again"
                                    << "txtUserName";
        QTest::newRow("right user, empty password") << "mivorale"
                                                    << ""
                                                    << "Your Password not correct! try again"
                                                    << "txtPassword";
        QTest::newRow("user in capitals") << "MIVORALE"
                                          << "quesot"
                                          << "Your User Name is not correct ! try again"
                                          << "txtUserName";
        // The name is compared as typed: blanks are not trimmed and, as the row above shows,
        // capitals count.
        QTest::newRow("trailing blank") << "mivorale "
                                        << "quesot"
                                        << "Your User Name is not correct ! try again"
                                        << "txtUserName";
        QTest::newRow("wrong user, right password") << "someone"
                                                    << "quesot"
                                                    << "Your User Name is not correct ! try again"
                                                    << "txtUserName";
        QTest::newRow("password in capitals") << "mivorale"
                                              << "QUESOT"
                                              << "Your Password not correct! try again"
                                              << "txtPassword";
        // An empty message marks the row that must succeed; the test then checks the main window
        // and does not look at the focus column.
        QTest::newRow("both right") << "mivorale"
                                    << "quesot"
                                    << ""
                                    << "";
    }
    // Signs in through key presses, as a user would, then checks either the opened main window or
    // the refusal with its message, focus and untouched boxes.
    void signIn()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        auto *login = forms::show<shell::frmLogin>();
        // A widget has the keyboard focus only while its window is active, so the focus checks
        // would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(login));
        QCOMPARE(login->windowTitle(), QStringLiteral("Login"));
        QVERIFY(login->txtUserName->editor()->hasFocus());
        QCOMPARE(login->txtPassword->lineEdit()->echoMode(), QLineEdit::Password);
        QTest::keyClicks(login->txtUserName->editor(), user);
        // Takes the focus away from the user name box. When a row expects that box to have it in
        // the end, the sign-in must have moved it back there.
        QTest::keyClick(login->txtUserName->editor(), Qt::Key_Tab);
        QTest::keyClicks(login->txtPassword->editor(), password);
        QTest::keyClick(login->txtPassword->editor(), Qt::Key_Return); // the default button
        if (message.isEmpty()) {
            QVERIFY(forms::shownMessages().isEmpty());
            QVERIFY(shell::mainWindow());
            QCOMPARE(shell::mainWindow()->windowTitle(),
                     QStringLiteral("Kestavo Information System for Triystariya Panchyat Chunav"));
            QVERIFY(shell::mainWindow()->isMaximized());
            QVERIFY(!forms::loaded<shell::frmLogin>());
            // The backdrop may appear a little after the main window, so this check is repeated
            // while the others are made at once.
            QTRY_VERIFY(shell::first_visible());
            return;
        }
        // Compares the full list, so a second message, such as one about the password after one
        // about the name, would fail.
        QCOMPARE(forms::shownTexts(), QStringList{message});
        QCOMPARE(forms::shownMessages().first().title, QStringLiteral("Kestavo"));
        QVERIFY(login->findChild<forms::TextBox *>(focus)->editor()->hasFocus());
        QCOMPARE(login->txtUserName->text(), user); // nothing cleared
        QCOMPARE(login->txtPassword->text(), password);
        QVERIFY(!shell::mainWindow());
    }

    void escEndsTheSignIn_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("user name box") << "txtUserName";
        QTest::newRow("password box") << "txtPassword";
    }
    // Esc has to work from either box, so the key goes to the editor that would have the focus and
    // not to the window itself.
    void escEndsTheSignIn()
    {
        QFETCH(QString, box);
        auto *login = forms::show<shell::frmLogin>();
        QVERIFY(QTest::qWaitForWindowActive(login));
        QTest::keyClick(login->findChild<forms::TextBox *>(box)->editor(), Qt::Key_Escape);
        QVERIFY(!forms::loaded<shell::frmLogin>());
        for (QWidget *w : QApplication::topLevelWidgets()) // no window left: the program ends
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        // Giving up must not lead into the program by another way: no main window has been
        // created.
        QVERIFY(!shell::mainWindow());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Qt derives its standard data paths and default settings from this name, so the tests use
    // ones of their own.
    QApplication::setApplicationName(QStringLiteral("kestavo-test"));
    // The tests close the last window many times over. With Qt's default, that would ask the
    // application to quit while tests are still to come.
    QApplication::setQuitOnLastWindowClosed(false);
    int status = 0;
    {
        // The start-up tests go first, while no main window exists yet. The inner block destroys
        // the test object before the next class begins.
        TestStartUp t;
        // qExec returns 0 when all tests passed. Combining the results with "or" keeps the exit
        // code non-zero if either class failed; it is not a count, as failures of 1 and 2 give 3
        // but 1 and 1 give 1.
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestShell t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_shell.moc"
