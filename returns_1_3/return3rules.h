// Rules of the returns 3 table, shared by the rural returns 3(1) to 3(3) and the urban return 3:
// the group-of-posts texts, which figures each return stores, the row key of each return, and
// the computed valid votes and turnout.
#pragma once

#include "returns_1_3/returnrules.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <optional>

namespace returns_1_3 {

// The figure columns tot_vot to per_vot_pra (7 to 20) in stored order; the last two are texts.
inline constexpr int kReturn3Figures = 14;
using Return3Figures = std::array<QString, kReturn3Figures>;

// The choice boxes of a return 3 row.
struct Return3Key
{
    QString yr, dnm, tnm, gnm, seatnm;
};

// Is pcode one of the returns of the table ("3", "31", "32", "33")?
bool isReturn3(const QString &pcode);
// The group-of-posts text stored in seatnm for the return ("" for any other pcode). Stored
// byte for byte: the printed returns compare it character for character.
QString groupOfPosts(const QString &pcode);
// Body kind of the return's rows: "Y" for the urban return 3, "N" for 3(1) to 3(3).
QString bodyKind(const QString &pcode);
// Does the return store figure i (0 to 13) from its box? Others store 0 ("0" for a text).
bool storesFigure(const QString &pcode, int figure);

// The table with the key of the return's rows: year, district, block, the gram panchayat or
// urban body (3(1) and urban only), the group of posts and the body kind.
ReturnTable return3Table(const QString &pcode);
// The key values of a row in the order of return3Table(pcode).keyColumns.
QVariantList return3KeyValues(const QString &pcode, const Return3Key &key);
// The stored columns after sno: the key texts (two blanks for the gram panchayat of 3(2) and
// 3(3)), the figures read by the leading-number rule (zeros for those the return has not), the
// two percentage texts unchanged, and the body kind.
QVariantList return3Values(const QString &pcode, const Return3Key &key,
                           const Return3Figures &figures);

// Valid votes: votes cast minus invalid votes, as decimal text.
QString validVotesText(const QString &cast, const QString &invalid);
// Turnout: votes cast / electors x 100 rounded to two decimals (halves to the even digit),
// without trailing zeros; no value when there are no electors.
std::optional<QString> turnoutText(const QString &cast, const QString &electors);

// What the table holds for the choice boxes of an update, for the body flag city ("Y" urban,
// "N" rural): the years, the districts, the blocks of a year and district, the bodies of a
// year, district and block; each distinct and sorted.
QStringList storedReturn3Years(const QString &city);
QStringList storedReturn3Districts(const QString &city);
QStringList storedReturn3Blocks(const QString &year, const QString &district, const QString &city);
QStringList storedReturn3Bodies(const QString &year, const QString &district, const QString &block,
                                const QString &city);

} // namespace returns_1_3
