// Every handler that answers a clerk's step with a message and then puts the focus in a box, in
// every window that has one, each opened through its menu item and driven as a clerk does; the
// message is answered with its OK button. The focus must land in the box the message names, and
// a box whose GotFocus fills its list (or proposes its value) must show what moving there by
// hand shows, whenever the window manager gives the window back its focus. So too the saves,
// changes, deletions and clears that take the button used away from the clerk (under their
// message or not), with another window opened before and still open: the clerk stays in the
// window acted in, in the box its handler gives.
#include "app/registerall.h"
#include "geography/ruralplaces.h"
#include "platform/db/db.h"
#include "returns_1_3/figuresread.h"
#include "returns_1_3/nom_paper.h"
#include "returns_1_3/return3rules.h"
#include "tests/common/delivered.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

class TestFocusAfterMessage;

namespace {

// One case: the menu item and its window, the clerk's steps up to the click that brings the
// message, the message, the box that must have the focus and, where its GotFocus fills or
// proposes something, what it must show (the list of a choice box, the text of a text box).
struct Case
{
    const char *name;
    const char *item;
    const char *window;
    std::function<void(TestFocusAfterMessage &)> steps;
    QString message;
    const char *focus;
    std::optional<QStringList> shows;
    const char *openedBefore = nullptr; // the item of a window opened first and left open
    const char *stored = nullptr;       // a row stored before the window opens
};

const QString kWardPlaces1 = QStringLiteral("01@01@u1001");
const QString kWardPlaces2 = QStringLiteral("01@01@u1002");

} // namespace

class TestFocusAfterMessage : public GuiTestBase
{
    Q_OBJECT

public:
    forms::Form *w = nullptr;
    QStringList shown; // the messages answered

    template <typename T> T *ctl(const char *name) const
    {
        T *c = w->findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qWarning() << "no control" << name;
        return c;
    }

