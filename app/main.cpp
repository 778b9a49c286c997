#include "db.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestavo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestavo"));
    try {
        db::connect();
    } catch (const db::Error &e) {
        QMessageBox::critical(nullptr, QStringLiteral("Kestavo"), e.message());
        return 1;
    }
    QMainWindow window;
    window.setWindowTitle(
        QStringLiteral("Kestavo Information System for Triystariya Panchyat Chunav"));
    window.showMaximized();
    return app.exec();
}
