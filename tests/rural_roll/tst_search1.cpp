// The voter search window, driven through the menu item and its controls: the key choice, the
// search when the box is left, the list rebuilt each time, the key kept across closing, and a
// long list read page by page as it scrolls.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/db/serverfaults.h"
#include "rural_roll/search1.h"
#include "shell/backdrop.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

using rural_roll::search1;

class TestSearch1 : public GuiTestBase
{
    Q_OBJECT

    search1 *w = nullptr;

    void open()
    {
        triggerAction(QStringLiteral("mser1"));
        w = static_cast<search1 *>(window(QStringLiteral("search1")));
        QVERIFY(w);
        activate();
    }

    void chooseKey(const QString &item)
    {
        w->Combo1->setFocus();
        w->Combo1->setListIndex(w->Combo1->findData(item, Qt::UserRole));
    }

    // Types into the search box and leaves it with Tab (to the list).
    void search(const QString &text)
    {
        w->Text1->setFocus();
        w->Text1->setText(QString());
        QTest::keyClicks(w->Text1->editor(), text);
        QTest::keyClick(w->Text1->editor(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->ls1);
    }

    QStringList listed() const
    {
        QStringList out;
        for (int r = 0; r < w->ls1->rowCount(); ++r)
            out << w->ls1->cell(r, 3) + u'/' + w->ls1->cell(r, 7);
        return out;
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
        db::execute(QStringLiteral("INSERT INTO ele_loc VALUES "
                                   "('01@02@1', 'ftyk', 'fo', 'xzke', 'l', 'd', 'L'), "
                                   "('01@02@2', 'ftyk', 'fo', 'xzke', 'l', 'd', 'L')"));
        db::execute(QStringLiteral("INSERT INTO Voter_list VALUES "
                                   "('01@02@2', 1, '1', 'h', 'jke', 'f', 'iq0', 30, NULL), "
                                   "('01@02@1', 12, '1', 'h', 'jkeiky', 'f', 'iq0', 30, NULL), "
                                   "('01@02@1', 2, '1', 'h', 'lhrk', 'f', 'L=h', 25, 'X'), "
                                   "('01@02@1', 1, '1', 'h', 'jke dqekj', 'f', 'iq0', 40, ' '), "
                                   "('09@09@9', 1, '1', 'h', 'jke', 'f', 'iq0', 30, NULL)"));
    }
    void cleanup()
    {
        w = nullptr;
        GuiTestBase::cleanup();
    }

    void menuOpensItWithTheTwoKeys()
    {
        open();
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Search"));
        QCOMPARE(w->Combo1->listCount(), 2);
        QCOMPARE(w->Combo1->list(0), QStringLiteral("vuqØekad"));
        QCOMPARE(w->Combo1->list(1), QStringLiteral("ernkrk dk uke"));
        QCOMPARE(w->ls1->columnCount(), 14);
        QCOMPARE(w->ls1->listModel()->headerData(9, Qt::Horizontal, Qt::UserRole).toString(),
                 QStringLiteral("irk ¼x`g Ø0@ekS0 ;fn dksbZ gks½"));
        // No key chosen yet: leaving the box lists nothing and says nothing.
        search(QStringLiteral("1"));
        QCOMPARE(w->ls1->rowCount(), 0);
        QVERIFY(forms::shownTexts().isEmpty());
    }

    void searchesBySerialAndByName()
    {
        open();
        chooseKey(search1::kSerialItem);
        QCOMPARE(QApplication::focusWidget(), w->Text1->editor());
        QCOMPARE(w->Label2->caption(), search1::kSerialItem);
        search(QStringLiteral("1"));
        QCOMPARE(listed(), (QStringList{"01@02@1/1", "01@02@1/12", "01@02@2/1"}));
        QCOMPARE(w->ls1->rowCells(0), (QStringList{"ftyk", "fo", "xzke", "01@02@1", "l", "d", "L",
                                                   "1", "1", "h", "jke dqekj", "f", "iq0", "40"}));
        search(QStringLiteral("")); // every voter of every place
        QCOMPARE(listed().size(), 4);

        w->Text1->setText(QStringLiteral("kept"));
        chooseKey(search1::kNameItem);
        QVERIFY(w->Text1->text().isEmpty());
        QCOMPARE(w->Label2->caption(), search1::kSerialItem); // the label keeps the first key
        search(QStringLiteral("jke"));
        QCOMPARE(listed(), (QStringList{"01@02@1/1", "01@02@1/12", "01@02@2/1"}));
        // Leaving the box again rebuilds the same list.
        w->Text1->setFocus();
        w->ls1->setFocus();
        QCOMPARE(listed().size(), 3);
        search(QStringLiteral("jke "));
        QCOMPARE(listed(), QStringList{"01@02@1/1"});
        search(QStringLiteral("xyz"));
        QCOMPARE(w->ls1->rowCount(), 0);
    }

    void keyOutlivesClosingAndActivationRefillsTheItems()
    {
        open();
        chooseKey(search1::kNameItem);
        w->unload();
        QTRY_VERIFY(!window(QStringLiteral("search1")));
        QVERIFY(shell::first_visible());
        open();
        QVERIFY(w->Combo1->text().isEmpty());
        search(QStringLiteral("lh"));
        QCOMPARE(listed(), QStringList{"01@02@1/2"});
        w->Combo1->addItem(QStringLiteral("extra"));
        triggerAction(QStringLiteral("mbooth")); // another window in front, then back
        forms::show<search1>();
        QTRY_COMPARE(w->Combo1->listCount(), 2);
    }

    void aLongListIsReadAsItScrolls()
    {
        db::Transaction t;
        for (int s = 1; s <= 1200; ++s)
            db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('01@02@2', ?, '1', 'h', "
                                       "'eksgu', 'f', 'iq0', 30, NULL)"),
                        {s + 1});
        t.commit();
        open();
        chooseKey(search1::kNameItem);
        search(QStringLiteral("eks"));
        const int first = w->ls1->rowCount();
        QVERIFY(first > 0 && first < 1200);
        for (int i = 0; i < 10 && w->ls1->hasMoreRows(); ++i) {
            w->ls1->verticalScrollBar()->setValue(w->ls1->verticalScrollBar()->maximum());
            QCoreApplication::processEvents();
        }
        QCOMPARE(w->ls1->rowCount(), 1200);
        QCOMPARE(w->ls1->cell(1199, 7), QStringLiteral("1201"));
        QVERIFY(!w->ls1->hasMoreRows());
    }

