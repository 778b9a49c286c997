// A list a window fills that cannot be read (its table is away for the clerk's one step, as a
// server that fails would make it) is told once, naming what could not be read, and is not
// shown as a complete one: it stays empty. The told-once rule itself: the reads that fail after
// a message, until the clerk's next key press or click, are not told again.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// "Name=text" pairs, each put into the control of that name.
using Typed = QStringList;

} // namespace

// Drives real windows through their menu items and checks what a failed read leaves behind. Each
// data row names a window, the choices to make, the table to take away and one step. The shared
// test body replays them, expecting one message and a control without stored rows. A second test
// checks the message rule alone, without any window.
class TestUnreadLists : public GuiTestBase
{
    Q_OBJECT

    void seed()
    {
        // The rows hang together by number: district 5, block 3 and gram panchayat 1 give the
        // place code 05@03@001. Their names must match the texts in the data rows below. With no
        // column lists, the values depend on each table's column order.
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk')"));
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'jkeiqj', 'N')"));
        db::execute(QStringLiteral("INSERT INTO ele_loc VALUES ('05@03@001', 'vkxjk', 'cjkSyh', "
                                   "'jkeiqj', 'xk1', 'dsUnz1', 'LFky1')"));
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@001', 1, '1', 'h', "
                                   "'v1', 'f', 'iq0', 40, NULL)"));
    }

    // Gives the plain QWidget because a row may name a combo box, text box or list view. A null
    // result is logged with both names, so the caller's QVERIFY failure can be traced.
    QWidget *named(const QString &windowName, const QString &name) const
    {
        QWidget *c = control<QWidget>(windowName, name);
        if (!c)
            qWarning("no control %s in %s", qPrintable(name), qPrintable(windowName));
        return c;
    }

