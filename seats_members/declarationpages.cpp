#include "seats_members/declarationpages.h"

namespace seats_members {

namespace {
constexpr int kTextWidth = 255; // the width of the declaration's text columns
} // namespace

forms::TextBox *declarationBox(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *box = new forms::TextBox(parent, name);
    box->setKrutiFont(true);
    box->setMaxLength(kTextWidth);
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
