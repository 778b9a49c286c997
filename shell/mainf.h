// The main window `mainf`: the MDI area that holds every work window, and the whole menu (see
// menutable.h). Each item sets its flags, shows its window through the registry and hides the
// backdrop `first`.
#pragma once

#include <QMainWindow>
#include <QUrl>

#include <functional>

class QMdiArea;

namespace shell {

struct MenuEntry;

class mainf : public QMainWindow
{
    Q_OBJECT
public:
    mainf();
    ~mainf() override;

    QMdiArea *mdiArea() const { return m_mdi; }
    // Operations no menu item invokes: show the print choice windows of the returns 8 and of
    // the members' report.
    void show_can_frm();
    void show_can_rep_frm();

protected:
    void MDIForm_Activate();
    void closeEvent(QCloseEvent *event) override;

private:
    void itemClicked(const MenuEntry &item);
    void openHelp(const QString &document);
    void focusWindowChanged(QWindow *window);
    QMdiArea *m_mdi;
    bool m_activatedOnce = false;
    bool m_awayInProgramWindow = false;
};

// The main window while it exists (nullptr before sign-in).
mainf *mainWindow();

// The program that opens a help document in the desktop's default viewer (package xdg-utils,
// installed by the run command).
QString helpViewer();
// Opens a document with helpViewer(); tests replace it. Returns success.
void setUrlOpener(std::function<bool(const QUrl &)> opener);

} // namespace shell
