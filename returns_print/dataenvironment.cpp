/*
 * Keeps a fixed table of parameterised queries and the result each of them last opened. run()
 * finds the command, runs it with the given values and stores the dataset under key(); isOpen(),
 * result() and close() look in the same map under the same key. A command therefore has at most
 * one open result, and run() has to come before result(). The map lives in forms::state, not in
 * the DataEnvironment object, which has no data of its own.
 */
#include "returns_print/dataenvironment.h"

#include "platform/db/dberror.h"
#include "platform/forms/forms.h"
#include "shell/globals.h"

#include <QHash>

namespace returns_print {

namespace {

using P = report::ShapeParameter;

// Turns the literals of one table row into a ShapeCommand; they are read as Latin-1, so a query
// text here must stay within that set.
report::ShapeCommand shape(const char *name, const char *child, const char *query, QStringList by,
                           QList<P> params)
{
    return {QString::fromLatin1(name), QString::fromLatin1(child), QString::fromLatin1(query),
            std::move(by), std::move(params)};
}

// Values reach a command by position, so the parameter list of each entry must follow the order of
// the question marks in its query, and callers must follow it too. The order is not the same
// everywhere: Per7_Grouping takes yr, dnm, tnm, while Per3_Grouping takes dnm, tnm, yr, seatnm.
// Swapping two text values would raise no complaint about their number; the query would just
// compare the wrong columns. A change to a where clause therefore means changing the parameters
// here and the text list in the window that runs the command. Res_zilamem has no parameters.
QList<report::ShapeCommand> makeCommands()
{
    const bool W = true, T = false; // wide text, text
    // Each command reads its rows in a fixed order (the order of the table's index where one
    // lists posts or names, then the row numbers), so a print is the same on every database.
    // clang-format off
    return {
        shape("can_det_Grouping", "can_det", "select * from data where dnm=?", {"dnm"},
              {P{"dnm", W, 30}}),
        shape("family_Grouping", "family", "select * from Fam_det where  dnm=? ", {"dnm"},
              {P{"dnm", T, 30}}),
        shape("Prop_Grouping", "Prop", "Select * from Can_Prop where dnm=? ", {"dnm"},
              {P{"dnm", T, 30}}),
        shape("Crime_Grouping", "Crime", "select * from crime_det  where dnm=?", {"dnm"},
              {P{"dnm", T, 30}}),
        shape("Member_det_Grouping", "Member_det",
              "Select * from Member_View where dnm=? and tnm=? and snm=? and yr=?",
              {"dnm", "tnm", "snm", "yr"},
              {P{"dnm", W, 30}, P{"tnm", W, 30}, P{"snm", W, 30}, P{"yr", W, 10}}),
        shape("PER1_Grouping", "PER1", "SELECT * FROM NOM_PAPER WHERE DNM=? AND PURPOSE=? AND YR=?"
              " ORDER BY SNM, SNO",
              {"dnm"}, {P{"dnm", T, 40}, P{"purpose", T, 60}, P{"yr", T, 10}}),
        // Returns 3(1) to 3(3) share the table and the body kind: each keeps to its own seat
        // group (seatnm), so that no return lists or sums another's rows.
        shape("Per3_Grouping", "Per3",
              "select * from Performa3 where dnm=? and tnm=? and yr=? and city='N' and seatnm=?"
              " order by sno, gnm",
              {"dnm", "tnm"},
              {P{"dnm", T, 30}, P{"tnm", T, 30}, P{"yr", T, 10}, P{"seatnm", T, 100}}),
        shape("Per32_Grouping", "Per32",
              "select * from Performa3 where dnm=? and yr=? and city='N' and seatnm=?"
              " order by sno, tnm, gnm", {"dnm"},
              {P{"dnm", T, 30}, P{"yr", T, 10}, P{"seatnm", T, 100}}),
        shape("Per7_Grouping", "Per7", "select * from Performa7 where yr=? and dnm=? and tnm=?"
              " order by snm, sno",
              {"dnm", "tnm"}, {P{"yr", W, 10}, P{"dnm", W, 30}, P{"tnm", W, 50}}),
        shape("Per21a_Grouping", "Per21a", "Select * from Performa21A where yr=? and dnm=?"
              " order by tnm, gnm_nir, sno",
              {"dnm"}, {P{"yr", T, 10}, P{"dnm", T, 30}}),
        shape("Per34_Grouping", "Per34", "Select * from Performa34 where yr=? and dnm=? and tnm=?"
              " order by can_nm, sno",
              {"dnm", "yr", "tnm"}, {P{"yr", W, 10}, P{"dnm", W, 30}, P{"tnm", W, 30}}),
        shape("Per_3_Grouping", "Per_3",
              "select * from Performa3 where dnm=? and yr=? and city='Y'"
              " order by sno, tnm, gnm", {"yr", "dnm"},
              {P{"dnm", W, 30}, P{"yr", W, 10}}),
        shape("Per41_Grouping", "Per41", "select * from Performa41 where yr=? and dnm=? and city=?"
              " order by sno, tnm",
              {"yr", "dnm", "city"}, {P{"yr", W, 10}, P{"dnm", W, 30}, P{"city", W, 2}}),
        shape("Per42_Grouping", "Per42", "select * from Performa42 where yr=? and dnm=? and city=?"
              " order by sno, enm",
              {"yr", "dnm", "city"}, {P{"yr", W, 10}, P{"dnm", W, 30}, P{"city", W, 2}}),
        shape("Per5_Grouping", "Per5", "select * from Performa5 where yr=? and dnm=? and city=?"
              " order by sno, nm_comp",
              {"yr", "dnm", "city"}, {P{"yr", W, 10}, P{"dnm", W, 30}, P{"city", W, 2}}),
        shape("Per6_Grouping", "Per6", "select * from Performa6 where yr=? and dnm=? and city=?"
              " order by sno",
              {"yr", "dnm", "city"}, {P{"yr", T, 10}, P{"dnm", T, 30}, P{"city", T, 2}}),
        shape("Per91_Grouping", "Per91", "select * from Performa91 where yr=? and dnm=?"
              " order by sno",
              {"yr", "dnm"}, {P{"yr", W, 10}, P{"dnm", W, 30}}),
        shape("Per92_Grouping", "Per92", "select * from Performa92 where yr=? and dnm=?"
              " order by sno",
              {"yr", "dnm"}, {P{"yr", W, 10}, P{"dnm", W, 30}}),
        shape("Per10_Grouping", "Per10", "select * from Performa10 where yr=? and dnm=?"
              " order by sno",
              {"yr", "dnm"}, {P{"yr", W, 10}, P{"dnm", W, 30}}),
        shape("Res_zilamem", "", "Select * from Result_Zilamember;", {}, {}),
        shape("per11_Grouping", "per11", "Select * from Per11 where yr=? and dnm=? and tnm=?"
              " order by snm, sno",
              {"DNM", "TNM"}, {P{"yr", W, 10}, P{"dnm", W, 40}, P{"tnm", W, 50}}),
        shape("Per8_Grouping", "Per8", "Select * from Per8 where dnm=? and yr=?"
              " order by SNM, sno", {"YR", "DNM"},
              {P{"dnm", W, 50}, P{"yr", W, 10}}),
        shape("Per81_Grouping", "Per81", "Select * from Per81 where dnm=? and yr=?"
              " order by SNM, sno", {"YR", "DNM"},
              {P{"dnm", W, 50}, P{"yr", W, 50}}),
        shape("Per82_Grouping", "Per82", "Select * from Per82 where dnm=? and yr=?"
              " order by SNM, sno", {"YR", "DNM"},
              {P{"dnm", W, 50}, P{"yr", W, 50}}),
    };
    // clang-format on
}

// The open results by command (lower-case name); a fresh run of the program starts with none.
struct Results
{
    QHash<QString, report::Dataset> open;
};

// Hands out a reference, so run() and close() change the shared map itself.
Results &results()
{
    return forms::state<Results>();
}

// Gives all spellings of a command one entry: "PER41_grouping" and "Per41_Grouping.Per41" both
// become "per41_grouping". An unknown name is just lowered; run() refuses such a name before
// storing anything, so isOpen() answers false for it and result() throws.
QString key(const QString &command)
{
    if (const report::ShapeCommand *c = findCommand(command))
        return c->name.toLower();
    return command.toLower();
}

} // namespace

const QList<report::ShapeCommand> &commands()
{
    // Built on the first call and kept until the program ends, so the pointers findCommand() hands
    // out into this list stay valid.
    static const QList<report::ShapeCommand> all = makeCommands();
    return all;
}

const report::ShapeCommand *findCommand(const QString &name)
{
    // "Per41_Grouping.Per41" names the child level of the command: the same result.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // Splits at the first dot: "Per41_Grouping.Per41" looks for the command Per41_Grouping and
    // then checks the child name Per41. Without a dot the whole name is the command.
    const QString command = dot < 0 ? name : name.left(dot);
    for (const report::ShapeCommand &c : commands()) {
        if (c.name.compare(command, Qt::CaseInsensitive) != 0)
            continue;
        // A right command with a wrong child, such as "Per41_Grouping.Per42", counts as unknown.
        // The search can stop here because no two commands in the table share a name.
        if (dot >= 0 && c.child.compare(name.mid(dot + 1), Qt::CaseInsensitive) != 0)
            return nullptr;
        return &c;
    }
    return nullptr;
}

void DataEnvironment::run(const QString &command, const QStringList &values)
{
    // An unknown command is refused before the map or the connection is touched.
    const report::ShapeCommand *c = findCommand(command);
    if (!c)
        throw db::Error(QStringLiteral("The data environment has no command %1.").arg(command));
    // The old result goes before the connection and the query, both of which may fail. If it were
    // removed afterwards, a failed run would leave the rows of an earlier choice open, and a
    // report could print them as if they were the new ones.
    results().open.remove(key(command));
    shell::connect();
    // Reached with a dataset only when runShape() has returned; if it throws, nothing is inserted
    // and the command stays closed.
    results().open.insert(key(command), report::runShape(*c, values));
}

bool DataEnvironment::isOpen(const QString &command) const
{
    return results().open.contains(key(command));
}

report::Dataset DataEnvironment::result(const QString &command) const
{
    // A closed result is an error here, not an empty dataset, so a report cannot mistake a missing
    // run for a return without rows.
    auto it = results().open.constFind(key(command));
    if (it == results().open.constEnd())
        throw db::Error(QStringLiteral("The result of %1 is not open.").arg(command));
    return *it;
}

void DataEnvironment::close(const QString &command)
{
    // Removing a key that is not in the map does nothing, so closing twice is harmless.
    results().open.remove(key(command));
}

DataEnvironment &Dn()
{
    static DataEnvironment dn;
    return dn;
}

} // namespace returns_print
