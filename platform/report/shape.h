// Two-level results: a shaped command runs its child query with every value bound and groups
// the child rows by its BY fields into parent rows, each with its chapter of child rows, as a
// data report prints them (report::Report::bindData).
//
//   report::ShapeCommand c{"Per41_Grouping", "Per41",
//                          "select * from Performa41 where yr=? and dnm=? and city=?",
//                          {"yr", "dnm", "city"}, {{"yr", true, 10}, {"dnm", true, 30}, ...}};
//   report::Dataset d = report::runShape(c, {"2005", district, "N"});
#pragma once

#include "platform/report/layout.h"

#include <QString>
#include <QStringList>

namespace report {

// One "?" of a child query, in order: the column it fixes, wide text or text, declared size.
struct ShapeParameter
{
    QString column;
    bool wide = true;
    int size = 0;
};

struct ShapeCommand
{
    QString name;       // the command's name ("Per41_Grouping")
    QString child;      // the child's name ("Per41"); empty for a plain query
    QString childQuery; // the query, with a "?" per parameter
    QStringList by;     // BY fields; empty for a plain query
    QList<ShapeParameter> parameters;
};

// The rows of a query with values bound to its "?" in order, columns named as the database
// names them (also when no row comes back). Throws db::Error with the database's message.
Rows readQuery(const QString &sql, const QVariantList &values = {});

// Runs the command with its parameter values, in order (one per "?"): one parent row per
// distinct combination of the BY fields, in the order each first appears, holding the child
// rows with those values in the order the database returns them. BY fields and columns match
// without regard to case; texts that differ only in trailing blanks are one value. A plain
// query gives all its rows as one group (none when there are no rows). Throws db::Error.
Dataset runShape(const ShapeCommand &command, const QStringList &values);

} // namespace report
