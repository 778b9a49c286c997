// Prints return 9(1) of a district with 5,000 rows of material (among 20,000 of other districts
// and years) from its choice window to a finished PDF, and times it.
//   bench_returns_print_by_year                 the times
//   bench_returns_print_by_year <folder>        also writes returns 7, 1(1), 8, 8(1), 8(2),
//                                               9(1), 9(2) and 10 of one district as PDFs into
//                                               the folder (Can_Det_Rep7.pdf, ...)
#include "platform/db/db.h"
#include "platform/forms/forms.h"
#include "returns_print/can_frm.h"
#include "returns_print/dataenvironment.h"
#include "returns_print/datareport.h"
#include "returns_print/per7_rep.h"
#include "shell/globals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace returns_print;

namespace {

// The small district whose returns become PDFs; the next one holds the 5,000 rows that are timed.
const QString kLucknow = QStringLiteral("y[kuÅ");
const QString kAgra = QStringLiteral("vkxjk");
const QString kBlock = QStringLiteral("cD'kh dk rkykc");
const QStringList kPosts = {"iz/kku xzke iapk;r", "lnL; xzke iapk;r", "lnL; {ks«k iapk;r",
                            "lnL; ftyk iapk;r", "izeq[k {ks«k iapk;r"};
const QStringList kMaterial = {
    "ernku isVh", "ernku LØhu", "ve`V L;kgh", "eqgj", "ernku vf/kdkjh dh Mk;jh",
    "lhy",        "fyQkQk",     "ykyVsu"};
const QStringList kStates = {"lqjf{kr", "ejEer ;ksX;", "vuqi;ksxh", "Hk.Mkj x`g esa lqjf{kr"};
const QStringList kRecords = {"izi«k 1 ¼ukekadu i«k½", "izi«k 7 ¼izR;kf'k;ksa dh lwph½",
                              "ernku iaftdk", "er xq.kuk iaftdk", "izi«k 18 ¼ifj.kke½"};

// Binds the values in list order, so a list must have one value per question mark, in the order of
// the table's columns.
void insert(const QString &sql, const QVariantList &values)
{
    db::Statement s(sql);
    for (const QVariant &v : values)
        s.bind(v);
    s.exec();
}

// Stores one row of material with figures that never increase from left to right. For n = 60:
// total 260, used 260 - 10 = 250, and the last figure 250 - 4 = 246. The total is at least 200 and
// at most 55 is taken off, so none reaches zero.
void store91(int n, const QString &dnm, const QString &yr)
{
    const int tot = 200 + n % 300, used = tot - n % 50;
    insert(QStringLiteral("INSERT INTO Performa91 VALUES (?,?,?,?,?,?,?,?)"),
           {n, yr, dnm, kMaterial.at(n % kMaterial.size()), tot, used, used - n % 7,
            kStates.at(n % kStates.size())});
}

// One district's returns as an office files them: a row per post, material or record.
void storeDistrict(const QString &dnm)
{
    for (int i = 0; i < kPosts.size(); ++i) {
        const QString &post = kPosts.at(i);
        // Runs from 188 for the first post down to 40 for the fifth. The 4 is the last index of
        // kPosts: a sixth post would get 3 and a seventh a negative number.
        const int c = 40 + 37 * (4 - i); // more candidates for the lower posts
        // Counts and sums must agree. For c = 188: 200 at 100 give 20000 and 188 at 500 give
        // 94000, which splits into 47 with 23500 and 141 with 70500.
        insert(QStringLiteral("INSERT INTO Performa7 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
               {i + 1, "2005", dnm, kBlock, post, c + 12, (c + 12) * 100, c, c * 500, c / 4,
                c / 4 * 500, c - c / 4, (c - c / 4) * 500});
        // This table takes the district second and the year last, unlike the others here. The
        // first sum is contained in the second, and the figure after them is what is left of c:
        // for c = 188 they are 71, 168 and 20. For the smallest c, 40, they are 16, 38 and 2, so
        // the remainder stays positive.
        insert(QStringLiteral("INSERT INTO PER11 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
               {i + 1, dnm, kBlock, post, c, 2, 3, c / 8, c / 6, c / 9, c / 5, c / 7,
                2 + c / 8 + c / 9 + c / 7, 3 + c / 6 + c / 5 + c / 7 + 2 + c / 8 + c / 9,
                c - (3 + c / 6 + c / 5 + c / 7 + 2 + c / 8 + c / 9), c, "2005"});
        // The remainder takes up what integer division cuts off, so the parts add up to c: for 188
        // they are 18, 47, 47, 37 and 39. In the same way 112 and 76 make up 188.
        insert(QStringLiteral("INSERT INTO Per8 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
               {i + 1, "2005", dnm, post, c, c * 3 / 5, c - c * 3 / 5, c / 10, c / 4, c / 4, c / 5,
                c - c / 10 - c / 4 - c / 4 - c / 5, c / 2});
        insert(QStringLiteral("INSERT INTO Per81 VALUES (?,?,?,?,?,?,?,?,?,?)"),
               {i + 1, "2005", dnm, post, c, c - 3, c / 3, c / 20, c - 5, c / 15});
        insert(QStringLiteral("INSERT INTO Per82 VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
               {i + 1, "2005", dnm, post, c, c, c / 12, c, c / 40, c / 30, c / 25, c / 40});
    }
    // The row numbers 1 to 8 pick each of the eight materials once.
    for (int i = 0; i < kMaterial.size(); ++i)
        store91(i + 1, dnm, QStringLiteral("2005"));
    // The counts are stored as text and run from 120 to 260 in steps of 35.
    for (int i = 0; i < kRecords.size(); ++i)
        insert(QStringLiteral("INSERT INTO Performa92 VALUES (?,?,?,?,?,?)"),
               {i + 1, "2005", dnm, kRecords.at(i), QString::number(120 + 35 * i),
                QStringLiteral("ftyk fuokZpu dk;kZy; ds vfHkys[kkxkj esa lqjf{kr")});
    insert(QStringLiteral("INSERT INTO Performa10 VALUES (?,?,?,?,?,?,?)"),
           {1, "2005", dnm, "3", 2, "1", QStringLiteral(",d ekeyk chek dEiuh esa yfEcr")});
}

// The choice window's print, as the user does it: the window for the return, the boxes, the
// report button. Gives the report's window.
DataReport *printYearDistrict(const QString &code, const QString &dnm, const QString &block)
{
    // Set before the window is shown, so the window opens for this return.
    shell::pcode = code;
    auto *w = forms::show<Per7_rep>();
    w->Combo1->setText(QStringLiteral("2005"));
    w->Combo2->setText(dnm);
    w->Combo3->setText(block);
    w->Command1_Click();
    // The report's name is looked up from the code, so the caller can't pair the two wrongly. The
    // lookup is used without a test and needs a code that the table of returns knows.
    return openDataReport(QLatin1String(yearDistrictReturn(code)->report));
}

// The candidates' returns go through another window, which also needs shell::mode set before it is
// shown. Its boxes are in the opposite order to those above: district first, then year.
DataReport *printCandidates(const QString &code, const QString &dnm)
{
    shell::pcode = code;
    shell::mode = QStringLiteral("rep");
    auto *w = forms::show<can_frm>();
    w->Combo1->setText(dnm);
    w->Combo2->setText(QStringLiteral("2005"));
    w->Command1_Click();
    return openDataReport(QLatin1String(candidateReturn(code)->report));
}

} // namespace

// Times the print of the large district and reports it before any PDFs for the folder are made.
int main(int argc, char *argv[])
{
    // Read by Qt when QApplication is constructed, so it can't be moved below that line.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    db::setDataFile(dir.filePath(QStringLiteral("bench.db")));
    db::connect();
    {
        db::Transaction t;
        for (int i = 1; i <= 5000; ++i)
            store91(i, kAgra, QStringLiteral("2005"));
        // The number after the district's name, 0 to 49, keeps these rows out of the print even
        // where the year is 2005.
        for (int i = 1; i <= 20000; ++i)
            store91(5000 + i, kAgra + QString::number(i % 50),
                    QStringLiteral("200") + QString::number(5 + i % 3));
        storeDistrict(kLucknow);
        t.commit();
    }

    QElapsedTimer t;
    t.start();
    // The block is left empty because the rows of this return carry none.
    DataReport *r = printYearDistrict(QStringLiteral("91"), kAgra, QString());
    const qint64 print = t.elapsed();
    t.restart();
    // The file goes into the temporary folder and is deleted with it; only the time matters.
    if (!r || !r->CRViewer1->exportTo(dir.filePath(QStringLiteral("bench.pdf"))))
        return 1;
    const qint64 painted = t.elapsed();
    std::printf("return 9(1), 5,000 rows of 25,000: choice to report window (command, layout of "
                "%d pages) %lld ms; PDF of every page %lld ms\n",
                r->CRViewer1->pageCount(), (long long)print, (long long)painted);
    // Return 9(1) is printed again below for the other district, so its first window is closed
    // here, after the last use of r.
    r->unload();

    if (argc > 1) {
        const QDir out(QString::fromLocal8Bit(argv[1]));
        const char *const yearDistrict[] = {"7", "11", "91", "92", "10"};
        const char *const candidates[] = {"8", "81", "82"};
        QList<DataReport *> reports;
        // The block is passed for each code, although only the rows of returns 7 and 1(1) are
        // stored with one.
        for (const char *code : yearDistrict)
            reports << printYearDistrict(QLatin1String(code), kLucknow, kBlock);
        for (const char *code : candidates)
            reports << printCandidates(QLatin1String(code), kLucknow);
        // Export starts only after the eight prints are done, so their windows stay open together.
        // An entry may be null and is tested before use; the first failure ends the run with exit
        // code 1.
        for (DataReport *w : reports) {
            if (!w || !w->CRViewer1->exportTo(out.filePath(w->objectName() + ".pdf")))
                return 1;
            std::printf("%s: %d pages\n", qPrintable(w->objectName()), w->CRViewer1->pageCount());
        }
    }
    return 0;
}
