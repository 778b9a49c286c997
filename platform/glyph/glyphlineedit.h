// A line edit whose text is glyph codes and which shows them as Devanagari.
#pragma once

#include <QLineEdit>

namespace glyph {

// text()/setText() are the glyph codes (what handlers read and the database stores); the
// keys typed give the same codes as the typewriter layout of the glyph fonts.
class GlyphLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit GlyphLineEdit(QWidget *parent = nullptr);
};

} // namespace glyph
