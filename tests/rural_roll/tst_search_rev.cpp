// The location-wise counts of the revision entries, driven through the menu item and the
// window's controls: the kind and year lists, the counts of one kind and year per scope, and a
// year or kind that names nothing.
#include "app/registerall.h"
#include "rural_roll/locationsummary.h"
#include "shell/backdrop.h"
#include "tests/common/guitestbase.h"
#include "tests/rural_roll/countsfixture.h"

using rural_roll::search_rev;

namespace {

// One spelling of each kind serves both the check of the list and the choices made by the cases. A
// text that differs in a single character would name no kind and count as zero, like the "typed
// kind" row.
const QString kDeletions = QStringLiteral("viektZu@foyksiu");
const QString kAdditions = QStringLiteral("ifjo/kZu");
const QString kCorrections = QStringLiteral("la'kks/ku");

} // namespace

// A count here depends on three things: the kind, the year and the scope. The cases set the first
// two with chooseList(), the scope with countsfixture::choose, and then read the boxes with
// countsfixture::countNow, which enters the total box and so makes the window count. The data are
// seeded again before each row, and open() must come first because it fills w.
class TestSearchRev : public GuiTestBase
{
    Q_OBJECT

    search_rev *w = nullptr;

    void open()
    {
        triggerAction(QStringLiteral("mrev"));
        w = qobject_cast<search_rev *>(window(QStringLiteral("search_rev")));
        QVERIFY(w);
        activate();
    }

    // Each box gets the focus before its text, so the one before it is left as a user would leave
    // it. The text is set directly and not picked by index, which lets a case pass a kind that is
    // not in the list, or an empty year.
    void chooseList(const QString &kind, const QString &year)
    {
        w->Combo4->setFocus();
        w->Combo4->setText(kind);
        w->Combo5->setFocus();
        w->Combo5->setText(year);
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
        countsfixture::seed();
    }
    void cleanup()
    {
        w = nullptr;
        GuiTestBase::cleanup();
    }

    void opensWithKindsAndYears()
    {
        open();
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Voters Details..."));
        QCOMPARE(items(w->Combo4), (QStringList{kDeletions, kAdditions, kCorrections}));
        QCOMPARE(items(w->Combo5),
                 (QStringList{"2004", "2005", "2006", "2007", "2008", "2009", "2010"}));
        // The lists are filled but nothing is preselected, so a kind and a year have to be chosen
        // before counting.
        QCOMPARE(w->Combo4->text(), QString());
        QCOMPARE(w->Combo5->text(), QString());
        QCOMPARE(items(w->Combo1), (QStringList{"eFkqjk", "vkxjk"}));
    }

    // total/male/female as the boxes show them.
    void countsOfKindAndYear_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("year");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("grampan");
        QTest::addColumn<QString>("counts");
        QTest::newRow("additions 2006") << kAdditions << "2006" << 1 << ""
                                        << ""
                                        << "3/2/1";
        // Differs from the row above in the year alone: 1/1/0 against 3/2/1 shows that the year
        // takes part in the count.
        QTest::newRow("additions 2005") << kAdditions << "2005" << 1 << ""
                                        << ""
                                        << "1/1/0";
        QTest::newRow("deletions 2006") << kDeletions << "2006" << 1 << ""
                                        << ""
                                        << "1/0/1";
        QTest::newRow("corrections 2006") << kCorrections << "2006" << 1 << ""
                                          << ""
                                          << "0/0/0";
        // Of the 3/2/1 additions of 2006 this block has 2/1/1, which leaves one man added
        // elsewhere.
        QTest::newRow("block additions 2006") << kAdditions << "2006" << 2 << "cjkSyh"
                                              << ""
                                              << "2/1/1";
        QTest::newRow("gram panchayat additions 2006") << kAdditions << "2006" << 3 << "cjkSyh"
                                                       << "xk1"
                                                       << "2/1/1";
        // A block never revised has no place in the revision copy.
        QTest::newRow("block never revised") << kAdditions << "2006" << 2 << "Nkrk"
                                             << ""
                                             << "0/0/0";
        // An unknown kind is still a complete choice, so it shows zeros, unlike the missing year
        // in noYearShowsNoNumbers().
        QTest::newRow("typed kind") << "xyz"
                                    << "2006" << 1 << ""
                                    << ""
                                    << "0/0/0";
    }
    void countsOfKindAndYear()
    {
        QFETCH(QString, kind);
        QFETCH(QString, year);
        QFETCH(int, option);
        QFETCH(QString, block);
        QFETCH(QString, grampan);
        QFETCH(QString, counts);
        open();
        chooseList(kind, year);
        // The district is the same for all rows; those with option 1 leave the block and gram
        // panchayat empty.
        countsfixture::choose(w, option, QStringLiteral("vkxjk"), block, grampan);
        QCOMPARE(countsfixture::countNow(w), counts);
    }

    // Without a year there are no numbers, rather than those of an earlier choice.
    void noYearShowsNoNumbers()
    {
        open();
        chooseList(kAdditions, QStringLiteral("2006"));
        // No district is given, yet the count equals that of the "additions 2006" row, where one
        // is chosen: the whole-roll scope does not depend on the district.
        countsfixture::choose(w, 1, QString(), QString(), QString());
        QCOMPARE(countsfixture::countNow(w), QStringLiteral("3/2/1"));
        // Only the year is taken away; the kind and the scope stay chosen, so the emptied boxes
        // are due to the year alone.
        chooseList(kAdditions, QString());
        QCOMPARE(countsfixture::countNow(w), QStringLiteral("//"));
    }

    void closeShowsTheBackdrop()
    {
        open();
        w->Command1->click();
        // Waits with events running, since the form may be removed and the backdrop shown only
        // after the click has returned.
        QTRY_VERIFY(!forms::findForm(QStringLiteral("search_rev")));
        QTRY_VERIFY(shell::first_visible());
    }
};

QTEST_MAIN(TestSearchRev)
#include "tst_search_rev.moc"