    // Gives the box the focus as a clerk reaching it does, and waits until it has it.
    void moveTo(QWidget *box)
    {
        forms::setFocus(box);
        QTRY_VERIFY2(box == QApplication::focusWidget() ||
                         box->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(box->objectName()));
    }
    // Clicks into a text box.
    void clickInto(const char *name)
    {
        auto *box = ctl<forms::TextBox>(name);
        QTest::mouseClick(box->editor(), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), box->editor());
    }
    void type(const char *name, const QString &text)
    {
        clickInto(name);
        ctl<forms::TextBox>(name)->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    // Goes into the choice box (which fills its list if it does so on focus) and picks the item.
    void choose(const char *name, const QString &item)
    {
        auto *box = ctl<forms::ComboBox>(name);
        moveTo(box);
        pick(box, item);
    }
    // Goes into an editable choice box and types over what it holds.
    void typeInBox(const char *name, const QString &text)
    {
        auto *box = ctl<forms::ComboBox>(name);
        moveTo(box);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), text);
    }
    void option(const char *name)
    {
        auto *o = ctl<forms::OptionButton>(name);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        QVERIFY(o->value());
    }
    // The clerk's last step, which brings the message: a click on the button, or a key in the
    // box that has the focus; every message is answered with its OK button.
    void press(const char *button) { shown = clickAnsweringMessages(ctl<QWidget>(button)); }
    // The same with the click as a clerk's arrives, through the top-level window: its press
    // moves the focus onto the button, leaving the box the clerk was in.
    void pressAsDelivered(const char *button)
    {
        RealMessageBoxes boxes;
        clickAsDelivered(ctl<QWidget>(button));
        shown = boxes.texts();
    }
    // The same for a button that asks first: the question, answered with OK, is left out of the
    // messages kept.
    void pressConfirming(const char *button, const QString &question)
    {
        press(button);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.takeFirst(), question);
    }
    // Enter in the box that has the focus, with no message.
    void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    // Tab (Shift+Tab back) from the box that has the focus, with no message.
    void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    void backtab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    // Types into the box that has the focus, where the clerk is.
    void typeHere(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    // Clicks the button that opens another window, which the case goes on in.
    void openFrom(const char *button, const char *window)
    {
        QTest::mouseClick(ctl<QWidget>(button), Qt::LeftButton);
        w = forms::findForm(QString::fromLatin1(window));
        QVERIFY(w);
        QTRY_VERIFY(w->isVisible() && main()->isActiveWindow());
    }
    // Double-clicks the row of the list and answers the window's question with OK.
    void pickRow(int row)
    {
        forms::queueAnswer(forms::vbOK);
        doubleClickRow(ctl<forms::ListView>("ls1"), row);
        QCOMPARE(forms::shownTexts().size(), 1);
        forms::clearShownMessages();
    }
    void key(Qt::Key k)
    {
        RealMessageBoxes boxes;
        QTest::keyClick(QApplication::focusWidget(), k);
        QTRY_VERIFY(!boxes.texts().isEmpty());
        shown = boxes.texts();
    }

    // The steps some cases share.
    // The rural polling-place window: district, block and gram panchayat picked.
    void ruralPlacePicked()
    {
        chooseInTurn({{"Combo1", QStringLiteral("A")},
                      {"Combo2", QStringLiteral("A1")},
                      {"Combo3", QStringLiteral("g1")}});
    }
    // The same window with its place loaded (01@01@001), the clerk leaving the gram panchayat
    // box with Enter.
    void ruralPlaceLoaded()
    {
        pickRow(0);
        moveTo(ctl<QWidget>("Combo3"));
        enter();
    }
    void chooseInTurn(const QList<std::pair<const char *, QString>> &picks)
    {
        for (const auto &[box, item] : picks)
            choose(box, item);
    }
    void urbanRevisionPlace(const QString &part, const QString &ward)
    {
        chooseInTurn({{"Combo1", QStringLiteral("A")},
                      {"Combo2", QStringLiteral("T1")},
                      {"Combo3", QStringLiteral("N1")},
                      {"Combo6", part},
                      {"Combo7", ward}});
    }
    // The rural place, chosen through the six place boxes; Enter in the station box leaves it.
    void ruralPlace()
    {
        chooseInTurn({{"Combo1", QStringLiteral("A")},
                      {"Combo2", QStringLiteral("A1")},
                      {"Combo3", QStringLiteral("g1")},
                      {"Combo4", QStringLiteral("v1")},
                      {"Combo5", QStringLiteral("c1")},
                      {"Combo6", QStringLiteral("s1")}});
        enter();
    }
    // The particulars of a voter in the rural upkeep window, from the ward box on.
    void ruralParticulars()
    {
        type("Text3", QStringLiteral("7"));
        type("Text4", QStringLiteral("12"));
        type("Text5", QStringLiteral("jke"));
        type("Text6", QStringLiteral("firk"));
        type("Text8", QStringLiteral("33"));
    }
    // An entry of the kind at serial 1 of the rural place, chosen in the revision window.
    void revisionPlace(const char *kind)
    {
        db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES ('01@01@001', 1, '7', 'h', "
                                   "'n', 'f', 'iq0', 40, ?, 2006)"),
                    {QString::fromLatin1(kind)});
        ruralPlace();
    }
    // That entry loaded and changed.
    void revisionEntryChanged(const char *kind)
    {
        revisionPlace(kind);
        pickRow(0);
        type("Text5", QStringLiteral("jke"));
        press("Command8");
    }
    void urbanRevisionVoter()
    {
        type("Text6", QStringLiteral("12"));
        type("Text5", QStringLiteral("jke"));
        type("Text1", QStringLiteral("firk"));
        type("Text8", QStringLiteral("30"));
        choose("Combo8", QStringLiteral("2007"));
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
        // Two districts. Rural: blocks A1, A2 and B1, a gram panchayat and an urban body in A1,
        // a polling place with two voters. Urban: tahsils T1, T2 of A and T3 of B; body N1 of
        // T1 has places u1001 and u1002 in part 1, ward 3, and u1003 in part 2, ward 4.
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (1, 'A'), (2, 'B')"));
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (1, 1, 'A1'), (2, 1, 'A2'), "
                                   "(1, 2, 'B1')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (1, 1, 1, 'g1', 'N'), "
                                   "(1, 1, 2, 'u1', 'Y')"));
        db::execute(QStringLiteral("INSERT INTO ele_loc VALUES "
                                   "('01@01@001', 'A', 'A1', 'g1', 'v1', 'c1', 's1')"));
        db::execute(QStringLiteral("INSERT INTO Voter_list (cd, sno) VALUES "
                                   "('01@01@001', 1), ('01@01@001', 2)"));
        db::execute(QStringLiteral("INSERT INTO tah1 VALUES (1, 1, 'T1'), (2, 1, 'T2'), "
                                   "(1, 2, 'T3')"));
        db::execute(QStringLiteral("INSERT INTO ele_loc_nigam VALUES "
                                   "('A', 'T1', 'N1', '01@01@u1001', '1', 3, 'c1', 's1'), "
                                   "('A', 'T1', 'N1', '01@01@u1002', '1', 3, 'c1', 's2'), "
                                   "('A', 'T1', 'N1', '01@01@u1003', '2', 4, 'c2', 's3'), "
                                   "('A', 'T2', 'N2', '01@02@u1001', '1', 1, 'c4', 's4')"));
        db::execute(QStringLiteral("INSERT INTO Voter_list_nigam (cd, sno) VALUES "
                                   "('01@01@u1001', 56), ('01@01@u1001', 57)"));
    }
    void cleanup()
    {
        w = nullptr;
        shown.clear();
        GuiTestBase::cleanup();
    }

    void focusLandsInTheNamedBoxFilledAsByHand_data();
    void focusLandsInTheNamedBoxFilledAsByHand();
    void nameTypedAfterASaveReplacesTheLastOne_data();
    void nameTypedAfterASaveReplacesTheLastOne();
    void refusedFigurePutsTheClerkInItsBox_data();
    void refusedFigurePutsTheClerkInItsBox();
    void oneCharacterTypedWhereTheProgramPutTheClerk_data();
    void oneCharacterTypedWhereTheProgramPutTheClerk();

private:
    // Opens the case's window through its menu item and takes the clerk's steps: the message
    // comes, and the focus lands in the case's box.
    void reach(const Case &c);
};

