#include "returns_4_10/typedfigures.h"

#include "platform/db/dberror.h"

#include <QRegularExpression>
#include <cmath>

namespace returns_4_10 {

QVariant typedFigure(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    const QString t = text.trimmed();
    if (t.isEmpty())
        throw db::Error(QStringLiteral("every figure must be filled in with a number."));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!number.match(text).hasMatch() || !ok || !std::isfinite(v))
        throw db::Error(QStringLiteral("\"%1\" is not a number.").arg(t));
    if (v == std::floor(v) && std::fabs(v) < 9.0e15)
        return QVariant(qint64(v));
    return QVariant(v);
}

} // namespace returns_4_10
