// The urban polling-place window: location codes formed when a body is picked, the save checks
// and refusals, the place list with its double-click load, Delete and Modify, the Enter chain
// and the apostrophe filter.
#include "app/registerall.h"
#include "geography/entry_nigam.h"
#include "geography/placeform.h"
#include "platform/db/db.h"
#include "shell/helpers.h"
#include "tests/common/guitestbase.h"

#include <QTest>

using geography::Entry_nigam;

// Drives the urban polling-place window through its menu action and checks what it shows, what it
// says and what reaches ele_loc_nigam. A typical test opens the window, picks district, tahsil and
// body so that a code appears in Text5, types the other boxes, clicks a button, and then compares
// boxes, messages and rows. The database, the recorded messages and the window's static st() are
// shared state, so tests clear the messages just before the step whose exact messages they
// compare. Row mode, entered by a double-click in ls1, swaps the enabled buttons from save to
// delete and modify.
class TestEntryNigam : public GuiTestBase
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, ahead of the first init(). The windows are registered here so that
    // the menu action in open() has one to bring up.
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    // Runs before each test function and again before each data row. That is why expected codes
    // can start at u1001 everywhere: no case sees places saved by an earlier one.
    void init()
    {
        GuiTestBase::init();
        // District 5 ("A") with urban tahsils 2 ("T2", bodies N1, N2) and 12 ("T12", body M1);
        // district 12 ("B") with tahsil 2 ("X2", body P1).
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'A'), (12, 'B')"));
        // The columns are tahsil number, district number and name, so T12 gives the prefix 05@12@
        // and X2 gives 12@02@. Tahsil number 2 occurs in both districts, which means a look-up by
        // tahsil number alone would mix T2 with X2.
        db::execute(QStringLiteral("INSERT INTO tah1 VALUES (2, 5, 'T2'), (12, 5, 'T12'), "
                                   "(2, 12, 'X2')"));
        // Here the columns are body number, tahsil number, district number and name. N1 and N2
        // share a tahsil, so they also share one run of codes; M1 and P1 each sit alone under
        // theirs.
        db::execute(QStringLiteral("INSERT INTO nagar VALUES (1, 2, 5, 'N1'), (2, 2, 5, 'N2'), "
                                   "(1, 12, 5, 'M1'), (1, 2, 12, 'P1')"));
    }
    void cleanup() { GuiTestBase::cleanup(); }

    void opensForEntryWithAnEmptyList();
    void codesPerDistrictAndTahsil();
    void saveRefusals_data();
    void saveRefusals();
    void takenCodeIsFormedAfresh();
    void noCodeAfter9999_data();
    void noCodeAfter9999();
    void doubleClickLoadsModifiesAndDeletes();
    void placeChangedOnAnotherWorkstation_data();
    void placeChangedOnAnotherWorkstation();
    void modifyMovesToANewlyFormedCode();
    void deleteAndModifyWithoutAChosenRow();
    void placeNotReadIsNotChosen_data();
    void placeNotReadIsNotChosen();
    void loadedRowOutlivesASwitch_data();
    void loadedRowOutlivesASwitch();
    void failedStatementShowsTheDatabaseMessage();
    void enterChainAndApostropheFilter();
    void comingBackKeepsANewPlacesTyping();
    void clearReloadsTheDistricts();
    void wardNumbers_data();
    void wardNumbers();

private:
    // Opens the window, or brings it back if it is already open, and returns it for the test to
    // drive.
    Entry_nigam *open()
    {
        triggerAction(QStringLiteral("mnagloc"));
        auto *w = qobject_cast<Entry_nigam *>(window(QStringLiteral("Entry_nigam")));
        // QVERIFY leaves its function with a plain return, which does not compile in one that
        // returns a pointer. The lambda takes that return instead, so a missing window is recorded
        // as a failure but open() still goes on and returns null.
        [&] { QVERIFY(w); }();
        return w;
    }
    // Picks an item the way a user does (a pick of the item already shown counts too).
    static void pick(forms::ComboBox *c, const QString &name)
    {
        // Items are found by the name held in their user data. A name not in the list fails here,
        // which also catches a list that the previous pick should have filled; the failure leaves
        // pick() alone, and the calling test continues.
        const int i = c->findData(name, Qt::UserRole);
        QVERIFY2(i >= 0, qPrintable(name));
        c->setCurrentIndex(i); // as the drop-down list does, then it reports the pick
        // Changing the index from code does not make a combo box send activated, so the signal is
        // sent by hand. Without it the window would never learn of the pick, and no code would be
        // formed.
        emit c->activated(i);
    }
    // The order is fixed: the district decides the tahsils offered, the tahsil decides the bodies,
    // and the pick of the body forms the code in Text5.
    static void pickPlace(Entry_nigam *w, const QString &d, const QString &t, const QString &n)
    {
        pick(w->Combo1, d);
        pick(w->Combo2, t);
        pick(w->Combo3, n);
    }
    // Sets the texts directly, without keystrokes or focus changes. Mind the order: the ward goes
    // to Text4 and the part to Text1, though both arguments are strings and a swap would compile.
    static void type(Entry_nigam *w, const QString &ward, const QString &part,
                     const QString &centre, const QString &station)
    {
        w->Text4->setText(ward);
        w->Text1->setText(part);
        w->Text2->setText(centre);
        w->Text3->setText(station);
    }
    // Saves one place with ward 3, part 7 and centre "centre", values that later checks rely on.
    // The result is not checked here, so callers compare codes() or the list afterwards.
    static void savePlace(Entry_nigam *w, const QString &d, const QString &t, const QString &n,
                          const QString &station = QStringLiteral("st"))
    {
        pickPlace(w, d, t, n);
        type(w, QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("centre"), station);
        w->Command6->click();
    }
    // Returns the stored codes in ascending order, the reverse of the list on screen. The numbers
    // have a fixed width, so text order is also number order.
    static QStringList codes()
    {
        QStringList out;
        db::Statement s(QStringLiteral("SELECT cd FROM ele_loc_nigam ORDER BY cd"));
        for (s.exec(); !s.eof(); s.moveNext())
            out << s.text(0);
        return out;
    }
};

