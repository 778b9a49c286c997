/*
 * Builds the text codes of polling places from district and tahsil numbers, numbers new urban
 * places from the codes already stored, and tells whether a code is taken.
 */
#include "geography/locationcodes.h"

#include "platform/db/db.h"

namespace geography {

QString codePart(int code)
{
    return code <= 9 ? QStringLiteral("0") + QString::number(code) : QString::number(code);
}

QString codePrefix(int dcd, int tcd)
{
    return codePart(dcd) + u'@' + codePart(tcd) + u'@';
}

QString nextUrbanCode(int dcd, int tcd)
{
    const QString prefix = codePrefix(dcd, tcd) + u'u';
    // The numbers under a prefix have four digits, so the largest code of the range holds the
    // largest number; the range is read through the index on cd.
    const QVariant max =
        db::scalar(QStringLiteral("SELECT max(cd) FROM ele_loc_nigam WHERE cd BETWEEN ? AND ?"),
                   {prefix + QStringLiteral("0000"), prefix + QStringLiteral("9999")});
    // With 05@02@u1041 as the largest code, the seven characters of the prefix are cut off and
    // 1041 + 1 gives 1042. A largest number below 1000 still gives 1001, the floor.
    const int next = max.isNull() ? kFirstUrbanNumber
                                  : std::max(int(db::val(max.toString().mid(prefix.size()))) + 1,
                                             kFirstUrbanNumber);
    // A fifth digit must not get in: compared as text, u10000 sorts before u9999, so the largest
    // code would no longer hold the largest number.
    if (next > kLastUrbanNumber)
        throw db::Error(QStringLiteral("All location codes from ") + prefix +
                        QStringLiteral("1001 to ") + prefix +
                        QStringLiteral("9999 are in use: no more polling places can be added "
                                       "under this district and tahsil."));
    return prefix + QString::number(next);
}

bool ruralCodeExists(const QString &cd)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc WHERE cd = ?"), {cd}).toInt() >
           0;
}

bool urbanCodeExists(const QString &cd)
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc_nigam WHERE cd = ?"), {cd})
               .toInt() > 0;
}

} // namespace geography
