/*
 * Keeps on each text box, as a comma-joined dynamic property, the columns its text is saved in,
 * and narrows the box's length limit to the smallest of their widths.
 */
#include "platform/forms/storedcolumns.h"

#include "platform/db/columnwidths.h"

namespace forms {

namespace {
const char *const kProperty = "storedIn";
}

void storedIn(std::initializer_list<std::pair<TextBox *, QString>> boxes)
{
    for (const auto &[box, column] : boxes) {
        QStringList columns = box->property(kProperty).toString().split(u',', Qt::SkipEmptyParts);
        if (!column.isEmpty())
            columns << column;
        box->setProperty(kProperty, columns.join(u','));
        const int width =
            column.isEmpty() ? 0
                             : db::columnWidth(column.section(u'.', 0, 0), column.section(u'.', 1));
        // A maxLength of 0 counts as no limit yet. Widths of 40 and 25 end at 25 in either order.
        if (width > 0 && (box->maxLength() == 0 || box->maxLength() > width))
            box->setMaxLength(width);
    }
}

std::optional<QStringList> storedColumns(const TextBox *box)
{
    const QVariant v = box->property(kProperty);
    // storedIn sets the property even for "", so an invalid value means the box was never given.
    if (!v.isValid())
        return std::nullopt;
    return v.toString().split(u',', Qt::SkipEmptyParts);
}

} // namespace forms
