#include "geography/nigamplaces.h"

#include "platform/db/db.h"

namespace geography {

std::optional<QStringList> urbanPlaceTexts(const QString &cd)
{
    return db::firstRow(QStringLiteral("SELECT dist, tah, nnm, cd, bno, vno, poll_statnmcd, "
                                       "poll_placenmcd FROM ele_loc_nigam WHERE cd = ?"),
                        {cd}, 8);
}

void insertUrbanPlace(const UrbanPlace &p)
{
    db::execute(QStringLiteral("INSERT INTO ele_loc_nigam VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {p.dist, p.tah, p.nnm, p.cd, p.bno, p.vno, p.pollStatnmcd, p.pollPlacenmcd});
}

int updateUrbanPlace(const QString &oldCd, const UrbanPlace &p)
{
    return db::execute(
        QStringLiteral("UPDATE ele_loc_nigam SET cd = ?, dist = ?, tah = ?, nnm = ?, bno = ?, "
                       "vno = ?, poll_statnmcd = ?, poll_placenmcd = ? WHERE cd = ?"),
        {p.cd, p.dist, p.tah, p.nnm, p.bno, p.vno, p.pollStatnmcd, p.pollPlacenmcd, oldCd});
}

int deleteUrbanPlace(const QString &cd)
{
    return db::execute(QStringLiteral("DELETE FROM ele_loc_nigam WHERE cd = ?"), {cd});
}

} // namespace geography
