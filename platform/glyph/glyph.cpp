#include "glyph.h"

namespace glyph {

namespace {
bool s_raw = false;
}

// Placeholder until the converter lands: shows the codes as they are.
QString toUnicode(const QString &codes)
{
    return codes;
}

QString fromUnicode(const QString &unicode)
{
    return unicode;
}

QFont hindiFont(qreal pointSize)
{
    QFont f(QStringLiteral("Noto Sans Devanagari"));
    f.setPointSizeF(pointSize);
    return f;
}

void setShowRawCodes(bool on)
{
    s_raw = on;
}

bool showRawCodes()
{
    return s_raw;
}

} // namespace glyph
