// Another workstation for the revision window's tests: a process of its own with its own
// connection to the test's database, changing or deleting one revision entry through the
// program's own rule, as the clerk of that workstation read it.
//
//   revision_workstation FILE change|delete HOLD_MS KIND CD SNO VNO ADD_HNO NM FH_NM SEX AGE YR
//       [NEW_NM]
//       The entry read is the list row CD .. YR of kind KIND; a change gives it the name NEW_NM.
//       With HOLD_MS > 0 the save's transaction stays open that long after its write, "holding"
//       printed first. Prints what the save found: "AsRead", "Changed" or "Gone".
//
// FILE is the embedded database file; "-" for the server declared by ODBCINI.
#include "platform/db/db.h"
#include "rolls/revision.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace {

void out(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.size() < 13)
        return 2;
    if (a.at(0) != QLatin1String("-"))
        db::setDataFile(a.at(0));
    db::setBusyWait(30000); // waits for the other workstation's open save, however long
    const bool change = a.at(1) == QLatin1String("change");
    const int holdMs = a.at(2).toInt();
    const rolls::ListedEntry read = rolls::listedEntry(a.mid(4, 9), a.at(3));
    try {
        db::connect();
        db::Transaction held; // the save's own transaction, held open when asked
        rolls::RevisionEntry changed = read.entry;
        changed.nm = a.value(13);
        const rolls::EntryNow done =
            change ? rolls::changeListedEntry(read, changed) : rolls::deleteListedEntry(read);
        if (holdMs > 0) {
            out(QStringLiteral("holding"));
            QThread::msleep(holdMs);
        }
        held.commit();
        out(done.found == rolls::SinceRead::AsRead    ? QStringLiteral("AsRead")
            : done.found == rolls::SinceRead::Changed ? QStringLiteral("Changed")
                                                      : QStringLiteral("Gone"));
        return 0;
    } catch (const db::Error &e) {
        out(QStringLiteral("error ") + e.message());
        return 1;
    }
}
