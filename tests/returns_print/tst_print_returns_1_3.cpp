// Printing returns 1 to 3(4) and the members' report: the lists of each choice window per
// return, the boxes a return does not use, the print of each return into its own report, and
// the page model of each layout family (layout A totals, the row counts of 2(1)-A, the seat
// groups of 3(1) to 3(3), 3(4) without totals, the members' report without footer).
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/forms/msgbox.h"
#include "platform/glyph/glyph.h"
#include "returns_print/can_rep_frm.h"
#include "returns_print/dataenvironment.h"
#include "returns_print/datareport.h"
#include "returns_print/per1_frm.h"
#include "returns_print/per34_rep.h"
#include "returns_print/per3_rep.h"
#include "shell/globals.h"
#include "shell/registry.h"
#include "tests/common/guitestbase.h"

using namespace returns_print;

namespace {

const QString kAgra = QStringLiteral("vkxjk");
const QString kMeerut = QStringLiteral("esjB");
const QString kBlockA = QStringLiteral("cpkSyh");
const QString kBlockB = QStringLiteral("Q.kh");

QString purposeOf(const char *code)
{
    return QString::fromUtf8(nominationReturn(QString::fromLatin1(code))->purpose);
}
QString seatGroupOf(const char *code)
{
    return QString::fromUtf8(seatGroupReturn(QString::fromLatin1(code))->seatGroup);
}

void insert(const QString &sql, const QVariantList &values)
{
    db::Statement s(sql);
    for (const QVariant &v : values)
        s.bind(v);
    s.exec();
}

// One nom_paper row; its twelve figures are base, base+1, ... base+11.
void storeNomPaper(const QString &dnm, const QString &purpose, const QString &snm,
                   const QString &yr, int base)
{
    QVariantList v{1, dnm, purpose, snm};
    for (int i = 0; i < 12; ++i)
        v << base + i;
    v << yr;
    insert(QStringLiteral("INSERT INTO nom_paper VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"), v);
}

void store21A(const QString &yr, const QString &dnm, const QString &tnm, int s, const QString &gnm,
              int noVote)
{
    db::execute(QStringLiteral("INSERT INTO Performa21A VALUES (1,?,?,?,?,?,?,?,?,'')"),
                {yr, dnm, tnm, s, gnm, s, gnm + "-w", noVote});
}

// One Performa3 row; its twelve figures are base, base+1, ... base+11.
void storePer3(const QString &yr, const QString &dnm, const QString &tnm, const QString &gnm,
               const QString &seatnm, const QString &city, int base)
{
    QVariantList v{1, yr, dnm, tnm, gnm, seatnm};
    for (int i = 0; i < 12; ++i)
        v << base + i;
    v << "50.5"
      << "60.5" << city;
    insert(
        QStringLiteral("INSERT INTO Performa3 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        v);
}

void store34(const QString &yr, const QString &dnm, const QString &tnm, const QString &can)
{
    db::execute(QStringLiteral("INSERT INTO Performa34 VALUES (1,?,?,?,?,'to','1','win','2',"
                               "'reg','3','rem')"),
                {yr, dnm, tnm, can});
}

// A member of a ward seat of gram panchayat `gp` in district 1, block 1 (post scd).
void storeMember(int sno, const QString &name, int scd, const QString &yr)
{
    db::execute(QStringLiteral("INSERT INTO seat_details VALUES (?,1,1,'gp','7',?,'villages')"),
                {sno, scd});
    db::execute(QStringLiteral("INSERT INTO member_details (sno, seat_sno, name, fh_name, sex, "
                               "age, edu, income, yr) VALUES (?,?,?,'father','iq0',40,'edu',"
                               "'12000',?)"),
                {sno, QString::number(sno), name, yr});
}

QStringList namesStartingWith(const report::PageModel &m, const QString &prefix)
{
    QStringList out;
    for (const report::Page &p : m.pages)
        for (const report::TextItem &t : p.texts)
            if (t.name.startsWith(prefix))
                out << t.name;
    return out;
}

// Gives each box the focus in turn (refilling it) and sets its text.
void choose(const QList<forms::ComboBox *> &boxes, const QStringList &values)
{
    for (int i = 0; i < boxes.size(); ++i) {
        if (!boxes.at(i)->isEnabled())
            continue;
        boxes.at(i)->setFocus();
        boxes.at(i)->setText(values.at(i));
    }
}

} // namespace

class TestPrintReturns13 : public GuiTestBase
{
    Q_OBJECT

    template <typename T> T *open(const QString &item)
    {
        triggerAction(item);
        auto *w = qobject_cast<T *>(window(
            QString::fromLatin1(T::staticMetaObject.className()).section(QLatin1String("::"), -1)));
        if (w)
            activate();
        return w;
    }
    // Prints and gives the report's page model; the report must open and the window go.
    static const report::PageModel *print(ChoiceForm *w, const QString &report)
    {
        w->Command1->setFocus();
        w->Command1->click();
        DataReport *r = openDataReport(report);
        if (!r)
            return nullptr;
        if (!r->CRViewer1->errorText().isEmpty())
            qWarning() << r->CRViewer1->errorText();
        return &r->CRViewer1->pageModel();
    }

private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init() { GuiTestBase::init(); }
    void cleanup() { GuiTestBase::cleanup(); }

    // Per1_frm for each of its ten returns: the districts, the description and the years of
    // the return's own rows only; 2(1)-A without a description; the print shows the return's
    // report with its rows and none of another return's.
    void per1Returns_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        const char *rows[][3] = {
            {"mrp1", "1", "Performa-1"},      {"mrp12", "12", "Performa-1(2)"},
            {"mrp13", "13", "Performa-1(3)"}, {"mrp14", "14", "Performa-1(4)"},
            {"mrp15", "15", "Performa-1(5)"}, {"mrp16", "16", "Performa-1(6)"},
            {"mrp21", "21", "Performa-2(1)"}, {"mrp22", "22", "Performa-2(2)"},
            {"mrp23", "23", "Performa-2(3)"}, {"mrp21a", "21a", "Performa-2(1)(A)"}};
        for (const auto &r : rows)
            QTest::newRow(r[1]) << r[0] << r[1] << r[2];
    }
    void per1Returns()
    {
        QFETCH(QString, item);
        QFETCH(QString, code);
        QFETCH(QString, caption);
        const bool unopposed = code == QLatin1String("21a");
        const QString other = code == QLatin1String("1") ? purposeOf("12") : purposeOf("1");
        // The return's rows in Agra (two years); another return's in Agra and Meerut.
        if (unopposed) {
            store21A("2005", kAgra, kBlockA, 1, "own", 3);
            store21A("2006", kAgra, kBlockA, 2, "own next year", 3);
        } else {
            storeNomPaper(kAgra, purposeOf(qPrintable(code)), "own", "2005", 1);
            storeNomPaper(kAgra, purposeOf(qPrintable(code)), "own next year", "2006", 1);
        }
        storeNomPaper(kAgra, other, "other", "2007", 1);
        storeNomPaper(kMeerut, other, "other", "2005", 1);

        auto *w = open<Per1_frm>(item);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa1....."));
        QCOMPARE(items(w->Combo1), QStringList({kAgra}));
        QCOMPARE(w->Combo3->isEnabled(), !unopposed);
        QCOMPARE(w->label("Label3")->isEnabled(), !unopposed);
        choose({w->Combo1, w->Combo3, w->Combo4}, {kMeerut, QString(), QString()});
        QCOMPARE(items(w->Combo4), QStringList());
        if (!unopposed)
            QCOMPARE(items(w->Combo3), QStringList());
        choose({w->Combo1, w->Combo3, w->Combo4},
               {kAgra, unopposed ? QString() : purposeOf(qPrintable(code)), "2005"});
        if (!unopposed)
            QCOMPARE(items(w->Combo3), QStringList({purposeOf(qPrintable(code))}));
        QCOMPARE(items(w->Combo4), QStringList({"2005", "2006"}));

        const QString report = QString::fromLatin1(nominationReturn(code)->report);
        const report::PageModel *m = print(w, report);
        QVERIFY(m);
        QTRY_VERIFY(!window("Per1_frm"));
        QCOMPARE(openDataReport(report)->windowTitle(), caption);
        QCOMPARE(texts(*m, "dnm"), QStringList({kAgra}));
        QCOMPARE(texts(*m, unopposed ? "gnm_nir" : "SNM"), QStringList({"own"}));
    }

    // Layout A: the sums under columns 3 to 14 are the column sums of every row; the stored
    // totals print as stored; serial column blank; caption and signature in the footer.
    void layoutATotals()
    {
        const QString purpose = purposeOf("14");
        // Rows come in the database's order (here the order of the post names).
        storeNomPaper(kAgra, purpose, "iz/kku", "2005", 1);
        storeNomPaper(kAgra, purpose, "izeq[k", "2005", 10);
        storeNomPaper(kAgra, purpose, "lnL;", "2005", 100);
        auto *w = open<Per1_frm>("mrp14");
        choose({w->Combo1, w->Combo3, w->Combo4}, {kAgra, purpose, "2005"});
        const report::PageModel *m = print(w, "Can_Det_Rep14");
        QVERIFY(m);
        const QStringList fields = {"TOT_SEAT", "ST_L",  "ST_O",  "SC_L",  "SC_O",  "OBC_L",
                                    "OBC_O",    "ALL_L", "TOT_L", "TOT_R", "TOT_U", "TOTAL"};
        for (int i = 0; i < fields.size(); ++i) {
            QCOMPARE(texts(*m, fields.at(i)),
                     QStringList({QString::number(1 + i), QString::number(10 + i),
                                  QString::number(100 + i)}));
            QCOMPARE(texts(*m, "Total_" + fields.at(i)),
                     QStringList({QString::number(111 + 3 * i)}));
        }
        QCOMPARE(texts(*m, "Heading").size(), 1);
        QVERIFY(texts(*m, "Heading").first().startsWith(QStringLiteral("1]¼4½")));
        QCOMPARE(texts(*m, "Column1"), QStringList());
        QCOMPARE(texts(*m, "ColumnNo14"), QStringList({"14"}));
        QCOMPARE(texts(*m, "Span2"), QStringList({"vuq0 tkfr"}));
        QCOMPARE(texts(*m, "TotalCaption"), QStringList({";ksx"}));
        QCOMPARE(texts(*m, "Signature"), QStringList({"ftyk fuokZpu vf/kdkjh"}));
    }

    // Layout B: the footer counts the rows under columns 4 and 5 (not the sum of the no-vote
    // figures); the unnumbered serial column leaves its number cell empty.
    void layoutBCountsRows()
    {
        // Rows come in the database's order (here by block, then place).
        store21A("2005", kAgra, kBlockB, 1, "g1", 5);
        store21A("2005", kAgra, kBlockA, 2, "g2", 7);
        store21A("2005", kAgra, kBlockA, 3, "g3", 0);
        auto *w = open<Per1_frm>("mrp21a");
        choose({w->Combo1, w->Combo3, w->Combo4}, {kAgra, QString(), "2005"});
        const report::PageModel *m = print(w, "Can_Det_Rep21A");
        QVERIFY(m);
        QCOMPARE(texts(*m, "gnm_nir"), QStringList({"g1", "g2", "g3"}));
        QCOMPARE(texts(*m, "tnm"), QStringList({kBlockB, kBlockA, kBlockA}));
        QCOMPARE(texts(*m, "s1"), QStringList({"1", "2", "3"}));
        QCOMPARE(texts(*m, "Total_gnm_lad"), QStringList({"3"}));
        QCOMPARE(texts(*m, "Total_no_vot"), QStringList({"3"}));
        QCOMPARE(namesStartingWith(*m, "Total_").size(), 2);
        QCOMPARE(texts(*m, "ColumnNo2"), QStringList());
        QCOMPARE(texts(*m, "ColumnNo3"), QStringList({"2"}));
        QCOMPARE(texts(*m, "ColumnNo7"), QStringList({"6"}));
        QCOMPARE(texts(*m, "Signature").size(), 1);
    }

    // A gram panchayat name too long for its place in the row is printed whole on further
    // lines in its own size, and the row grows to hold it.
    void longPlaceNamePrintsWhole()
    {
        const QString name =
            QStringLiteral("jkeiqj dyka ckcw y[kuÅ ekfudiqj jkuhxat dVjk ").repeated(2);
        store21A("2005", kAgra, kBlockA, 1, name.trimmed(), 0);
        auto *w = open<Per1_frm>("mrp21a");
        choose({w->Combo1, w->Combo3, w->Combo4}, {kAgra, QString(), "2005"});
        const report::PageModel *m = print(w, "Can_Det_Rep21A");
        QVERIFY(m);
        const report::Page &page = m->pages.first();
        const report::TextItem *cell = nullptr;
        for (const report::TextItem &t : page.texts)
            if (t.name == QLatin1String("gnm_nir"))
                cell = &t;
        QVERIFY(cell);
        QCOMPARE(cell->font.size, 12.0);
        QVERIFY(cell->lines.size() > 1);
        QCOMPARE(cell->lines.join(QLatin1Char(' ')), glyph::toUnicode(name.trimmed()));
        for (const report::LineItem &l : page.lines)
            if (l.name == QLatin1String("GridRuleUnder"))
                QVERIFY(l.line.y1() >= cell->rect.bottom());
    }

    // Per3_rep for each of its four returns: lists of the return's own seat group, the block
    // box only for 3(1), and a report that lists and sums only the return's rows, although
    // 3(1) to 3(3) share the table, the body kind, the district, the block and the year.
    void per3Returns_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("place"); // the field naming the row in the report
        QTest::addColumn<QString>("sumField");
        QTest::newRow("3") << "mrp3"
                           << "3"
                           << "Performa-3"
                           << "gnm"
                           << "tot_seat_mem";
        QTest::newRow("3(1)") << "mrp31"
                              << "31"
                              << "Performa-3(1)"
                              << "gnm"
                              << "tot_lad";
        QTest::newRow("3(2)") << "mrp32"
                              << "32"
                              << "Performa-3(2)"
                              << "tnm"
                              << "tot_seat_pra";
        QTest::newRow("3(3)") << "mrp33"
                              << "33"
                              << "Performa-3(3)"
                              << "tnm"
                              << "val_vot_mem";
    }
    void per3Returns()
    {
        QFETCH(QString, item);
        QFETCH(QString, code);
        QFETCH(QString, caption);
        QFETCH(QString, place);
        QFETCH(QString, sumField);
        const char *codes[] = {"3", "31", "32", "33"};
        int base = 1;
        for (const char *c : codes) {
            const QString city = QLatin1String(c) == QLatin1String("3") ? "Y" : "N";
            const QString mark = QString::fromLatin1(c);
            storePer3("2005", kAgra, kBlockA, "r" + mark, seatGroupOf(c), city, base);
            storePer3("2005", kAgra, kBlockA, "s" + mark, seatGroupOf(c), city, base * 2);
            base *= 10;
        }
        storePer3("2006", kAgra, kBlockB, "other", seatGroupOf("31"), "N", 1);
        storePer3("2007", kMeerut, kBlockB, "other", seatGroupOf(qPrintable(code)),
                  code == "3" ? "Y" : "N", 1);

        auto *w = open<Per3_rep>(item);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa3....."));
        const bool byBlock = code == QLatin1String("31");
        QCOMPARE(w->Combo2->isEnabled(), byBlock);
        QCOMPARE(w->label("Label2")->isEnabled(), byBlock);
        QStringList districts = items(w->Combo1);
        districts.sort();
        QCOMPARE(districts, QStringList({kMeerut, kAgra}));
        choose({w->Combo1, w->Combo2, w->Combo3}, {kAgra, kBlockA, "2005"});
        if (byBlock) {
            QStringList blocks = items(w->Combo2), both{kBlockA, kBlockB};
            blocks.sort();
            both.sort();
            QCOMPARE(blocks, both);
        }
        QCOMPARE(items(w->Combo3), QStringList({"2005"}));

        const QString report = QString::fromLatin1(seatGroupReturn(code)->report);
        const report::PageModel *m = print(w, report);
        QVERIFY(m);
        QCOMPARE(openDataReport(report)->windowTitle(), caption);
        const int own = code == "3" ? 1 : code == "31" ? 10 : code == "32" ? 100 : 1000;
        if (place == QLatin1String("gnm"))
            QCOMPARE(texts(*m, "gnm"), QStringList({"r" + code, "s" + code}));
        else
            QCOMPARE(texts(*m, "tnm"), QStringList({kBlockA, kBlockA}));
        QCOMPARE(texts(*m, "tot_vot"),
                 QStringList({QString::number(own), QString::number(2 * own)}));
        const int offset = QStringList({"tot_vot", "tot_lad", "tot_seat_mem", "tot_seat_pra",
                                        "vot_mem_tot", "vot_mem_lad", "vot_pra_tot", "vot_pra_lad",
                                        "in_vot_mem", "in_vot_pra", "val_vot_mem", "val_vot_pra"})
                               .indexOf(sumField);
        QCOMPARE(texts(*m, "Total_" + sumField),
                 QStringList({QString::number(3 * own + 2 * offset)}));
        QCOMPARE(texts(*m, "Total_per_vot_mem"), QStringList()); // percentages are not summed
        QCOMPARE(texts(*m, "per_vot_mem"), QStringList({"50.5", "50.5"}));
        QCOMPARE(texts(*m, "Signature").size(), 1);
    }

