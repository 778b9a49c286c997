#include "shell/mainf.h"

#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/menutable.h"
#include "shell/registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

namespace shell {

namespace {
QPointer<mainf> s_main;
std::function<bool(const QUrl &)> s_opener = [](const QUrl &url) {
    // Started on its own, not waited for: the viewer stays open after the program ends.
    return QProcess::startDetached(helpViewer(), {url.toLocalFile()});
};
} // namespace

QString helpViewer()
{
    return QStringLiteral("xdg-open");
}

mainf *mainWindow()
{
    return s_main;
}

void setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    s_opener = std::move(opener);
}

mainf::mainf() : m_mdi(new QMdiArea(this))
{
    s_main = this;
    setObjectName(QStringLiteral("mainf"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Kestavo Information System for Triystariya Panchyat Chunav"));
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    setCentralWidget(m_mdi);
    forms::setHost(m_mdi);

    // Build the menu from the table: a submenu for each entry without a target.
    QMenu *parents[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < kMenuSize; ++i) {
        const MenuEntry &e = kMenu[i];
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromLatin1(e.caption);
        QAction *action = nullptr;
        if (!e.target) {
            QMenu *m =
                e.depth == 0 ? menuBar()->addMenu(caption) : parents[e.depth - 1]->addMenu(caption);
            m->setObjectName(name);
            action = m->menuAction();
            parents[e.depth] = m;
        } else {
            action = e.depth == 0 ? menuBar()->addAction(caption)
                                  : parents[e.depth - 1]->addAction(caption);
            connect(action, &QAction::triggered, this, [this, &e] { itemClicked(e); });
        }
        action->setObjectName(name);
    }
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &mainf::focusWindowChanged);
}

mainf::~mainf()
{
    forms::setHost(nullptr);
}

void mainf::itemClicked(const MenuEntry &e)
{
    forms::beginAction(); // also when the item was chosen by code, not by the clerk's click
    const QString target = QString::fromLatin1(e.target);
    if (target == QLatin1String("exit")) {
        close();
        return;
    }
    if (target.startsWith(QLatin1String("help:"))) {
        openHelp(target.mid(5));
        return;
    }
    if (e.mode)
        shell::mode = QString::fromLatin1(e.mode);
    if (e.pcode)
        shell::pcode = QString::fromLatin1(e.pcode);
    if (e.revTypeGram)
        shell::rev_type_gram = QString::fromLatin1(e.revTypeGram);
    if (e.revType)
        shell::rev_type = QString::fromLatin1(e.revType);
    forms::guard([&] { showWindow(target); });
    if (!e.keepsFirst)
        first_hide();
}

void mainf::openHelp(const QString &document)
{
    // The documents travel inside the program; the viewer gets a copy in the data folder.
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/help");
    const QString path = dir + QLatin1Char('/') + document;
    QDir().mkpath(dir);
    QFile::remove(path);
    const bool copied = QFile::copy(QStringLiteral(":/kestavo/help/") + document, path);
    if (copied)
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::ReadOther);
    if (!copied || !s_opener(QUrl::fromLocalFile(path)))
        forms::MsgBox(QStringLiteral("The help document could not be opened: ") + path);
}

void mainf::MDIForm_Activate()
{
    first_show();
}

// The main window becomes active after sign-in, and again when the user comes back from
// another window of the program (a top-level viewer); a message box closing does not count.
void mainf::focusWindowChanged(QWindow *window)
{
    if (!window)
        return;
    if (window == windowHandle()) {
        if (!m_activatedOnce || m_awayInProgramWindow) {
            m_activatedOnce = true;
            m_awayInProgramWindow = false;
            MDIForm_Activate();
        }
        return;
    }
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->windowHandle() == window) {
            if (qobject_cast<forms::Form *>(w))
                m_awayInProgramWindow = true;
            break;
        }
    }
}

void mainf::closeEvent(QCloseEvent *event)
{
    // Each child window closes through its own closing handling (Form_Unload); one that
    // refuses keeps the main window open.
    for (QMdiSubWindow *w : m_mdi->subWindowList()) {
        auto *f = qobject_cast<forms::Form *>(w->widget());
        if (f && f->isLoaded())
            f->unload();
        else if (!f)
            w->close();
        if (f && f->isLoaded()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void mainf::show_can_frm()
{
    first_hide();
    forms::guard([] { showWindow(QStringLiteral("can_frm")); });
}

void mainf::show_can_rep_frm()
{
    forms::guard([] { showWindow(QStringLiteral("Can_rep_frm")); });
    first_hide();
}

} // namespace shell
