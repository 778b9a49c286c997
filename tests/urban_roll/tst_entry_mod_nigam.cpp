// The urban roll upkeep window, opened from the entry window and driven through its controls:
// the urban location cascade and the list of the chosen code, insert at a serial number,
// double-click pick, change and delete with dense renumbering, Clear, the Enter chain, and the
// checks that keep a write from breaking the numbering or filing a voter under no place.
#include "app/registerall.h"
#include "rolls/rollsteps.h"
#include "shell/backdrop.h"
#include "shell/helpers.h"
#include "tests/common/guitestbase.h"
#include "tests/urban_roll/urbanfixture.h"
#include "urban_roll/entry_mod_nigam.h"

#include <QApplication>
#include <QTreeView>

using urban_roll::Entry_Mod_nigam;
using namespace urbanfixture;

class TestEntryModNigam : public GuiTestBase
{
    Q_OBJECT

    Entry_Mod_nigam *w = nullptr;

    void open()
    {
        triggerAction(QStringLiteral("mnagvot"));
        auto *entry = control<forms::CommandButton>(QStringLiteral("Voter_Entry_nigam"),
                                                    QStringLiteral("Command2"));
        QVERIFY(entry);
        QTest::mouseClick(entry, Qt::LeftButton);
        w = static_cast<Entry_Mod_nigam *>(window(QStringLiteral("Entry_Mod_nigam")));
        QVERIFY(w);
        activate();
    }

    void choose(const QString &code = kPlace)
    {
        focusAndPick(w->Combo1, QStringLiteral("vkxjk"));
        focusAndPick(w->Combo2, QStringLiteral("lnj"));
        focusAndPick(w->Combo3, QStringLiteral("uxj1"));
        focusAndPick(w->Combo6, QStringLiteral("1"));
        focusAndPick(w->Combo7, QStringLiteral("3"));
        focusAndPick(w->Combo5, code);
    }

    bool insertMode() const
    {
        return w->Frame2->isEnabled() && !usable(w->Command8) && usable(w->Command2) &&
               !usable(w->Command1) && usable(w->Command3) && w->Text3->isEnabled() &&
               w->Text2->isEnabled();
    }
    bool changeMode() const
    {
        return !w->Frame2->isEnabled() && usable(w->Command8) && !usable(w->Command2) &&
               usable(w->Command1) && usable(w->Command3) && !w->Text3->isEnabled() &&
               !w->Text2->isEnabled();
    }

