#include "placeform.h"

#include "db.h"
#include "filters.h"

namespace geography {

void fillPlaceList(forms::ListView *list, const QString &sql, const QList<int> &columns)
{
    QList<QStringList> rows;
    db::Statement s(sql);
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList cells;
        cells.reserve(columns.size());
        for (int c : columns)
            cells << s.text(c);
        rows << cells;
    }
    list->setRows(rows);
}

void openingQuotesIn(forms::TextBox *box)
{
    const QString filtered = shell::openingQuotes(box->text());
    if (filtered != box->text())
        box->setText(filtered);
}

bool noneBlank(const QList<std::pair<QWidget *, QString>> &boxes)
{
    for (const auto &[box, message] : boxes) {
        if (box->property("value").toString().isEmpty()) {
            forms::MsgBox(message);
            box->setFocus();
            return false;
        }
    }
    return true;
}

bool askModifyOrDelete(const QString &code)
{
    return forms::MsgBox(QStringLiteral("Do you want to Modify Or Delete the record of No.=") +
                             code,
                         forms::vbOKCancel, QStringLiteral("Modify Or Delete")) == forms::vbOK;
}

QString noPlaceChosenText()
{
    return QStringLiteral("No polling place is chosen: double-click a place in the list and "
                          "answer OK first.");
}

} // namespace geography