void TestEntryNigam::opensForEntryWithAnEmptyList()
{
    Entry_nigam *w = open();
    QCOMPARE(w->windowTitle(), QStringLiteral("Polling Station & Place Details..."));
    QCOMPARE(w->Combo1->listCount(), 2);
    QCOMPARE(w->Combo1->list(0), QStringLiteral("A"));
    QCOMPARE(w->ls1->rowCount(), 0);
    // Entry mode: save, clear and close are on, while delete (Command7) and modify (Command8) wait
    // for a loaded row.
    QVERIFY(w->Command6->isEnabled() && w->Command25->isEnabled() && w->Command9->isEnabled());
    QVERIFY(!w->Command7->isEnabled() && !w->Command8->isEnabled());
    QVERIFY(!w->Text5->isEnabled()); // the code is formed, never typed

    w->Command9->click();
    // The window is gone as soon as the click returns, so no waiting check is needed.
    QVERIFY(!window(QStringLiteral("Entry_nigam")));
}

void TestEntryNigam::codesPerDistrictAndTahsil()
{
    Entry_nigam *w = open();
    pickPlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"));
    QCOMPARE(w->Combo3->listCount(), 2);
    // District 5 and tahsil 2 are padded to two digits, and the first serial of an unused prefix
    // is u1001.
    QCOMPARE(w->Text5->text(), QStringLiteral("05@02@u1001"));
    // The second pick gives u1001 again because a code shown in the box reserves nothing; the
    // number counts as used once a row with it is stored.
    pick(w->Combo3, QStringLiteral("N2")); // the body is not part of the code
    QCOMPARE(w->Text5->text(), QStringLiteral("05@02@u1001"));

    type(w, QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("c'1"), QStringLiteral("s1"));
    w->Command6->click();
    QCOMPARE(forms::shownTexts().last(), QStringLiteral("RECORD SAVED"));
    // Stored in column order: ward to vno (a number), part to bno, apostrophes filtered.
    db::Statement row(QStringLiteral("SELECT * FROM ele_loc_nigam"));
    row.exec();
    // Columns 0 to 4 are district, tahsil, body, code and part. The body is N2, the last one
    // picked, although N1 was picked first.
    QCOMPARE(QStringList({row.text(0), row.text(1), row.text(2), row.text(3), row.text(4)}),
             QStringList({"A", "T2", "N2", "05@02@u1001", "3"}));
    QCOMPARE(row.field(5).toInt(), 12);
    // The apostrophe is stored as a left double quotation mark (U+201C). The text was set without
    // a focus change, so the filter does not depend on the user leaving the box.
    QCOMPARE(row.text(6), QStringLiteral("c\u201C1"));
    // The boxes are emptied, the choice boxes keep their lists, the list shows the place.
    QVERIFY(w->Combo1->text().isEmpty() && w->Text5->text().isEmpty() &&
            w->Text3->text().isEmpty());
    QCOMPARE(w->Combo3->listCount(), 2);
    // The list has its own column order: code first, then district, tahsil, body, part, ward,
    // centre and station.
    QCOMPARE(w->ls1->rowCells(0),
             QStringList({"05@02@u1001", "A", "T2", "N2", "3", "12", "c\u201C1", "s1"}));

    // These take u1002 and u1003, one for each body, which shows that both bodies draw on the same
    // run of numbers.
    savePlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"));
    savePlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N2"));
    // Other tahsils and districts number on their own; 05@12@ is not under 05@02@ nor the reverse.
    savePlace(w, QStringLiteral("A"), QStringLiteral("T12"), QStringLiteral("M1"));
    savePlace(w, QStringLiteral("B"), QStringLiteral("X2"), QStringLiteral("P1"));
    pickPlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"));
    // Three places are stored under 05@02@, the highest being u1003, so the next pick offers
    // u1004. The place under 05@12@ does not count towards it.
    QCOMPARE(w->Text5->text(), QStringLiteral("05@02@u1004"));
    QCOMPARE(codes(), QStringList({"05@02@u1001", "05@02@u1002", "05@02@u1003", "05@12@u1001",
                                   "12@02@u1001"}));
    // The list: every place, highest code first.
    QCOMPARE(w->ls1->rowCount(), 5);
    // Descending text order puts district 12 above district 5, then 05@12@ above 05@02@; the
    // oldest place, u1001, therefore ends in row 4.
    QCOMPARE(w->ls1->cell(0, 0), QStringLiteral("12@02@u1001"));
    QCOMPARE(w->ls1->cell(4, 0), QStringLiteral("05@02@u1001"));
}

