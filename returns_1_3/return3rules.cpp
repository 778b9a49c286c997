/*
 * Supplies the layout and contents of a Performa3 row for the pcodes "31", "32", "33" and "3", and
 * computes the figures that are not typed. The pcode picks the variant: hasBody and storesFigure
 * settle which columns it fills. return3Table, return3KeyValues and return3Values describe the
 * same row from three sides, so a change of column or order in one has to be made in the others.
 * The queries at the end list what the table already holds.
 */
#include "returns_1_3/return3rules.h"

#include "platform/db/db.h"

#include <cmath>

namespace returns_1_3 {

namespace {

// Figures by column: tot_vot, tot_lad, tot_seat_mem, tot_seat_pra, vot_mem_tot, vot_mem_lad,
// vot_pra_tot, vot_pra_lad, in_vot_mem, in_vot_pra, val_vot_mem, val_vot_pra, per_vot_mem,
// per_vot_pra. 1: stored from the box.
constexpr std::array<bool, kReturn3Figures> kAll{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Leaves out positions 1, 5 and 7: tot_lad, vot_mem_lad and vot_pra_lad.
constexpr std::array<bool, kReturn3Figures> kNoWomen{1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1};
// Also drops the _pra columns, which leaves positions 0, 2, 4, 8, 10 and 12.
constexpr std::array<bool, kReturn3Figures> kMembersOnly{1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0};

// Key columns, key values and stored row all ask this, so that gnm is in the key exactly when its
// value is bound.
bool hasBody(const QString &pcode)
{
    return pcode == QLatin1String("31") || pcode == QLatin1String("3");
}

} // namespace

// Rests on groupOfPosts giving an empty text for a foreign pcode, so a pcode added there counts as
// a return 3 at once and needs its figures in storesFigure too.
bool isReturn3(const QString &pcode)
{
    return !groupOfPosts(pcode).isEmpty();
}

QString groupOfPosts(const QString &pcode)
{
    if (pcode == QLatin1String("31"))
        return QStringLiteral("lnL; xzke iapk;r rFkk iz/kku xzke iapk;r");
    if (pcode == QLatin1String("32"))
        return QStringLiteral("lnL; {ks\u00abk iapk;r rFkk lnL; ftyk iapk;r");
    if (pcode == QLatin1String("33"))
        return QStringLiteral("v/;{k@mik/;{k ftyk iapk;r ,oa izeq[k] T;s\u2018B mi izeq[k rFkk "
                              "dfu\u2018B mi izeq[k {ks\u00abk iapk;r");
    if (pcode == QLatin1String("3"))
        return QStringLiteral("uxj izeq[k@mi uxj izeq[k@lHkkln] uxj fuxe rFkk v/;{k@lnL;] uxj "
                              "ikfydk ifj\u2018kn@uxj iapk;r");
    return QString();
}

QString bodyKind(const QString &pcode)
{
    return pcode == QLatin1String("3") ? QStringLiteral("Y") : QStringLiteral("N");
}

bool storesFigure(const QString &pcode, int figure)
{
    // The arrays do not check their index, so the range is tested before the lookup.
    if (figure < 0 || figure >= kReturn3Figures)
        return false;
    if (pcode == QLatin1String("31"))
        return kAll[figure];
    if (pcode == QLatin1String("32") || pcode == QLatin1String("3"))
        return kNoWomen[figure];
    if (pcode == QLatin1String("33"))
        return kMembersOnly[figure];
    return false;
}

// The 21 columns are sno, five key texts, 14 figures and city.
ReturnTable return3Table(const QString &pcode)
{
    QStringList key{QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("tnm")};
    if (hasBody(pcode))
        key << QStringLiteral("gnm");
    key << QStringLiteral("seatnm") << QStringLiteral("city");
    return {QStringLiteral("Performa3"), key, 21};
}

QVariantList return3KeyValues(const QString &pcode, const Return3Key &key)
{
    QVariantList v{key.yr, key.dnm, key.tnm};
    if (hasBody(pcode))
        v << key.gnm;
    v << key.seatnm << bodyKind(pcode);
    return v;
}

// Gives 20 values, one for each column after sno, in table order, because the insert names no
// columns.
QVariantList return3Values(const QString &pcode, const Return3Key &key,
                           const Return3Figures &figures)
{
    QVariantList v{key.yr, key.dnm, key.tnm, hasBody(pcode) ? key.gnm : QStringLiteral("  "),
                   key.seatnm};
    for (int i = 0; i < kReturn3Figures; ++i) {
        const bool text = i >= 12; // the percentages are stored as texts
        // A figure the return lacks becomes zero whatever its box text says. For "32", position 1
        // (tot_lad) is stored as 0, while position 4 is read from its text and named "Box 5".
        if (!storesFigure(pcode, i))
            v << (text ? QVariant(QStringLiteral("0")) : QVariant(0));
        else
            v << (text ? QVariant(figures[i]) : countValue(figures[i], figureBoxName(i)));
    }
    v << bodyKind(pcode);
    return v;
}

QString validVotesText(const QString &cast, const QString &invalid)
{
    return db::numText(db::val(cast) - db::val(invalid));
}

std::optional<QString> turnoutText(const QString &cast, const QString &electors)
{
    const double e = db::val(electors);
    // Empty electors must not reach the division below.
    if (e == 0)
        return std::nullopt;
    const double p = db::val(cast) / e * 100;
    if (!std::isfinite(p))
        return std::nullopt;
    // Hundredths, a half to the even digit. A quotient that should be a half (0.625) is often
    // a hair off it in binary, so nearness to the half decides.
    const double x = p * 100;
    const double low = std::floor(x);
    const double frac = x - low;
    double r;
    // The tolerance grows with x because the rounding error of a double does. 1 vote of 160
    // electors is 0.625 percent: x is 62.5, low is 62 and even, so the result is 0.62. 3 of 160 is
    // 1.875: low is 187 and odd, so it becomes 1.88.
    if (std::fabs(frac - 0.5) < 1e-9 * std::max(1.0, std::fabs(x)))
        r = std::fmod(low, 2.0) == 0 ? low : low + 1;
    else
        r = std::round(x);
    return db::numText(r / 100);
}

QStringList storedReturn3Years(const QString &city)
{
    return db::column(
        QStringLiteral("SELECT DISTINCT yr FROM Performa3 WHERE city = ? ORDER BY yr"), {city});
}

// Not narrowed by year, so a district can be listed that has no row in the year chosen.
QStringList storedReturn3Districts(const QString &city)
{
    return db::column(
        QStringLiteral("SELECT DISTINCT dnm FROM Performa3 WHERE city = ? ORDER BY dnm"), {city});
}

QStringList storedReturn3Blocks(const QString &year, const QString &district, const QString &city)
{
    return db::column(QStringLiteral("SELECT DISTINCT tnm FROM Performa3 WHERE yr = ? AND "
                                     "dnm = ? AND city = ? ORDER BY tnm"),
                      {year, district, city});
}

// The group of posts is not a condition: for "N" the rows of "32" and "33" are read as well, with
// their two blanks as gnm.
QStringList storedReturn3Bodies(const QString &year, const QString &district, const QString &block,
                                const QString &city)
{
    return db::column(QStringLiteral("SELECT DISTINCT gnm FROM Performa3 WHERE yr = ? AND "
                                     "dnm = ? AND tnm = ? AND city = ? ORDER BY gnm"),
                      {year, district, block, city});
}

} // namespace returns_1_3
