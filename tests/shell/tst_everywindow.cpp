// Every registered window opens on an empty database with each of its handlers wired to an
// event of a control that exists (a handler's name is its control's and its event's), and each
// of its text boxes takes no more than the column its text is saved in holds.
#include "app/registerall.h"
#include "platform/db/columnwidths.h"
#include "platform/forms/storedcolumns.h"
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

    // Each text box says which column it is saved in (or that it is saved nowhere); it takes no
    // more characters than that column's width, typed or set.
    void textBoxesFitTheirColumns_data() { handlersFindTheirControls_data(); }
    void textBoxesFitTheirColumns()
    {
        QFETCH(QString, name);
        forms::Form *w = shell::showWindow(name);
        QVERIFY(w);
        for (forms::TextBox *box : w->findChildren<forms::TextBox *>()) {
            const QString where = name + u'.' + box->objectName();
            const std::optional<QStringList> columns = forms::storedColumns(box);
            QVERIFY2(columns, qPrintable(where + QStringLiteral(" names no column")));
            int narrowest = 0;
            for (const QString &column : *columns) {
                const QString table = column.section(u'.', 0, 0);
                QVERIFY2(db::columnsOf(table).contains(column.section(u'.', 1).toLower()),
                         qPrintable(where + QStringLiteral(": no column ") + column));
                const int width = db::columnWidth(table, column.section(u'.', 1));
                if (width > 0 && (narrowest == 0 || width < narrowest))
                    narrowest = width;
            }
            if (narrowest == 0)
                continue;
            QVERIFY2(box->maxLength() > 0 && box->maxLength() <= narrowest,
                     qPrintable(QStringLiteral("%1 takes %2, its column %3")
                                    .arg(where)
                                    .arg(box->maxLength())
                                    .arg(narrowest)));
            box->setText(QString(narrowest + 1, u'k'));
            QVERIFY2(box->text().size() <= narrowest, qPrintable(where));
            box->setText(QString());
            QTest::keyClicks(box->editor(), QString(narrowest + 1, u'k'));
            QVERIFY2(box->text().size() <= narrowest, qPrintable(where));
        }
        w->unload();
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