    // The list shows the highest serial first.
    void doubleClickSerial(int sno)
    {
        QTreeView *view = w->ls1;
        const int row = w->ls1->rowCount() - sno;
        const QRect r = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
    }
    void pickVoter(int sno)
    {
        forms::queueAnswer(forms::vbOK);
        doubleClickSerial(sno);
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
        type(w->Text4, QStringLiteral("3"));
        type(w->Text6, QStringLiteral("12"));
        type(w->Text5, name);
        type(w->Text1, QStringLiteral("firk"));
        type(w->Text8, age);
    }
    void click(QWidget *button)
    {
        forms::clearShownMessages();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Clicks the button and answers its question.
    void clickAnswering(QWidget *button, forms::MsgBoxAnswer answer)
    {
        forms::clearShownMessages();
        forms::queueAnswer(answer);
        QTest::mouseClick(button, Qt::LeftButton);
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
        seedPlaces();
        seedVoters(kPlace, 5);
        seedVoters(kTwin, 2);
    }
    void cleanup()
    {
        w = nullptr;
        GuiTestBase::cleanup();
    }

    void opensInInsertMode()
    {
        open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Entry Form"));
        QVERIFY(window(QStringLiteral("Voter_Entry_nigam"))); // the entry window stays open
        // The serial box is labelled with the whole word, not a vowel sign alone.
        QStringList captions;
        for (const forms::Label *l : w->findChildren<forms::Label *>())
            captions << l->caption();
        QVERIFY(captions.contains(QStringLiteral("vuqØekad")));
        QVERIFY(!captions.contains(QStringLiteral("qØekad")));
        QCOMPARE(w->Combo1->listCount(), 2);
        QCOMPARE(w->Combo4->text(), QStringLiteral("iq0"));
        QCOMPARE(w->ls1->rowCount(), 0);
        QCOMPARE(w->Text2->maxLength(), 8);
        QVERIFY(insertMode());
    }

    void choosingACodeListsItsVoters()
    {
        open();
        choose();
        QCOMPARE(w->Text3->text(), kPlace);
        QCOMPARE(w->ls1->rowCount(), 5);
        QCOMPARE(w->ls1->rowCells(0), (QStringList{kPlace, "5", "3", "h", "v5", "f", "iq0", "40"}));
        QCOMPARE(QApplication::focusWidget(), w->Text3->editor());
        focusAndPick(w->Combo5, kTwin);
        QCOMPARE(w->ls1->rowCount(), 2);
        QCOMPARE(w->Text3->text(), kTwin);
    }

    void insertAtASerialNumber_data()
    {
        QTest::addColumn<QString>("sno");
        QTest::addColumn<QStringList>("after"); // empty: refused
        QTest::newRow("3") << "3" << QStringList{"1:v1", "2:v2", "3:jke", "4:v3", "5:v4", "6:v5"};
        QTest::newRow("1") << "1" << QStringList{"1:jke", "2:v1", "3:v2", "4:v3", "5:v4", "6:v5"};
        QTest::newRow("6, one past the end")
            << "6" << QStringList{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5", "6:jke"};
        QTest::newRow("9 would leave a gap") << "9" << QStringList{};
        QTest::newRow("0") << "0" << QStringList{};
        QTest::newRow("fraction") << "2.5" << QStringList{};
    }
    void insertAtASerialNumber()
    {
        QFETCH(QString, sno);
        QFETCH(QStringList, after);
        open();
        choose();
        fillVoter(sno, QStringLiteral("jke"));
        w->Combo4->setListIndex(1);
        click(w->Command2);
        if (after.isEmpty()) {
            QCOMPARE(forms::shownTexts(),
                     QStringList{QStringLiteral("No must be a whole number from 1 to 6")});
            QCOMPARE(stored(), (QStringList{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5"}));
            QCOMPARE(QApplication::focusWidget(), w->Text2->editor());
            QCOMPARE(w->Text5->text(), QStringLiteral("jke")); // nothing typed is lost
            return;
        }
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Save")});
        QCOMPARE(stored(), after);
        QCOMPARE(column(QStringLiteral("SELECT vno || hno || fhnm || sex || age FROM "
                                       "Voter_list_nigam WHERE nm = 'jke'")),
                 QStringList{"312firkL=h30"});
        QCOMPARE(stored(kTwin), (QStringList{"1:v1", "2:v2"})); // the other place keeps its own
        QCOMPARE(w->ls1->rowCount(), 6);
        QCOMPARE(w->ls1->cell(0, 1), QStringLiteral("6"));
        // The boxes are reset for the next voter of the code; the window stays in insert mode.
        QCOMPARE(w->Text3->text(), kPlace);
        for (forms::TextBox *t : {w->Text2, w->Text4, w->Text6, w->Text5, w->Text1, w->Text8})
            QVERIFY(t->text().isEmpty());
        QCOMPARE(w->Combo4->text(), QStringLiteral("iq0"));
        QVERIFY(insertMode());
    }

    // The name typed last, with apostrophes, and Insert clicked straight from its box: the
    // name is stored with the closing-quote letter, whatever the box's LostFocus did first.
    void insertClickedFromTheNameBoxStoresItsQuotes()
    {
        open();
        choose();
        fillVoter(QStringLiteral("6"), QStringLiteral("x"));
        type(w->Text5, QStringLiteral("'k'"));
        QCOMPARE(clickAnsweringMessages(w->Command2), QStringList{"Record Save"});
        QCOMPARE(column(QStringLiteral("SELECT nm FROM Voter_list_nigam WHERE cd = ? AND sno = 6"),
                        {kPlace}),
                 QStringList{"\u201Dk\u201D"});
    }

    void insertIntoACodeWithoutVoters()
    {
        open();
        choose(QStringLiteral("05@02@u1002"));
        db::execute(QStringLiteral("DELETE FROM Voter_list_nigam WHERE cd = ?"), {kTwin});
        fillVoter(QStringLiteral("1"), QStringLiteral("jke"));
        click(w->Command2);
        QCOMPARE(stored(kTwin), QStringList{"1:jke"});
    }

    // Each refusal of Insert, answered with its OK button: the focus lands in the box the
    // message names, whenever the window manager gives the window back its focus.
    void insertChecksTheBoxesInOrder_data()
    {
        QTest::addColumn<int>("blank"); // the first box left empty
        QTest::addColumn<QString>("message");
        QTest::newRow("code") << 0 << "Code Is can't be blank";
        QTest::newRow("serial") << 1 << "No Is can't be blank";
        QTest::newRow("ward") << 2 << "Ward can't be blank";
        QTest::newRow("address") << 3 << "Address Is can't be blank";
        QTest::newRow("name") << 4 << "Voter Name Is can't be blank";
        QTest::newRow("parent") << 5 << "Mother/Father Name Is can't be blank";
        QTest::newRow("age") << 6 << "Age must be greater then 18 or less then 105 ";
    }
    void insertChecksTheBoxesInOrder()
    {
        QFETCH(int, blank);
        QFETCH(QString, message);
        open();
        choose();
        const QList<forms::TextBox *> boxes{w->Text3, w->Text2, w->Text4, w->Text6,
                                            w->Text5, w->Text1, w->Text8};
        const QStringList values{kPlace, "1", "3", "h", "jke", "firk", "40"};
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(i < blank ? values[i] : QString());
        QCOMPARE(clickAnsweringMessages(w->Command2), QStringList{message});
        QTRY_COMPARE(focusedControl(), boxes[blank]->objectName());
        QCOMPARE(stored().size(), 5);
    }

    void ageRule_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("17") << "17" << false;
        QTest::newRow("18") << "18" << true;
        QTest::newRow("104") << "104" << true;
        QTest::newRow("105") << "105" << false;
    }
    void ageRule()
    {
        QFETCH(QString, age);
        QFETCH(bool, accepted);
        open();
        choose();
        fillVoter(QStringLiteral("6"), QStringLiteral("jke"), age);
        click(w->Command2);
        if (accepted) {
            QCOMPARE(forms::shownTexts(), QStringList{"Record Save"});
            QCOMPARE(column(QStringLiteral("SELECT age FROM Voter_list_nigam WHERE nm = 'jke'")),
                     QStringList{age});
        } else {
            QCOMPARE(forms::shownTexts(),
                     QStringList{"Age must be greater then 18 or less then 105 "});
            QVERIFY(w->Text8->text().isEmpty());
            QCOMPARE(QApplication::focusWidget(), w->Text8->editor());
            QCOMPARE(stored().size(), 5);
        }
    }

    // A typed code that names no urban polling place would file the voter under no place.
    void insertUnderNoPlaceIsRefused()
    {
        open();
        choose();
        fillVoter(QStringLiteral("1"), QStringLiteral("jke"));
        w->Text3->setText(QStringLiteral("05@02@u1009"));
        click(w->Command2);
        QCOMPARE(forms::shownTexts(), QStringList{"Code No is not an urban polling place"});
        QCOMPARE(QApplication::focusWidget(), w->Text3->editor());
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM Voter_list_nigam")), QStringList{"7"});
    }

    // An insert the database refuses says so, never "Record Save", and moves no serial.
    void refusedInsertIsNotReportedAsSaved()
    {
        open();
        choose();
        fillVoter(QStringLiteral("2"), QStringLiteral("jke"));
        refuse(QStringLiteral("INSERT"));
        click(w->Command2);
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("refused by the database")));
        QCOMPARE(stored(), (QStringList{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5"}));
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));
    }

    // The ward column holds whole numbers: a ward box that holds none is refused before anything
    // is written, alike on the file and the server, with every box as typed; a whole number with
    // blanks around it is stored as that number.
    void wardMustBeAWholeNumber_data()
    {
        QTest::addColumn<bool>("change"); // else an insert at serial 3
        QTest::addColumn<QString>("ward");
        QTest::addColumn<QString>("number"); // the ward stored, "" refused
        QTest::newRow("insert, letter after") << false << "3a"
                                              << "";
        QTest::newRow("insert, fraction") << false << "7.5"
                                          << "";
        QTest::newRow("insert, beyond 32 bits") << false << "9999999999"
                                                << "";
        QTest::newRow("insert, blanks around") << false << " 4 "
                                               << "4";
        QTest::newRow("change, letter after") << true << "3a"
                                              << "";
        QTest::newRow("change, letters") << true << "ab"
                                         << "";
    }
    void wardMustBeAWholeNumber()
    {
        QFETCH(bool, change);
        QFETCH(QString, ward);
        QFETCH(QString, number);
        open();
        choose();
        if (change) {
            pickVoter(3);
            type(w->Text5, QStringLiteral("jke"));
        } else {
            fillVoter(QStringLiteral("3"), QStringLiteral("jke"));
        }
        w->Text4->setText(ward);
        click(change ? w->Command8 : w->Command2);
        const QString written = QStringLiteral("SELECT sno || ':' || vno FROM Voter_list_nigam "
                                               "WHERE cd = ? AND nm = 'jke'");
        if (!number.isEmpty()) {
            QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Save")});
            QCOMPARE(column(written, {kPlace}), QStringList{QStringLiteral("3:") + number});
            return;
        }
        // A whole number beyond what the column holds is told as too large, not as no number.
        const QString why =
            ward == QLatin1String("9999999999")
                ? QStringLiteral("is too large: a ward number is at most 2147483647")
                : QStringLiteral("is not a whole number");
        QCOMPARE(forms::shownTexts(),
                 QStringList{QStringLiteral("Record not saved: Ward: \"%1\" %2.").arg(ward, why)});
        QCOMPARE(QApplication::focusWidget(), w->Text4->editor());
        QCOMPARE(stored(), (QStringList{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5"}));
        QCOMPARE(column(written, {kPlace}), QStringList{});
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM Voter_list_nigam WHERE vno = 3")),
                 QStringList{"7"});
        QCOMPARE((QStringList{w->Text2->text(), w->Text4->text(), w->Text5->text()}),
                 (QStringList{"3", ward, "jke"}));
        QVERIFY(change ? changeMode() : insertMode());
    }

    void pickLoadsTheVoterForChange()
    {
        open();
        choose();
        db::execute(QStringLiteral("UPDATE Voter_list_nigam SET sex = 'L=h' WHERE cd = ? AND "
                                   "sno = 4"),
                    {kPlace});
        choose();
        pickVoter(4);
        QCOMPARE(forms::shownMessages().last().buttons, forms::vbOKCancel);
        QCOMPARE(
            (QStringList{w->Text3->text(), w->Text2->text(), w->Text4->text(), w->Text6->text(),
                         w->Text5->text(), w->Text1->text(), w->Combo4->text(), w->Text8->text()}),
            (QStringList{kPlace, "4", "3", "h", "v4", "f", "L=h", "40"}));
        QVERIFY(changeMode());
        // Another pick in change mode loads another voter.
        pickVoter(2);
        QCOMPARE(w->Text5->text(), QStringLiteral("v2"));
        QVERIFY(changeMode());
    }

    void cancelAtThePick()
    {
        open();
        choose();
        w->Text2->setText(QStringLiteral("7"));
        w->Combo4->setListIndex(1);
        w->Text5->setText(QStringLiteral("x"));
        forms::queueAnswer(forms::vbCancel);
        doubleClickSerial(3);
        QCOMPARE(forms::shownTexts().last(),
                 QStringLiteral("Do you want to modify the record of No.=3"));
        for (forms::TextBox *t : {w->Text3, w->Text4, w->Text6, w->Text5, w->Text1, w->Text8})
            QVERIFY(t->text().isEmpty());
        QCOMPARE(w->Text2->text(), QStringLiteral("7"));
        QCOMPARE(w->Combo4->text(), QStringLiteral("L=h"));
        QVERIFY(insertMode());

        // In change mode a cancelled pick leaves nothing to change or delete: the buttons say
        // so and write nothing.
        pickVoter(3);
        forms::queueAnswer(forms::vbCancel);
        doubleClickSerial(2);
        QVERIFY(changeMode());
        fillVoter(QString(), QStringLiteral("jke"));
        click(w->Command8);
        QCOMPARE(forms::shownTexts(), QStringList{"Pick the voter from the list first"});
        click(w->Command1);
        QCOMPARE(forms::shownTexts(), QStringList{"Pick the voter from the list first"});
        QCOMPARE(stored(), (QStringList{"1:v1", "2:v2", "3:v3", "4:v4", "5:v5"}));
    }

    void changeRewritesThePickedVoter()
    {
        open();
        choose();
        pickVoter(4);
        type(w->Text5, QStringLiteral("u'k"));
        w->Combo4->setListIndex(1);
        type(w->Text8, QStringLiteral("55"));
        click(w->Command8);
        QCOMPARE(forms::shownTexts(), QStringList{"Record is modify Successfully"});
        QCOMPARE(column(QStringLiteral("SELECT cd || sno || nm || sex || age FROM "
                                       "Voter_list_nigam WHERE nm LIKE 'u%'")),
                 QStringList{kPlace + QStringLiteral("4u\u201DkL=h55")});
        QCOMPARE(stored().size(), 5);
        QVERIFY(insertMode());
        QCOMPARE(w->Text3->text(), kPlace);
        QCOMPARE(w->ls1->cell(1, 4), QStringLiteral("u\u201Dk"));
    }

    // Another workstation changes the picked voter's particulars, or deletes the voter, after it
    // was picked here. Change and Delete then write nothing and say so; a voter changed is shown
    // as stored and stays picked, so that Change or Delete acts on it then; a voter deleted is
    // no longer picked.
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
        choose();
        pickVoter(5); // the last: deleted there, no voter moves into its serial
        const QStringList there =
            deletedThere
                ? QStringList{"sql", "DELETE FROM Voter_list_nigam WHERE cd = ? AND sno = 5",
                              kPlace}
                : QStringList{"sql",
                              "UPDATE Voter_list_nigam SET nm = 'there' WHERE cd = ? AND sno = 5",
                              kPlace};
        QCOMPARE(otherWorkstation(database(), there), QStringList{"rows 1"});
        const QStringList before = stored();
        type(w->Text5, QStringLiteral("here"));
        QWidget *button = deleteHere ? w->Command1 : w->Command8;
        clickAnswering(button, forms::vbOK); // the deletion asked first
        QCOMPARE(forms::shownTexts().last(),
                 deletedThere ? shell::recordDeletedText() : shell::recordChangedText());
        QCOMPARE(stored(), before);
        if (deletedThere) {
            QVERIFY(insertMode());
            QCOMPARE(w->ls1->rowCount(), 4);
            return;
        }
        QCOMPARE(w->Text5->text(), QStringLiteral("there"));
        QVERIFY(changeMode());
        clickAnswering(button, forms::vbOK);
        QCOMPARE(forms::shownTexts().last(), deleteHere
                                                 ? QStringLiteral("Record Deleted")
                                                 : QStringLiteral("Record is modify Successfully"));
        QCOMPARE(stored().size(), deleteHere ? 4 : 5);
    }

    void changeChecksTheParticulars_data()
    {
        QTest::addColumn<int>("box"); // 0 ward, 1 address, 2 name, 3 parent, 4 age
        QTest::addColumn<QString>("message");
        QTest::newRow("name") << 2 << "Voter Name Is can't be blank";
        QTest::newRow("age") << 4 << "Age must be greater then 18 or less then 105 ";
    }
    void changeChecksTheParticulars()
    {
        QFETCH(int, box);
        QFETCH(QString, message);
        open();
        choose();
        pickVoter(3);
        const QList<forms::TextBox *> boxes{w->Text4, w->Text6, w->Text5, w->Text1, w->Text8};
        boxes[box]->setText(QString());
        click(w->Command8);
        QCOMPARE(forms::shownTexts(), QStringList{message});
        QCOMPARE(column(QStringLiteral("SELECT nm || age FROM Voter_list_nigam WHERE cd = ? AND "
                                       "sno = 3"),
                        {kPlace}),
                 QStringList{"v340"});
        QVERIFY(changeMode());
    }

    void deleteRenumbersTheLaterVoters()
    {
        open();
        choose();
        pickVoter(3);
        clickAnswering(w->Command1, forms::vbCancel);
        QCOMPARE(forms::shownTexts(), QStringList{"Do you want to delete this record"});
        QCOMPARE(stored().size(), 5);
        QVERIFY(changeMode());
        clickAnswering(w->Command1, forms::vbOK);
        QCOMPARE(forms::shownTexts(),
                 (QStringList{"Do you want to delete this record", "Record Deleted"}));
        QCOMPARE(stored(), (QStringList{"1:v1", "2:v2", "3:v4", "4:v5"}));
        QCOMPARE(stored(kTwin).size(), 2);
        QCOMPARE(w->ls1->rowCount(), 4);
        QVERIFY(insertMode());
        QCOMPARE(w->Text3->text(), kPlace);
    }

    // A voter deleted by another user since the list was filled is not picked.
    void voterGoneSinceTheListWasFilled()
    {
        open();
        choose();
        db::execute(QStringLiteral("DELETE FROM Voter_list_nigam WHERE cd = ? AND sno = 5"),
                    {kPlace});
        forms::queueAnswer(forms::vbOK);
        doubleClickSerial(5);
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("This voter is no longer stored."));
        QVERIFY(insertMode());
        QCOMPARE(w->ls1->rowCount(), 4);
    }

    // Another workstation renumbers the roll of the place after serial 3 (v3) was picked here:
    // it deletes a voter below him and closes the gap (he is at 2 now), deletes him (v4 takes
    // his serial), or inserts a voter at 1 (he is at 4). Change and Delete then store nothing;
    // the words say the roll was renumbered and who holds serial 3 now; the voter read is shown
    // at his serial now when he is found there, else nothing is picked, never the voter who took
    // his serial. A second Change or Delete acts on the voter read.
    void voterRenumberedOnAnotherWorkstation_data()
    {
        QTest::addColumn<bool>("deleteHere");
        QTest::addColumn<QStringList>("there"); // statements of the other workstation
        QTest::addColumn<QString>("atSerialNow");
        QTest::addColumn<int>("shownAt"); // 0: nothing picked
        const QStringList gapBelow{
            "DELETE FROM Voter_list_nigam WHERE cd = ? AND sno = 2",
            "UPDATE Voter_list_nigam SET sno = sno - 1 WHERE cd = ? AND sno > 2"};
        const QStringList himDeleted{
            "DELETE FROM Voter_list_nigam WHERE cd = ? AND sno = 3",
            "UPDATE Voter_list_nigam SET sno = sno - 1 WHERE cd = ? AND sno > 3"};
        const QStringList insertedAbove{
            "UPDATE Voter_list_nigam SET sno = sno + 1 WHERE cd = ?",
            "INSERT INTO Voter_list_nigam VALUES (?, 1, 3, 'h', 'new', 'f', 'iq0', 30)"};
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
        choose();
        pickVoter(3);
        for (const QString &statement : there)
            QVERIFY(otherWorkstation(database(), {"sql", statement, kPlace})
                        .value(0)
                        .startsWith(QLatin1String("rows")));
        const QStringList before = stored();
        type(w->Text8, QStringLiteral("55"));
        QWidget *button = deleteHere ? w->Command1 : w->Command8;
        clickAnswering(button, forms::vbOK); // the deletion asked first
        QCOMPARE(forms::shownTexts().last(),
                 rolls::renumberedText(3, {atSerialNow},
                                       shownAt ? std::optional(shownAt) : std::nullopt));
        QCOMPARE(stored(), before);
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM Voter_list_nigam WHERE age = 55")),
                 QStringList{"0"});
        if (!shownAt) {
            QVERIFY(insertMode());
            return;
        }
        QVERIFY(changeMode());
        QCOMPARE(w->Text2->text(), QString::number(shownAt));
        QCOMPARE(w->Text5->text(), QStringLiteral("v3"));
        QCOMPARE(w->Text8->text(), QStringLiteral("40"));
        type(w->Text8, QStringLiteral("55"));
        clickAnswering(button, forms::vbOK);
        QCOMPARE(forms::shownTexts().last(), deleteHere
                                                 ? QStringLiteral("Record Deleted")
                                                 : QStringLiteral("Record is modify Successfully"));
        if (deleteHere)
            QVERIFY(!stored().contains(QStringLiteral("%1:v3").arg(shownAt)));
        else
            QCOMPARE(column(QStringLiteral("SELECT sno || ':' || nm FROM Voter_list_nigam WHERE "
                                           "age = 55")),
                     QStringList{QStringLiteral("%1:v3").arg(shownAt)});
    }

    // Voters stored by an import or an older program: trailing blanks in their texts, an age
    // stored as the empty text (the embedded file keeps it), nulls. Each one listed is picked,
    // changed and deleted like any other.
    void votersAsStoredElsewhereAreChangedAndDeleted_data()
    {
        QTest::addColumn<QString>("values"); // serial 6 of the place
        QTest::addColumn<bool>("fileOnly");
        QTest::addColumn<bool>("deleteHere");
        for (const bool deleteHere : {false, true}) {
            const char *what = deleteHere ? "delete" : "change";
            QTest::addRow("%s, a blank after the name", what)
                << "3, 'h', 'xhrk ', 'f', 'iq0', 40" << false << deleteHere;
            QTest::addRow("%s, blanks after every text", what)
                << "3, 'h ', 'xhrk ', 'f  ', 'iq0 ', 40" << false << deleteHere;
            QTest::addRow("%s, age the empty text", what)
                << "3, 'h', 'xhrk', 'f', 'iq0', ''" << true << deleteHere;
            QTest::addRow("%s, nulls", what)
                << "NULL, NULL, 'xhrk', NULL, 'iq0', NULL" << false << deleteHere;
        }
    }
    void votersAsStoredElsewhereAreChangedAndDeleted()
    {
        QFETCH(QString, values);
        QFETCH(bool, fileOnly);
        QFETCH(bool, deleteHere);
        if (fileOnly)
            SKIP_ON_SERVER();
        db::execute(QStringLiteral("INSERT INTO Voter_list_nigam VALUES (?, 6, ") + values + u')',
                    {kPlace});
        open();
        choose();
        pickVoter(6);
        QCOMPARE(w->Text5->text().trimmed(), QStringLiteral("xhrk"));
        type(w->Text4, QStringLiteral("3"));
        type(w->Text6, QStringLiteral("h"));
        type(w->Text1, QStringLiteral("f"));
        type(w->Text8, QStringLiteral("55"));
        clickAnswering(deleteHere ? w->Command1 : w->Command8, forms::vbOK);
        QCOMPARE(forms::shownTexts().last(), deleteHere
                                                 ? QStringLiteral("Record Deleted")
                                                 : QStringLiteral("Record is modify Successfully"));
        QCOMPARE(stored().size(), deleteHere ? 5 : 6);
        if (!deleteHere)
            QCOMPARE(column(QStringLiteral("SELECT age FROM Voter_list_nigam WHERE cd = ? AND "
                                           "sno = 6"),
                            {kPlace}),
                     QStringList{"55"});
    }

    void clearEmptiesTheBoxesAndKeepsTheSerial()
    {
        open();
        choose();
        pickVoter(2);
        click(w->Command3);
        QVERIFY(insertMode());
        for (forms::TextBox *t : {w->Text3, w->Text4, w->Text6, w->Text5, w->Text1, w->Text8})
            QVERIFY(t->text().isEmpty());
        QCOMPARE(w->Text2->text(), QStringLiteral("2"));
        focusAndPick(w->Combo5, kTwin);
        QCOMPARE(w->Text3->text(), kTwin);
    }

    void enterChain()
    {
        open();
        choose();
        const QList<QWidget *> chain{w->Combo1,          w->Combo2,          w->Combo3,
                                     w->Combo5,          w->Text2->editor(), w->Text3->editor(),
                                     w->Text5->editor(), w->Combo4,          w->Text8->editor(),
                                     w->Command2};
        for (int i = 0; i + 1 < chain.size(); ++i) {
            chain[i]->setFocus();
            QTest::keyClick(chain[i], Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), chain[i + 1]);
        }
        // In change mode the age box leads to the change button.
        pickVoter(1);
        w->Text8->setFocus();
        QTest::keyClick(w->Text8->editor(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Command8);
    }

    void closeShowsTheBackdrop()
    {
        open();
        click(w->Command9);
        QVERIFY(!window(QStringLiteral("Entry_Mod_nigam")));
        QVERIFY(shell::first_visible());
    }
};

QTEST_MAIN(TestEntryModNigam)
#include "tst_entry_mod_nigam.moc"
