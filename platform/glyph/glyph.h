// Hindi text in the 8-bit glyph encoding of the "Kruti Dev" fonts: the stored text is the
// sequence of glyph codes (the Windows-1252 reading of each byte). It is shown as Unicode
// Devanagari; in the database and in every comparison it stays exactly as stored.
#pragma once

#include <QFont>
#include <QString>

namespace glyph {

// Glyph codes -> Unicode Devanagari (NFC), for display and print only.
QString toUnicode(const QString &codes);
// Unicode Devanagari -> glyph codes, for text typed through an input method or pasted as
// Unicode. Text that is not Devanagari passes through unchanged.
QString fromUnicode(const QString &unicode);

// The font that shows converted Hindi text (Noto Sans Devanagari), at a point size.
QFont hindiFont(qreal pointSize = 12);

// Show glyph boxes as their raw codes instead of Devanagari (for staff who check stored values).
void setShowRawCodes(bool on);
bool showRawCodes();

} // namespace glyph
