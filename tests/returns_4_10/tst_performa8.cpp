// The windows of returns 8, 8(1) and 8(2) driven through their menu items: entry with every post
// of seat, the row of year, district and post loaded when Text1 gains the focus and replaced by
// the update, figures that must be numbers, a refused write that keeps the stored row, and the
// report button that leaves an update window in update mode.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "returns_4_10/candidatecountsform.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

#include <map>

using returns_4_10::CandidateCountsForm;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kMathura = QStringLiteral("eFkqjk");
const QString kPradhan = QStringLiteral("iz/kku xzke iapk;r");
const QString kMember = QStringLiteral("lnL; xzke iapk;r");

struct Variant
{
    QString entryItem, updateItem, window, table, title, code;
    int figures;
};

const Variant kVariants[] = {
    {"mnp8", "mupr8", "Performa8", "Per8", "Performa-8", "8", 9},
    {"mper81", "mup81", "Performa81", "Per81", "Performa-8(1)", "81", 6},
    {"mper82", "mup82", "Performa82", "Per82", "Performa-8(2)", "82", 8},
};

// A stored row whose figures are first, first + 1, ...
void storeRow(const Variant &v, int sno, const QString &district, const QString &post, int first)
{
    QVariantList row{sno, QStringLiteral("2007"), district, post};
    for (int i = 0; i < v.figures; ++i)
        row << first + i;
    QStringList marks;
    for (int i = 0; i < row.size(); ++i)
        marks << QStringLiteral("?");
    db::Statement s(QStringLiteral("INSERT INTO ") + v.table + QStringLiteral(" VALUES (") +
                    marks.join(',') + ')');
    for (const QVariant &value : row)
        s.bind(value);
    s.exec();
}

QStringList figuresFrom(int first, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString::number(first + i);
    return out;
}

// The items of a list filled in the order the database gives, sorted.
QStringList sortedItems(forms::ComboBox *box)
{
    QStringList out = items(box);
    out.sort();
    return out;
}

// The figure frame as the clerk reads it, row by row from the top: the labels of each row from
// the left, then the box on that row ("" for a heading row without one).
QList<QStringList> figureRows(CandidateCountsForm *w)
{
    auto *frame = w->figureBoxes().first()->parentWidget();
    std::map<int, std::map<int, QString>> rows; // y, x, text
    std::map<int, QString> boxes;
    for (auto *l : frame->findChildren<forms::Label *>(Qt::FindDirectChildrenOnly))
        rows[l->geometry().y()][l->geometry().x()] = l->caption();
    for (forms::TextBox *b : w->figureBoxes())
        boxes[b->geometry().y()] = b->objectName();
    QList<QStringList> out;
    for (const auto &[y, labels] : rows) {
        QStringList row;
        for (const auto &[x, text] : labels)
            row << text;
        row << (boxes.count(y) ? boxes[y] : QString());
        out << row;
    }
    return out;
}

} // namespace

class TestPerforma8 : public GuiTestBase
{
    Q_OBJECT