    // Return 3(4): year, then the districts of the year, then their blocks; the report has no
    // totals, only the signature; the entry window's report button opens the window.
    void per34()
    {
        store34("2005", kAgra, kBlockA, "cand1");
        store34("2005", kAgra, kBlockA, "cand2");
        store34("2005", kAgra, kBlockB, "cand3");
        store34("2006", kMeerut, kBlockB, "cand4");
        auto *w = open<Per34_rep>("mrp34");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Performa34....."));
        QStringList years = items(w->Combo1);
        years.sort();
        QCOMPARE(years, QStringList({"2005", "2006"}));
        choose({w->Combo1, w->Combo2, w->Combo3}, {"2005", kAgra, kBlockA});
        QCOMPARE(items(w->Combo2), QStringList({kAgra}));
        QStringList blocks = items(w->Combo3);
        blocks.sort();
        QStringList both{kBlockA, kBlockB};
        both.sort();
        QCOMPARE(blocks, both);
        const report::PageModel *m = print(w, "Can_Det_Rep34");
        QVERIFY(m);
        QCOMPARE(texts(*m, "can_nm"), QStringList({"cand1", "cand2"}));
        QCOMPARE(texts(*m, "tnm"), QStringList({kBlockA}));
        QCOMPARE(texts(*m, "seatno2"), QStringList({"3", "3"}));
        QCOMPARE(namesStartingWith(*m, "Total"), QStringList());
        QCOMPARE(texts(*m, "Signature").size(), 1);

        triggerAction("mnp34");
        auto *button = control<forms::CommandButton>("Performa34", "Command2");
        QVERIFY(button);
        button->click();
        QVERIFY(qobject_cast<Per34_rep *>(window("Per34_rep")));
        QVERIFY(window("Performa34"));
    }

