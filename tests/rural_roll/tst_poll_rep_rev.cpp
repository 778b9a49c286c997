// The printed revised roll: the choice window's lists and presets, the view it re-creates
// (exactly the chosen station's entries of the chosen kind and year), the kind's viewer, the
// kind that decides the print, choices that cannot print, and a view that cannot be re-created.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/glyph/glyph.h"
#include "platform/report/report.h"
#include "rural_roll/poll_rep_rev.h"
#include "rural_roll/rollprint.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/reportviewers.h"
#include "tests/common/guitestbase.h"

#include <QDir>
#include <QFontMetricsF>
#include <QProcess>
#include <QSqlRecord>

using rural_roll::poll_rep_rev;

namespace {

const QString kDeletions = QStringLiteral("viektZu@foyksiu");
const QString kAdditions = QStringLiteral("ifjo/kZu");
const QString kCorrections = QStringLiteral("la'kks/ku");

// The longest name (30 characters), relative's name and address (15) the roll windows take.
const QString kLongName = QStringLiteral("ckyd`\".k izlkn JhokLro mQZ cky");
const QString kLongRelative = QStringLiteral("jk/ks”;ke izlkn JhokLro mQZ jk");
const QString kLongAddress = QStringLiteral("123@ekS0 jkeuxj");

} // namespace

class TestPollRepRev : public GuiTestBase
{
    Q_OBJECT

    poll_rep_rev *w = nullptr;

