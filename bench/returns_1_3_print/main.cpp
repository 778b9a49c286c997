// Prints return 3(1) of a block with 3,000 gram panchayats (among 30,000 rows of the other seat
// groups, blocks and years) from its choice window to a finished PDF, with the bare query's
// time beside it.
//   bench_returns_1_3_print                 the times
//   bench_returns_1_3_print <folder>        also writes one return of each layout (1(4),
//                                           2(1)-A, 3, 3(1), 3(2), 3(3), 3(4)) and the members'
//                                           report of a small district as PDFs into the folder
#include "platform/db/db.h"
#include "platform/forms/forms.h"
#include "platform/report/shape.h"
#include "returns_print/can_rep_frm.h"
#include "returns_print/dataenvironment.h"
#include "returns_print/datareport.h"
#include "returns_print/per1_frm.h"
#include "returns_print/per34_rep.h"
#include "returns_print/per3_rep.h"
#include "shell/globals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace returns_print;

namespace {

// The stored rows and the texts typed into the choice windows both come from these constants, so a
// print finds its rows by exact text.
const QString kDistrict = QStringLiteral("y[kuÅ");
// The first block is the one whose returns are printed. Both this list and kPlaces are indexed
// with % 10 further down, so neither may drop below ten entries.
const QStringList kBlocks = {"cpkSyh", "Q.kh",   "vNusjk", "[kSjkx<+", "cgksg",
                             "ckg",    "tSriqj", "fiukgV", "'keakckn", "eksguykyxat"};
const QStringList kPlaces = {"jkeiqj",          "lhriqj",    "ekudiqj",    "gfjgjiqj",
                             "nsoxk¡o",         "Hkokuhiqj", "fcf\"kuiqj", "lqYrkuiqjdyW",
                             "c[k'kh dk rkykc", "vkyeuxj"};
const QStringList kPosts = {"lnL; xzke iapk;r", "iz/kku xzke iapk;r",  "lnL; {ks«k iapk;r",
                            "lnL; ftyk iapk;r", "izeq[k {ks«k iapk;r", "v/;{k ftyk iapk;r"};
// Each urban body is stored with the block at the same index, so this list must not grow longer
// than kBlocks.
const QStringList kUrban = {"uxj fuxe y[kuÅ", "uxj ikfydk ifj\"kn~ efygkckn",
                            "uxj iapk;r cD'kh dk rkykc", "uxj iapk;r eksguykyxat"};
// The order matters: the members' rows give the names from index 6 on a different sex value. The
// rows of return 3(4) use the first six.
const QStringList kNames = {"jke dqekj 'kekZ", "lqjs'k pUnz oekZ", "vfuy dqekj flag",
                            "jktsUnz izlkn",   "eksgu yky xqIrk",  "fot; dqekj ;kno",
                            "lhrk nsoh",       "deyk nsoh"};

// Takes the seat group's text from the program's own table of returns, so that stored rows carry
// exactly what the print filters by. The result of the lookup is used without a test, so the code
// must be one the table knows.
QString seatGroup(const char *code)
{
    return QString::fromUtf8(seatGroupReturn(QString::fromLatin1(code))->seatGroup);
}

// Derives a plausible row from n alone, so each run stores the same figures. For n = 10: 1270
// voters, 596 of them women, 12 seats, 825 cast, castP 835, invalid 20 and 18, leaving 805 and
// 817, with 64.96 and 65.75 per cent. Integer division cuts the fractions, and the cast figures
// stay below the number of voters. The values are positional and must follow the table's column
// order.
void storePer3(int n, const QString &yr, const QString &dnm, const QString &tnm, const QString &gnm,
               const QString &seatnm, const QString &city)
{
    const int voters = 900 + (n * 37) % 2400, women = voters * 47 / 100;
    const int seats = 9 + n % 7, cast = voters * (55 + n % 20) / 100;
    const int castP = cast + n % 11, invalid = cast / 40, invalidP = castP / 45;
    db::execute(QStringLiteral("INSERT INTO Performa3 VALUES "
                               "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {n,
                 yr,
                 dnm,
                 tnm,
                 gnm,
                 seatnm,
                 voters,
                 women,
                 seats,
                 1,
                 cast,
                 cast * 46 / 100,
                 castP,
                 castP * 47 / 100,
                 invalid,
                 invalidP,
                 cast - invalid,
                 castP - invalidP,
                 QString::number(100.0 * cast / voters, 'f', 2),
                 QString::number(100.0 * castP / voters, 'f', 2),
                 city});
}

// The choice window's print as a user does it: the window for the return, its boxes, the
// report button. Gives the report's window.
template <typename T>
DataReport *printFrom(const QString &code, const QStringList &texts, const QString &report)
{
    // The return's code is set before the window is shown, so it is already in place when the
    // window loads.
    shell::pcode = code;
    auto *w = forms::show<T>();
    // Texts are matched to the combo boxes by position, not by name, so each caller lists them in
    // its window's own order: Per34_rep gets the year first, the others get the district first. An
    // empty string keeps the place of a box that is left blank. Texts beyond the last box are
    // dropped silently.
    const QList<forms::ComboBox *> boxes = w->template findChildren<forms::ComboBox *>();
    for (int i = 0; i < texts.size() && i < boxes.size(); ++i)
        boxes.at(i)->setText(texts.at(i));
    // The button's handler is called directly, and the report window is then looked up by name;
    // callers test the pointer for null before they use it.
    w->Command1_Click();
    return openDataReport(report);
}

// Fills an empty database with a few rows for each layout that writeSamples prints. The rows are
// committed together at the end, before the first window is opened.
void storeSamples()
{
    db::Transaction t;
    // Return 1(4): one row per post, with the stored totals.
    const QString valid = QString::fromUtf8(nominationReturn(QStringLiteral("14"))->purpose);
    for (int i = 0; i < kPosts.size(); ++i) {
        // The stored totals must agree with their parts. For i = 0 the women's figures are 2 + 5 +
        // 9 + 20 = 36, the reserved ones 3 + 8 + 12 + 36 = 59, and with 40 unreserved the total is
        // 99.
        const int stl = 2 + i, sto = 3 + i, scl = 5 + 2 * i, sco = 8 + i, obl = 9 + i,
                  obo = 12 + 2 * i, all = 20 + 3 * i, unres = 40 + 5 * i;
        const int women = stl + scl + obl + all, reserved = sto + sco + obo + women;
        db::execute(QStringLiteral("INSERT INTO nom_paper VALUES "
                                   "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {i + 1, kDistrict, valid, kPosts.at(i), reserved + unres, stl, sto, scl, sco,
                     obl, obo, all, women, reserved, unres, reserved + unres, "2005"});
    }
    // Return 2(1)-A.
    for (int i = 0; i < 12; ++i)
        db::execute(QStringLiteral("INSERT INTO Performa21A VALUES (?,?,?,?,?,?,?,?,?,?)"),
                    {i + 1, "2005", kDistrict, kBlocks.at(i % kBlocks.size()), i + 1,
                     kPlaces.at(i % kPlaces.size()), i + 1, kPlaces.at((i + 3) % kPlaces.size()),
                     i % 4, i % 5 == 0 ? QStringLiteral("iqufuZokpu vko';d ugha") : QString()});
    // Returns 3 (urban bodies), 3(1) (gram panchayats of one block), 3(2) and 3(3) (blocks).
    for (int i = 0; i < kUrban.size(); ++i)
        storePer3(i + 1, "2005", kDistrict, kBlocks.at(i), kUrban.at(i), seatGroup("3"), "Y");
    // The offsets 1, 10, 30 and 50 give the four sets of rows separate number ranges; a longer
    // list must not run into the next range.
    for (int i = 0; i < kPlaces.size(); ++i)
        storePer3(i + 10, "2005", kDistrict, kBlocks.at(0), kPlaces.at(i), seatGroup("31"), "N");
    // These two returns are filed per block, so the gram panchayat name stays empty. The different
    // offsets also give the two rows of a block different figures.
    for (int i = 0; i < kBlocks.size(); ++i) {
        storePer3(i + 30, "2005", kDistrict, kBlocks.at(i), QString(), seatGroup("32"), "N");
        storePer3(i + 50, "2005", kDistrict, kBlocks.at(i), QString(), seatGroup("33"), "N");
    }
    // Return 3(4).
    for (int i = 0; i < 6; ++i)
        db::execute(QStringLiteral("INSERT INTO Performa34 VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"),
                    {i + 1, "2005", kDistrict, kBlocks.at(0), kNames.at(i), kPosts.at(i % 2),
                     QString::number(3 + i), kPosts.at(i % 2), QString::number(3 + i),
                     kPosts.at((i + 1) % 2), QString::number(7 + i),
                     i % 3 ? QString() : QStringLiteral("R;kxi«k Lohd`r")});
    // Members of the ward seats of one block.
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (1, ?)"), {kDistrict});
    // The leading numbers 1 and 1 come back in each seat_details row below, which is how the seats
    // belong to this district and block.
    db::execute(QStringLiteral("INSERT INTO Tah VALUES (1, 1, ?)"), {kBlocks.at(0)});
    // Four wards to a place: seats 1 to 4 lie in the first, 5 to 8 in the second, 9 and 10 in the
    // third. For i = 5 the seat is number 6, ward 2 of the second place.
    for (int i = 0; i < 10; ++i) {
        db::execute(QStringLiteral("INSERT INTO seat_details VALUES (?,1,1,?,?,2,?)"),
                    {i + 1, kPlaces.at(i / 4), QString::number(i % 4 + 1),
                     kPlaces.at(i / 4) + QStringLiteral("] ") + kPlaces.at((i / 4 + 5) % 10)});
        // Member i + 1 holds seat i + 1, with the seat number passed as text. The eight names wrap
        // round for the last two members.
        db::execute(QStringLiteral("INSERT INTO member_details (sno, seat_sno, name, fh_name, "
                                   "sex, age, edu, income, yr) VALUES (?,?,?,?,?,?,?,?,?)"),
                    {i + 1, QString::number(i + 1), kNames.at(i % kNames.size()),
                     kNames.at((i + 2) % kNames.size()),
                     i % kNames.size() >= 6 ? QStringLiteral("L=h") : QStringLiteral("iq0"),
                     28 + 3 * i, i % 2 ? QStringLiteral("b.VjehfM,V") : QStringLiteral("Lukrd"),
                     QString::number(24000 + 6000 * i), "2005"});
    }
    t.commit();
}

// Stores the rows, prints each return through its choice window, then exports the open report
// windows. It gives false at the first report that is missing, shows an error or can't be written;
// PDFs written before that stay in the folder.
bool writeSamples(const QDir &out)
{
    storeSamples();
    const QString yr = QStringLiteral("2005"), block = kBlocks.at(0);
    // The same lookup gave the text stored in nom_paper, so the choice matches those rows.
    const QString valid = QString::fromUtf8(nominationReturn(QStringLiteral("14"))->purpose);
    // The elements of a braced list are evaluated from left to right, which matters here because
    // each print overwrites the shared shell::pcode before it opens its window.
    const QList<DataReport *> reports = {
        printFrom<Per1_frm>("14", {kDistrict, valid, yr}, "Can_Det_Rep14"),
        printFrom<Per1_frm>("21a", {kDistrict, QString(), yr}, "Can_Det_Rep21A"),
        printFrom<Per3_rep>("3", {kDistrict, QString(), yr}, "Can_Det_Rep3"),
        printFrom<Per3_rep>("31", {kDistrict, block, yr}, "Can_Det_Rep31"),
        printFrom<Per3_rep>("32", {kDistrict, QString(), yr}, "Can_Det_Rep32"),
        printFrom<Per3_rep>("33", {kDistrict, QString(), yr}, "Can_Det_Rep33"),
        printFrom<Per34_rep>(QString(), {yr, kDistrict, block}, "Can_Det_Rep34"),
        printFrom<Can_rep_frm>(QString(), {kDistrict, block, kPosts.at(0), yr}, "Mem_Rep"),
    };
    for (DataReport *r : reports) {
        // The viewer keeps a failure as text instead of throwing it here, so a window that opened
        // is not yet proof of a finished report.
        if (!r || !r->CRViewer1->errorText().isEmpty())
            return false;
        // The file is named after the window's object name. Nothing here creates the folder.
        if (!r->CRViewer1->exportTo(out.filePath(r->objectName() + ".pdf")))
            return false;
        std::printf("%s: %d pages\n", qPrintable(r->objectName()), r->CRViewer1->pageCount());
    }
    return true;
}

} // namespace