namespace {

using T = TestFocusAfterMessage;

const QList<Case> &cases()
{
    static const QList<Case> all{
        // ---- boxes whose GotFocus fills their list or proposes their value ----
        {"location, block option: district left blank", "mlocmenu", "Mast_Ent",
         [](T &t) {
             t.option("Option2");
             t.type("Text2", QStringLiteral("nb"));
             t.press("Command1");
         },
         QStringLiteral("District Can't be blank"), "Combo1", QStringList{"A", "B"}},
        {"location, gram panchayat option: district left blank", "mlocmenu", "Mast_Ent",
         [](T &t) {
             t.option("Option3");
             t.type("Text3", QStringLiteral("ng"));
             t.press("Command1");
         },
         QStringLiteral("District Can't be blank"), "Combo1", QStringList{"A", "B"}},
        {"location, urban body option: district left blank", "mlocmenu", "Mast_Ent",
         [](T &t) {
             t.option("Option4");
             t.type("Text3", QStringLiteral("nu"));
             t.press("Command1");
         },
         QStringLiteral("District Can't be blank"), "Combo1", QStringList{"A", "B"}},
        {"new urban body: tahsil left blank", "nnnm", "dist",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.type("Text3", QStringLiteral("nu"));
             t.press("Command1");
         },
         QStringLiteral("Tahsil Can't be blank"), "Combo2", QStringList{"T1", "T2"}},
        {"new urban body: tahsil of the district chosen before", "nnnm", "dist",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("T1"));
             t.choose("Combo1", QStringLiteral("B"));
             t.type("Text3", QStringLiteral("nu"));
             t.press("Command1");
         },
         QStringLiteral("Tahsil not found: choose a tahsil of the district from the list"),
         "Combo2", QStringList{"T3"}},
        {"urban revision: place code not chosen", "mpv", "Voter_Entry_nigam_rev",
         [](T &t) {
             t.urbanRevisionPlace(QStringLiteral("1"), QStringLiteral("3"));
             t.urbanRevisionVoter();
             t.press("Command6");
         },
         QStringLiteral("No polling place has this code"), "Combo5",
         QStringList{kWardPlaces1, kWardPlaces2}},
        {"urban revision: place code box visited under another ward", "msv",
         "Voter_Entry_nigam_rev",
         [](T &t) {
             t.urbanRevisionPlace(QStringLiteral("2"), QStringLiteral("4"));
             t.moveTo(t.ctl<QWidget>("Combo5"));
             t.choose("Combo6", QStringLiteral("1"));
             t.choose("Combo7", QStringLiteral("3"));
             t.urbanRevisionVoter();
             t.press("Command6");
         },
         QStringLiteral("No polling place has this code"), "Combo5",
         QStringList{kWardPlaces1, kWardPlaces2}},
        {"urban revision: serial out of range", "mrv", "Voter_Entry_nigam_rev",
         [](T &t) {
             t.urbanRevisionPlace(QStringLiteral("1"), QStringLiteral("3"));
             t.choose("Combo5", kWardPlaces1);
             t.urbanRevisionVoter();
             t.type("Text2", QStringLiteral("3000000000"));
             t.press("Command6");
         },
         QStringLiteral("Serial number is out of range"), "Text2", QStringList{"58"}},
        {"rural entry: serial taken", "mvot", "Voter_Entry",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("A1"));
             t.choose("Combo3", QStringLiteral("g1"));
             t.choose("Combo5", QStringLiteral("01@01@001"));
             t.type("Text2", QStringLiteral("1"));
             t.type("Text3", QStringLiteral("7"));
             t.type("Text4", QStringLiteral("12"));
             t.type("Text5", QStringLiteral("jke"));
             t.type("Text6", QStringLiteral("firk"));
             t.type("Text8", QStringLiteral("33"));
             t.press("Command6");
         },
         QStringLiteral("Serial No. must be 3, the next serial number of this place"), "Text2",
         QStringList{"3"}},
        {"urban entry: serial taken", "mnagvot", "Voter_Entry_nigam",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("T1"));
             t.choose("Combo3", QStringLiteral("N1"));
             t.choose("Combo6", QStringLiteral("1"));
             t.choose("Combo7", QStringLiteral("3"));
             t.choose("Combo5", kWardPlaces1);
             t.type("Text2", QStringLiteral("1"));
             t.type("Text6", QStringLiteral("12"));
             t.type("Text5", QStringLiteral("jke"));
             t.type("Text1", QStringLiteral("firk"));
             t.type("Text8", QStringLiteral("33"));
             t.press("Command6");
         },
         QStringLiteral("Serial No. must be 58, the next serial number of this place"), "Text2",
         QStringList{"58"}},

        // ---- the other boxes a message sends the clerk to: the focus only ----
        {"location, block option: block name left blank", "mlocmenu", "Mast_Ent",
         [](T &t) {
             t.option("Option2");
             t.choose("Combo1", QStringLiteral("A"));
             t.press("Command1");
         },
         QStringLiteral("Block Name Can't be blank"), "Text2", std::nullopt},
        {"location, gram panchayat option: block left blank", "mlocmenu", "Mast_Ent",
         [](T &t) {
             t.option("Option3");
             t.choose("Combo1", QStringLiteral("A"));
             t.type("Text3", QStringLiteral("ng"));
             t.press("Command1");
         },
         QStringLiteral("Block Can't be blank"), "Combo2", std::nullopt},
        {"new district: name left blank", "mdis", "dist", [](T &t) { t.press("Command1"); },
         QStringLiteral("District Name Can't be blank"), "Text1", std::nullopt},
        {"new tahsil: district of no such name", "mta", "dist",
         [](T &t) {
             t.typeInBox("Combo1", QStringLiteral("Z"));
             t.type("Text2", QStringLiteral("nt"));
             t.press("Command1");
         },
         QStringLiteral("District not found: choose a district from the list"), "Combo1",
         std::nullopt},
        {"new urban body: name left blank", "nnnm", "dist",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("T1"));
             t.press("Command1");
         },
         QStringLiteral("Nikaya Name Can't be blank"), "Text3", std::nullopt},
        {"polling station: gram panchayat left blank", "mbooth", "Entry",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("A1"));
             t.type("Text1", QStringLiteral("v1"));
             t.type("Text2", QStringLiteral("c1"));
             t.type("Text3", QStringLiteral("s1"));
             t.clickInto("Text1"); // leaving the station box lets the buttons work
             t.press("Command6");
         },
         QStringLiteral("Garam Panchayat Can't be blank"), "Combo3", std::nullopt},
        // ---- the code box the window writes the prefix into: the start of the code, for the
        // clerk to complete ----
        {"polling station: Enter from the gram panchayat", "mbooth", "Entry",
         [](T &t) {
             t.ruralPlacePicked();
             t.enter();
         },
         QString(), "meb1", QStringList{"01@01@"}},
        {"polling station: Tab from the gram panchayat", "mbooth", "Entry",
         [](T &t) {
             t.ruralPlacePicked();
             t.tab();
         },
         QString(), "meb1", QStringList{"01@01@"}},
        {"polling station: Shift+Tab back from the villages box", "mbooth", "Entry",
         [](T &t) {
             t.ruralPlacePicked();
             t.enter();
             t.typeHere(QStringLiteral("7"));
             t.enter();
             t.backtab();
         },
         QString(), "meb1", QStringList{"01@01@7"}},
        {"polling station: place loaded, Enter from the gram panchayat", "mbooth", "Entry",
         [](T &t) { t.ruralPlaceLoaded(); }, QString(), "meb1", QStringList{"01@01@"}},
        {"polling station: new code for a place with voters", "mbooth", "Entry",
         [](T &t) {
             t.ruralPlaceLoaded();
             t.typeHere(QStringLiteral("9"));
             t.press("Command8");
         },
         geography::voterCodeKeptText(QStringLiteral("01@01@001")), "meb1", QStringList{"01@01@9"}},
        {"rural entry: Enter from the place code proposes the serial", "mvot", "Voter_Entry",
         [](T &t) {
             t.ruralPlacePicked();
             t.choose("Combo5", QStringLiteral("01@01@001"));
             t.enter();
         },
         QString(), "Text2", QStringList{"3"}},
        {"polling station: code taken", "mbooth", "Entry",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("A1"));
             t.choose("Combo3", QStringLiteral("g1"));
             t.type("meb1", QStringLiteral("01@01@001"));
             t.type("Text1", QStringLiteral("v1"));
             t.type("Text2", QStringLiteral("c1"));
             t.type("Text3", QStringLiteral("s1"));
             t.clickInto("Text1");
             t.press("Command6");
         },
         QStringLiteral("CODE NUMBER ALLREADY EXIST"), "meb1", std::nullopt},
        {"polling station: code only the prefix", "mbooth", "Entry",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("A1"));
             t.choose("Combo3", QStringLiteral("g1"));
             t.type("Text1", QStringLiteral("v1")); // leaving the gram panchayat writes 01@01@
             t.type("Text2", QStringLiteral("c1"));
             t.type("Text3", QStringLiteral("s1"));
             t.clickInto("Text1");
             t.press("Command6");
         },
         QStringLiteral("Code No is only the prefix 01@01@: type the polling place's own number "
                        "after it. Nothing was saved."),
         "meb1", std::nullopt},
        // ---- a save, change or clear that takes its button from the clerk (under its
        // message): the clerk stays in the window, in the box the window starts in again ----
        {"polling station: saved, another window open", "mbooth", "Entry",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("A1"));
             t.choose("Combo3", QStringLiteral("g1"));
             t.type("meb1", QStringLiteral("01@01@002"));
             t.type("Text1", QStringLiteral("v2"));
             t.type("Text2", QStringLiteral("c2"));
             t.type("Text3", QStringLiteral("s2"));
             t.enter(); // the Enter chain ends on Save
             t.key(Qt::Key_Return);
         },
         QStringLiteral("RECORD SAVED"), "Combo1", QStringList{"A", "B"}, "mlocmenu"},
        {"polling station: cleared, another window open", "mbooth", "Entry",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.type("Text3", QStringLiteral("s2"));
             t.enter();
             t.press("Command25");
         },
         QString(), "Combo1", QStringList{"A", "B"}, "mlocmenu"},
        {"polling station: changed, another window open", "mbooth", "Entry",
         [](T &t) {
             t.pickRow(0);
             t.type("Text2", QStringLiteral("c9"));
             t.press("Command8");
         },
         QStringLiteral("Record is Modify Successfully"), "Combo1", std::nullopt, "mlocmenu"},
        {"polling station: deleted, another window open", "mbooth", "Entry",
         [](T &t) {
             t.pickRow(0);
             t.press("Command7");
         },
         QStringLiteral("Record Successfully Deleted"), "Combo1", std::nullopt, "mlocmenu"},
        {"urban upkeep: voter changed", "mnagvot", "Voter_Entry_nigam",
         [](T &t) {
             t.openFrom("Command2", "Entry_Mod_nigam");
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("T1"));
             t.choose("Combo3", QStringLiteral("N1"));
             t.choose("Combo6", QStringLiteral("1"));
             t.choose("Combo7", QStringLiteral("3"));
             t.choose("Combo5", kWardPlaces1);
             t.pickRow(0);
             t.type("Text4", QStringLiteral("3"));
             t.type("Text6", QStringLiteral("12"));
             t.type("Text5", QStringLiteral("jke"));
             t.type("Text1", QStringLiteral("firk"));
             t.type("Text8", QStringLiteral("33"));
             t.press("Command8");
         },
         QStringLiteral("Record is modify Successfully"), "Text3", QStringList{kWardPlaces1}},
        // ---- the rural roll's upkeep and revision: a change or deletion takes its button
        // from the clerk, who goes on in the box the next entry starts from (never on a button
        // Enter would run): the serial box in upkeep (the code stays), the code box in the
        // revision (a change empties it) ----
        {"rural upkeep: voter changed, another window open", "mnuVoter", "Entry_Mod",
         [](T &t) {
             t.ruralPlace();
             t.pickRow(0);
             t.ruralParticulars();
             t.press("Command8");
         },
         QStringLiteral("Record is modify Successfully"), "Text2", QStringList{QString()},
         "mlocmenu"},
        {"rural upkeep: voter deleted, another window open", "mnuVoter", "Entry_Mod",
         [](T &t) {
             t.ruralPlace();
             t.pickRow(0);
             t.pressConfirming("Command10", QStringLiteral("Do you want to delete this record"));
         },
         QStringLiteral("Record Deleted"), "Text2", QStringList{QString()}, "mlocmenu"},
        {"rural upkeep: voter inserted", "mnuVoter", "Entry_Mod",
         [](T &t) {
             t.ruralPlace();
             t.type("Text2", QStringLiteral("3"));
             t.ruralParticulars();
             t.press("Command1");
         },
         QStringLiteral("Record Update"), "Text2", QStringList{QString()}},
        {"rural revision: entry inserted, the code kept", "mpar", "Entry_Mod1",
         [](T &t) {
             t.revisionPlace("P");
             t.type("Text2", QStringLiteral("2"));
             t.type("Text8", QStringLiteral("40"));
             t.press("Command1");
         },
         QString(), "Text2", QStringList{QString()}},
        {"rural revision: entry deleted", "msan", "Entry_Mod1",
         [](T &t) {
             t.revisionPlace("S");
             t.type("Text2", QStringLiteral("1"));
             t.pressConfirming("Command10", QStringLiteral("Do you want to delete the Sno 1"));
         },
         QStringLiteral("Record Deleted"), "Text1", QStringList{QString()}},
        {"rural revision, addition: entry changed", "mpar", "Entry_Mod1",
         [](T &t) { t.revisionEntryChanged("P"); }, QStringLiteral("Record Update"), "Text1",
         QStringList{QString()}},
        {"rural revision, correction: entry changed", "msan", "Entry_Mod1",
         [](T &t) { t.revisionEntryChanged("S"); }, QStringLiteral("Record Update"), "Text1",
         QStringList{QString()}},
        {"rural revision, deletion: entry changed, another window open", "mapr", "Entry_Mod1",
         [](T &t) { t.revisionEntryChanged("A"); }, QStringLiteral("Record Update"), "Text1",
         QStringList{QString()}, "mlocmenu"},
        {"urban location: ward not a number", "mnagloc", "Entry_nigam",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("T1"));
             t.type("Text4", QStringLiteral("3a"));
             t.type("Text1", QStringLiteral("1"));
             t.type("Text2", QStringLiteral("c1"));
             t.type("Text3", QStringLiteral("s1"));
             t.typeInBox("Combo3", QStringLiteral("N9"));
             t.press("Command6");
         },
         QStringLiteral("Word No must be a whole number: \"3a\" is not one."), "Text4",
         std::nullopt},
        {"rural revision: station of no polling place", "mpar", "Entry_Mod1",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("A1"));
             t.choose("Combo3", QStringLiteral("g1"));
             t.choose("Combo4", QStringLiteral("v1"));
             t.choose("Combo5", QStringLiteral("c1"));
             t.typeInBox("Combo6", QStringLiteral("zz"));
             t.key(Qt::Key_Tab);
         },
         QStringLiteral("No polling place has this polling station"), "Text2", std::nullopt},
        {"rural revision: entry changed on another workstation since it was loaded", "mpar",
         "Entry_Mod1",
         [](T &t) {
             t.revisionPlace("P");
             t.pickRow(0);
             db::execute(QStringLiteral("UPDATE Voter_list1 SET age = 41"));
             t.type("Text5", QStringLiteral("jke"));
             t.press("Command8");
         },
         QStringLiteral("This record was changed on another workstation since it was read. "
                        "Nothing was saved. It is shown now as stored."),
         "Text2", QStringList{QStringLiteral("1")}},
        {"urban revision: year not a number", "mpv", "Voter_Entry_nigam_rev",
         [](T &t) {
             t.urbanRevisionPlace(QStringLiteral("1"), QStringLiteral("3"));
             t.choose("Combo5", kWardPlaces1);
             t.type("Text6", QStringLiteral("12"));
             t.type("Text5", QStringLiteral("jke"));
             t.type("Text8", QStringLiteral("30"));
             t.press("Command6");
         },
         QStringLiteral("Year must be a number"), "Combo8", std::nullopt},
        {"revised urban roll: kind not chosen", "mngrrev", "rep1",
         [](T &t) { t.press("Command1"); }, QStringLiteral("Choose the kind of list"), "Combo4",
         std::nullopt},
        {"revised rural roll: kind of no such name", "mpoll_rev", "poll_rep_rev",
         [](T &t) {
             t.typeInBox("Combo3", QStringLiteral("x"));
             t.press("Command1");
         },
         QStringLiteral("Choose the kind of list"), "Combo3", std::nullopt},
        {"return 10 update: saved before the stored row was read", "mup10", "Performa10",
         [](T &t) {
             db::execute(QStringLiteral("INSERT INTO Performa10 VALUES (1, '2006', 'A', 'c', 4, "
                                        "'r', 'm')"));
             t.choose("Combo1", QStringLiteral("2006"));
             t.choose("Combo2", QStringLiteral("A"));
             t.press("Command6");
         },
         returns_1_3::figuresShownText(), "Text1", QStringList{"c"}},
        {"return 1 update: district changed after the read, none stored for it", "mnpp1",
         "NOM_PAPER",
         [](T &t) {
             db::execute(QStringLiteral("INSERT INTO nom_paper VALUES (1, 'A', ?, ?, 1, 1, 1, 1, "
                                        "1, 1, 1, 1, 4, 4, 1, 5, '2006')"),
                         {returns_1_3::nominationPurpose(QStringLiteral("1")),
                          QStringLiteral("iz/kku xzke iapk;r")});
             t.choose("Combo4", QStringLiteral("2006"));
             t.choose("Combo3", returns_1_3::nominationPurpose(QStringLiteral("1")));
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo6", QStringLiteral("iz/kku xzke iapk;r"));
             t.clickInto("Text1"); // leaving the post box reads the stored counts
             t.choose("Combo1", QStringLiteral("B"));
             t.press("Command6");
         },
         returns_1_3::noneStoredText(), "Text1", QStringList{"1"}},
        {"return 10: saved", "mfp10", "Performa10",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("2006"));
             t.choose("Combo2", QStringLiteral("A"));
             t.type("Text1", QStringLiteral("c"));
             t.type("Text2", QStringLiteral("4"));
             t.press("Command6");
         },
         QStringLiteral("Record Saved"), "Combo1", std::nullopt},
        {"return 10 update: saved", "mup10", "Performa10",
         [](T &t) {
             db::execute(QStringLiteral("INSERT INTO Performa10 VALUES (1, '2006', 'A', 'c', 4, "
                                        "'r', 'm')"));
             t.choose("Combo1", QStringLiteral("2006"));
             t.choose("Combo2", QStringLiteral("A"));
             t.clickInto("Text1"); // reads the stored row
             t.type("Text2", QStringLiteral("5"));
             t.press("Command6");
         },
         QStringLiteral("Record Update"), "Combo1", std::nullopt},
        {"return 3(4): saved", "mnp34", "Performa34",
         [](T &t) {
             t.choose("Combo2", QStringLiteral("A"));
             t.choose("Combo3", QStringLiteral("A1"));
             t.type("Text1", QStringLiteral("c"));
             t.press("Command6");
         },
         QStringLiteral("Record Saved"), "Text1", std::nullopt},
        // ---- the update windows that keep their screen after a save: the clerk goes on in
        // the list that names the next row (refilled as on reaching it), not in the year box,
        // whose list a stray key would change unseen ----
        {"return 3(4) update: saved", "mup34", "Performa34",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("2006"));
             t.choose("Combo2", QStringLiteral("A"));
             t.choose("Combo3", QStringLiteral("A1"));
             t.choose("Combo4", QStringLiteral("c"));
             t.clickInto("Text2"); // reads the candidate's row
             t.type("Text3", QStringLiteral("9"));
             t.press("Command6");
         },
         QStringLiteral("Record Update"), "Combo4", QStringList{"c"}, nullptr,
         "INSERT INTO Performa34 VALUES (1, '2006', 'A', 'A1', 'c', 'p', '1', 'w', '2', 'g', '3', "
         "'r')"},
        {"return 2(1)-A update: saved", "mpu21a", "NOM_DET",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("2006"));
             t.choose("Combo2", QStringLiteral("A"));
             t.choose("Combo3", QStringLiteral("A1"));
             t.choose("Combo4", QStringLiteral("g"));
             t.clickInto("Text3"); // reads the row
             t.type("Text4", QStringLiteral("3"));
             t.press("Command6");
         },
         QStringLiteral("Record Update"), "Combo4", QStringList{"g"}, nullptr,
         "INSERT INTO Performa21A VALUES (1, '2006', 'A', 'A1', 1, 'g', 1, 'w', 0, 'r')"},
        {"return 7 update: saved", "muper7", "Performa7",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("2006"));
             t.choose("Combo2", QStringLiteral("A"));
             t.choose("Combo4", QStringLiteral("A1"));
             t.choose("Combo3", QStringLiteral("p"));
             t.clickInto("Text1"); // leaving the post list reads the row
             t.type("Text2", QStringLiteral("9"));
             t.press("Command6");
         },
         QStringLiteral("Record Update"), "Combo3", QStringList{"p"}, nullptr,
         "INSERT INTO Performa7 VALUES (1, '2006', 'A', 'A1', 'p', 1, 2, 3, 4, 5, 6, 7, 8)"},
        // ---- a refusal that shows the stored figures in place of what was typed: the choice
        // stays as it is and the clerk is in the first figure box, to type the correction
        // again (the lists that read would empty their pick, or read again) ----
        {"return 7 update: another post picked, one click on Save", "muper7", "Performa7",
         [](T &t) {
             db::execute(QStringLiteral("INSERT INTO Performa7 VALUES (2, '2006', 'A', 'A1', "
                                        "'q', 21, 22, 23, 24, 25, 26, 27, 28)"));
             t.choose("Combo1", QStringLiteral("2006"));
             t.choose("Combo2", QStringLiteral("A"));
             t.choose("Combo4", QStringLiteral("A1"));
             t.choose("Combo3", QStringLiteral("p"));
             t.clickInto("Text1"); // leaving the post list reads the row
             t.type("Text2", QStringLiteral("9"));
             t.choose("Combo3", QStringLiteral("q"));
             t.pressAsDelivered("Command6"); // its press leaves the post list: q is read
         },
         returns_1_3::figuresShownText(), "Text1", QStringList{"21"}, nullptr,
         "INSERT INTO Performa7 VALUES (1, '2006', 'A', 'A1', 'p', 1, 2, 3, 4, 5, 6, 7, 8)"},
        {"return 3(2) update: the group of posts picked last", "mnuper32", "Performa3",
         [](T &t) {
             db::execute(QStringLiteral("INSERT INTO Performa3 VALUES (1, '2006', 'A', 'A1', '', "
                                        "?, 90, 0, 3, 2, 45, 0, 30, 0, 5, 4, 40, 26, '50', "
                                        "'33.33', 'N')"),
                         {returns_1_3::groupOfPosts(QStringLiteral("32"))});
             t.choose("Combo4", QStringLiteral("2006"));
             t.choose("Combo1", QStringLiteral("A"));
             t.choose("Combo2", QStringLiteral("A1")); // left with no group: nothing read
             t.choose("Combo3", returns_1_3::groupOfPosts(QStringLiteral("32")));
             t.type("Text14", QStringLiteral("9"));
             t.press("Command6");
         },
         returns_1_3::figuresShownText(), "Text1", QStringList{"90"}},
        {"return 4(2) update: saved with no official chosen", "mup42", "Performa42",
         [](T &t) {
             db::execute(QStringLiteral("INSERT INTO Performa42 VALUES (1, '2006', 'A', 'nA', "
                                        "'1', '1', '1', '1', '1', 'N')"));
             t.choose("Combo1", QStringLiteral("2006"));
             t.choose("Combo2", QStringLiteral("A"));
             t.choose("Combo4", QStringLiteral("f«kLrjh; iapk;r"));
             t.press("Command6");
         },
         returns_1_3::noChoiceText(), "Combo3", QStringList{"nA"}},
    };
    return all;
}

} // namespace

