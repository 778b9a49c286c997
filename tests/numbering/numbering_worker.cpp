// A second workstation for the numbering tests: a process of its own with its own connection to
// the test's database, running the program's own saves in a bounded loop and printing what it
// stored, one line per save, for the test to check.
//
//   numbering_worker FILE roll rural|urban CD SAVES SEED HOLD_MS
//       Voters of place CD: saves in turn insert at serial 1, append at the proposed serial and
//       delete the voter at serial 1 (starting at SEED % 3). With HOLD_MS > 0 every save is an
//       insert at 1 that holds its transaction that long (a slow client).
//       Prints "+name" for a voter stored, "-name" for one deleted, "refused" for a save that
//       was refused (the proposed serial was taken meanwhile), and "holding" when a slow save
//       has written its row and holds on.
//   numbering_worker FILE return|result|block|member|nomination|revision SAVES
//       New rows of a return (nom_paper), pradhan results, blocks of district 77, members,
//       nomination declarations or revision entries of place 05@03@001 (numbered 1, 2, ...
//       as typed); prints "n NUMBER" for each.
//   numbering_worker FILE view NAME TEXT
//       Prints as a workstation does: makes the view NAME of the one row TEXT, reads it back
//       and prints "view TEXT" with what it read.
//
// FILE is the embedded database file; "-" for the server declared by ODBCINI.
#include "geography/units.h"
#include "platform/db/db.h"
#include "results/resultrules.h"
#include "returns_1_3/nom_paper.h"
#include "returns_1_3/returnrules.h"
#include "rolls/denseserials.h"
#include "rolls/revision.h"
#include "rural_roll/serials.h"
#include "seats_members/declaration.h"
#include "seats_members/memberrules.h"
#include "urban_roll/urbanplaces.h"
#include "urban_roll/urbanvoters.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

