// The windows of returns 9(1) and 9(2) driven through their menu items: several rows per year
// and district, an update that replaces only the row its load showed (rows sharing its number
// stay), an update with no row shown that only adds, counts that must be numbers, and a refused
// write that keeps the stored row.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_4_10/entryrules.h"
#include "returns_4_10/performa91.h"
#include "returns_4_10/performa92.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/delivered.h"
#include "tests/common/guitestbase.h"

using returns_4_10::UpkeepReturnForm;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kMathura = QStringLiteral("eFkqjk");

struct Variant
{
    QString entryItem, updateItem, window, title, code;
    int boxes;
    QStringList typed;  // a row as typed into the boxes
    QStringList stored; // the same row as stored after sno, year and district
};

const Variant kVariants[] = {
    {"mfp91", "mup91", "Performa91", "Performa-9(1)", "91", 5,
     QStringList{"efr'k", "10", " 8 ", "7.5", "Bhd"},
     QStringList{QStringLiteral("efr“k"), "10", "8", "7.5", "Bhd"}},
    {"mfp92", "mup92", "Performa92", "Performa-9(2)", "92", 3,
     QStringList{"iz'ik", "ipkl", "dk;kZy;"},
     QStringList{QStringLiteral("iz“ik"), "ipkl", "dk;kZy;"}},
};

// A stored row described by what: its counts (9(1)) are 1, 2, 3, its other texts "x".
void storeRow(const Variant &v, int sno, const QString &district, const QString &what)
{
    if (v.boxes == 5)
        db::execute(QStringLiteral("INSERT INTO Performa91 VALUES (?,'2007',?,?,1,2,3,'x')"),
                    {sno, district, what});
    else
        db::execute(QStringLiteral("INSERT INTO Performa92 VALUES (?,'2007',?,?,'x','x')"),
                    {sno, district, what});
}

// The items of a list filled in the order the database gives, sorted.
QStringList sortedItems(forms::ComboBox *box)
{
    QStringList out = items(box);
    out.sort();
    return out;
}

} // namespace

class TestPerforma9 : public GuiTestBase
{
    Q_OBJECT

