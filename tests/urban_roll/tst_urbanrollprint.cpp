// The printed urban rolls, driven through the report menu: the choice windows' lists, the views
// they re-create (exactly the chosen station's rows), the viewer of each list, choices that
// cannot print, views that cannot be re-created, and each report laid out and exported as PDF.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/report/report.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"
#include "tests/common/guitestbase.h"
#include "urban_roll/rep.h"
#include "urban_roll/rep1.h"
#include "urban_roll/urbanrollprint.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

using urban_roll::rep;
using urban_roll::rep1;

namespace {

// The kind box of rep1 must offer these three texts in this order, as revisedRollLists checks. The
// tests put them into the box with setText, so they have to match its entries character for
// character: a text such as "xyz" counts as no kind.
const QString kDeletions = QStringLiteral("viektZu@foyksiu");
const QString kAdditions = QStringLiteral("ifjo/kZu");
const QString kCorrections = QStringLiteral("la'kks/ku");

} // namespace

// QTest runs the private slots as tests, while the helpers above them are plain methods. A slot
// ending in _data fills the table of cases for the slot of the same name, which then runs once per
// row.
class TestUrbanRollPrint : public GuiTestBase
{
    Q_OBJECT

    // "LFky 1" is the station of two places of tahsil "lnj" and of a place of tahsil "fdjkoyh".
    // The first place has voters 1 to 3 and revision entries of every kind; the second place is
    // flagged for deletions only.
    void seed()
    {
        // The first four columns are district, tahsil, local body and the place's code cd, by
        // which voters refer to it; the last is the station. The row of "fdjkoyh" repeats station
        // "LFky 1", so a view that filtered by station alone would show too much. The last row
        // repeats tahsil "lnj" in another district, so a station list that ignored the district
        // would show "LFky 9".
        db::execute(QStringLiteral(
            "INSERT INTO ele_loc_nigam VALUES "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1001', '1', 3, 'dsUnz 1', 'LFky 1'), "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1002', '2', 4, 'dsUnz 1', 'LFky 1'), "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1003', '2', 4, 'dsUnz 2', 'LFky 3'), "
            "('vkxjk', 'fdjkoyh', 'uxj3', '05@03@u1001', '1', 1, 'dsUnz 5', 'LFky 1'), "
            "('eFkqjk', 'lnj', 'uxj9', '07@02@u1001', '1', 5, 'dsUnz 9', 'LFky 9')"));
        // Each voter has a name of his own, so a printed name tells which place it came from.
        // "nwj" belongs to the "LFky 1" of the other tahsil and must not appear in a print for
        // "lnj".
        db::execute(QStringLiteral("INSERT INTO Voter_list_nigam VALUES "
                                   "('05@02@u1001', 1, 3, 'h1', 'jke', 'f', 'iq0', 30), "
                                   "('05@02@u1001', 2, 3, 'h2', 'lhrk', 'f', 'L=h', 28), "
                                   "('05@02@u1001', 3, 3, 'h3', 'eksgu', 'f', 'iq0', 40), "
                                   "('05@02@u1002', 1, 4, 'h4', 'xhrk', 'f', 'L=h', 33), "
                                   "('05@02@u1003', 1, 4, 'h5', 'vU;', 'f', 'iq0', 50), "
                                   "('05@03@u1001', 1, 1, 'h6', 'nwj', 'f', 'iq0', 60)"));
        // The last three columns are the flags for additions (P), corrections (S) and deletions
        // (A), NULL where a place has no such list. Station "LFky 3" is flagged for additions
        // only, which makes the station lists of the kinds differ.
        db::execute(QStringLiteral(
            "INSERT INTO ele_loc_nigam1 VALUES "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1001', '1', 3, 'dsUnz 1', 'LFky 1', 'P', 'S', 'A'), "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1002', '2', 4, 'dsUnz 1', 'LFky 1', NULL, NULL, "
            "'A'), "
            "('vkxjk', 'lnj', 'uxj1', '05@02@u1003', '2', 4, 'dsUnz 2', 'LFky 3', 'P', NULL, "
            "NULL)"));
        // The last two columns are the letter of the kind and the year. Serial 6 differs from 4
        // and 5 in its year, and the "P" entry of 05@02@u1003 belongs to "LFky 3", so the
        // additions of 2007 at "LFky 1" are exactly 4 and 5.
        db::execute(QStringLiteral("INSERT INTO Voter_list_nigam1 VALUES "
                                   "('05@02@u1001', 4, 'h', 'u;k1', 'f', 'iq0', 20, 'P', 2007), "
                                   "('05@02@u1001', 5, 'h', 'u;k2', 'f', 'L=h', 21, 'P', 2007), "
                                   "('05@02@u1001', 6, 'h', 'u;k3', 'f', 'L=h', 22, 'P', 2008), "
                                   "('05@02@u1001', 2, 'h', 'lhrk', 'f', 'L=h', 28, 'S', 2007), "
                                   "('05@02@u1001', 3, 'h', 'eksgu', 'f', 'iq0', 40, 'A', 2007), "
                                   "('05@02@u1002', 1, 'h', 'xhrk', 'f', 'L=h', 33, 'A', 2007), "
                                   "('05@02@u1003', 2, 'h', 'u;k9', 'f', 'iq0', 19, 'P', 2007)"));
    }

    // Opens the window through its menu action, as a user would, and finds it by name. The result
    // is null if no such window came up; originalRoll checks that once, and the later tests use
    // the pointer directly.
    rep *openRep()
    {
        triggerAction(QStringLiteral("morgngr"));
        auto *w = qobject_cast<rep *>(window(QStringLiteral("rep")));
        activate();
        return w;
    }

    // The window is activated before it is returned because chooseRevised works by moving the
    // focus, and Qt gives keyboard focus only to widgets of the active window.
    rep1 *openRep1()
    {
        triggerAction(QStringLiteral("mngrrev"));
        auto *w = qobject_cast<rep1 *>(window(QStringLiteral("rep1")));
        activate();
        return w;
    }

    // District, tahsil and kind by focus and pick, the year, then the station box (which lists
    // the stations of the kind) and the station.
    static void chooseRevised(rep1 *w, const QString &kind, const QString &year,
                              const QString &station = QStringLiteral("LFky 1"))
    {
        // The order matters: the tahsil list depends on the district, and the station box fills
        // when it gets the focus, from the district, tahsil and kind set by then. Kind, year and
        // station are set as text, not picked, so a test can also enter what no list holds, or
        // pass an empty station just to have the list filled.
        w->Combo3->setFocus();
        pick(w->Combo3, QStringLiteral("vkxjk"));
        w->Combo2->setFocus();
        pick(w->Combo2, QStringLiteral("lnj"));
        w->Combo4->setFocus();
        w->Combo4->setText(kind);
        w->Combo5->setFocus();
        w->Combo5->setText(year);
        w->Combo1->setFocus();
        w->Combo1->setText(station);
    }

