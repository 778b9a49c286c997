// The return 4(2) window driven through its menu items: officials of one group listed by name
// in update mode, the row of the official picked, an update that replaces only that official's
// rows, entry saves with the filter on all six boxes, and the row-number limit.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_1_3/figuresread.h"
#include "returns_4_10/performa42.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

using returns_4_10::Performa42;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kThreeTier = QStringLiteral("f«kLrjh; iapk;r");
const QString kUrban = QStringLiteral("ukxj fudk;");

const QString kTable = QStringLiteral("Performa42");

void storeRow(int sno, const QString &name, const QString &designation, const QString &city = "N")
{
    db::execute(
        QStringLiteral("INSERT INTO Performa42 VALUES (?,'2007','vkxjk',?,?,'p','i','a','r',?)"),
        {sno, name, designation, city});
}

} // namespace

class TestPerforma42 : public GuiTestBase
{
    Q_OBJECT

    Performa42 *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<Performa42 *>(window(QStringLiteral("Performa42")));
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
    static void choose(forms::ComboBox *box, const QString &text)
    {
        box->setFocus();
        box->setText(text);
    }
    // Year, district and kind as a user picks them in update mode, then the name list.
    static void chooseGroup(Performa42 *w, const QString &kind)
    {
        choose(w->Combo1, "2007");
        choose(w->Combo2, kAgra);
        choose(w->Combo4, kind);
        w->Combo3->setFocus();
    }
    static QStringList boxes(Performa42 *w)
    {
        return {w->Text1->text(), w->Text2->text(), w->Text3->text(),
                w->Text4->text(), w->Text5->text(), w->Text6->text()};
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

    // Two officials of a group and one of the other kind; the second updated: the body kind
    // shows the name list in place of the name box, the list holds the group's names only,
    // Text1 loads nothing, Text2 loads the official picked (not again over typed changes), and the
    // save replaces that official's row only, numbered count + 1.
    void updateOfOneOfficial()
    {
        storeRow(1, "ram", "d1");
        storeRow(2, "shyam", "d2");
        storeRow(3, "other kind", "d3", "Y");
        Performa42 *w = open(QStringLiteral("mup42"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa-4(2)"));
        QVERIFY(!w->Combo3->isVisible());
        chooseGroup(w, kThreeTier);
        QVERIFY(!w->Text1->isVisible() && w->Combo3->isVisible());
        QCOMPARE(items(w->Combo3), (QStringList{"ram", "shyam"}));
        w->Combo3->setText("shyam");
        w->Text2->setFocus();
        QCOMPARE(boxes(w), (QStringList{"shyam", "d2", "p", "i", "a", "r"}));
        type(w->Text2, "typed");
        w->Text3->setFocus();
        w->Text2->setFocus(); // the row shown: what was typed stays
        QCOMPARE(w->Text2->text(), QStringLiteral("typed"));
        type(w->Text2, "new");
        type(w->Text6, QStringLiteral("k'k"));
        w->Command6->setFocus();

        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(kTable);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(3), QStringLiteral("ram"));
        QCOMPARE(rows.last(), (QStringList{"4", "2007", kAgra, "shyam", "new", "p", "i", "a",
                                           QStringLiteral("k“k"), "N"}));
        // After the save neither the name list nor the name box shows until the body kind
        // has the focus again.
        QVERIFY(!w->Text1->isVisible() && !w->Combo3->isVisible());
        w->Combo4->setFocus();
        QVERIFY(w->Combo3->isVisible());
    }

    // An official stored twice is listed twice and loads the first row. A name picked without
    // tabbing into Text2 loads nothing: the save of that name is refused and nothing changes.
    // The name picked and read again, the update leaves one row for it.
    void updateOfDuplicateName()
    {
        storeRow(1, "ram", "d1");
        storeRow(2, "ram", "d2");
        storeRow(3, "shyam", "d3");
        Performa42 *w = open(QStringLiteral("mup42"));
        chooseGroup(w, kThreeTier);
        QCOMPARE(items(w->Combo3), (QStringList{"ram", "ram", "shyam"}));
        w->Combo3->setListIndex(1);
        w->Text2->setFocus();
        QCOMPARE(w->Text2->text(), QStringLiteral("d1"));
        w->Combo3->setFocus();
        w->Combo3->setText("shyam");
        w->Text3->setFocus();
        QCOMPARE(w->Text1->text(), QStringLiteral("ram"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(storedRows(kTable).size(), 3);
        // The refusal shows the row of the name picked and sends the clerk into Text2.
        QCOMPARE(w->Text2->text(), QStringLiteral("d3"));

        w->Combo3->setFocus();
        w->Combo3->setText("ram");
        w->Text2->setFocus();
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(kTable);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().at(3), QStringLiteral("shyam"));
        QCOMPARE(rows.last().mid(0, 5), (QStringList{"4", "2007", kAgra, "ram", "d1"}));
    }

    // Entry: the districts of Dist, the body kind keeps the name box, Text1 sets the kind,
    // every box replaces its apostrophes on leaving, and the save adds a row even when the
    // same official is stored already.
    void entrySaves()
    {
        storeRow(1, "ram", "d1", "Y");
        Performa42 *w = open(QStringLiteral("mfp42"));
        choose(w->Combo1, "2007");
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), (QStringList{kAgra, QStringLiteral("eFkqjk")}));
        choose(w->Combo2, kAgra);
        choose(w->Combo4, kUrban);
        QVERIFY(w->Text1->isVisible() && !w->Combo3->isVisible());
        type(w->Text1, "ram");
        forms::TextBox *rest[] = {w->Text2, w->Text3, w->Text4, w->Text5, w->Text6};
        for (forms::TextBox *box : rest)
            type(box, QStringLiteral("d'k"));
        w->Command6->setFocus();
        QCOMPARE(w->cityFlag(), QStringLiteral("Y"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        const QString f = QStringLiteral("d“k");
        QCOMPARE(storedRows(kTable).size(), 2);
        QCOMPARE(storedRows(kTable).last(),
                 (QStringList{"2", "2007", kAgra, "ram", f, f, f, f, f, "Y"}));
        QCOMPARE(boxes(w), QStringList(6));
    }

    // The row number is a 16-bit number: a full table refuses the save with a message and
    // keeps what was typed.
    void fullTableRefuses()
    {
        db::execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32767) "
            "INSERT INTO Performa42 SELECT i, '2007', 'vkxjk', 'x', '', '', '', '', '', 'N' "
            "FROM n"));
        Performa42 *w = open(QStringLiteral("mfp42"));
        type(w->Text2, "m");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().startsWith(QStringLiteral("Record not saved: ")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Performa42")).toInt(), 32767);
        QCOMPARE(w->Text2->text(), QStringLiteral("m"));
    }

    // Report: pcode "42" and the print choice window; the entry window stays open.
    void report()
    {
        Performa42 *w = open(QStringLiteral("mfp42"));
        w->Command2->click();
        QCOMPARE(shell::pcode, QStringLiteral("42"));
        QVERIFY(window(QStringLiteral("Per4_frm")));
        QVERIFY(window(QStringLiteral("Performa42")));
    }
};

QTEST_MAIN(TestPerforma42)
#include "tst_performa42.moc"
