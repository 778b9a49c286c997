// Urban polling places and voters shared by the urban roll window tests.
#pragma once

#include "platform/db/db.h"
#include "tests/common/testdatabase.h"

#include <QStringList>

namespace urbanfixture {

// 05@02@u1001 and 05@02@u1002 share district, tahsil, body, part and ward; 05@02@u1003 is
// another part of the same body; 05@03@u1001 lies in another tahsil.
inline const QString kPlace = QStringLiteral("05@02@u1001");
inline const QString kTwin = QStringLiteral("05@02@u1002");

inline void seedPlaces()
{
    db::execute(QStringLiteral("INSERT INTO Dist VALUES (5, 'vkxjk'), (7, 'eFkqjk')"));
    db::execute(QStringLiteral("INSERT INTO ele_loc_nigam VALUES "
                               "('vkxjk', 'lnj', 'uxj1', '05@02@u1001', '1', 3, 'c1', 's1'), "
                               "('vkxjk', 'lnj', 'uxj1', '05@02@u1002', '1', 3, 'c2', 's2'), "
                               "('vkxjk', 'lnj', 'uxj1', '05@02@u1003', '2', 4, 'c3', 's3'), "
                               "('vkxjk', 'lnj', 'uxj2', '05@02@u1004', '1', 3, 'c4', 's4'), "
                               "('vkxjk', 'fdjkoyh', 'uxj3', '05@03@u1001', '1', 1, 'c5', 's5')"));
}

// Voters 1 to count of the place, named v1, v2 ...
inline void seedVoters(const QString &cd, int count)
{
    db::Transaction t;
    for (int i = 1; i <= count; ++i)
        db::execute(QStringLiteral("INSERT INTO Voter_list_nigam VALUES (?, ?, 3, 'h', ?, 'f', "
                                   "'iq0', 40)"),
                    {cd, i, QStringLiteral("v%1").arg(i)});
    t.commit();
}

// "sno:nm" of the place's voters as stored, in serial order.
inline QStringList stored(const QString &cd = kPlace)
{
    return column(QStringLiteral("SELECT sno || ':' || coalesce(nm, '') FROM Voter_list_nigam "
                                 "WHERE cd = ? ORDER BY sno"),
                  {cd});
}

// A trigger that makes the database refuse a statement on the urban roll.
inline void refuse(const QString &event)
{
    TestDatabase::refuse(QStringLiteral("refuse"), event, QStringLiteral("Voter_list_nigam"),
                         QStringLiteral("refused by the database"));
}

} // namespace urbanfixture