// Each row spoils one thing in an otherwise complete entry and names the single message and the
// box that must get the focus. Values in "emptied" are object names of controls, so renaming a
// control in the window breaks these rows.
void TestEntryNigam::saveRefusals_data()
{
    QTest::addColumn<QString>("emptied"); // box emptied after a full pick and typing
    QTest::addColumn<QString>("ward");
    QTest::addColumn<bool>("typedBody"); // the body typed, not picked
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("district") << "Combo1"
                              << "1" << false << "Zila Can't be blank"
                              << "Combo1";
    QTest::newRow("tahsil") << "Combo2"
                            << "1" << false << "Tashil Can't be blank"
                            << "Combo2";
    QTest::newRow("body") << "Combo3"
                          << "1" << false << "nagar Nikaya Can't be blank"
                          << "Combo3";
    // The ward box is checked before the part box, though the part is stored first.
    QTest::newRow("ward before part") << "Text1"
                                      << "" << false << "Word No Can't be blank"
                                      << "Text4";
    QTest::newRow("part") << "Text1"
                          << "1" << false << "Bhaga No Can't be blank"
                          << "Text1";
    QTest::newRow("centre") << "Text2"
                            << "1" << false << "Polling center Can't be blank"
                            << "Text2";
    // This box is filled with three blanks instead of being emptied, so the check has to treat
    // blanks as nothing typed.
    QTest::newRow("station only blanks") << "Text3"
                                         << "1" << false << "Polling Station Can't be blank"
                                         << "Text3";
    QTest::newRow("ward not whole")
        << ""
        << "4a" << false << "Word No must be a whole number: \"4a\" is not one."
        << "Text4";
    // One above the largest 32-bit signed integer, 2147483647. It is a whole number, so it needs a
    // different message from "4a".
    QTest::newRow("ward too large")
        << ""
        << "2147483648" << false
        << "Word No: \"2147483648\" is too large: a ward number is at most 2147483647."
        << "Text4";
    // The earlier pick of N1 has already formed a code. Typing N2 over it must not let the save go
    // through with that code, even though both bodies would get the same one.
    QTest::newRow("body typed, no code") << ""
                                         << "1" << true
                                         << "Pick the district, the tahsil and then the urban "
                                            "body from their lists: the location code is formed "
                                            "when the body is picked."
                                         << "Combo3";
}

void TestEntryNigam::saveRefusals()
{
    QFETCH(QString, emptied);
    QFETCH(QString, ward);
    QFETCH(bool, typedBody);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    Entry_nigam *w = open();
    // Focus is checked below, and Qt reports no focus widget for the application while none of its
    // windows is active.
    activate();
    pickPlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"));
    type(w, ward, QStringLiteral("p"), QStringLiteral("c"), QStringLiteral("s"));
    if (typedBody)
        w->Combo3->setText(QStringLiteral("N2")); // typed over the pick: no code for N2
    // The name belongs either to a combo box or to a text box, so at most one of the two look-ups
    // finds it. Setting the text of a combo box counts as typing, not as a pick.
    if (auto *c = w->findChild<forms::ComboBox *>(emptied))
        c->setText(QString());
    if (auto *t = w->findChild<forms::TextBox *>(emptied))
        t->setText(emptied == QLatin1String("Text3") ? QStringLiteral("   ") : QString());
    forms::clearShownMessages();
    w->Command6->click();

    QCOMPARE(forms::shownTexts(), QStringList({message}));
    // The focus may sit on an editor inside a control, so it is traced back to the control before
    // the names are compared. With no focus at all the name is empty and the comparison fails
    // without dereferencing null.
    QCOMPARE(QApplication::focusWidget()
                 ? forms::controlOf(QApplication::focusWidget())->widget()->objectName()
                 : QString(),
             focus);
    QVERIFY(codes().isEmpty());
    // The "centre" row empties Text2 itself, so the check that typing survives is left out there.
    if (emptied != QLatin1String("Text2"))
        QCOMPARE(w->Text2->text(), QStringLiteral("c")); // a refused save keeps what was typed
}

