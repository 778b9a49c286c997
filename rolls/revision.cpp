#include "rolls/revision.h"

#include "platform/db/db.h"
#include "rolls/voterrows.h"

#include <cmath>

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

int changeRevisionEntry(const QString &cd, int sno, const RevisionEntry &entry)
{
    return db::execute(QStringLiteral("UPDATE Voter_list1 SET sno = ?, vno = ?, add_hno = ?, "
                                      "nm = ?, fh_nm = ?, sex = ?, age = ? "
                                      "WHERE cd = ? AND sno = ?"),
                       {entry.sno, entry.vno, entry.add_hno, entry.nm, entry.fh_nm, entry.sex,
                        entry.age, cd, sno});
}

int deleteRevisionEntries(const QString &cd, int sno)
{
    return db::execute(QStringLiteral("DELETE FROM Voter_list1 WHERE cd = ? AND sno = ?"),
                       {cd, sno});
}

QList<QStringList> revisionEntries(const QString &cd, const QString &kindLetter)
{
    db::Statement s(QStringLiteral("SELECT cd, sno, vno, add_hno, nm, fh_nm, sex, age, yr "
                                   "FROM Voter_list1 WHERE cd = ? AND type = ? ORDER BY sno"),
                    {cd, kindLetter});
    return rolls::textRows(s, 9);
}

std::optional<QStringList> revisionEntry(const QString &cd, int sno)
{
    db::Statement s(QStringLiteral("SELECT cd, sno, vno, add_hno, nm, fh_nm, sex, age "
                                   "FROM Voter_list1 WHERE cd = ? AND sno = ?"),
                    {cd, sno});
    const QList<QStringList> rows = rolls::textRows(s, 8); // the first, should old data repeat it
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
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
