// Prints return 4(1) of a district with 5,000 rows (among 20,000 of other districts and kinds)
// from its choice window to a finished PDF: the choice window's print (the command's run and
// the report's layout), then the PDF of every page; the bare query's time stands beside it.
//   bench_returns_print                 the times
//   bench_returns_print <folder>        also writes the four returns of a 40-row district as
//                                       PDFs into the folder (Can_Det_Rep41.pdf, ...)
#include "platform/db/db.h"
#include "platform/forms/forms.h"
#include "platform/report/shape.h"
#include "returns_print/dataenvironment.h"
#include "returns_print/datareport.h"
#include "returns_print/per4_frm.h"
#include "shell/globals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace returns_print;

namespace {

// The large district that is timed. The second one below is the 40-row district for the PDFs, and
// its name with a number appended also serves for the rows to be left out.
const QString kAgra = QStringLiteral("vkxjk");
const QString kLucknow = QStringLiteral("y[kuÅ");
const QStringList kBlocks = {"cpkSyh", "Q.kh",    "vNusjk", "[kSjkx<+",
                             "cgksg",  "ckg",     "tSriqj", "QrsgkckndklhdjkM+h",
                             "fiukgV", "'keakckn"};
const QStringList kNames = {"jke dqekj 'kekZ", "lqjs'k pUnz oekZ", "vfuy dqekj flag",
                            "jktsUnz izlkn",   "eksgu yky xqIrk",  "fot; dqekj ;kno"};
const QStringList kPosts = {"ys[kikky", "v/;kid", "xzke fodkl vf/kdkjh", "iapk;r lfpo"};
const QStringList kDepts = {"f'k{kk foHkkx", "jktLo foHkkx", "iapk;rh jkt foHkkx"};
const QStringList kNotes = {"ernku lwph esa =qfV", "ernku dsUnz ij foyEc ls igq¡pk",
                            "ernku isVh dh lqj{kk esa ykijokgh"};
const QStringList kActs = {"psrkouh nh xbZ", "fuyfEcr fd;k x;k", "foHkkxh; dk;Zokgh izpfyr"};
const QStringList kMinisters = {"ekuuh; ea«kh] xzkE; fodkl", "ekuuh; ea«kh] flapkbZ"};
const QStringList kComplaints = {"ernkrkvksa dks /kedkus dh f'kdk;r", "'kjkc ckaVus dh f'kdk;r"};

// Stores one row with figures derived from n, so each run gives the same data. The values go in by
// position, and their number and order must match the table's columns.
void store41(int n, const QString &dnm, const QString &yr, const QString &city)
{
    db::Statement s(
        QStringLiteral("INSERT INTO Performa41 VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // e and the figure after it split what remains of a + b once c + d is taken off. For n = 5: 6
    // + 2 = 8 less 1 + 1 = 2 leaves 6, stored as e = 1, then 5, then their sum 6. For n = 9 it is
    // 3 less 6, and the three figures are held at 0 instead of going negative.
    const int a = n % 7 + 1, b = n % 3, c = n % 5 + 1, d = n % 4, e = (a + b) - (c + d) > 0 ? 1 : 0;
    const QVariantList v{n,
                         yr,
                         dnm,
                         kBlocks.at(n % kBlocks.size()),
                         a,
                         b,
                         a + b,
                         c,
                         d,
                         c + d,
                         e,
                         a + b - c - d - e > 0 ? a + b - c - d - e : 0,
                         e + (a + b - c - d - e > 0 ? a + b - c - d - e : 0),
                         n % 4 == 0 ? QStringLiteral("tk¡p tkjh gS") : QString(),
                         city};
    for (const QVariant &x : v)
        s.bind(x);
    s.exec();
}

// Gives the other three returns one row each under the same number n. The lists have different
// lengths, so their entries combine differently from row to row: n = 7 takes name 1, post 3 and
// department 1.
void storeOthers(int n, const QString &dnm, const QString &yr, const QString &city)
{
    db::execute(QStringLiteral("INSERT INTO Performa42 VALUES (?,?,?,?,?,?,?,?,?,?)"),
                {n, yr, dnm, kNames.at(n % kNames.size()), kPosts.at(n % kPosts.size()),
                 kDepts.at(n % kDepts.size()), kNotes.at(n % kNotes.size()),
                 kActs.at(n % kActs.size()), QString(), city});
    db::execute(QStringLiteral("INSERT INTO Performa5 VALUES (?,?,?,?,?,?,?,?,?)"),
                {n, yr, dnm, kNames.at(n % kNames.size()) + QStringLiteral("] xzke jkeiqj"),
                 kMinisters.at(n % kMinisters.size()), kComplaints.at(n % kComplaints.size()),
                 kActs.at(n % kActs.size()), QString(), city});
    db::execute(QStringLiteral("INSERT INTO Performa6 VALUES (?,?,?,?,?,?,?,?,?,?)"),
                {n, yr, dnm, n % 3, n % 4, n % 2, 10 + n % 9, 8 + n % 5, QString(), city});
}

// The choice window's print, as the user does it: the window for the return, district, body
// kind and year, the report button. Gives the report's window.
DataReport *printFromChoice(const QString &code, const QString &report, const QString &dnm)
{
    // The code is shared state and has to be set before the window opens; each call replaces the
    // last one.
    shell::pcode = code;
    auto *w = forms::show<Per4_frm>();
    w->Combo1->setText(dnm);
    // The body kind is typed as the window's own item text, while the rows to be printed are
    // stored with the letter N.
    w->Combo3->setText(QString::fromUtf8(kThreeTierItem));
    w->Combo4->setText(QStringLiteral("2005"));
    w->Command1_Click();
    // The window is found by the report's name. Callers test the result for null.
    return openDataReport(report);
}

} // namespace

// Times the large district first and prints the figures, then writes the small district's PDFs if
// a folder is given, so the extra prints don't affect the times.
int main(int argc, char *argv[])
{
    // Has to precede QApplication, which chooses the platform plugin when it is constructed; with
    // "offscreen" no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    db::setDataFile(dir.filePath(QStringLiteral("bench.db")));
    db::connect();
    {
        // One transaction holds the 25,040 rows of Performa41 and the small tables, since a commit
        // per row would dominate the setup.
        db::Transaction t;
        for (int i = 1; i <= 5000; ++i)
            store41(i, kAgra, QStringLiteral("2005"), QStringLiteral("N"));
        // Other districts, years and kinds that the print must leave out.
        for (int i = 1; i <= 20000; ++i)
            store41(5000 + i, kLucknow + QString::number(i % 50),
                    QStringLiteral("200") + QString::number(5 + i % 3),
                    i % 2 ? QStringLiteral("N") : QStringLiteral("Y"));
        // Numbers from 30001 stay clear of the 25,000 used above. The rows left out carry a digit
        // after the district's name, so a print for the plain name finds just these 40. The other
        // three tables are filled only here and count from 1.
        for (int i = 1; i <= 40; ++i) {
            store41(30000 + i, kLucknow, QStringLiteral("2005"), QStringLiteral("N"));
            storeOthers(i, kLucknow, QStringLiteral("2005"), QStringLiteral("N"));
        }
        t.commit();
    }

    const report::ShapeCommand *c = findCommand(QStringLiteral("Per41_Grouping"));
    QElapsedTimer t;
    t.start();
    // Runs the query inside the report's command with the same choice as the print: year,
    // district, body kind, in that order. The gap between this time and the print's is the cost of
    // the windows, the grouping and the layout.
    const report::Rows bare = report::readQuery(c->childQuery, {"2005", kAgra, "N"});
    const qint64 query = t.elapsed();

    t.restart();
    DataReport *r = printFromChoice(QStringLiteral("41"), QStringLiteral("Can_Det_Rep41"), kAgra);
    const qint64 print = t.elapsed();
    t.restart();
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    // A null window means that the report did not open; this must be tested before the page count
    // is read below.
    if (!r || !r->CRViewer1->exportTo(pdf))
        return 1;
    const qint64 painted = t.elapsed();
    // 25,040 is fixed text, the sum of 5,000, 20,000 and 40, and must be changed together with the
    // loops.
    std::printf("return 4(1), %lld rows of 25,040: bare query %lld ms; choice to report window "
                "(command, layout of %d pages) %lld ms; PDF of every page %lld ms; choice to "
                "finished PDF %lld ms\n",
                (long long)bare.rows.size(), (long long)query, r->CRViewer1->pageCount(),
                (long long)print, (long long)painted, (long long)(print + painted));
    // The same report is opened again below for another district, so the first window is closed
    // before that. r must not be used after this line.
    r->unload();

    if (argc > 1) {
        const QDir out(QString::fromLocal8Bit(argv[1]));
        // Pairs the code that the choice window works from with the report it opens; the second
        // name also becomes the file's name.
        const char *const codes[][2] = {{"41", "Can_Det_Rep41"},
                                        {"42", "Can_Det_Rep42"},
                                        {"5", "Can_Det_Rep5"},
                                        {"6", "Can_Det_Rep6"}};
        for (const auto &cr : codes) {
            DataReport *w = printFromChoice(QLatin1String(cr[0]), QLatin1String(cr[1]), kLucknow);
            // Stops with exit code 1 at the first report that fails; the PDFs already written
            // stay.
            if (!w || !w->CRViewer1->exportTo(out.filePath(QLatin1String(cr[1]) + ".pdf")))
                return 1;
            std::printf("%s: %d pages\n", cr[1], w->CRViewer1->pageCount());
        }
    }
    return 0;
}
