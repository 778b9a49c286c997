#include "guitestbase.h"

#include "backdrop.h"
#include "globals.h"

#include <QAction>

void GuiTestBase::initTestCase()
{
    forms::scriptMessageBoxes(true);
    shell::setUrlOpener([](const QUrl &) { return true; });
}

void GuiTestBase::init()
{
    m_db = std::make_unique<TestDatabase>();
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
}

void GuiTestBase::cleanupTestCase()
{
}

void GuiTestBase::triggerAction(const QString &name)
{
    QAction *a = m_main->findChild<QAction *>(name);
    QVERIFY2(a, qPrintable(QStringLiteral("no menu item ") + name));
    a->trigger();
}

void GuiTestBase::activate()
{
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}
