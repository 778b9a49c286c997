// The zila panchayat result windows driven through their menu items: the adhyaksh and
// upadhyaksh window (post by menu item, numbering within the district, reset, a failed save)
// and the member window (the typed constituency number, the integer year, reset), with their
// tab orders.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "results/result_main.h"
#include "results/result_zilamember.h"
#include "results/resultrules.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

#include <QApplication>

using results::Result_main;
using results::Result_Zilamember;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kMathura = QStringLiteral("eFkqjk");
const QString kAdhyaksh = QStringLiteral("v/;{k ftyk iapk;r");
const QString kUpadhyaksh = QStringLiteral("mik/;{k ftyk iapk;r");

} // namespace

class TestZilaResults : public GuiTestBase
{
    Q_OBJECT

    template <typename T> T *open(const QString &item, const QString &name)
    {
        triggerAction(item);
        auto *w = static_cast<T *>(window(name));
        if (w)
            activate();
        return w;
    }
    Result_main *openPres(bool adhyaksh)
    {
        return open<Result_main>(adhyaksh ? QStringLiteral("mnuresadya")
                                          : QStringLiteral("mnuresupa"),
                                 QStringLiteral("Result_main"));
    }
    Result_Zilamember *openMember()
    {
        return open<Result_Zilamember>(QStringLiteral("mnuzpm"),
                                       QStringLiteral("Result_Zilamember"));
    }
    static void choose(forms::ComboBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(text);
    }
    static void type(forms::TextBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(text);
    }
    static void save(forms::CommandButton *button)
    {
        forms::clearShownMessages();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // One adhyaksh or upadhyaksh result typed and saved; gives its stored number.
    int savePres(Result_main *w, const QString &yr, const QString &dist, const QString &name)
    {
        choose(w->Combo4, yr);
        choose(w->Combo3, w->Combo3->list(0));
        choose(w->Combo1, dist);
        type(w->Text1, name);
        choose(w->Combo5, w->Combo5->list(1));
        save(w->Command6);
        const QList<QStringList> rows = storedRows(QStringLiteral("Result_Pres"));
        return rows.isEmpty() ? -1 : rows.last().at(0).toInt();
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
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (12, 'eFkqjk')"));
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // Each menu item gives its own post; any pcode but "2" gives the upadhyaksh post.
    void presidentPostByItem()
    {
        Result_main *w = openPres(true);
        QVERIFY(w);
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Result"));
        QCOMPARE(items(w->Combo3), QStringList{kAdhyaksh});
        QCOMPARE(w->Combo3->text(), QString());
        QCOMPARE(items(w->Combo4), results::resultYears());
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));
        QCOMPARE(items(w->Combo1), (QStringList{kAgra, kMathura}));
        QCOMPARE(w->Combo5->listCount(), 8);
        QTRY_VERIFY(w->Combo4->hasFocus());
        // The other item while the window is open gives the other post at once.
        w = openPres(false);
        QCOMPARE(items(w->Combo3), QStringList{kUpadhyaksh});
        QCOMPARE(results::zilaPresidentPost(QStringLiteral("2")), kAdhyaksh);
        QCOMPARE(results::zilaPresidentPost(QStringLiteral("3")), kUpadhyaksh);
        QCOMPARE(results::zilaPresidentPost(QString()), kUpadhyaksh);
    }

