// The location-wise counts of the rural roll: all voters, female and male voters of the whole
// roll, of one block or of one gram panchayat, in the original roll (Voter_list) or among the
// revision entries of one kind and year (Voter_list1).
//
// A block or a gram panchayat is a prefix of the location code, taken from the first of its
// places (by code): the first 5 characters (D@T) for a block, the first 9 (D@T@ and three
// characters of the typed part) for a gram panchayat. The voters whose code begins with the
// prefix are counted. The place is looked up within the chosen district and block, so that a
// block or gram panchayat of the same name elsewhere is not counted instead.
#pragma once

#include <QString>

namespace rural_roll {

struct VoterCounts
{
    qint64 total = 0;
    qint64 female = 0; // sex "L=h"
    qint64 male = 0;   // sex "iq0"; a voter of neither sex counts in the total only
    bool operator==(const VoterCounts &) const = default;
};

enum class CountScope { WholeRoll, Block, GramPanchayat };

inline constexpr int kBlockPrefixLength = 5;
inline constexpr int kGramPanchayatPrefixLength = 9;
int prefixLength(CountScope scope); // 0 for the whole roll

// Which places the prefixes come from: ele_loc, or ele_loc1 (places with revision entries).
enum class PlaceTable { Places, RevisedPlaces };

// The prefix of the block's (gram panchayat's) first place; empty when it has none.
QString blockPrefix(PlaceTable table, const QString &district, const QString &block);
QString gramPanchayatPrefix(PlaceTable table, const QString &district, const QString &block,
                            const QString &grampan);

// Counts of the original roll. The prefix is ignored for the whole roll; an empty prefix of a
// block or gram panchayat counts nothing.
VoterCounts countRoll(CountScope scope, const QString &prefix);
// Counts of the revision entries with this kind letter ("A", "P", "S") and year; a kind that is
// none of these counts nothing.
VoterCounts countRevisions(CountScope scope, const QString &prefix, const QString &kind, int year);

} // namespace rural_roll
