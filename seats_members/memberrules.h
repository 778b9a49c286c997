// Candidates' and members' particulars: the yes/no answers as they are stored, the age a save
// accepts, the seat a member holds, the save of one member row and the members list.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace seats_members {

// The thirteen yes/no answers, in stored order: ch_upto2, ch_edu_exp, pan_card, tax_due,
// prop_det, govt_due, crim_given, crim_inv, affidavit, convicted, acquitted, case_pend, jailed.
inline constexpr int kAnswers = 13;
using MemberAnswers = std::array<std::optional<int>, kAnswers>;

// The answers before any pair has been chosen: none, but jailed starts at 0.
MemberAnswers initialAnswers();
// One pair of options: 1 when the first is chosen, 0 when the second is, else the answer it had.
std::optional<int> pairAnswer(bool first, bool second, std::optional<int> previous);

// The age as a save stores it: a blank box is no age (null), a plain number of 0 or more is
// stored as that number. Throws db::Error with a message for the user naming the box for any
// other text, or a figure that cannot be stored exactly.
QVariant memberAge(const QString &text);

// One member row as the save stores it (sno is numbered by saveMember).
struct MemberRecord
{
    QString seatSno; // sno of the member's ward seat, "" when none matches
    QString name, fhName, sex;
    QVariant age; // null or a number
    QString catNm, caste, edu, income;
    MemberAnswers answers = initialAnswers(); // an answer never given is stored as null
    QString incSrc, yr;
};

// Numbers the row (rows in the table plus one) and stores it, in one transaction. Returns the
// number given. Throws db::Error.
int saveMember(const MemberRecord &record);

// The seat number of the ward seat of a gram panchayat: the sno of the first matching
// seat_details row as text, "" when none matches or a code is not known.
QString seatNumber(std::optional<int> dcd, std::optional<int> tcd, const QString &grampan,
                   const QString &wno);
// The code of a caste by its name; none when no caste has the name.
std::optional<int> casteCode(const QString &sjnm);

// Lists of the member window: posts by code and reserved categories in table order (each row
// once per row), the caste names, and the gram or kshetra panchayats of a block, each name once
// in name order.
QStringList postNames();
QStringList categoryRows();
QStringList casteNames();
QStringList panchayatNames(int dcd, int tcd);

// The members list: for every Member_view row, its second to thirteenth column (post ... ward).
QList<QStringList> memberListRows();

} // namespace seats_members
