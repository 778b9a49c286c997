// Hindi text in the 8-bit glyph encoding of the "Kruti Dev" fonts: the stored text is the
// sequence of glyph codes (the Windows-1252 reading of each byte). It is shown as Unicode
// Devanagari; in the database and in every comparison it stays exactly as stored.
//
// toUnicode() follows the glyph table krutidev010.tsv (built into the library) and these steps:
// clean-ups of doubled strokes ("aa", "ZZ", "sas", and "fZ" = "Æ"); longest-match
// tokenising, where a half letter followed by the stroke "k" is the full letter; the i-sign
// "f" moved after the consonant cluster it is typed before; the reph "Z" moved before the
// cluster it is typed after; order fixes (nasal before a vowel sign, strokes that build a
// vowel sign or an independent vowel, a visarga after a blank is a colon); the two display
// fixes for sequences no Unicode font can shape (aa-stroke before a rakar, doubled rakar);
// NFC. Spelling slips are kept: the display shows what the glyphs say.
//
// fromUnicode() is one fixed spelling per Devanagari text (used for text typed through an
// input method or pasted as Unicode; the keyboard itself types glyph codes). Policy:
//  - letters use their plain key (क d, घ ?k, भ Hk, ध /k, श 'k, ष "k, ऊ Å, ई bZ, ऑ vkW);
//  - a consonant before another takes its half glyph (D for क्), or the full glyph and "~"
//    when it has none, except these one-glyph conjuncts: क्ष {k, त्र «k, ज्ञ K, श्र J, द्य |,
//    द्व }, द्ध ), द्द í, ट्ट ê, ट्ठ ë, ड्ड ì, ड्ढ ï, ह्न à, ह्य á, ह्म ã, ह्र ºz and the
//    ya-phala of the stemless letters (छ्य Nî, ट्य Vî, ठ्य Bî, ड्य Mî, ढ्य <î);
//  - त्र is "«k" (the spelling most stored texts use; "=" is the other one, as in "L=h"),
//    त्त is "Rr";
//  - a rakar is "z", or "ª" after ट ठ ड ढ छ (क्र dz, प्र iz, द्र nz);
//  - the i-sign "f" first, then the cluster, the vowel signs (ो ks, ौ kS, ॉ kW, ी h ...),
//    the reph "Z", then "a" (ं), "¡" (ँ), "%" (ः); रु #, रू :;
//  - Devanagari digits become their glyphs, Latin digits stay, "." "," "?" "/" "-" "(" ")"
//    "=" "+" ";" ":" become "-" "]" "\" "@" "&" "¼" "½" "¾" "$" "(" "%".
// A text is converted whole or not at all: if it holds Devanagari and a character that has no
// glyph (a Latin letter, a sign the font lacks), the conversion fails.
#pragma once

#include <QFont>
#include <QString>

namespace glyph {

// Glyph codes -> Unicode Devanagari (NFC), for display and print only.
QString toUnicode(const QString &codes);
// Unicode Devanagari -> glyph codes, for text typed through an input method or pasted as
// Unicode. Text that is not Devanagari passes through unchanged. Returns a null string when
// the text holds Devanagari but cannot be converted whole (see above).
QString fromUnicode(const QString &unicode);
// The same; *ok tells whether the text could be converted (a null string is returned if not).
QString fromUnicode(const QString &unicode, bool *ok);
// True when the text holds a Devanagari character (U+0900-U+097F).
bool hasDevanagari(const QString &text);

// The font that shows converted Hindi text (Noto Sans Devanagari), at a point size.
QFont hindiFont(qreal pointSize = 12);

// Show glyph boxes as their raw codes instead of Devanagari (for staff who check stored values).
// Switching repaints every widget, so lists and labels that draw through shown() follow.
void setShowRawCodes(bool on);
bool showRawCodes();

// What a glyph-coded text looks like on screen: toUnicode(codes), or the codes themselves while
// showRawCodes() is on.
QString shown(const QString &codes);

} // namespace glyph
