#include "testdatabase.h"

#include "db.h"

TestDatabase::TestDatabase() : m_path(m_dir.filePath(QStringLiteral("kestavo.db")))
{
    db::setDataFile(m_path);
    db::connect();
}

TestDatabase::~TestDatabase()
{
    db::close();
    db::setDataFile(QString());
}