void TestFocusAfterMessage::focusLandsInTheNamedBoxFilledAsByHand_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << i;
}

void TestFocusAfterMessage::reach(const Case &c)
{
    QVERIFY(QTest::qWaitForWindowActive(main()));
    if (c.stored)
        db::execute(QString::fromUtf8(c.stored));
    if (c.openedBefore)
        triggerAction(QString::fromLatin1(c.openedBefore));
    triggerAction(QString::fromLatin1(c.item));
    w = window(QString::fromLatin1(c.window));
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible() && main()->isActiveWindow());
    c.steps(*this);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shown, c.message.isEmpty() ? QStringList() : QStringList{c.message});
    // The box is the case's window's own: the focus never goes to another window.
    QTRY_COMPARE(focusedPlace(), w->objectName() + QLatin1Char('.') + QLatin1String(c.focus));
}

void TestFocusAfterMessage::focusLandsInTheNamedBoxFilledAsByHand()
{
    QFETCH(int, index);
    const Case &c = cases()[index];
    reach(c);
    if (QTest::currentTestFailed())
        return;
    if (c.shows) {
        QWidget *box = ctl<QWidget>(c.focus);
        if (auto *list = qobject_cast<forms::ComboBox *>(box))
            QTRY_COMPARE(items(list), *c.shows);
        else
            QTRY_COMPARE(QStringList{qobject_cast<forms::TextBox *>(box)->text()}, *c.shows);
    }
    QCOMPARE(forms::shownTexts(), QStringList()); // nothing said again on the way back
}

