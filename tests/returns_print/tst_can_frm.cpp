// Printing returns 8, 8(1) and 8(2): the choice window's lists (every district, the fixed
// years), each return's report (a line per post, sums, key line), a print after another menu
// item changed `mode`, the report buttons of the entry windows (an update window stays one),
// a window shown for another return, and a load that fails.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/forms/msgbox.h"
#include "platform/glyph/glyph.h"
#include "returns_print/can_frm.h"
#include "returns_print/dataenvironment.h"
#include "returns_print/datareport.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "tests/common/guitestbase.h"

using namespace returns_print;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kMeerut = QStringLiteral("esjB");
const QString kPradhan = QStringLiteral("iz/kku xzke iapk;r");
const QString kMember = QStringLiteral("lnL; xzke iapk;r");

struct Variant
{
    const char *code, *item, *table, *report, *caption, *lastField, *entryItem, *updateItem, *entry;
    int figures;
};
const Variant kVariants[] = {
    {"8", "mrp8", "Per8", "Can_Det_Rep8", "Performa-8", "EDEXP", "mnp8", "mupr8", "Performa8", 9},
    {"81", "mrp81", "Per81", "Can_Det_Rep81", "Performa-8(1)", "OTH", "mper81", "mup81",
     "Performa81", 6},
    {"82", "mrp82", "Per82", "Can_Det_Rep82", "Performa-8(2)", "CANPUN", "mper82", "mup82",
     "Performa82", 8},
};

void variants()
{
    QTest::addColumn<int>("variant");
    for (int i = 0; i < 3; ++i)
        QTest::newRow(kVariants[i].code) << i;
}

// One row of a post: its figures base, base+1, ...
void storeRow(const Variant &v, const QString &yr, const QString &dnm, const QString &post,
              int base)
{
    QString marks = QStringLiteral("?,?,?,?");
    QVariantList values{1, yr, dnm, post};
    for (int i = 0; i < v.figures; ++i) {
        marks += QStringLiteral(",?");
        values << base + i;
    }
    db::Statement s(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(v.table, marks));
    for (const QVariant &x : values)
        s.bind(x);
    s.exec();
}

} // namespace

class TestCanFrm : public GuiTestBase
{
    Q_OBJECT

    can_frm *open(const QString &item)
    {
        triggerAction(item);
        auto *w = static_cast<can_frm *>(window(QStringLiteral("can_frm")));
        if (w)
            activate();
        return w;
    }
    DataReport *print(can_frm *w, const QString &dnm, const QString &yr, const QString &report)
    {
        w->Combo1->setText(dnm);
        w->Combo2->setText(yr);
        w->Command1->click();
        return openDataReport(report);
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
        db::execute(QStringLiteral("INSERT INTO Dist (dcd, dnm) VALUES (1, ?), (2, ?)"),
                    {kAgra, kMeerut});
    }
    void cleanup() { GuiTestBase::cleanup(); }

    // Every district of the geography, with rows or not, and the six years; nothing picked.
    void lists()
    {
        storeRow(kVariants[0], "2005", kAgra, kPradhan, 1);
        can_frm *w = open("mrp8");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Candidate Details...."));
        QStringList districts = items(w->Combo1);
        districts.sort();
        QStringList stored{kAgra, kMeerut};
        stored.sort();
        QCOMPARE(districts, stored);
        QCOMPARE(items(w->Combo2), QStringList({"2005", "2006", "2007", "2008", "2009", "2010"}));
        QCOMPARE(w->Combo1->text(), QString());
        QCOMPARE(w->Combo2->text(), QString());
    }

    // Each return: the key line, a line per post of the district and year (not of another),
    // the serial column empty, a sum under every count column; the window unloads, the report
    // is titled with the return; closing it closes the result and shows the backdrop.
    void prints_data() { variants(); }
    void prints()
    {
        QFETCH(int, variant);
        const Variant &v = kVariants[variant];
        storeRow(v, "2005", kAgra, kPradhan, 1);
        storeRow(v, "2006", kAgra, kPradhan, 100);
        storeRow(v, "2005", kMeerut, kPradhan, 100);
        storeRow(v, "2005", kAgra, kMember, 10);
        can_frm *w = open(v.item);
        QVERIFY(!shell::first_visible());
        DataReport *r = print(w, kAgra, "2005", v.report);
        QVERIFY(r);
        QTRY_VERIFY(!window("can_frm"));
        QCOMPARE(r->windowTitle(), QString::fromLatin1(v.caption));
        QCOMPARE(r->CRViewer1->errorText(), QString());
        // What was chosen, as shown: the PDF export names its file with it.
        QCOMPARE(r->Report->choice(), QStringList({glyph::toUnicode(kAgra), "2005"}));
        const report::PageModel &m = r->CRViewer1->pageModel();
        QCOMPARE(texts(m, "Title"), QStringList({"f«kLrjh; iapk;r lkekU; fuokZpu&2005"}));
        QCOMPARE(texts(m, "Heading").size(), 1);
        QCOMPARE(texts(m, "DistCaption"), QStringList({"tuin dk uke&"}));
        QCOMPARE(texts(m, "DNM"), QStringList({kAgra}));
        QCOMPARE(texts(m, "SNM"), QStringList({kPradhan, kMember}));
        QCOMPARE(texts(m, "Column1"), QStringList());
        QCOMPARE(texts(m, "Heading2"), QStringList({"inuke"}));
        QCOMPARE(texts(m, "TOTCAN"), QStringList({"1", "10"}));
        QCOMPARE(texts(m, "Total_TOTCAN"), QStringList({"11"}));
        const QString last = QString::fromLatin1(v.lastField);
        QCOMPARE(texts(m, last),
                 QStringList({QString::number(v.figures), QString::number(9 + v.figures)}));
        QCOMPARE(texts(m, "Total_" + last), QStringList({QString::number(9 + 2 * v.figures)}));
        QCOMPARE(texts(m, QStringLiteral("ColumnNo%1").arg(v.figures + 2)),
                 QStringList({QString::number(v.figures + 2)}));
        QCOMPARE(texts(m, "TotalCaption"), QStringList({";ksx"}));
        QCOMPARE(texts(m, "Signature"), QStringList({"ftyk fuokZpu vf/kdkjh"}));
        const QString member = r->dataMember();
        QVERIFY(Dn().isOpen(member));
        r->unload();
        QTRY_VERIFY(!openDataReport(v.report));
        QVERIFY(!Dn().isOpen(member));
        QVERIFY(shell::first_visible());
    }

