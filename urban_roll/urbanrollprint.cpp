/*
 * Supplies the choice lists and the SQL views behind the printed urban rolls. The lists come from
 * bound queries; the views are built as text with quoted values and replaced under fixed names, so
 * a view must be made before its report reads it, and the next call changes what that report
 * shows. The kind's flag column and letter select the revised stations and rows, and its letter
 * picks the report.
 */
#include "urban_roll/urbanrollprint.h"

#include "platform/db/db.h"

namespace urban_roll {

using db::column;

QStringList placeDistricts()
{
    return column(QStringLiteral("SELECT DISTINCT dist FROM ele_loc_nigam ORDER BY dist"), {});
}

// Places with different codes can share a station text; DISTINCT folds them into one choice.
QStringList placeStations(const QString &district, const QString &tahsil)
{
    return column(QStringLiteral("SELECT DISTINCT poll_placenmcd FROM ele_loc_nigam "
                                 "WHERE dist = ? AND tah = ? ORDER BY poll_placenmcd"),
                  {district, tahsil});
}

// One flagged place is enough to list its station. The year is not looked at, so a listed station
// can still give an empty view.
QStringList revisedStations(const QString &district, const QString &tahsil,
                            const RevisionKind &kind)
{
    // The flag column comes from the fixed table of kinds, never from typed text.
    return column(QStringLiteral("SELECT DISTINCT poll_placenmcd FROM ele_loc_nigam1 "
                                 "WHERE dist = ? AND tah = ? AND %1 = ? ORDER BY poll_placenmcd")
                      .arg(kind.flagColumn),
                  {district, tahsil, kind.letter});
}

void createOriginalRollView(const QString &district, const QString &tahsil, const QString &station)
{
    // One arg call fills all markers in a single pass, so a %2 inside a district's text stays as
    // typed; chained calls would replace it. The inner join gives a row per voter: places with 3
    // and 2 voters give 5 rows, a place with none gives none.
    db::recreateView(
        QStringLiteral("temp11"),
        QStringLiteral("SELECT a.dist, a.tah, a.nnm, a.cd, a.bno, a.vno, a.poll_statnmcd, "
                       "a.poll_placenmcd, b.sno, b.hno, b.nm, b.fhnm, b.sex, b.age "
                       "FROM ele_loc_nigam a JOIN Voter_list_nigam b ON a.cd = b.cd "
                       "WHERE a.dist = %1 AND a.tah = %2 AND a.poll_placenmcd = %3")
            .arg(db::quote(district), db::quote(tahsil), db::quote(station)));
}

void createRevisedRollView(const QString &district, const QString &tahsil, const QString &station,
                           const RevisionKind &kind, int year)
{
    // Each kind's list holds the entries of that kind only (an entry carries its kind in type).
    db::recreateView(
        QStringLiteral("temp12"),
        QStringLiteral("SELECT a.dist, a.tah, a.nnm, a.cd, a.bno, a.vno, a.poll_statnmcd, "
                       "a.poll_placenmcd, a.par, a.san, a.apm, b.sno, b.hno, b.nm, b.fhnm, "
                       "b.sex, b.age, b.yr FROM ele_loc_nigam1 a JOIN Voter_list_nigam1 b "
                       "ON a.cd = b.cd AND a.%1 = b.type WHERE a.dist = %2 AND a.tah = %3 "
                       "AND a.poll_placenmcd = %4 AND a.%1 = %5 AND b.yr = %6")
            .arg(kind.flagColumn, db::quote(district), db::quote(tahsil), db::quote(station),
                 db::quote(kind.letter), QString::number(year)));
}

QString revisedRollReport(const RevisionKind &kind)
{
    // The urban report of each kind, by the kind's letter.
    static const QList<std::pair<QString, QString>> reports{
        {QStringLiteral("A"), QStringLiteral("com_pollNIGAM_apm")},
        {QStringLiteral("P"), QStringLiteral("com_pollNIGAM_par")},
        {QStringLiteral("S"), QStringLiteral("com_pollNIGAM_san")},
    };
    for (const auto &[letter, report] : reports)
        if (letter == kind.letter)
            return report;
    // A letter other than A, P or S has no report and gives a null string.
    return {};
}

} // namespace urban_roll