    // "LFky 1" is the station text of a place of block "cjkSyh" revised for additions and
    // deletions, of a place of block "Nkrk" and of a place of "cjkSyh" revised for corrections
    // only. Entries of 2005 and 2006.
    void seed()
    {
        db::execute(QStringLiteral(
            "INSERT INTO ele_loc1 VALUES "
            "('05@03@1', 'vkxjk', 'cjkSyh', 'xk1', 'x1', 'dsUnz 1', 'LFky 1', 'P', NULL, 'A'), "
            "('05@03@2', 'vkxjk', 'cjkSyh', 'xk2', 'x2', 'dsUnz 2', 'LFky 1', NULL, 'S', NULL), "
            "('05@03@3', 'vkxjk', 'cjkSyh', 'xk3', 'x3', 'dsUnz 3', 'LFky 3', 'P', NULL, NULL), "
            "('05@04@1', 'vkxjk', 'Nkrk', 'Nk1', 'x4', 'dsUnz 4', 'LFky 1', 'P', NULL, NULL)"));
        db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES "
                                   "('05@03@1', 11, '1', 'h', 'u;k1', 'f', 'iq0', 20, 'P', 2005), "
                                   "('05@03@1', 12, '1', 'h', 'u;k2', 'f', 'L=h', 21, 'P', 2005), "
                                   "('05@03@1', 13, '1', 'h', 'u;k3', 'f', 'L=h', 22, 'P', 2006), "
                                   "('05@03@1', 4, '1', 'h', 'gVk1', 'f', 'iq0', 70, 'A', 2005), "
                                   "('05@03@1', 5, '1', 'h', 'lq1', 'f', 'iq0', 30, 'S', 2005), "
                                   "('05@03@2', 7, '1', 'h', 'lq2', 'f', 'iq0', 31, 'S', 2005), "
                                   "('05@03@2', 8, '1', 'h', 'u;k9', 'f', 'iq0', 31, 'P', 2005), "
                                   "('05@04@1', 1, '1', 'h', 'vU;', 'f', 'iq0', 40, 'P', 2005)"));
    }

    void open()
    {
        triggerAction(QStringLiteral("mpoll_rev"));
        w = qobject_cast<poll_rep_rev *>(window(QStringLiteral("poll_rep_rev")));
        QVERIFY(w);
        activate();
    }

    void choose(const QString &year, const QString &block, const QString &kind,
                const QString &station)
    {
        w->Combo5->setFocus();
        w->Combo5->setText(year);
        w->Combo4->setFocus();
        w->Combo4->setText(QStringLiteral("vkxjk"));
        w->Combo2->setFocus();
        w->Combo2->setText(block);
        w->Combo3->setFocus();
        w->Combo3->setText(kind);
        w->Combo1->setFocus(); // fills the station list of the kind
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

    void listsAndPresets()
    {
        open();
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Polling Place Wise (Revised)"));
        QCOMPARE(items(w->Combo5), (QStringList{"2005", "2006", "2007", "2008", "2009", "2010"}));
        QCOMPARE(w->Combo5->text(), QStringLiteral("2005"));
        QCOMPARE(items(w->Combo3), (QStringList{kDeletions, kAdditions, kCorrections}));
        QCOMPARE(w->Combo3->text(), kAdditions);
        // Only places with revision entries.
        QCOMPARE(items(w->Combo4), QStringList{"vkxjk"});
        choose(QStringLiteral("2005"), QString(), kAdditions, QString());
        QCOMPARE(items(w->Combo2), (QStringList{"Nkrk", "cjkSyh"}));
        // Stations of the block whose places carry the kind's flag, each once.
        choose(QStringLiteral("2005"), QStringLiteral("cjkSyh"), kAdditions, QString());
        QCOMPARE(items(w->Combo1), (QStringList{"LFky 1", "LFky 3"}));
        QCOMPARE(shell::rev_type_list, QStringLiteral("P"));
        choose(QStringLiteral("2005"), QStringLiteral("cjkSyh"), kCorrections, QString());
        QCOMPARE(items(w->Combo1), QStringList{"LFky 1"});
        QCOMPARE(shell::rev_type_list, QStringLiteral("S"));
        // A kind box that names no kind lists nothing and keeps the kind.
        choose(QStringLiteral("2005"), QStringLiteral("cjkSyh"), QStringLiteral("xyz"), QString());
        QCOMPARE(items(w->Combo1), QStringList{});
        QCOMPARE(shell::rev_type_list, QStringLiteral("S"));
    }

    // The view holds the entries of the chosen kind and year at the chosen station's places
    // flagged for that kind, within the chosen block; the kind's viewer shows them.
    void printOfEachKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("viewerName");
        QTest::addColumn<QStringList>("rows"); // cd/sno/yr
        QTest::newRow("additions 2005")
            << kAdditions << "2005"
            << "polling_par" << QStringList{"05@03@1/11/2005", "05@03@1/12/2005"};
        QTest::newRow("additions 2006") << kAdditions << "2006"
                                        << "polling_par" << QStringList{"05@03@1/13/2006"};
        QTest::newRow("deletions 2005") << kDeletions << "2005"
                                        << "polling_apm" << QStringList{"05@03@1/4/2005"};
        // The place 05@03@2 is flagged for corrections; 05@03@1 is not, so its entry is left out.
        QTest::newRow("corrections 2005") << kCorrections << "2005"
                                          << "polling_san" << QStringList{"05@03@2/7/2005"};
        QTest::newRow("year without entries") << kDeletions << "2007"
                                              << "polling_apm" << QStringList{};
    }
    void printOfEachKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, year);
        QFETCH(QString, viewerName);
        QFETCH(QStringList, rows);
        open();
        choose(year, QStringLiteral("cjkSyh"), kind, QStringLiteral("LFky 1"));
        w->Command1->click();
        QCOMPARE(column(QStringLiteral("SELECT cd || '/' || sno || '/' || yr FROM tempr "
                                       "ORDER BY cd, sno")),
                 rows);
        QTRY_VERIFY(!forms::findForm(QStringLiteral("poll_rep_rev")));
        QVERIFY(!shell::first_visible());
        QVERIFY(viewer(viewerName));
        QStringList serials;
        for (const QString &r : rows)
            serials << r.section(u'/', 1, 1);
        QCOMPARE(printed(viewerName, QStringLiteral("Serial")), serials);
        viewer(viewerName)->close();
        QTRY_VERIFY(shell::first_visible());
    }

    void viewColumns()
    {
        rural_roll::createRevisedRollView(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"),
                                          QStringLiteral("LFky 1"),
                                          *rolls::kindOfLetter(QStringLiteral("P")), 2005);
        QCOMPARE(::viewColumns(QStringLiteral("tempr")),
                 (QStringList{"cd", "dist", "tah", "grampan", "inc_gram", "poll_statnmcd",
                              "poll_placenmcd", "par", "san", "apm", "sno", "vno", "add_hno", "nm",
                              "fh_nm", "sex", "age", "yr"}));
    }

    // The kind box decides what is printed, also when it was changed after the station list was
    // filled for another kind; rev_type_list follows it.
    void kindBoxDecidesThePrint()
    {
        open();
        choose(QStringLiteral("2005"), QStringLiteral("cjkSyh"), kAdditions,
               QStringLiteral("LFky 1"));
        w->Combo3->setFocus();
        w->Combo3->setText(kDeletions);
        w->Command1->click();
        QVERIFY(viewer(QStringLiteral("polling_apm")));
        QVERIFY(!viewer(QStringLiteral("polling_par")));
        QCOMPARE(shell::rev_type_list, QStringLiteral("A"));
        QCOMPARE(printed(QStringLiteral("polling_apm"), QStringLiteral("Name")),
                 QStringList{"gVk1"});
    }

    void additionsThenDeletionsOpenTwoViewers()
    {
        open();
        choose(QStringLiteral("2005"), QStringLiteral("cjkSyh"), kAdditions,
               QStringLiteral("LFky 1"));
        w->Command1->click();
        open();
        choose(QStringLiteral("2005"), QStringLiteral("cjkSyh"), kDeletions,
               QStringLiteral("LFky 1"));
        w->Command1->click();
        QVERIFY(viewer(QStringLiteral("polling_par")));
        QVERIFY(viewer(QStringLiteral("polling_apm")));
        // Opened again, the window is reset but the kind of the last print is kept.
        open();
        QCOMPARE(w->Combo3->text(), kAdditions);
        QCOMPARE(w->Combo5->text(), QStringLiteral("2005"));
        QCOMPARE(shell::rev_type_list, QStringLiteral("A"));
    }

    // A kind or a year that the print cannot use: a message, no view, no viewer, the window
    // stays with the box to mend in focus.
    void choiceThatCannotPrint_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no kind") << ""
                                 << "2005"
                                 << "Choose the kind of list"
                                 << "Combo3";
        QTest::newRow("typed kind") << "xyz"
                                    << "2005"
                                    << "Choose the kind of list"
                                    << "Combo3";
        QTest::newRow("no year") << kAdditions << ""
                                 << "Choose the year"
                                 << "Combo5";
        QTest::newRow("typed year") << kAdditions << "o\"kZ"
                                    << "Choose the year"
                                    << "Combo5";
    }
    void choiceThatCannotPrint()
    {
        QFETCH(QString, kind);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        open();
        choose(QStringLiteral("2005"), QStringLiteral("cjkSyh"), kAdditions,
               QStringLiteral("LFky 1"));
        w->Combo3->setText(kind);
        w->Combo5->setText(year);
        forms::clearShownMessages();
        w->Command1->click();
        QCOMPARE(forms::shownTexts(), QStringList{message});
        QVERIFY(!db::viewExists(QStringLiteral("tempr")));
        for (const char *v : {"polling_apm", "polling_par", "polling_san"})
            QVERIFY(!viewer(QString::fromLatin1(v)));
        QVERIFY(forms::findForm(QStringLiteral("poll_rep_rev")));
        auto *box = w->findChild<QWidget *>(focus);
        QVERIFY(box == QApplication::focusWidget() ||
                box->isAncestorOf(QApplication::focusWidget()));
    }

    // An object in the way of the view: the database's message and no viewer with an old list.
    void viewThatCannotBeMadeIsReported()
    {
        db::execute(QStringLiteral("CREATE %1 tempr (x TEXT)").arg(objectInTheWayOfAView()));
        open();
        choose(QStringLiteral("2005"), QStringLiteral("cjkSyh"), kAdditions,
               QStringLiteral("LFky 1"));
        forms::clearShownMessages();
        w->Command1->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(!viewer(QStringLiteral("polling_par")));
        QVERIFY(forms::findForm(QStringLiteral("poll_rep_rev")));
    }

    // Each kind's list of a station as a PDF: heading with the year on every page, serials read
    // back.
    void printedListAsPdf_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::newRow("deletions") << "A";
        QTest::newRow("additions") << "P";
        QTest::newRow("corrections") << "S";
    }
    void printedListAsPdf()
    {
        QFETCH(QString, letter);
        db::execute(QStringLiteral("INSERT INTO ele_loc1 VALUES ('05@03@9', 'vkxjk', 'cjkSyh', "
                                   "'xk9', 'jkeiqj] lhriqj', '9 izk0 fo0 jkeiqj', "
                                   "'9 izk0 fo0 jkeiqj d{k 1', 'P', 'S', 'A')"));
        db::Transaction t;
        for (int i = 1; i <= 40; ++i)
            db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES ('05@03@9', ?, '3', ?, ?, "
                                       "'eksgu yky', ?, ?, ?, 2006)"),
                        {100 + i, QStringLiteral("%1@7").arg(i),
                         QStringLiteral("ujs'k dqekj %1").arg(i),
                         i % 2 ? QStringLiteral("iq0") : QStringLiteral("L=h"), 18 + i, letter});
        t.commit();
        const rolls::RevisionKind &kind = *rolls::kindOfLetter(letter);
        rural_roll::createRevisedRollView(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"),
                                          QStringLiteral("9 izk0 fo0 jkeiqj d{k 1"), kind, 2006);
        const report::PageModel model = report::newReport(kind.definition)->run();
        QVERIFY(model.pages.size() >= 2);
        for (const report::Page &p : model.pages) {
            QCOMPARE(p.textOf(QStringLiteral("Year")), QStringLiteral("2006"));
            QCOMPARE(p.textOf(QStringLiteral("Code")), QStringLiteral("05@03@9"));
        }
        const QString dir = qEnvironmentVariable("KESTAVO_KEEP_PDF", QDir::tempPath());
        const QString pdf = dir + QStringLiteral("/revised-roll-%1.pdf").arg(kind.definition);
        report::exportPdf(model, pdf, QStringLiteral("Polling Stations List"));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        if (!p.waitForStarted())
            QSKIP("pdftotext is not installed");
        QVERIFY(p.waitForFinished());
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *s : {"101", "140", "2006", "पूरक सूची"})
            QVERIFY2(text.contains(QString::fromUtf8(s)), s);
    }

    // The longest name, relative's name and address that the roll windows take print whole.
    void longestEntriesPrintWhole()
    {
        db::execute(QStringLiteral("INSERT INTO ele_loc1 VALUES ('05@03@9', 'vkxjk', 'cjkSyh', "
                                   "'xk9', 'xzke', 'dsUnz', 'LFky 9', 'P', 'S', 'A')"));
        db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES ('05@03@9', 101, '1234567890', "
                                   "?, ?, ?, 'L=h', 104, 'P', 2006)"),
                    {kLongAddress, kLongName, kLongRelative});
        const rolls::RevisionKind &kind = *rolls::kindOfLetter(QStringLiteral("P"));
        rural_roll::createRevisedRollView(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"),
                                          QStringLiteral("LFky 9"), kind, 2006);
        const report::PageModel model = report::newReport(kind.definition)->run();
        QCOMPARE(model.pages.first().textOf(QStringLiteral("Name")), kLongName);
        QVERIFY(fitsItsBox(model, {"Address", "Name", "Relative", "Sex", "Age"}));
    }
};

QTEST_MAIN(TestPollRepRev)
#include "tst_poll_rep_rev.moc"
