// The roll upkeep window, driven through its menu item and controls: the six-box place cascade
// with its Enter chain, the list and last serial of the chosen place, insert at a serial number,
// double-click load, change and delete with dense renumbering, and the checks that keep a write
// from breaking the numbering or filing a voter under no place.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "rolls/rollsteps.h"
#include "rural_roll/entry_mod.h"
#include "shell/backdrop.h"
#include "shell/helpers.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QTreeView>

using rural_roll::Entry_Mod;

namespace {

const QString kPlace = QStringLiteral("05@03@001");

// "sno:nm" of the chosen place's voters as stored.
QStringList stored()
{
    return column(QStringLiteral("SELECT sno || ':' || nm FROM Voter_list WHERE cd = '05@03@001' "
                                 "ORDER BY sno"));
}

} // namespace

class TestVoterUpkeep : public GuiTestBase
{
    Q_OBJECT

    Entry_Mod *w = nullptr;

    void seed()
    {
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (12, 'eFkqjk')"));
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh'), (4, 5, 'cksn'), "
                                   "(1, 12, 'Nkrk')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'jkeiqj', 'N'), "
                                   "(5, 3, 2, 'xk2', 'N'), (5, 4, 1, 'jkeiqj', 'N')"));
        db::execute(
            QStringLiteral("INSERT INTO ele_loc VALUES "
                           "('05@03@001', 'vkxjk', 'cjkSyh', 'jkeiqj', 'xk1', 'dsUnz1', 'LFky1'), "
                           "('05@03@002', 'vkxjk', 'cjkSyh', 'jkeiqj', 'xk1', 'dsUnz1', 'LFky2'), "
                           "('05@03@003', 'vkxjk', 'cjkSyh', 'jkeiqj', 'xk2', 'dsUnz2', 'LFky3'), "
                           "('05@04@001', 'vkxjk', 'cksn', 'jkeiqj', 'xk1', 'dsUnz1', 'LFky1')"));
        for (int i = 1; i <= 5; ++i)
            db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@001', ?, '1', 'h', "
                                       "?, 'f', ?, 40, ?)"),
                        {i, QStringLiteral("v%1").arg(i), i == 2 ? "L=h" : "iq0",
                         i == 4 ? QVariant(QStringLiteral("X")) : QVariant()});
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@04@001', 1, '1', 'h', "
                                   "'other', 'f', 'iq0', 40, NULL)"));
    }

    void open()
    {
        triggerAction(QStringLiteral("mnuVoter"));
        w = static_cast<Entry_Mod *>(window(QStringLiteral("Entry_Mod")));
        QVERIFY(w);
        activate();
        QTRY_COMPARE(QApplication::focusWidget(), w->Combo1);
    }

    // Walks the cascade with the Enter key: types the district, picks each box below from the
    // list it fills when the focus reaches it; Enter in the station box goes to the list.
    void walk(const QStringList &texts, bool leaveStation = true)
    {
        const QList<forms::ComboBox *> boxes{w->Combo1, w->Combo2, w->Combo3,
                                             w->Combo4, w->Combo5, w->Combo6};
        w->Combo1->setFocus();
        w->Combo1->setText(texts[0]);
        for (int i = 1; i < boxes.size(); ++i) {
            QTest::keyClick(boxes[i - 1], Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), boxes[i]);
            const int item = boxes[i]->findData(texts[i], Qt::UserRole);
            if (item >= 0)
                boxes[i]->setListIndex(item);
            else
                boxes[i]->setText(texts[i]);
        }
        if (!leaveStation)
            return;
        QTest::keyClick(w->Combo6, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->ls1);
    }
    void choosePlace() { walk({"vkxjk", "cjkSyh", "jkeiqj", "xk1", "dsUnz1", "LFky1"}); }

    // Double-clicks the voter of serial sno and answers OK.
    void load(int sno)
    {
        forms::queueAnswer(forms::vbOK);
        doubleClickRow(w->ls1, sno - 1, 1);
        QCOMPARE(forms::shownTexts().last(),
                 QStringLiteral("Do you want to modify the record of No.=%1").arg(sno));
    }

    void type(forms::TextBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(QString());
        QTest::keyClicks(box->editor(), text);
    }
    void fillVoter(const QString &sno, const QString &name, const QString &age = "30")
    {
        type(w->Text2, sno);
        type(w->Text3, QStringLiteral("7"));
        type(w->Text4, QStringLiteral("12"));
        type(w->Text5, name);
        type(w->Text6, QStringLiteral("firk"));
        type(w->Text8, age);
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

    // The place cannot be read as it is chosen again (the server stops answering, or its table
    // is away): the clerk is told once what could not be read, the focus is back in the station
    // box with its station, and neither a code nor a list is shown as the place's; once it can
    // be read, Return there lists it.
    void placeNotRead_data()
    {
        QTest::addColumn<bool>("serverSilent");
        QTest::newRow("server silent") << true;
        QTest::newRow("places away") << false;
    }
    void placeNotRead()
    {
        QFETCH(bool, serverSilent);
        if (serverSilent && !TestDatabase::onServer())
            QSKIP("needs the test server (scripts/test_server.sh)");
        open();
        choosePlace();
        QCOMPARE(w->ls1->rowCount(), 5);
        const ServerTimeLimitsForTest limits(10, 500, 500);
        walk({"vkxjk", "cjkSyh", "jkeiqj", "xk1", "dsUnz1", "LFky1"}, false);
        forms::clearShownMessages();
        if (serverSilent) {
            const StoppedServer stopped(StoppedServer::Session);
            QTest::keyClick(w->Combo6, Qt::Key_Return);
        } else {
            db::execute(QStringLiteral("ALTER TABLE ele_loc RENAME TO ele_loc_away"));
            QTest::keyClick(w->Combo6, Qt::Key_Return);
            db::execute(QStringLiteral("ALTER TABLE ele_loc_away RENAME TO ele_loc"));
        }
        const QStringList shown = forms::shownTexts();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith("The polling place of the station could not be read. "),
                 qPrintable(shown.first()));
        QTRY_COMPARE(QApplication::focusWidget(), w->Combo6);
        QCOMPARE(w->Combo6->text(), QStringLiteral("LFky1"));
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(Entry_Mod::st().place, QString());
        QCOMPARE(w->ls1->rowCount(), 0);
        QCOMPARE(w->Label20->caption(), QString());
        QVERIFY(!w->Text5->isEnabled()); // no voter can be entered into a place not read

        QTest::keyClick(w->Combo6, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->ls1);
        QCOMPARE(forms::shownTexts().size(), 1);
        QCOMPARE(w->Text1->text(), kPlace);
        QCOMPARE(w->ls1->rowCount(), 5);
        QCOMPARE(w->Label20->caption(), QStringLiteral("5"));
    }

    // The same with a message box the clerk answers: the focus comes back to the station box,
    // which keeps its station, and Return there lists the place.
    void placeNotReadWithAMessageBox()
    {
        open();
        walk({"vkxjk", "cjkSyh", "jkeiqj", "xk1", "dsUnz1", "LFky1"}, false);
        db::execute(QStringLiteral("ALTER TABLE ele_loc RENAME TO ele_loc_away"));
        {
            RealMessageBoxes boxes;
            QTest::keyClick(w->Combo6, Qt::Key_Return);
            QTRY_COMPARE(boxes.texts().size(), 1);
        }
        db::execute(QStringLiteral("ALTER TABLE ele_loc_away RENAME TO ele_loc"));
        QTRY_COMPARE(QApplication::focusWidget(), w->Combo6);
        QCOMPARE(w->Combo6->text(), QStringLiteral("LFky1"));
        QTest::keyClick(w->Combo6, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->ls1);
        QCOMPARE(w->ls1->rowCount(), 5);
        QCOMPARE(forms::shownTexts(), QStringList());
    }

    void opensWithThePlaceBoxesOnly()
    {
        open();
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Voter Modification Form"));
        QCOMPARE(w->Combo1->listCount(), 2);
        QCOMPARE(w->Combo7->listCount(), 2);
        QCOMPARE(w->Combo7->text(), QStringLiteral("iq0"));
        QCOMPARE(w->Combo7->list(1), QStringLiteral("L=h"));
        QCOMPARE(w->ls1->columnCount(), 9);
        QCOMPARE(w->ls1->rowCount(), 0);
        QVERIFY(w->Frame2->isEnabled());
        QVERIFY(!w->Frame3->isEnabled() && !w->Frame1->isEnabled());
        QVERIFY(w->Command9->isEnabled());
        QVERIFY(w->Label20->caption().isEmpty());
    }

    void cascadeNarrowsEachBoxAndChoosesThePlace()
    {
        open();
        choosePlace();
        QCOMPARE(w->Combo2->listCount(), 2);
        QCOMPARE(w->Combo3->listCount(), 2);
        QCOMPARE(w->Combo4->listCount(), 2); // the villages of this gram panchayat only
        QCOMPARE(w->Combo5->listCount(), 1);
        QCOMPARE(w->Combo6->listCount(), 2);
        QCOMPARE(w->Text1->text(), kPlace); // not the same station of the other block
        QCOMPARE(w->ls1->rowCount(), 5);
        QCOMPARE(w->ls1->rowCells(0),
                 (QStringList{kPlace, "1", "1", "h", "v1", "f", "iq0", "40", ""}));
        QCOMPARE(w->ls1->cell(3, 8), QStringLiteral("X"));
        // The mark is shown as the letter it is, not as a glyph of the Hindi font.
        QCOMPARE(w->ls1->model()->index(3, 8).data().toString(), QStringLiteral("X"));
        QCOMPARE(w->Label20->caption(), QStringLiteral("5"));
        QVERIFY(w->Frame3->isEnabled() && w->Frame1->isEnabled());
        QVERIFY(usable(w->Command1) && usable(w->Command25));
        QVERIFY(!usable(w->Command8) && !usable(w->Command10));

        // A box is emptied and refilled whenever it gets the focus.
        w->Combo5->setFocus();
        QVERIFY(w->Combo5->text().isEmpty());
        QCOMPARE(w->Combo5->listCount(), 1);
        // The whole-gram-panchayat village lists the centres of every village.
        w->Combo4->setText(QStringLiteral("ugh"));
        w->Combo6->setFocus();
        w->Combo5->setFocus();
        QCOMPARE(w->Combo5->listCount(), 2);
    }

    // Another window and back, twice, with the station picked but not left: the switch does
    // not choose the place and the station keeps its pick; activation puts the focus in the
    // district box.
    void switchToAnotherWindowAndBack()
    {
        open();
        walk({"vkxjk", "cjkSyh", "jkeiqj", "xk1", "dsUnz1", "LFky1"}, false);
        for (int round = 0; round < 2; ++round) {
            triggerAction(QStringLiteral("mser1"));
            QTRY_VERIFY(
                window(QStringLiteral("search1"))->isAncestorOf(QApplication::focusWidget()));
            triggerAction(QStringLiteral("mnuVoter"));
            QTRY_COMPARE(QApplication::focusWidget(), w->Combo1);
            QCOMPARE(w->Text1->text(), QString());
            QCOMPARE(w->ls1->rowCount(), 0);
            QCOMPARE(w->Combo6->text(), QStringLiteral("LFky1"));
        }
    }

    void unknownStationListsNothing()
    {
        open();
        walk({"vkxjk", "cjkSyh", "jkeiqj", "xk2", "dsUnz2", "nowhere"});
        QCOMPARE(w->Text1->text(), QStringLiteral("nowhere"));
        QCOMPARE(w->ls1->rowCount(), 0);
        QVERIFY(w->Label20->caption().isEmpty()); // not the last place's number
    }

    void insertAtASerialNumber_data()
    {
        QTest::addColumn<QString>("sno");
        QTest::addColumn<QStringList>("after"); // empty: refused
        const QStringList before{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5"};
        QTest::newRow("3") << "3" << QStringList{"1:v1", "2:v2", "3:jke", "4:v3", "5:v4", "6:v5"};
        QTest::newRow("6, one past the end")
            << "6" << QStringList{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5", "6:jke"};
        QTest::newRow("9 would leave a gap") << "9" << QStringList{};
        QTest::newRow("0") << "0" << QStringList{};
        QTest::newRow("only a point") << "." << QStringList{};
        QTest::newRow("fraction") << "2.5" << QStringList{};
    }
    void insertAtASerialNumber()
    {
        QFETCH(QString, sno);
        QFETCH(QStringList, after);
        open();
        choosePlace();
        fillVoter(sno, QStringLiteral("jke"));
        w->Check1->setChecked(true);
        forms::clearShownMessages();
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        if (after.isEmpty()) {
            QCOMPARE(forms::shownTexts(),
                     QStringList{QStringLiteral("No must be a whole number from 1 to 6")});
            QCOMPARE(stored(), (QStringList{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5"}));
            QCOMPARE(QApplication::focusWidget(), w->Text2->editor());
            QCOMPARE(w->Text5->text(), QStringLiteral("jke")); // nothing typed is lost
            return;
        }
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        QCOMPARE(stored(), after);
        QCOMPARE(column(QStringLiteral("SELECT del || sex || age FROM Voter_list "
                                       "WHERE nm = 'jke'")),
                 QStringList{"Xiq030"});
        QCOMPARE(w->ls1->rowCount(), 6);
        QCOMPARE(w->Label20->caption(), QStringLiteral("6"));
        QVERIFY(w->Text2->text().isEmpty() && w->Text5->text().isEmpty());
        QCOMPARE(w->Text1->text(), kPlace);
        QVERIFY(w->Check1->isChecked()); // the mark and sex stay for the next voter
        // The other place keeps its one voter.
        QCOMPARE(column(QStringLiteral("SELECT sno FROM Voter_list WHERE cd = '05@04@001'")),
                 QStringList{"1"});
    }

    // Each refusal of Insert, answered with its OK button: the focus lands in the box the
    // message names, whenever the window manager gives the window back its focus.
    void insertChecksTheBoxesInOrder_data()
    {
        QTest::addColumn<int>("blank");
        QTest::addColumn<QString>("message");
        QTest::newRow("code") << 0 << "Code Is can't be blank";
        QTest::newRow("serial") << 1 << "No Is can't be blank";
        QTest::newRow("ward") << 2 << "Ward can't be blank";
        QTest::newRow("address") << 3 << "Address Is can't be blank";
        QTest::newRow("name") << 4 << "Voter Name Is can't be blank";
        QTest::newRow("father") << 5 << "Mother/Father Name Is can't be blank";
        QTest::newRow("age") << 6 << "Age Is can't be blank";
    }
    void insertChecksTheBoxesInOrder()
    {
        QFETCH(int, blank);
        QFETCH(QString, message);
        open();
        choosePlace();
        const QList<forms::TextBox *> boxes{w->Text1, w->Text2, w->Text3, w->Text4,
                                            w->Text5, w->Text6, w->Text8};
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(i < blank ? QStringLiteral("20") : QString());
        w->Command1->setFocus();
        QCOMPARE(clickAnsweringMessages(w->Command1), QStringList{message});
        QTRY_COMPARE(focusedControl(), boxes[blank]->objectName());
        QCOMPARE(stored().size(), 5);
    }

    void boxFilters()
    {
        open();
        choosePlace();
        type(w->Text2, QStringLiteral("1a2.3.4"));
        QCOMPARE(w->Text2->text(), QStringLiteral("12.34"));
        QCOMPARE(w->Text2->maxLength(), 8);
        type(w->Text5, QStringLiteral("'k'"));
        type(w->Text6, QStringLiteral("x'"));
        w->Text3->setFocus();
        QCOMPARE(w->Text5->text(), QStringLiteral("\u201Dk\u201D"));
        QCOMPARE(w->Text6->text(), QStringLiteral("x\u201D"));
        type(w->Text4, QStringLiteral("a'b")); // the address keeps its apostrophe
        w->Text3->setFocus();
        QCOMPARE(w->Text4->text(), QStringLiteral("a'b"));
    }

    void ageRule_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("17") << "17" << false;
        QTest::newRow("18") << "18" << true;
        QTest::newRow("104") << "104" << true;
        QTest::newRow("105") << "105" << false;
        QTest::newRow("empty") << "" << false;
    }
    void ageRule()
    {
        QFETCH(QString, age);
        QFETCH(bool, accepted);
        open();
        choosePlace();
        type(w->Text8, age);
        forms::clearShownMessages();
        w->Text5->setFocus();
        if (accepted) {
            QVERIFY(forms::shownTexts().isEmpty());
            QCOMPARE(w->Text8->text(), age);
            QCOMPARE(QApplication::focusWidget(), w->Text5->editor());
        } else {
            QCOMPARE(forms::shownTexts(),
                     QStringList{" Age must be greater then 18 or less then 105 "});
            QVERIFY(w->Text8->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), w->Text8->editor());
        }
    }

    void doubleClickLoadsTheVoterWithItsMark()
    {
        open();
        choosePlace();
        load(4);
        QCOMPARE(forms::shownMessages().last().buttons, forms::vbOKCancel);
        QCOMPARE(
            (QStringList{w->Text1->text(), w->Text2->text(), w->Text3->text(), w->Text4->text(),
                         w->Text5->text(), w->Text6->text(), w->Combo7->text(), w->Text8->text()}),
            (QStringList{kPlace, "4", "1", "h", "v4", "f", "iq0", "40"}));
        QVERIFY(w->Check1->isChecked());
        QVERIFY(!w->Text1->isEnabled() && !w->Text2->isEnabled());
        QVERIFY(!w->Combo1->isEnabled() && !w->Combo6->isEnabled());
        QVERIFY(usable(w->Command8) && usable(w->Command10) && !usable(w->Command1));
        load(2);
        QCOMPARE(w->Combo7->text(), QStringLiteral("L=h"));
        QVERIFY(!w->Check1->isChecked());
    }

    void modifyRewritesTheLoadedVoter()
    {
        open();
        choosePlace();
        load(4);
        type(w->Text5, QStringLiteral("u'k"));
        w->Combo7->setListIndex(1);
        type(w->Text8, QStringLiteral("55"));
        forms::clearShownMessages();
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(forms::shownTexts(), QStringList{"Record is modify Successfully"});
        QCOMPARE(column(QStringLiteral("SELECT cd || sno || nm || sex || age || del FROM "
                                       "Voter_list WHERE nm <> 'other' AND sno = 4")),
                 QStringList{kPlace + QStringLiteral("4u\u201DkL=h55X")});
        QCOMPARE(stored().size(), 5);
        QCOMPARE(w->ls1->cell(3, 4), QStringLiteral("u\u201Dk"));
        QVERIFY(w->Text1->isEnabled() && w->Text2->isEnabled() && w->Combo1->isEnabled());
        QVERIFY(usable(w->Command1) && !usable(w->Command8) && !usable(w->Command10));
        QCOMPARE(w->Text1->text(), kPlace);
    }

    // Another workstation changes the loaded voter's particulars, or deletes the voter, after it
    // was loaded here. Change and Delete then write nothing and say so; a voter changed is shown
    // as stored and stays loaded, so that Change or Delete acts on it then; a voter deleted is
    // no longer loaded.
    void voterChangedOnAnotherWorkstation_data()
    {
        QTest::addColumn<bool>("deleteHere");
        QTest::addColumn<bool>("deletedThere");
        QTest::newRow("change, changed there") << false << false;
        QTest::newRow("change, deleted there") << false << true;
        QTest::newRow("delete, changed there") << true << false;
        QTest::newRow("delete, deleted there") << true << true;
    }
    void voterChangedOnAnotherWorkstation()
    {
        QFETCH(bool, deleteHere);
        QFETCH(bool, deletedThere);
        open();
        choosePlace();
        load(5); // the last: deleted there, no voter moves into its serial
        const QStringList there =
            deletedThere
                ? QStringList{"sql", "DELETE FROM Voter_list WHERE cd = ? AND sno = 5", kPlace}
                : QStringList{"sql", "UPDATE Voter_list SET nm = 'there' WHERE cd = ? AND sno = 5",
                              kPlace};
        QCOMPARE(otherWorkstation(database(), there), QStringList{"rows 1"});
        const QStringList before = stored();
        type(w->Text5, QStringLiteral("here"));
        forms::CommandButton *button = deleteHere ? w->Command10 : w->Command8;
        forms::clearShownMessages();
        forms::queueAnswer(forms::vbOK); // the deletion asked first
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(),
                 deletedThere ? shell::recordDeletedText() : shell::recordChangedText());
        QCOMPARE(stored(), before);
        if (deletedThere) {
            QVERIFY(!usable(w->Command8) && !usable(w->Command10) && usable(w->Command1));
            QCOMPARE(w->ls1->rowCount(), 4);
            return;
        }
        QCOMPARE(w->Text5->text(), QStringLiteral("there"));
        QVERIFY(usable(button));
        forms::clearShownMessages();
        forms::queueAnswer(forms::vbOK);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), deleteHere
                                                 ? QStringLiteral("Record Deleted")
                                                 : QStringLiteral("Record is modify Successfully"));
        QCOMPARE(stored().size(), deleteHere ? 4 : 5);
    }

    void modifyRefusesToBlankTheParticulars()
    {
        open();
        choosePlace();
        load(3);
        w->Text5->setText(QString());
        forms::clearShownMessages();
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(forms::shownTexts(), QStringList{"Voter Name Is can't be blank"});
        QCOMPARE(stored()[2], QStringLiteral("3:v3"));
    }

    void deleteRenumbersTheLaterVoters()
    {
        open();
        choosePlace();
        load(2);
        forms::queueAnswer(forms::vbCancel);
        QTest::mouseClick(w->Command10, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Do you want to delete this record"));
        QCOMPARE(stored().size(), 5);
        QVERIFY(usable(w->Command10)); // still loaded
        forms::queueAnswer(forms::vbOK);
        QTest::mouseClick(w->Command10, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record Deleted"));
        QCOMPARE(stored(), (QStringList{"1:v1", "2:v3", "3:v4", "4:v5"}));
        QCOMPARE(w->ls1->rowCount(), 4);
        QCOMPARE(w->Label20->caption(), QStringLiteral("4"));
        QVERIFY(w->Text2->isEnabled() && usable(w->Command1));
    }

    void voterGoneSinceTheListWasFilled()
    {
        open();
        choosePlace();
        db::execute(QStringLiteral("DELETE FROM Voter_list WHERE cd = ? AND sno = 5"), {kPlace});
        forms::queueAnswer(forms::vbOK);
        doubleClickRow(w->ls1, 4, 1);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("This voter is no longer stored."));
        QVERIFY(usable(w->Command1) && !usable(w->Command8));
        QCOMPARE(w->ls1->rowCount(), 4);
        // Loaded, then deleted by someone else: the change says so.
        load(3);
        db::execute(QStringLiteral("DELETE FROM Voter_list WHERE cd = ? AND sno = 3"), {kPlace});
        QTest::mouseClick(w->Command8, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), shell::recordDeletedText());
        QCOMPARE(stored(), (QStringList{"1:v1", "2:v2", "4:v4"}));
    }

    // Another workstation renumbers the roll of the place after serial 3 (v3) was loaded here:
    // it deletes a voter below him and closes the gap (he is at 2 now), deletes him (v4 takes
    // his serial), or inserts a voter at 1 (he is at 4). Change and Delete then store nothing;
    // the words say the roll was renumbered and who holds serial 3 now; the voter read is shown
    // at his serial now when he is found there, else nothing is loaded, never the voter who took
    // his serial. A second Change or Delete acts on the voter read.
    void voterRenumberedOnAnotherWorkstation_data()
    {
        QTest::addColumn<bool>("deleteHere");
        QTest::addColumn<QStringList>("there"); // statements of the other workstation
        QTest::addColumn<QString>("atSerialNow");
        QTest::addColumn<int>("shownAt"); // 0: nothing loaded
        const QStringList gapBelow{"DELETE FROM Voter_list WHERE cd = ? AND sno = 2",
                                   "UPDATE Voter_list SET sno = sno - 1 WHERE cd = ? AND sno > 2"};
        const QStringList himDeleted{
            "DELETE FROM Voter_list WHERE cd = ? AND sno = 3",
            "UPDATE Voter_list SET sno = sno - 1 WHERE cd = ? AND sno > 3"};
        const QStringList insertedAbove{
            "UPDATE Voter_list SET sno = sno + 1 WHERE cd = ?",
            "INSERT INTO Voter_list VALUES (?, 1, '1', 'h', 'new', 'f', 'iq0', 30, NULL)"};
        for (const bool deleteHere : {false, true}) {
            const char *what = deleteHere ? "delete" : "change";
            QTest::addRow("%s, a voter below deleted", what) << deleteHere << gapBelow << "v4" << 2;
            QTest::addRow("%s, he was deleted", what) << deleteHere << himDeleted << "v4" << 0;
            QTest::addRow("%s, a voter inserted above", what)
                << deleteHere << insertedAbove << "v2" << 4;
        }
    }
    void voterRenumberedOnAnotherWorkstation()
    {
        QFETCH(bool, deleteHere);
        QFETCH(QStringList, there);
        QFETCH(QString, atSerialNow);
        QFETCH(int, shownAt);
        open();
        choosePlace();
        load(3);
        for (const QString &statement : there)
            QVERIFY(otherWorkstation(database(), {"sql", statement, kPlace})
                        .value(0)
                        .startsWith(QLatin1String("rows")));
        const QStringList before = stored();
        type(w->Text8, QStringLiteral("55"));
        forms::CommandButton *button = deleteHere ? w->Command10 : w->Command8;
        forms::clearShownMessages();
        forms::queueAnswer(forms::vbOK); // the deletion asked first
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(),
                 rolls::renumberedText(3, {atSerialNow},
                                       shownAt ? std::optional(shownAt) : std::nullopt));
        QCOMPARE(stored(), before);
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM Voter_list WHERE age = 55")),
                 QStringList{"0"});
        if (!shownAt) {
            QVERIFY(!usable(w->Command8) && !usable(w->Command10) && usable(w->Command1));
            QCOMPARE(w->Text5->text(), QString());
            return;
        }
        QCOMPARE(w->Text2->text(), QString::number(shownAt));
        QCOMPARE(w->Text5->text(), QStringLiteral("v3"));
        QCOMPARE(w->Text8->text(), QStringLiteral("40"));
        QVERIFY(usable(button));
        type(w->Text8, QStringLiteral("55"));
        forms::clearShownMessages();
        forms::queueAnswer(forms::vbOK);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), deleteHere
                                                 ? QStringLiteral("Record Deleted")
                                                 : QStringLiteral("Record is modify Successfully"));
        if (deleteHere)
            QVERIFY(!stored().contains(QStringLiteral("%1:v3").arg(shownAt)));
        else
            QCOMPARE(column(QStringLiteral("SELECT sno || ':' || nm FROM Voter_list WHERE age = "
                                           "55")),
                     QStringList{QStringLiteral("%1:v3").arg(shownAt)});
    }

    // Voters stored by an import or an older program: trailing blanks in their texts, an age
    // stored as the empty text (the embedded file keeps it), nulls. Each one listed is loaded,
    // changed and deleted like any other.
    void votersAsStoredElsewhereAreChangedAndDeleted_data()
    {
        QTest::addColumn<QString>("values"); // serial 6 of the place
        QTest::addColumn<bool>("fileOnly");
        QTest::addColumn<bool>("deleteHere");
        for (const bool deleteHere : {false, true}) {
            const char *what = deleteHere ? "delete" : "change";
            QTest::addRow("%s, a blank after the name", what)
                << "'1', 'h', 'xhrk ', 'f', 'iq0', 40, NULL" << false << deleteHere;
            QTest::addRow("%s, blanks after every text", what)
                << "'1  ', 'h ', 'xhrk ', 'f  ', 'iq0 ', 40, ' '" << false << deleteHere;
            QTest::addRow("%s, age the empty text", what)
                << "'1', 'h', 'xhrk', 'f', 'iq0', '', NULL" << true << deleteHere;
            QTest::addRow("%s, nulls", what)
                << "NULL, NULL, 'xhrk', NULL, 'iq0', NULL, NULL" << false << deleteHere;
        }
    }
    void votersAsStoredElsewhereAreChangedAndDeleted()
    {
        QFETCH(QString, values);
        QFETCH(bool, fileOnly);
        QFETCH(bool, deleteHere);
        if (fileOnly)
            SKIP_ON_SERVER();
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('05@03@001', 6, ") + values +
                    u')');
        open();
        choosePlace();
        load(6);
        QCOMPARE(w->Text5->text().trimmed(), QStringLiteral("xhrk"));
        type(w->Text3, QStringLiteral("1"));
        type(w->Text4, QStringLiteral("h"));
        type(w->Text6, QStringLiteral("f"));
        type(w->Text8, QStringLiteral("55"));
        forms::clearShownMessages();
        forms::queueAnswer(forms::vbOK);
        QTest::mouseClick(deleteHere ? w->Command10 : w->Command8, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), deleteHere
                                                 ? QStringLiteral("Record Deleted")
                                                 : QStringLiteral("Record is modify Successfully"));
        QCOMPARE(stored().size(), deleteHere ? 5 : 6);
        if (!deleteHere)
            QCOMPARE(column(QStringLiteral("SELECT age FROM Voter_list WHERE sno = 6")),
                     QStringList{"55"});
    }

    void doubleClickGuardAndCancel()
    {
        open();
        choosePlace();
        w->ls1->setChecked(0, true);
        w->ls1->setChecked(2, true);
        forms::clearShownMessages();
        doubleClickRow(w->ls1, 1, 1);
        QCOMPARE(forms::shownTexts(), QStringList{"Please Clear the all check box"});
        QVERIFY(w->Text1->text().isEmpty());
        w->ls1->setChecked(2, false);
        forms::queueAnswer(forms::vbCancel);
        doubleClickRow(w->ls1, 1, 1);
        QCOMPARE(forms::shownTexts().last(),
                 QStringLiteral("Do you want to modify the record of No.=2"));
        QVERIFY(w->Text1->text().isEmpty() && w->Text2->text().isEmpty());
        QVERIFY(usable(w->Command1));
        // An insert now would file the voter under no place: it is refused.
        fillVoter(QStringLiteral("1"), QStringLiteral("jke"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Code Is can't be blank"));
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM Voter_list")), QStringList{"6"});
    }

    void clearLeavesTheLoadedVoterForANewInsert()
    {
        open();
        choosePlace();
        load(1);
        QTest::mouseClick(w->Command25, Qt::LeftButton);
        QVERIFY(w->Text1->isEnabled() && w->Text2->isEnabled());
        QCOMPARE(w->Text1->text(), kPlace);
        QVERIFY(usable(w->Command1) && !usable(w->Command8));
        fillVoter(QStringLiteral("1"), QStringLiteral("igyk"));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record Update"));
        QCOMPARE(stored().first(), QStringLiteral("1:igyk"));
        QCOMPARE(stored().size(), 6);
    }

    void closeShowsTheBackdropAndKeepsThePlace()
    {
        open();
        choosePlace();
        QTest::mouseClick(w->Command9, Qt::LeftButton);
        QVERIFY(shell::first_visible());
        QVERIFY(!window(QStringLiteral("Entry_Mod")));
        QCOMPARE(Entry_Mod::st().place, kPlace);
        open();
        QCOMPARE(w->ls1->rowCount(), 0);
        QVERIFY(!w->Frame3->isEnabled());
    }
};

QTEST_MAIN(TestVoterUpkeep)
#include "tst_voter_upkeep.moc"
