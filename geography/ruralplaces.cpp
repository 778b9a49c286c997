/*
 * Reads and writes polling places in ele_loc, each found by its code cd. A change starts from the
 * row ruralPlaceRow gave, which the caller keeps and hands back to updateRuralPlace or
 * deleteRuralPlace. Both go through writeAsRead, which compares, writes and commits in one
 * transaction, so a throw on the way stores nothing. insertRuralPlace makes no check of its own;
 * ruralCodeTakenByOther answers whether a code is in use.
 */
#include "geography/ruralplaces.h"

#include "geography/locationcodes.h"
#include "platform/db/db.h"

#include <functional>

namespace geography {

QString ruralCodePrefix(std::optional<int> dcd, int tcd)
{
    const QString district = dcd ? codePart(*dcd) : QStringLiteral("0");
    return district + u'@' + codePart(tcd) + u'@';
}

std::optional<RuralCodePrefix> prefixOfRuralCode(const QString &cd)
{
    const qsizetype first = cd.indexOf(u'@');
    // In "05@03@001" first is 2 and second is 5, so the prefix length is 6. An empty part fails
    // the next test: "@03@1" leaves second at -1, and "05@@1" gives second 3, which is not past
    // first + 1.
    const qsizetype second = first > 0 ? cd.indexOf(u'@', first + 1) : -1;
    if (second <= first + 1)
        return std::nullopt;
    bool dOk = false;
    bool tOk = false;
    const int dcd = cd.left(first).toInt(&dOk);
    const int tcd = cd.mid(first + 1, second - first - 1).toInt(&tOk);
    // toInt refuses letters and numbers beyond 32 bits, so "A5@03@001" has no prefix.
    if (!dOk || !tOk)
        return std::nullopt;
    return RuralCodePrefix{dcd, tcd, second + 1};
}

bool onlyCodePrefix(const QString &cd)
{
    // Looks at the last character that is no blank and does not check the numbers before it:
    // "05@03@ " is only a prefix, "05@03@001" is not, and a blank text is not either.
    qsizetype n = cd.size();
    while (n > 0 && cd.at(n - 1).isSpace())
        --n;
    return n > 0 && cd.at(n - 1) == u'@';
}

std::optional<QVariantList> ruralPlaceRow(const QString &cd)
{
    const QList<QVariantList> rows = db::rowsWhere(
        QStringLiteral("ele_loc"), QStringLiteral("cd = ?"), {cd}, QStringLiteral("cd"));
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

void insertRuralPlace(const RuralPlace &place)
{
    // No column names are given, so the values must come in the table's own order. A place with
    // fewer than seven texts does not fail here: value(c) gives a default QString for each one
    // missing.
    db::Statement s(QStringLiteral("INSERT INTO ele_loc VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int c = 0; c < kRuralPlaceColumns; ++c)
        s.bind(place.value(c));
    s.exec();
}

namespace {
// The code as the database compares it: trailing blanks do not count.
QString comparedCode(QString cd)
{
    while (!cd.isEmpty() && cd.back().isSpace())
        cd.chop(1);
    return cd;
}

// Writes the place read as asRead once it is checked to be stored so (the code is column 0).
int writeAsRead(const QVariantList &asRead, const std::function<int(const QVariant &cd)> &write)
{
    // Opened before the check, which throws outside a transaction. The lock it holds, on the
    // embedded file or on the server's rows, keeps another workstation from changing the place
    // between the check and the write.
    db::Transaction transaction;
    // Expects exactly one row: none, or a second place under the same code, counts as changed too.
    db::checkAsRead(QStringLiteral("ele_loc"), QStringLiteral("cd = ?"), {asRead.value(0)},
                    {asRead}, QStringLiteral("cd"));
    const int rows = write(asRead.value(0));
    transaction.commit();
    return rows;
}
} // namespace

QString voterCodeKeptText(const QString &cd)
{
    return QStringLiteral("This polling place has voters filed under its code %1: its code "
                          "cannot be changed. Nothing was saved.")
        .arg(comparedCode(cd));
}

int updateRuralPlace(const QVariantList &asRead, const RuralPlace &place)
{
    return writeAsRead(asRead, [&place](const QVariant &cd) {
        // Voters are counted only for a real change of code; "05@03@001" retyped with a trailing
        // blank is the same code and passes.
        if (comparedCode(place.value(0)) != comparedCode(cd.toString())) {
            const int voters =
                db::scalar(QStringLiteral("SELECT count(*) FROM Voter_list WHERE cd = ?"), {cd})
                    .toInt() +
                db::scalar(QStringLiteral("SELECT count(*) FROM Voter_list1 WHERE cd = ?"), {cd})
                    .toInt();
            // Thrown before the commit, so the transaction's destructor rolls back.
            if (voters > 0)
                throw db::BoxRefusal(voterCodeKeptText(cd.toString()), kCodeBox);
        }
        db::Statement s(QStringLiteral("UPDATE ele_loc SET cd = ?, dist = ?, tah = ?, "
                                       "grampan = ?, inc_gram = ?, poll_statnmcd = ?, "
                                       "poll_placenmcd = ? WHERE cd = ?"));
        for (int c = 0; c < kRuralPlaceColumns; ++c)
            s.bind(place.value(c));
        // Bound last, for the WHERE: the row is found by the code it was read under, even when the
        // first mark gives it a new one.
        s.bind(cd);
        return s.exec().rowsAffected();
    });
}

int deleteRuralPlace(const QVariantList &asRead)
{
    return writeAsRead(asRead, [](const QVariant &cd) {
        return db::execute(QStringLiteral("DELETE FROM ele_loc WHERE cd = ?"), {cd});
    });
}

bool ruralCodeTakenByOther(const QString &cd, const QString &ownCd)
{
    // The second condition leaves out the place's own row, so saving it under an unchanged code
    // finds no clash.
    return db::scalar(QStringLiteral("SELECT count(*) FROM ele_loc WHERE cd = ? AND cd <> ?"),
                      {cd, ownCd})
               .toInt() > 0;
}

void createPollingStationView(const QString &district, const QString &block)
{
    // The names are written into the view's text as quoted literals, since a view cannot keep
    // bound values. Both go in with one arg call, so a name that itself contains "%2" is not
    // filled in again.
    db::recreateView(QStringLiteral("temp_loc"),
                     QStringLiteral("SELECT cd, dist, tah, grampan, inc_gram, poll_statnmcd, "
                                    "poll_placenmcd FROM ele_loc WHERE dist = %1 AND tah = %2")
                         .arg(db::quote(district), db::quote(block)));
}

QStringList blocksWithPlaces(const QString &district)
{
    return db::column(
        QStringLiteral("SELECT DISTINCT tah FROM ele_loc WHERE dist = ? ORDER BY tah"), {district});
}

} // namespace geography
