#include "results/resultprint.h"

#include "platform/db/db.h"

namespace results {

namespace {

// What each sheet prints from: its table, the view re-created for it and the report definition
// reading that view.
struct SheetNames
{
    const char *table;
    const char *view;
    const char *report;
};

// In the order of ResultSheet.
constexpr SheetNames kSheets[] = {
    {"Result_Pradhan", "temp_pradhan", "Result_Pradhan"},
    {"Result_Wardmember", "temp_mem", "Result_mem"},
    {"Result_bdcmember", "temp_bdc", "Result_bdc"},
    {"Result_Pres", "temp_pres", "Result_Pres"},
    {"Result_Zilamember", "Result_temp", "Result_Zilamem"},
};
static_assert(std::size(kSheets) == std::size_t(ResultSheet::ZilaMembers) + 1);

const SheetNames &names(ResultSheet sheet)
{
    return kSheets[std::size_t(sheet)];
}

} // namespace

QString sheetTable(ResultSheet sheet)
{
    return QLatin1String(names(sheet).table);
}

QString sheetView(ResultSheet sheet)
{
    return QLatin1String(names(sheet).view);
}

QString sheetReport(ResultSheet sheet)
{
    return QLatin1String(names(sheet).report);
}

bool sheetHasBlock(ResultSheet sheet)
{
    return sheet == ResultSheet::Pradhan || sheet == ResultSheet::WardMember ||
           sheet == ResultSheet::BdcMember;
}

QStringList resultBlocks(ResultSheet sheet, const QString &district)
{
    return db::column(QStringLiteral("SELECT DISTINCT tah FROM %1 WHERE dist = ? ORDER BY tah")
                          .arg(sheetTable(sheet)),
                      {district});
}

QStringList resultPrintYears(ResultSheet sheet, const QString &district, const QString &block)
{
    if (sheetHasBlock(sheet))
        return db::column(
            QStringLiteral("SELECT DISTINCT yr FROM %1 WHERE dist = ? AND tah = ? ORDER BY yr")
                .arg(sheetTable(sheet)),
            {district, block});
    return db::column(QStringLiteral("SELECT DISTINCT yr FROM %1 WHERE dist = ? ORDER BY yr")
                          .arg(sheetTable(sheet)),
                      {district});
}

QString viewYear(const QString &yearText)
{
    return db::numText(db::val(yearText));
}

void createResultView(ResultSheet sheet, const QString &district, const QString &block,
                      const QString &yearText)
{
    // The zila panchayat member table keeps its year as an integer; the others keep it as text,
    // compared with the year's number written as text (a bare number would not compare with a
    // text column on every database).
    const QString year =
        sheet == ResultSheet::ZilaMembers ? viewYear(yearText) : db::quote(viewYear(yearText));
    QString where = QStringLiteral("dist = %1").arg(db::quote(district));
    if (sheetHasBlock(sheet))
        where += QStringLiteral(" AND tah = %1").arg(db::quote(block));
    where += QStringLiteral(" AND yr = %1").arg(year);
    db::recreateView(sheetView(sheet),
                     QStringLiteral("SELECT * FROM %1 WHERE %2").arg(sheetTable(sheet), where));
}

} // namespace results
