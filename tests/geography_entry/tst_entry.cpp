// The rural polling-place window, driven through its menu item and controls: the cascade and the
// code prefix, the Enter chain, the apostrophe filter, the save checks, the list, choosing a row,
// delete and modify, and what happens when there is no chosen row or a statement fails.
#include "app/registerall.h"
#include "geography/entry.h"
#include "platform/db/db.h"
#include "shell/backdrop.h"
#include "shell/helpers.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeView>

#include <utility>

using geography::Entry;

namespace {

// Drives one window by key presses, clicks and double-clicks and then compares its boxes, buttons,
// focus and messages with the rows in the database. Before each test fresh rows are seeded; the
// test calls open() to get the window, then either fill() to type a new place or choose() to load
// a stored one, and then clicks a button. The tests share the window pointer and the message
// record, so those that compare the whole list of messages clear it just before the click that
// counts. Some tests play a second workstation, a table out of reach or a statement the database
// refuses.
const QString kNoPlaceChosen = QStringLiteral(
    "No polling place is chosen: double-click a place in the list and answer OK first.");

} // namespace

// The window pointer is set by open() and dropped in cleanup(), so fill() and choose() may be
// called only after open(). A failed check inside one of these helpers returns from the helper
// alone; the calling test runs on.
class TestEntry : public GuiTestBase
{
    Q_OBJECT

    Entry *w = nullptr;

