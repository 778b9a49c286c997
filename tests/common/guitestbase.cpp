/*
 * Drives the program's real windows inside a test process by menu, mouse and focus, and reads back
 * what they show. init() and cleanup() frame each test: the database opens before the main window
 * is built and closes after it is deleted, and a window still standing at the end fails the test.
 * Message boxes are answered by script except while a RealMessageBoxes object lives, which puts a
 * timer's mouse clicks in the script's place. The free functions pick from lists, name the focused
 * control and collect the texts of report pages.
 */
#include "tests/common/guitestbase.h"

#include "platform/db/db.h"
#include "platform/glyph/glyph.h"
#include "shell/backdrop.h"
#include "shell/globals.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTreeView>

void GuiTestBase::initTestCase()
{
    forms::scriptMessageBoxes(true);
    // The opener reports success without opening anything, so a test that follows a link starts no
    // browser.
    shell::setUrlOpener([](const QUrl &) { return true; });
}

void GuiTestBase::init()
{
    // cleanup() must have emptied m_db by now: the assignment builds the new TestDatabase before
    // it destroys an old one, whose destructor would close the connection just made.
    m_db = std::make_unique<TestDatabase>();
    // These globals outlive the window, so a value set by one test would otherwise still be there
    // in the next.
    shell::mode.clear();
    shell::pcode.clear();
    shell::rev_type_gram.clear();
    shell::rev_type.clear();
    shell::rev_type_list.clear();
    shell::nom_id.clear();
    forms::clearShownMessages();
    m_main = new shell::mainf;
    m_main->resize(1024, 700);
    m_main->show();
    activate();
    shell::first_show();
}

void GuiTestBase::cleanup()
{
    forms::resetForTests();
    delete m_main;
    m_main = nullptr;
    m_db.reset();
    // A window a test leaves behind would take part in the next test: fail the test that
    // left it (and delete it, so that the next one starts clean). Windows closed by now go
    // with their deferred deletes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        left << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                           : w->objectName());
        delete w;
    }
    // Checked after the loop because QVERIFY2 returns on failure; by now the windows are already
    // deleted.
    QVERIFY2(left.isEmpty(),
             qPrintable(QStringLiteral("windows left open: ") + left.join(QStringLiteral(", "))));
}

void GuiTestBase::cleanupTestCase() {}

void GuiTestBase::triggerAction(const QString &name)
{
    QAction *a = m_main->findChild<QAction *>(name);
    // QVERIFY2 returns from this helper only: the failure is recorded, but the test that called it
    // runs on.
    QVERIFY2(a, qPrintable(QStringLiteral("no menu item ") + name));
    a->trigger();
}

