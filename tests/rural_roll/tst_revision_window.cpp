// The roll revision window, driven through the three revision menu items and its controls: the
// location cascade with the Enter key, the insert of each kind with its place copy, the kind of
// the item that shows the window, the double-click change (disarmed by a change or an insert),
// which loads, changes and deletes the entry of the row clicked alone with the code box locked,
// the delete by serial of the window's kind, bad input and a failed save, and a second
// workstation that changes or deletes the entry loaded.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "rural_roll/entry_mod1.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QProcess>

#include <memory>

using rural_roll::Entry_Mod1;

namespace {
const QString kCd = QStringLiteral("01@02@1");
}

class TestRevisionWindow : public GuiTestBase
{
    Q_OBJECT

    Entry_Mod1 *w = nullptr;

    void open(const QString &item)
    {
        triggerAction(item);
        w = static_cast<Entry_Mod1 *>(window(QStringLiteral("Entry_Mod1")));
        QVERIFY(w);
        activate();
    }

    static void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    // Chooses district, block, gram panchayat, village, centre and station with Enter between.
    void chooseStation(const QString &station = QStringLiteral("LFky1"))
    {
        w->Combo1->setFocus();
        pick(w->Combo1, QStringLiteral("ftyk"));
        enter();
        QVERIFY(w->Combo2->hasFocus());
        pick(w->Combo2, QStringLiteral("fo"));
        enter();
        pick(w->Combo3, QStringLiteral("xzke"));
        enter();
        pick(w->Combo4, QStringLiteral("xk1"));
        enter();
        pick(w->Combo5, QStringLiteral("dsUnz1"));
        enter();
        QVERIFY(w->Combo6->hasFocus());
        pick(w->Combo6, station);
        enter(); // to the list, which leaves the station box
    }

    void type(forms::TextBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(QString());
        QTest::keyClicks(box->editor(), text);
    }

    void fillEntry(const QString &sno, const QString &nm = QStringLiteral("jke"))
    {
        type(w->Text2, sno);
        type(w->Text3, QStringLiteral("7"));
        type(w->Text4, QStringLiteral("12"));
        type(w->Text5, nm);
        type(w->Text6, QStringLiteral("f"));
        w->Text7->setText(QStringLiteral("iq0"));
        type(w->Text8, QStringLiteral("30"));
    }

    // The list as "sno/nm/yr" per row.
    QStringList listed() const
    {
        QStringList out;
        for (int r = 0; r < w->ls1->rowCount(); ++r)
            out << w->ls1->cell(r, 1) + u'/' + w->ls1->cell(r, 4) + u'/' + w->ls1->cell(r, 8);
        return out;
    }

    // The place's entries as "sno/type/yr/nm/age", in serial order.
    static QStringList stored(const QString &cd = kCd)
    {
        QStringList out;
        db::Statement s(QStringLiteral("SELECT sno, type, yr, nm, age FROM Voter_list1 "
                                       "WHERE cd = ? ORDER BY sno, type, yr"),
                        {cd});
        for (s.exec(); !s.eof(); s.moveNext())
            out << QStringList{s.text(0), s.text(1), s.text(2), s.text(3), s.text(4)}.join(u'/');
        return out;
    }

    static void addEntries(const QString &values)
    {
        db::execute(QStringLiteral("INSERT INTO Voter_list1 VALUES ") + values);
    }

    // Serial 2 of the place holds a correction of 2006 (a, age 29), one of 2005 (b, age 31) and
    // a deletion entry of 2007 (c, age 28); serial 3 a correction (d); the second station a
    // correction at serial 2 (e).
    static void storeSerialTwo()
    {
        addEntries(QStringLiteral("('01@02@1', 2, '1', 'h', 'a', 'f', 'iq0', 29, 'S', 2006), "
                                  "('01@02@1', 2, '1', 'h', 'b', 'f', 'iq0', 31, 'S', 2005), "
                                  "('01@02@1', 2, '1', 'h', 'c', 'f', 'iq0', 28, 'A', 2007), "
                                  "('01@02@1', 3, '1', 'h', 'd', 'f', 'iq0', 40, 'S', 2006), "
                                  "('01@02@2', 2, '1', 'h', 'e', 'f', 'iq0', 50, 'S', 2006)"));
    }

    // Every entry as "cd/sno/type/yr/nm/age", sorted.
    static QStringList allEntries()
    {
        QStringList out;
        for (const QStringList &r :
             db::rows(QStringLiteral("SELECT cd, sno, type, yr, nm, age FROM Voter_list1"), {}, 6))
            out << r.join(u'/');
        out.sort();
        return out;
    }

    // The list row of the serial and year.
    int rowOf(const QString &yr, const QString &sno = QStringLiteral("2")) const
    {
        for (int r = 0; r < w->ls1->rowCount(); ++r)
            if (w->ls1->cell(r, 1) == sno && w->ls1->cell(r, 8) == yr)
                return r;
        return -1;
    }

    // Double-clicks the row of the serial and year, answering OK.
    void loadRow(const QString &yr, const QString &sno = QStringLiteral("2"))
    {
        const int row = rowOf(yr, sno);
        QVERIFY2(row >= 0, qPrintable(yr));
        forms::queueAnswer(forms::vbOK);
        doubleClickRow(w->ls1, row, 1);
    }

    // The cells of the list row of the serial and year.
    QStringList cellsOf(const QString &yr, const QString &sno = QStringLiteral("2")) const
    {
        return w->ls1->rowCells(rowOf(yr, sno)).mid(0, 9);
    }