void TestEntryNigam::takenCodeIsFormedAfresh()
{
    Entry_nigam *w = open();
    pickPlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"));
    QCOMPARE(w->Text5->text(), QStringLiteral("05@02@u1001"));
    // Another place takes the code between the pick and the save.
    db::execute(QStringLiteral("INSERT INTO ele_loc_nigam VALUES ('A', 'T2', 'N2', "
                               "'05@02@u1001', '1', 1, 'c', 's')"));
    type(w, QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("c2"), QStringLiteral("s2"));
    forms::clearShownMessages();
    w->Command6->click();
    // The exact list shows that one click does it all: the notice about the new code comes first,
    // then the save under u1002. The clerk does not have to click again.
    QCOMPARE(forms::shownTexts(),
             QStringList({"Location code 05@02@u1001 has been given to another place since the "
                          "body was picked. This place gets the new code 05@02@u1002.",
                          "RECORD SAVED"}));
    // Looking up by the new code proves that the clerk's own row received it; the count of two
    // below proves that the other place was not overwritten.
    QCOMPARE(db::scalar(QStringLiteral("SELECT poll_placenmcd FROM ele_loc_nigam WHERE cd = "
                                       "'05@02@u1002'"))
                 .toString(),
             QStringLiteral("s2"));
    QCOMPARE(codes().size(), 2);
}

void TestEntryNigam::noCodeAfter9999_data()
{
    QTest::addColumn<bool>("takenAfterPick"); // 9999 was free at the pick, taken before the save
    QTest::newRow("full at the pick") << false;
    QTest::newRow("filled up before the save") << true;
}

// Covers the end of the serial range in two ways: found full when the body is picked, or filled
// between the pick and the save.
void TestEntryNigam::noCodeAfter9999()
{
    QFETCH(bool, takenAfterPick);
    const QString full = QStringLiteral(
        "All location codes from 05@02@u1001 to 05@02@u9999 are in use: no more polling places "
        "can be added under this district and tahsil.");
    const auto insert = [](const QString &cd) {
        db::execute(QStringLiteral("INSERT INTO ele_loc_nigam VALUES ('A', 'T2', 'N1', ?, '1', "
                                   "1, 'c', 's')"),
                    {cd});
    };
    // One row near the top is enough, because the next code follows the highest one stored: with
    // just u9998 present the pick offers u9999, not a free lower number.
    insert(QStringLiteral("05@02@u9998"));
    if (!takenAfterPick)
        insert(QStringLiteral("05@02@u9999"));

    Entry_nigam *w = open();
    forms::clearShownMessages();
    pickPlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N2"));
    if (takenAfterPick) {
        QCOMPARE(w->Text5->text(), QStringLiteral("05@02@u9999"));
        insert(QStringLiteral("05@02@u9999"));
    } else {
        QCOMPARE(forms::shownTexts(), QStringList({full}));
        QVERIFY(w->Text5->text().isEmpty());
    }
    type(w, QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("c2"), QStringLiteral("s2"));
    // Clears the refusal already shown at the pick, so the message compared below must come from
    // the save itself.
    forms::clearShownMessages();
    w->Command6->click();
    QCOMPARE(forms::shownTexts(), QStringList({full}));
    QCOMPARE(codes(), QStringList({"05@02@u9998", "05@02@u9999"}));
    QCOMPARE(w->Text3->text(), QStringLiteral("s2")); // nothing typed is lost

    // Other tahsils still get codes.
    pickPlace(w, QStringLiteral("A"), QStringLiteral("T12"), QStringLiteral("M1"));
    // The limit belongs to a prefix: 05@12@ has no places yet and starts at u1001 although 05@02@
    // is full.
    QCOMPARE(w->Text5->text(), QStringLiteral("05@12@u1001"));
}

// Another workstation changes or deletes the chosen place after it was loaded here. Modify and
// Delete then write nothing and say so; a place changed is shown as stored, and Modify or Delete
// acts on it then; a place deleted is no longer chosen.
void TestEntryNigam::placeChangedOnAnotherWorkstation_data()
{
    QTest::addColumn<bool>("deleteHere");
    QTest::addColumn<bool>("deletedThere");
    QTest::newRow("modify, changed there") << false << false;
    QTest::newRow("modify, deleted there") << false << true;
    QTest::newRow("delete, changed there") << true << false;
    QTest::newRow("delete, deleted there") << true << true;
}

