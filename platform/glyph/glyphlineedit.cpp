#include "glyphlineedit.h"

namespace glyph {

GlyphLineEdit::GlyphLineEdit(QWidget *parent) : QLineEdit(parent)
{
}

} // namespace glyph
