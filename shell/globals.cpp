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

} // namespace shell