// After a save the clerk is in the box where the next entry starts, which still holds what was
// saved: the name typed next, with real keys, replaces it.
void TestFocusAfterMessage::nameTypedAfterASaveReplacesTheLastOne_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("stored"); // the names saved, in order
    QTest::newRow("return 3(4)") << "mnp34"
                                 << "Performa34"
                                 << "SELECT can_nm FROM Performa34 ORDER BY sno";
    QTest::newRow("return 2(1)-A") << "mp21a"
                                   << "NOM_DET"
                                   << "SELECT gnm_nir FROM Performa21A ORDER BY sno";
}

void TestFocusAfterMessage::nameTypedAfterASaveReplacesTheLastOne()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, stored);
    QVERIFY(QTest::qWaitForWindowActive(main()));
    triggerAction(item);
    w = this->window(window);
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible() && main()->isActiveWindow());
    choose("Combo2", QStringLiteral("A"));
    choose("Combo3", QStringLiteral("A1"));
    if (window == QLatin1String("NOM_DET"))
        type("Text4", QStringLiteral("0"));
    type("Text1", QStringLiteral("uke"));
    press("Command6");
    QCOMPARE(shown, QStringList{"Record Saved"});
    QTRY_COMPARE(focusedPlace(), window + QStringLiteral(".Text1"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("jke"));
    press("Command6");
    QCOMPARE(shown, QStringList{"Record Saved"});
    QCOMPARE(column(stored), (QStringList{"uke", "jke"}));
}

