// Printing of the declared results: the five kinds of result sheet, the lists their choice
// windows offer (out of the result tables) and the print views their reports read. A view holds
// every column of one result table for the chosen district, year and (for the gram and kshetra
// panchayat results) block.
#pragma once

#include <QString>
#include <QStringList>

namespace results {

enum class ResultSheet { Pradhan, WardMember, BdcMember, Presidents, ZilaMembers };

// The table a sheet prints, the view re-created for it and the report definition reading it.
QString sheetTable(ResultSheet sheet);
QString sheetView(ResultSheet sheet);
QString sheetReport(ResultSheet sheet);
// Is the sheet chosen by block as well as district and year?
bool sheetHasBlock(ResultSheet sheet);

// The blocks that have results of the sheet's table in the district, each once, in order.
QStringList resultBlocks(ResultSheet sheet, const QString &district);
// The years that have results in the district (and block, for a sheet chosen by block), each
// once, in order.
QStringList resultPrintYears(ResultSheet sheet, const QString &district, const QString &block);

// The year of a print view: the leading number of the chosen text (0 when none), as its
// shortest decimal text.
QString viewYear(const QString &yearText);

// Re-creates the sheet's view over the rows of the chosen keys (block ignored for the zila
// panchayat sheets). Throws db::Error; the view of the last print stays then.
void createResultView(ResultSheet sheet, const QString &district, const QString &block,
                      const QString &yearText);

} // namespace results