void TestEntryNigam::placeChangedOnAnotherWorkstation()
{
    QFETCH(bool, deleteHere);
    QFETCH(bool, deletedThere);
    Entry_nigam *w = open();
    savePlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"),
              QStringLiteral("one"));
    // Answers the question that the double-click asks. Other tests queue nothing when they want OK
    // and queue vbCancel when they do not.
    forms::queueAnswer(forms::vbOK);
    doubleClickRow(w->ls1, 0);
    QCOMPARE(w->Text3->text(), QStringLiteral("one"));
    const QString code = QStringLiteral("05@02@u1001");
    const QStringList there =
        deletedThere ? QStringList{"sql", "DELETE FROM ele_loc_nigam WHERE cd = ?", code}
                     : QStringList{"sql", "UPDATE ele_loc_nigam SET vno = 9 WHERE cd = ?", code};
    // "rows 1" confirms that the outside statement really hit the loaded place. Otherwise the
    // click below would meet an unchanged row and the case would test nothing.
    QCOMPARE(otherWorkstation(database(), there), QStringList{"rows 1"});
    const auto stored = [] {
        return column(
            QStringLiteral("SELECT cd || '|' || CAST(vno AS TEXT) FROM ele_loc_nigam ORDER BY cd"));
    };
    // Taken after the outside change, so equality after the click means this window wrote nothing.
    // A changed place reads 05@02@u1001|9 here.
    const QStringList before = stored();
    forms::CommandButton *button = deleteHere ? w->Command7 : w->Command8;
    // Unsaved typing that the refusal must replace: once the place is shown as stored, this box
    // reads "one" again.
    w->Text3->setText(QStringLiteral("here"));
    forms::clearShownMessages();
    button->click();
    QCOMPARE(forms::shownTexts(),
             QStringList{deletedThere ? shell::recordDeletedText() : shell::recordChangedText()});
    QCOMPARE(stored(), before);
    if (deletedThere) {
        QVERIFY(!w->Command7->isEnabled() && !w->Command8->isEnabled());
        QVERIFY(w->Text5->text().isEmpty() && Entry_nigam::st().chosen.isEmpty());
        return;
    }
    // Ward 9 comes from the other workstation; this window had saved 3. The boxes were therefore
    // read afresh, not just left alone.
    QCOMPARE(w->Text4->text(), QStringLiteral("9"));
    QCOMPARE(w->Text3->text(), QStringLiteral("one"));
    forms::clearShownMessages();
    // The same button now works, because the refused click has taken over the stored state and the
    // next comparison is made against that.
    button->click();
    QCOMPARE(forms::shownTexts(),
             QStringList{deleteHere ? QStringLiteral("Record Successfully Deleted")
                                    : QStringLiteral("Record is Modify Successfully")});
    QCOMPARE(codes(), deleteHere ? QStringList() : QStringList{code});
}

void TestEntryNigam::doubleClickLoadsModifiesAndDeletes()
{
    Entry_nigam *w = open();
    savePlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"),
              QStringLiteral("one"));
    savePlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N2"),
              QStringLiteral("two"));
    // The highest code is on top, so row 0 is u1002 ("two") and row 1 is u1001 ("one"). The row
    // numbers used below depend on this.
    QCOMPARE(w->ls1->cell(1, 0), QStringLiteral("05@02@u1001"));

    // Cancel forgets the choice and changes nothing.
    forms::clearShownMessages();
    forms::queueAnswer(forms::vbCancel);
    doubleClickRow(w->ls1, 1);
    QCOMPARE(forms::shownMessages().size(), 1);
    QCOMPARE(forms::shownMessages().first().text,
             QStringLiteral("Do you want to Modify Or Delete the record of No.=05@02@u1001"));
    QCOMPARE(forms::shownMessages().first().buttons, forms::vbOKCancel);
    QVERIFY(w->Text5->text().isEmpty() && w->Command6->isEnabled());
    // The chosen place is held in the window's static state, not in a box, so empty boxes alone
    // would not prove that the choice was dropped.
    QVERIFY(Entry_nigam::st().chosen.isEmpty());

    // OK loads the row into the boxes, in row mode.
    doubleClickRow(w->ls1, 1);
    QCOMPARE(w->Combo1->text(), QStringLiteral("A"));
    QCOMPARE(w->Combo2->text(), QStringLiteral("T2"));
    QCOMPARE(w->Combo3->text(), QStringLiteral("N1"));
    QCOMPARE(w->Text5->text(), QStringLiteral("05@02@u1001"));
    QCOMPARE(w->Text4->text(), QStringLiteral("3"));
    QCOMPARE(w->Text1->text(), QStringLiteral("7"));
    QCOMPARE(w->Text3->text(), QStringLiteral("one"));
    // Saving is off in row mode, so a loaded place cannot be stored a second time as a new one.
    QVERIFY(!w->Command6->isEnabled() && !w->Command10->isEnabled());
    QVERIFY(w->Command7->isEnabled() && w->Command8->isEnabled());

    w->Text3->setText(QStringLiteral("one'changed"));
    w->Text4->setText(QStringLiteral("44"));
    w->Command8->click();
    QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record is Modify Successfully"));
    QCOMPARE(codes(), QStringList({"05@02@u1001", "05@02@u1002"})); // the place keeps its code
    db::Statement changed(QStringLiteral("SELECT vno, poll_placenmcd FROM ele_loc_nigam "
                                         "WHERE cd = '05@02@u1001'"));
    changed.exec();
    QCOMPARE(changed.field(0).toInt(), 44);
    QCOMPARE(changed.text(1), QStringLiteral("one\u201Cchanged"));
    // A successful Modify ends row mode and empties the boxes, so the next change needs a new
    // double-click.
    QVERIFY(w->Command6->isEnabled() && !w->Command8->isEnabled());
    QVERIFY(w->Text3->text().isEmpty());

    // A loaded row whose ward number is made invalid is not written.
    doubleClickRow(w->ls1, 0);
    w->Text4->setText(QStringLiteral("x"));
    forms::clearShownMessages();
    w->Command8->click();
    QCOMPARE(forms::shownTexts(),
             QStringList({"Word No must be a whole number: \"x\" is not one."}));

    // Delete removes the chosen place only.
    w->Command7->click();
    QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record Successfully Deleted"));
    QCOMPARE(codes(), QStringList({"05@02@u1001"}));
    QCOMPARE(w->ls1->rowCount(), 1);
    QVERIFY(!w->Command7->isEnabled() && w->Command6->isEnabled());
}

