#include "seats_members/declarationpages.h"

#include "platform/forms/storedcolumns.h"

namespace seats_members {

forms::TextBox *declarationBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *box = new forms::TextBox(parent, name);
    box->setKrutiFont(true);
    box->setGeometry(geometry);
    return box;
}

void storedIn(const QList<forms::TextBox *> &boxes, const QString &table,
              const QStringList &columns)
{
    Q_ASSERT(boxes.size() == columns.size());
    for (qsizetype i = 0; i < boxes.size(); ++i)
        forms::storedIn({{boxes.at(i), table + u'.' + columns.at(i)}});
}

forms::Label *declarationLabel(QWidget *parent, const QString &name, const QString &caption,
                               const QRect &geometry, bool kruti)
{
    auto *label = new forms::Label(parent, name, caption);
    if (kruti)
        label->setKrutiFont(true, 11);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

QStringList texts(const QList<forms::TextBox *> &boxes)
{
    QStringList out;
    out.reserve(boxes.size());
    for (const forms::TextBox *box : boxes)
        out << box->text();
    return out;
}

} // namespace seats_members
