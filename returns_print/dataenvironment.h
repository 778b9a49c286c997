// The data environment `Dn`: the 24 shaped commands the returns are printed from, and the
// results they open. A choice window runs a command with the texts of its boxes; the data
// report bound to that command prints the open result; the report's window closes it when it
// closes.
//
//   Dn().run("Per41_Grouping", {year, district, "N"});   // opens rsPer41_Grouping
//   report::Dataset d = Dn().result("Per41_Grouping");    // what the report prints
//   Dn().close("Per41_Grouping");                         // only an open result is closed
//
// Names of commands match without regard to case ("PER3_Grouping" is Per3_Grouping).
#pragma once

#include "platform/report/shape.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace returns_print {

// Every command, as stored.
const QList<report::ShapeCommand> &commands();
// The command of that name (any letter case; "Per41_Grouping.Per41" names it by its child level
// too), or nullptr.
const report::ShapeCommand *findCommand(const QString &name);

class DataEnvironment
{
public:
    // Runs the command on the program's connection with values bound in parameter order and
    // opens its result, in place of one left open by an earlier run. Throws db::Error (the
    // database's message, or an unknown command); a failed run leaves no result open.
    void run(const QString &command, const QStringList &values);
    bool isOpen(const QString &command) const;
    // The open result. Throws db::Error when the command's result is not open.
    report::Dataset result(const QString &command) const;
    // Closes the command's result if it is open.
    void close(const QString &command);
};

// The one data environment of the program.
DataEnvironment &Dn();

} // namespace returns_print
