// Base of window tests: the real main window (sign-in skipped), a fresh database and fresh
// flags, windows and window states for every test, message boxes answered by script.
//
//   class TestEntry : public GuiTestBase {
//       Q_OBJECT
//   private slots:
//       void initTestCase() { app::registerAllWindows(); GuiTestBase::initTestCase(); }
//       void init() { GuiTestBase::init(); }
//       void cleanup() { GuiTestBase::cleanup(); }
//       void saves() {
//           triggerAction("mbooth");
//           auto *c = control<forms::ComboBox>("Entry", "Combo1");
//           forms::queueAnswer(forms::vbOK);
//           ...
//           QCOMPARE(forms::shownTexts().last(), "RECORD SAVED");
//       }
//   };
#pragma once

#include "platform/forms/forms.h"
#include "platform/report/layout.h"
#include "shell/mainf.h"
#include "shell/reportviewers.h"
#include "tests/common/testdatabase.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

class QTreeView;

// Picks the item whose stored text is item, as code setting the list index does (Click);
// fails the test if the list holds no such item.
void pick(forms::ComboBox *box, const QString &item);
// The same after giving the box the focus, as a user reaching it does.
void focusAndPick(forms::ComboBox *box, const QString &item);
// The stored texts of a combo box's list.
QStringList items(const forms::ComboBox *box);
// The stored texts of one column of a list view, row by row.
QStringList listCodes(const forms::ListView *ls, int column = 0);
// Clicks and then double-clicks a cell of a list view, as a user choosing a row.
void doubleClickRow(QTreeView *view, int row, int column = 0);
// Can the user work the control: is it enabled as far as its window goes?
bool usable(const QWidget *c);
// The texts of a report control over every page of a page model.
QStringList texts(const report::PageModel &m, const QString &name);
// An open report viewer by name, and the texts of a report control over its every page
// ("no viewer" when it is not open).
shell::ReportWindow *viewer(const QString &name);
QStringList printed(const QString &viewerName, const QString &name);
// Whether each text of the named controls fits its box on the printed page (the widths of the
// texts as printed, in twips).
bool fitsItsBox(const report::PageModel &model, const QStringList &names);

// Stores one place of each kind (district, block, gram panchayat, urban tahsil and body, a
// rural and an urban polling place), so that every choice list of a window has an item to pick.
void storeOnePlaceOfEachKind();

// Does the test run on a desktop with a window manager (tests/desktop.sh), which gives a window
// back its activation by itself, a moment after a message box closes?
bool onDesktop();

// Real message boxes for as long as it lives, each answered a moment after it shows by a click
// on its OK button (as a user does), their texts recorded; the scripted answerer again
// afterwards.
class RealMessageBoxes
{
public:
    RealMessageBoxes();
    ~RealMessageBoxes();
    RealMessageBoxes(const RealMessageBoxes &) = delete;
    RealMessageBoxes &operator=(const RealMessageBoxes &) = delete;
    QStringList texts() const { return m_texts; }

private:
    QStringList m_texts;
    QPointer<QMessageBox> m_answered;
    QTimer *m_answer;
};

// Clicks the button with the mouse and answers every message that shows with its OK button, as
// a clerk does (RealMessageBoxes); gives the messages' texts.
QStringList clickAnsweringMessages(QWidget *button);
// The name of the control that has the focus, "" when none has.
QString focusedControl();
// The same with its window's: "window.control".
QString focusedPlace();

class GuiTestBase : public QObject
{
    Q_OBJECT
protected:
    // Call from the test's own slots of the same names.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    shell::mainf *main() const { return m_main; }
    TestDatabase &database() { return *m_db; }

    // Clicks the menu item with that objectName (fails the test if there is none).
    void triggerAction(const QString &name);
    // The same with the mouse, as a user does: the menu of the menu bar, then the item in it.
    void clickMenuItem(const QString &menuName, const QString &itemName);
    // An open window by name, and one of its controls.
    forms::Form *window(const QString &name) const { return forms::findForm(name); }
    template <typename T> T *control(const QString &windowName, const QString &controlName) const
    {
        forms::Form *w = window(windowName);
        return w ? w->findChild<T *>(controlName) : nullptr;
    }
    // Makes the main window active (needed before focus behaviour is checked).
    void activate();

private:
    shell::mainf *m_main = nullptr;
    std::unique_ptr<TestDatabase> m_db;
};