// Has two separate modes: with a folder it writes the sample PDFs, without one it measures the
// print of the large block.
int main(int argc, char *argv[])
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first. It
    // lets the bench run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The database lives in the temporary folder, so each run starts from a new file that is
    // deleted at the end.
    db::setDataFile(dir.filePath(QStringLiteral("bench.db")));
    db::connect();
    // The program ends here when a folder is given, so the samples are not mixed with the 33,000
    // rows and no times are printed.
    if (argc > 1)
        return writeSamples(QDir(QString::fromLocal8Bit(argv[1]))) ? 0 : 1;

    {
        db::Transaction t;
        // The number appended to the place name makes 3,000 distinct gram panchayats out of ten
        // names.
        for (int i = 1; i <= 3000; ++i)
            storePer3(i, "2005", kDistrict, kBlocks.at(0), kPlaces.at(i % 10) + QString::number(i),
                      seatGroup("31"), "N");
        // The other seat groups, blocks, districts and years that the print must leave out.
        const char *groups[] = {"32", "33", "31"};
        // i % 3 picks both the year and the seat group, so group 31 falls only in 2007 here. The
        // digit appended to the district alone keeps these rows out of the print: i = 2 gives row
        // 3002, year 2007, district name plus "2", group 31.
        for (int i = 1; i <= 30000; ++i)
            storePer3(3000 + i, QStringLiteral("200") + QString::number(5 + i % 3),
                      kDistrict + QString::number(i % 4), kBlocks.at(i % 10), kPlaces.at(i % 10),
                      seatGroup(groups[i % 3]), "N");
        t.commit();
    }
    const report::ShapeCommand *c = findCommand(QStringLiteral("Per3_Grouping"));
    QElapsedTimer t;
    t.start();
    // The command's own child query is run without window or layout. Its parameters are
    // positional: district, block, year, seat group.
    const report::Rows bare =
        report::readQuery(c->childQuery, {kDistrict, kBlocks.at(0), "2005", seatGroup("31")});
    const qint64 query = t.elapsed();
    t.restart();
    // This time covers opening the choice window, filling its boxes, the command's run and the
    // layout.
    DataReport *r = printFrom<Per3_rep>("31", {kDistrict, kBlocks.at(0), "2005"}, "Can_Det_Rep31");
    const qint64 print = t.elapsed();
    t.restart();
    const QString pdf = dir.filePath(QStringLiteral("bench.pdf"));
    if (!r || !r->CRViewer1->exportTo(pdf))
        return 1;
    const qint64 painted = t.elapsed();
    // The row count comes from the bare query and should be 3,000; the 33,000 is fixed text and
    // must follow the two loops above if they change.
    std::printf("return 3(1), %lld rows of 33,000: bare query %lld ms; choice to report window "
                "(command, layout of %d pages) %lld ms; PDF of every page %lld ms\n",
                (long long)bare.rows.size(), (long long)query, r->CRViewer1->pageCount(),
                (long long)print, (long long)painted);
    return 0;
}
