// Return 2(1)-A: the three numbers of a row and the replace that keeps them, the no-vote count,
// and the window driven through its entry and update menu items.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_1_3/nom_det.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

using namespace returns_1_3;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kBlock = QStringLiteral("cjkSyh");

UnopposedRow place(const QString &name, const QString &women = QStringLiteral("x"),
                   const QString &noVote = QStringLiteral("0"))
{
    return {QStringLiteral("2006"), kAgra, kBlock, name, women, noVote, QStringLiteral("r")};
}

const QString kTable = QStringLiteral("Performa21A");
// The columns: sno, yr, dnm, tnm, s1, gnm_nir, s2, gnm_lad, no_vot (read as a number), rem.
bool figureColumn(int c)
{
    return c == 8;
}

} // namespace

class TestNomDet : public GuiTestBase
{
    Q_OBJECT

    NOM_DET *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<NOM_DET *>(window(QStringLiteral("NOM_DET")));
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

    // A new row takes the count plus one and the next s1 and s2 of the whole table.
    void newRowNumbers()
    {
        QCOMPARE(storeUnopposed(place("a"), false).s1, 1);
        QCOMPARE(storedRows(kTable, figureColumn)[0].mid(0, 7),
                 (QStringList{"1", "2006", kAgra, kBlock, "1", "a", "1"}));
        db::execute(QStringLiteral("DELETE FROM Performa21A"));
        db::execute(QStringLiteral(
            "INSERT INTO Performa21A VALUES (1,'2005','d','t',9,'p',1,'',0,''),"
            "(2,'2005','d','t',3,'q',7,'',0,''),(3,'2005','d','t',1,'r',2,'',0,''),"
            "(4,'2005','d','t',2,'s',3,'',0,''),(5,'2005','d','t',4,'u',4,'',0,'')"));
        const UnopposedNumbers n = storeUnopposed(place(QString()), false);
        QCOMPARE((QList<int>{n.sno, n.s1, n.s2}), (QList<int>{6, 10, 8}));
    }