void TestEntryNigam::modifyMovesToANewlyFormedCode()
{
    Entry_nigam *w = open();
    savePlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"));
    doubleClickRow(w->ls1, 0);
    // Picking a body of another tahsil after the load forms a code there; Modify moves the place.
    pickPlace(w, QStringLiteral("A"), QStringLiteral("T12"), QStringLiteral("M1"));
    // T12 has no places yet, so the code formed there is its first. It replaces the loaded code in
    // the box, while the chosen place is still the old one.
    QCOMPARE(w->Text5->text(), QStringLiteral("05@12@u1001"));
    // All four boxes are set again, so the test does not depend on what the picks leave in them.
    w->Text4->setText(QStringLiteral("2"));
    w->Text1->setText(QStringLiteral("p"));
    w->Text2->setText(QStringLiteral("c"));
    w->Text3->setText(QStringLiteral("s"));
    w->Command8->click();
    QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record is Modify Successfully"));
    // A single code remains: the place was moved to its new code, not copied, and the old code is
    // free.
    QCOMPARE(codes(), QStringList({"05@12@u1001"}));
    QCOMPARE(db::scalar(QStringLiteral("SELECT tah FROM ele_loc_nigam")).toString(),
             QStringLiteral("T12"));
}

void TestEntryNigam::deleteAndModifyWithoutAChosenRow()
{
    Entry_nigam *w = open();
    savePlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"));
    doubleClickRow(w->ls1, 0); // row mode
    forms::queueAnswer(forms::vbCancel);
    doubleClickRow(w->ls1, 0); // forgets the choice; the buttons stay in row mode
    // Delete is still enabled with nothing chosen, so button states do not protect the data here;
    // the click itself has to check for a chosen place.
    QVERIFY(w->Command7->isEnabled());

    const QString none = QStringLiteral(
        "No polling place is chosen: double-click a place in the list and answer OK first.");
    forms::clearShownMessages();
    w->Command7->click();
    w->Command8->click();
    QCOMPARE(forms::shownTexts(), QStringList({none, none}));
    QCOMPARE(codes(), QStringList({"05@02@u1001"}));
    // The code alone would not show an unwanted Modify, so the station text is compared too.
    QCOMPARE(db::scalar(QStringLiteral("SELECT poll_placenmcd FROM ele_loc_nigam")).toString(),
             QStringLiteral("st"));
}

void TestEntryNigam::placeNotReadIsNotChosen_data()
{
    QTest::addColumn<bool>("modify");
    QTest::newRow("delete") << false;
    QTest::newRow("modify") << true;
}

// A place whose row could not be read is not chosen, as after Cancel: Delete and Modify act on
// no place, never on the one the boxes do not show (they still show the place loaded before).
void TestEntryNigam::placeNotReadIsNotChosen()
{
    QFETCH(bool, modify);
    Entry_nigam *w = open();
    savePlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"),
              QStringLiteral("one"));
    savePlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N2"),
              QStringLiteral("two"));
    doubleClickRow(w->ls1, 1); // 05@02@u1001 loaded
    forms::clearShownMessages();
    {
        // The table is out of reach just inside these braces, so reading the row fails. It is back
        // before the button is clicked, which means the refusal below comes from the missing
        // choice and not from a missing table.
        const TableAway away(QStringLiteral("ele_loc_nigam"));
        doubleClickRow(w->ls1, 0);
    }
    // Two messages: the question whether to modify or delete, then the failed read.
    QCOMPARE(forms::shownTexts().size(), 2);
    QVERIFY2(forms::shownTexts().last().startsWith(
                 QLatin1String("The chosen polling place could not be read.")),
             qPrintable(forms::shownTexts().last()));
    QCOMPARE(w->Text5->text(), QStringLiteral("05@02@u1001"));
    (modify ? w->Command8 : w->Command7)->click();
    QCOMPARE(forms::shownTexts().last(),
             QStringLiteral("No polling place is chosen: double-click a place in the list and "
                            "answer OK first."));
    // Neither place may change: not u1001, which the boxes still show, nor u1002, which was
    // double-clicked. Codes and station texts are both compared, so a deletion and a modification
    // would each be noticed.
    QCOMPARE(codes(), QStringList({"05@02@u1001", "05@02@u1002"}));
    QCOMPARE(db::column(QStringLiteral("SELECT poll_placenmcd FROM ele_loc_nigam ORDER BY cd")),
             QStringList({"one", "two"}));
}

