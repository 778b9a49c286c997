#include "platform/db/numbers.h"

#include <charconv>
#include <cmath>

namespace db {

double val(const QString &input)
{
    QString s;
    s.reserve(input.size());
    for (QChar c : input)
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            s += c;

    if (s.size() >= 2 && s.at(0) == u'&') {
        const QChar kind = s.at(1).toUpper();
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base == 0)
            return 0;
        double v = 0;
        for (qsizetype i = 2; i < s.size(); ++i) {
            const int d = s.at(i).isDigit() ? s.at(i).digitValue()
                          : (base == 16 && s.at(i).toUpper() >= u'A' && s.at(i).toUpper() <= u'F')
                              ? s.at(i).toUpper().unicode() - 'A' + 10
                              : -1;
            if (d < 0 || d >= base)
                break;
            v = v * base + d;
        }
        return v;
    }

    // Collect sign, digits, one point and an exponent into a plain ASCII number text.
    std::string num;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        num += char(s.at(i++).unicode());
    bool digits = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c >= u'0' && c <= u'9') {
            num += char(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            num += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0;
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
        if (expDigits)
            num += exp;
    }
    double v = 0;
    const char *begin = num.data();
    if (*begin == '+')
        ++begin;
    const auto r = std::from_chars(begin, num.data() + num.size(), v);
    if (r.ec == std::errc::result_out_of_range)
        return num.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    return v;
}

QString numText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        return QStringLiteral("0");
    char buf[400];
    const double a = std::fabs(value);
    const auto fmt =
        (a >= 1e-6 && a < 1e16) ? std::chars_format::fixed : std::chars_format::general;
    const auto r = std::to_chars(buf, buf + sizeof buf, value, fmt);
    return QString::fromLatin1(buf, r.ptr - buf);
}

} // namespace db