    // The members' report: shown by name; the lists follow the choices above them; one row
    // per member of the post, block and year; no footer figures and no signature.
    void membersReport()
    {
        db::execute(QStringLiteral("INSERT INTO Dist VALUES (1, ?)"), {kAgra});
        db::execute(QStringLiteral("INSERT INTO Tah VALUES (1, 1, ?)"), {kBlockA});
        storeMember(1, "member one", 2, "2005");
        storeMember(2, "member two", 2, "2005");
        storeMember(3, "pradhan", 1, "2005");
        storeMember(4, "later", 2, "2010");
        shell::showWindow(QStringLiteral("Can_rep_frm"));
        auto *w = qobject_cast<Can_rep_frm *>(window("Can_rep_frm"));
        QVERIFY(w);
        activate();
        QCOMPARE(items(w->Combo1), QStringList({kAgra}));
        const QString member = QStringLiteral("lnL; xzke iapk;r");
        choose({w->Combo1, w->Combo2, w->Combo3, w->Combo4}, {kAgra, kBlockA, member, "2005"});
        QCOMPARE(items(w->Combo2), QStringList({kBlockA}));
        QCOMPARE(items(w->Combo3).size(), 2);
        QVERIFY(items(w->Combo3).contains(member));
        QStringList years = items(w->Combo4);
        years.sort();
        QCOMPARE(years, QStringList({"2005", "2010"}));
        const report::PageModel *m = print(w, "Mem_Rep");
        QVERIFY(m);
        QCOMPARE(openDataReport("Mem_Rep")->windowTitle(),
                 QStringLiteral("Candidate/Member Details Report"));
        QCOMPARE(texts(*m, "name"), QStringList({"member one", "member two"}));
        QCOMPARE(texts(*m, "snm"), QStringList({member}));
        QCOMPARE(texts(*m, "wno"), QStringList({"7", "7"}));
        QCOMPARE(namesStartingWith(*m, "Total"), QStringList());
        QCOMPARE(texts(*m, "Signature"), QStringList());
    }

