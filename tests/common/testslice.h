// A long test runs as several CTest entries side by side (kestavo_add_test's SLICES n), each
// with KESTAVO_TEST_SLICE=k/n set: the rows of its tables go to the slices in turn, so every
// row runs once, in one slice. A table takes part by making each row only where it runs:
//
//   for (const QString &n : names)
//       if (inTestSlice())
//           QTest::newRow(qPrintable(n)) << n;
//
// A table of n rows or more gives each slice a row (one with none would run its function once
// without data). Tables made without inTestSlice(), and functions without a table, run in every
// slice. Without the variable (the program run by hand, or an entry not sliced) every row runs.
#pragma once

#include <QString>

// Does the next row of a table run in this slice? Counts the rows over every table of the run,
// in the order they are made.
bool inTestSlice();
// "" when not sliced, else "_<k>of<n>" (what makes the slice's own names, as its server
// database, differ from its siblings').
QString testSliceSuffix();
