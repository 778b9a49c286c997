// Reads and lays out a report of 2,000 polling places (20 districts) from a view, then paints
// every page into a PDF; prints the times. bench_report [file.pdf] keeps the PDF.
#include "platform/db/db.h"
#include "platform/report/report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

// Measures the report in separate steps (read, group and lay out, paint), then runs the same
// report in one call. The exit code tells whether both ways gave the same number of pages.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    db::setDataFile(dir.filePath(QStringLiteral("bench.db")));
    db::connect();
    db::execute(
        "CREATE TABLE sample_rows (dnm TEXT, sno INTEGER, nm TEXT, cd TEXT, votes INTEGER)");
    {
        // A single transaction spares 2,000 separate commits, which would take far longer than the
        // inserts.
        db::Transaction t;
        const QStringList districts = {"okjk.klh", "y[kuÅ", "vkxjk", "dkuiqj", "bykgkckn"};
        // Rows fall into 20 districts of 100. Five names serve for them because the district
        // number is appended: row 1234 is district 12, name index 12 % 5 = 2, serial 35, code
        // 13@02@1234 and 834 votes.
        for (int i = 0; i < 2000; ++i)
            db::execute(
                "INSERT INTO sample_rows VALUES (?, ?, ?, ?, ?)",
                {districts.at(i / 100 % districts.size()) + QString::number(i / 100), i % 100 + 1,
                 QStringLiteral("izkFkfed fo|ky; jkeiqj d{k la[;k %1").arg(i % 9),
                 QStringLiteral("%1@02@%2").arg(i / 100 + 1, 2, 10, QLatin1Char('0')).arg(i),
                 800 + i % 400});
        t.commit();
    }
    db::recreateView("temp_sample", "SELECT * FROM sample_rows");

    auto r = report::newReport(QStringLiteral("sample"));
    QElapsedTimer t;
    t.start();
    const report::Rows rows = report::readView(r->view(), r->layout().orderBy);
    const qint64 read = t.elapsed();
    t.restart();
    const report::Dataset data = report::Dataset::fromRows(rows, r->layout().groupBy);
    const report::PageModel m = report::layoutPages(r->layout(), data);
    const qint64 laid = t.elapsed();
    t.restart();
    // The combined run reads the view again, so its time stands beside the sum of the first two.
    const report::PageModel again = r->run();
    const qint64 run = t.elapsed();
    t.restart();
    // Without an argument the PDF goes into the temporary folder, which is deleted with the
    // database when main ends.
    const QString pdf = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath("bench.pdf");
    report::exportPdf(m, pdf, r->caption());
    const qint64 painted = t.elapsed();
    std::printf("2000 rows: read view %lld ms; layout %lld ms (%lld pages); read + layout %lld ms;"
                " PDF of all pages %lld ms\n",
                (long long)read, (long long)laid, (long long)m.pages.size(), (long long)run,
                (long long)painted);
    return again.pages.size() == m.pages.size() ? 0 : 1;
}
