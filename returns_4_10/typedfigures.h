// Figures that the returns store as numbers straight from their boxes (returns 6 onward): a box
// must hold a plain number, or the row cannot be stored.
#pragma once

#include <QString>
#include <QVariant>

namespace returns_4_10 {

// The number a figure box holds, blanks around it ignored: an optional sign, digits with at
// most one decimal point, an optional exponent; whole numbers come back as integers. Throws
// db::Error with a message for the user naming the box when the box is empty, holds anything
// else, or holds a figure that cannot be stored exactly.
QVariant typedFigure(const QString &text, const QString &box);

} // namespace returns_4_10
