// Text rules shared by the data windows.
#pragma once

#include <QString>

namespace shell {

// Apostrophe filters run when a free-text box loses the focus: in the glyph encoding an
// apostrophe is a Hindi letter, and the stored data holds it as a typographic quote.
inline QString openingQuotes(QString text) // ' -> “ (U+201C)
{
    return text.replace(u'\'', QChar(0x201C));
}
inline QString closingQuotes(QString text) // ' -> ” (U+201D)
{
    return text.replace(u'\'', QChar(0x201D));
}

} // namespace shell
