/*
 * Prints the loaded layout of each report named in DUMP_REPORTS to standard output as one heading
 * line, then its bands in order with their controls indented beneath; it compares nothing.
 */
#include "report.h"
#include <QtTest>
#include <cstdio>
class Dump : public QObject
{
    Q_OBJECT
private slots:
    void dump()
    {
        // Names are split at commas without trimming, so "a, b" asks for "a" and " b"; an unset
        // variable still gives one empty name, not an empty list.
        const QStringList names = qEnvironmentVariable("DUMP_REPORTS").split(',');
        for (const QString &n : names) {
            const report::Layout l = report::loadDefinition(n);
            QString out;
            QTextStream s(&out);
            s << "== " << n << " " << l.name << "|" << l.caption << "|" << l.view << "|" << l.dataMember << "|"
              << l.orderBy.join(',') << "|" << l.groupBy.join(',') << "|" << l.pageWidth << "x" << l.pageHeight
              << "|" << l.marginLeft << "," << l.marginRight << "," << l.marginTop << "," << l.marginBottom << "\n";
            for (int b = 0; b < int(l.bands.size()); ++b) {
                const report::Band &band = l.bands[b];
                s << " band " << b << " h=" << band.height << " np=" << band.newPageBefore << " rep=" << band.repeatOnNewPage << "\n";
                // Kind, function and alignment print as their underlying integers, so renumbering
                // those values changes the dump.
                for (const report::Control &c : band.controls)
                    s << "  " << c.name << " k=" << int(c.kind) << " " << c.left << "," << c.top << "," << c.width << "," << c.height
                      << " cap=" << c.caption << " f=" << c.field << " fn=" << int(c.function) << " a=" << int(c.alignment)
                      << " font=" << c.font.face << "/" << c.font.size << "/" << c.font.bold << "/" << c.font.underline
                      << " wrap=" << c.wrap << " lw=" << c.lineWidth << "\n";
            }
            // The stream buffers its text; without the flush, out could still lack some of it when
            // printed.
            s.flush();
            std::fputs(out.toUtf8().constData(), stdout);
        }
    }
};
QTEST_MAIN(Dump)
#include "dump.moc"