    // Shown for another return while open, a window loads afresh: purpose or seat group,
    // lists and enabled boxes are those of the return now named.
    void reinitialisesForAnotherReturn()
    {
        store21A("2005", kMeerut, kBlockA, 1, "g", 0);
        storeNomPaper(kAgra, purposeOf("1"), "p", "2005", 1);
        auto *w = open<Per1_frm>("mrp21a");
        QCOMPARE(items(w->Combo1), QStringList({kMeerut}));
        QVERIFY(!w->Combo3->isEnabled());
        w = open<Per1_frm>("mrp1");
        QCOMPARE(w->purpose_text, purposeOf("1"));
        QCOMPARE(items(w->Combo1), QStringList({kAgra}));
        QVERIFY(w->Combo3->isEnabled() && w->label("Label3")->isEnabled());

        storePer3("2005", kAgra, kBlockA, "g", seatGroupOf("31"), "N", 1);
        auto *p = open<Per3_rep>("mrp31");
        QVERIFY(p->Combo2->isEnabled());
        p = open<Per3_rep>("mrp32");
        QCOMPARE(p->seat_text, seatGroupOf("32"));
        QCOMPARE(items(p->Combo1), QStringList());
        QVERIFY(!p->Combo2->isEnabled());
    }

    // A load whose query fails says so and keeps the program and the window.
    void failingLoads_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::newRow("Per1_frm") << "mrp12"
                                  << "Per1_frm"
                                  << "nom_paper";
        QTest::newRow("Per3_rep") << "mrp33"
                                  << "Per3_rep"
                                  << "Performa3";
        QTest::newRow("Per34_rep") << "mrp34"
                                   << "Per34_rep"
                                   << "Performa34";
    }
    void failingLoads()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, table);
        db::execute("DROP TABLE " + table);
        forms::queueAnswer(forms::vbOK);
        triggerAction(item);
        QCOMPARE(forms::shownTexts().size(), 1);
        QVERIFY(forms::shownTexts().last().contains(table, Qt::CaseInsensitive));
        QVERIFY(this->window(window));
    }
};

QTEST_MAIN(TestPrintReturns13)
#include "tst_print_returns_1_3.moc"
