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
    const double age = db::val(text);
    if (!ageAccepted(age))
        return std::nullopt;
    return int(std::nearbyint(age)); // the default rounding: halves to even
}

std::optional<int> typedSerial(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const double v = db::val(text);
    if (v != std::floor(v) || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(v);
}

} // namespace rolls
