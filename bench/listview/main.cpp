// Fills a list view with 100,000 rows of five cells and shows it; prints the times.
#include "platform/forms/forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

// Times three things: a bulk fill, the first showing of the window and a row-by-row refill of the
// same list.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    forms::Form w(QStringLiteral("bench"));
    auto *ls = new forms::ListView(&w, QStringLiteral("ls1"));
    ls->setColumns({"cd", "sno", "nm", "fh_nm", "sex"});
    ls->setColumnKruti(2, true);
    ls->resize(800, 600);
    QList<QStringList> rows;
    rows.reserve(100000);
    // The place code changes after each 1,000 rows, so there are 100 codes; the last row has code
    // 01@02@99 and serial 100000.
    for (int i = 0; i < 100000; ++i)
        rows.append({QStringLiteral("01@02@%1").arg(i / 1000), QString::number(i + 1),
                     QStringLiteral("jke dqekj"), QStringLiteral("';ke yky"),
                     QStringLiteral("iq0")});
    QElapsedTimer t;
    t.start();
    ls->setRows(rows);
    const qint64 fill = t.elapsed();
    w.resize(820, 620);
    w.show();
    // No event loop runs here, so the pending show and paint events are handled by this call; the
    // second time still includes the fill.
    QCoreApplication::processEvents();
    const qint64 shown = t.elapsed();
    // Clearing the list counts in the third time.
    t.restart();
    ls->clear();
    for (const QStringList &r : rows)
        ls->addRow(r);
    const qint64 oneByOne = t.elapsed();
    std::printf("setRows 100000: %lld ms; shown: %lld ms; addRow x 100000: %lld ms\n",
                (long long)fill, (long long)shown, (long long)oneByOne);
    return 0;
}
