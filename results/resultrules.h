// Rules of the result entry windows: the years offered, the tables a result is stored in, the
// number of a new result (the count of its table's rows in the district and block, plus one),
// the stored row a save writes, and the save itself (count and insert in one transaction).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace results {

// The years the result windows offer, "2005" to "2010".
QStringList resultYears();

// The posts whose results are numbered within a district and block, each with its table.
enum class ResultKind { Pradhan, WardMember, BdcMember };
QString resultTable(ResultKind kind);

// What the user entered in a result window, as the boxes hold it.
struct ResultEntry
{
    QString yr, dist, tah;
    QString grampan;                   // gram panchayat (pradhan and ward member)
    QString wno;                       // ward number "1" to "15" (ward member)
    QString block_wno;                 // kshetra panchayat ward number, as typed (BDC member)
    QString win_can, res, sign, votes; // winner: name, reserved category, symbol, votes typed
    QString run_can, sign1, votes1;    // first runner-up: name, symbol, votes typed
};

// The names refusals give the votes boxes and the constituency number box.
inline const QString kWinnerVotesBox = QStringLiteral("Votes of the winner");
inline const QString kRunnerUpVotesBox = QStringLiteral("Votes of the runner-up");
inline const QString kSeatNumberBox = QStringLiteral("Constituency number");

// The number of a new result: the count of the table's rows of the district and block (over
// all years) plus one.
int nextResultNumber(ResultKind kind, const QString &dist, const QString &tah);

// Votes typed into a box, as their column stores them: the text must be wholly a number (blanks
// anywhere skipped, an empty box counts 0). The pradhan table keeps whole votes (fractions
// dropped) within the 32-bit range; the member tables keep figures of up to 15 digits. Throws
// db::Error with a message for the user naming the box otherwise.
QVariant pradhanVotes(const QString &text, const QString &box = QStringLiteral("Votes"));
QVariant memberVotes(const QString &text, const QString &box = QStringLiteral("Votes"));

// The stored columns of a result numbered sno, in the table's order. Throws db::Error when a
// value does not fit its column.
QVariantList resultRow(ResultKind kind, int sno, const ResultEntry &entry);

// Stores one result: numbers it and inserts its row in one transaction. Gives the number;
// throws db::Error (nothing is stored then).
int storeResult(ResultKind kind, const ResultEntry &entry);

} // namespace results

namespace results {

// The zila panchayat adhyaksh ("2") or upadhyaksh (any other pcode) post, as stored.
QString zilaPresidentPost(const QString &pcode);

// An adhyaksh or upadhyaksh result as the boxes hold it.
struct PresidentEntry
{
    QString yr, dist, post, win_can, res;
};

// The number of a new adhyaksh or upadhyaksh result: the count of the district's rows (both
// posts, all years) plus one.
int nextPresidentNumber(const QString &dist);

// Stores one adhyaksh or upadhyaksh result: numbers it and inserts its row in one transaction.
// Gives the number; throws db::Error (nothing is stored then).
int storePresidentResult(const PresidentEntry &entry);

// A zila panchayat member result as the boxes hold it.
struct ZilaMemberEntry
{
    QString yr, dist, can_nm, seat_no, seat_loc;
};

// The constituency number typed, as its integer columns store it: the text must be wholly a
// number (fraction dropped, an empty box counts 0). Throws db::Error otherwise or when it does
// not fit.
int zilaSeatNumber(const QString &text);

// Stores one zila panchayat member result (the typed number in sno and seat_no, the year as an
// integer). Throws db::Error (nothing is stored then).
void storeZilaMemberResult(const ZilaMemberEntry &entry);

// The reserved categories a result's reservation box offers, as the table holds them.
QStringList reservationNames();

} // namespace results
