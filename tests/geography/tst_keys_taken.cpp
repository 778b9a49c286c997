// A code or a name that another workstation stores between a window's own look for it and the
// window's save: the database refuses the second row, and the clerk is told in the words of the
// window's own check, nothing of theirs stored, on either database.
#include "app/registerall.h"
#include "geography/dist.h"
#include "geography/entry.h"
#include "geography/entry_nigam.h"
#include "platform/db/db.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QTest>

using geography::dist;
using geography::Entry;
using geography::Entry_nigam;

// Plays a race for one key through the real windows. Before each data row a small set of linked
// places is stored; the test then fills one window, lets a second process write the same key and
// hold its save open, and clicks the window's button. The boxes must be filled before the other
// process starts, since the window's own look has to find the key free, and the click must wait
// until that process reports that it is holding. Afterwards the messages, the stored rows and, for
// the rural window, the focus are compared.
class TestKeysTaken : public GuiTestBase
{
    Q_OBJECT

private slots:
    // This slot takes the place of the base class's slot of the same name, so the base set-up has
    // to be called by hand, here after the windows are registered.
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        GuiTestBase::init();
        // The rows hang together by number: block 3, tahsil 2 and body 1 all belong to district 5.
        // A changed number here would leave a later box without the entry that the test picks.
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk')"));
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (5, 3, 1, 'xk1', 'N')"));
        db::execute(QStringLiteral("INSERT INTO tah1 VALUES (2, 5, 'T2')"));
        db::execute(QStringLiteral("INSERT INTO nagar VALUES (1, 2, 5, 'N1')"));
        // Two places are needed: 05@03@002 is the one the Modify row tries to recode, and
        // 05@03@001 shows that a bystander is left alone.
        db::execute(QStringLiteral("INSERT INTO ele_loc VALUES "
                                   "('05@03@001', 'vkxjk', 'cjkSyh', 'xk1', 'v', 'c', 'd'), "
                                   "('05@03@002', 'vkxjk', 'cjkSyh', 'xk1', 'e', 'f', 'g')"));
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // The other workstation stores the key and holds its save open while this window saves:
    // the window's look finds the key free, its write waits for theirs and then meets it.
    void keyStoredMeanwhileIsToldInTheWindowsWords_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("theirs"); // their statement; "?" is the key
        QTest::addColumn<QString>("words");  // "": the urban place's own words
        QTest::addColumn<QString>("box");    // where the clerk is then ("": left as it was)
        QTest::addColumn<QString>("stored"); // the rows of the key's table afterwards
        QTest::addColumn<QStringList>("rows");
        // Code and villages text are read together so that a row tells whose it is: "there" comes
        // from the other process, while "here" would mean that this window's save got through.
        const QString places = QStringLiteral("SELECT cd || '|' || inc_gram FROM ele_loc");
        QTest::newRow("rural place, Save")
            << "mbooth"
            << "INSERT INTO ele_loc VALUES (?, 'vkxjk', 'cjkSyh', 'xk1', 'there', 'c', 'd')"
            << "CODE NUMBER ALLREADY EXIST"
            << "meb1" << places << QStringList{"05@03@001|v", "05@03@002|e", "05@03@009|there"};
        // The expected rows keep 05@03@002|e, so a refused change of code must leave the old row
        // under its old code, not half moved.
        QTest::newRow("rural place, Modify to a new code")
            << "mbooth"
            << "INSERT INTO ele_loc VALUES (?, 'vkxjk', 'cjkSyh', 'xk1', 'there', 'c', 'd')"
            << "CODE NUMBER ALLREADY EXIST"
            << "meb1" << places << QStringList{"05@03@001|v", "05@03@002|e", "05@03@009|there"};
        // The table starts empty, so the one expected row is the other workstation's. The words
        // are left empty because they name codes and are filled in by the test itself.
        QTest::newRow("urban place, Save")
            << "mnagloc"
            << "INSERT INTO ele_loc_nigam VALUES ('vkxjk', 'T2', 'N1', ?, '7', 3, 'there', 'st')"
            << ""
            << ""
            << "SELECT cd || '|' || poll_statnmcd FROM ele_loc_nigam"
            << QStringList{"05@02@u1001|there"};
        // Their row takes number 99, well away from the stored 5, so the name ubZ is what the two
        // sides both want.
        QTest::newRow("district") << "mdis"
                                  << "INSERT INTO Dist VALUES (99, ?)"
                                  << "District Name already exist"
                                  << ""
                                  << "SELECT dcd || '|' || dnm FROM Dist"
                                  << QStringList{"5|vkxjk", "99|ubZ"};
        QTest::newRow("urban tahsil")
            << "mta"
            << "INSERT INTO tah1 VALUES (99, 5, ?)"
            << "Tahsil Name already exist"
            << ""
            << "SELECT tcd || '|' || tnm FROM tah1" << QStringList{"2|T2", "99|ubZ"};
        QTest::newRow("urban body")
            << "nnnm"
            << "INSERT INTO nagar VALUES (99, 2, 5, ?)"
            << "Nikaya Name already exist"
            << ""
            << "SELECT ncd || '|' || nnm FROM nagar" << QStringList{"1|N1", "99|ubZ"};
    }
    // Each branch sets the window, the button to click and the key; the race and the checks after
    // the branches are then the same for all the rows.
    void keyStoredMeanwhileIsToldInTheWindowsWords()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, theirs);
        QFETCH(QString, words);
        QFETCH(QString, box);
        QFETCH(QString, stored);
        QFETCH(QStringList, rows);
        triggerAction(menuItem);
        activate();
        QString key = QStringLiteral("ubZ");
        forms::CommandButton *save = nullptr;
        forms::Form *w = nullptr;
        if (menuItem == QLatin1String("mbooth")) {
            auto *e = qobject_cast<Entry *>(window(QStringLiteral("Entry")));
            QVERIFY(e);
            w = e;
            save = e->Command6;
            // The tag must match the name of the data row letter for letter. If one is renamed
            // alone, the row falls into the Save branch, expects the same result there and passes
            // without trying Modify.
            if (QTest::currentDataTag() == QLatin1String("rural place, Modify to a new code")) {
                const int row = listCodes(e->ls1).indexOf(QStringLiteral("05@03@002"));
                QVERIFY(row >= 0);
                // The answer is queued before the double-click, because the question is asked and
                // answered while the double-click is being handled.
                forms::queueAnswer(forms::vbOK);
                doubleClickRow(e->ls1, row);
                save = e->Command8;
            } else {
                focusAndPick(e->Combo1, QStringLiteral("vkxjk"));
                focusAndPick(e->Combo2, QStringLiteral("cjkSyh"));
                focusAndPick(e->Combo3, QStringLiteral("xk1"));
                for (forms::TextBox *t : {e->Text1, e->Text2, e->Text3})
                    t->setText(QStringLiteral("here"));
                e->Text3->setFocus();
                QTest::keyClick(e->Text3->editor(), Qt::Key_Return); // Save usable
            }
            // The code is written last: leaving the gram panchayat box puts the bare prefix into
            // the code box and would wipe out a code set earlier.
            key = QStringLiteral("05@03@009");
            e->meb1->setText(key);
        } else if (menuItem == QLatin1String("mnagloc")) {
            auto *u = qobject_cast<Entry_nigam *>(window(QStringLiteral("Entry_nigam")));
            QVERIFY(u);
            w = u;
            save = u->Command6;
            focusAndPick(u->Combo1, QStringLiteral("vkxjk"));
            focusAndPick(u->Combo2, QStringLiteral("T2"));
            focusAndPick(u->Combo3, QStringLiteral("N1"));
            // Here the window proposes the code itself, so the key is read from its box after the
            // three picks. 05 and 02 are the district and tahsil numbers padded to two digits.
            key = u->Text5->text();
            QCOMPARE(key, QStringLiteral("05@02@u1001"));
            u->Text4->setText(QStringLiteral("3"));
            for (forms::TextBox *t : {u->Text1, u->Text2, u->Text3})
                t->setText(QStringLiteral("7"));
            words = QStringLiteral("Location code 05@02@u1001 has been given to another place "
                                   "since the body was picked. This place gets the new code "
                                   "05@02@u1002.");
        } else {
            // One window class serves three menu items. The item decides which boxes are picked
            // first and which text box takes the new name, while the button is the same.
            auto *d = qobject_cast<dist *>(window(QStringLiteral("dist")));
            QVERIFY(d);
            w = d;
            save = d->Command1;
            if (menuItem == QLatin1String("mdis")) {
                d->Text1->setText(key);
            } else {
                focusAndPick(d->Combo1, QStringLiteral("vkxjk"));
                if (menuItem == QLatin1String("mta")) {
                    d->Text2->setText(key);
                } else {
                    focusAndPick(d->Combo2, QStringLiteral("T2"));
                    d->Text3->setText(key);
                }
            }
        }
        // Taken before the other process starts, so that it shows the table without their row.
        const QStringList before = column(stored + QStringLiteral(" ORDER BY 1"));
        std::unique_ptr<QProcess> other = startOtherWorkstation(
            database(), {QStringLiteral("hold"), QStringLiteral("1500"), theirs, key});
        // Clicking before this line arrives could let the window store its row first, and the
        // other process would then be the one refused.
        QVERIFY(workstationSays(*other, QStringLiteral("holding")));
        // Drops the question asked by the double-click, so that the comparison below sees just
        // what the save says.
        forms::clearShownMessages();
        QTest::mouseClick(save, Qt::LeftButton);
        // Their statement must have stored one row; otherwise the window would have had nothing to
        // clash with.
        QCOMPARE(finishedLines(*other), QStringList{QStringLiteral("rows 1")});
        QCOMPARE(forms::shownTexts(), QStringList{words});
        QCOMPARE(column(stored + QStringLiteral(" ORDER BY 1")), rows);
        // Guards the data: a row whose expected result equals the starting state would prove
        // nothing.
        QVERIFY(before != rows);
        if (!box.isEmpty()) {
            QWidget *b = w->findChild<QWidget *>(box);
            QVERIFY(b);
            // The focus may rest on the box or on an editor inside it, so either is accepted.
            QTRY_VERIFY(b->isAncestorOf(QApplication::focusWidget()) ||
                        QApplication::focusWidget() == b);
        }
        if (menuItem != QLatin1String("mnagloc"))
            return;
        // The urban place's boxes hold the new code: the next Save stores it.
        auto *u = qobject_cast<Entry_nigam *>(w);
        QCOMPARE(u->Text5->text(), QStringLiteral("05@02@u1002"));
        forms::clearShownMessages();
        // Nothing is typed again before this second click, so the boxes must have survived the
        // refusal. The 7 in the expected row is the text typed before the race.
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("RECORD SAVED")});
        QCOMPARE(column(stored + QStringLiteral(" ORDER BY 1")),
                 (QStringList{"05@02@u1001|there", "05@02@u1002|7"}));
    }
};

QTEST_MAIN(TestKeysTaken)
#include "tst_keys_taken.moc"
