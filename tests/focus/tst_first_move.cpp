// Every window, opened by each menu item that shows it, and again after each option button that
// changes which boxes it shows: the clerk starts in the control that has the focus, and the
// first Tab from it raises the LostFocus of that control and of no other (a box that the load or
// the option hid never had the clerk in it).
#include "app/registerall.h"
#include "shell/menutable.h"
#include "shell/registry.h"
#include "tests/common/guitestbase.h"

#include <QApplication>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace {

// The option buttons whose Click shows, hides, enables or disables boxes, by menu item.
const QList<std::pair<const char *, QStringList>> kOptions{
    {"mlocmenu", {"Option1", "Option2", "Option3", "Option4"}},
    {"mser", {"Option1", "Option2", "Option3"}},
    {"mrev", {"Option1", "Option2", "Option3"}},
};

} // namespace

class TestFirstMove : public GuiTestBase
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        app::registerAllWindows();
        GuiTestBase::initTestCase();
    }
    void init()
    {
        GuiTestBase::init();
        storeOnePlaceOfEachKind();
    }
    void cleanup() { GuiTestBase::cleanup(); }

    void firstTabLeavesTheControlTheClerkStartsIn_data();
    void firstTabLeavesTheControlTheClerkStartsIn();
};

void TestFirstMove::firstTabLeavesTheControlTheClerkStartsIn_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("option");
    for (int i = 0; i < shell::kMenuSize; ++i) {
        const shell::MenuEntry &e = shell::kMenu[i];
        const QString target = QString::fromLatin1(e.target ? e.target : "");
        if (!shell::isRegistered(target))
            continue; // a submenu, help, exit
        const QString item = QString::fromLatin1(e.name);
        QTest::newRow(qPrintable(item + u' ' + target)) << item << target << QString();
        for (const auto &[optionItem, options] : kOptions)
            if (item == QLatin1String(optionItem))
                for (const QString &o : options)
                    QTest::newRow(qPrintable(item + u' ' + target + u' ' + o))
                        << item << target << o;
    }
}

void TestFirstMove::firstTabLeavesTheControlTheClerkStartsIn()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    QFETCH(QString, option);
    QVERIFY(QTest::qWaitForWindowActive(main()));
    triggerAction(item);
    forms::Form *w = this->window(window);
    QVERIFY2(w, qPrintable(window + QStringLiteral(" did not open")));
    QTRY_VERIFY(w->isVisible() && main()->isActiveWindow());
    if (!option.isEmpty()) {
        auto *o = w->findChild<forms::OptionButton *>(option);
        QVERIFY(o);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        QVERIFY(o->value());
    }
    QTRY_VERIFY2(!focusedControl().isEmpty(), "no control has the focus");
    QWidget *start = forms::controlOf(QApplication::focusWidget())->widget();
    QVERIFY(w->isAncestorOf(start));

    // Every control's LostFocus, by name.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        forms::Control *control = forms::controlOf(c);
        if (control && control->widget() == c && c->metaObject()->indexOfSignal("LostFocus()") >= 0)
            spies.emplace_back(c->objectName(),
                               std::make_unique<QSignalSpy>(c, SIGNAL(LostFocus())));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const auto left = [&spies] {
        QStringList out;
        for (const auto &[name, spy] : spies)
            for (int k = 0; k < spy->count(); ++k)
                out << name;
        return out;
    };
    QTRY_COMPARE(left(), QStringList{start->objectName()});
}

QTEST_MAIN(TestFirstMove)
#include "tst_first_move.moc"
