/*
 * Reads numbers out of typed text and writes numbers back as text, without keeping any state
 * between calls. Each reading passes through one scanner, which returns the value together with
 * where it stopped and how the number was written. The lenient reading takes the value whatever
 * follows it, while the strict ones demand that the scan reached the end of the text. Box figures
 * are then checked for size and digits, and a refusal is thrown as an error carrying the box name.
 */
#include "platform/db/numbers.h"

#include "platform/db/dberror.h"

#include <charconv>
#include <cmath>

namespace db {

namespace {

// Other white space, such as a no-break space, is not skipped and ends the number.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

QString withoutBlanks(const QString &input)
{
    QString s;
    s.reserve(input.size());
    for (QChar c : input)
        if (!isBlank(c))
            s += c;
    return s;
}

// The leading number of a text without blanks: its value, where it ends, and how many
// significant digits it was written with (0 for "&H" / "&O" numbers).
struct LeadingNumber
{
    double value = 0;
    qsizetype end = 0;
    int significant = 0;
    bool found = false;
    bool tooSmall = false; // nearer 0 than a double holds: read as 0
};

// Starts after the two prefix characters: "&H1F" gives 1, then 1 * 16 + 15 = 31. With no valid
// digit, found stays false and the value 0.
LeadingNumber radixNumber(const QString &s, int base)
{
    LeadingNumber n;
    qsizetype i = 2;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i).toUpper();
        const int d = c.isDigit()                              ? c.digitValue()
                      : (base == 16 && c >= u'A' && c <= u'F') ? c.unicode() - 'A' + 10
                                                               : -1;
        if (d < 0 || d >= base)
            break;
        n.value = n.value * base + d;
        n.found = true;
    }
    n.end = i;
    return n;
}

LeadingNumber leadingNumber(const QString &s)
{
    if (s.size() >= 2 && s.at(0) == u'&') {
        const QChar kind = s.at(1).toUpper();
        if (kind == u'H' || kind == u'O')
            return radixNumber(s, kind == u'H' ? 16 : 8);
        return {};
    }

    // Collect sign, digits, one point and an exponent into a plain ASCII number text.
    LeadingNumber n;
    std::string num;
    std::string mantissa; // the digits alone, for counting the significant ones
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        num += char(s.at(i++).unicode());
    bool point = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // Only ASCII digits are taken, so the narrowing to char loses nothing.
        if (c >= u'0' && c <= u'9') {
            num += char(c.unicode());
            mantissa += char(c.unicode());
        } else if (c == u'.' && !point) {
            num += '.';
            point = true;
        } else {
            break;
        }
    }
    if (mantissa.empty())
        return {};
    n.found = true;
    // An exponent counts only if digits follow it. "12E" leaves the end at the E, so it reads as
    // 12 leniently but is not wholly a number. D is rewritten as e, the only form from_chars
    // knows.
    if (i < s.size() && (s.at(i).toUpper() == u'E' || s.at(i).toUpper() == u'D')) {
        std::string exp = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
            exp += char(s.at(j++).unicode());
        bool expDigits = false;
        for (; j < s.size() && s.at(j) >= u'0' && s.at(j) <= u'9'; ++j) {
            exp += char(s.at(j).unicode());
            expDigits = true;
        }
        if (expDigits) {
            num += exp;
            i = j;
            n.tooSmall = exp.size() > 1 && exp[1] == '-';
        }
    }
    n.end = i;
    // Zeros at both ends are not counted: "0.050" has the digits 0050 and one significant digit,
    // "1200" has two. All zeros leave the count at 0.
    const auto first = mantissa.find_first_not_of('0');
    if (first != std::string::npos)
        n.significant = int(mantissa.find_last_not_of('0') - first + 1);
    // from_chars accepts a leading minus but no plus.
    const char *begin = num.data();
    if (*begin == '+')
        ++begin;
    const auto r = std::from_chars(begin, num.data() + num.size(), n.value);
    const double sign = num.front() == '-' ? -1 : 1;
    // from_chars reports overflow and underflow alike and leaves the value untouched, so the
    // exponent's sign picks infinity or zero. A result in range clears the provisional tooSmall
    // mark: "1e-3" is not too small.
    if (r.ec == std::errc::result_out_of_range)
        n.value = n.tooSmall ? sign * 0.0 : sign * HUGE_VAL;
    else
        n.tooSmall = false;
    return n;
}