    CandidateCountsForm *open(const QString &item, const Variant &v)
    {
        triggerAction(item);
        auto *w = qobject_cast<CandidateCountsForm *>(window(v.window));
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
    static void chooseKey(CandidateCountsForm *w, const QString &district, const QString &post)
    {
        choose(w->Combo1, "2007");
        choose(w->Combo2, district);
        choose(w->Combo3, post);
    }
    static QStringList boxes(CandidateCountsForm *w)
    {
        QStringList out;
        for (forms::TextBox *b : w->figureBoxes())
            out << b->text();
        return out;
    }
    static void typeFigures(CandidateCountsForm *w, const QStringList &figures)
    {
        for (int i = 0; i < figures.size(); ++i)
            type(w->figureBoxes().at(i), figures.at(i));
    }
    static void variants()
    {
        QTest::addColumn<int>("variant");
        for (int i = 0; i < 3; ++i)
            QTest::newRow(qPrintable(kVariants[i].window)) << i;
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

    // Each figure box has its label on its row; headings stand on rows of their own or beside
    // the first box they head, and there are no others.
    void figureLabels_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QList<QStringList>>("rows");
        const QString total = QStringLiteral("fuokZpu yM+us okys dqy izR;kf'k;ksa dh la[;k");
        QTest::newRow("Performa8")
            << 0
            << QList<QStringList>{
                   {total, "Text1"},
                   {"ikfjokfjd dk fooj.k thfor cPpksa dh laa[;k", ""},
                   {"02 rd", "Text2"},
                   {"02 ls vf/kd", "Text3"},
                   {"'kSf{kd ;ksX;rk", "fuj{kj", "Text4"},
                   {"lk{kj@d{kk 8", "Text5"},
                   {"gkbZLdwy", "Text6"},
                   {"b.VjehfM,V", "Text7"},
                   {"LUkkrd", "Text8"},
                   {"cPpksa dh f'k{kk ij O;; djus okys izR;kf'k;ksa dh la[;k", "Text9"}};
        QTest::newRow("Performa81")
            << 1
            << QList<QStringList>{
                   {total, "Text1"},
                   {"O;fDrxr@ikfjokfjd vk; dk fooj.k", ""},
                   {"vk; ds Lkzksr dk C;ksjk nsus okys izR;kkf'k;ksa dh la[;k", "Text2"},
                   {"iSu uEcj@dkMZ /kkjd izR;kkf'k;ksa dh la[;k", "Text3"},
                   {"vk;dj Hkqxrku yfEcr laca?kh izR;kkf'k;ksa dh la[;k", "Text4"},
                   {"py vpy lEifRr dk C;ksjk nsus okys izR;kkf'k;ksa dh la[;k", "Text5"},
                   {"vk;dj ls fHkUu ljdkjh cdk;knkj izR;kkf'k;ksa dh la[;k", "Text6"}};
        QTest::newRow("Performa82")
            << 2
            << QList<QStringList>{
                   {total, "Text1"},
                   {"vkijkf/kd xfrfof/k;ksa dh lwpuk izLrqr djus okys izR;kf'k;ksa dh la[;k",
                    "Text2"},
                   {"vkijkf/kd xfrfof/k;ksa esa fyIr@fyIr jgus okys izR;kf'k;ksa dh la[;k",
                    "Text3"},
                   {"vkijkf/kd xfrfof/k;ksa  vkfn ds laca/k esa 'kiFk i= izLrqr djus okys "
                    "izR;kf'k;ksa dh la[;k",
                    "Text4"},
                   {"nks\"k fl}@nf.M+r izR;kf'k;ksa dh la[;k", "Text5"},
                   {"vkjksieqDr @nks\"k eqDr izR;kf'k;ksa dh la[;k", "Text6"},
                   {"izR;kf'k;ksa dh la[;k ftuds  izdj.k U;k;ky; esa yfEcr gSa", "Text7"},
                   {"vkjksiksa es dkjkokl ;k n.M+ feyus okys izR;kf'k;ksa dh la[;k", "Text8"}};
    }
    void figureLabels()
    {
        QFETCH(int, variant);
        QFETCH(QList<QStringList>, rows);
        const Variant &v = kVariants[variant];
        CandidateCountsForm *w = open(v.entryItem, v);
        QVERIFY(w);
        QCOMPARE(figureRows(w), rows);
    }

    // Entry: every district of Dist and every post of seat (the post picked before is lost at
    // each focus), the figures stored as numbers, the window reset after the save; the same
    // key again adds a second row; nothing picked is stored as empty texts.
    void entrySaves_data() { variants(); }
    void entrySaves()
    {
        QFETCH(int, variant);
        const Variant &v = kVariants[variant];
        storeRow(v, 1, kMathura, kPradhan, 1);
        CandidateCountsForm *w = open(v.entryItem, v);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), v.title);
        QCOMPARE(w->figureBoxes().size(), v.figures);
        QCOMPARE(items(w->Combo1), (QStringList{"2005", "2006", "2007", "2008", "2009", "2010"}));
        w->Combo2->setFocus();
        QCOMPARE(items(w->Combo2), (QStringList{kAgra, kMathura}));
        choose(w->Combo3, kMember);
        const QStringList posts = items(w->Combo3);
        QCOMPARE(posts.size(), 5);
        QVERIFY(posts.contains(kPradhan));
        w->Combo1->setFocus();
        w->Combo3->setFocus();
        QCOMPARE(items(w->Combo3), posts);
        QCOMPARE(w->Combo3->text(), QString());

