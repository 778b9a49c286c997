// Every registered window opens on an empty database with each of its handlers wired to an
// event of a control that exists (a handler's name is its control's and its event's).
#include "app/registerall.h"
#include "shell/registry.h"
#include "tests/common/guitestbase.h"

#include <QRegularExpression>

class TestEveryWindow : public GuiTestBase
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init() { GuiTestBase::init(); }
    void cleanup() { GuiTestBase::cleanup(); }

    void handlersFindTheirControls_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = shell::registeredWindows();
        QVERIFY(names.size() > 50);
        for (const QString &n : names)
            QTest::newRow(qPrintable(n)) << n;
    }
    void handlersFindTheirControls()
    {
        QFETCH(QString, name);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("no control|has no event")));
        forms::Form *w = shell::showWindow(name);
        QVERIFY(w);
        QCOMPARE(w->objectName(), name);
        w->connectHandlers(); // also the handlers of controls made by the load
        w->unload();
    }
};

QTEST_MAIN(TestEveryWindow)
#include "tst_everywindow.moc"