    // Another workstation's change (to the name `name`) or deletion of the entry as it read it
    // (a list row's cells, of the corrections), through the program's own rule: a process of its
    // own on its own connection. With holdMs its save's transaction stays open that long.
    std::unique_ptr<QProcess> otherWorkstation(const QString &op, const QStringList &cells,
                                               const QString &name = QString(), int holdMs = 0)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString file = database().path();
        p->start(QStringLiteral(REVISION_WORKSTATION),
                 QStringList{file.isEmpty() ? QStringLiteral("-") : file, op,
                             QString::number(holdMs), QStringLiteral("S")} +
                     cells + QStringList{name});
        return p;
    }
    // What the other workstation's save found ("AsRead", "Changed", "Gone"), once it ended.
    static QString outcome(QProcess &p)
    {
        if (!p.waitForFinished(60000))
            p.kill();
        const QStringList lines =
            QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        return lines.isEmpty() ? QStringLiteral("no answer") : lines.last();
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
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (1, 'ftyk'), (2, 'vU;')"));
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (2, 1, 'fo'), (3, 1, 'nks'), "
                                   "(2, 2, 'vU;fo')"));
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (1, 2, 1, 'xzke', 'N'), "
                                   "(1, 2, 2, 'nwljk', 'N'), (2, 2, 1, 'vU;xzke', 'N')"));
        db::execute(QStringLiteral("INSERT INTO ele_loc VALUES "
                                   "('01@02@1', 'ftyk', 'fo', 'xzke', 'xk1', 'dsUnz1', 'LFky1'), "
                                   "('01@02@2', 'ftyk', 'fo', 'xzke', 'xk1', 'dsUnz1', 'LFky2'), "
                                   "('01@02@3', 'ftyk', 'fo', 'xzke', 'xk2', 'dsUnz2', 'LFky3'), "
                                   "('01@02@4', 'ftyk', 'fo', 'nwljk', 'xk3', 'dsUnz3', 'LFky1')"));
        db::execute(QStringLiteral("INSERT INTO Voter_list (cd, sno) VALUES "
                                   "('01@02@1', 56), ('01@02@1', 57), ('01@02@2', 90)"));
    }
    void cleanup()
    {
        w = nullptr;
        GuiTestBase::cleanup();
    }

    void opensFromEachRevisionItem_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("kindName");
        QTest::newRow("additions") << "mpar" << QStringLiteral("ifjo/kZu");
        QTest::newRow("corrections") << "msan" << QStringLiteral("la'kks/ku");
        QTest::newRow("deletions") << "mapr" << QStringLiteral("viektZu@foyksiu");
    }
    void opensFromEachRevisionItem()
    {
        QFETCH(QString, item);
        QFETCH(QString, kindName);
        open(item);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Apmargin/ Parivardhan/ Sansodhan/ Vilopan Details Form......"));
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->Combo7->text(), kindName);
        QVERIFY(!w->Combo7->isEnabled());
        QCOMPARE(w->Combo8->listCount(), 17);
        QCOMPARE(w->Combo8->list(0), QStringLiteral("2004"));
        QCOMPARE(w->Combo8->list(16), QStringLiteral("2020"));
        QCOMPARE(w->Combo8->text(), QStringLiteral("2006"));
        QCOMPARE(w->Text7->listCount(), 2);
        QCOMPARE(w->Text7->list(0), QStringLiteral("L=h"));
        QCOMPARE(w->Text7->list(1), QStringLiteral("iq0"));
        QCOMPARE(w->Text7->text(), QString());
        QCOMPARE(w->Combo1->listCount(), 2);
        QVERIFY(w->Frame2->isEnabled());
        QVERIFY(!w->Frame1->isEnabled());
        QVERIFY(!w->Frame3->isEnabled());
        QVERIFY(!w->Command8->isEnabled());
        QCOMPARE(w->ls1->columnCount(), 9);
        QTRY_VERIFY(w->Combo1->hasFocus());

        w->Command9->click();
        QVERIFY(!window(QStringLiteral("Entry_Mod1")));
        QVERIFY(shell::first_visible());
    }

    // The cascade refills each box when it gains the focus; leaving the station box chooses the
    // place: its code, its list (empty) and the last serial of its original roll.
    void cascadeChoosesThePlace()
    {
        open(QStringLiteral("mpar"));
        chooseStation();
        QCOMPARE(w->Combo2->listCount(), 2); // the district's blocks
        QCOMPARE(w->Combo3->listCount(), 2); // the block's gram panchayats
        QCOMPARE(w->Combo4->listCount(), 2); // the gram panchayat's villages
        QCOMPARE(w->Combo6->listCount(), 2); // the centre's stations
        QVERIFY(w->Text2->hasFocus());
        QCOMPARE(w->Text1->text(), kCd);
        QVERIFY(w->Frame1->isEnabled());
        QVERIFY(w->Frame3->isEnabled());
        QCOMPARE(w->ls1->rowCount(), 0);
        QCOMPARE(w->Label20->caption(), QStringLiteral("57"));

        // "ugh" (no village) lists every centre of the gram panchayat.
        w->Combo4->setFocus();
        w->Combo4->setText(QStringLiteral("ugh"));
        w->Combo5->setFocus();
        QCOMPARE(w->Combo5->listCount(), 2);

        // A district that is not stored gives no blocks (not those of the last district).
        w->Combo1->setFocus();
        w->Combo1->setText(QStringLiteral("xyz"));
        w->Combo2->setFocus();
        QCOMPARE(w->Combo2->listCount(), 0);
        w->Combo3->setFocus();
        QCOMPARE(w->Combo3->listCount(), 0);
        QVERIFY(forms::shownTexts().isEmpty());
    }

    void insertsEachKind_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("flags");
        QTest::newRow("addition") << "mpar"
                                  << "P"
                                  << "P--";
        QTest::newRow("correction") << "msan"
                                    << "S"
                                    << "-S-";
        QTest::newRow("deletion") << "mapr"
                                  << "A"
                                  << "--A";
    }
    void insertsEachKind()
    {
        QFETCH(QString, item);
        QFETCH(QString, letter);
        QFETCH(QString, flags);
        open(item);
        chooseStation();
        fillEntry(QStringLiteral("58"));
        w->Combo8->setText(QStringLiteral("2008"));
        w->Command1->click();
        QVERIFY(forms::shownTexts().isEmpty());
        QCOMPARE(stored(), QStringList{"58/" + letter + "/2008/jke/30"});
        db::Statement s(QStringLiteral("SELECT * FROM ele_loc1"));
        s.exec();
        QStringList copy;
        for (int c = 0; c < 10; ++c)
            copy << (s.isNull(c) ? QStringLiteral("-") : s.text(c));
        QCOMPARE(copy.mid(0, 7),
                 (QStringList{kCd, "ftyk", "fo", "xzke", "xk1", "dsUnz1", "LFky1"}));
        QCOMPARE(copy.mid(7).join(QString()), flags);
        // The code comes back, the year stays, the list and the last serial follow.
        QCOMPARE(w->Text1->text(), kCd);
        QCOMPARE(w->Text2->text(), QString());
        QCOMPARE(w->Combo8->text(), QStringLiteral("2008"));
        QCOMPARE(listed(), QStringList{"58/jke/2008"});
        QCOMPARE(w->Label20->caption(), QStringLiteral("58"));

        // A second entry with the same serial is stored too; the place gets no second copy.
        fillEntry(QStringLiteral("58"), QStringLiteral("lhrk"));
        w->Command1->click();
        QCOMPARE(w->ls1->rowCount(), 2);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc1")).toInt(), 1);

        // Empty boxes (the code box holding the code): the empty serial box is refused, never
        // written as serial 0.
        forms::clearShownMessages();
        w->Command1->click();
        QCOMPARE(forms::shownTexts(), QStringList{"Serial number can't be blank"});
        QCOMPARE(stored().size(), 2);
    }

    // The window serves the kind of the item that shows it: another revision item while it is
    // open opens it afresh for that kind, and its entries are filed under that kind.
    void kindFollowsTheItemThatShowsIt_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::newRow("addition, then corrections") << "mpar"
                                                    << "msan"
                                                    << "la'kks/ku"
                                                    << "S";
        QTest::newRow("addition, then deletions") << "mpar"
                                                  << "mapr"
                                                  << "viektZu@foyksiu"
                                                  << "A";
        QTest::newRow("deletion, then additions") << "mapr"
                                                  << "mpar"
                                                  << "ifjo/kZu"
                                                  << "P";
    }
    void kindFollowsTheItemThatShowsIt()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QString, name);
        QFETCH(QString, letter);
        open(first);
        chooseStation();
        open(then);
        QCOMPARE(w->kind().letter, letter);
        QCOMPARE(w->Combo7->text(), name);
        chooseStation();
        fillEntry(QStringLiteral("1"));
        w->Command1->click();
        QCOMPARE(stored(), QStringList{"1/" + letter + "/2006/jke/30"});
        QCOMPARE(listed(), QStringList{"1/jke/2006"});
        // The same item again only brings the window to the front.
        Entry_Mod1 *same = w;
        triggerAction(then);
        QCOMPARE(window(QStringLiteral("Entry_Mod1")), same);
        QCOMPARE(w->Text1->text(), kCd);
    }

    // The list holds the kind's entries of every year by serial; the last serial counts every
    // kind once the kind has entries.
    void listsTheKindOfEveryYear()
    {
        addEntries(QStringLiteral("('01@02@1', 61, '', '', 'b', '', '', 0, 'P', 2007), "
                                  "('01@02@1', 60, '', '', 'a', '', '', 0, 'P', 2006), "
                                  "('01@02@1', 70, '', '', 'c', '', '', 0, 'S', 2006), "
                                  "('01@02@2', 65, '', '', 'd', '', '', 0, 'P', 2006)"));
        open(QStringLiteral("mpar"));
        chooseStation();
        QCOMPARE(listed(), (QStringList{"60/a/2006", "61/b/2007"}));
        QCOMPARE(w->Label20->caption(), QStringLiteral("70"));
    }

    void doubleClickLoadsAndChanges()
    {
        addEntries(QStringLiteral("('01@02@1', 3, '1', 'h', 'a', 'f', 'iq0', 20, 'P', 2005), "
                                  "('01@02@1', 5, '2', 'h', 'b', 'f', 'L=h', 25, 'P', 2006)"));
        open(QStringLiteral("mpar"));
        chooseStation();
        QCOMPARE(w->ls1->rowCount(), 2);

        // Two ticked rows refuse the double-click.
        w->ls1->setChecked(0, true);
        w->ls1->setChecked(1, true);
        doubleClickRow(w->ls1, 0, 1);
        QCOMPARE(forms::shownTexts(), QStringList{"Please Clear the all check box"});
        QCOMPARE(w->Text1->text(), QString());
        QVERIFY(!w->Command8->isEnabled());

        // Cancel at the prompt: the boxes stay empty, nothing is remembered.
        w->ls1->setChecked(1, false);
        forms::clearShownMessages();
        forms::queueAnswer(forms::vbCancel);
        doubleClickRow(w->ls1, 0, 1);
        QCOMPARE(forms::shownTexts(), QStringList{"Do you want to modify the record of No.=3"});
        QCOMPARE(forms::shownMessages().first().buttons, forms::vbOKCancel);
        QCOMPARE(w->Text2->text(), QString());
        QVERIFY(!w->Command8->isEnabled());
        QVERIFY(w->Combo1->isEnabled());

        forms::queueAnswer(forms::vbOK);
        doubleClickRow(w->ls1, 0, 1);
        QCOMPARE(w->Text1->text(), kCd);
        QCOMPARE(w->Text2->text(), QStringLiteral("3"));
        QCOMPARE(w->Text5->text(), QStringLiteral("a"));
        QCOMPARE(w->Text7->text(), QStringLiteral("iq0"));
        QCOMPARE(w->Text8->text(), QStringLiteral("20"));
        QVERIFY(w->Command8->isEnabled());
        QVERIFY(!w->Combo1->isEnabled());
        QVERIFY(!w->Combo6->isEnabled());

        // The change may give a new serial; kind and year stay.
        type(w->Text2, QStringLiteral("4"));
        type(w->Text5, QStringLiteral("ubZ"));
        forms::clearShownMessages();
        w->Command8->click();
        QCOMPARE(forms::shownTexts(), QStringList{"Record Update"});
        QCOMPARE(stored(), (QStringList{"4/P/2005/ubZ/20", "5/P/2006/b/25"}));
        QCOMPARE(listed(), (QStringList{"4/ubZ/2005", "5/b/2006"}));
        QVERIFY(w->Combo1->isEnabled());
        QCOMPARE(w->Text1->text(), QString());
    }

    // An entry that could not be read is not loaded: Change stays off, and boxes typed afresh
    // never overwrite it.
    void entryNotReadIsNotLoaded()
    {
        addEntries(QStringLiteral("('01@02@1', 3, '1', 'h', 'a', 'f', 'iq0', 20, 'P', 2005)"));
        open(QStringLiteral("mpar"));
        chooseStation();
        forms::clearShownMessages();
        {
            const TableAway away(QStringLiteral("Voter_list1"));
            forms::queueAnswer(forms::vbOK);
            doubleClickRow(w->ls1, 0, 1);
        }
        QCOMPARE(forms::shownTexts().size(), 2);
        QVERIFY2(
            forms::shownTexts().last().startsWith(QLatin1String("The entry could not be read.")),
            qPrintable(forms::shownTexts().last()));
        QVERIFY(!w->Command8->isEnabled());
        QVERIFY(w->Combo1->isEnabled());
        type(w->Text1, kCd);
        fillEntry(QStringLiteral("3"), QStringLiteral("new"));
        w->Command8->click();
        QCOMPARE(stored(), QStringList{"3/P/2005/a/20"});
    }

    // A change or an insert disarms the change button until an entry is loaded again: a clerk
    // who picks another station and presses Change instead of Insert overwrites nothing.
    void changeAndInsertDisarmTheChangeButton_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::newRow("after a change") << false;
        QTest::newRow("after an insert") << true;
    }
    void changeAndInsertDisarmTheChangeButton()
    {
        QFETCH(bool, insert);
        addEntries(QStringLiteral("('01@02@1', 3, '1', 'h', 'a', 'f', 'iq0', 20, 'P', 2005), "
                                  "('01@02@2', 3, '1', 'h', 'c', 'f', 'iq0', 20, 'P', 2005)"));
        open(QStringLiteral("mpar"));
        chooseStation();
        forms::queueAnswer(forms::vbOK);
        doubleClickRow(w->ls1, 0, 1);
        QVERIFY(w->Command8->isEnabled());
        if (insert) {
            type(w->Text2, QStringLiteral("8"));
            w->Command1->click();
        } else {
            type(w->Text5, QStringLiteral("ubZ"));
            w->Command8->click();
        }
        QVERIFY(!w->Command8->isEnabled());

        chooseStation(QStringLiteral("LFky2"));
        fillEntry(QStringLiteral("3"), QStringLiteral("new"));
        forms::clearShownMessages();
        w->Command8->click();
        QCOMPARE(forms::shownTexts(), QStringList());
        QCOMPARE(stored(QStringLiteral("01@02@2")), QStringList{"3/P/2005/c/20"});
        // The insert made while the 2005 entry was loaded is filed under the year the locked
        // year box showed, the entry's.
        QCOMPARE(stored(), insert ? (QStringList{"3/P/2005/a/20", "8/P/2005/a/20"})
                                  : QStringList{"3/P/2005/ubZ/20"});

        // Loading an entry arms it again.
        forms::queueAnswer(forms::vbOK);
        doubleClickRow(w->ls1, 0, 1);
        QVERIFY(w->Command8->isEnabled());
    }

    void deletesBySerial()
    {
        addEntries(QStringLiteral("('01@02@1', 5, '', '', 'a', '', '', 0, 'A', 2006), "
                                  "('01@02@1', 5, '', '', 'b', '', '', 0, 'A', 2007), "
                                  "('01@02@1', 5, '', '', 'c', '', '', 0, 'P', 2006), "
                                  "('01@02@1', 6, '', '', 'd', '', '', 0, 'A', 2006), "
                                  "('01@02@2', 5, '', '', 'e', '', '', 0, 'A', 2006)"));
        open(QStringLiteral("mapr"));
        chooseStation();
        QCOMPARE(w->ls1->rowCount(), 3);

        type(w->Text2, QStringLiteral("5"));
        forms::queueAnswer(forms::vbCancel);
        w->Command10->click();
        QCOMPARE(forms::shownTexts(), QStringList{"Do you want to delete the Sno 5"});
        QCOMPARE(stored().size(), 4);

        forms::clearShownMessages();
        forms::queueAnswer(forms::vbOK);
        w->Command10->click();
        QCOMPARE(forms::shownTexts(),
                 (QStringList{"Do you want to delete the Sno 5", "Record Deleted"}));
        // The window's kind, every year; no renumbering.
        QCOMPARE(stored(), (QStringList{"5/P/2006/c/0", "6/A/2006/d/0"}));
        QCOMPARE(stored(QStringLiteral("01@02@2")).size(), 1);
        QCOMPARE(listed(), QStringList{"6/d/2006"});
        QCOMPARE(w->Label20->caption(), QStringLiteral("6"));
        QCOMPARE(w->Text1->text(), QString());

        // Nothing of the kind left under that serial: no success is shown.
        type(w->Text1, kCd);
        type(w->Text2, QStringLiteral("5"));
        forms::clearShownMessages();
        w->Command10->click();
        QCOMPARE(forms::shownTexts(), (QStringList{"Do you want to delete the Sno 5",
                                                   "Record not found: nothing deleted"}));
        QCOMPARE(stored().size(), 2);
    }

    // The row double-clicked is the entry loaded, and a change rewrites it alone (with or
    // without an edit): not the entry stored first at its serial, nor the other year's, nor
    // the deletion entry this window does not list. Two entries equal in every column are one.
    void changesTheRowClicked_data()
    {
        QTest::addColumn<QString>("yr");
        QTest::addColumn<QString>("name"); // of the entry clicked
        QTest::addColumn<QString>("age");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("twice"); // the 2006 correction stored twice
        QTest::newRow("2005, unchanged") << "2005"
                                         << "b"
                                         << "31" << false << false;
        QTest::newRow("2005, edited") << "2005"
                                      << "b"
                                      << "31" << true << false;
        QTest::newRow("2006, edited") << "2006"
                                      << "a"
                                      << "29" << true << false;
        QTest::newRow("2006 stored twice, edited") << "2006"
                                                   << "a"
                                                   << "29" << true << true;
        QTest::newRow("2005 beside a 2006 stored twice, unchanged") << "2005"
                                                                    << "b"
                                                                    << "31" << false << true;
    }
    void changesTheRowClicked()
    {
        QFETCH(QString, yr);
        QFETCH(QString, name);
        QFETCH(QString, age);
        QFETCH(bool, edit);
        QFETCH(bool, twice);
        storeSerialTwo();
        if (twice)
            addEntries(QStringLiteral("('01@02@1', 2, '1', 'h', 'a', 'f', 'iq0', 29, 'S', 2006)"));
        QStringList expected = allEntries();
        open(QStringLiteral("msan"));
        chooseStation();
        loadRow(yr);
        QCOMPARE(w->Text2->text(), QStringLiteral("2"));
        QCOMPARE(w->Text5->text(), name);
        QCOMPARE(w->Text8->text(), age);
        if (edit) {
            type(w->Text5, QStringLiteral("ubZ"));
            type(w->Text8, QStringLiteral("35"));
            for (QString &e : expected)
                if (e == QStringLiteral("01@02@1/2/S/%1/%2/%3").arg(yr, name, age))
                    e = QStringLiteral("01@02@1/2/S/%1/ubZ/35").arg(yr);
            expected.sort();
        }
        forms::clearShownMessages();
        w->Command8->click();
        QCOMPARE(forms::shownTexts(), QStringList{"Record Update"});
        QCOMPARE(allEntries(), expected);
    }

    // A row whose entry another workstation changed or deleted since the list was read loads
    // nothing unseen: the clerk is told, the list read again, and the entry as stored now
    // loaded where one stands at the row's place, serial, kind and year.
    void rowChangedSinceTheListWasRead_data()
    {
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown"); // the name in the boxes
        QTest::newRow("changed") << "UPDATE Voter_list1 SET nm = 'z' WHERE nm = 'b'"
                                 << "This entry was changed on another workstation since the "
                                    "list was read. It is shown now as stored."
                                 << "z";
        QTest::newRow("deleted") << "DELETE FROM Voter_list1 WHERE nm = 'b'"
                                 << "This entry was deleted on another workstation since the "
                                    "list was read."
                                 << "";
    }
    void rowChangedSinceTheListWasRead()
    {
        QFETCH(QString, since);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        storeSerialTwo();
        open(QStringLiteral("msan"));
        chooseStation();
        db::execute(since);
        loadRow(QStringLiteral("2005"));
        QCOMPARE(forms::shownTexts(),
                 (QStringList{"Do you want to modify the record of No.=2", message}));
        QCOMPARE(w->Text5->text(), shown);
        QCOMPARE(w->Command8->isEnabled(), !shown.isEmpty());
        QCOMPARE(listed().contains(QStringLiteral("2/z/2005")), !shown.isEmpty());
        QCOMPARE(rowOf(QStringLiteral("2005")) >= 0, !shown.isEmpty());
    }

    // Delete takes the window's own kind alone: with an entry loaded that entry, with a serial
    // typed the kind's entries at that place and serial; never an entry of another kind.
    void deletesOnlyTheKindOrTheEntryLoaded_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("loaded"); // the year loaded; "" for the serial typed
        QTest::addColumn<QStringList>("gone");
        QTest::newRow("corrections, serial typed") << "msan" << QString() << QStringList{"a", "b"};
        QTest::newRow("deletions, serial typed") << "mapr" << QString() << QStringList{"c"};
        QTest::newRow("corrections, 2005 loaded") << "msan"
                                                  << "2005" << QStringList{"b"};
        QTest::newRow("corrections, 2006 loaded") << "msan"
                                                  << "2006" << QStringList{"a"};
        QTest::newRow("deletions, 2007 loaded") << "mapr"
                                                << "2007" << QStringList{"c"};
    }
    void deletesOnlyTheKindOrTheEntryLoaded()
    {
        QFETCH(QString, item);
        QFETCH(QString, loaded);
        QFETCH(QStringList, gone);
        storeSerialTwo();
        QStringList expected;
        for (const QString &e : allEntries())
            if (!gone.contains(e.section(u'/', 4, 4)))
                expected << e;
        open(item);
        chooseStation();
        if (loaded.isEmpty())
            type(w->Text2, QStringLiteral("2"));
        else
            loadRow(loaded);
        forms::clearShownMessages();
        forms::queueAnswer(forms::vbOK);
        w->Command10->click();
        QCOMPARE(forms::shownTexts(),
                 (QStringList{"Do you want to delete the Sno 2", "Record Deleted"}));
        QCOMPARE(allEntries(), expected);
    }

    // While an entry is loaded the code box and the year box are locked: another station's code
    // cannot be typed into one, nor another year picked in the other, which shows the entry's
    // year; the change or deletion reaches the entry loaded, never the other station's entry at
    // that serial, and the entry stays under its year. Clear opens them again, the year box with
    // the year it held before.
    void codeAndYearBoxesLockedWhileLoaded_data()
    {
        QTest::addColumn<bool>("remove");
        QTest::newRow("change") << false;
        QTest::newRow("delete") << true;
    }
    void codeAndYearBoxesLockedWhileLoaded()
    {
        QFETCH(bool, remove);
        storeSerialTwo();
        const QStringList before = allEntries();
        open(QStringLiteral("msan"));
        chooseStation();
        w->Combo8->setText(QStringLiteral("2008"));
        loadRow(QStringLiteral("2006"));
        QVERIFY(!w->Text1->isEnabled());
        QTest::mouseClick(w->Text1->editor(), Qt::LeftButton);
        QTest::keyClick(w->Text1->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w->Text1->editor(), QStringLiteral("01@02@2"));
        QCOMPARE(w->Text1->text(), kCd);
        QVERIFY(!w->Combo8->isEnabled());
        QCOMPARE(w->Combo8->text(), QStringLiteral("2006"));
        QTest::mouseClick(w->Combo8, Qt::LeftButton);
        QTest::keyClick(w->Combo8, Qt::Key_Down);
        QTest::keyClicks(w->Combo8, QStringLiteral("2007"));
        QCOMPARE(w->Combo8->text(), QStringLiteral("2006"));
        type(w->Text5, QStringLiteral("ubZ"));
        forms::queueAnswer(forms::vbOK);
        (remove ? w->Command10 : w->Command8)->click();
        QCOMPARE(forms::shownTexts().last(),
                 remove ? QStringLiteral("Record Deleted") : QStringLiteral("Record Update"));
        QStringList expected = before;
        expected.removeOne(QStringLiteral("01@02@1/2/S/2006/a/29"));
        if (!remove)
            expected << QStringLiteral("01@02@1/2/S/2006/ubZ/29");
        expected.sort();
        QCOMPARE(allEntries(), expected);
        QVERIFY(w->Text1->isEnabled() && w->Combo8->isEnabled());
        QCOMPARE(w->Combo8->text(), QStringLiteral("2008"));

        loadRow(QStringLiteral("2005"));
        QVERIFY(!w->Text1->isEnabled() && !w->Combo8->isEnabled());
        QCOMPARE(w->Combo8->text(), QStringLiteral("2005"));
        w->Command25->click();
        QVERIFY(w->Text1->isEnabled() && w->Combo8->isEnabled());
        QCOMPARE(w->Combo8->text(), QStringLiteral("2008"));
        QVERIFY(!w->Command8->isEnabled());
    }

    // Entries stored by an import or an older program: trailing blanks in their texts, an age or
    // a year stored as the empty text (the embedded file keeps them), nulls. Each one listed is
    // loaded, changed and deleted like any other, and a change keeps its year as stored.
    void entriesAsStoredElsewhereAreChangedAndDeleted_data()
    {
        QTest::addColumn<QString>("values"); // after the place and serial 5
        QTest::addColumn<QString>("yr");     // the year cell of its row
        QTest::addColumn<bool>("fileOnly");
        QTest::addColumn<bool>("remove");
        for (const bool remove : {false, true}) {
            const char *what = remove ? "delete" : "change";
            QTest::addRow("%s, a blank after the name", what)
                << "'1', 'h', 'xhrk ', 'f', 'iq0', 40, 'S', 2006"
                << "2006" << false << remove;
            QTest::addRow("%s, blanks after every text", what)
                << "'1 ', 'h  ', 'xhrk ', 'f ', 'iq0 ', 40, 'S', 2006"
                << "2006" << false << remove;
            QTest::addRow("%s, age the empty text", what)
                << "'1', 'h', 'xhrk', 'f', 'iq0', '', 'S', 2006"
                << "2006" << true << remove;
            QTest::addRow("%s, year the empty text", what)
                << "'1', 'h', 'xhrk', 'f', 'iq0', 40, 'S', ''"
                << "" << true << remove;
            QTest::addRow("%s, nulls", what) << "NULL, NULL, 'xhrk', NULL, NULL, NULL, 'S', NULL"
                                             << "" << false << remove;
        }
    }
    void entriesAsStoredElsewhereAreChangedAndDeleted()
    {
        QFETCH(QString, values);
        QFETCH(QString, yr);
        QFETCH(bool, fileOnly);
        QFETCH(bool, remove);
        if (fileOnly)
            SKIP_ON_SERVER();
        storeSerialTwo();
        addEntries(QStringLiteral("('01@02@1', 5, ") + values + u')');
        QStringList expected = allEntries();
        open(QStringLiteral("msan"));
        chooseStation();
        loadRow(yr, QStringLiteral("5"));
        QCOMPARE(forms::shownTexts().last(), // the question alone: loaded as listed
                 QStringLiteral("Do you want to modify the record of No.=5"));
        QCOMPARE(w->Text5->text().trimmed(), QStringLiteral("xhrk"));
        QCOMPARE(w->Combo8->text(), yr);
        type(w->Text5, QStringLiteral("ubZ"));
        type(w->Text8, QStringLiteral("41"));
        forms::clearShownMessages();
        forms::queueAnswer(forms::vbOK);
        (remove ? w->Command10 : w->Command8)->click();
        QCOMPARE(forms::shownTexts().last(),
                 remove ? QStringLiteral("Record Deleted") : QStringLiteral("Record Update"));
        const QStringList read = expected.filter(QStringLiteral("/xhrk"));
        QCOMPARE(read.size(), 1);
        expected.removeOne(read.first());
        if (!remove)
            expected << read.first().section(u'/', 0, 3) + QStringLiteral("/ubZ/41");
        expected.sort();
        QCOMPARE(allEntries(), expected);
    }

    // Two workstations read the same entry; the second save of it is refused in words, stores
    // nothing and shows the entry as stored now (the list read again, the entry loaded anew
    // where one stands at its place, serial, kind and year). The other workstation saves first
    // (or holds its save open while this one saves), or this one does and the other's is
    // refused.
    void anotherWorkstationSavedFirst_data()
    {
        QTest::addColumn<QString>("theirs"); // the other workstation's save: change or delete
        QTest::addColumn<bool>("mineRemoves");
        QTest::addColumn<int>("holdMs");
        QTest::newRow("they change, I change") << "change" << false << 0;
        QTest::newRow("they change, I delete") << "change" << true << 0;
        QTest::newRow("they delete, I change") << "delete" << false << 0;
        QTest::newRow("they delete, I delete") << "delete" << true << 0;
        QTest::newRow("they change holding their save open, I change") << "change" << false << 700;
        QTest::newRow("they delete holding their save open, I delete") << "delete" << true << 700;
    }
    void anotherWorkstationSavedFirst()
    {
        QFETCH(QString, theirs);
        QFETCH(bool, mineRemoves);
        QFETCH(int, holdMs);
        storeSerialTwo();
        QStringList expected = allEntries();
        open(QStringLiteral("msan"));
        chooseStation();
        loadRow(QStringLiteral("2006"));
        std::unique_ptr<QProcess> other = otherWorkstation(theirs, cellsOf(QStringLiteral("2006")),
                                                           QStringLiteral("lhrk"), holdMs);
        if (holdMs > 0) {
            QVERIFY(other->waitForReadyRead(60000)); // "holding": its write is made
        } else {
            QCOMPARE(outcome(*other), QStringLiteral("AsRead"));
        }
        type(w->Text5, QStringLiteral("ubZ"));
        forms::clearShownMessages();
        forms::queueAnswer(forms::vbOK);
        (mineRemoves ? w->Command10 : w->Command8)->click();
        if (holdMs > 0)
            QCOMPARE(outcome(*other), QStringLiteral("AsRead"));
        const bool changed = theirs == QLatin1String("change");
        QCOMPARE(forms::shownTexts().last(),
                 changed ? QStringLiteral("This record was changed on another workstation since "
                                          "it was read. Nothing was saved. It is shown now as "
                                          "stored.")
                         : QStringLiteral("This record was deleted on another workstation since "
                                          "it was read. Nothing was saved."));
        expected.removeOne(QStringLiteral("01@02@1/2/S/2006/a/29"));
        if (changed)
            expected << QStringLiteral("01@02@1/2/S/2006/lhrk/29");
        expected.sort();
        QCOMPARE(allEntries(), expected); // theirs, nothing of mine
        QCOMPARE(listed().contains(QStringLiteral("2/lhrk/2006")), changed);
        // Their entry shown and loaded, as stored; the next change goes to it.
        QCOMPARE(w->Text5->text(), changed ? QStringLiteral("lhrk") : QString());
        QCOMPARE(w->Command8->isEnabled(), changed);
        QCOMPARE(w->Text1->isEnabled(), !changed);
        if (!changed)
            return;
        type(w->Text5, QStringLiteral("ubZ"));
        w->Command8->click();
        QCOMPARE(forms::shownTexts().last(), QStringLiteral("Record Update"));
        QVERIFY(allEntries().contains(QStringLiteral("01@02@1/2/S/2006/ubZ/29")));
    }

    // This workstation saves first; the other's save of what it read is refused, and this
    // one's stays.
    void thisWorkstationSavedFirst_data()
    {
        QTest::addColumn<bool>("mineRemoves");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("found");
        QTest::newRow("I change, they change") << false << "change"
                                               << "Changed";
        QTest::newRow("I change, they delete") << false << "delete"
                                               << "Changed";
        QTest::newRow("I delete, they change") << true << "change"
                                               << "Gone";
    }
    void thisWorkstationSavedFirst()
    {
        QFETCH(bool, mineRemoves);
        QFETCH(QString, theirs);
        QFETCH(QString, found);
        storeSerialTwo();
        open(QStringLiteral("msan"));
        chooseStation();
        const QStringList read = cellsOf(QStringLiteral("2006"));
        loadRow(QStringLiteral("2006"));
        type(w->Text5, QStringLiteral("ubZ"));
        forms::queueAnswer(forms::vbOK);
        (mineRemoves ? w->Command10 : w->Command8)->click();
        const QStringList mine = allEntries();
        QCOMPARE(mine.contains(QStringLiteral("01@02@1/2/S/2006/ubZ/29")), !mineRemoves);
        std::unique_ptr<QProcess> other = otherWorkstation(theirs, read, QStringLiteral("lhrk"));
        QCOMPARE(outcome(*other), found);
        QCOMPARE(allEntries(), mine);
    }
    // Bad input gets a message, writes nothing and keeps what was typed.
    void refusesBadInput_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no code") << "Text1"
                                 << ""
                                 << "Code Can't be blank";
        QTest::newRow("blank code") << "Text1"
                                    << "  "
                                    << "Code Can't be blank";
        QTest::newRow("serial beyond 32 bits") << "Text2"
                                               << "3000000000"
                                               << "Serial number is out of range";
        QTest::newRow("age beyond 16 bits") << "Text8"
                                            << "40000"
                                            << "Age is out of range";
        QTest::newRow("year not a number") << "Combo8"
                                           << "20o6"
                                           << "Year must be a number";
        QTest::newRow("serial with a comma")
            << "Text2"
            << "5,8"
            << "Record not saved: Serial number: \"5,8\" is not a number.";
        QTest::newRow("age with letters after")
            << "Text8"
            << "40yrs"
            << "Record not saved: Age: \"40yrs\" is not a number.";
    }
    void refusesBadInput()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        open(QStringLiteral("msan"));
        chooseStation();
        fillEntry(QStringLiteral("58"));
        w->findChild<QWidget *>(box)->setProperty("value", text);
        QCOMPARE(clickAnsweringMessages(w->Command1), QStringList{message});
        // Answered with its OK button, the message leaves the focus in the box it names.
        QTRY_COMPARE(focusedControl(), box);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Voter_list1")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc1")).toInt(), 0);
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));
    }

    // A save that fails shows the database's message, leaves no place copy and keeps the boxes.
    void failedInsertWritesNothing()
    {
        TestDatabase::refuse(QStringLiteral("no_entries"), QStringLiteral("INSERT"),
                             QStringLiteral("Voter_list1"), QStringLiteral("disk full"));
        open(QStringLiteral("mpar"));
        chooseStation();
        fillEntry(QStringLiteral("58"));
        w->Command1->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("disk full")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc1")).toInt(), 0);
        QCOMPARE(w->Text2->text(), QStringLiteral("58"));
        QCOMPARE(w->Text5->text(), QStringLiteral("jke"));
    }

    // A failed change or delete shows the database's message, never the success message.
    void failedChangeAndDeleteShowTheError()
    {
        addEntries(QStringLiteral("('01@02@1', 3, '1', 'h', 'a', 'f', 'iq0', 20, 'S', 2005)"));
        TestDatabase::refuse(QStringLiteral("no_change"), QStringLiteral("UPDATE"),
                             QStringLiteral("Voter_list1"), QStringLiteral("locked"));
        TestDatabase::refuse(QStringLiteral("no_delete"), QStringLiteral("DELETE"),
                             QStringLiteral("Voter_list1"), QStringLiteral("locked"));
        open(QStringLiteral("msan"));
        chooseStation();
        forms::queueAnswer(forms::vbOK);
        doubleClickRow(w->ls1, 0, 1);
        type(w->Text5, QStringLiteral("ubZ"));
        forms::clearShownMessages();
        w->Command8->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("locked")));
        QCOMPARE(w->Text5->text(), QStringLiteral("ubZ")); // kept for another try

        forms::clearShownMessages();
        forms::queueAnswer(forms::vbOK);
        w->Command10->click();
        QCOMPARE(forms::shownTexts().size(), 2);
        QVERIFY(forms::shownTexts().last().contains(QStringLiteral("locked")));
        QCOMPARE(stored(), QStringList{"3/S/2005/a/20"});
    }

    // A list that cannot be read is told and ends empty, with no last serial taken as if it
    // were (that of the roll); the focus is back in the station box, whose leaving reads again.
    void unreadableListEndsEmpty()
    {
        open(QStringLiteral("mpar"));
        db::execute(QStringLiteral("ALTER TABLE Voter_list1 RENAME TO Voter_list1_away"));
        chooseStation();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().startsWith(
            QStringLiteral("The entries of the polling place could not be read. ")));
        QCOMPARE(w->ls1->rowCount(), 0);
        QCOMPARE(w->Label20->caption(), QString());
        QCOMPARE(w->Text1->text(), QString()); // nothing of the place shows
        QTRY_VERIFY(w->Combo6->hasFocus());
        db::execute(QStringLiteral("ALTER TABLE Voter_list1_away RENAME TO Voter_list1"));
        enter();
        QCOMPARE(forms::shownTexts().size(), 1);
        QCOMPARE(w->Text1->text(), kCd);
        QVERIFY(w->Text2->hasFocus());
    }

    // A station name that places of two gram panchayats share chooses the one picked above it.
    void sharedStationNameChoosesThePickedPlace()
    {
        open(QStringLiteral("mpar"));
        w->Combo1->setFocus();
        pick(w->Combo1, QStringLiteral("ftyk"));
        enter();
        pick(w->Combo2, QStringLiteral("fo"));
        enter();
        pick(w->Combo3, QStringLiteral("nwljk"));
        enter();
        pick(w->Combo4, QStringLiteral("xk3"));
        enter();
        pick(w->Combo5, QStringLiteral("dsUnz3"));
        enter();
        pick(w->Combo6, QStringLiteral("LFky1"));
        enter();
        QCOMPARE(w->Text1->text(), QStringLiteral("01@02@4"));
        fillEntry(QStringLiteral("1"));
        w->Command1->click();
        QCOMPARE(stored(QStringLiteral("01@02@4")).size(), 1);
        QCOMPARE(stored().size(), 0);
    }

    // A gram panchayat of the same name in another block of the district: its villages, centres
    // and stations stay apart, and its entry goes to its own place (not to the same texts of the
    // first block).
    void sameNamesInAnotherBlockStayApart()
    {
        db::execute(QStringLiteral("INSERT INTO Grampan VALUES (1, 3, 1, 'xzke', 'N')"));
        db::execute(QStringLiteral("INSERT INTO ele_loc VALUES "
                                   "('01@03@1', 'ftyk', 'nks', 'xzke', 'xk1', 'dsUnz1', 'LFky1')"));
        open(QStringLiteral("mpar"));
        w->Combo1->setFocus();
        pick(w->Combo1, QStringLiteral("ftyk"));
        enter();
        pick(w->Combo2, QStringLiteral("nks"));
        enter();
        pick(w->Combo3, QStringLiteral("xzke"));
        enter();
        QCOMPARE(w->Combo4->listCount(), 1);
        pick(w->Combo4, QStringLiteral("xk1"));
        enter();
        QCOMPARE(w->Combo5->listCount(), 1);
        pick(w->Combo5, QStringLiteral("dsUnz1"));
        enter();
        QCOMPARE(w->Combo6->listCount(), 1);
        pick(w->Combo6, QStringLiteral("LFky1"));
        enter();
        QCOMPARE(w->Text1->text(), QStringLiteral("01@03@1"));
        fillEntry(QStringLiteral("1"));
        w->Command1->click();
        QCOMPARE(stored(QStringLiteral("01@03@1")).size(), 1);
        QCOMPARE(stored().size(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT tah FROM ele_loc1")).toString(),
                 QStringLiteral("nks"));
    }

    // A station text that no place has chooses no code (and so allows no entry).
    void unknownStationChoosesNoPlace()
    {
        open(QStringLiteral("mpar"));
        chooseStation();
        w->Combo6->setFocus();
        w->Combo6->setText(QStringLiteral("xyz"));
        enter();
        QCOMPARE(forms::shownTexts(), QStringList{"No polling place has this polling station"});
        QCOMPARE(w->Text1->text(), QString());
        QCOMPARE(w->Label20->caption(), QString()); // not the last place's serial
        QVERIFY(w->Text2->hasFocus());
    }

    // Names lose their apostrophes when their box is left; other boxes keep them.
    void nameBoxesTurnApostrophesIntoQuotes()
    {
        open(QStringLiteral("mpar"));
        chooseStation();
        type(w->Text4, QStringLiteral("g'"));
        type(w->Text5, QStringLiteral("jk'e"));
        type(w->Text6, QStringLiteral("'f"));
        w->Text8->setFocus();
        QCOMPARE(w->Text4->text(), QStringLiteral("g'"));
        QCOMPARE(w->Text5->text(), QStringLiteral("jk\u201De"));
        QCOMPARE(w->Text6->text(), QStringLiteral("\u201Df"));
    }
};

QTEST_MAIN(TestRevisionWindow)
#include "tst_revision_window.moc"
