// The location-wise counts of the roll, driven through the menu item and the window's controls:
// the scope options, the district, block and gram panchayat lists, the counts when the total
// box is entered, and closing.
#include "app/registerall.h"
#include "rural_roll/locationsummary.h"
#include "shell/backdrop.h"
#include "tests/common/guitestbase.h"
#include "tests/rural_roll/countsfixture.h"

using rural_roll::search;

namespace {

} // namespace

// Qt Test runs init() and cleanup() around each data row, so each row starts from data seeded
// again and opens the window itself. A case calls open() first, which fills w, sets the scope and
// names through countsfixture::choose, and then reads the boxes through countsfixture::countNow.
// That helper enters the total box and gives the three boxes as one total/male/female string. "//"
// means three empty boxes, which is a different result from "0/0/0".
class TestSearch : public GuiTestBase
{
    Q_OBJECT

    search *w = nullptr;

    // Goes through the menu item instead of constructing the window, so the registration done in
    // initTestCase() is exercised too. The cast gives null both when no such window came up and
    // when it is of another class, so the one check covers both.
    void open()
    {
        triggerAction(QStringLiteral("mser"));
        w = qobject_cast<search *>(window(QStringLiteral("search")));
        QVERIFY(w);
        activate();
    }

private slots:
    // This slot stands in for the one of the base class, so the base's own set-up runs only
    // because it is called here. The same holds for init() and cleanup().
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
        // Cleared before the base cleans up, so a case that forgot open() would meet a null
        // pointer and not the window of the case before.
        w = nullptr;
        GuiTestBase::cleanup();
    }

    void opensWithTheDistricts()
    {
        open();
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Voters Details..."));
        QVERIFY(!w->Option1->value() && !w->Option2->value() && !w->Option3->value());
        // The window of the revision counts has a Combo4 for the kind of entry; this one must not
        // show it.
        QVERIFY(!w->findChild<QWidget *>(QStringLiteral("Combo4")));
        QCOMPARE(items(w->Combo1), (QStringList{"eFkqjk", "vkxjk"}));
        // No scope chosen: entering the total box counts nothing.
        QCOMPARE(countsfixture::countNow(w), QStringLiteral("//"));
    }

    void optionsEnableTheBoxesOfTheirScope_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("block");
        QTest::addColumn<bool>("grampan");
        QTest::newRow("whole roll") << 1 << false << false;
        QTest::newRow("block") << 2 << true << false;
        QTest::newRow("gram panchayat") << 3 << true << true;
    }
    void optionsEnableTheBoxesOfTheirScope()
    {
        QFETCH(int, option);
        QFETCH(bool, block);
        QFETCH(bool, grampan);
        open();
        // Scope 3 enables both lower boxes first, so the scope under test has to disable them
        // again. On a freshly opened window, the rows expecting a disabled box could pass without
        // the option doing anything.
        countsfixture::choose(w, 3, QString(), QString(), QString());
        countsfixture::choose(w, option, QString(), QString(), QString());
        QVERIFY(w->Combo1->isEnabled());
        QCOMPARE(w->Combo2->isEnabled(), block);
        QCOMPARE(w->Combo3->isEnabled(), grampan);
    }

    // Blocks of the chosen district; gram panchayats of the chosen block within that district,
    // also where another district has a block of the same name.
    void listsFollowTheChoices()
    {
        open();
        countsfixture::choose(w, 3, QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), {});
        // Nkrk and, below, xk9 are listed although countsOfTheScope expects 0/0/0 for them: the
        // lists also offer names without voters.
        QCOMPARE(items(w->Combo2), (QStringList{"Nkrk", "cjkSyh"}));
        QCOMPARE(items(w->Combo3), (QStringList{"xk1", "xk2", "xk9"}));
        countsfixture::choose(w, 3, QStringLiteral("eFkqjk"), QStringLiteral("cjkSyh"), {});
        QCOMPARE(items(w->Combo2), QStringList{"cjkSyh"});
        QCOMPARE(items(w->Combo3), QStringList{"e1"});
        // A district that the list does not have must empty both lists, not leave those of the
        // district chosen before.
        countsfixture::choose(w, 3, QStringLiteral("[kkyh"), QStringLiteral("cjkSyh"), {});
        QCOMPARE(items(w->Combo2), QStringList{});
        QCOMPARE(items(w->Combo3), QStringList{});
    }

    // total/male/female as the boxes show them.
    void countsOfTheScope_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("district");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("grampan");
        QTest::addColumn<QString>("counts");
        // The whole roll whatever the district box shows; one voter of neither sex.
        QTest::newRow("whole roll") << 1 << "vkxjk"
                                    << ""
                                    << ""
                                    << "7/4/2";
        QTest::newRow("whole roll, no district") << 1 << ""
                                                 << ""
                                                 << ""
                                                 << "7/4/2";
        // The two rows for cjkSyh add up to the whole roll: 5/2/2 and 2/2/0 give 7/4/2. The voter
        // of neither sex is in this one, as 2 + 2 is one short of 5.
        QTest::newRow("block") << 2 << "vkxjk"
                               << "cjkSyh"
                               << ""
                               << "5/2/2";
        // Counting by block name alone would give 7 here instead of 2.
        QTest::newRow("same block name, other district") << 2 << "eFkqjk"
                                                         << "cjkSyh"
                                                         << ""
                                                         << "2/2/0";
        // A chosen scope that holds no voters shows zeros; empty boxes are for when no scope is
        // chosen.
        QTest::newRow("block without places") << 2 << "vkxjk"
                                              << "Nkrk"
                                              << ""
                                              << "0/0/0";
        QTest::newRow("gram panchayat") << 3 << "vkxjk"
                                        << "cjkSyh"
                                        << "xk1"
                                        << "3/1/2";
        QTest::newRow("gram panchayat without places") << 3 << "vkxjk"
                                                       << "cjkSyh"
                                                       << "xk9"
                                                       << "0/0/0";
    }
    void countsOfTheScope()
    {
        QFETCH(int, option);
        QFETCH(QString, district);
        QFETCH(QString, block);
        QFETCH(QString, grampan);
        QFETCH(QString, counts);
        open();
        countsfixture::choose(w, option, district, block, grampan);
        QCOMPARE(countsfixture::countNow(w), counts);
        QCOMPARE(countsfixture::countNow(w), counts); // entered again: the same numbers
    }

    // Counts are recomputed from the current choices each time the total box is entered.
    void anotherBlockRightAfter()
    {
        open();
        countsfixture::choose(w, 2, QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), {});
        QCOMPARE(countsfixture::countNow(w), QStringLiteral("5/2/2"));
        // The zeros must replace the 5/2/2 still standing in the boxes.
        countsfixture::choose(w, 2, QStringLiteral("vkxjk"), QStringLiteral("Nkrk"), {});
        QCOMPARE(countsfixture::countNow(w), QStringLiteral("0/0/0"));
    }

    void closeShowsTheBackdrop_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("close button") << true;
        QTest::newRow("title bar") << false;
    }
    void closeShowsTheBackdrop()
    {
        QFETCH(bool, byButton);
        open();
        if (byButton)
            w->Command1->click();
        else
            w->close();
        // The form may go away only after control returns to the event loop, so the check is
        // repeated while events are processed. From here on w is not used, as the window may be
        // gone.
        QTRY_VERIFY(!forms::findForm(QStringLiteral("search")));
        QTRY_VERIFY(shell::first_visible());
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
