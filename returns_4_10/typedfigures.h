// Figures that the returns store as numbers straight from their boxes (returns 7 and 10): a box
// must hold a plain number, or the row cannot be stored.
#pragma once

#include <QString>
#include <QVariant>

namespace returns_4_10 {

// The number a figure box holds, blanks around it ignored: an optional sign, digits with at
// most one decimal point, an optional exponent. Whole numbers come back as integers. Throws
// db::Error with a message for the user when the box is empty or holds anything else.
QVariant typedFigure(const QString &text);

} // namespace returns_4_10
