#include "seats_members/declarationpages.h"

#include "platform/forms/storedcolumns.h"

namespace seats_members {

forms::TextBox *declarationBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *box = new forms::TextBox(parent, name);
    box->setKrutiFont(true);
    // Each box fills a text column of the declaration's tables (NOMINATION, NOM1 to NOM6), all
    // as wide as the candidate's name.
    forms::storedIn({{box, "NOMINATION.cand_nm"}});
    box->setGeometry(geometry);
    return box;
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
