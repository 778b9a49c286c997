#include "rolls/voterrules.h"

#include "platform/db/db.h"

#include <cmath>
#include <limits>

namespace rolls {

bool ageAccepted(double age)
{
    return age >= 18 && age < 105;
}

std::optional<int> acceptedAge(const QString &text)
{
    // An empty box counts 0; any text that is not wholly a number is refused like an age out
    // of range.
    const std::optional<double> typed =
        text.trimmed().isEmpty() ? 0.0 : db::wholeNumber(text, true);
    const double age = typed.value_or(0);
    if (!typed || !ageAccepted(age))
        return std::nullopt;
    return int(std::nearbyint(age)); // the default rounding: halves to even
}

std::optional<int> typedSerial(const QString &text)
{
    const std::optional<double> typed = db::wholeNumber(text, true);
    if (!typed)
        return std::nullopt;
    const double v = *typed;
    if (v != std::floor(v) || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(v);
}

} // namespace rolls