namespace {

// A save refused for a figure box that holds no number: the steps up to the click on Save,
// the start of the refusal and the box it names.
struct Refusal
{
    const char *name;
    const char *item;
    const char *window;
    std::function<void(TestFocusAfterMessage &)> steps;
    QString message;
    const char *box;
};

// Types "1" into each box named, the text given into the last, and clicks Save.
std::function<void(T &)> figures(QStringList boxes, const QString &last)
{
    return [boxes, last](T &t) {
        for (qsizetype i = 0; i < boxes.size(); ++i)
            t.type(qPrintable(boxes[i]), i + 1 < boxes.size() ? QStringLiteral("1") : last);
        t.press("Command6");
    };
}

const QList<Refusal> &refusals()
{
    static const QList<Refusal> all{
        {"return 7", "mfper7", "Performa7",
         figures({"Text1", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text2"},
                 QStringLiteral("x")),
         QStringLiteral("Record not saved: Box 2: \"x\" is not a number."), "Text2"},
        {"return 4(1)", "mfp41", "Performa41", figures({"Text1", "Text2"}, "1,234"),
         QStringLiteral("Record not saved: Box 2: \"1,234\""), "Text2"},
        {"return 6", "mfp6", "Performa6",
         figures({"Text1", "Text2", "Text4", "Text5", "Text3"}, "x"),
         QStringLiteral("Record not saved: Box 3"), "Text3"},
        {"return 8", "mnp8", "Performa8", figures({"Text1", "Text2"}, "x"),
         QStringLiteral("Record not saved: Box 2"), "Text2"},
        {"return 9(1)", "mfp91", "Performa91", figures({"Text2", "Text4", "Text3"}, "ten"),
         QStringLiteral("Record not saved: Box 3"), "Text3"},
        {"return 10", "mfp10", "Performa10", figures({"Text2"}, "x"),
         QStringLiteral("Record not saved: Box 2"), "Text2"},
        {"return 1", "mper1", "NOM_PAPER", figures({"Text1", "Text2"}, "x"),
         QStringLiteral("Record not saved: Box 2"), "Text2"},
        {"return 3(1)", "mper31", "Performa3", figures({"Text1"}, "x"),
         QStringLiteral("Record not saved: Box 1"), "Text1"},
        {"return 2(1)-A", "mp21a", "NOM_DET", figures({"Text4"}, "x"),
         QStringLiteral("Record not saved: The number of candidates who received no vote"),
         "Text4"},
        {"pradhan result", "mnurespradhan", "Result",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             figures({"Text6", "Text3"}, "1,234")(t);
         },
         QStringLiteral("Record not saved: Votes of the winner"), "Text3"},
        {"zila panchayat member result", "mnuzpm", "Result_Zilamember",
         [](T &t) {
             t.choose("Combo1", QStringLiteral("A"));
             figures({"Text2"}, "7a")(t);
         },
         QStringLiteral("Record not saved: Constituency number"), "Text2"},
    };
    return all;
}

} // namespace

