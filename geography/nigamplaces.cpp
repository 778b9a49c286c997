/*
 * Reads, adds, changes and deletes single rows of ele_loc_nigam, where a change or deletion needs
 * the full row from an earlier urbanPlaceRow call to prove that it is still current.
 */
#include "geography/nigamplaces.h"

#include "platform/db/db.h"

#include <functional>

namespace geography {

namespace {
// Position of cd in a row as read, counted from 0 after dist, tah and nnm; it must follow the
// column order of the table.
constexpr int kCodeColumn = 3;

// Writes the place read as asRead once it is checked to be stored so.
int writeAsRead(const QVariantList &asRead, const std::function<int(const QVariant &cd)> &write)
{
    // Opened before the check so that check and write belong together; an exception from either
    // skips the commit.
    db::Transaction transaction;
    db::checkAsRead(QStringLiteral("ele_loc_nigam"), QStringLiteral("cd = ?"),
                    {asRead.value(kCodeColumn)}, {asRead}, QStringLiteral("cd"));
    const int rows = write(asRead.value(kCodeColumn));
    transaction.commit();
    return rows;
}
} // namespace

std::optional<QVariantList> urbanPlaceRow(const QString &cd)
{
    const QList<QVariantList> rows = db::rowsWhere(
        QStringLiteral("ele_loc_nigam"), QStringLiteral("cd = ?"), {cd}, QStringLiteral("cd"));
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

void insertUrbanPlace(const UrbanPlace &p)
{
    // No columns are named, so the values must stand in the table's own order.
    db::execute(QStringLiteral("INSERT INTO ele_loc_nigam VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {p.dist, p.tah, p.nnm, p.cd, p.bno, p.vno, p.pollStatnmcd, p.pollPlacenmcd});
}

int updateUrbanPlace(const QVariantList &asRead, const UrbanPlace &p)
{
    return writeAsRead(asRead, [&p](const QVariant &cd) {
        // The first value is the new code and the last the code as read, which lets a place be
        // given another code.
        return db::execute(
            QStringLiteral("UPDATE ele_loc_nigam SET cd = ?, dist = ?, tah = ?, nnm = ?, bno = ?, "
                           "vno = ?, poll_statnmcd = ?, poll_placenmcd = ? WHERE cd = ?"),
            {p.cd, p.dist, p.tah, p.nnm, p.bno, p.vno, p.pollStatnmcd, p.pollPlacenmcd, cd});
    });
}

int deleteUrbanPlace(const QVariantList &asRead)
{
    return writeAsRead(asRead, [](const QVariant &cd) {
        return db::execute(QStringLiteral("DELETE FROM ele_loc_nigam WHERE cd = ?"), {cd});
    });
}

} // namespace geography
