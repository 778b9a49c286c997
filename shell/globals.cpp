/*
 * Holds the definitions of the shared hand-over flags and passes connection calls on to db, so
 * windows can reach both through shell.
 */
#include "shell/globals.h"

#include "platform/db/db.h"

namespace shell {

QString mode;
QString pcode;
QString rev_type_gram;
QString rev_type;
QString rev_type_list;
QString nom_id;

void connect()
{
    db::connect();
}

QSqlDatabase con()
{
    return db::connection();
}

QStringList pollYears()
{
    return {QStringLiteral("2005"), QStringLiteral("2006"), QStringLiteral("2007"),
            QStringLiteral("2008"), QStringLiteral("2009"), QStringLiteral("2010")};
}

} // namespace shell
