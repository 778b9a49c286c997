// The particulars of a voter typed into the roll windows and their rules: the rural roll's voter,
// the accepted ages, the two sex words, and the numbers taken from the serial and age boxes.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace rolls {

// One voter of the rural roll in the stored column order of Voter_list; an entry of its revision
// (Voter_list1) has the same particulars.
struct Voter
{
    QString cd;
    int sno = 0;
    QString vno;
    QString add_hno;
    QString nm;
    QString fh_nm;
    QString sex;
    int age = 0;
    QVariant del{}; // "X" marked, " " not marked; null for a row the entry window wrote
    // Every column as stored when the voter was read (empty for a voter not read): a change or a
    // deletion writes only while the voter is still stored so.
    QVariantList asRead{};
    // The place's last serial when the voter was read (0: none), -1 when not known: a roll
    // renumbered since tells the voters at his serial as others.
    int lastAtRead = -1;
};

// Sex words as stored (glyph-encoded): male, female; the order of the sex boxes.
inline const QString kMale = QStringLiteral("iq0");
inline const QString kFemale = QStringLiteral("L=h");

// Accepted ages run from 18 up to but not including 105; anything else gets this message
// (its blanks before and after are part of it).
inline const QString kAgeMessage = QStringLiteral(" Age must be greater then 18 or less then 105 ");
bool ageAccepted(double age);
// The age of a box's text when the rule accepts it, as the whole number that is stored
// (rounded, halves to the even neighbour); none when refused (an empty box counts as 0, a text
// that is not wholly a number is refused).
std::optional<int> acceptedAge(const QString &text);

// A serial number typed into a box when the text is wholly a whole number that fits a stored
// serial (blanks anywhere skipped); none for an empty box, a fraction such as 2.5, a number
// too large or any other text ("1,2").
std::optional<int> typedSerial(const QString &text);

} // namespace rolls
