// The number rules of typed and stored figures, apart from the database itself: windows that only
// read or show figures include this, not the database layer.
#pragma once

#include <QString>

namespace db {

// The leading-number rule: blanks, tabs and line feeds anywhere are ignored, then a sign,
// digits, one decimal point and an exponent (E or D) are read up to the first other
// character; "&H" / "&O" read hexadecimal / octal; anything else reads 0.
double val(const QString &text);
// The shortest decimal text of a number: 12, 0.5, -3.25 (integers never as 1E+15).
QString numText(double value);

} // namespace db