// The leading number of a text that must be wholly that number; nothing otherwise.
std::optional<LeadingNumber> wholeLeadingNumber(const QString &text, bool leadingNumberGrammar)
{
    // "1 234" is 1234 in the lenient grammar; in the plain one the inner blank stops the scan and
    // the text is refused.
    const QString s = leadingNumberGrammar ? withoutBlanks(text) : text.trimmed();
    if (!leadingNumberGrammar && s.startsWith(u'&'))
        return std::nullopt;
    const LeadingNumber n = leadingNumber(s);
    // "1,234" stops at the comma, with end 1 of 5 characters.
    if (!n.found || n.end != s.size())
        return std::nullopt;
    return n;
}

} // namespace

double val(const QString &input)
{
    return leadingNumber(withoutBlanks(input)).value;
}

std::optional<double> wholeNumber(const QString &text, bool leadingNumberGrammar)
{
    const std::optional<LeadingNumber> n = wholeLeadingNumber(text, leadingNumberGrammar);
    return n ? std::optional<double>(n->value) : std::nullopt;
}

double typedFigure(const QString &text, const QString &box, const FigureReading &reading)
{
    const QString typed = text.trimmed();
    if (withoutBlanks(typed).isEmpty()) {
        if (reading.emptyIsZero)
            return 0;
        throw BoxRefusal(QStringLiteral("%1 must be filled in with a number.").arg(box), box);
    }
    const std::optional<LeadingNumber> n = wholeLeadingNumber(text, reading.leadingNumberGrammar);
    if (!n)
        throw BoxRefusal(QStringLiteral("%1: \"%2\" is not a number.").arg(box, typed), box);
    // Must be tested by the flag, since the value is already 0 and would pass the checks below.
    if (n->tooSmall)
        throw BoxRefusal(QStringLiteral("%1: \"%2\" is too small to be stored.").arg(box, typed),
                         box);
    // A column's own limit can only narrow the general one. A figure equal to the limit is
    // refused, as is the infinity of an overflow.
    const double limit = std::min(reading.limit, kFigureLimit);
    if (!(std::fabs(n->value) < limit))
        throw BoxRefusal(
            QStringLiteral("%1: \"%2\" is too large to be stored (it must be below %3).")
                .arg(box, typed, numText(limit)),
            box);
    // Hexadecimal and octal numbers count 0 digits, so only the size check bounds them.
    if (n->significant > kFigureDigits)
        throw BoxRefusal(
            QStringLiteral("%1: \"%2\" has more digits than can be stored (at most %3).")
                .arg(box, typed)
                .arg(kFigureDigits),
            box);
    return n->value;
}

QVariant figureValue(double value)
{
    // Below 9.0e15, which is under 2^53, a double holds every integer exactly and the cast loses
    // nothing: 12.0 becomes the integer 12, 12.5 stays a double.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
        return QVariant(qint64(value));
    return QVariant(value);
}

std::optional<qint64> integerKey(const QString &text)
{
    const std::optional<double> n = wholeNumber(text);
    if (!n || *n != std::floor(*n) || !(std::fabs(*n) < 9.0e15))
        return std::nullopt;
    return qint64(*n);
}

QString numText(double value)
{
    // Catches negative zero too, which would otherwise be written "-0".
    if (value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return QStringLiteral("0");
    char buf[400];
    const double a = std::fabs(value);
    // Fixed notation keeps 1e15 as 1000000000000000; outside this range an exponent may appear, as
    // in 1e+20. Without a precision, to_chars writes the fewest digits that read back as the same
    // double.
    const auto fmt =
        (a >= 1e-6 && a < 1e16) ? std::chars_format::fixed : std::chars_format::general;
    const auto r = std::to_chars(buf, buf + sizeof buf, value, fmt);
    return QString::fromLatin1(buf, r.ptr - buf);
}

} // namespace db
