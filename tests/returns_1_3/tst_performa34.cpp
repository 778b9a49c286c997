// Return 3(4) driven through its menu items: entry saves numbered by count, the update lists
// from the table, the row load and the replace of the loaded row only, the remarks filter, and
// the report button.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_1_3/performa34.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/registry.h"
#include "tests/common/guitestbase.h"

using returns_1_3::Performa34;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kBlock = QStringLiteral("cjkSyh");

const QString kTable = QStringLiteral("Performa34");

void insertRow(int sno, const QString &name, const QString &post, const QString &yr = "2006")
{
    db::execute(
        QStringLiteral("INSERT INTO Performa34 VALUES (?,?,?,?,?,?,'1','w','2','g','3','r')"),
        {sno, yr, kAgra, kBlock, name, post});
}

} // namespace

class TestPerforma34 : public GuiTestBase
{
    Q_OBJECT

    Performa34 *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<Performa34 *>(window(QStringLiteral("Performa34")));
        if (w)
            activate();
        return w;
    }
    static void type(forms::TextBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(QString());
        QTest::keyClicks(box->editor(), text);
    }
    // Update mode: year, district, block and candidate, then into the first post box.
    static void load(Performa34 *w, const QString &name, const QString &yr = "2006")
    {
        focusAndPick(w->Combo1, yr);
        focusAndPick(w->Combo2, kAgra);
        focusAndPick(w->Combo3, kBlock);
        focusAndPick(w->Combo4, name);
        w->Text2->setFocus();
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
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (3, 5, 'cjkSyh'), (4, 5, 'cksn')"));
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // Entry: "2005" shown, districts from the load, blocks of the district; remarks lose their
    // apostrophes, a post name keeps its own (a letter); each save adds a row numbered by count
    // and the window keeps its boxes.
    void entrySaves()
    {
        Performa34 *w = open(QStringLiteral("mnp34"));
        QVERIFY(w && !w->updateMode());
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa-3(4)"));
        QCOMPARE(w->Combo1->listCount(), 6);
        QCOMPARE(w->Combo1->text(), QStringLiteral("2005"));
        QCOMPARE(w->Combo2->listCount(), 2);
        QVERIFY(w->Text1->isVisible() && !w->Combo4->isVisible());
        focusAndPick(w->Combo2, kAgra);
        focusAndPick(w->Combo3, kBlock);
        QCOMPARE(w->Combo3->listCount(), 2);
        type(w->Text1, QStringLiteral("jke"));
        const QStringList posts{"iz/kku", "1", "lnL;", "2", "c'kh", "3"};
        forms::TextBox *boxes[] = {w->Text2, w->Text3, w->Text4, w->Text5, w->Text6, w->Text7};
        for (int i = 0; i < 6; ++i)
            type(boxes[i], posts[i]);
        QCOMPARE(w->Text1->text(), QStringLiteral("jke"));
        type(w->Text8, QStringLiteral("a'b'"));
        w->Command6->setFocus();
        QCOMPARE(w->Text8->text(), QStringLiteral("a\u201Cb\u201C"));
        forms::clearShownMessages();
        w->Command6->click();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), (QStringList{"Record Saved", "Record Saved"}));
        const QStringList row =
            QStringList{"1", "2005", kAgra, kBlock, "jke"} + posts + QStringList{"a\u201Cb\u201C"};
        QStringList second = row;
        second[0] = "2";
        QCOMPARE(storedRows(kTable), (QList<QStringList>{row, second}));
        QCOMPARE(w->Text6->text(), QStringLiteral("c'kh"));
    }

    // Update: years, districts, blocks and candidates (each once) from the table; entering the
    // first post box loads the candidate's first row; the save replaces every row of the
    // candidate at the place (one of them a second save of the entry window) by the screen,
    // numbered by count (10 rows: the update is 11), and a second save replaces the row the
    // first stored.
    void updateReplacesTheLoadedRow()
    {
        for (int i = 1; i <= 8; ++i)
            insertRow(i, QStringLiteral("c%1").arg(i), QStringLiteral("p%1").arg(i));
        insertRow(9, QStringLiteral("c4"), QStringLiteral("later")); // a second row of c4
        insertRow(10, QStringLiteral("x"), QStringLiteral("p"), QStringLiteral("2009"));
        Performa34 *w = open(QStringLiteral("mup34"));
        QVERIFY(w && w->updateMode());
        QVERIFY(!shell::first_visible());
        QVERIFY(!w->Text1->isVisible() && w->Combo4->isVisible());
        QCOMPARE(w->Combo1->listCount(), 2);
        load(w, QStringLiteral("c4"));
        QCOMPARE(w->Combo4->listCount(), 8);
        QCOMPARE(w->loadedSno(), 4);
        QCOMPARE(w->Text2->text(), QStringLiteral("p4"));
        QCOMPARE(w->Text8->text(), QStringLiteral("r"));
        type(w->Text2, QStringLiteral("new"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        QList<QStringList> rows = storedRows(kTable);
        QCOMPARE(rows.size(), 9);
        QCOMPARE(std::count_if(rows.begin(), rows.end(),
                               [](const QStringList &r) { return r[4] == QLatin1String("c4"); }),
                 1);
        QCOMPARE(rows.last().mid(0, 6), (QStringList{"11", "2006", kAgra, kBlock, "c4", "new"}));

        // The clerk is in the candidate list, where the next return starts (a stray key there
        // cannot change the year). The same candidate saved again replaces the row stored,
        // which the boxes now show: the candidate is never stored twice.
        QCOMPARE(w->loadedSno(), 11);
        QCOMPARE(focusedControl(), QStringLiteral("Combo4"));
        focusAndPick(w->Combo4, QStringLiteral("c4"));
        type(w->Text2, QStringLiteral("newer"));
        w->Command6->click();
        rows = storedRows(kTable);
        QCOMPARE(rows.size(), 9);
        QCOMPARE(rows.last().mid(0, 6), (QStringList{"10", "2006", kAgra, kBlock, "c4", "newer"}));
    }

    // An update saved before the chosen candidate's row was read stores nothing: that row is
    // shown in place of what was typed, and the clerk is told so. Saved then, it replaces that
    // row only, never a row of another candidate that shares its number.
    void updateWithoutLoadStoresNothing()
    {
        insertRow(1, QStringLiteral("a"), QStringLiteral("pa"));
        insertRow(1, QStringLiteral("b"), QStringLiteral("pb")); // numbers repeat
        Performa34 *w = open(QStringLiteral("mup34"));
        QVERIFY(w);
        const QList<QStringList> before = storedRows(kTable);
        focusAndPick(w->Combo1, QStringLiteral("2006"));
        focusAndPick(w->Combo2, kAgra);
        focusAndPick(w->Combo3, kBlock);
        focusAndPick(w->Combo4, QStringLiteral("b"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(storedRows(kTable), before);
        QCOMPARE(w->Text2->text(), QStringLiteral("pb"));
        QTRY_COMPARE(focusedControl(), QStringLiteral("Text2"));

        // A read, then another candidate picked without passing Text2: the same.
        load(w, QStringLiteral("a"));
        QCOMPARE(w->loadedSno(), 1);
        type(w->Text3, QStringLiteral("typed"));
        focusAndPick(w->Combo4, QStringLiteral("b"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(storedRows(kTable), before);
        QCOMPARE(w->Text3->text(), QStringLiteral("1"));

        // Now shown, b is replaced; a stays as stored.
        type(w->Text3, QStringLiteral("typed"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(kTable);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0], before[0]);
        QCOMPARE(rows[1].mid(0, 7), (QStringList{"3", "2006", kAgra, kBlock, "b", "pb", "typed"}));
    }

    // A refused update says why and keeps the stored row.
    void refusedUpdateKeepsTheRow()
    {
        insertRow(1, QStringLiteral("a"), QStringLiteral("pa"));
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"),
                             QStringLiteral("Performa34"), QStringLiteral("disk full"),
                             QStringLiteral("NEW.rem = 'no'"));
        Performa34 *w = open(QStringLiteral("mup34"));
        QVERIFY(w);
        load(w, QStringLiteral("a"));
        type(w->Text8, QStringLiteral("no"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts()[0].contains(QStringLiteral("disk full")));
        QCOMPARE(storedRows(kTable).size(), 1);
        QCOMPARE(storedRows(kTable)[0][5], QStringLiteral("pa"));
    }

    // The report button shows the print window and leaves this window open as it is; in
    // update mode coming back to the window puts the focus on the year box.
    void reportAndActivate()
    {
        insertRow(1, QStringLiteral("a"), QStringLiteral("pa"));
        Performa34 *w = open(QStringLiteral("mup34"));
        QVERIFY(w);
        load(w, QStringLiteral("a"));
        QTRY_VERIFY(w->Text2->hasFocus());
        w->Command2->click();
        QVERIFY(window(QStringLiteral("Per34_rep")));
        QVERIFY(window(QStringLiteral("Performa34")));
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->Text2->text(), QStringLiteral("pa"));
        shell::showWindow(QStringLiteral("Performa34"));
        QTRY_VERIFY(w->Combo1->hasFocus());
    }
};

QTEST_MAIN(TestPerforma34)
#include "tst_performa34.moc"
