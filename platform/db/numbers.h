// The number rules of typed and stored figures, apart from the database itself: windows that only
// read or show figures include this, not the database layer.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace db {

// The leading-number rule: blanks, tabs and line feeds anywhere are ignored, then a sign,
// digits, one decimal point and an exponent (E or D) are read up to the first other
// character; "&H" / "&O" read hexadecimal / octal; anything else reads 0.
double val(const QString &text);
// The shortest decimal text of a number: 12, 0.5, -3.25 (integers never as 1E+15).
QString numText(double value);

// Figures a save stores are smaller than 10^15 in size and have at most 15 significant digits:
// such a figure, and sums of such figures, are held exactly and written back as typed.
inline constexpr double kFigureLimit = 1e15;
inline constexpr int kFigureDigits = 15;

// How a save reads the figure typed into a box.
struct FigureReading
{
    bool emptyIsZero = false; // an empty box counts 0; otherwise it is refused
    // Read in the grammar of val(), wholly: blanks anywhere are skipped and "&H" / "&O" numbers
    // are taken; otherwise a plain decimal number with blanks only around it.
    bool leadingNumberGrammar = false;
    double limit = kFigureLimit; // the column holds figures smaller than this in size
};

// The number a text is when it is wholly one number: in the grammar of val() with
// leadingNumberGrammar, else a plain decimal number (sign, digits with one point, exponent) with
// blanks around it. Nothing for any other text, an empty one too.
std::optional<double> wholeNumber(const QString &text, bool leadingNumberGrammar = false);

// The figure of a box as a save stores it. Throws db::BoxRefusal with a message naming the box
// ("votes: \"1,234\" is not a number.") when the text is not wholly a number, is empty (unless
// it counts 0), or cannot be held exactly (see kFigureLimit, or reading.limit when smaller).
double typedFigure(const QString &text, const QString &box, const FigureReading &reading = {});

// A figure as it is bound to a statement: whole numbers as integers.
QVariant figureValue(double value);

// The integer that an integer column holds equal to the text, as the embedded file compares a
// text with such a column ("7", " 7 ", "7.0" are 7); none for a text that no integer equals (an
// empty one, "7.5", "x"). A read binds the integer, never the text: the server refuses a text
// its column cannot take, and no stored row matches it.
std::optional<qint64> integerKey(const QString &text);

} // namespace db
