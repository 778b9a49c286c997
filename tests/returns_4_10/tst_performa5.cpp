// The return 5 window driven through its menu items: the name list that takes the place of the
// name box in update mode, the row of the complainant picked, an update that replaces only that
// complainant's rows, entry saves with the filter on every box, and the row-number limit.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_1_3/figuresread.h"
#include "returns_4_10/performa5.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

using returns_4_10::Performa5;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kThreeTier = QStringLiteral("f«kLrjh; iapk;r");
const QString kUrban = QStringLiteral("ukxj fudk;");

const QString kTable = QStringLiteral("Performa5");

void storeRow(int sno, const QString &name, const QString &minister, const QString &city = "N")
{
    db::execute(QStringLiteral("INSERT INTO Performa5 VALUES (?,'2007','vkxjk',?,?,'c','a','r',?)"),
                {sno, name, minister, city});
}

} // namespace

class TestPerforma5 : public GuiTestBase
{
    Q_OBJECT

    Performa5 *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<Performa5 *>(window(QStringLiteral("Performa5")));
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
    static void chooseGroup(Performa5 *w, const QString &kind)
    {
        choose(w->Combo1, "2007");
        choose(w->Combo2, kAgra);
        choose(w->Combo4, kind);
        w->Combo3->setFocus();
    }
    static QStringList boxes(Performa5 *w)
    {
        return {w->Text1->text(), w->Text2->text(), w->Text3->text(), w->Text4->text(),
                w->Text5->text()};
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

    // A group of three complaints; the second updated: the body kind shows the name list in
    // place of the name box, the list holds the group's names in order, Text2 loads the row
    // picked, and the save replaces that row only, numbered count + 1.
    void updateOfSecond()
    {
        storeRow(1, "ram", "m1");
        storeRow(2, QStringLiteral("dk'k"), "m2"); // an apostrophe in a stored name
        storeRow(3, "shyam", "m3");
        storeRow(4, "other kind", "m4", "Y");
        Performa5 *w = open(QStringLiteral("mup5"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa-5"));
        QVERIFY(w->Text1->isVisible() && !w->Combo3->isVisible());
        chooseGroup(w, kThreeTier);
        QVERIFY(!w->Text1->isVisible() && w->Combo3->isVisible());
        QCOMPARE(items(w->Combo3), (QStringList{"ram", QStringLiteral("dk'k"), "shyam"}));
        w->Combo3->setText(QStringLiteral("dk'k"));
        w->Text2->setFocus();
        QCOMPARE(boxes(w), (QStringList{QStringLiteral("dk'k"), "m2", "c", "a", "r"}));
        type(w->Text2, "new");

        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(kTable);
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.last(), (QStringList{"5", "2007", kAgra, QStringLiteral("dk'k"), "new", "c",
                                           "a", "r", "N"}));
        // After the save neither the name list nor the name box shows until the body kind
        // has the focus again.
        QVERIFY(!w->Text1->isVisible() && !w->Combo3->isVisible());
        w->Combo4->setFocus();
        QVERIFY(w->Combo3->isVisible());
    }

    // Two complaints with the same name. A name picked without tabbing into Text2 loads nothing:
    // the save of that name is refused and nothing changes. The name picked and read again, the
    // update leaves one row for it.
    void updateOfDuplicateName()
    {
        storeRow(1, "ram", "m1");
        storeRow(2, "ram", "m2");
        storeRow(3, "shyam", "m3");
        Performa5 *w = open(QStringLiteral("mup5"));
        chooseGroup(w, kThreeTier);
        QCOMPARE(items(w->Combo3), (QStringList{"ram", "ram", "shyam"}));
        w->Combo3->setListIndex(1);
        w->Text2->setFocus();
        QCOMPARE(w->Text2->text(), QStringLiteral("m1"));
        w->Combo3->setFocus();
        w->Combo3->setText("shyam");
        w->Text3->setFocus(); // straight into Text3: nothing loads, Text1 keeps "ram"
        QCOMPARE(w->Text1->text(), QStringLiteral("ram"));
        QCOMPARE(w->Text2->text(), QStringLiteral("m1"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(storedRows(kTable).size(), 3);
        // The refusal shows the row of the name picked and sends the clerk into Text2.
        QCOMPARE(w->Text2->text(), QStringLiteral("m3"));

        w->Combo3->setFocus();
        w->Combo3->setText("ram");
        w->Text2->setFocus();
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(kTable);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().at(3), QStringLiteral("shyam"));
        QCOMPARE(rows.last().mid(0, 5), (QStringList{"4", "2007", kAgra, "ram", "m1"}));
    }

    // Entry: the body kind keeps the name box, Text1 sets the kind, every box replaces its
    // apostrophes on leaving, and the save adds a row and says "Record Saved".
    void entrySaves()
    {
        storeRow(1, "ram", "m1");
        Performa5 *w = open(QStringLiteral("mfp5"));
        choose(w->Combo1, "2008");
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), (QStringList{kAgra, QStringLiteral("eFkqjk")}));
        choose(w->Combo2, kAgra);
        choose(w->Combo4, kUrban);
        QVERIFY(w->Text1->isVisible() && !w->Combo3->isVisible());
        forms::TextBox *all[] = {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5};
        for (forms::TextBox *box : all)
            type(box, QStringLiteral("d'k"));
        w->Command6->setFocus();
        QCOMPARE(w->cityFlag(), QStringLiteral("Y"));
        QCOMPARE(boxes(w), QStringList(5, QStringLiteral("d“k")));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows(kTable).last(),
                 (QStringList{"2", "2008", kAgra, QStringLiteral("d“k"), QStringLiteral("d“k"),
                              QStringLiteral("d“k"), QStringLiteral("d“k"), QStringLiteral("d“k"),
                              "Y"}));
        QCOMPARE(boxes(w), QStringList(5));
    }

    // The row number is a 16-bit number: a full table refuses the save with a message and
    // keeps what was typed.
    void fullTableRefuses()
    {
        db::execute(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32767) "
            "INSERT INTO Performa5 SELECT i, '2007', 'vkxjk', 'x', '', '', '', '', 'N' FROM n"));
        Performa5 *w = open(QStringLiteral("mfp5"));
        type(w->Text2, "m");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().startsWith(QStringLiteral("Record not saved: ")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Performa5")).toInt(), 32767);
        QCOMPARE(w->Text2->text(), QStringLiteral("m"));
    }

    // Report: pcode "5" and the print choice window; the entry window stays open.
    void report()
    {
        Performa5 *w = open(QStringLiteral("mfp5"));
        w->Command2->click();
        QCOMPARE(shell::pcode, QStringLiteral("5"));
        QVERIFY(window(QStringLiteral("Per4_frm")));
        QVERIFY(window(QStringLiteral("Performa5")));
    }
};

QTEST_MAIN(TestPerforma5)
#include "tst_performa5.moc"
