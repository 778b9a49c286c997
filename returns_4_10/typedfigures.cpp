/*
 * Parses a box's text with db::typedFigure, then converts it for storing.
 */
#include "returns_4_10/typedfigures.h"

#include "platform/db/numbers.h"

namespace returns_4_10 {

QVariant typedFigure(const QString &text, const QString &box)
{
    return db::figureValue(db::typedFigure(text, box));
}

} // namespace returns_4_10
