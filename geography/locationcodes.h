// Location codes of polling places: rural D@T@X (X typed by the user), urban D@T@uNNNN
// (numbered per district and urban tahsil from 1001).
#pragma once

#include <QString>

namespace geography {

// A district, block or tahsil code as its code part: "05" for 5, "12" for 12.
QString codePart(int code);
// The prefix D@T@ of a place's code: codePrefix(5, 3) is "05@03@".
QString codePrefix(int dcd, int tcd);

inline constexpr int kFirstUrbanNumber = 1001;
inline constexpr int kLastUrbanNumber = 9999;
// The next free urban code under the district and urban tahsil: "05@02@u1001" for the first,
// then the largest number in use + 1. Throws db::Error when 9999 is taken.
QString nextUrbanCode(int dcd, int tcd);

bool ruralCodeExists(const QString &cd);
bool urbanCodeExists(const QString &cd);

} // namespace geography