        chooseKey(w, kAgra, kMember);
        QStringList figures = figuresFrom(10, v.figures);
        figures[1] = QStringLiteral(" 2.5 ");
        typeFigures(w, figures);
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Saved")});
        QStringList expected{"2", "2007", kAgra, kMember};
        expected << figuresFrom(10, v.figures);
        expected[5] = QStringLiteral("2.5");
        QCOMPARE(storedRows(v.table).last(), expected);
        QCOMPARE(boxes(w), QStringList(v.figures, QString()));
        QCOMPARE(w->Combo1->text(), QString());
        QCOMPARE(w->Combo2->listCount(), 0);
        QCOMPARE(w->Combo3->listCount(), 0);

        chooseKey(w, kAgra, kMember);
        typeFigures(w, figuresFrom(1, v.figures));
        w->Command6->click();
        QCOMPARE(storedRows(v.table).size(), 3);

        typeFigures(w, figuresFrom(1, v.figures));
        w->Command6->click();
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM ") + v.table +
                            QStringLiteral(" WHERE yr = '' AND dnm = '' AND SNM = ''"))
                     .toInt(),
                 1);
    }

    // Update: the districts stored for the year; Text1 loads the first row of the key, not again
    // over typed changes; the save replaces both rows of the key by one numbered count + 1
    // (counted before the delete) and leaves the other rows alone.
    void updateReplacesLoadedRow_data() { variants(); }
    void updateReplacesLoadedRow()
    {
        QFETCH(int, variant);
        const Variant &v = kVariants[variant];
        storeRow(v, 1, kAgra, kPradhan, 10);
        storeRow(v, 2, kAgra, kPradhan, 20); // a second row of the same key
        storeRow(v, 3, kAgra, kMember, 30);
        storeRow(v, 4, kMathura, kPradhan, 40);
        CandidateCountsForm *w = open(v.updateItem, v);
        QVERIFY(w);
        QCOMPARE(shell::pcode, v.code);
        w->Combo2->setFocus();
        QCOMPARE(w->Combo2->listCount(), 0); // no year picked
        choose(w->Combo1, "2007");
        w->Combo2->setFocus();
        QCOMPARE(sortedItems(w->Combo2), (QStringList{kMathura, kAgra}));
        chooseKey(w, kAgra, kPradhan);
        w->figureBoxes().first()->setFocus();
        QCOMPARE(boxes(w), figuresFrom(10, v.figures));
        type(w->figureBoxes().last(), "99");
        w->figureBoxes().first()->setFocus(); // the row shown: what was typed stays
        QCOMPARE(w->figureBoxes().last()->text(), QStringLiteral("99"));
        type(w->figureBoxes().last(), "7");

        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        const QList<QStringList> rows = storedRows(v.table);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("3"));
        QCOMPARE(rows.at(1).at(0), QStringLiteral("4"));
        QStringList expected{"5", "2007", kAgra, kPradhan};
        expected << figuresFrom(10, v.figures - 1) << "7";
        QCOMPARE(rows.last(), expected);
    }

    // A figure that is empty or not a number is refused with a message before anything is
    // written: nothing is added, an update keeps the stored row, the typed boxes stay.
    void refusedFigures_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("update");
        QTest::addColumn<QString>("figure");
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = kVariants[i].window.toLatin1();
            QTest::newRow(name + ", entry, empty") << i << false << "";
            QTest::newRow(name + ", entry, apostrophe") << i << false << "3'";
            QTest::newRow(name + ", update, comma") << i << true << "1,5";
            QTest::newRow(name + ", update, letters") << i << true << "12xy";
        }
    }
    void refusedFigures()
    {
        QFETCH(int, variant);
        QFETCH(bool, update);
        QFETCH(QString, figure);
        const Variant &v = kVariants[variant];
        storeRow(v, 1, kAgra, kPradhan, 10);
        const QList<QStringList> before = storedRows(v.table);
        CandidateCountsForm *w = open(update ? v.updateItem : v.entryItem, v);
        chooseKey(w, kAgra, kPradhan);
        typeFigures(w, figuresFrom(1, v.figures));
        type(w->figureBoxes().at(2), figure);
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().startsWith(QStringLiteral("Record not saved: Box 3")));
        QCOMPARE(storedRows(v.table), before);
        QCOMPARE(w->figureBoxes().at(2)->text(), figure);
        QCOMPARE(w->Combo3->text(), kPradhan);
    }

    // A write the database refuses says so and keeps the stored row of the key.
    void databaseRefusalKeepsRow_data() { variants(); }
    void databaseRefusalKeepsRow()
    {
        QFETCH(int, variant);
        const Variant &v = kVariants[variant];
        storeRow(v, 1, kAgra, kPradhan, 10);
        const QList<QStringList> before = storedRows(v.table);
        TestDatabase::refuse(QStringLiteral("refuse"), QStringLiteral("INSERT"), v.table,
                             QStringLiteral("disk full"));
        CandidateCountsForm *w = open(v.updateItem, v);
        chooseKey(w, kAgra, kPradhan);
        w->figureBoxes().first()->setFocus();
        type(w->figureBoxes().at(1), "4");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().first().contains(QStringLiteral("disk full")));
        QCOMPARE(storedRows(v.table), before);
        QCOMPARE(w->figureBoxes().at(1)->text(), QStringLiteral("4"));
    }

    // The report button sets pcode and report mode, shows the print choice window and hides
    // the backdrop; the window stays open and in update mode, so a save still replaces the
    // row. The update item brings it forward as it was; the entry item opens it afresh.
    void reportKeepsUpdateMode_data() { variants(); }
    void reportKeepsUpdateMode()
    {
        QFETCH(int, variant);
        const Variant &v = kVariants[variant];
        storeRow(v, 1, kAgra, kPradhan, 10);
        CandidateCountsForm *w = open(v.updateItem, v);
        chooseKey(w, kAgra, kPradhan);
        w->figureBoxes().first()->setFocus();
        shell::pcode.clear();
        shell::first_show();
        w->Command2->click();
        QCOMPARE(shell::pcode, v.code);
        QCOMPARE(shell::mode, QStringLiteral("rep"));
        QVERIFY(window(QStringLiteral("can_frm")));
        QVERIFY(!shell::first_visible());
        QCOMPARE(window(v.window), w);
        QVERIFY(w->updateMode());

        triggerAction(v.updateItem);
        QCOMPARE(window(v.window), w);
        QCOMPARE(boxes(w), figuresFrom(10, v.figures));
        type(w->figureBoxes().first(), "11");
        forms::clearShownMessages();
        w->Command6->click();
        QCOMPARE(forms::shownTexts(), QStringList{QStringLiteral("Record Update")});
        QCOMPARE(storedRows(v.table).size(), 1);
        QCOMPARE(storedRows(v.table).first().at(4), QStringLiteral("11"));

        w = open(v.entryItem, v);
        QVERIFY(!w->updateMode());
        w->Command1->click();
        QTRY_VERIFY(!window(v.window));
        QVERIFY(shell::first_visible());
    }
};

QTEST_MAIN(TestPerforma8)
#include "tst_performa8.moc"
