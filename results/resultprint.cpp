#include "results/resultprint.h"

#include "platform/db/db.h"

namespace results {

QString sheetTable(ResultSheet sheet)
{
    switch (sheet) {
    case ResultSheet::Pradhan:
        return QStringLiteral("Result_Pradhan");
    case ResultSheet::WardMember:
        return QStringLiteral("Result_Wardmember");
    case ResultSheet::BdcMember:
        return QStringLiteral("Result_bdcmember");
    case ResultSheet::Presidents:
        return QStringLiteral("Result_Pres");
    case ResultSheet::ZilaMembers:
        return QStringLiteral("Result_Zilamember");
    }
    return {};
}

QString sheetView(ResultSheet sheet)
{
    switch (sheet) {
    case ResultSheet::Pradhan:
        return QStringLiteral("temp_pradhan");
    case ResultSheet::WardMember:
        return QStringLiteral("temp_mem");
    case ResultSheet::BdcMember:
        return QStringLiteral("temp_bdc");
    case ResultSheet::Presidents:
        return QStringLiteral("temp_pres");
    case ResultSheet::ZilaMembers:
        return QStringLiteral("Result_temp");
    }
    return {};
}

QString sheetReport(ResultSheet sheet)
{
    switch (sheet) {
    case ResultSheet::Pradhan:
        return QStringLiteral("Result_Pradhan");
    case ResultSheet::WardMember:
        return QStringLiteral("Result_mem");
    case ResultSheet::BdcMember:
        return QStringLiteral("Result_bdc");
    case ResultSheet::Presidents:
        return QStringLiteral("Result_Pres");
    case ResultSheet::ZilaMembers:
        return QStringLiteral("Result_Zilamem");
    }
    return {};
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
