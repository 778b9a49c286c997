/*
 * Adds, lists, changes and deletes the entries of Voter_list1, each filed under a place, a serial,
 * a year and one of three revision kinds. Adding an entry also records its place in ele_loc1, in
 * the same transaction. A change or deletion starts from an entry read earlier: its stored row is
 * found, the write is tried, and if the row no longer stands as read, the result tells what stands
 * there now. Lists and comparisons use text cells, while asRead keeps the full stored row where it
 * is known.
 */
#include "rolls/revision.h"

#include "platform/db/db.h"
#include "rolls/voterrows.h"

#include <cmath>
#include <functional>

namespace rolls {

const QList<RevisionKind> &revisionKinds()
{
    static const QList<RevisionKind> kinds{
        {QStringLiteral("A"), QStringLiteral("viektZu@foyksiu"), QStringLiteral("apm"),
         QStringLiteral("com_poll_apr")},
        {QStringLiteral("P"), QStringLiteral("ifjo/kZu"), QStringLiteral("par"),
         QStringLiteral("com_poll_par")},
        {QStringLiteral("S"), QStringLiteral("la'kks/ku"), QStringLiteral("san"),
         QStringLiteral("com_poll_san")},
    };
    return kinds;
}

// The pointer leads into the static list of kinds, so it stays valid while the program runs;
// revisionKind gives a copy instead.
const RevisionKind *kindOfLetter(const QString &letter)
{
    for (const RevisionKind &k : revisionKinds())
        if (k.letter == letter)
            return &k;
    return nullptr;
}

const RevisionKind *kindOfWord(const QString &name)
{
    for (const RevisionKind &k : revisionKinds())
        if (k.name == name)
            return &k;
    return nullptr;
}

std::optional<RevisionKind> revisionKind(const QString &letter)
{
    if (const RevisionKind *k = kindOfLetter(letter))
        return *k;
    return std::nullopt;
}

QString revisionKindLetter(const QString &name)
{
    const RevisionKind *k = kindOfWord(name);
    return k ? k->letter : QString();
}

std::optional<int> wholeNumber(const QString &text, int min, int max)
{
    // Blank text counts as 0, so it passes only where the range includes 0.
    const std::optional<double> typed =
        text.trimmed().isEmpty() ? 0.0 : db::wholeNumber(text, true);
    if (!typed)
        return std::nullopt;
    const double v = std::nearbyint(*typed); // the default rounding: halves to even
    // Checked after rounding and before the cast: with max 100, 100.5 rounds to 100 and passes,
    // and a value too large for int never reaches the conversion. Written as a negation so that
    // NaN is refused too.
    if (!(v >= min && v <= max))
        return std::nullopt;
    return int(v);
}

std::optional<int> yearNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only the digits 0 to 9 pass, so a sign, a decimal point or digits of another script give
    // none. Unlike wholeNumber, blank text gives none as well, not 0.
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int year = t.toInt(&ok);
    // A run of digits too long for an int, such as 99999999999, fails here.
    return ok ? std::optional<int>(year) : std::nullopt;
}

