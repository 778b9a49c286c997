// Rules every return window follows: the years offered, the serial number of a new row, the
// stored row of a key, and the store itself (a replace deletes the key's rows and inserts the
// new row in one transaction); plus the totals of the nomination returns.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace returns_1_3 {

// A return's table: its name and the columns of its logical key (the update mode finds,
// deletes and replaces rows by them). Tables are fixed by the program, never typed.
struct ReturnTable
{
    QString name;
    QStringList keyColumns;
    int columns; // stored columns, sno first
};

// The years the entry windows offer, "2005" to "2010".
QStringList returnYears();
// The posts (seat names) the entry windows offer, in code order.
QStringList postNames();
// The same, each name once (at the place of its lowest code).
QStringList distinctPostNames();

// The serial number of a new row: the count of the table's rows plus one.
int nextSerial(const QString &table);

// The stored rows of one key, every column in stored order, lowest sno first.
using StoredRows = QList<QVariantList>;

// The rows of a key as an update window's boxes were read from them (none: the choice had no
// stored row when it was read).
struct RowsAsRead
{
    QVariantList key; // in the order of the table's key columns
    StoredRows rows;
};

// What an update's store checks before it writes, and gives back.
struct UpdateCheck
{
    QList<RowsAsRead> asRead; // each key must still hold exactly these rows
    StoredRows stored;        // filled: the rows of the last key of asRead once stored
};

// Stores one row. values are the stored columns after sno, in order; the row is numbered by
// nextSerial(), counted before any delete. With replace the rows of the key (keyValues in the
// order of table.keyColumns; not needed without replace) are deleted first. An update's store
// (check) first makes sure, under the numbering lock, that no other workstation changed the rows
// its boxes were read from (checkAsRead); then it reads back what it stored. Count, check, delete
// and insert are one transaction: a refused insert leaves the stored rows as they were. Gives the
// number stored; throws db::ChangedSinceRead (nothing stored) or db::Error.
int storeReturn(const ReturnTable &table, const QVariantList &keyValues, const QVariantList &values,
                bool replace, UpdateCheck *check = nullptr);

// Inside an update's transaction, before it writes: the stored rows of the key must be exactly
// those read (every column; none when none was read), else db::ChangedSinceRead is thrown with
// the key and its rows now.
void checkAsRead(const ReturnTable &table, const RowsAsRead &asRead);

// The first stored row of the key (lowest sno), every column; empty when there is none.
QVariantList storedReturn(const ReturnTable &table, const QVariantList &keyValues);
// Every stored row of the key, lowest sno first.
StoredRows storedReturns(const ReturnTable &table, const QVariantList &keyValues);

// A number typed into a count box as it is stored (whole numbers as integers). The text must be
// wholly a number (blanks anywhere skipped, an empty box counts 0) that is held exactly: below
// kMaxCount in size and of at most 15 significant digits, so that it and the totals of such
// figures are exact. Throws db::Error with a message for the user naming the box otherwise.
inline constexpr double kMaxCount = 1e15;
QVariant countValue(const QString &text, const QString &box);

// The name a refusal gives a return's figure box, by its place among the return's figures (from
// 0): "Box 1", "Box 2", ...
QString figureBoxName(qsizetype index);

// The nomination returns' computed boxes: the sum of the numeric values of the terms (an empty
// or non-numeric term counts 0), as its shortest decimal text.
QString totalText(const QStringList &terms);

} // namespace returns_1_3

namespace returns_1_3 {

// The update-mode lists of a return window, taken from its own table: the values of `column`
// in the rows whose columns `where` equal `values`, sorted (texts in byte order, the same on
// every database); each value once unless `distinct` is false.
QStringList storedColumnValues(const QString &table, const QString &column,
                               const QStringList &where = {}, const QVariantList &values = {},
                               bool distinct = true);

} // namespace returns_1_3