    UpkeepReturnForm *open(const QString &item, const Variant &v)
    {
        triggerAction(item);
        auto *w = qobject_cast<UpkeepReturnForm *>(window(v.window));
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
    static void chooseKey(UpkeepReturnForm *w, const QString &district)
    {
        choose(w->Combo1, "2007");
        choose(w->Combo2, district);
    }
    static QStringList boxes(UpkeepReturnForm *w)
    {
        QStringList out;
        for (forms::TextBox *b : w->textBoxes())
            out << b->text();
        return out;
    }
    static void typeRow(UpkeepReturnForm *w, const QStringList &texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            type(w->textBoxes().at(i), texts.at(i));
    }
    static void variants()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("9(1)") << 0;
        QTest::newRow("9(2)") << 1;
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

    // Entry: every district of Dist; apostrophes of every box turned into “ on leaving; rows
    // of one year and district added one per save, numbered by the count of the whole table
    // plus one; the window reset after each save; nothing picked stored as empty texts.
    void entrySaves_data() { variants(); }
    void entrySaves()
    {
        QFETCH(int, variant);
        const Variant &v = kVariants[variant];
        storeRow(v, 1, kMathura, "old");
        UpkeepReturnForm *w = open(v.entryItem, v);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), v.title);
        QCOMPARE(w->textBoxes().size(), v.boxes);
        QCOMPARE(items(w->Combo1), (QStringList{"2005", "2006", "2007", "2008", "2009", "2010"}));
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), (QStringList{kAgra, kMathura}));
        for (int n = 0; n < 3; ++n) {
            chooseKey(w, kAgra);
            typeRow(w, v.typed);
            w->Command6->setFocus();
            QCOMPARE(w->textBoxes().first()->text(), v.stored.first());
            forms::clearShownMessages();
            w->Command6->click();
            QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
            QCOMPARE(boxes(w), QStringList(v.boxes, QString()));
            QCOMPARE(w->Combo2->listCount(), 0);
        }
        const QList<QStringList> rows = storedRows(v.window);
        QCOMPARE(rows.size(), 4);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(rows.at(n), QStringList({QString::number(n + 1), "2007", kAgra}) + v.stored);

        typeRow(w, v.typed);
        w->Command6->click();
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ") + v.window +
                            QStringLiteral(" WHERE yr = '' AND dnm = ''"))
                     .toInt(),
                 1);
    }

    // Update: the districts stored for the year; Text1 shows the first row of the year and
    // district (not again over typed changes); the save replaces that row only. A row of the same
    // year and district that shares its number stays, and so do the others.
    void updateReplacesShownRow_data() { variants(); }
    void updateReplacesShownRow()
    {
        QFETCH(int, variant);
        const Variant &v = kVariants[variant];
        storeRow(v, 1, kAgra, "first");
        storeRow(v, 1, kAgra, "same number"); // numbers repeat after updates
        storeRow(v, 2, kAgra, "third");
        storeRow(v, 3, kMathura, "other district");
        UpkeepReturnForm *w = open(v.updateItem, v);
        QVERIFY(w);
        w->Combo2->setFocus();
        QCOMPARE(w->Combo2->listCount(), 0); // no year picked
        choose(w->Combo1, "2007");
        w->Combo2->setFocus();
        QCOMPARE(sortedItems(w->Combo2), (QStringList{kMathura, kAgra}));
        choose(w->Combo2, kAgra);
        w->textBoxes().first()->setFocus();
        const QString shown = w->textBoxes().first()->text();
        QVERIFY(shown == "first" || shown == "same number");
        QCOMPARE(w->textBoxes().last()->text(), QStringLiteral("x"));
        type(w->textBoxes().last(), "typed over");
        w->textBoxes().first()->setFocus(); // the row shown: what was typed stays
        QCOMPARE(w->textBoxes().last()->text(), QStringLiteral("typed over"));
        type(w->textBoxes().first(), "changed");

        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        QStringList described;
        for (const QStringList &r : storedRows(v.window))
            described << r.at(0) + ' ' + r.at(3);
        const QString kept = shown == "first" ? "1 same number" : "1 first";
        QCOMPARE(described, (QStringList{kept, "2 third", "3 other district", "5 changed"}));
    }

    // An update under a year and district whose stored row the boxes do not show stores
    // nothing (a second row of that choice, or another's figures in its row): that row is shown
    // in place of what was typed and the clerk told so; saved then, it is replaced. The
    // district changed after the load, or the boxes filled without Text1 ever gaining the focus.
    void updateOfARowNotShownIsRefused_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("changeDistrict");
        QTest::newRow("9(1), district changed") << 0 << true;
        QTest::newRow("9(1), nothing loaded") << 0 << false;
        QTest::newRow("9(2), district changed") << 1 << true;
        QTest::newRow("9(2), nothing loaded") << 1 << false;
    }
    void updateOfARowNotShownIsRefused()
    {
        QFETCH(int, variant);
        QFETCH(bool, changeDistrict);
        const Variant &v = kVariants[variant];
        storeRow(v, 1, kAgra, "first");
        storeRow(v, 2, kMathura, "other");
        const QList<QStringList> before = storedRows(v.window);
        UpkeepReturnForm *w = open(v.updateItem, v);
        chooseKey(w, kAgra);
        if (changeDistrict) {
            w->textBoxes().first()->setFocus();
            QCOMPARE(w->textBoxes().first()->text(), QStringLiteral("first"));
            choose(w->Combo2, kMathura);
        }
        for (int i = 1; i < v.boxes; ++i)
            type(w->textBoxes().at(i), v.typed.at(i));
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{returns_1_3::figuresShownText()});
        QCOMPARE(storedRows(v.window), before);
        QCOMPARE(w->textBoxes().first()->text(),
                 changeDistrict ? QStringLiteral("other") : QStringLiteral("first"));

        type(w->textBoxes().first(), "changed");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(v.window);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.first(), before.at(changeDistrict ? 0 : 1));
        QCOMPARE(rows.last().at(2), changeDistrict ? kMathura : kAgra);
        QCOMPARE(rows.last().at(3), QStringLiteral("changed"));
    }

    // The wheel turned over the year list while the clerk is in a box changes no year: the
    // correction is stored in the row read, under its year; the other year's row stays. In the
    // list itself the wheel steps to another year.
    void wheelOverTheYearListLeavesTheYearRead()
    {
        const Variant &v = kVariants[0];
        db::execute(QStringLiteral("INSERT INTO Performa91 VALUES (1,'2006',?,'early',1,2,3,'x')"),
                    {kAgra});
        storeRow(v, 2, kAgra, "late");
        UpkeepReturnForm *w = open(v.updateItem, v);
        choose(w->Combo1, "2006");
        choose(w->Combo2, kAgra);
        w->textBoxes().first()->setFocus(); // reads the row
        QCOMPARE(w->textBoxes().first()->text(), QStringLiteral("early"));
        type(w->textBoxes().at(1), "11");
        // Towards the other year, whichever side of 2006 the database lists it.
        const bool down = w->Combo1->listIndex() + 1 < w->Combo1->listCount();
        wheelAsDelivered(w->Combo1, down);
        QCOMPARE(w->Combo1->text(), QStringLiteral("2006"));
        QVERIFY(w->textBoxes().at(1)->editor()->hasFocus());
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        QStringList described;
        for (const QStringList &r : storedRows(v.window))
            described << r.at(1) + ' ' + r.at(3) + ' ' + r.at(4);
        QCOMPARE(described, (QStringList{"2007 late 1", "2006 early 11"}));

        w->Combo1->setFocus();
        QTRY_VERIFY(w->Combo1->hasFocus());
        const int shown = w->Combo1->listIndex();
        wheelAsDelivered(w->Combo1, shown + 1 < w->Combo1->listCount());
        QVERIFY(w->Combo1->listIndex() != shown);
    }

    // 9(1): a count that is empty or not a number (a filtered apostrophe included) is refused
    // before anything is written; an update keeps the stored row and the typed boxes stay.
    // 9(2) keeps its units as typed.
    void refusedCounts_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("count");
        QTest::newRow("entry, empty") << false << 2 << "";
        QTest::newRow("entry, apostrophe") << false << 3 << "3'";
        QTest::newRow("update, comma") << true << 4 << "1,5";
        QTest::newRow("update, letters") << true << 2 << "ten";
    }
    void refusedCounts()
    {
        QFETCH(bool, update);
        QFETCH(int, box);
        QFETCH(QString, count);
        const Variant &v = kVariants[0];
        storeRow(v, 1, kAgra, "first");
        const QList<QStringList> before = storedRows(v.window);
        UpkeepReturnForm *w = open(update ? v.updateItem : v.entryItem, v);
        chooseKey(w, kAgra);
        typeRow(w, v.typed);
        type(w->textBoxes().at(box - 1), count);
        w->Command6->setFocus();
        const QString shown = w->textBoxes().at(box - 1)->text();
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().startsWith(
            QStringLiteral("Record not saved: Box %1").arg(box)));
        QCOMPARE(storedRows(v.window), before);
        QCOMPARE(w->textBoxes().at(box - 1)->text(), shown);
    }

    // A write the database refuses says so and keeps the shown row.
    void databaseRefusalKeepsRow_data() { variants(); }
    void databaseRefusalKeepsRow()
    {
        QFETCH(int, variant);
        const Variant &v = kVariants[variant];
        storeRow(v, 1, kAgra, "first");
        const QList<QStringList> before = storedRows(v.window);
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"), v.window,
                             QStringLiteral("disk full"));
        UpkeepReturnForm *w = open(v.updateItem, v);
        chooseKey(w, kAgra);
        w->textBoxes().first()->setFocus();
        type(w->textBoxes().first(), "changed");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("disk full")));
        QCOMPARE(storedRows(v.window), before);
        QCOMPARE(w->textBoxes().first()->text(), QStringLiteral("changed"));
    }

    // The replace itself: of exact copies of the shown row one goes; a Null field of the shown
    // row matches Null. A shown row no longer stored, or a year and district read without rows
    // that have one now (another workstation's doing), is refused with the rows stored now, and
    // nothing is written; an entry only adds.
    void replaceShownRowRule()
    {
        const returns_1_3::ReturnTable table{"Performa92", {"yr", "dnm"}, 6};
        const QStringList columns{"sno", "yr", "dnm", "mat", "unit", "rem"};
        const QVariantList copy{1, "2007", kAgra, "m", "u", "r"};
        db::execute("INSERT INTO Performa92 VALUES (1,'2007','vkxjk','m','u','r')");
        db::execute("INSERT INTO Performa92 VALUES (1,'2007','vkxjk','m','u','r')");
        db::execute("INSERT INTO Performa92 VALUES (2,'2007','vkxjk','n',NULL,'r')");
        const QVariantList values{"2007", kAgra, "new", "1", ""};
        QCOMPARE(returns_4_10::replaceShownRow(table, columns, copy, values), 4);
        QCOMPARE(db::scalar("SELECT count(*) FROM Performa92 WHERE mat = 'm'").toInt(), 1);

        const QVariantList withNull{2, "2007", kAgra, "n", QVariant(), "r"};
        QCOMPARE(returns_4_10::replaceShownRow(table, columns, withNull, values), 4);
        QCOMPARE(db::scalar("SELECT count(*) FROM Performa92 WHERE mat = 'n'").toInt(), 0);

        for (const QVariantList &asRead : {withNull, QVariantList()}) {
            try {
                returns_4_10::replaceShownRow(table, columns, asRead, values);
                QFAIL("stored over rows not read");
            } catch (const db::ChangedSinceRead &e) {
                QCOMPARE(e.key(), (QVariantList{"2007", kAgra}));
                QCOMPARE(e.rowsNow().size(), 3);
            }
        }
        QCOMPARE(db::scalar("SELECT count(*) FROM Performa92").toInt(), 3);
        QCOMPARE(returns_4_10::replaceShownRow(table, columns, std::nullopt, values), 4);
        QCOMPARE(db::scalar("SELECT count(*) FROM Performa92 WHERE mat = 'new'").toInt(), 3);
    }

    // Report: pcode and the print choice window; the entry window stays open with its boxes
    // and the backdrop stays hidden. Close shows the backdrop.
    void reportAndClose_data() { variants(); }
    void reportAndClose()
    {
        QFETCH(int, variant);
        const Variant &v = kVariants[variant];
        UpkeepReturnForm *w = open(v.entryItem, v);
        chooseKey(w, kAgra);
        type(w->textBoxes().first(), "kept");
        w->Command2->click();
        QCOMPARE(shell::pcode, v.code);
        QVERIFY(window(QStringLiteral("Per7_rep")));
        QCOMPARE(window(v.window), w);
        QCOMPARE(w->textBoxes().first()->text(), QStringLiteral("kept"));
        QVERIFY(!shell::first_visible());
        w->Command1->click();
        QTRY_VERIFY(!window(v.window));
        QVERIFY(shell::first_visible());
    }
};

QTEST_MAIN(TestPerforma9)
#include "tst_performa9.moc"