    // A district and year without rows print the report without a group.
    void noRows()
    {
        can_frm *w = open("mrp81");
        DataReport *r = print(w, kMeerut, "2011", "Can_Det_Rep81");
        QVERIFY(r);
        const report::PageModel &m = r->CRViewer1->pageModel();
        QCOMPARE(texts(m, "Heading").size(), 1);
        QCOMPARE(texts(m, "DNM"), QStringList());
        QCOMPARE(texts(m, "SNM"), QStringList());
    }

    // An update item opened while the window is open changes `mode`; the window still prints
    // the return it was shown for.
    void printsAfterModeChanged()
    {
        storeRow(kVariants[2], "2005", kAgra, kPradhan, 1);
        can_frm *w = open("mrp82");
        triggerAction("mup41");
        QCOMPARE(shell::mode, QStringLiteral("up"));
        QCOMPARE(window("can_frm"), w);
        DataReport *r = print(w, kAgra, "2005", "Can_Det_Rep82");
        QVERIFY(r);
        QCOMPARE(texts(r->CRViewer1->pageModel(), "SNM"), QStringList({kPradhan}));
    }

    // The report button of an update window opens the window for its return and prints it;
    // the update window stays in update mode, so its next save replaces the row.
    void reportButtonOfUpdateWindow_data() { variants(); }
    void reportButtonOfUpdateWindow()
    {
        QFETCH(int, variant);
        const Variant &v = kVariants[variant];
        storeRow(v, "2005", kAgra, kPradhan, 1);
        triggerAction(v.updateItem);
        auto *button = control<forms::CommandButton>(v.entry, "Command2");
        QVERIFY(button);
        button->click();
        auto *w = static_cast<can_frm *>(window("can_frm"));
        QVERIFY(w);
        QCOMPARE(w->variant(), QString::fromLatin1(v.code));
        QVERIFY(print(w, kAgra, "2005", v.report));
        forms::Form *entry = window(v.entry);
        triggerAction(v.updateItem); // brings the update window forward as it was
        QCOMPARE(window(v.entry), entry);
        auto *save = control<forms::CommandButton>(v.entry, "Command6");
        QVERIFY(save);
        auto *year = control<forms::ComboBox>(v.entry, "Combo1");
        auto *district = control<forms::ComboBox>(v.entry, "Combo2");
        auto *post = control<forms::ComboBox>(v.entry, "Combo3");
        auto *first = control<forms::TextBox>(v.entry, "Text1");
        activate();
        year->setFocus();
        year->setText("2005");
        district->setFocus();
        district->setText(kAgra);
        post->setFocus();
        post->setText(kPradhan);
        first->setFocus();
        QCOMPARE(first->text(), QStringLiteral("1"));
        first->setText("7");
        forms::clearShownMessages();
        save->click();
        QCOMPARE(forms::shownTexts(), QStringList({"Record Update"}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM %1").arg(v.table)).toInt(), 1);
    }

    // Shown for another return while open, the window loads afresh; for the same return it is
    // only brought forward.
    void reinitialisesForAnotherReturn()
    {
        can_frm *w = open("mrp8");
        w->Combo1->setText(kAgra);
        QCOMPARE(open("mrp8"), w);
        QCOMPARE(w->Combo1->text(), kAgra);
        w = open("mrp81");
        QCOMPARE(w->variant(), QStringLiteral("81"));
        QCOMPARE(w->Combo1->text(), QString());
        QCOMPARE(items(w->Combo2).size(), 6);
    }

    // A load that fails says so; the window stays open with the years.
    void failingLoad()
    {
        db::execute(QStringLiteral("DROP TABLE Dist"));
        forms::queueAnswer(forms::vbOK);
        can_frm *w = open("mrp8");
        QVERIFY(w);
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().last().contains("Dist", Qt::CaseInsensitive));
        QCOMPARE(items(w->Combo1), QStringList());
        QCOMPARE(items(w->Combo2).size(), 6);
    }
};

QTEST_MAIN(TestCanFrm)
#include "tst_can_frm.moc"