void TestEntryNigam::loadedRowOutlivesASwitch_data()
{
    QTest::addColumn<bool>("modify");
    QTest::newRow("modify") << true;
    QTest::newRow("delete") << false;
}

// A row loaded for change stays loaded when the user switches to another window and back:
// the boxes keep it and Modify or Delete act on it.
void TestEntryNigam::loadedRowOutlivesASwitch()
{
    QFETCH(bool, modify);
    Entry_nigam *w = open();
    savePlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"));
    doubleClickRow(w->ls1, 0);
    w->Text3->setText(QStringLiteral("typed"));
    // Two rounds, so that state which survives the first return but is lost on the second is
    // caught as well.
    for (int round = 0; round < 2; ++round) {
        triggerAction(QStringLiteral("mdis"));
        triggerAction(QStringLiteral("mnagloc"));
    }
    // The same object comes back, so the loaded row is tested in a window that was left and
    // activated again, not in a new one.
    QCOMPARE(window(QStringLiteral("Entry_nigam")), w);
    QCOMPARE(w->Text5->text(), QStringLiteral("05@02@u1001"));
    QCOMPARE(w->Combo3->text(), QStringLiteral("N1"));
    QCOMPARE(w->Text3->text(), QStringLiteral("typed"));
    QVERIFY(!w->Command6->isEnabled() && w->Command7->isEnabled() && w->Command8->isEnabled());
    forms::clearShownMessages();
    if (modify) {
        w->Command8->click();
        QCOMPARE(forms::shownTexts(), QStringList{"Record is Modify Successfully"});
        QCOMPARE(db::scalar(QStringLiteral("SELECT poll_placenmcd FROM ele_loc_nigam")).toString(),
                 QStringLiteral("typed"));
    } else {
        w->Command7->click();
        QCOMPARE(forms::shownTexts(), QStringList{"Record Successfully Deleted"});
        QCOMPARE(codes(), QStringList());
    }
}

void TestEntryNigam::failedStatementShowsTheDatabaseMessage()
{
    Entry_nigam *w = open();
    pickPlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"));
    type(w, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("c"), QStringLiteral("s"));
    // Renamed after the pick, which needs the table to form a code. The failure therefore falls
    // within the save.
    db::execute(QStringLiteral("ALTER TABLE ele_loc_nigam RENAME TO gone"));
    forms::clearShownMessages();
    w->Command6->click();
    QCOMPARE(forms::shownTexts().size(), 1);
    // The table's name in the text shows that the database's own message reaches the user, not a
    // general one.
    QVERIFY2(forms::shownTexts().first().contains(QStringLiteral("ele_loc_nigam")),
             qPrintable(forms::shownTexts().first()));
    QVERIFY(!forms::shownTexts().contains(QStringLiteral("RECORD SAVED")));
    QCOMPARE(w->Text3->text(), QStringLiteral("s")); // the window stays usable, nothing lost
    QVERIFY(window(QStringLiteral("Entry_nigam")));
}

void TestEntryNigam::enterChainAndApostropheFilter()
{
    Entry_nigam *w = open();
    activate();
    w->Combo1->setFocus();
    // Focus can arrive a little after setFocus(), so this waits for it. The Enter keys below go to
    // whatever has the focus and would otherwise start from the wrong box.
    QTRY_COMPARE(QApplication::focusWidget()
                     ? forms::controlOf(QApplication::focusWidget())->widget()
                     : nullptr,
                 static_cast<QWidget *>(w->Combo1));
    // Presses Enter in the focused widget and checks where the focus lands. "from" just documents
    // the step; each call relies on the previous one having ended there.
    const auto enterIn = [](QWidget *from, QWidget *to) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget *f = QApplication::focusWidget();
        QCOMPARE(f ? forms::controlOf(f)->widget() : nullptr, to);
        Q_UNUSED(from)
    };
    enterIn(w->Combo1, w->Combo2);
    enterIn(w->Combo2, w->Combo3);
    enterIn(w->Combo3, w->Text4); // past the code box, which takes no focus

    w->Text1->setFocus();
    w->Text1->setText(QStringLiteral("a'b"));
    enterIn(w->Text1, w->Text2);
    QCOMPARE(w->Text1->text(), QStringLiteral("a\u201Cb")); // filtered when it lost the focus
    w->Text2->setText(QStringLiteral("'"));
    enterIn(w->Text2, w->Text3);
    QCOMPARE(w->Text2->text(), QStringLiteral("\u201C"));
    // From the last text box Enter leads to the save button, so a place can be entered without the
    // mouse.
    enterIn(w->Text3, w->Command6);
    QVERIFY(w->Frame1->isEnabled());
}