    // An update keeps the numbers of the key's first row and replaces every row of the key; a
    // key with no row gets new numbers.
    void replaceKeepsTheNumbers()
    {
        storeUnopposed(place("a"), false);
        storeUnopposed(place("b"), false);
        storeUnopposed(place("a", "second"), false);
        const UnopposedNumbers n = storeUnopposed(place("a", "new", "4"), true);
        QCOMPARE((QList<int>{n.sno, n.s1, n.s2}), (QList<int>{1, 1, 1}));
        QList<QStringList> rows = storedRows(kTable, figureColumn);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[1],
                 (QStringList{"1", "2006", kAgra, kBlock, "1", "a", "1", "new", "4", "r"}));
        const UnopposedNumbers fresh = storeUnopposed(place("c"), true);
        QCOMPARE((QList<int>{fresh.sno, fresh.s1, fresh.s2}), (QList<int>{3, 3, 3}));
    }

    // The no-vote count must be a number: anything else is refused and an update then keeps the
    // stored row as it was.
    void noVoteCount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // "" when refused
        QTest::newRow("number") << "12"
                                << "12";
        QTest::newRow("blanks around") << " 3 "
                                       << "3";
        QTest::newRow("fraction") << "2.5"
                                  << "2.5";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("letters") << "4ab"
                                 << "";
        QTest::newRow("blank inside") << "1 2"
                                      << "";
    }
    void noVoteCount()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        storeUnopposed(place("a", "old", "7"), false);
        if (stored.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(db::Error, storeUnopposed(place("a", "new", typed), true));
            QCOMPARE(storedRows(kTable, figureColumn).size(), 1);
            QCOMPARE(storedRows(kTable, figureColumn)[0][7], QStringLiteral("old"));
        } else {
            storeUnopposed(place("a", "new", typed), true);
            QCOMPARE(storedRows(kTable, figureColumn).size(), 1);
            QCOMPARE(storedRows(kTable, figureColumn)[0][8], stored);
        }
    }

    // Entry: the six years with none shown, the districts and the district's blocks as their
    // boxes get the focus, apostrophes of the text boxes turned into U+201C; the save says
    // "Record Saved" and keeps the boxes.
    void entrySave()
    {
        NOM_DET *w = open(QStringLiteral("mp21a"));
        QVERIFY(w);
        QVERIFY(!shell::first_visible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Member Details"));
        QCOMPARE(w->Combo1->listCount(), 6);
        QCOMPARE(w->Combo1->text(), QString());
        QVERIFY(w->Text1->isVisible() && !w->Combo4->isVisible());
        focusAndPick(w->Combo1, QStringLiteral("2007"));
        focusAndPick(w->Combo2, kAgra);
        QCOMPARE(w->Combo2->listCount(), 2);
        focusAndPick(w->Combo3, QStringLiteral("cksn"));
        QCOMPARE(w->Combo3->listCount(), 2);
        type(w->Text1, QStringLiteral("d'k"));
        type(w->Text3, QStringLiteral("e'"));
        QCOMPARE(w->Text1->text(), QStringLiteral("d\u201Ck")); // the name stays on entering Text3
        type(w->Text4, QStringLiteral("2"));
        type(w->Text2, QStringLiteral("'"));
        w->Command6->setFocus();
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QCOMPARE(storedRows(kTable, figureColumn),
                 (QList<QStringList>{{"1", "2007", kAgra, "cksn", "1", "d\u201Ck", "1", "e\u201C",
                                      "2", "\u201C"}}));
        QCOMPARE(w->Text1->text(), QStringLiteral("d\u201Ck"));
        QCOMPARE(w->Combo3->text(), QStringLiteral("cksn"));
    }

    // Update: the lists come from the table; entering Text3 loads the row, and entering it again
    // keeps what was typed since; the save replaces it under its numbers and says "Record
    // Update"; the backdrop stays.
    void updateReplacesTheRow()
    {
        storeUnopposed(place("a", "wa", "1"), false);
        storeUnopposed({"2008", QStringLiteral("eFkqjk"), "t", "z", "", "0", ""}, false);
        storeUnopposed(place("b", "wb", "2"), false);
        NOM_DET *w = open(QStringLiteral("mpu21a"));
        QVERIFY(w && w->updateMode());
        QVERIFY(shell::first_visible());
        QVERIFY(!w->Text1->isVisible() && w->Combo4->isVisible());
        QCOMPARE(w->Combo1->listCount(), 2);
        focusAndPick(w->Combo1, QStringLiteral("2006"));
        focusAndPick(w->Combo2, kAgra);
        QCOMPARE(w->Combo2->listCount(), 1);
        focusAndPick(w->Combo3, kBlock);
        focusAndPick(w->Combo4, QStringLiteral("b"));
        QCOMPARE(w->Combo4->listCount(), 2);
        w->Text3->setFocus();
        QCOMPARE(w->Text3->text(), QStringLiteral("wb"));
        QCOMPARE(w->Text4->text(), QStringLiteral("2"));
        type(w->Text3, QStringLiteral("edited"));
        w->Text4->setFocus();
        w->Text3->setFocus(); // the row shown: the correction stays
        QCOMPARE(w->Text3->text(), QStringLiteral("edited"));
        type(w->Text4, QStringLiteral("9"));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(kTable, figureColumn);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[2],
                 (QStringList{"3", "2006", kAgra, kBlock, "3", "b", "3", "edited", "9", "r"}));

        // A refused update says why and keeps the stored row. The clerk is in the name list,
        // where the next row starts; the same name is picked again.
        QCOMPARE(focusedControl(), QStringLiteral("Combo4"));
        focusAndPick(w->Combo4, QStringLiteral("b"));
        type(w->Text4, QString());
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts()[0].startsWith(QStringLiteral("Record not saved: ")));
        QCOMPARE(storedRows(kTable, figureColumn), rows);
    }

    // An update saved before Text3 was entered replaces nothing with the boxes not read for the
    // name: it is refused, the stored row is shown in place of what was typed, and the clerk is
    // in Text3. The save then stores the name chosen in Combo4, not an empty or earlier name,
    // with the stored figures.
    void updateWithoutLoadKeepsTheName()
    {
        storeUnopposed(place("a", "wa", "1"), false);
        NOM_DET *w = open(QStringLiteral("mpu21a"));
        QVERIFY(w);
        focusAndPick(w->Combo1, QStringLiteral("2006"));
        focusAndPick(w->Combo2, kAgra);
        focusAndPick(w->Combo3, kBlock);
        focusAndPick(w->Combo4, QStringLiteral("a"));
        type(w->Text4, QStringLiteral("5"));
        const QList<QStringList> before = storedRows(kTable, figureColumn);
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(storedRows(kTable, figureColumn), before);
        QCOMPARE(focusedControl(), QStringLiteral("Text3"));
        QCOMPARE(w->Text3->text(), QStringLiteral("wa"));
        QCOMPARE(w->Text4->text(), QStringLiteral("1"));
        type(w->Text4, QStringLiteral("5"));
        w->Command6->click();
        const QList<QStringList> rows = storedRows(kTable, figureColumn);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].mid(4, 5), (QStringList{"1", "a", "1", "wa", "5"}));
    }

    // After an update item the entry item opens the window for entry: the name box and the
    // fixed years. The close button shows the backdrop.
    void entryItemAfterUpdate()
    {
        NOM_DET *w = open(QStringLiteral("mpu21a"));
        QVERIFY(w);
        w->Command1->click();
        QVERIFY(!window(QStringLiteral("NOM_DET")));
        QVERIFY(shell::first_visible());
        w = open(QStringLiteral("mp21a"));
        QVERIFY(w && !w->updateMode());
        QVERIFY(w->Text1->isVisibleTo(w) && !w->Combo4->isVisibleTo(w));
        QCOMPARE(w->Combo1->listCount(), 6);
    }
};

QTEST_MAIN(TestNomDet)
#include "tst_nom_det.moc"
