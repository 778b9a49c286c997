// The return 6 window driven through its menu items: the group's row loaded when the first
// count box gains the focus, an update that replaces the whole group, entry saves with the
// filter on every box, and counts that are not numbers refused with a message.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_4_10/performa6.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

using returns_4_10::Performa6;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kThreeTier = QStringLiteral("f«kLrjh; iapk;r");
const QString kUrban = QStringLiteral("ukxj fudk;");

const QString kTable = QStringLiteral("Performa6");

void storeRow(int sno, int poly, const QString &city = "N")
{
    db::execute(QStringLiteral("INSERT INTO Performa6 VALUES (?,'2007','vkxjk',?,2,3,40,35,'r',?)"),
                {sno, poly, city});
}

} // namespace

class TestPerforma6 : public GuiTestBase
{
    Q_OBJECT

    Performa6 *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<Performa6 *>(window(QStringLiteral("Performa6")));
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
    static void chooseGroup(Performa6 *w, const QString &kind)
    {
        choose(w->Combo1, "2007");
        choose(w->Combo2, kAgra);
        choose(w->Combo4, kind);
    }
    static QStringList boxes(Performa6 *w)
    {
        return {w->Text1->text(), w->Text2->text(), w->Text3->text(),
                w->Text4->text(), w->Text5->text(), w->Text6->text()};
    }
    static void typeCounts(Performa6 *w, const QStringList &counts)
    {
        forms::TextBox *all[] = {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5};
        for (int i = 0; i < 5; ++i)
            type(all[i], counts.at(i));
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

    // Two rows of one group and one of the other kind: the first count box loads the group's
    // first row (not again over typed changes), the body kind changes no visibility, and the
    // update replaces both rows of the group by one, numbered count + 1.
    void updateOfGroup()
    {
        storeRow(1, 5);
        storeRow(2, 6);
        storeRow(3, 7, "Y");
        Performa6 *w = open(QStringLiteral("mup6"));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa-6"));
        chooseGroup(w, kThreeTier);
        QVERIFY(w->Text1->isVisible());
        w->Text1->setFocus();
        QCOMPARE(boxes(w), (QStringList{"5", "2", "3", "40", "35", "r"}));
        type(w->Text2, "9");
        w->Text1->setFocus(); // the row shown: what was typed stays
        QCOMPARE(w->Text2->text(), QStringLiteral("9"));
        type(w->Text2, "8");
        type(w->Text6, QStringLiteral("k'k"));
        w->Command6->setFocus();

        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(kTable);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first().at(9), QStringLiteral("Y"));
        QCOMPARE(rows.last(), (QStringList{"4", "2007", kAgra, "5", "8", "3", "40", "35",
                                           QStringLiteral("k“k"), "N"}));
        QCOMPARE(boxes(w), QStringList(6));
        QVERIFY(w->Combo1->text().isEmpty() && w->Combo4->text().isEmpty());
    }

    // An update whose counts cannot be stored says so and keeps both the stored row and what
    // was typed.
    void updateWithBadCountKeepsRow()
    {
        storeRow(1, 5);
        Performa6 *w = open(QStringLiteral("mup6"));
        chooseGroup(w, kThreeTier);
        w->Text1->setFocus();
        type(w->Text3, QString());
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().startsWith(QStringLiteral("Record not saved: ")));
        QCOMPARE(storedRows(kTable).size(), 1);
        QCOMPARE(storedRows(kTable).first().at(3), QStringLiteral("5"));
        QCOMPARE(w->Text1->text(), QStringLiteral("5"));
    }

    // Entry: the districts of Dist, Text1 sets the kind, every box (the counts too) replaces
    // its apostrophes on leaving; a count with an apostrophe is then refused, a clean save adds
    // a row even for a group that has one.
    void entrySaves()
    {
        storeRow(1, 5, "Y");
        Performa6 *w = open(QStringLiteral("mfp6"));
        choose(w->Combo1, "2007");
        w->Combo2->setFocus();
        QCOMPARE(w->Combo2->listCount(), 2);
        choose(w->Combo2, kAgra);
        choose(w->Combo4, kUrban);
        typeCounts(w, {"1", "2", "3'", "10", "9"});
        type(w->Text6, QStringLiteral("d'k"));
        w->Command6->setFocus();
        QCOMPARE(w->cityFlag(), QStringLiteral("Y"));
        QCOMPARE(w->Text3->text(), QStringLiteral("3“"));
        QCOMPARE(w->Text6->text(), QStringLiteral("d“k"));
        forms::clearShownMessages();
        w->Command6->click();
        QVERIFY(forms::shownTexts().value(0).startsWith(QStringLiteral("Record not saved: ")));
        QCOMPARE(storedRows(kTable).size(), 1);

        type(w->Text3, "3");
        w->Command6->setFocus();
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows(kTable).last(), (QStringList{"2", "2007", kAgra, "1", "2", "3", "10",
                                                         "9", QStringLiteral("d“k"), "Y"}));
    }

    // Report: pcode "6" and the print choice window; the entry window stays open.
    void report()
    {
        Performa6 *w = open(QStringLiteral("mfp6"));
        w->Command2->click();
        QCOMPARE(shell::pcode, QStringLiteral("6"));
        QVERIFY(window(QStringLiteral("Per4_frm")));
        QVERIFY(window(QStringLiteral("Performa6")));
    }
};

QTEST_MAIN(TestPerforma6)
#include "tst_performa6.moc"