void GuiTestBase::clickMenuItem(const QString &menuName, const QString &itemName)
{
    auto *menu = m_main->findChild<QMenu *>(menuName);
    QAction *item = m_main->findChild<QAction *>(itemName);
    QVERIFY2(menu && item, qPrintable(QStringLiteral("no menu item ") + itemName));
    QMenuBar *bar = m_main->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // The item can be clicked only once the menu is on screen. The wait after the click makes sure
    // that no open menu is left to take the next one.
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

void GuiTestBase::activate()
{
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

RealMessageBoxes::RealMessageBoxes() : m_answer(new QTimer)
{
    forms::scriptMessageBoxes(false);
    // A modal box runs an event loop of its own inside the call that shows it, so the test cannot
    // click it after that call. The timer ticks in that inner loop and does the clicking.
    QObject::connect(m_answer, &QTimer::timeout, m_answer, [this] {
        // On a desktop the box is clicked once the window manager has made it the active
        // window, as a clerk sees it: a box clicked before that confuses the window manager's
        // focus.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || (onDesktop() && !box->isActiveWindow()))
            return;
        // A box that a click has not closed yet (not ready for it) is clicked again.
        if (box != m_answered)
            m_texts << box->text();
        // The QPointer turns null when the box is destroyed, so a later box at the same address
        // still counts as new and has its text recorded.
        m_answered = box;
        QTest::mouseClick(box->defaultButton(), Qt::LeftButton);
    });
    m_answer->start(20);
}

void storeOnePlaceOfEachKind()
{
    // The polling place rows repeat the texts of the place rows ('vkxjk' from Dist, 'dkuiqj' from
    // tah1), so a changed text has to be changed in both for them to agree.
    for (const char *sql : {
             "INSERT INTO Dist VALUES (1, 'vkxjk')",
             "INSERT INTO Tah VALUES (1, 1, 'cjkSyh')",
             "INSERT INTO Grampan VALUES (1, 1, 1, 'xkao', 'N')",
             "INSERT INTO tah1 VALUES (1, 1, 'dkuiqj')",
             "INSERT INTO nagar VALUES (1, 1, 1, 'uxj')",
             "INSERT INTO ele_loc VALUES ('1@1@1', 'vkxjk', 'cjkSyh', 'xkao', 'xkao', 'dsUnz', "
             "'LFky')",
             "INSERT INTO ele_loc_nigam VALUES ('vkxjk', 'dkuiqj', 'uxj', '1@1@u1001', '1', 1, "
             "'dsUnz', 'LFky')",
         })
        db::execute(QString::fromLatin1(sql));
}

bool onDesktop()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

RealMessageBoxes::~RealMessageBoxes()
{
    // Deleting the timer also ends the connection whose lambda holds this, so no tick reaches a
    // destroyed object.
    delete m_answer;
    forms::scriptMessageBoxes(true);
}

QStringList clickAnsweringMessages(QWidget *button)
{
    // Must exist before the click: mouseClick returns only after the button's handler has, with
    // the modal boxes it ran already answered.
    RealMessageBoxes boxes;
    QTest::mouseClick(button, Qt::LeftButton);
    return boxes.texts();
}

QString focusedControl()
{
    forms::Control *c =
        QApplication::focusWidget() ? forms::controlOf(QApplication::focusWidget()) : nullptr;
    return c ? c->widget()->objectName() : QString();
}

QString focusedPlace()
{
    forms::Control *c =
        QApplication::focusWidget() ? forms::controlOf(QApplication::focusWidget()) : nullptr;
    return c ? c->form()->objectName() + QLatin1Char('.') + c->widget()->objectName() : QString();
}

void pick(forms::ComboBox *box, const QString &item)
{
    const int i = box->findData(item, Qt::UserRole);
    // findData gives -1 for a missing item; the check returns before that could be set as the list
    // index.
    QVERIFY2(i >= 0, qPrintable(item));
    box->setListIndex(i);
}

void focusAndPick(forms::ComboBox *box, const QString &item)
{
    box->setFocus();
    pick(box, item);
}

QStringList items(const forms::ComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->listCount(); ++i)
        out << box->list(i);
    return out;
}

QStringList listCodes(const forms::ListView *ls, int column)
{
    QStringList out;
    for (int r = 0; r < ls->rowCount(); ++r)
        out << ls->cell(r, column);
    return out;
}

void doubleClickRow(QTreeView *view, int row, int column)
{
    const QModelIndex index = view->model()->index(row, column);
    // A row scrolled out of view has its rectangle outside the viewport, where a click would miss
    // it.
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

bool usable(const QWidget *c)
{
    // Asks whether the control would be enabled if its parent were, so a parent disabled for the
    // moment does not count against it.
    return c->isEnabledTo(c->parentWidget());
}

QStringList texts(const report::PageModel &m, const QString &name)
{
    QStringList out;
    for (const report::Page &p : m.pages)
        out += p.textsOf(name);
    return out;
}

shell::ReportWindow *viewer(const QString &name)
{
    return qobject_cast<shell::ReportWindow *>(forms::findForm(name));
}

QStringList printed(const QString &viewerName, const QString &name)
{
    shell::ReportWindow *v = viewer(viewerName);
    if (!v)
        return {QStringLiteral("no viewer")};
    return texts(v->CRViewer1->pageModel(), name);
}

bool fitsItsBox(const report::PageModel &model, const QStringList &names)
{
    for (const report::Page &p : model.pages) {
        for (const report::TextItem &t : p.texts) {
            if (!names.contains(t.name))
                continue;
            QFont f = t.font.isGlyph() ? glyph::hindiFont() : QFont(t.font.face);
            // A point is 20 twips, so a pixel size of points times 20 makes the measured widths
            // come out in twips, like the box: 12 points become 240.
            f.setPixelSize(qRound(t.font.size * 20));
            f.setBold(t.font.bold);
            const QString shown = t.font.isGlyph() ? glyph::toUnicode(t.text) : t.text;
            if (QFontMetricsF(f).horizontalAdvance(shown) > t.rect.width()) {
                qWarning() << t.name << shown << QFontMetricsF(f).horizontalAdvance(shown)
                           << t.rect.width();
                return false;
            }
        }
    }
    return true;
}