    // Both posts of a district share one sequence over all years; the apostrophe filter; the
    // reset keeps the post of the load even when pcode has changed meanwhile.
    void presidentNumberingAndReset()
    {
        Result_main *w = openPres(true);
        QVERIFY(w);
        QCOMPARE(savePres(w, QStringLiteral("2005"), kAgra, QStringLiteral("jke'")), 1);
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        const QStringList first = storedRows(QStringLiteral("Result_Pres")).first();
        QCOMPARE(first, (QStringList{"1", kAgra, kAdhyaksh, QStringLiteral("jke“"),
                                     w->Combo5->list(1), QStringLiteral("2005")}));
        // The reset.
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));
        QCOMPARE(w->Combo1->text(), QString());
        QCOMPARE(w->Combo3->text(), QString());
        QCOMPARE(w->Combo5->text(), QString());
        QCOMPARE(items(w->Combo3), QStringList{kAdhyaksh});
        QCOMPARE(w->Text1->text(), QString());
        QTRY_VERIFY(w->Combo3->hasFocus());

        shell::pcode = QStringLiteral("3"); // another item's flag does not change the post
        QCOMPARE(savePres(w, QStringLiteral("2005"), kMathura, QStringLiteral("';ke")), 1);
        QCOMPARE(items(w->Combo3), QStringList{kAdhyaksh});
        QCOMPARE(storedRows(QStringLiteral("Result_Pres")).last().at(2), kAdhyaksh);

        w = openPres(false);
        QCOMPARE(savePres(w, QStringLiteral("2005"), kAgra, QStringLiteral("x")), 2);
        QCOMPARE(storedRows(QStringLiteral("Result_Pres")).last().at(2), kUpadhyaksh);
        QCOMPARE(savePres(w, QStringLiteral("2007"), kAgra, QStringLiteral("x")), 3);
        // The same post, district and year again is another row.
        QCOMPARE(savePres(w, QStringLiteral("2007"), kAgra, QStringLiteral("x")), 4);
    }

    // Nothing chosen: empty texts, the year shown, numbered among the rows of no district.
    void presidentEmptySave()
    {
        db::execute(QStringLiteral("INSERT INTO Result_Pres (Sno, dist) VALUES (1, ''), (2, 'x')"));
        Result_main *w = openPres(true);
        QVERIFY(w);
        save(w->Command6);
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows(QStringLiteral("Result_Pres")).last(),
                 (QStringList{"2", "", "", "", "", "2005"}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Result_Pres WHERE dist = '' AND "
                                           "post = '' AND win_can = '' AND res = ''"))
                     .toInt(),
                 1);
    }

    // Numbers go on past 32767 (the count is not held in 16 bits).
    void presidentNumberBeyond16Bits()
    {
        db::execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                   "WHERE i < 32767) INSERT INTO Result_Pres (Sno, dist) "
                                   "SELECT i, 'vkxjk' FROM n"));
        Result_main *w = openPres(true);
        QVERIFY(w);
        QCOMPARE(savePres(w, QStringLiteral("2005"), kAgra, QStringLiteral("jke")), 32768);
    }

    // A failed insert says why, is not reported as saved, and keeps what was typed.
    void presidentFailedSave()
    {
        Result_main *w = openPres(true);
        QVERIFY(w);
        db::execute(QStringLiteral("DROP TABLE Result_Pres"));
        choose(w->Combo1, kAgra);
        type(w->Text1, QStringLiteral("jke"));
        save(w->Command6);
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts()[0].startsWith(QStringLiteral("Record not saved: ")));
        QCOMPARE(w->Combo1->text(), kAgra);
        QCOMPARE(w->Text1->text(), QStringLiteral("jke"));
    }

    // The typed constituency number fills sno and seat_no: wholly a number (blanks skipped),
    // fraction dropped, 0 when empty; any other text, an apostrophe made a quote too, is
    // refused naming the box (-1: nothing stored).
    void memberSeatNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("number") << "12" << 12;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("blanks inside") << " 1 2" << 12;
        QTest::newRow("fraction") << "12.7" << 12;
        QTest::newRow("trailing letter") << "12a" << -1;
        QTest::newRow("letters") << "abc" << -1;
        QTest::newRow("apostrophe") << "12'3" << -1;
    }
    void memberSeatNumber()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        Result_Zilamember *w = openMember();
        QVERIFY(w);
        choose(w->Combo4, QStringLiteral("2008"));
        choose(w->Combo1, kAgra);
        type(w->Text1, QStringLiteral("jke'"));
        type(w->Text2, typed);
        type(w->Text3, QStringLiteral("cjkSyh'"));
        const QString shown = w->Text2->text();
        save(w->Command6);
        if (stored < 0) {
            QCOMPARE(forms::shownTexts().size(), 1);
            QVERIFY2(forms::shownTexts()[0].startsWith(
                         QStringLiteral("Record not saved: Constituency number")),
                     qPrintable(forms::shownTexts()[0]));
            QVERIFY(storedRows(QStringLiteral("Result_Zilamember")).isEmpty());
            QCOMPARE(w->Text2->text(), shown);
            return;
        }
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(
            storedRows(QStringLiteral("Result_Zilamember")),
            (QList<QStringList>{{QString::number(stored), kAgra, QStringLiteral("jke“"),
                                 QString::number(stored), QStringLiteral("cjkSyh“"), "2008"}}));
    }

    // Twice the same result is two rows whatever mode holds; the year is an integer that a bare
    // number matches; the reset; a number too large is refused and kept.
    void memberSaveAndReset()
    {
        shell::mode = QStringLiteral("up");
        Result_Zilamember *w = openMember();
        QVERIFY(w);
        QCOMPARE(items(w->Combo4), results::resultYears());
        QCOMPARE(items(w->Combo1), (QStringList{kAgra, kMathura}));
        QTRY_VERIFY(w->Combo4->hasFocus());
        for (int i = 0; i < 2; ++i) {
            choose(w->Combo1, kMathura);
            type(w->Text1, QStringLiteral("jke"));
            type(w->Text2, QStringLiteral("3"));
            type(w->Text3, QStringLiteral("x"));
            save(w->Command6);
            QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        }
        const QList<QStringList> rows = storedRows(QStringLiteral("Result_Zilamember"));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0], rows[1]);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Result_Zilamember WHERE yr=2005 "
                                           "AND typeof(yr) = 'integer'"))
                     .toInt(),
                 2);
        QCOMPARE(w->Combo4->text(), QStringLiteral("2005"));
        QCOMPARE(w->Combo1->text(), QString());
        for (forms::TextBox *box : {w->Text1, w->Text2, w->Text3})
            QCOMPARE(box->text(), QString());
        QTRY_VERIFY(w->Command6->hasFocus());

        type(w->Text1, QStringLiteral("jke"));
        type(w->Text2, QStringLiteral("99999999999"));
        save(w->Command6);
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts()[0].startsWith(QStringLiteral("Record not saved: ")));
        QCOMPARE(storedRows(QStringLiteral("Result_Zilamember")).size(), 2);
        QCOMPARE(w->Text2->text(), QStringLiteral("99999999999"));
        QCOMPARE(w->Text1->text(), QStringLiteral("jke"));
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("adhyaksh") << "mnuresadya"
                                  << "Result_main"
                                  << QStringList{"Combo4", "Combo3",   "Combo1",   "Text1",
                                                 "Combo5", "Command6", "Command2", "Command1"};
        QTest::newRow("member") << "mnuzpm"
                                << "Result_Zilamember"
                                << QStringList{"Combo4", "Combo1",   "Text1",    "Text2",
                                               "Text3",  "Command6", "Command2", "Command1"};
    }
    void tabOrder()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QStringList, order);
        auto *w = open<results::ResultForm>(item, name);
        QVERIFY(w);
        auto *first = w->findChild<QWidget *>(order.first());
        first->setFocus();
        QTRY_VERIFY(first->hasFocus());
        QStringList visited;
        for (int i = 0; i < order.size(); ++i) {
            forms::Control *c = forms::controlOf(QApplication::focusWidget());
            visited << (c ? c->widget()->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, order);
        w->Command1_Click();
    }
};

QTEST_MAIN(TestZilaResults)
#include "tst_zila_results.moc"
