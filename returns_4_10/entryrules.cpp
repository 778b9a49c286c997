#include "entryrules.h"

#include "db.h"
#include "typedfigures.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace returns_4_10 {

namespace {
const QString kThreeTier = QStringLiteral("f«kLrjh; iapk;r");
const QString kUrban = QStringLiteral("ukxj fudk;");

// A computed number as it is stored: whole numbers as integers, up to 15 significant digits.
QVariant storedNumber(double value)
{
    return returns_1_3::countValue(db::numText(value));
}
} // namespace

QStringList bodyKinds()
{
    return {kThreeTier, kUrban};
}

QString cityFlagFor(const QString &kindText, const QString &current)
{
    if (kindText == kUrban)
        return QStringLiteral("Y");
    if (kindText == kThreeTier)
        return QStringLiteral("N");
    return current;
}

std::optional<int> wholeTotal(double sum)
{
    if (!std::isfinite(sum))
        return std::nullopt;
    const double rounded = std::nearbyint(sum); // the default mode: nearest, halves to even
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(rounded);
}

void checkShortSerial(const QString &table)
{
    if (returns_1_3::nextSerial(table) > kMaxShortSerial)
        throw db::Error(QStringLiteral("The table %1 is full: it holds %2 rows, the most its "
                                       "row numbers allow.")
                            .arg(table)
                            .arg(kMaxShortSerial));
}

returns_1_3::ReturnTable performa41Table()
{
    return {QStringLiteral("Performa41"),
            {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("tnm"),
             QStringLiteral("city")},
            15};
}

QVariantList performa41Values(const QString &year, const QString &district, const QString &block,
                              const QStringList &figures, const QString &remarks,
                              const QString &city)
{
    double f[6] = {};
    for (int i = 0; i < 6 && i < figures.size(); ++i)
        f[i] = db::val(figures[i]);
    const std::optional<int> tot3 = wholeTotal(f[4] + f[5]);
    if (!tot3)
        throw db::Error(QStringLiteral("The pending complaints add up to %1, more than can be "
                                       "stored (-32768 to 32767).")
                            .arg(db::numText(f[4] + f[5])));
    return {year,
            district,
            block,
            storedNumber(f[0]),
            storedNumber(f[1]),
            storedNumber(f[0] + f[1]),
            storedNumber(f[2]),
            storedNumber(f[3]),
            storedNumber(f[2] + f[3]),
            storedNumber(f[4]),
            storedNumber(f[5]),
            *tot3,
            remarks,
            city};
}

std::optional<QVariant> typedCount(const QString &text)
{
    try {
        return typedFigure(text);
    } catch (const db::Error &) {
        return std::nullopt;
    }
}

} // namespace returns_4_10