namespace {

void out(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The saves of one roll, through the program's own functions.
struct RollSaves
{
    rolls::Roll roll;
    QString cd;

    bool insertAtOne(const QString &name) const
    {
        if (roll == rolls::Roll::Rural)
            return rural_roll::insertVoterAt(rolls::Voter{cd, 1, "1", "h", name, "f", "M", 30});
        return urban_roll::insertVoterAt(urban_roll::Voter{cd, 1, "1", "h", name, "f", "M", 30});
    }
    bool appendProposed(const QString &name) const
    {
        if (roll == rolls::Roll::Rural) {
            const int sno = rural_roll::nextSerial(cd);
            return rural_roll::appendVoter(rolls::Voter{cd, sno, "1", "h", name, "f", "M", 30});
        }
        const int sno = urban_roll::nextSerial(cd);
        return urban_roll::appendVoter(urban_roll::Voter{cd, sno, "1", "h", name, "f", "M", 30});
    }
    // The name of the voter deleted at serial 1; empty when none was (the place is empty, or
    // the loaded voter moved before the delete, which then refuses).
    QString deleteFirst() const
    {
        try {
            if (roll == rolls::Roll::Rural) {
                const QList<rolls::Voter> at = rural_roll::votersAt(cd, 1);
                return !at.isEmpty() && rural_roll::deleteVoter(at.first()) > 0 ? at.first().nm
                                                                                : QString();
            }
            const QList<urban_roll::Voter> at = urban_roll::votersAt(cd, 1);
            return !at.isEmpty() && urban_roll::deleteVoter(at.first()) > 0 ? at.first().nm
                                                                            : QString();
        } catch (const db::ChangedSinceRead &) {
            return QString();
        }
    }
    // An insert at 1 whose transaction stays open holdMs after its row is written.
    bool slowInsertAtOne(const QString &name, int holdMs) const
    {
        return rolls::insertAt(roll, cd, 1, [&] {
            db::execute(QStringLiteral("INSERT INTO %1 (cd, sno, nm) VALUES (?, 1, ?)")
                            .arg(rolls::tableName(roll)),
                        {cd, name});
            out(QStringLiteral("holding"));
            QThread::msleep(holdMs);
        });
    }
};

int runRoll(const QStringList &a)
{
    const RollSaves saves{
        a.at(0) == QLatin1String("urban") ? rolls::Roll::Urban : rolls::Roll::Rural, a.at(1)};
    const int count = a.at(2).toInt();
    const int seed = a.at(3).toInt();
    const int holdMs = a.at(4).toInt();
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("w%1-%2").arg(seed).arg(i);
        if (holdMs > 0) {
            out(saves.slowInsertAtOne(name, holdMs) ? u'+' + name : QStringLiteral("refused"));
            continue;
        }
        switch ((seed + i) % 3) {
        case 0:
            out(saves.insertAtOne(name) ? u'+' + name : QStringLiteral("refused"));
            break;
        case 1:
            out(saves.appendProposed(name) ? u'+' + name : QStringLiteral("refused"));
            break;
        default:
            if (const QString gone = saves.deleteFirst(); !gone.isEmpty())
                out(u'-' + gone);
            break;
        }
    }
    return 0;
}

int runNumbered(const QString &what, int count)
{
    for (int i = 0; i < count; ++i) {
        int number = 0;
        if (what == QLatin1String("revision")) {
            // An addition to the revision of place 05@03@001, the serial as typed.
            number = i + 1;
            rolls::insertRevisionEntry(
                rolls::RevisionEntry{"05@03@001", number, "1", "h", "n", "f", "M", 30},
                *rolls::kindOfLetter("P"), 2006, {"d", "b", "g", "v", "c", "s"});
        } else if (what == QLatin1String("block")) {
            number = geography::addBlock(77, QStringLiteral("b%1").arg(i));
        } else if (what == QLatin1String("member")) {
            seats_members::MemberRecord r;
            r.name = QStringLiteral("m%1").arg(i);
            number = seats_members::saveMember(r);
        } else if (what == QLatin1String("nomination")) {
            seats_members::DeclarationFirstPage page;
            page.candidate = QStringList{"c", "h", QStringLiteral("n%1").arg(i), "r", "a"};
            number = seats_members::saveDeclarationFirstPage(page).toInt();
        } else if (what == QLatin1String("return")) {
            QVariantList row{"d", "p", QStringLiteral("s%1").arg(i)};
            for (int c = 0; c < 12; ++c)
                row << c;
            row << "2006";
            number = returns_1_3::storeReturn(returns_1_3::nomPaperTable(), {}, row, false);
        } else {
            results::ResultEntry e;
            e.yr = "2006";
            e.dist = "d";
            e.tah = "t";
            e.grampan = QStringLiteral("g%1").arg(i);
            e.win_can = "w";
            e.votes = "10";
            e.run_can = "r";
            e.votes1 = "5";
            number = results::storeResult(results::ResultKind::Pradhan, e);
        }
        out(QStringLiteral("n %1").arg(number));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.size() < 3)
        return 2;
    if (a.at(0) != QLatin1String("-"))
        db::setDataFile(a.at(0));
    // Saves queue behind each other here; none may give up while the slow client holds on.
    db::setBusyWait(60000);
    try {
        db::connect();
        if (a.at(1) == QLatin1String("roll") && a.size() == 7)
            return runRoll(a.mid(2));
        if (a.at(1) == QLatin1String("view") && a.size() == 4) {
            db::recreateView(a.at(2), QStringLiteral("SELECT %1 AS x").arg(db::quote(a.at(3))));
            out(QStringLiteral("view ") +
                db::scalar(QStringLiteral("SELECT x FROM %1").arg(a.at(2))).toString());
            return 0;
        }
        return runNumbered(a.at(1), a.at(2).toInt());
    } catch (const db::Error &e) {
        out(QStringLiteral("error ") + e.message());
        return 1;
    }
}
