#include "app/registerall.h"
#include "platform/report/heap.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    report::keepFreedMemory();
    QApplication app(argc, argv);
    // The data folder (~/.local/share/kestavo) follows the application name.
    QApplication::setApplicationName(QStringLiteral("kestavo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestavo"));
    app::registerAllWindows();
    // The windows connect to the database when they load; a failure there is shown by them.
    forms::show<shell::frmSplash>()->setFocus();
    return app.exec();
}