private slots:
    // The windows are registered before the base class sets up, and so before any menu action asks
    // for one. This slot, init and cleanup stand in for the base's slots of the same names, so
    // each has to call the base itself.
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    // QTest calls this before each test function and again for each data row, so seed() runs every
    // time. The exact lists compared below hold only if no rows of an earlier run are left in the
    // tables.
    void init()
    {
        GuiTestBase::init();
        seed();
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // The original roll: picks refill the next list; the print shows exactly the voters of the
    // station's places of the chosen district and tahsil.
    void originalRoll()
    {
        rep *w = openRep();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Form1"));
        QVERIFY(!shell::first_visible());
        // The districts are there as soon as the window opens, sorted and listed once each,
        // although four of the seeded places share "vkxjk".
        QCOMPARE(items(w->Combo3), (QStringList{"eFkqjk", "vkxjk"}));
        pick(w->Combo3, QStringLiteral("vkxjk"));
        QCOMPARE(items(w->Combo2), (QStringList{"fdjkoyh", "lnj"}));
        pick(w->Combo2, QStringLiteral("lnj"));
        // "LFky 1" appears once for its two places, and "LFky 9" is absent because it lies in the
        // other district's "lnj".
        QCOMPARE(items(w->Combo1), (QStringList{"LFky 1", "LFky 3"}));
        // Another district refills the tahsils and leaves the stations.
        pick(w->Combo3, QStringLiteral("eFkqjk"));
        QCOMPARE(items(w->Combo2), QStringList{"lnj"});
        QCOMPARE(items(w->Combo1), (QStringList{"LFky 1", "LFky 3"}));
        pick(w->Combo3, QStringLiteral("vkxjk"));
        pick(w->Combo2, QStringLiteral("lnj"));
        pick(w->Combo1, QStringLiteral("LFky 1"));

        w->Command1->click();
        // The click has re-created the view temp11, which the report reads. Checking the view
        // first separates a wrong choice of rows from a wrong layout. The voter of 05@03@u1001 is
        // missing because that place is in another tahsil.
        QCOMPARE(column(QStringLiteral("SELECT cd || '/' || sno FROM temp11 ORDER BY cd, sno")),
                 (QStringList{"05@02@u1001/1", "05@02@u1001/2", "05@02@u1001/3", "05@02@u1002/1"}));
        // QTRY_VERIFY keeps the event loop running while it waits, so the window may also go some
        // time after the click has returned.
        QTRY_VERIFY(!window(QStringLiteral("rep")));
        shell::ReportWindow *v = viewer(QStringLiteral("pollingnigam"));
        QVERIFY(v);
        QVERIFY(!v->isTopLevelForm());
        QCOMPARE(v->windowTitle(), QStringLiteral("Voter List"));
        QVERIFY(!shell::first_visible());
        QCOMPARE(printed(QStringLiteral("pollingnigam"), QStringLiteral("Name")),
                 (QStringList{"jke", "lhrk", "eksgu", "xhrk"}));
        // The report groups by place: three voters for 05@02@u1001 and one for 05@02@u1002.
        QCOMPARE(printed(QStringLiteral("pollingnigam"), QStringLiteral("GroupCount")),
                 (QStringList{"3", "1"}));

        // A second print while the viewer is open shows the new list in it.
        w = openRep();
        pick(w->Combo3, QStringLiteral("vkxjk"));
        pick(w->Combo2, QStringLiteral("lnj"));
        pick(w->Combo1, QStringLiteral("LFky 3"));
        w->Command1->click();
        // The same pointer shows that the open viewer was used again, and the names that follow
        // show that it read the re-created view, not the list it held before.
        QCOMPARE(viewer(QStringLiteral("pollingnigam")), v);
        QCOMPARE(printed(QStringLiteral("pollingnigam"), QStringLiteral("Name")),
                 QStringList{"vU;"});
    }

    // Closing either window brings the backdrop back, and opening the next one hides it again. The
    // windows must be gone as soon as the click returns, since nothing here waits.
    void closeShowsTheBackdrop()
    {
        rep *w = openRep();
        w->Command2->click();
        QVERIFY(!window(QStringLiteral("rep")));
        QVERIFY(shell::first_visible());
        rep1 *w1 = openRep1();
        QVERIFY(!shell::first_visible());
        w1->Command2->click();
        QVERIFY(!window(QStringLiteral("rep1")));
        QVERIFY(shell::first_visible());
    }

    // An object in the way of a view: the database's message, no viewer with an older list, the
    // window stays for another try.
    void viewThatCannotBeMadeIsReported()
    {
        rep *w = openRep();
        pick(w->Combo3, QStringLiteral("vkxjk"));
        pick(w->Combo2, QStringLiteral("lnj"));
        pick(w->Combo1, QStringLiteral("LFky 1"));
        w->Command1->click(); // a first print leaves a view behind
        // The viewer has to be closed here, or the later check that no viewer opened would find
        // this one.
        viewer(QStringLiteral("pollingnigam"))->close();
        db::execute(QStringLiteral("DROP VIEW temp11"));
        // The name temp11 is free only after the DROP above. temp12 needs no DROP because this
        // test has made no revised print yet. The helper supplies the type of object for the
        // CREATE statement.
        db::execute(QStringLiteral("CREATE %1 temp11 (x TEXT)").arg(objectInTheWayOfAView()));
        db::execute(QStringLiteral("CREATE %1 temp12 (x TEXT)").arg(objectInTheWayOfAView()));
        forms::clearShownMessages();
        w = openRep();
        pick(w->Combo3, QStringLiteral("vkxjk"));
        pick(w->Combo2, QStringLiteral("lnj"));
        pick(w->Combo1, QStringLiteral("LFky 3"));
        w->Command1->click();
        // Only the number of messages is compared, because the wording comes from the database.
        // Clearing the list just before makes this the count for this one print.
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(!viewer(QStringLiteral("pollingnigam")));
        QVERIFY(window(QStringLiteral("rep")));

        rep1 *w1 = openRep1();
        chooseRevised(w1, kAdditions, QStringLiteral("2007"));
        forms::clearShownMessages();
        w1->Command1->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(!viewer(QStringLiteral("pollingnigam_par")));
        QVERIFY(window(QStringLiteral("rep1")));
    }

    void revisedRollLists()
    {
        rep1 *w = openRep1();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(items(w->Combo3), (QStringList{"eFkqjk", "vkxjk"}));
        QCOMPARE(items(w->Combo4), (QStringList{kDeletions, kAdditions, kCorrections}));
        QCOMPARE(items(w->Combo5), (QStringList{"2003", "2004", "2005", "2006", "2007", "2008",
                                                "2009", "2010", "2011", "2012"}));
        for (forms::ComboBox *box : {w->Combo3, w->Combo2, w->Combo4, w->Combo5, w->Combo1})
            QCOMPARE(box->text(), QString()); // nothing preselected
        // The empty station leaves nothing chosen; the call serves to move the focus into the
        // station box, which fills its list for the kind.
        chooseRevised(w, kDeletions, QStringLiteral("2007"), QString());
        QCOMPARE(items(w->Combo2), (QStringList{"fdjkoyh", "lnj"}));
        QCOMPARE(items(w->Combo1), QStringList{"LFky 1"}); // two flagged places, listed once
        chooseRevised(w, kAdditions, QStringLiteral("2007"), QString());
        // Additions bring in "LFky 3" through the P flag of 05@02@u1003, while 05@02@u1002,
        // flagged for deletions only, adds nothing.
        QCOMPARE(items(w->Combo1), (QStringList{"LFky 1", "LFky 3"}));
        // A kind box that names no kind leaves the station list as it was.
        chooseRevised(w, QStringLiteral("xyz"), QStringLiteral("2007"), QString());
        QCOMPARE(items(w->Combo1), (QStringList{"LFky 1", "LFky 3"}));
    }

    // Each kind's list holds exactly the entries of that kind and year at the station's places
    // flagged for it, in the kind's own top-level viewer.
    void revisedRollOfEachKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("viewerName");
        QTest::addColumn<QStringList>("rows"); // cd/sno/yr
        QTest::newRow("additions 2007")
            << kAdditions << "2007"
            << "pollingnigam_par" << QStringList{"05@02@u1001/4/2007", "05@02@u1001/5/2007"};
        QTest::newRow("additions 2008") << kAdditions << "2008"
                                        << "pollingnigam_par" << QStringList{"05@02@u1001/6/2008"};
        QTest::newRow("corrections 2007")
            << kCorrections << "2007"
            << "pollingnigam_san" << QStringList{"05@02@u1001/2/2007"};
        QTest::newRow("deletions 2007")
            << kDeletions << "2007"
            << "pollingnigam_apm" << QStringList{"05@02@u1001/3/2007", "05@02@u1002/1/2007"};
        // A year with no entries is no error: the view is made with no rows and the viewer opens
        // with an empty list.
        QTest::newRow("year without entries") << kDeletions << "2012"
                                              << "pollingnigam_apm" << QStringList{};
    }
    void revisedRollOfEachKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, year);
        QFETCH(QString, viewerName);
        QFETCH(QStringList, rows);
        rep1 *w = openRep1();
        chooseRevised(w, kind, year);
        w->Command1->click();
        QCOMPARE(column(QStringLiteral("SELECT cd || '/' || sno || '/' || yr FROM temp12 "
                                       "ORDER BY cd, sno")),
                 rows);
        QTRY_VERIFY(!window(QStringLiteral("rep1")));
        shell::ReportWindow *v = viewer(viewerName);
        QVERIFY(v);
        QVERIFY(v->isTopLevelForm());
        QCOMPARE(v->windowTitle(), QStringLiteral("Voter List"));
        QStringList serials;
        // Takes the serial out of an expected row: "05@02@u1001/4/2007" gives "4". This works
        // because the codes contain "@" but no "/". The report must print in the view's order by
        // cd and sno for the lists to match.
        for (const QString &r : rows)
            serials << r.section(u'/', 1, 1);
        QCOMPARE(printed(viewerName, QStringLiteral("Serial")), serials);
    }

    // The kind box decides the print, also when it changed after the station list was filled;
    // additions and then deletions open two viewers at once.
    void kindBoxDecidesThePrint()
    {
        rep1 *w = openRep1();
        chooseRevised(w, kAdditions, QStringLiteral("2007"));
        w->Command1->click();
        w = openRep1();
        chooseRevised(w, kAdditions, QStringLiteral("2007"));
        w->Combo4->setFocus();
        // The station box does not get the focus again, so its list is still the one for
        // additions. "LFky 1" is flagged for both kinds, and the print must hold the deletions:
        // serial 3 of the first place and serial 1 of the second.
        w->Combo4->setText(kDeletions);
        w->Command1->click();
        QVERIFY(viewer(QStringLiteral("pollingnigam_par")));
        QVERIFY(viewer(QStringLiteral("pollingnigam_apm")));
        QCOMPARE(printed(QStringLiteral("pollingnigam_apm"), QStringLiteral("Name")),
                 (QStringList{"eksgu", "xhrk"}));
    }

    // A kind or a year the print cannot use: a message, no view, no viewer, the box in focus.
    void choiceThatCannotPrint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no kind") << ""
                                 << "2007"
                                 << "Choose the kind of list"
                                 << "Combo4";
        QTest::newRow("typed kind") << "xyz"
                                    << "2007"
                                    << "Choose the kind of list"
                                    << "Combo4";
        QTest::newRow("no year") << kAdditions << ""
                                 << "Choose the year"
                                 << "Combo5";
        QTest::newRow("typed year") << kAdditions << "o\"kZ"
                                    << "Choose the year"
                                    << "Combo5";
    }
    // The choice is first made complete and valid, then kind and year are overwritten from the
    // row. Each row has just one bad value, so the message and the focus can come from that value
    // alone.
    void choiceThatCannotPrint()
    {
        QFETCH(QString, kind);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        rep1 *w = openRep1();
        chooseRevised(w, kAdditions, QStringLiteral("2007"));
        w->Combo4->setText(kind);
        w->Combo5->setText(year);
        forms::clearShownMessages();
        w->Command1->click();
        QCOMPARE(forms::shownTexts(), QStringList{message});
        QVERIFY(!db::viewExists(QStringLiteral("temp12")));
        for (const char *v : {"pollingnigam_apm", "pollingnigam_par", "pollingnigam_san"})
            QVERIFY(!viewer(QString::fromLatin1(v)));
        QVERIFY(window(QStringLiteral("rep1")));
        // The focus may sit on a widget inside the combo box, such as its edit field, so a
        // descendant counts as well as the box itself.
        auto *box = w->findChild<QWidget *>(focus);
        QVERIFY(box == QApplication::focusWidget() ||
                box->isAncestorOf(QApplication::focusWidget()));
    }

    // Each roll of a station of many voters, laid out and exported as PDF: the headings on every
    // page, the serials and the Hindi title read back from the file.
    void printedRollAsPdf_data()
    {
        QTest::addColumn<QString>("letter"); // "" for the original roll
        QTest::addColumn<QString>("title");
        QTest::newRow("original") << ""
                                  << "नामावली";
        // pdftotext drops some vowel signs of Devanagari: words it reads back whole.
        QTest::newRow("deletions") << "A"
                                   << "हटाये";
        QTest::newRow("additions") << "P"
                                   << "जोड़े";
        QTest::newRow("corrections") << "S"
                                     << "संशोधन";
    }
    void printedRollAsPdf()
    {
        QFETCH(QString, letter);
        QFETCH(QString, title);
        db::execute(QStringLiteral(
            "INSERT INTO ele_loc_nigam VALUES ('vkxjk', 'lnj', 'uxj fuxe vkxjk', '05@02@u1009', "
            "'12', 7, '9 izk0 fo0 jkeiqj', '9 izk0 fo0 jkeiqj d{k 1')"));
        // SELECT * copies the place's columns and appends the three flags, so the same place
        // serves whichever letter the row tests. It relies on ele_loc_nigam1 having the same
        // columns in the same order, followed by P, S and A.
        db::execute(
            QStringLiteral("INSERT INTO ele_loc_nigam1 SELECT *, 'P', 'S', 'A' FROM ele_loc_nigam "
                           "WHERE cd = '05@02@u1009'"));
        db::Transaction t;
        // The 45 voters are meant to fill more than one page. For i = 1 the serial is 101, the sex
        // "iq0" and the age 19; for i = 45 they are 145, "iq0" and 63. Even numbers get "L=h".
        for (int i = 1; i <= 45; ++i) {
            const QVariantList v{QStringLiteral("05@02@u1009"),
                                 100 + i,
                                 QStringLiteral("%1@7 [kUuk eksgYyk").arg(i),
                                 QStringLiteral("ujs'k dqekj %1").arg(i),
                                 QStringLiteral("eksgu yky"),
                                 i % 2 ? QStringLiteral("iq0") : QStringLiteral("L=h"),
                                 18 + i};
            // The tables differ in shape: the original roll has the ward, 7, after the serial,
            // while the revised one has no ward but ends with the letter and the year.
            if (letter.isEmpty())
                db::execute(QStringLiteral("INSERT INTO Voter_list_nigam VALUES (?, ?, 7, ?, ?, ?, "
                                           "?, ?)"),
                            {v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
            else
                db::execute(QStringLiteral("INSERT INTO Voter_list_nigam1 VALUES (?, ?, ?, ?, ?, "
                                           "?, ?, ?, 2008)"),
                            {v[0], v[1], v[2], v[3], v[4], v[5], v[6], letter});
        }
        t.commit();
        QString definition;
        // The view is made directly, without the choice window, and must exist before the report
        // runs because the report reads its rows from it. For the revised rolls the letter gives
        // the kind, and the kind selects both the rows and the report.
        if (letter.isEmpty()) {
            urban_roll::createOriginalRollView(QStringLiteral("vkxjk"), QStringLiteral("lnj"),
                                               QStringLiteral("9 izk0 fo0 jkeiqj d{k 1"));
            definition = urban_roll::kOriginalRollReport;
        } else {
            const auto &kind = *rolls::kindOfLetter(letter);
            urban_roll::createRevisedRollView(QStringLiteral("vkxjk"), QStringLiteral("lnj"),
                                              QStringLiteral("9 izk0 fo0 jkeiqj d{k 1"), kind,
                                              2008);
            definition = urban_roll::revisedRollReport(kind);
        }
        const report::PageModel model = report::newReport(definition)->run();
        // With a single page the checks below could not show that the headings repeat.
        QVERIFY(model.pages.size() >= 2);
        QStringList serials;
        for (const report::Page &p : model.pages) {
            QCOMPARE(p.textOf(QStringLiteral("Code")), QStringLiteral("05@02@u1009"));
            QCOMPARE(p.textOf(QStringLiteral("Ward")), QStringLiteral("7"));
            QCOMPARE(p.textOf(QStringLiteral("Tahsil")), QStringLiteral("lnj"));
            if (!letter.isEmpty())
                QCOMPARE(p.textOf(QStringLiteral("Year")), QStringLiteral("2008"));
            // Serials are gathered across the pages in order. A count of 45 running from 101 to
            // 145 shows that no row was lost or printed twice at a page break.
            serials << p.textsOf(QStringLiteral("Serial"));
        }
        QCOMPARE(serials.size(), 45);
        QCOMPARE(serials.first(), QStringLiteral("101"));
        QCOMPARE(serials.last(), QStringLiteral("145"));
        QCOMPARE(model.pages.last().textOf(QStringLiteral("TotalCount")), QStringLiteral("45"));

        // The environment variable names a folder for the PDF files; without it they go to the
        // temporary folder. The report's name is part of the file name, so the different reports
        // do not overwrite each other.
        const QString dir = qEnvironmentVariable("KESTAVO_KEEP_PDF", QDir::tempPath());
        const QString pdf = dir + QStringLiteral("/urban-roll-%1.pdf").arg(definition);
        report::exportPdf(model, pdf, QStringLiteral("Voter List"));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // A missing pdftotext skips only the reading back; by now the layout has been checked and
        // the file exported.
        if (!p.waitForStarted())
            QSKIP("pdftotext is not installed");
        QVERIFY(p.waitForFinished());
        // Both the text and the words sought are decomposed, because a letter such as ड़ can be
        // one code point or a base letter with a dot sign. Without this, equal words could fail to
        // match.
        const QString text =
            QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_D);
        for (const QString &s :
             {QStringLiteral("101"), QStringLiteral("145"), title, QStringLiteral("मतदाता का नाम")})
            QVERIFY2(text.contains(s.normalized(QString::NormalizationForm_D)), qPrintable(s));
    }
};

QTEST_MAIN(TestUrbanRollPrint)
#include "tst_urbanrollprint.moc"
