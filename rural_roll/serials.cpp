#include "serials.h"

#include "db.h"

namespace rural_roll {

namespace {

void insertRow(const Voter &v)
{
    db::execute(QStringLiteral("INSERT INTO Voter_list (cd, sno, vno, add_hno, nm, fh_nm, sex, "
                               "age, del) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {v.cd, v.sno, v.vno, v.add_hno, v.nm, v.fh_nm, v.sex, v.age, v.del});
}

} // namespace

std::optional<int> lastSerial(const QString &cd)
{
    const QVariant max =
        db::scalar(QStringLiteral("SELECT max(sno) FROM Voter_list WHERE cd = ?"), {cd});
    if (max.isNull())
        return std::nullopt;
    return int(max.toLongLong());
}

int nextSerial(const QString &cd)
{
    return lastSerial(cd).value_or(0) + 1;
}

bool appendVoter(const Voter &v)
{
    db::Transaction t;
    if (v.sno != nextSerial(v.cd))
        return false;
    insertRow(v);
    t.commit();
    return true;
}

bool insertVoterAt(const Voter &v)
{
    db::Transaction t;
    if (v.sno < 1 || v.sno > nextSerial(v.cd))
        return false;
    db::execute(QStringLiteral("UPDATE Voter_list SET sno = sno + 1 WHERE cd = ? AND sno >= ?"),
                {v.cd, v.sno});
    insertRow(v);
    t.commit();
    return true;
}

int deleteVoterAt(const QString &cd, int sno)
{
    db::Transaction t;
    const int deleted =
        db::execute(QStringLiteral("DELETE FROM Voter_list WHERE cd = ? AND sno = ?"), {cd, sno});
    if (deleted > 0)
        db::execute(QStringLiteral("UPDATE Voter_list SET sno = sno - 1 WHERE cd = ? AND sno > ?"),
                    {cd, sno});
    t.commit();
    return deleted;
}

int modifyVoter(const QString &cd, int sno, const Voter &v)
{
    return db::execute(QStringLiteral("UPDATE Voter_list SET vno = ?, add_hno = ?, nm = ?, "
                                      "fh_nm = ?, sex = ?, age = ?, del = ? "
                                      "WHERE cd = ? AND sno = ?"),
                       {v.vno, v.add_hno, v.nm, v.fh_nm, v.sex, v.age, v.del, cd, sno});
}

std::optional<Voter> voterAt(const QString &cd, int sno)
{
    db::Statement s(QStringLiteral("SELECT cd, sno, vno, add_hno, nm, fh_nm, sex, age, del "
                                   "FROM Voter_list WHERE cd = ? AND sno = ?"),
                    {cd, sno});
    s.exec();
    if (s.eof())
        return std::nullopt;
    Voter v;
    v.cd = s.text(0);
    v.sno = int(s.integer(1));
    v.vno = s.text(2);
    v.add_hno = s.text(3);
    v.nm = s.text(4);
    v.fh_nm = s.text(5);
    v.sex = s.text(6);
    v.age = int(s.integer(7));
    v.del = s.field(8);
    return v;
}

QList<QStringList> placeVoterRows(const QString &cd, bool descending, bool withMark)
{
    const int columns = withMark ? 9 : 8;
    db::Statement s(QStringLiteral("SELECT cd, sno, vno, add_hno, nm, fh_nm, sex, age, del "
                                   "FROM Voter_list WHERE cd = ? ORDER BY sno ") +
                        (descending ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                    {cd});
    QList<QStringList> rows;
    for (s.exec(); !s.eof(); s.moveNext()) {
        QStringList cells;
        cells.reserve(columns);
        for (int c = 0; c < columns; ++c)
            cells << s.text(c);
        rows << cells;
    }
    return rows;
}

} // namespace rural_roll
