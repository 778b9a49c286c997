// The nomination declaration: three pages stored under one number. Page 1 numbers the
// declaration and stores the candidate and the criminal cases, page 2 the assets, page 3 the
// liabilities and the education. Each page is stored in one transaction: all of it or nothing.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace seats_members {

// Page 1: the texts in stored column order (without the number).
struct DeclarationFirstPage
{
    QStringList candidate;  // NOMINATION: constituency, house, name, relation, residence
    QStringList conviction; // NOM1: case, section, date, court, punishment, appeal
    QStringList acquittal;  // NOM2: section, case, court, date, appeal
    QStringList pending;    // NOM3: section, court, case, date of order, appeal
};

// Page 2: each row the five values of self, spouse and dependants 1, 2 and 3.
struct DeclarationAssets
{
    QList<QStringList> movable;          // NOM4A, rows 1 to 7
    QList<QList<QStringList>> immovable; // NOM4B1 to NOM4B4, four rows each
    QStringList otherImmovable;          // NOM4B5
};

// Page 3.
struct DeclarationLiabilities
{
    QList<QStringList> loans;     // NOM5A, rows 1 to 3: institution, amount due
    QList<QStringList> taxes;     // NOM5B, rows 1 to 4: assessment, amount due
    QList<QStringList> education; // NOM6, rows 1 to 3: qualification, institution, year,
                                  // course, remarks
};

// The columns each part is stored in, in the order of its texts (after nom_id and sno).
extern const QStringList kCandidateColumns;  // NOMINATION
extern const QStringList kConvictionColumns; // NOM1
extern const QStringList kAcquittalColumns;  // NOM2
extern const QStringList kPendingColumns;    // NOM3
extern const QStringList kValueColumns;      // NOM4A, NOM4B1 to NOM4B5
extern const QStringList kLoanColumns;       // NOM5A
extern const QStringList kTaxColumns;        // NOM5B
extern const QStringList kEducationColumns;  // NOM6

inline constexpr int kMovableRows = 7;
inline constexpr int kImmovableKinds = 4;
inline constexpr int kImmovableRows = 4;
inline constexpr int kLoanRows = 3;
inline constexpr int kTaxRows = 4;
inline constexpr int kEducationRows = 3;

// The number the next declaration gets: one more than the largest stored, "1" for the first.
QString nextDeclarationNumber();
// Numbers a new declaration and stores its first page; gives the number. Throws db::Error
// (then nothing is stored).
QString saveDeclarationFirstPage(const DeclarationFirstPage &page);
// Stores the assets of declaration nomId. Throws db::Error (then nothing is stored).
void saveDeclarationAssets(const QString &nomId, const DeclarationAssets &page);
// Stores the liabilities and education of declaration nomId, replacing those a former save of
// the page stored. Throws db::Error (then the former rows stay as they were).
void saveDeclarationLiabilities(const QString &nomId, const DeclarationLiabilities &page);

} // namespace seats_members