// Counting and then inserting is not atomic by itself: the caller must hold the place's numbering
// lock, as insertRevisionEntry does, or two workstations could both find no row and both insert
// one.
void copyPlaceForRevision(const QString &cd, const RevisionKind &kind, const RevisionPlace &place)
{
    // The flag column is one of three fixed names, never typed text.
    const int rows =
        db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc1 WHERE cd = ?"), {cd}).toInt();
    if (rows == 0) {
        db::Statement s(QStringLiteral("INSERT INTO ele_loc1 (cd, dist, tah, grampan, inc_gram, "
                                       "poll_statnmcd, poll_placenmcd, %1) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                            .arg(kind.flagColumn));
        s.bind(cd);
        // The six values must come in the order of the columns from dist to poll_placenmcd.
        for (int c = 0; c < 6; ++c)
            s.bind(place.value(c));
        s.bind(kind.letter);
        s.exec();
        return;
    }
    // A place already there keeps its details; only this kind's flag is filled in, and only while
    // it is still NULL.
    db::execute(QStringLiteral("UPDATE ele_loc1 SET %1 = ? WHERE cd = ? AND %1 IS NULL")
                    .arg(kind.flagColumn),
                {kind.letter, cd});
}

void insertRevisionEntry(const RevisionEntry &entry, const RevisionKind &kind, int yr,
                         const RevisionPlace &place)
{
    db::Transaction t;
    db::lockForNumbering(QStringLiteral("ele_loc1"), entry.cd); // one copy of the place
    copyPlaceForRevision(entry.cd, kind, place);
    db::execute(QStringLiteral("INSERT INTO Voter_list1 (cd, sno, vno, add_hno, nm, fh_nm, sex, "
                               "age, type, yr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {entry.cd, entry.sno, entry.vno, entry.add_hno, entry.nm, entry.fh_nm, entry.sex,
                 entry.age, kind.letter, yr});
    t.commit();
}

namespace {

const QString kEntries = QStringLiteral("Voter_list1");
// The entries of a place and kind, as the list reads them.
const QString kPlaceAndKind = QStringLiteral("cd = ? AND type = ?");
const QString kBySerial = QStringLiteral("sno");
constexpr int kYearColumn = 9; // cd, sno, vno, add_hno, nm, fh_nm, sex, age, type, yr

// The list row of a stored entry (every column): its cells as the list shows them.
QStringList cellsOf(const QVariantList &row)
{
    // The type (column 8) is left out, so the year, column 9 of the row, becomes cell 8.
    QStringList cells;
    for (int c = 0; c < 8; ++c)
        cells << db::shownText(row.value(c));
    cells << db::shownText(row.value(kYearColumn));
    return cells;
}

ListedEntry entryOf(const QVariantList &row)
{
    ListedEntry e = listedEntry(cellsOf(row), row.value(8).toString());
    // Keeps the stored values beside the text cells, so that a later write can go by the row
    // itself and not by how it is shown.
    e.asRead = row;
    return e;
}

QList<QVariantList> placeEntries(const QString &cd, const QString &kindLetter)
{
    // The year is no part of the condition, so entries of all years come back together.
    return db::rowsWhere(kEntries, kPlaceAndKind, {cd, kindLetter}, kBySerial);
}

// What stands where the entry was read, none of it as read: the entries at its place, serial,
// kind and year (those the list shows alike count once).
EntryNow sinceRead(const ListedEntry &asRead)
{
    const QStringList cells = listCells(asRead);
    const auto atItsSerialAndYear = [&](const QVariantList &row) {
        // An entry known only by its list row has no stored values, so serial and year are
        // compared as shown text: cells 1 and 8.
        if (asRead.asRead.isEmpty()) {
            const QStringList shown = cellsOf(row);
            return shown.value(1) == cells.value(1) && shown.value(8) == cells.value(8);
        }
        return db::sameStored(row.value(1), asRead.asRead.value(1)) &&
               db::sameStored(row.value(kYearColumn), asRead.asRead.value(kYearColumn));
    };
    QList<QStringList> distinct;
    QList<QVariantList> rows;
    for (const QVariantList &row : placeEntries(asRead.entry.cd, asRead.kind)) {
        if (!atItsSerialAndYear(row) || distinct.contains(cellsOf(row)))
            continue;
        distinct << cellsOf(row);
        rows << row;
    }
    EntryNow out;
    out.found = rows.isEmpty() ? SinceRead::Gone : SinceRead::Changed;
    // Only a single candidate is given back. If two different entries now share the serial and
    // year, the result is Changed and now stays unset, since neither can be said to be the one
    // read.
    if (rows.size() == 1)
        out.now = entryOf(rows.first());
    return out;
}

// The stored row of an entry: as read, or for one known by its list row the first entry of its
// place and kind that the list shows so. None: no entry is shown so now.
std::optional<QVariantList> storedRowOf(const ListedEntry &e)
{
    // Returned without looking it up: the write itself checks that the row is still stored so.
    if (!e.asRead.isEmpty())
        return e.asRead;
    const QStringList cells = listCells(e);
    for (const QVariantList &row : placeEntries(e.entry.cd, e.kind))
        if (cellsOf(row) == cells)
            return row;
    return std::nullopt;
}

// Runs the write of the entry read (the stored row it changes, giving the rows it wrote) in one
// transaction; not stored as read, nothing is written and what stands there now is given, read
// in the same transaction.
EntryNow writeAsRead(const ListedEntry &asRead,
                     const std::function<int(const QVariantList &)> &write)
{
    EntryNow out;
    // The whole block may run again after a conflict, so each run opens its own transaction, finds
    // the row afresh and overwrites out.
    db::rerunOnConflict([&] {
        db::Transaction t;
        const std::optional<QVariantList> row = storedRowOf(asRead);
        try {
            // The write is skipped when no stored row was found; that case and a write of 0 rows
            // both end in sinceRead.
            out = row && write(*row) > 0 ? EntryNow{SinceRead::AsRead, asRead} : sinceRead(asRead);
        } catch (const db::ChangedSinceRead &) {
            // Caught inside the transaction, so that the look at what stands there now belongs to
            // the same one.
            out = sinceRead(asRead);
        }
        t.commit();
    });
    return out;
}

} // namespace

// Missing cells read as empty text, and a serial, age or year that is no number becomes 0.
ListedEntry listedEntry(const QStringList &cells, const QString &kindLetter)
{
    ListedEntry e;
    e.entry.cd = cells.value(0);
    e.entry.sno = cells.value(1).toInt();
    e.entry.vno = cells.value(2);
    e.entry.add_hno = cells.value(3);
    e.entry.nm = cells.value(4);
    e.entry.fh_nm = cells.value(5);
    e.entry.sex = cells.value(6);
    e.entry.age = cells.value(7).toInt();
    e.kind = kindLetter;
    e.yr = cells.value(8).toInt();
    e.cells = cells;
    return e;
}

QStringList listCells(const ListedEntry &e)
{
    // The cells as listed win over the fields, so the comparison uses the very text that was
    // shown, even if entry was edited since.
    if (!e.cells.isEmpty())
        return e.cells;
    const RevisionEntry &v = e.entry;
    return {v.cd,
            QString::number(v.sno),
            v.vno,
            v.add_hno,
            v.nm,
            v.fh_nm,
            v.sex,
            QString::number(v.age),
            QString::number(e.yr)};
}

EntryNow storedAsListed(const ListedEntry &listed)
{
    const QStringList cells = listCells(listed);
    // Of several entries shown alike, the first by serial is taken; its full stored row comes back
    // in asRead, ready for a change or deletion.
    for (const QVariantList &row : placeEntries(listed.entry.cd, listed.kind))
        if (cellsOf(row) == cells)
            return {SinceRead::AsRead, entryOf(row)};
    return sinceRead(listed);
}

// Place, kind and year stay as stored: entry.cd is not used. On success the result carries the
// entry as it was read, not the new values.
EntryNow changeListedEntry(const ListedEntry &asRead, const RevisionEntry &entry)
{
    return writeAsRead(asRead, [&](const QVariantList &row) {
        return db::changeRowsAsRead(
            kEntries, kPlaceAndKind, {row.value(0), row.value(8)}, kBySerial, row,
            QStringLiteral("sno = ?, vno = ?, add_hno = ?, nm = ?, fh_nm = ?, sex = ?, age = ?"),
            {entry.sno, entry.vno, entry.add_hno, entry.nm, entry.fh_nm, entry.sex, entry.age});
    });
}

EntryNow deleteListedEntry(const ListedEntry &asRead)
{
    return writeAsRead(asRead, [&](const QVariantList &row) {
        return db::deleteRowsAsRead(kEntries, kPlaceAndKind, {row.value(0), row.value(8)},
                                    kBySerial, row);
    });
}

// Goes by place, serial and kind alone, without comparing to an entry read: entries of every year
// with that serial are deleted, and their number is given.
int deleteKindEntries(const QString &cd, int sno, const QString &kindLetter)
{
    return db::execute(
        QStringLiteral("DELETE FROM Voter_list1 WHERE cd = ? AND sno = ? AND type = ?"),
        {cd, sno, kindLetter});
}

QList<QStringList> revisionEntries(const QString &cd, const QString &kindLetter)
{
    QList<QStringList> rows;
    for (const QVariantList &row : placeEntries(cd, kindLetter))
        rows << cellsOf(row);
    return rows;
}

std::optional<qint64> lastRevisionSerial(const QString &cd, bool kindListed)
{
    // The flag chooses the table, not a kind: with it set, the maximum runs over the entries of
    // all three kinds at the place.
    const QVariant v =
        db::scalar(kindListed ? QStringLiteral("SELECT max(sno) FROM Voter_list1 WHERE cd = ?")
                              : QStringLiteral("SELECT max(sno) FROM Voter_list WHERE cd = ?"),
                   {cd});
    // max() over no rows is NULL, which keeps a place without entries apart from one whose last
    // serial is 0.
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

} // namespace rolls
