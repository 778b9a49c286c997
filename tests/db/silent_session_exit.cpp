// A program that ends while a call it gave up still waits on a silent session: it connects to
// the data source of its environment, prints its session's process id, stops that process,
// gives a read up after its time limit, prints the message and ends. It must end all the same.
#include "platform/db/db.h"

#include <QCoreApplication>

#include <cstdio>

#include <signal.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    db::setServerTimeLimits({5, 300, 300});
    try {
        db::connect();
        const int pid = db::scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
        std::printf("%d\n", pid);
        std::fflush(stdout);
        if (::kill(pid, SIGSTOP) != 0)
            return 1;
        db::scalar(QStringLiteral("SELECT 1"));
    } catch (const db::Error &e) {
        std::printf("%s\n", qPrintable(e.message()));
    }
    return 0;
}
