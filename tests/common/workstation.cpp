// Another workstation for the tests of two workstations on one database: a process of its own,
// with its own connection to the test's database, that works the program's windows as a clerk
// does and prints every message they show, one a line.
//
//   workstation FILE MENUITEM WINDOW STEP...
//       Opens the window through its menu item and takes the steps in order:
//       "pick BOX=item" (BOX gets the focus and the item whose stored text is `item` is
//       chosen; "#0" the first item), "focus BOX", "type BOX=text" (BOX gets the focus and its
//       text), "click BUTTON". Prints "message TEXT" for each message shown, and "error ..." for a
//       step it cannot take.
//   workstation FILE sql STATEMENT [VALUE...]
//       Runs one statement, the values bound to its "?", and prints "rows N" it changed.
//   workstation FILE hold MS STATEMENT [VALUE...]
//       The same inside a save's transaction that it holds open: prints "holding" once the
//       statement is made, commits MS milliseconds later, then prints "rows N".
//
// FILE is the embedded database file; "-" for the server declared by ODBCINI.
#include "app/registerall.h"
#include "platform/db/db.h"
#include "platform/forms/forms.h"
#include "shell/backdrop.h"
#include "shell/mainf.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QThread>

#include <cstdio>

namespace {

void out(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Takes one step in the open window; false (with a line saying why) when it cannot.
bool step(forms::Form *window, const QString &s)
{
    const QString verb = s.section(u' ', 0, 0);
    const QString rest = s.section(u' ', 1);
    const QString name = rest.section(u'=', 0, 0);
    const QString text = rest.section(u'=', 1);
    QWidget *c = window->findChild<QWidget *>(name);
    if (!c) {
        out(QStringLiteral("error no control ") + name);
        return false;
    }
    auto *box = qobject_cast<forms::ComboBox *>(c);
    auto *textBox = qobject_cast<forms::TextBox *>(c);
    if (verb == QLatin1String("pick") && box) {
        box->setFocus();
        const int i = text == QLatin1String("#0") && box->listCount() > 0
                          ? 0
                          : box->findData(text, Qt::UserRole);
        if (i < 0) {
            out(QStringLiteral("error ") + name + QStringLiteral(" does not list ") + text);
            return false;
        }
        box->setListIndex(i);
    } else if (verb == QLatin1String("focus")) {
        forms::setFocus(c);
    } else if (verb == QLatin1String("type") && textBox) {
        textBox->setFocus();
        QCoreApplication::processEvents();
        textBox->setText(text);
    } else if (verb == QLatin1String("click")) {
        QTest::mouseClick(c, Qt::LeftButton);
    } else {
        out(QStringLiteral("error no step ") + s);
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

int runWindow(const QString &item, const QString &windowName, const QStringList &steps)
{
    forms::scriptMessageBoxes(true);
    app::registerAllWindows();
    shell::mainf main;
    main.resize(1024, 700);
    main.show();
    main.activateWindow();
    if (!QTest::qWaitForWindowActive(&main)) {
        out(QStringLiteral("error the main window is not active"));
        return 1;
    }
    shell::first_show();
    QAction *a = main.findChild<QAction *>(item);
    if (!a) {
        out(QStringLiteral("error no menu item ") + item);
        return 1;
    }
    a->trigger();
    forms::Form *window = forms::findForm(windowName);
    if (!window) {
        out(QStringLiteral("error no window ") + windowName);
        return 1;
    }
    QCoreApplication::processEvents();
    for (const QString &s : steps)
        if (!step(window, s))
            return 1;
    for (const QString &message : forms::shownTexts())
        out(QStringLiteral("message ") + message);
    forms::resetForTests();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    if (a.size() < 3)
        return 2;
    if (a.at(0) != QLatin1String("-"))
        db::setDataFile(a.at(0));
    try {
        db::connect();
        if (a.at(1) == QLatin1String("hold") && a.size() >= 4) {
            db::Transaction t;
            db::Statement s(a.at(3));
            for (const QString &v : a.mid(4))
                s.bind(v);
            s.exec();
            out(QStringLiteral("holding"));
            QThread::msleep(a.at(2).toULong());
            t.commit();
            out(QStringLiteral("rows %1").arg(s.rowsAffected()));
            return 0;
        }
        if (a.at(1) == QLatin1String("sql")) {
            db::Statement s(a.at(2));
            for (const QString &v : a.mid(3))
                s.bind(v);
            out(QStringLiteral("rows %1").arg(s.exec().rowsAffected()));
            return 0;
        }
        return runWindow(a.at(1), a.at(2), a.mid(3));
    } catch (const db::Error &e) {
        out(QStringLiteral("error ") + e.message());
        return 1;
    }
}