// The clerk types a new place, goes to another window and back: every box keeps what was typed,
// and Save stores it under the code formed.
void TestEntryNigam::comingBackKeepsANewPlacesTyping()
{
    Entry_nigam *w = open();
    pickPlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N1"));
    // Sends real keystrokes to the inner editor, unlike type(), so the boxes pass through the same
    // editing and focus events as under a clerk's hands.
    const auto typeKeys = [](forms::TextBox *box, const QString &text) {
        box->setFocus();
        QTest::keyClicks(box->editor(), text);
    };
    typeKeys(w->Text4, QStringLiteral("3"));
    typeKeys(w->Text1, QStringLiteral("7"));
    typeKeys(w->Text2, QStringLiteral("centre"));
    typeKeys(w->Text3, QStringLiteral("st"));
    triggerAction(QStringLiteral("mdis"));
    QVERIFY(window(QStringLiteral("dist")));
    triggerAction(QStringLiteral("mnagloc"));
    QCOMPARE(window(QStringLiteral("Entry_nigam")), w);
    const QStringList typed{w->Combo1->text(), w->Combo2->text(), w->Combo3->text(),
                            w->Text5->text(),  w->Text4->text(),  w->Text1->text(),
                            w->Text2->text(),  w->Text3->text()};
    QCOMPARE(typed, (QStringList{"A", "T2", "N1", "05@02@u1001", "3", "7", "centre", "st"}));

    QCOMPARE(clickAnsweringMessages(w->Command6), QStringList{"RECORD SAVED"});
    // Columns are named here because their order differs from that of the boxes: part (7) is in
    // bno and ward (3) in vno.
    db::Statement s(QStringLiteral("SELECT cd, dist, tah, nnm, bno, vno, poll_statnmcd, "
                                   "poll_placenmcd FROM ele_loc_nigam"));
    s.exec();
    QVERIFY(!s.eof());
    QStringList row;
    for (int c = 0; c < 8; ++c)
        row << s.text(c);
    QCOMPARE(row, (QStringList{"05@02@u1001", "A", "T2", "N1", "7", "3", "centre", "st"}));
}

// Clear empties the district box and refills its list; the other boxes keep their texts.
void TestEntryNigam::clearReloadsTheDistricts()
{
    Entry_nigam *w = open();
    // Added after the window has filled its list with two districts. A count of three can
    // therefore come just from Clear reading the table again.
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (7, 'C')"));
    pickPlace(w, QStringLiteral("A"), QStringLiteral("T2"), QStringLiteral("N2"));
    w->Text3->setText(QStringLiteral("kept"));
    w->Command25->click();
    QVERIFY(w->Combo1->text().isEmpty());
    QCOMPARE(w->Combo1->listCount(), 3);
    QCOMPARE(w->Combo2->text(), QStringLiteral("T2"));
    QCOMPARE(w->Text3->text(), QStringLiteral("kept"));
}

// Checks the ward parser and its refusal text without the window. "value" is compared only where
// "whole" is true, so the 0 in refused rows is a filler.
void TestEntryNigam::wardNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("refusal");
    const QString notWhole = QStringLiteral(" is not a whole number");
    QTest::newRow("plain") << "12" << true << 12 << QString();
    QTest::newRow("blanks around") << " 7 " << true << 7 << QString();
    QTest::newRow("largest") << "2147483647" << true << 2147483647 << QString();
    // Both ends of the 32-bit range are tried one step outside, and each has its own wording with
    // the limit in it.
    QTest::newRow("too large") << "2147483648" << false << 0
                               << "\"2147483648\" is too large: a ward number is at most "
                                  "2147483647";
    QTest::newRow("too small") << "-2147483649" << false << 0
                               << "\"-2147483649\" is too small: a ward number is at least "
                                  "-2147483648";
    QTest::newRow("decimal") << "1.5" << false << 0 << "\"1.5\"" + notWhole;
    QTest::newRow("letters after") << "12a" << false << 0 << "\"12a\"" + notWhole;
    QTest::newRow("blank inside") << "1 2" << false << 0 << "\"1 2\"" + notWhole;
    QTest::newRow("empty") << "" << false << 0 << "\"\"" + notWhole;
}

void TestEntryNigam::wardNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QFETCH(int, value);
    QFETCH(QString, refusal);
    // The optional keeps a refused text apart from a valid ward number, so no number has to serve
    // as an error mark.
    const std::optional<int> n = geography::wardNumber(text);
    QCOMPARE(n.has_value(), whole);
    if (whole)
        QCOMPARE(*n, value);
    // For valid numbers the refusal is empty. For a number out of range the save check puts "Word
    // No: " before this text and a full stop after it, so a change of wording here also affects
    // saveRefusals().
    QCOMPARE(geography::wardRefusal(text), refusal);
}

// Supplies main() with the application object that widgets need. The class is declared in this
// source file, so its generated meta-object code is included right after.
QTEST_MAIN(TestEntryNigam)
#include "tst_entry_nigam.moc"