    // Districts 5, 12 and 7 with blocks 3, 4 and 11 (and a block 1 of district 5); two places.
    void seed()
    {
        // One-digit and two-digit districts are mixed on purpose for the prefix tests: 5 becomes
        // 05 and 7 becomes 07, while 12 stays as it is.
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (12, 'eFkqjk'), "
                                   "(7, 'vyhx<+')"));
        // The block numbers mix one and two digits as well, and district 5 has two blocks so that
        // the cascade can be counted.
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (1, 5, 'cksn'), (3, 5, 'cjkSyh'), "
                                   "(4, 12, 'Nkrk'), (11, 7, 'bxykl')"));
        // Block 3 of district 5 has three entries, one of them marked Y; cascadeFillsTheNextBoxes
        // counts on all three being offered.
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'xk1', 'N'), "
                                   "(5, 3, 2, 'xk2', 'N'), (5, 3, 3, 'uxj', 'Y'), "
                                   "(5, 1, 1, 'cks1', 'N'), (12, 4, 1, 'Nk1', 'N'), "
                                   "(7, 11, 1, 'bx1', 'N')"));
        // The last three texts differ in each place, v c d against e f g, so a test can tell which
        // place and which box a value came from.
        db::execute(QStringLiteral("INSERT INTO ele_loc VALUES "
                                   "('05@03@001', 'vkxjk', 'cjkSyh', 'xk1', 'v', 'c', 'd'), "
                                   "('05@03@002', 'vkxjk', 'cjkSyh', 'xk2', 'e', 'f', 'g')"));
    }

    void open()
    {
        triggerAction(QStringLiteral("mbooth"));
        // The cast itself checks nothing; the line after it catches a window that did not open.
        w = static_cast<Entry *>(window(QStringLiteral("Entry")));
        QVERIFY(w);
        activate();
        // The first box gets the focus through the event loop, so the check retries. Keys sent
        // before that could be undone by the focus arriving late.
        QTRY_COMPARE(QApplication::focusWidget(), w->Combo1);
    }

    // A button's own state, whatever the frame that holds it.

    // Picks district, block and gram panchayat, leaves the gram panchayat box with Tab and
    // types the rest of the code and the three texts.
    void fill(const QString &district, const QString &block, const QString &grampan,
              const QString &rest, const QString &villages, const QString &centre,
              const QString &station)
    {
        focusAndPick(w->Combo1, district);
        focusAndPick(w->Combo2, block);
        focusAndPick(w->Combo3, grampan);
        // Leaving the gram panchayat box is what writes the prefix, so this key press cannot be
        // replaced by writing the code box directly.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->meb1->editor());
        // The caret is put behind the prefix, so that for 05@03@ and "003" the box ends up with
        // 05@03@003.
        w->meb1->setSelStart(w->meb1->text().size());
        QTest::keyClicks(w->meb1->editor(), rest);
        QTest::keyClick(w->meb1->editor(), Qt::Key_Return);
        QTest::keyClicks(w->Text1->editor(), villages);
        QTest::keyClick(w->Text1->editor(), Qt::Key_Return);
        QTest::keyClicks(w->Text2->editor(), centre);
        QTest::keyClick(w->Text2->editor(), Qt::Key_Return);
        QTest::keyClicks(w->Text3->editor(), station);
        // Enter in the last box unlocks the frame and moves to Save. Callers click the button
        // straight after fill() and depend on this.
        QTest::keyClick(w->Text3->editor(), Qt::Key_Return);
    }

    // Finds the row by its code, because the list runs from the highest code down and a row's
    // place shifts as places come and go. It then answers OK and makes sure that the question
    // named this very code.
    void choose(const QString &code)
    {
        const int row = listCodes(w->ls1).indexOf(code);
        QVERIFY(row >= 0);
        // Must come before the double-click: the question is answered from the queue while the
        // double-click is handled.
        forms::queueAnswer(forms::vbOK);
        doubleClickRow(w->ls1, row);
        QCOMPARE(forms::shownTexts().last(),
                 QStringLiteral("Do you want to Modify Or Delete the record of No.=") + code);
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
        // Each test opens a window of its own, so the pointer must not be carried over to the next
        // one.
        w = nullptr;
        GuiTestBase::cleanup();
    }

    void opensWithDistrictsAndPlacesButtonsLocked()
    {
        open();
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Polling Station & Place Details..."));
        QCOMPARE(w->Combo1->listCount(), 3);
        // Highest code first, the reverse of the order in which the places were seeded.
        QCOMPARE(listCodes(w->ls1), (QStringList{"05@03@002", "05@03@001"}));
        // Row 1 is the second row, thus 05@03@001, and its cells follow the order of the values in
        // the seed.
        QCOMPARE(w->ls1->rowCells(1),
                 (QStringList{"05@03@001", "vkxjk", "cjkSyh", "xk1", "v", "c", "d"}));
        // The frame is locked while the buttons in it keep states of their own: Save and Search
        // are usable in themselves, Delete and Modify are not. Unlocking the frame therefore
        // offers just the first two for a new place.
        QVERIFY(!w->Frame1->isEnabled());
        QVERIFY(usable(w->Command6) && usable(w->Command10));
        QVERIFY(!usable(w->Command7) && !usable(w->Command8));
        QVERIFY(usable(w->Command9));
    }

    void prefixWrittenWhenGrampanBoxIsLeft_data()
    {
        QTest::addColumn<QString>("district");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("prefix");
        // With nothing picked the district part is a single 0 and the block part 00, unlike the
        // two-digit parts that a pick gives.
        QTest::newRow("nothing picked") << QString() << QString() << "0@00@";
        QTest::newRow("5, 3") << "vkxjk"
                              << "cjkSyh"
                              << "05@03@";
        QTest::newRow("12, 4") << "eFkqjk"
                               << "Nkrk"
                               << "12@04@";
        QTest::newRow("7, 11") << "vyhx<+"
                               << "bxykl"
                               << "07@11@";
    }
    // Checks that the prefix is built from the picked numbers, each padded to two digits: district
    // 7 and block 11 give 07@11@.
    void prefixWrittenWhenGrampanBoxIsLeft()
    {
        QFETCH(QString, district);
        QFETCH(QString, block);
        QFETCH(QString, prefix);
        open();
        if (!district.isEmpty()) {
            focusAndPick(w->Combo1, district);
            focusAndPick(w->Combo2, block);
        }
        // Some text is put in first to show that leaving the gram panchayat box replaces the whole
        // content and does not add to it.
        w->meb1->setText(QStringLiteral("typed"));
        w->Combo3->setFocus();
        QTest::keyClick(w->Combo3, Qt::Key_Return); // Enter moves on to the code
        QCOMPARE(QApplication::focusWidget(), w->meb1->editor());
        QCOMPARE(w->meb1->text(), prefix);
    }

    // Follows the refilling from district to block to gram panchayat, including the moment when
    // the boxes belong to different districts.
    void cascadeFillsTheNextBoxes()
    {
        open();
        focusAndPick(w->Combo1, QStringLiteral("vkxjk"));
        QCOMPARE(w->Combo2->listCount(), 2);
        focusAndPick(w->Combo2, QStringLiteral("cjkSyh"));
        QCOMPARE(w->Combo3->listCount(), 3); // gram panchayats and the urban body alike
        // Another district refills the blocks; the gram panchayats stay until a block is picked.
        focusAndPick(w->Combo1, QStringLiteral("eFkqjk"));
        // District 12 has one block, yet the third box still holds the three entries of the block
        // picked before.
        QCOMPARE(w->Combo2->listCount(), 1);
        QCOMPARE(w->Combo3->listCount(), 3);
        // The prefix comes from the last picks, not from the texts on screen.
        w->Combo2->setText(QStringLiteral("cjkSyh"));
        // The two numbers come from different picks: 12 from the second district, 3 from the block
        // picked under the first one. Picking a district does not reset the block number, hence
        // 12@03@.
        w->Combo3->setFocus();
        w->meb1->setFocus();
        QCOMPARE(w->meb1->text(), QStringLiteral("12@03@"));
    }

    void codeBoxTakesTwelveCharacters()
    {
        open();
        focusAndPick(w->Combo1, QStringLiteral("vkxjk"));
        focusAndPick(w->Combo2, QStringLiteral("cjkSyh"));
        w->Combo3->setFocus();
        w->meb1->setFocus();
        // The prefix takes six of the twelve places, so of the eight digits typed the first six
        // fit and the last two are dropped.
        w->meb1->setSelStart(6);
        QTest::keyClicks(w->meb1->editor(), QStringLiteral("00123456"));
        QCOMPARE(w->meb1->text(), QStringLiteral("05@03@001234"));
    }

    void enterChainEndsOnSave()
    {
        open();
        const QList<QWidget *> chain{w->Combo1,         w->Combo2,          w->Combo3,
                                     w->meb1->editor(), w->Text1->editor(), w->Text2->editor(),
                                     w->Text3->editor()};
        // Each step sets the focus itself, so that one broken link is reported where it is. The
        // last box is left out because its Enter also unlocks the buttons, which is checked
        // separately below.
        for (int i = 0; i + 1 < chain.size(); ++i) {
            chain[i]->setFocus();
            QTest::keyClick(chain[i], Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), chain[i + 1]);
        }
        QVERIFY(w->Text1->text().isEmpty()); // Enter in the villages box adds no line break
        // Passing through all the earlier boxes has not unlocked anything; Enter in the station
        // box does it.
        QVERIFY(!w->Frame1->isEnabled());
        QTest::keyClick(chain.last(), Qt::Key_Return);
        QVERIFY(w->Frame1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w->Command6);
    }

    void apostrophesBecomeOpeningQuotesInTheTextBoxes()
    {
        open();
        w->Combo1->setText(QStringLiteral("a'b"));
        for (forms::TextBox *box : {w->Text1, w->Text2, w->Text3}) {
            box->setFocus();
            // The text starts and ends with an apostrophe, and both become the same opening quote;
            // no closing quote is made.
            QTest::keyClicks(box->editor(), QStringLiteral("'k'"));
            // The focus is moved away before the text is read, so the check covers whatever the
            // box does on being left as well.
            w->Combo1->setFocus();
            QCOMPARE(box->text(), QStringLiteral("\u201Ck\u201C"));
        }
        QCOMPARE(w->Combo1->text(), QStringLiteral("a'b")); // choice boxes are not filtered
        QVERIFY(w->Frame1->isEnabled()); // leaving the station box enables the buttons
    }

    void saveChecksTheBoxesInOrder_data()
    {
        QTest::addColumn<int>("blank"); // the first box left empty
        QTest::addColumn<QString>("message");
        // The number is the position in the list of boxes in the test below, so the two must be
        // kept in the same order.
        QTest::newRow("district") << 0 << "Zila Can't be blank";
        QTest::newRow("block") << 1 << "Vikaskhand Can't be blank";
        QTest::newRow("gram panchayat") << 2 << "Garam Panchayat Can't be blank";
        QTest::newRow("code") << 3 << "Code No Can't be blank";
        QTest::newRow("villages") << 4 << "Samilit Gram Can't be blank";
        QTest::newRow("centre") << 5 << "Polling Center Can't be blank";
        QTest::newRow("station") << 6 << "Polling Station Can't be blank";
    }
    // Proves the order of the checks: with several boxes blank at once, just the first of them may
    // be reported and given the focus.
    void saveChecksTheBoxesInOrder()
    {
        QFETCH(int, blank);
        QFETCH(QString, message);
        open();
        const QList<QWidget *> boxes{w->Combo1, w->Combo2, w->Combo3, w->meb1,
                                     w->Text1,  w->Text2,  w->Text3};
        // Every box from the blank one on is empty or blanks only; those before hold text.
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setProperty("value", i < blank ? QStringLiteral("x") : QStringLiteral(" "));
        // No box has been left by key here, so the frame is unlocked by hand; a click on a button
        // in a locked frame would do nothing.
        w->Frame1->setEnabled(true);
        forms::clearShownMessages();
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(forms::shownTexts(), QStringList{message});
        // The code and text boxes hold an inner editor that takes the focus, whereas a choice box
        // takes it itself, so both cases are accepted.
        QVERIFY(boxes[blank]->isAncestorOf(QApplication::focusWidget()) ||
                boxes[blank] == QApplication::focusWidget());
        QCOMPARE(column(QStringLiteral("SELECT cd FROM ele_loc")).size(), 2);
    }

    // The full way of a new place, from the keys typed to the stored row and the emptied window.
    // One text contains an apostrophe to show that the changed character is what gets stored.
    void saveStoresThePlaceAndStartsAfresh()
    {
        open();
        fill(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("xk2"),
             QStringLiteral("003"), QStringLiteral("xk'o"), QStringLiteral("1 Ldwy"),
             QStringLiteral("1 d{k"));
        QCOMPARE(QApplication::focusWidget(), w->Command6);
        QTest::keyClick(w->Command6, Qt::Key_Return);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("RECORD SAVED"));
        // The row is read back whole, column by column, so that two values stored in each other's
        // column would be noticed.
        db::Statement s(QStringLiteral("SELECT * FROM ele_loc WHERE cd = '05@03@003'"));
        s.exec();
        QVERIFY(!s.eof());
        QStringList stored;
        for (int c = 0; c < 7; ++c)
            stored << s.text(c);
        QCOMPARE(stored, (QStringList{"05@03@003", "vkxjk", "cjkSyh", "xk2", "xk\u201Co", "1 Ldwy",
                                      "1 d{k"}));
        // The list is refreshed (highest code first), the boxes emptied, the frame locked.
        QCOMPARE(listCodes(w->ls1), (QStringList{"05@03@003", "05@03@002", "05@03@001"}));
        for (const QString &t :
             {w->Combo1->text(), w->Combo2->text(), w->Combo3->text(), w->meb1->text(),
              w->Text1->text(), w->Text2->text(), w->Text3->text()})
            QVERIFY(t.isEmpty());
        // The districts are offered again at once, while the blocks stay empty until a district is
        // picked.
        QCOMPARE(w->Combo1->listCount(), 3);
        QCOMPARE(w->Combo2->listCount(), 0);
        QVERIFY(!w->Frame1->isEnabled());
    }

    void saveRefusesACodeAlreadyStored_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::newRow("same code") << "001";
        // The code 05@03@001 followed by a blank must count as the stored 05@03@001; otherwise two
        // places could look alike on screen.
        QTest::newRow("with a trailing blank") << "001 ";
    }
    void saveRefusesACodeAlreadyStored()
    {
        QFETCH(QString, rest);
        open();
        fill(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("xk1"), rest,
             QStringLiteral("v"), QStringLiteral("c"), QStringLiteral("d"));
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("CODE NUMBER ALLREADY EXIST"));
        // The clerk lands in the code box, the one that has to be changed.
        QCOMPARE(QApplication::focusWidget(), w->meb1->editor());
        QCOMPARE(column(QStringLiteral("SELECT cd FROM ele_loc")).size(), 2);
        QCOMPARE(w->Text3->text(), QStringLiteral("d")); // nothing typed is lost
    }

    // A code that is only the prefix the window writes (nothing typed after it) is no place's
    // own code: the save or change is refused in words, the clerk put in the code box, nothing
    // written and nothing typed lost.
    void codeOfOnlyThePrefixIsRefused_data()
    {
        QTest::addColumn<bool>("modify");
        QTest::addColumn<QString>("rest"); // typed after the prefix
        QTest::newRow("save, nothing typed after the prefix") << false << "";
        QTest::newRow("save, blanks typed after the prefix") << false << "  ";
        QTest::newRow("modify to the prefix") << true << "";
    }
    void codeOfOnlyThePrefixIsRefused()
    {
        QFETCH(bool, modify);
        QFETCH(QString, rest);
        open();
        if (modify) {
            choose(QStringLiteral("05@03@002"));
            // A loaded place has its full code in the box, so the prefix alone is written over it;
            // in the other branch the prefix comes from leaving the gram panchayat box.
            w->meb1->setText(QStringLiteral("05@03@") + rest);
        } else {
            fill(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("xk2"), rest,
                 QStringLiteral("v"), QStringLiteral("c"), QStringLiteral("d"));
            QCOMPARE(w->meb1->text(), QStringLiteral("05@03@") + rest);
        }
        forms::clearShownMessages();
        QTest::mouseClick(modify ? w->Command8 : w->Command6, Qt::LeftButton);
        // The message is the same for the row with two blanks: they do not count as a number and
        // are not shown after the prefix.
        QCOMPARE(forms::shownTexts(),
                 QStringList{"Code No is only the prefix 05@03@: type the polling place's own "
                             "number after it. Nothing was saved."});
        QCOMPARE(QApplication::focusWidget(), w->meb1->editor());
        // The gram panchayat is read along with the code, so a row changed under an unchanged code
        // would show too.
        QCOMPARE(column(QStringLiteral("SELECT cd || grampan FROM ele_loc ORDER BY cd")),
                 (QStringList{"05@03@001xk1", "05@03@002xk2"}));
        // For Modify the box still has the loaded "e", for Save the "v" that was typed.
        QCOMPARE(w->Text1->text(), modify ? QStringLiteral("e") : QStringLiteral("v"));
    }

    void doubleClickLoadsTheChosenPlace()
    {
        open();
        // Another district and block are picked first, so that loading has to replace both the
        // texts on screen and the numbers behind the prefix.
        focusAndPick(w->Combo1, QStringLiteral("eFkqjk"));
        focusAndPick(w->Combo2, QStringLiteral("Nkrk"));
        choose(QStringLiteral("05@03@001"));
        QCOMPARE(forms::shownMessages().last().buttons, forms::vbOKCancel);
        QVERIFY(w->Frame1->isEnabled());
        QVERIFY(!usable(w->Command6) && !usable(w->Command10));
        // Choosing a row turns the buttons round: Delete and Modify become usable, Save and Search
        // do not. A loaded place thus cannot be saved a second time as new.
        QVERIFY(usable(w->Command7) && usable(w->Command8));
        QCOMPARE(w->Combo1->text(), QStringLiteral("vkxjk"));
        QCOMPARE(w->Combo2->text(), QStringLiteral("cjkSyh"));
        QCOMPARE(w->Combo3->text(), QStringLiteral("xk1"));
        QCOMPARE(w->meb1->text(), QStringLiteral("05@03@001"));
        QCOMPARE((QStringList{w->Text1->text(), w->Text2->text(), w->Text3->text()}),
                 (QStringList{"v", "c", "d"}));
        // Leaving the gram panchayat box writes the loaded place's own prefix, not the last
        // picks'.
        w->Combo3->setFocus();
        // Leaving the gram panchayat box cuts the loaded 05@03@001 back to 05@03@. Had the earlier
        // picks been used, the box would show 12@04@.
        w->meb1->setFocus();
        QCOMPARE(w->meb1->text(), QStringLiteral("05@03@"));
    }

    void deleteRemovesTheChosenPlace()
    {
        // A voter is filed at the place to be deleted, to show that this does not stop the
        // deletion.
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@002', 1, '1', 'h', "
                                   "'jke', ';ke', 'iq0', 30, NULL)"));
        open();
        choose(QStringLiteral("05@03@002"));
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record Successfully Deleted"));
        QCOMPARE(column(QStringLiteral("SELECT cd FROM ele_loc")), QStringList{"05@03@001"});
        QCOMPARE(listCodes(w->ls1), QStringList{"05@03@001"});
        // With the place gone the window is back to entering a new one, so Save is usable and
        // nothing is left to delete or modify.
        QVERIFY(!usable(w->Command7) && !usable(w->Command8));
        QVERIFY(usable(w->Command6));
        QVERIFY(w->meb1->text().isEmpty() && w->Text3->text().isEmpty());
        // Voters keep the code of a deleted place.
        QCOMPARE(column(QStringLiteral("SELECT cd FROM Voter_list")), QStringList{"05@03@002"});
    }

    void modifyRewritesTheChosenPlace()
    {
        // The voter belongs to 05@03@001 and not to the place being changed. Voters at 05@03@002
        // would make the window refuse the new code.
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@001', 1, '1', 'h', "
                                   "'jke', ';ke', 'iq0', 30, NULL)"));
        open();
        choose(QStringLiteral("05@03@002"));
        w->meb1->setText(QStringLiteral("05@03@009"));
        w->Text3->setFocus();
        // The apostrophe shows that a modified text goes through the same change as a new one: u'k
        // is stored with the opening quote.
        w->Text3->setText(QStringLiteral("u'k"));
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record is Modify Successfully"));
        QCOMPARE(column(QStringLiteral("SELECT cd || '|' || poll_placenmcd FROM ele_loc "
                                       "ORDER BY cd")),
                 (QStringList{"05@03@001|d", "05@03@009|u\u201Ck"}));
        QCOMPARE(listCodes(w->ls1), (QStringList{"05@03@009", "05@03@001"}));
        QVERIFY(!usable(w->Command8));
        QVERIFY(w->meb1->text().isEmpty());
        QCOMPARE(column(QStringLiteral("SELECT cd FROM Voter_list")), QStringList{"05@03@001"});
        // The chosen row is forgotten: Modify again changes nothing.
        w->Command8->setEnabled(true);
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), kNoPlaceChosen);
    }

    // Another workstation changes or deletes the chosen place after it was loaded here. Modify
    // and Delete then write nothing and say so; a place changed is shown as stored, and Modify
    // or Delete acts on it then; a place deleted is no longer chosen.
    void placeChangedOnAnotherWorkstation_data()
    {
        QTest::addColumn<bool>("deleteHere");
        QTest::addColumn<bool>("deletedThere");
        // The four rows pair each button here with each thing that can happen to the place on the
        // other side.
        QTest::newRow("modify, changed there") << false << false;
        QTest::newRow("modify, deleted there") << false << true;
        QTest::newRow("delete, changed there") << true << false;
        QTest::newRow("delete, deleted there") << true << true;
    }
    void placeChangedOnAnotherWorkstation()
    {
        QFETCH(bool, deleteHere);
        QFETCH(bool, deletedThere);
        open();
        // The place must be loaded before the other workstation acts, since the test is about
        // boxes that have gone out of date.
        choose(QStringLiteral("05@03@002"));
        const QStringList there =
            deletedThere
                ? QStringList{"sql", "DELETE FROM ele_loc WHERE cd = ?", "05@03@002"}
                : QStringList{"sql", "UPDATE ele_loc SET poll_placenmcd = 'there' WHERE cd = ?",
                              "05@03@002"};
        // One row touched there proves that the place really changed or went away before the
        // button is clicked.
        QCOMPARE(otherWorkstation(database(), there), QStringList{"rows 1"});
        // Read after the other workstation's write and before the click, so any later difference
        // would be this window's doing.
        const QStringList stored =
            column(QStringLiteral("SELECT cd || '|' || poll_placenmcd FROM ele_loc ORDER BY cd"));
        forms::CommandButton *button = deleteHere ? w->Command7 : w->Command8;
        // This text must not reach the table. In the "changed" rows it also has to give way to the
        // stored "there".
        w->Text3->setText(QStringLiteral("here"));
        forms::clearShownMessages();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(forms::shownTexts(), QStringList{deletedThere ? shell::recordDeletedText()
                                                               : shell::recordChangedText()});
        QCOMPARE(column(QStringLiteral("SELECT cd || '|' || poll_placenmcd FROM ele_loc "
                                       "ORDER BY cd")),
                 stored);
        // A deleted place leaves nothing to try again: the boxes are emptied and both buttons
        // switched off.
        if (deletedThere) {
            QVERIFY(!usable(w->Command7) && !usable(w->Command8));
            QVERIFY(w->meb1->text().isEmpty() && w->Text3->text().isEmpty());
            return;
        }
        QCOMPARE(w->Text3->text(), QStringLiteral("there"));
        QVERIFY(usable(button));
        forms::clearShownMessages();
        // The same button now works, because the boxes show the place as it is stored at this
        // point; the first refusal must not last.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(forms::shownTexts(),
                 QStringList{deleteHere ? QStringLiteral("Record Successfully Deleted")
                                        : QStringLiteral("Record is Modify Successfully")});
        const QStringList codes =
            deleteHere ? QStringList{"05@03@001"} : QStringList{"05@03@001", "05@03@002"};
        QCOMPARE(column(QStringLiteral("SELECT cd FROM ele_loc ORDER BY cd")), codes);
    }

    // The prefix the window writes is the start of the code: whatever key or message brings the
    // clerk into the code box, the prefix stays, the caret after it, and the number the clerk
    // types goes after it; a part the clerk typed before is what is selected, never the prefix.
    void placeNumberTypedAfterThePrefixIsStoredWithIt_data()
    {
        // The word chosen here steers the branches of the test below, so a new road needs both a
        // row here and its handling there.
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("messages"); // the refusals on the way, in order
        const QString onlyPrefix = QStringLiteral(
            "Code No is only the prefix 05@03@: type the polling place's own number after it. "
            "Nothing was saved.");
        QTest::newRow("Enter from the gram panchayat") << "enter" << QStringList();
        QTest::newRow("Tab from the gram panchayat") << "tab" << QStringList();
        QTest::newRow("Shift+Tab back from the villages box") << "backtab" << QStringList();
        QTest::newRow("after the refusal of only the prefix")
            << "prefix" << QStringList{onlyPrefix};
        QTest::newRow("after CODE NUMBER ALLREADY EXIST")
            << "taken" << QStringList{"CODE NUMBER ALLREADY EXIST"};
    }
    // Takes the clerk into the code box by five roads and expects the same stored code,
    // 05@03@001009, from each. Two of the roads pass through a refused save and one comes back
    // from the next box; these three first leave something in the code box, or nothing at all,
    // before the final number is typed.
    void placeNumberTypedAfterThePrefixIsStoredWithIt()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, messages);
        open();
        focusAndPick(w->Combo1, QStringLiteral("vkxjk"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        focusAndPick(w->Combo2, QStringLiteral("cjkSyh"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        focusAndPick(w->Combo3, QStringLiteral("xk2"));
        QTest::keyClick(QApplication::focusWidget(),
                        road == QLatin1String("tab") ? Qt::Key_Tab : Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->meb1->editor());
        QCOMPARE(w->meb1->text(), QStringLiteral("05@03@"));
        // What the clerk types into the code box before the road turns back to it.
        const QString first = road == QLatin1String("taken")     ? QStringLiteral("001")
                              : road == QLatin1String("backtab") ? QStringLiteral("77")
                                                                 : QString();
        const bool back = road == QLatin1String("prefix") || road == QLatin1String("taken") ||
                          road == QLatin1String("backtab");
        // The six digits fill the box to its limit of twelve characters. If an earlier part were
        // kept and not replaced, there would be no room for all of them and the stored code would
        // differ.
        QTest::keyClicks(w->meb1->editor(), back ? first : QStringLiteral("001009"));
        QTest::keyClick(w->meb1->editor(), Qt::Key_Return);
        if (road == QLatin1String("backtab")) {
            QTest::keyClick(w->Text1->editor(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), w->meb1->editor());
            // Position 6 is the first place after 05@03@, and a length of 2 covers the "77".
            // Typing then replaces those two characters and leaves the prefix.
            QCOMPARE(w->meb1->selStart(), 6); // the clerk's part selected, the prefix not
            QCOMPARE(w->meb1->selLength(), 2);
            QTest::keyClicks(w->meb1->editor(), QStringLiteral("001009"));
            QTest::keyClick(w->meb1->editor(), Qt::Key_Return);
        }
        const QList<std::pair<forms::TextBox *, QString>> rest{
            {w->Text1, "v"}, {w->Text2, "c"}, {w->Text3, "d"}};
        for (const auto &[box, text] : rest) {
            QTest::keyClicks(box->editor(), text);
            QTest::keyClick(box->editor(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), w->Command6);
        forms::clearShownMessages();
        // The roads without a refusal are saved by this key press; the other two get their message
        // here and go on in the block below.
        QTest::keyClick(w->Command6, Qt::Key_Return);
        if (!messages.isEmpty()) {
            QCOMPARE(forms::shownTexts(), messages);
            // The clerk is in the code box, the prefix kept and only their own part selected.
            QCOMPARE(QApplication::focusWidget(), w->meb1->editor());
            QCOMPARE(w->meb1->selStart(), 6);
            // Three characters for "001" and none for the bare prefix, where just the caret stands
            // behind it.
            QCOMPARE(w->meb1->selLength(), first.size());
            QTest::keyClicks(w->meb1->editor(), QStringLiteral("001009"));
            forms::clearShownMessages();
            QTest::mouseClick(w->Command6, Qt::LeftButton);
        }
        QCOMPARE(forms::shownTexts(), QStringList{"RECORD SAVED"});
        // Sorted as text, 05@03@001009 comes between 05@03@001 and 05@03@002; both seeded places
        // are still there.
        QCOMPARE(column(QStringLiteral("SELECT cd FROM ele_loc ORDER BY cd")),
                 (QStringList{"05@03@001", "05@03@001009", "05@03@002"}));
    }

    // After a place is loaded, leaving the gram panchayat box writes the place's own prefix,
    // whatever was picked before (or nothing); the number typed goes after it. A new code for a
    // place that has voters filed under its code (the roll or the revision) would leave them
    // under no place: it is refused in words, the clerk left in the code box with the prefix
    // kept, nothing stored.
    void loadedPlaceGetsItsOwnPrefix_data()
    {
        QTest::addColumn<bool>("pickedBefore"); // another district and block picked first
        QTest::addColumn<QString>("voters");    // the table whose voters are filed at the place
        QTest::newRow("nothing picked, no voters") << false << QString();
        QTest::newRow("other picks before, no voters") << true << QString();
        QTest::newRow("voters on the roll") << true << "Voter_list";
        QTest::newRow("entries of the revision") << false << "Voter_list1";
    }
    // Loads a place, gives it the number 009 and expects either the change or a refusal, depending
    // on whether voters are filed under the old code. After a refusal it goes on to show that the
    // other boxes can still be changed under the old code.
    void loadedPlaceGetsItsOwnPrefix()
    {
        QFETCH(bool, pickedBefore);
        QFETCH(QString, voters);
        if (voters == QLatin1String("Voter_list"))
            db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@002', 1, '1', 'h', "
                                       "'jke', ';ke', 'iq0', 30, NULL)"));
        else if (!voters.isEmpty())
            db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES ('05@03@002', 1, '1', "
                                       "'h', 'jke', ';ke', 'iq0', 30, 'P', 2006)"));
        open();
        if (pickedBefore) {
            focusAndPick(w->Combo1, QStringLiteral("eFkqjk"));
            focusAndPick(w->Combo2, QStringLiteral("Nkrk"));
        }
        choose(QStringLiteral("05@03@002"));
        // Moving the focus in and then pressing Enter makes the window rewrite the loaded code
        // 05@03@002 to its bare prefix.
        w->Combo3->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->meb1->editor());
        QCOMPARE(w->meb1->text(), QStringLiteral("05@03@"));
        // The caret must stand after the six characters of the prefix; otherwise the digits typed
        // next would land in front of it or inside it.
        QCOMPARE(w->meb1->selStart(), 6);
        QTest::keyClicks(w->meb1->editor(), QStringLiteral("009"));
        // Kept for the refused rows, where the codes have to be the same after the click.
        const QStringList before = column(QStringLiteral("SELECT cd FROM ele_loc ORDER BY cd"));
        forms::clearShownMessages();
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        if (voters.isEmpty()) {
            QCOMPARE(forms::shownTexts(), QStringList{"Record is Modify Successfully"});
            QCOMPARE(column(QStringLiteral("SELECT cd FROM ele_loc ORDER BY cd")),
                     (QStringList{"05@03@001", "05@03@009"}));
            return;
        }
        QCOMPARE(forms::shownTexts(),
                 QStringList{"This polling place has voters filed under its code 05@03@002: its "
                             "code cannot be changed. Nothing was saved."});
        QCOMPARE(column(QStringLiteral("SELECT cd FROM ele_loc ORDER BY cd")), before);
        QCOMPARE(QApplication::focusWidget(), w->meb1->editor());
        QCOMPARE(w->meb1->selStart(), 6);
        // The refused "009" is left selected, so the digits typed next replace it and the code
        // becomes 05@03@002 again.
        QCOMPARE(w->meb1->selLength(), 3);
        // The place's own code again: the change of its other boxes is stored.
        QTest::keyClicks(w->meb1->editor(), QStringLiteral("002"));
        // Only this text now differs from the stored place, so the voters filed under the code are
        // no reason to refuse.
        w->Text3->setText(QStringLiteral("new"));
        forms::clearShownMessages();
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(forms::shownTexts(), QStringList{"Record is Modify Successfully"});
        QCOMPARE(column(QStringLiteral("SELECT cd || poll_placenmcd FROM ele_loc ORDER BY cd")),
                 (QStringList{"05@03@001d", "05@03@002new"}));
    }

    // Tries three changes in turn on one chosen place. The first two are refused, and the place
    // must stay chosen after each refusal, or the third could not succeed.
    void modifyRefusesAnEmptyBoxOrTheCodeOfAnotherPlace()
    {
        open();
        choose(QStringLiteral("05@03@002"));
        w->meb1->setText(QString()); // an empty code would cut the place off from its voters
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Code No Can't be blank"));
        w->meb1->setText(QStringLiteral("05@03@001"));
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("CODE NUMBER ALLREADY EXIST"));
        QCOMPARE(QApplication::focusWidget(), w->meb1->editor());
        QCOMPARE(column(QStringLiteral("SELECT cd || grampan FROM ele_loc ORDER BY cd")),
                 (QStringList{"05@03@001xk1", "05@03@002xk2"}));
        // Keeping its own code is no clash.
        w->meb1->setText(QStringLiteral("05@03@002"));
        w->Text1->setText(QStringLiteral("new"));
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record is Modify Successfully"));
        QCOMPARE(column(QStringLiteral("SELECT inc_gram FROM ele_loc WHERE cd = '05@03@002'")),
                 QStringList{"new"});
    }

    void modifyAndDeleteNeedAChosenRow_data()
    {
        QTest::addColumn<QString>("how"); // how the chosen row was lost
        QTest::addColumn<bool>("modify");
        QTest::newRow("cancel, delete") << "cancel" << false;
        QTest::newRow("cancel, modify") << "cancel" << true;
        QTest::newRow("clear, delete") << "clear" << false;
        QTest::newRow("clear, modify") << "clear" << true;
    }
    // Loses the chosen row in one of two ways and then clicks a button that is still usable. Both
    // buttons have to notice for themselves that no place is chosen, for their own state does not
    // show it.
    void modifyAndDeleteNeedAChosenRow()
    {
        QFETCH(QString, how);
        QFETCH(bool, modify);
        open();
        choose(QStringLiteral("05@03@001"));
        if (how == QLatin1String("cancel")) {
            forms::queueAnswer(forms::vbCancel);
            // Row 0 is 05@03@002, the highest code. Cancelling there also forgets 05@03@001, which
            // was chosen before, although the boxes go on showing it.
            doubleClickRow(w->ls1, 0);
            // The boxes and the row-mode buttons stay as they were.
            QCOMPARE(w->meb1->text(), QStringLiteral("05@03@001"));
        } else {
            // Clearing empties the boxes and locks the frame, but Delete and Modify stay usable in
            // themselves. Unlocking the frame by hand below lets the click through to the check.
            QTest::mouseClick(w->Command25, Qt::LeftButton);
            QVERIFY(w->meb1->text().isEmpty());
            QVERIFY(!w->Frame1->isEnabled());
            w->Frame1->setEnabled(true);
        }
        QVERIFY(usable(w->Command7) && usable(w->Command8));
        QTest::mouseClick(modify ? w->Command8 : w->Command7, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), kNoPlaceChosen);
        // Neither row may have changed, including the one that was loaded.
        QCOMPARE(column(QStringLiteral("SELECT cd || inc_gram FROM ele_loc ORDER BY cd")),
                 (QStringList{"05@03@001v", "05@03@002e"}));
    }

    // A place whose row could not be read is not chosen, as after Cancel: Delete and Modify
    // act on no place, never on the one the boxes do not show (they still show the place
    // loaded before).
    void placeNotReadIsNotChosen_data()
    {
        QTest::addColumn<bool>("modify");
        QTest::newRow("delete") << false;
        QTest::newRow("modify") << true;
    }
    // Chooses one place, then fails to load a second. Falling back on the first would delete or
    // change a place the clerk had just turned away from, so the window must hold none as chosen.
    void placeNotReadIsNotChosen()
    {
        QFETCH(bool, modify);
        open();
        choose(QStringLiteral("05@03@001"));
        forms::clearShownMessages();
        {
            // The braces set how long the table is away: the object goes at the closing one, and
            // the checks below read the table again.
            const TableAway away(QStringLiteral("ele_loc"));
            forms::queueAnswer(forms::vbOK);
            // The row is looked up in the list on screen, which still holds both codes while the
            // table is away.
            doubleClickRow(w->ls1, listCodes(w->ls1).indexOf(QStringLiteral("05@03@002")));
        }
        // Two messages are expected: the question answered with OK, then the report that the place
        // could not be read.
        QCOMPARE(forms::shownTexts().size(), 2);
        QVERIFY2(forms::shownTexts().last().startsWith(
                     QLatin1String("The chosen polling place could not be read.")),
                 qPrintable(forms::shownTexts().last()));
        QCOMPARE(w->meb1->text(), QStringLiteral("05@03@001"));
        w->meb1->setText(QStringLiteral("05@03@009")); // no clash with the loaded place's code
        QTest::mouseClick(modify ? w->Command8 : w->Command7, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), kNoPlaceChosen);
        QCOMPARE(column(QStringLiteral("SELECT cd || inc_gram FROM ele_loc ORDER BY cd")),
                 (QStringList{"05@03@001v", "05@03@002e"}));
    }

    // Makes the database refuse first a save and then a deletion in the same open window. Each
    // time its reason must reach the clerk, no success may be reported and the window must be
    // ready for another try.
    void aFailedStatementIsShownAndTheWindowStaysUsable()
    {
        open();
        // The refusal is set after the seed has been stored, since the seed itself inserts into
        // this table.
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"),
                             QStringLiteral("ele_loc"), QStringLiteral("the disk is full"));
        fill(QStringLiteral("vkxjk"), QStringLiteral("cjkSyh"), QStringLiteral("xk2"),
             QStringLiteral("003"), QStringLiteral("v"), QStringLiteral("c"), QStringLiteral("d"));
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        // The reason need only be part of the message, so the check holds whatever text the window
        // puts around it.
        QVERIFY(forms::shownTexts().last().contains(QStringLiteral("the disk is full")));
        // The whole list is searched, not just the last message, so a success shown before the
        // error would be caught as well.
        QVERIFY(!forms::shownTexts().contains(QStringLiteral("RECORD SAVED")));
        QCOMPARE(w->Text3->text(), QStringLiteral("d")); // nothing typed is lost

        // The first refusal is lifted under the name and table it was set with, before the same
        // name is used for the one on DELETE.
        TestDatabase::allow(QStringLiteral("refuse"), QStringLiteral("ele_loc"));
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("DELETE"),
                             QStringLiteral("ele_loc"), QStringLiteral("locked by another user"));
        choose(QStringLiteral("05@03@001"));
        QTest::mouseClick(w->Command7, Qt::LeftButton);
        QVERIFY(forms::shownTexts().last().contains(QStringLiteral("locked by another user")));
        QVERIFY(!forms::shownTexts().contains(QStringLiteral("Record Successfully Deleted")));
        // Both places are still there: the refused save added none and the refused deletion
        // removed none.
        QCOMPARE(column(QStringLiteral("SELECT cd FROM ele_loc")).size(), 2);

        TestDatabase::allow(QStringLiteral("refuse"), QStringLiteral("ele_loc"));
        QTest::mouseClick(w->Command7, Qt::LeftButton); // the chosen row is still chosen
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record Successfully Deleted"));
        QCOMPARE(column(QStringLiteral("SELECT cd FROM ele_loc")), QStringList{"05@03@002"});
    }

    void searchOpensTheVoterSearchAndCloseShowsTheBackdrop()
    {
        open();
        // Search sits in the locked frame, which has to be unlocked before a click can reach the
        // button.
        w->Frame1->setEnabled(true);
        QTest::mouseClick(w->Command10, Qt::LeftButton);
        QVERIFY(window(QStringLiteral("search1")));
        // Opening the search neither closes this window nor brings up the backdrop; the backdrop
        // is expected only after Close.
        QVERIFY(!shell::first_visible());
        QVERIFY(window(QStringLiteral("Entry")));
        // The search window was opened last, so this one is shown again before its Close button is
        // clicked.
        forms::show<Entry>();
        QTest::mouseClick(w->Command9, Qt::LeftButton);
        // The window may go away only once the event loop has run, so the check retries and does
        // not look just once.
        QTRY_VERIFY(!window(QStringLiteral("Entry")));
        QVERIFY(shell::first_visible());
    }
};

QTEST_MAIN(TestEntry)
#include "tst_entry.moc"
