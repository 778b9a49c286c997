/*
 * Runs a query and folds its flat rows into parents with their chapters. runShape() checks the
 * number of values, reads all rows through readQuery() and then makes one pass over them, building
 * a text key from the BY columns to find each row's group. The whole result is in memory before
 * grouping starts, and the rows are moved, not copied, into their groups.
 */
#include "platform/report/shape.h"

#include "platform/db/db.h"

#include <QHash>

namespace report {

Rows readQuery(const QString &sql, const QVariantList &values)
{
    // An open server connection is not first asked whether it is alive (a round trip): a read
    // on a lost one runs again on a new one.
    if (!db::isOpen() || db::isSqlite())
        db::connect();
    db::Statement st(sql);
    for (const QVariant &v : values)
        st.bind(v);
    st.exec();
    Rows r;
    r.columns = st.columnNames();
    const int n = int(r.columns.size());
    for (; !st.eof(); st.moveNext()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(st.field(i));
        r.rows.append(std::move(row));
    }
    return r;
}

namespace {

// The grouping key of a value: texts without their trailing blanks, as the database compares.
QString keyText(const QVariant &v)
{
    // The control character in front keeps a null apart from an empty text and from the plain text
    // null.
    if (v.isNull())
        return QStringLiteral("\x01null");
    QString s = v.toString();
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    s.truncate(n);
    return s;
}

} // namespace

Dataset runShape(const ShapeCommand &command, const QStringList &values)
{
    if (values.size() != command.parameters.size())
        throw db::Error(QStringLiteral("The command %1 takes %2 parameters, not %3.")
                            .arg(command.name)
                            .arg(command.parameters.size())
                            .arg(values.size()));
    QVariantList bound;
    for (const QString &v : values)
        bound.append(v);
    Rows rows = readQuery(command.childQuery, bound);
    if (command.by.isEmpty())
        return Dataset::fromRows(rows);

    QList<int> byIdx;
    for (const QString &b : command.by) {
        const int i = rows.column(b);
        if (i < 0)
            throw db::Error(QStringLiteral("The command %1 groups by %2, which its child %3 "
                                           "does not have.")
                                .arg(command.name, b, command.child));
        byIdx.append(i);
    }
    Dataset d;
    d.keyColumns = command.by;
    d.columns = rows.columns;
    QHash<QString, qsizetype> groupOf;
    for (QVariantList &r : rows.rows) {
        QString key;
        QVariantList keys;
        for (int i : byIdx) {
            key += keyText(r.at(i));
            // The separator ends each part: without it the pairs AB, C and A, BC would both give
            // ABC and share a group.
            key += QChar(0);
            keys.append(r.at(i));
        }
        auto it = groupOf.constFind(key);
        qsizetype g;
        if (it == groupOf.constEnd()) {
            g = d.groups.size();
            groupOf.insert(key, g);
            // The parent takes the values of its first row as read, so blanks trimmed for the key
            // stay in them. The hash holds indexes, which stay right when d.groups grows and moves
            // its elements.
            d.groups.append(Dataset::Group{std::move(keys), {}});
        } else {
            g = *it;
        }
        d.groups[g].rows.append(std::move(r));
    }
    return d;
}

} // namespace report
