/*
 * Reads the lists of districts, blocks and stations for two printed rolls and re-creates the views
 * those rolls are read from. Each list is narrowed by the names picked before it, so callers ask
 * for districts first, then blocks, then stations. The original roll works on ele_loc and the
 * revised roll on ele_loc1, in parallel functions.
 */
#include "rural_roll/rollprint.h"

#include "platform/db/db.h"
#include "platform/forms/controls.h"

namespace rural_roll {

using db::column;

QStringList placeDistricts()
{
    return column(QStringLiteral("SELECT DISTINCT dist FROM ele_loc ORDER BY dist"), {});
}

QStringList placeBlocks(const QString &district)
{
    return column(QStringLiteral("SELECT DISTINCT tah FROM ele_loc WHERE dist = ? ORDER BY tah"),
                  {district});
}

QStringList placeStations(const QString &district, const QString &block)
{
    // Several places may carry one station text. It is listed once, and createOriginalRollView
    // then takes in the voters of all of them.
    return column(QStringLiteral("SELECT DISTINCT poll_placenmcd FROM ele_loc "
                                 "WHERE dist = ? AND tah = ? ORDER BY poll_placenmcd"),
                  {district, block});
}

void createOriginalRollView(const QString &district, const QString &block, const QString &station)
{
    // A view's definition can't hold bound values, so they go in as quoted literals. One arg call
    // fills all three markers in a single pass, so a station text that itself contains "%1" is not
    // expanded again.
    db::recreateView(
        QStringLiteral("temp1"),
        QStringLiteral("SELECT a.cd, a.dist, a.tah, a.grampan, a.inc_gram, a.poll_statnmcd, "
                       "a.poll_placenmcd, b.sno, b.vno, b.add_hno, b.nm, b.fh_nm, b.sex, b.age, "
                       "b.del FROM ele_loc a JOIN Voter_list b ON a.cd = b.cd "
                       "WHERE a.dist = %1 AND a.tah = %2 AND a.poll_placenmcd = %3")
            .arg(db::quote(district), db::quote(block), db::quote(station)));
}

QStringList revisedDistricts()
{
    return column(QStringLiteral("SELECT DISTINCT dist FROM ele_loc1 ORDER BY dist"), {});
}

QStringList revisedBlocks(const QString &district)
{
    return column(QStringLiteral("SELECT DISTINCT tah FROM ele_loc1 WHERE dist = ? ORDER BY tah"),
                  {district});
}

QStringList revisedStations(const QString &district, const QString &block,
                            const rolls::RevisionKind &kind)
{
    // The flag column comes from the fixed table of kinds, never from typed text.
    return column(QStringLiteral("SELECT DISTINCT poll_placenmcd FROM ele_loc1 "
                                 "WHERE dist = ? AND tah = ? AND %1 = ? ORDER BY poll_placenmcd")
                      .arg(kind.flagColumn),
                  {district, block, kind.letter});
}

void createRevisedRollView(const QString &district, const QString &block, const QString &station,
                           const rolls::RevisionKind &kind, int year)
{
    // The flag column stands in both the join and the filter: with the letter "P", a place must be
    // flagged "P" and its entries must be of type "P" too. The year comes from an int and needs no
    // quoting.
    db::recreateView(
        QStringLiteral("tempr"),
        QStringLiteral("SELECT a.cd, a.dist, a.tah, a.grampan, a.inc_gram, a.poll_statnmcd, "
                       "a.poll_placenmcd, a.par, a.san, a.apm, b.sno, b.vno, b.add_hno, b.nm, "
                       "b.fh_nm, b.sex, b.age, b.yr FROM ele_loc1 a JOIN Voter_list1 b "
                       "ON a.cd = b.cd AND a.%1 = b.type WHERE a.dist = %2 AND a.tah = %3 "
                       "AND a.poll_placenmcd = %4 AND a.%1 = %5 AND b.yr = %6")
            .arg(kind.flagColumn, db::quote(district), db::quote(block), db::quote(station),
                 db::quote(kind.letter), QString::number(year)));
}

} // namespace rural_roll
