#include "geolists.h"

#include "db.h"

namespace geography {

void fillCombo(forms::ComboBox *box, const QStringList &names)
{
    box->clear();
    for (const QString &name : names)
        box->addItem(name);
}

void fillList(forms::ListView *list, const QString &sql)
{
    QList<QStringList> rows;
    const int columns = list->columnCount();
    db::Statement s(sql);
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList cells;
        cells.reserve(columns);
        for (int c = 0; c < columns; ++c)
            cells << s.text(c);
        rows << cells;
    }
    list->setRows(rows);
}

} // namespace geography