private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        // Qt Test runs this before every data row, so each row starts from the same seeded places.
        GuiTestBase::init();
        seed();
    }
    void cleanup() { GuiTestBase::cleanup(); }

    void failedFillIsToldAndLeftEmpty_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<Typed>("typed");        // before the table goes
        QTest::addColumn<QString>("focusFirst"); // before the table goes ("" for none)
        QTest::addColumn<QString>("table");
        // The clerk's step: "focus X" (X gets the focus), "pick X=item" (the item chosen).
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("list"); // stays empty; a text box keeps what was typed

        // The parameter types turn the literals and {} into the declared column types, which QTest
        // checks at run time. The streaming order must stay that of the addColumn calls.
        const auto row = [](const char *name, const QString &menuItem, const QString &windowName,
                            const Typed &typed, const QString &focusFirst, const QString &table,
                            const QString &step, const QString &what, const QString &list) {
            QTest::newRow(name) << menuItem << windowName << typed << focusFirst << table << step
                                << what << list;
        };
        // The order matters: the pairs are applied first to last, from the district down to the
        // village.
        const Typed place{"Combo1=vkxjk", "Combo2=cjkSyh", "Combo3=jkeiqj", "Combo4=xk1",
                          "Combo5=dsUnz1"};
        const Typed station = place + Typed{"Combo6=LFky1"};
        const QString blocks = QStringLiteral("The blocks of the district");
        row("roll upkeep: stations", "mnuVoter", "Entry_Mod", place, "", "ele_loc", "focus Combo6",
            "The polling stations of the centre", "Combo6");
        // Combo6 has the focus before Voter_list goes, so the single step is the move from Combo6
        // to ls1.
        row("roll upkeep: voters of the place", "mnuVoter", "Entry_Mod", station, "Combo6",
            "Voter_list", "focus ls1", "The voters of the polling place", "ls1");
        row("roll revision: villages", "mpar", "Entry_Mod1", place, "", "ele_loc", "focus Combo4",
            "The villages of the gram panchayat", "Combo4");
        row("roll revision: entries of the place", "mpar", "Entry_Mod1", station, "Combo6",
            "Voter_list", "focus ls1", "The entries of the polling place", "ls1");
        // Here the control acted on is not the one checked: choosing a district in Combo1 must
        // leave Combo2 empty.
        row("roll entry: blocks", "mvot", "Voter_Entry", {}, "", "Tah", "pick Combo1=vkxjk", blocks,
            "Combo2");
        row("urban roll entry: tahsils", "mnagvot", "Voter_Entry_nigam", {}, "", "ele_loc_nigam",
            "pick Combo1=vkxjk", "The tahsils of the district", "Combo2");
        row("return 2(1)-A: blocks", "mp21a", "NOM_DET", {"Combo2=vkxjk"}, "Combo2", "Tah",
            "focus Combo3", blocks, "Combo3");
        row("return 4(1): blocks", "mfp41", "Performa41", {"Combo2=vkxjk"}, "Combo2", "Tah",
            "focus Combo3", blocks, "Combo3");
        row("return 7: blocks", "mfper7", "Performa7", {"Combo2=vkxjk"}, "", "Tah", "focus Combo4",
            blocks, "Combo4");
        row("return 8: posts", "mnp8", "Performa8", {}, "", "seat", "focus Combo3", "The posts",
            "Combo3");
        row("pradhan's result: blocks", "mnurespradhan", "Result", {"Combo1=vkxjk"}, "", "Tah",
            "focus Combo6", blocks, "Combo6");
        row("gram panchayat seats: blocks", "mmem1", "Seat_details", {"Combo1=vkxjk"}, "", "Tah",
            "focus Combo2", blocks, "Combo2");
        // Text1 is both typed into and checked: a failed read must not wipe what the clerk
        // entered.
        row("return 9(1) update: stored figures", "mup91", "Performa91", {"Text1=typed"}, "",
            "Performa91", "focus Text1", "The figures stored for this choice", "Text1");
    }
    void failedFillIsToldAndLeftEmpty()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, windowName);
        QFETCH(Typed, typed);
        QFETCH(QString, focusFirst);
        QFETCH(QString, table);
        QFETCH(QString, step);
        QFETCH(QString, what);
        QFETCH(QString, list);

        triggerAction(menuItem);
        QVERIFY(window(windowName));
        activate();
        if (!focusFirst.isEmpty()) {
            QWidget *first = named(windowName, focusFirst);
            QVERIFY(first);
            forms::setFocus(first);
            // Waits for the focus to arrive, so that whatever this first move reads is read while
            // the table is still there.
            QTRY_COMPARE(QApplication::focusWidget(), first);
        }
        for (const QString &pair : typed) {
            // Only the first '=' separates name from text, so the text may itself contain one.
            QWidget *c = named(windowName, pair.section(QLatin1Char('='), 0, 0));
            QVERIFY(c);
            c->setProperty("value", pair.section(QLatin1Char('='), 1));
        }
        // Comes after opening and typing, so that only messages from the step itself are counted.
        forms::clearShownMessages();
        {
            const TableAway away(table);
            // "pick Combo1=vkxjk" gives "Combo1"; "focus Combo6" has no '=', so the whole of
            // "Combo6" is kept.
            const QString target =
                step.section(QLatin1Char(' '), 1).section(QLatin1Char('='), 0, 0);
            QWidget *c = named(windowName, target);
            QVERIFY(c);
            // Any step not starting with "focus" is taken as a pick, and its control is cast to a
            // ComboBox unchecked.
            if (step.startsWith(QLatin1String("focus")))
                forms::setFocus(c);
            else
                pick(static_cast<forms::ComboBox *>(c), step.section(QLatin1Char('='), 1));
        }
        const QStringList shown = forms::shownTexts();
        // None would mean a silent failure, two a failure told again.
        QCOMPARE(shown.size(), 1);
        // Only the start is compared, since the rest is the reason for the failure and not part of
        // the row.
        QVERIFY2(shown.first().startsWith(what + QStringLiteral(" could not be read. ")),
                 qPrintable(shown.first()));
        QWidget *filled = named(windowName, list);
        QVERIFY(filled);
        // Whatever is neither a combo box nor a text box is cast to a ListView unchecked; a row
        // naming another kind of control needs its own branch here.
        if (auto *box = qobject_cast<forms::ComboBox *>(filled))
            QCOMPARE(box->listCount(), 0);
        else if (auto *text = qobject_cast<forms::TextBox *>(filled))
            QCOMPARE(text->text(), QStringLiteral("typed"));
        else
            QCOMPARE(static_cast<forms::ListView *>(filled)->rowCount(), 0);
    }

    // One message for the reads of one action; a key press of the clerk's starts the next.
    void toldOncePerAction()
    {
        QLineEdit edit;
        edit.show();
        forms::tellReadFailed(QStringLiteral("The blocks of the district"), QStringLiteral("x"));
        // Differs in text from the first message, so its absence below shows that the action, not
        // the wording, decides.
        forms::tellReadFailed(QStringLiteral("The gram panchayats of the block"),
                              QStringLiteral("x"));
        // Ends the first action, so the next failed read is told again.
        QTest::keyClick(&edit, Qt::Key_A);
        forms::tellReadFailed(QStringLiteral("The villages of the gram panchayat"),
                              QStringLiteral("x"));
        QCOMPARE(forms::shownTexts(),
                 QStringList({"The blocks of the district could not be read. x",
                              "The villages of the gram panchayat could not be read. x"}));
    }
};

QTEST_MAIN(TestUnreadLists)
#include "tst_unread_lists.moc"