    // The server stops answering as a later page of a long search is read (the view reads the
    // second by itself as it lays out, so the third is the one scrolled to): the clerk is told
    // once that the rest could not be read, the list says it is incomplete, and once the server
    // answers again the clerk's next move to the end reads the rest: every match, none twice.
    void aPageThatFailsIsToldAndReadOn_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("End") << "End";
        QTest::newRow("scrolling down again") << "scroll";
    }
    void aPageThatFailsIsToldAndReadOn()
    {
        if (!TestDatabase::onServer())
            QSKIP("needs the test server (scripts/test_server.sh)");
        QFETCH(QString, how);
        {
            db::Transaction t;
            for (int s = 1; s <= 600; ++s)
                db::execute(QStringLiteral("INSERT INTO Voter_list VALUES ('01@02@2', ?, '1', "
                                           "'h', 'eksgu', 'f', 'iq0', 30, NULL)"),
                            {s + 1});
            t.commit();
        }
        const ServerTimeLimitsForTest limits(10, 1000, 1000);
        open();
        chooseKey(search1::kNameItem);
        search(QStringLiteral("eks"));
        QTRY_COMPARE(w->ls1->rowCount(), 520); // the first screen, and the next page
        QTest::qWait(50);
        QCOMPARE(w->ls1->rowCount(), 520);
        QScrollBar *bar = w->ls1->verticalScrollBar();
        {
            const StoppedServer stopped(StoppedServer::Session);
            bar->setValue(bar->maximum());
        }
        QTRY_COMPARE(forms::shownTexts().size(), 1);
        const QString said = forms::shownTexts().first();
        const QString start = QStringLiteral("The rest of the voters found could not be read. ");
        QVERIFY2(said.startsWith(start), qPrintable(said));
        QCOMPARE(said.mid(start.size()), QLatin1String(db::kNoAnswerReadMessage));
        QCOMPARE(w->ls1->rowCount(), 520);
        QVERIFY(w->ls1->isIncomplete());
        QVERIFY(w->ls1->findChild<QLabel *>(QStringLiteral("IncompleteNote"))->isVisible());
        QTest::qWait(100); // the list does not ask again by itself
        QCOMPARE(forms::shownTexts().size(), 1);

        if (how == QLatin1String("End")) {
            QTest::keyClick(w->ls1, Qt::Key_End);
        } else {
            bar->setValue(0);
            bar->setValue(bar->maximum());
        }
        for (int i = 0; i < 5 && w->ls1->hasMoreRows(); ++i) {
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
        }
        QStringList expected;
        for (int s = 2; s <= 601; ++s)
            expected << QStringLiteral("01@02@2/%1").arg(s);
        QCOMPARE(listed(), expected);
        QVERIFY(!w->ls1->isIncomplete());
        QCOMPARE(forms::shownTexts().size(), 1);
    }
};

QTEST_MAIN(TestSearch1)
#include "tst_search1.moc"
