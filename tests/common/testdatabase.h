// A fresh embedded database for one test: a new file in a temporary folder, connected.
#pragma once

#include <QString>
#include <QTemporaryDir>

class TestDatabase
{
public:
    TestDatabase();  // creates the file and connects
    ~TestDatabase(); // closes the connection; the folder goes with the object
    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};
