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
    const std::optional<double> typed =
        text.trimmed().isEmpty() ? 0.0 : db::wholeNumber(text, true);
    if (!typed)
        return std::nullopt;
    const double v = std::nearbyint(*typed); // the default rounding: halves to even
    if (!(v >= min && v <= max))
        return std::nullopt;
    return int(v);
}

std::optional<int> yearNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int year = t.toInt(&ok);
    return ok ? std::optional<int>(year) : std::nullopt;
}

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
        for (int c = 0; c < 6; ++c)
            s.bind(place.value(c));
        s.bind(kind.letter);
        s.exec();
        return;
    }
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

// The rows of an entry as it was read: every column, a null reading as the empty text or 0 (as
// the list shows it). The place and serial come first, for the index on (cd, sno).
const QString kAsRead = QStringLiteral(
    "cd = ? AND coalesce(sno, 0) = ? AND coalesce(vno, '') = coalesce(?, '') "
    "AND coalesce(add_hno, '') = coalesce(?, '') AND coalesce(nm, '') = coalesce(?, '') "
    "AND coalesce(fh_nm, '') = coalesce(?, '') AND coalesce(sex, '') = coalesce(?, '') "
    "AND coalesce(age, 0) = ? AND type = ? AND coalesce(yr, 0) = ?");

db::Statement &bindAsRead(db::Statement &s, const ListedEntry &e)
{
    const RevisionEntry &v = e.entry;
    for (const QVariant &value :
         {QVariant(v.cd), QVariant(v.sno), QVariant(v.vno), QVariant(v.add_hno), QVariant(v.nm),
          QVariant(v.fh_nm), QVariant(v.sex), QVariant(v.age), QVariant(e.kind), QVariant(e.yr)})
        s.bind(value);
    return s;
}

const QString kListColumns = QStringLiteral("cd, sno, vno, add_hno, nm, fh_nm, sex, age, yr");

// What stands where the entry was read, none of it as read: the entries at its place, serial,
// kind and year (those equal in every column count once).
EntryNow sinceRead(const ListedEntry &asRead)
{
    db::Statement s(
        QStringLiteral("SELECT %1 FROM Voter_list1 WHERE cd = ? AND coalesce(sno, 0) = ? "
                       "AND type = ? AND coalesce(yr, 0) = ?")
            .arg(kListColumns),
        {asRead.entry.cd, asRead.entry.sno, asRead.kind, asRead.yr});
    QList<QStringList> distinct;
    for (const QStringList &row : textRows(s, 9))
        if (!distinct.contains(row))
            distinct << row;
    EntryNow out;
    out.found = distinct.isEmpty() ? SinceRead::Gone : SinceRead::Changed;
    if (distinct.size() == 1)
        out.now = listedEntry(distinct.first(), asRead.kind);
    return out;
}

// Runs the write of the entry read (giving the rows it wrote) in one transaction; none written,
// what stands there now, read in the same transaction.
EntryNow writeAsRead(const ListedEntry &asRead, const std::function<int()> &write)
{
    EntryNow out;
    db::rerunOnConflict([&] {
        db::Transaction t;
        out = write() > 0 ? EntryNow{SinceRead::AsRead, asRead} : sinceRead(asRead);
        t.commit();
    });
    return out;
}

} // namespace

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
    return e;
}

QStringList listCells(const ListedEntry &e)
{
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
    db::Statement s(QStringLiteral("SELECT count(*) FROM Voter_list1 WHERE ") + kAsRead);
    if (bindAsRead(s, listed).exec().integer(0) > 0)
        return {SinceRead::AsRead, listed};
    return sinceRead(listed);
}

EntryNow changeListedEntry(const ListedEntry &asRead, const RevisionEntry &entry)
{
    return writeAsRead(asRead, [&] {
        db::Statement s(QStringLiteral("UPDATE Voter_list1 SET sno = ?, vno = ?, add_hno = ?, "
                                       "nm = ?, fh_nm = ?, sex = ?, age = ? WHERE ") +
                        kAsRead);
        for (const QVariant &value :
             {QVariant(entry.sno), QVariant(entry.vno), QVariant(entry.add_hno), QVariant(entry.nm),
              QVariant(entry.fh_nm), QVariant(entry.sex), QVariant(entry.age)})
            s.bind(value);
        return bindAsRead(s, asRead).exec().rowsAffected();
    });
}

EntryNow deleteListedEntry(const ListedEntry &asRead)
{
    return writeAsRead(asRead, [&] {
        db::Statement s(QStringLiteral("DELETE FROM Voter_list1 WHERE ") + kAsRead);
        return bindAsRead(s, asRead).exec().rowsAffected();
    });
}

int deleteKindEntries(const QString &cd, int sno, const QString &kindLetter)
{
    return db::execute(
        QStringLiteral("DELETE FROM Voter_list1 WHERE cd = ? AND sno = ? AND type = ?"),
        {cd, sno, kindLetter});
}

QList<QStringList> revisionEntries(const QString &cd, const QString &kindLetter)
{
    db::Statement s(
        QStringLiteral("SELECT %1 FROM Voter_list1 WHERE cd = ? AND type = ? ORDER BY sno")
            .arg(kListColumns),
        {cd, kindLetter});
    return rolls::textRows(s, 9);
}

std::optional<qint64> lastRevisionSerial(const QString &cd, bool kindListed)
{
    const QVariant v =
        db::scalar(kindListed ? QStringLiteral("SELECT max(sno) FROM Voter_list1 WHERE cd = ?")
                              : QStringLiteral("SELECT max(sno) FROM Voter_list WHERE cd = ?"),
                   {cd});
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

} // namespace rolls
