#include "rural_roll/rollcounts.h"

#include "platform/db/db.h"
#include "rural_roll/votersearch.h"

namespace rural_roll {

namespace {

const QString kFemale = QStringLiteral("L=h");
const QString kMale = QStringLiteral("iq0");

// The condition "the first n characters of cd are the prefix" and its values. The codes of one
// prefix lie in one range of the index on (cd, ...), which finds them; the substr test keeps the
// exact meaning at the range's ends. A prefix shorter than n is a whole code (a short code's first
// n characters are itself).
QString prefixCondition(const QString &prefix, int n, QVariantList &values)
{
    if (prefix.size() < n) {
        values << prefix;
        return QStringLiteral("cd = ?");
    }
    QString sql = QStringLiteral("cd >= ? ");
    values << prefix;
    if (const auto next = prefixSuccessor(prefix)) {
        sql += QStringLiteral("AND cd < ? ");
        values << *next;
    }
    sql += QStringLiteral("AND substr(cd, 1, %1) = ?").arg(n);
    values << prefix;
    return sql;
}

// Voters by sex, from a table of voters (each row one) or of counts (column n).
VoterCounts count(const QString &table, QString where, QVariantList values)
{
    const bool counts = table == QLatin1String("Voter_list_count");
    QString sql = QStringLiteral("SELECT sex, %1 FROM ")
                      .arg(counts ? QStringLiteral("sum(n)") : QStringLiteral("count(*)")) +
                  table;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    sql += QStringLiteral(" GROUP BY sex");
    db::Statement s(sql);
    for (const QVariant &v : values)
        s.bind(v);
    VoterCounts c;
    for (s.exec(); !s.eof(); s.moveNext()) {
        QString sex = s.text(0);
        while (sex.endsWith(u' '))
            sex.chop(1);
        const qint64 n = s.integer(1);
        c.total += n;
        if (sex == kFemale)
            c.female += n;
        else if (sex == kMale)
            c.male += n;
    }
    return c;
}

QString firstPrefix(const QString &sql, std::initializer_list<QVariant> values)
{
    return db::scalar(sql, values).toString();
}

QString placeTable(PlaceTable table)
{
    return table == PlaceTable::Places ? QStringLiteral("ele_loc") : QStringLiteral("ele_loc1");
}

} // namespace

int prefixLength(CountScope scope)
{
    switch (scope) {
    case CountScope::Block:
        return kBlockPrefixLength;
    case CountScope::GramPanchayat:
        return kGramPanchayatPrefixLength;
    case CountScope::WholeRoll:
        break;
    }
    return 0;
}

QString blockPrefix(PlaceTable table, const QString &district, const QString &block)
{
    return firstPrefix(QStringLiteral("SELECT substr(cd, 1, %1) FROM %2 WHERE dist = ? AND tah = ? "
                                      "ORDER BY cd LIMIT 1")
                           .arg(kBlockPrefixLength)
                           .arg(placeTable(table)),
                       {district, block});
}

QString gramPanchayatPrefix(PlaceTable table, const QString &district, const QString &block,
                            const QString &grampan)
{
    return firstPrefix(QStringLiteral("SELECT substr(cd, 1, %1) FROM %2 WHERE dist = ? AND tah = ? "
                                      "AND grampan = ? ORDER BY cd LIMIT 1")
                           .arg(kGramPanchayatPrefixLength)
                           .arg(placeTable(table)),
                       {district, block, grampan});
}

// The original roll is counted from its counts by place and sex, which triggers keep.
VoterCounts countRoll(CountScope scope, const QString &prefix)
{
    if (scope == CountScope::WholeRoll)
        return count(QStringLiteral("Voter_list_count"), {}, {});
    if (prefix.isEmpty())
        return {};
    QVariantList values;
    const QString where = prefixCondition(prefix, prefixLength(scope), values);
    return count(QStringLiteral("Voter_list_count"), where, values);
}

VoterCounts countRevisions(CountScope scope, const QString &prefix, const QString &kind, int year)
{
    if (kind != QLatin1String("A") && kind != QLatin1String("P") && kind != QLatin1String("S"))
        return {};
    QVariantList values{year, kind};
    QString where = QStringLiteral("yr = ? AND type = ?");
    if (scope != CountScope::WholeRoll) {
        if (prefix.isEmpty())
            return {};
        where += QStringLiteral(" AND ") + prefixCondition(prefix, prefixLength(scope), values);
    }
    return count(QStringLiteral("Voter_list1"), where, values);
}

} // namespace rural_roll