// A save refused for what one box holds puts the clerk in that box once the message is
// answered, with its text selected: the digit typed next replaces it there, and Enter does not
// run the save again (as it would from the button).
void TestFocusAfterMessage::refusedFigurePutsTheClerkInItsBox_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < refusals().size(); ++i)
        QTest::newRow(refusals()[i].name) << i;
}

void TestFocusAfterMessage::refusedFigurePutsTheClerkInItsBox()
{
    QFETCH(int, index);
    const Refusal &r = refusals()[index];
    QVERIFY(QTest::qWaitForWindowActive(main()));
    triggerAction(QString::fromLatin1(r.item));
    w = window(QString::fromLatin1(r.window));
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible() && main()->isActiveWindow());
    r.steps(*this);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(r.message), qPrintable(shown.first()));
    QTRY_COMPARE(focusedPlace(), w->objectName() + QLatin1Char('.') + QLatin1String(r.box));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QCOMPARE(ctl<forms::TextBox>(r.box)->text(), QStringLiteral("5"));
    RealMessageBoxes boxes;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(focusedPlace(), w->objectName() + QLatin1Char('.') + QLatin1String(r.box));
    QCOMPARE(forms::shownTexts(), QStringList());
}

// Every box the program fills and then puts the clerk in, by the Enter chain, Tab, a message or
// a step of its own: one character typed there replaces a whole value (a figure, a name, a
// proposal, a code picked), and goes after a start the window wrote for the clerk to complete
// (the rural code prefix), which stays. (The figure boxes a refusal names:
// refusedFigurePutsTheClerkInItsBox.)
void TestFocusAfterMessage::oneCharacterTypedWhereTheProgramPutTheClerk_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("after"); // the box's text once "5" is typed
    const QList<std::pair<const char *, const char *>> rows{
        // the start kept
        {"polling station: Enter from the gram panchayat", "01@01@5"},
        {"polling station: Tab from the gram panchayat", "01@01@5"},
        {"polling station: Shift+Tab back from the villages box", "01@01@5"},
        {"polling station: code only the prefix", "01@01@5"},
        {"polling station: code taken", "01@01@5"},
        {"polling station: place loaded, Enter from the gram panchayat", "01@01@5"},
        {"polling station: new code for a place with voters", "01@01@5"},
        // a whole value replaced
        {"rural entry: Enter from the place code proposes the serial", "5"},
        {"rural entry: serial taken", "5"},
        {"urban entry: serial taken", "5"},
        {"urban upkeep: voter changed", "5"},
        {"rural revision: entry changed on another workstation since it was loaded", "5"},
        {"return 10 update: saved before the stored row was read", "5"},
        {"return 1 update: district changed after the read, none stored for it", "5"},
        {"return 7 update: another post picked, one click on Save", "5"},
        {"return 3(2) update: the group of posts picked last", "5"},
        {"return 3(4): saved", "5"},
    };
    for (const auto &[name, after] : rows) {
        const auto found = std::find_if(cases().begin(), cases().end(),
                                        [&](const Case &c) { return qstrcmp(c.name, name) == 0; });
        QVERIFY2(found != cases().end(), name);
        QTest::newRow(name) << int(found - cases().begin()) << QString::fromLatin1(after);
    }
}

void TestFocusAfterMessage::oneCharacterTypedWhereTheProgramPutTheClerk()
{
    QFETCH(int, index);
    QFETCH(QString, after);
    const Case &c = cases()[index];
    reach(c);
    if (QTest::currentTestFailed())
        return;
    auto *box = ctl<forms::TextBox>(c.focus);
    QVERIFY(box);
    QVERIFY2(!box->text().isEmpty(), "the program filled the box");
    typeHere(QStringLiteral("5"));
    QCOMPARE(box->text(), after);
}

QTEST_MAIN(TestFocusAfterMessage)
#include "tst_focus_after_message.moc"
