// Look-ups and numbering of the geography tables (districts, blocks, gram panchayats, urban
// tahsils and bodies). Units are chosen by name in the windows and turned into codes here.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace geography {

// Choice-box lists, by code: the districts, blocks, urban tahsils and urban bodies by their
// numbers, the gram panchayats by kind ("N" before "Y") and number, names breaking ties.
QStringList districtNames();
QStringList blockNames(int dcd);
QStringList grampanNames(int dcd, int tcd);                            // both kinds, as stored
QStringList grampanNamesOfKind(int dcd, int tcd, const QString &city); // "N" or "Y" only
QStringList urbanTahsilNames(int dcd);
QStringList urbanBodyNames(int dcd, int tcd);
// The same lists each name once, in name order.
QStringList districtNamesByName();
QStringList blockNamesByName(int dcd);
QStringList grampanNamesByName(int dcd, int tcd); // both kinds

// Name to code; no value when no row carries the name.
std::optional<int> districtCode(const QString &dnm);
std::optional<int> blockCode(int dcd, const QString &tnm); // within the district
std::optional<int> blockCodeByName(const QString &tnm);    // first block of that name anywhere
std::optional<int> urbanTahsilCode(int dcd, const QString &tnm);

// Is the name taken? (names of districts, urban tahsils and urban bodies are unique)
bool districtNameExists(const QString &dnm);
bool urbanTahsilNameExists(const QString &tnm);
bool urbanBodyNameExists(const QString &nnm);

// Codes of new rows. Each throws db::Error with a message for the user when the next code
// would leave its range.
inline constexpr int kMaxDistrictCode = 99;  // two-digit district part of location codes
inline constexpr int kMaxUnitNumber = 32767; // gram panchayat and urban body numbers
int nextDistrictCode();                      // smallest code from 1 no district has
int nextBlockCode(int dcd);                  // largest block code of the district + 1
int nextGrampanNumber(int dcd, int tcd);     // largest gram panchayat ("N") number + 1
int nextUrbanTahsilCode(int dcd);            // count of the district's urban tahsils + 1
int nextUrbanBodyNumber(int dcd, int tcd);   // count of the tahsil's urban bodies + 1

} // namespace geography
