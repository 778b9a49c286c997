// The forms layer: default instances and their state, window events, focus events, keys,
// combo box and list view behaviour, message boxes.
#include "platform/db/db.h"
#include "platform/forms/forms.h"
#include "platform/forms/storedcolumns.h"
#include "platform/glyph/glyph.h"
#include "platform/glyph/glyphlineedit.h"
#include "tests/common/delivered.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <utility>

namespace {

QStringList g_log; // events of the test windows, in order

class Win : public forms::Form
{
public:
    Win() : Form(QStringLiteral("Win"))
    {
        Text1 = new forms::TextBox(this, QStringLiteral("Text1"));
        Text2 = new forms::TextBox(this, QStringLiteral("Text2"));
        Combo1 = new forms::ComboBox(this, QStringLiteral("Combo1"), forms::ComboBox::DropdownList);
        Command1 = new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
        Command2 =
            new forms::CommandButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
        Text1->setGeometry(10, 10, 100, 24);
        Text2->setGeometry(10, 40, 100, 24);
        Combo1->setGeometry(10, 70, 100, 24);
        Command1->setGeometry(10, 100, 80, 24);
        Command2->setGeometry(100, 100, 80, 24);
        for (const char *s : {"a", "b", "c"})
            Combo1->addItem(QString::fromLatin1(s));
        setDefaultButton(Command1);
        setCancelButton(Command2);
        resize(300, 200);
        for (auto *t : {Text1, Text2}) {
            connect(t, &forms::TextBox::GotFocus, this, [t] { g_log << "got " + t->objectName(); });
            connect(t, &forms::TextBox::LostFocus, this,
                    [t] { g_log << "lost " + t->objectName(); });
        }
        connect(Combo1, &forms::ComboBox::GotFocus, this, [] { g_log << "got Combo1"; });
        connect(Combo1, &forms::ComboBox::LostFocus, this, [] { g_log << "lost Combo1"; });
        on(Combo1, &forms::ComboBox::Click, &Win::Combo1_Click);
        on(Command1, &forms::CommandButton::Click, &Win::Command1_Click);
        on(Command2, &forms::CommandButton::Click, &Win::Command2_Click);
        on(Text1, &forms::TextBox::KeyPress, &Win::Text1_KeyPress);
    }
    void Form_Load() override
    {
        g_log << "load";
        ++forms::state<Kept>().loads;
    }
    void Form_Activate() override { g_log << "activate Win"; }
    void Form_Unload(int &) override { g_log << "unload"; }
    void Combo1_Click() { g_log << "click " + Combo1->text(); }
    void Command1_Click() { g_log << "ok"; }
    void Command2_Click() { g_log << "cancel"; }
    void Text1_KeyPress(int &k)
    {
        if (k == 'x')
            k = 0; // swallowed
        else if (k >= 'a' && k <= 'z')
            k = k - 'a' + 'A';
    }
    struct Kept
    {
        int loads = 0;
    };
    forms::TextBox *Text1, *Text2;
    forms::ComboBox *Combo1;
    forms::CommandButton *Command1, *Command2;
};

class Other : public forms::Form
{
public:
    Other() : Form(QStringLiteral("Other"))
    {
        Text1 = new forms::TextBox(this, QStringLiteral("Text1"));
        Text1->setGeometry(10, 10, 100, 24);
        resize(200, 100);
        on(Text1, &forms::TextBox::Change, &Other::Text1_Change);
    }
    void Form_Activate() override { g_log << "activate Other"; }
    void Text1_Change() { throw db::Error(QStringLiteral("no such table: Dist")); }
    forms::TextBox *Text1;
};

// A window whose load hides its first box (as a window serving several variants does), with
// two boxes in a frame and one after it.
class Opening : public forms::Form
{
public:
    Opening() : Form(QStringLiteral("Opening"))
    {
        Text1 = new forms::TextBox(this, QStringLiteral("Text1"));
        Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
        Text2 = new forms::TextBox(Frame1, QStringLiteral("Text2"));
        Text3 = new forms::TextBox(Frame1, QStringLiteral("Text3"));
        Text4 = new forms::TextBox(this, QStringLiteral("Text4"));
        Text1->setGeometry(10, 10, 100, 24);
        Frame1->setGeometry(10, 40, 200, 80);
        Text2->setGeometry(10, 10, 100, 24);
        Text3->setGeometry(10, 40, 100, 24);
        Text4->setGeometry(10, 130, 100, 24);
        resize(300, 200);
        for (auto *t : {Text1, Text2, Text3, Text4}) {
            connect(t, &forms::TextBox::GotFocus, this, [t] { g_log << "got " + t->objectName(); });
            connect(t, &forms::TextBox::LostFocus, this,
                    [t] { g_log << "lost " + t->objectName(); });
        }
    }
    void Form_Load() override { Text1->setVisible(false); }
    forms::TextBox *Text1, *Text2, *Text3, *Text4;
    forms::Frame *Frame1;
};

// Handlers wired by their names: a key handler that changes the key, a click handler that a
// derived window declares again, a box made by the load, a handler that throws, and one whose
// control does not exist.
class Named : public forms::Form
{
    Q_OBJECT
public:
    Named() : Form(QStringLiteral("Named"))
    {
        Text1 = new forms::TextBox(this, QStringLiteral("Text1"));
        Command1 = new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    }
    void Form_Load() override { Text2 = new forms::TextBox(this, QStringLiteral("Text2")); }
    Q_INVOKABLE void Text1_KeyPress(int &k) { k = k == 'x' ? 0 : k - 'a' + 'A'; }
    Q_INVOKABLE virtual void Command1_Click() { g_log << "base click"; }
    Q_INVOKABLE void Text2_Change() { g_log << "change " + Text2->text(); }
    Q_INVOKABLE void Text1_Change() { throw db::Error(QStringLiteral("no such table: Dist")); }
    Q_INVOKABLE void Text9_Change() {}
    forms::TextBox *Text1, *Text2 = nullptr;
    forms::CommandButton *Command1;
};

class DerivedNamed : public Named
{
    Q_OBJECT
public:
    Q_INVOKABLE void Command1_Click() override { g_log << "derived click"; }
};

// Lists filled through the layer from a server that may be away: a pick-only box, an editable
// box whose GotFocus refills it, and a list view, each read by its own reader.
class Lists : public forms::Form
{
public:
    Lists() : Form(QStringLiteral("Lists"))
    {
        Text1 = new forms::TextBox(this, QStringLiteral("Text1"));
        Combo1 = new forms::ComboBox(this, QStringLiteral("Combo1"), forms::ComboBox::DropdownList);
        Combo2 = new forms::ComboBox(this, QStringLiteral("Combo2"));
        ls1 = new forms::ListView(this, QStringLiteral("ls1"));
        ls1->setColumns({QStringLiteral("n")});
        Text1->setGeometry(10, 10, 100, 24);
        Combo1->setGeometry(10, 40, 100, 24);
        Combo2->setGeometry(10, 70, 100, 24);
        ls1->setGeometry(10, 100, 200, 80);
        resize(300, 200);
        on(Combo1, &forms::ComboBox::Click, &Lists::logClick);
        on(Combo2, &forms::ComboBox::Click, &Lists::logClick);
        on(Combo2, &forms::ComboBox::Change, &Lists::logChange);
        on(Combo2, &forms::ComboBox::GotFocus, &Lists::Combo2_GotFocus);
    }
    void Form_Load() override
    {
        forms::refillCombo(Combo1, QStringLiteral("The districts"), [this] { return read(); });
        forms::refillList(ls1, QStringLiteral("The rows"), [this] {
            QList<QStringList> rows;
            for (const QString &name : read())
                rows << QStringList{name};
            return rows;
        });
    }
    void Combo2_GotFocus()
    {
        if (refillsOnFocus)
            forms::refillCombo(Combo2, QStringLiteral("The posts"), [this] { return read(); });
    }
    void logClick() { g_log << "click"; }
    void logChange() { g_log << "change"; }
    QStringList read()
    {
        ++reads;
        if (away)
            throw db::Error(QStringLiteral("The server is away."));
        return {QStringLiteral("a"), QStringLiteral("b")};
    }
    bool away = true;
    bool refillsOnFocus = false;
    int reads = 0;
    forms::TextBox *Text1;
    forms::ComboBox *Combo1, *Combo2;
    forms::ListView *ls1;
};

// A window that serves the variant the flag g_variant held at its load, as a return serves a
// mode: a box saved in a column, a multi-line one and an editable combo box; or, as a print
// choice window, boxes saved nowhere (g_storesBoxes false when it is made).
QString g_variant;
bool g_storesBoxes = true;

class Served : public forms::Form
{
public:
    Served() : Form(QStringLiteral("Served"))
    {
        Text1 = new forms::TextBox(this, QStringLiteral("Text1"));
        Text2 = new forms::TextBox(this, QStringLiteral("Text2"));
        Text2->setMultiLine(true);
        Combo1 = new forms::ComboBox(this, QStringLiteral("Combo1"));
        Combo1->addItem(QStringLiteral("a"));
        Combo1->addItem(QStringLiteral("b"));
        Text1->setGeometry(10, 10, 100, 24);
        Text2->setGeometry(10, 40, 100, 48);
        Combo1->setGeometry(10, 100, 100, 24);
        resize(300, 200);
        const QString column = g_storesBoxes ? QStringLiteral("Dist.dnm") : QString();
        forms::storedIn({{Text1, column}, {Text2, column}});
    }
    void Form_Load() override
    {
        m_variant = g_variant;
        Text1->setText(QStringLiteral("loaded"));
    }
    bool servesFlags() const { return m_variant == g_variant; }
    forms::TextBox *Text1, *Text2;
    forms::ComboBox *Combo1;

private:
    QString m_variant;
};

// Boxes that hold text before the clerk comes to them: two text boxes, an editable choice box
// and a pick-only one, and a button; the last two also inside a scroll area too small for them.
class Typing : public forms::Form
{
public:
    Typing() : Form(QStringLiteral("Typing"))
    {
        Text1 = new forms::TextBox(this, QStringLiteral("Text1"));
        Text2 = new forms::TextBox(this, QStringLiteral("Text2"));
        Combo1 = new forms::ComboBox(this, QStringLiteral("Combo1"));
        Command1 = new forms::CommandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
        area = new QScrollArea(this);
        auto *inside = new QWidget;
        inside->resize(200, 400);
        Combo2 =
            new forms::ComboBox(inside, QStringLiteral("Combo2"), forms::ComboBox::DropdownList);
        Combo3 = new forms::ComboBox(inside, QStringLiteral("Combo3"));
        area->setWidget(inside);
        Text1->setGeometry(10, 10, 100, 24);
        Text2->setGeometry(10, 40, 100, 24);
        Combo1->setGeometry(10, 70, 100, 24);
        Command1->setGeometry(10, 100, 80, 24);
        area->setGeometry(150, 10, 200, 150);
        Combo2->setGeometry(10, 10, 100, 24);
        Combo3->setGeometry(10, 40, 100, 24);
        for (forms::ComboBox *c : {Combo1, Combo2, Combo3})
            for (const char *item : {"a", "b", "c"})
                c->addItem(QString::fromLatin1(item));
        resize(400, 200);
    }
    void Form_Load() override
    {
        Text1->setText(QStringLiteral("17"));
        Text2->setText(QStringLiteral("old"));
        Combo1->setText(QStringLiteral("old"));
        Combo2->setListIndex(0);
        Combo3->setListIndex(0);
    }
    forms::TextBox *Text1, *Text2;
    forms::ComboBox *Combo1, *Combo2, *Combo3;
    forms::CommandButton *Command1;
    QScrollArea *area;
};

} // namespace

class TestForms : public QObject
{
    Q_OBJECT
    QMainWindow *m_main = nullptr;

    static QString focusedName()
    {
        forms::Control *c =
            QApplication::focusWidget() ? forms::controlOf(QApplication::focusWidget()) : nullptr;
        return c ? c->widget()->objectName() : QString();
    }

    // The window's frame made large enough to show every box, so that a click at any of them
    // reaches it.
    static void showWhole(forms::Form *w)
    {
        QMdiSubWindow *frame = w->subWindow();
        const QRect boxes = w->childrenRect();
        frame->resize(frame->size() - w->size() + QSize(boxes.right(), boxes.bottom()) +
                      QSize(10, 10));
    }

    Win *showWin()
    {
        Win *w = forms::show<Win>();
        m_main->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(m_main)); }();
        return w;
    }

private slots:
    void initTestCase()
    {
        m_main = new QMainWindow;
        auto *area = new QMdiArea(m_main);
        m_main->setCentralWidget(area);
        forms::setHost(area);
        m_main->resize(800, 600);
        m_main->show();
    }
    void init()
    {
        g_log.clear();
        forms::scriptMessageBoxes(true);
        forms::clearShownMessages();
    }
    void cleanup() { forms::resetForTests(); }
    void cleanupTestCase() { delete m_main; }

    void handlersAreWiredByName()
    {
        QTest::ignoreMessage(QtWarningMsg, "Named: no control Text9 for Text9_Change()");
        DerivedNamed *w = forms::show<DerivedNamed>();
        w->Command1->click();
        w->Text2->setText(QStringLiteral("b"));
        QCOMPARE(g_log, QStringList({"derived click", "change b"})); // each handler once
        int key = 'a';
        emit w->Text1->KeyPress(key);
        QCOMPARE(key, int('A'));
        key = 'x';
        emit w->Text1->KeyPress(key);
        QCOMPARE(key, 0);
        w->Text1->setText(QStringLiteral("a")); // the handler throws: shown, not fatal
        QCOMPARE(forms::shownTexts(), QStringList({"no such table: Dist"}));
        w->connectHandlers(); // again: nothing wired twice
        w->Command1->click();
        QCOMPARE(g_log.count(QStringLiteral("derived click")), 2);
    }

    void defaultInstanceLoadsOnceAndKeepsState()
    {
        Win *w = showWin();
        w->Text1->setText(QStringLiteral("typed"));
        QCOMPARE(forms::show<Win>(), w); // an open window only comes to the front
        QCOMPARE(g_log.count("load"), 1);
        QCOMPARE(w->Text1->text(), QStringLiteral("typed"));
        QVERIFY(w->subWindow() && w->subWindow()->isVisible());
        QCOMPARE(forms::findForm(QStringLiteral("Win")), w);

        w->unload();
        QVERIFY(g_log.contains("unload"));
        QVERIFY(!forms::loaded<Win>());
        QVERIFY(!forms::findForm(QStringLiteral("Win")));
        Win *again = showWin();
        QVERIFY(again != w);
        QCOMPARE(again->Text1->text(), QString());    // fresh boxes ...
        QCOMPARE(forms::state<Win::Kept>().loads, 2); // ... but the kept values live on
    }

    void closeByCodeUnloadsTheFrameToo()
    {
        Win *w = showWin();
        QPointer<QMdiSubWindow> sub = w->subWindow();
        w->close();
        QVERIFY(!forms::loaded<Win>());
        QTRY_VERIFY(sub.isNull());
    }

    void activateOnlyWhenTheActiveWindowChanges()
    {
        showWin();
        forms::show<Other>();
        forms::show<Win>();
        forms::show<Win>();
        QCOMPARE(g_log.filter("activate"),
                 QStringList({"activate Win", "activate Other", "activate Win"}));
    }

    void focusEventsBetweenControlsOnly()
    {
        Win *w = showWin();
        w->Text1->setFocus();
        QTRY_VERIFY(w->Text1->editor()->hasFocus());
        g_log.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(g_log, QStringList({"lost Text1", "got Text2"}));

        // A real message box takes the focus and gives it back: no events.
        g_log.clear();
        forms::scriptMessageBoxes(false);
        QTimer::singleShot(100, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->accept();
        });
        forms::MsgBox(QStringLiteral("hello"));
        forms::scriptMessageBoxes(true);
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        QTRY_VERIFY(w->Text2->editor()->hasFocus());
        QCOMPARE(g_log, QStringList());

        // A drop-down list opening and closing: events only for the move into the combo box.
        w->Combo1->setFocus();
        QTRY_VERIFY(w->Combo1->hasFocus());
        QCOMPARE(g_log, QStringList({"lost Text2", "got Combo1"}));
        g_log.clear();
        w->Combo1->showPopup();
        QTRY_VERIFY(w->Combo1->view()->isVisible());
        QTest::keyClick(w->Combo1->view(), Qt::Key_Down);
        QTest::keyClick(w->Combo1->view(), Qt::Key_Return);
        QTRY_VERIFY(!w->Combo1->view()->isVisible());
        QTRY_VERIFY(w->Combo1->hasFocus());
        QVERIFY(!g_log.filter("got").size() && !g_log.filter("lost").size());
        QCOMPARE(g_log.filter("click").size(), 1);

        // Another window and back.
        g_log.clear();
        Other *o = forms::show<Other>();
        o->Text1->setFocus();
        QTRY_VERIFY(o->Text1->editor()->hasFocus());
        forms::show<Win>();
        QTRY_VERIFY(w->Combo1->hasFocus());
        QCOMPARE(g_log.filter("got").size() + g_log.filter("lost").size(), 0);
    }

    // Each way the focus moves or goes away and comes back, and the focus events it raises.
    // Start: the focus in Text1, where "17" was typed. Handlers log "given" right after their
    // setFocus, where the moment the move takes effect is fixed: at once when the window is
    // active, else when it is active again. Message boxes are real ones, answered with their OK
    // button once they are the active window, as a user does.
    void focusMovesRaiseTheirEvents_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QString>("focused");
        const QStringList handlerMove = {"lost Text1", "got Command1", "lost Command1",
                                         "got Text2"};
        QTest::newRow("code, window active")
            << "code" << QStringList{"lost Text1", "got Text2"} << "Text2";
        QTest::newRow("code, control disabled") << "disabled" << QStringList() << "Text1";
        QTest::newRow("click") << "click" << QStringList{"lost Text1", "got Text2"} << "Text2";
        QTest::newRow("Tab") << "tab" << QStringList{"lost Text1", "got Text2"} << "Text2";
        QTest::newRow("Enter chain")
            << "enter" << QStringList{"lost Text1", "got Text2"} << "Text2";
        QTest::newRow("click handler, no message")
            << "handler" << QStringList(handlerMove) + QStringList{"given"} << "Text2";
        QTest::newRow("click handler after a message, window active again at once")
            << "message, active" << QStringList(handlerMove) + QStringList{"given"} << "Text2";
        QTest::newRow("click handler after a message, window active again late")
            << "message, late"
            << QStringList{"lost Text1", "got Command1", "given", "lost Command1", "got Text2"}
            << "Text2";
        QTest::newRow("click handler after a message, as the window manager does")
            << "message" << handlerMove << "Text2";
        QTest::newRow("LostFocus handler giving the focus elsewhere")
            << "redirect" << QStringList{"lost Text1", "got Combo1"} << "Combo1";
        QTest::newRow("LostFocus handler's message on a click, focus kept")
            << "refused" << QStringList{"lost Text1", "got Text1"} << "Text1";
        QTest::newRow("handler hides the control")
            << "hide" << QStringList{"lost Text1", "got Text2"} << "Text2";
        QTest::newRow("handler disables the control")
            << "disable" << QStringList{"lost Text1", "got Text2"} << "Text2";
        QTest::newRow("handler hides the control after a message, as the window manager does")
            << "message, hide" << QStringList{"lost Text1", "got Text2"} << "Text2";
        QTest::newRow("a handler disables the box the clerk is in while a message box is up")
            << "message, disable" << QStringList{"lost Text1", "got Text2"} << "Text2";
        // Past the buttons after it (Enter would run one) to the next box, round to the first.
        const QStringList buttonTaken = {"lost Text1", "got Command1", "lost Command1",
                                         "got Text1"};
        QTest::newRow("a click handler disables its button, the next Tab stops buttons")
            << "disable button" << buttonTaken << "Text1";
        QTest::newRow("the same while a message box is up")
            << "message, disable button" << buttonTaken << "Text1";
        QTest::newRow("message box and back") << "box" << QStringList() << "Text1";
        QTest::newRow("menu and back") << "menu" << QStringList() << "Text1";
        QTest::newRow("another window and back by its menu")
            << "window" << QStringList() << "Text1";
    }
    void focusMovesRaiseTheirEvents()
    {
        QFETCH(QString, move);
        QFETCH(QStringList, events);
        QFETCH(QString, focused);
        // A box taken from the clerk under a message: another window was opened before this one
        // and stays open (Qt's own choice on the activation would be its first control).
        const bool takenUnderMessage = move == QLatin1String("message, hide") ||
                                       move == QLatin1String("message, disable") ||
                                       move == QLatin1String("message, disable button");
        if (takenUnderMessage)
            forms::show<Other>();
        Win *w = showWin();
        for (forms::CommandButton *b : {w->Command1, w->Command2}) {
            connect(b, &forms::CommandButton::GotFocus, w,
                    [b] { g_log << "got " + b->objectName(); });
            connect(b, &forms::CommandButton::LostFocus, w,
                    [b] { g_log << "lost " + b->objectName(); });
        }
        forms::enterChain({w->Text1, w->Text2});
        w->Text1->setFocus();
        QTRY_VERIFY(w->Text1->editor()->hasFocus());
        QTest::keyClicks(w->Text1->editor(), QStringLiteral("17"));
        g_log.clear();

        // Real message boxes, each answered once it is the active window.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isActiveWindow())
                QTest::mouseClick(box->defaultButton(), Qt::LeftButton);
        });
        answer.start(20);
        forms::scriptMessageBoxes(false);
        const auto handler = [&](auto &&beforeFocus) {
            QObject::connect(w->Command1, &forms::CommandButton::Click, w, [w, beforeFocus] {
                beforeFocus();
                w->Text2->setFocus();
                g_log << "given";
            });
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        };
        if (move == QLatin1String("code")) {
            w->Text2->setFocus();
        } else if (move == QLatin1String("disabled")) {
            w->Text2->setEnabled(false);
            w->Text2->setFocus();
        } else if (move == QLatin1String("click")) {
            QTest::mouseClick(w->Text2->editor(), Qt::LeftButton);
        } else if (move == QLatin1String("tab")) {
            QTest::keyClick(w->Text1->editor(), Qt::Key_Tab);
        } else if (move == QLatin1String("enter")) {
            QTest::keyClick(w->Text1->editor(), Qt::Key_Return);
        } else if (move == QLatin1String("handler")) {
            handler([] {});
        } else if (move == QLatin1String("message, active")) {
            handler([this] {
                forms::MsgBox(QStringLiteral("hello"));
                m_main->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(m_main));
            });
        } else if (move == QLatin1String("message, late")) {
            handler([] {
                forms::MsgBox(QStringLiteral("hello"));
                // Another window keeps the activation while the handler gives the focus.
                auto *away = new QWidget;
                away->setAttribute(Qt::WA_DeleteOnClose);
                away->show();
                away->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(away));
                QTimer::singleShot(0, away, &QWidget::close);
            });
        } else if (move == QLatin1String("message")) {
            handler([] { forms::MsgBox(QStringLiteral("hello")); });
        } else if (move == QLatin1String("redirect")) {
            QObject::connect(w->Text1, &forms::TextBox::LostFocus, w,
                             [w] { w->Combo1->setFocus(); });
            QTest::mouseClick(w->Text2->editor(), Qt::LeftButton);
        } else if (move == QLatin1String("refused")) {
            // An age box that refuses what was typed, and the save button clicked.
            QObject::connect(w->Text1, &forms::TextBox::LostFocus, w, [w] {
                forms::MsgBox(QStringLiteral("refused"));
                w->Text1->setFocus();
            });
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        } else if (move.endsWith(QLatin1String("disable button"))) {
            // A save that takes its own button away, as it leaves the row it stored.
            const bool told = move.startsWith(QLatin1String("message"));
            QObject::connect(w->Command1, &forms::CommandButton::Click, w, [w, told] {
                if (told)
                    forms::MsgBox(QStringLiteral("hello"));
                w->Command1->setEnabled(false);
            });
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        } else if (move.endsWith(QLatin1String("hide")) ||
                   move.endsWith(QLatin1String("disable"))) {
            // A key handler of the box takes the box away from the clerk ('#': no other key
            // handler changes it).
            const bool told = move.startsWith(QLatin1String("message"));
            const bool hide = move.endsWith(QLatin1String("hide"));
            QObject::connect(w->Text1, &forms::TextBox::KeyPress, w, [w, told, hide](int &k) {
                if (k != '#')
                    return;
                k = 0;
                if (told)
                    forms::MsgBox(QStringLiteral("hello"));
                if (hide)
                    w->Text1->setVisible(false);
                else
                    w->Text1->setEnabled(false);
            });
            QTest::keyClick(w->Text1->editor(), '#');
        } else if (move == QLatin1String("box")) {
            forms::MsgBox(QStringLiteral("hello"));
        } else if (move == QLatin1String("menu")) {
            QMenu menu;
            menu.addAction(QStringLiteral("item"));
            QTimer::singleShot(0, &menu, [&menu] {
                QTRY_VERIFY(menu.isVisible());
                QTest::keyClick(&menu, Qt::Key_Escape);
            });
            menu.exec(w->mapToGlobal(QPoint(10, 10)));
        } else if (move == QLatin1String("window")) {
            Other *o = forms::show<Other>();
            o->Text1->setFocus();
            QTRY_VERIFY(o->Text1->editor()->hasFocus());
            forms::show<Win>();
        }
        answer.stop();
        forms::scriptMessageBoxes(true);
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        QTRY_COMPARE(focusedName(), focused);
        QVERIFY(w->isAncestorOf(QApplication::focusWidget()));
        QTest::qWait(50); // a late activation would raise its events by now
        const QRegularExpression focusEvent(QStringLiteral("^(got|lost|given)"));
        QStringList raised = g_log.filter(focusEvent);
        if (!events.contains(QStringLiteral("given")))
            raised.removeAll(QStringLiteral("given"));
        QCOMPARE(raised, events);
        QCOMPARE(w->Text1->text(), QStringLiteral("17"));
        if (move == QLatin1String("refused"))
            QCOMPARE(g_log.count("ok"), 0); // the message took the click
    }

    // Maximised windows: the frame of the window left behind hides and shows again, and Qt
    // hands its focus on meanwhile. Neither window sees a focus event, coming or going, and
    // the focus comes back to the box the user left.
    void focusStaysWithMaximisedWindowsActiveInTurn()
    {
        Win *w = showWin();
        w->subWindow()->showMaximized();
        Other *o = forms::show<Other>();
        o->subWindow()->showMaximized();
        forms::show<Win>();
        w->Text1->setFocus();
        QTRY_VERIFY(w->Text1->editor()->hasFocus());
        g_log.clear();
        for (int round = 0; round < 2; ++round) {
            forms::show<Other>();
            QTRY_VERIFY(o->Text1->editor()->hasFocus());
            forms::show<Win>();
            QTRY_VERIFY(w->Text1->editor()->hasFocus());
        }
        const QRegularExpression focusEvent(QStringLiteral("^(got|lost) "));
        QCOMPARE(g_log.filter(focusEvent), QStringList());
        // A move the user makes still raises its events.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(g_log.filter(focusEvent), QStringList({"lost Text1", "got Text2"}));
    }

    // A window opens with the clerk in the box where Qt's focus stands once it is shown, past
    // the box its load hid, whether its frame opens maximised (it hides and shows again as it
    // does) and over another maximised window or not: the first Tab leaves that box.
    void openingWindowStartsWhereTheFocusStands_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("overMaximised");
        QTest::newRow("normal") << false << false;
        QTest::newRow("maximised") << true << false;
        QTest::newRow("maximised over a maximised window") << true << true;
    }
    void openingWindowStartsWhereTheFocusStands()
    {
        QFETCH(bool, maximised);
        QFETCH(bool, overMaximised);
        if (overMaximised) {
            Win *w = showWin();
            w->subWindow()->showMaximized();
            w->Text2->setFocus();
            QTRY_VERIFY(w->Text2->editor()->hasFocus());
        }
        auto *o = forms::instance<Opening>();
        o->setOpenMaximized(maximised);
        g_log.clear();
        o->showForm();
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        QTRY_COMPARE(focusedName(), QStringLiteral("Text2"));
        const QRegularExpression focusEvent(QStringLiteral("^(got|lost) "));
        QCOMPARE(g_log.filter(focusEvent), QStringList{"got Text2"});
        g_log.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(g_log.filter(focusEvent), QStringList({"lost Text2", "got Text3"}));

        // A handler disables the frame the clerk is in: Qt takes the focus away, and it moves on.
        g_log.clear();
        QObject::connect(o->Text3, &forms::TextBox::KeyPress, o, [o](int &k) {
            if (k == '#')
                o->Frame1->setEnabled(false);
        });
        QTest::keyClick(QApplication::focusWidget(), '#');
        QTRY_COMPARE(focusedName(), QStringLiteral("Text4"));
        QCOMPARE(g_log.filter(focusEvent), QStringList({"lost Text3", "got Text4"}));
    }

    // A box the program puts the clerk in has its text selected, as Tab into it does, so that
    // what is typed next replaces it: a text box, an editable choice box's edit part, whether
    // the window is active at once or after a message. A click places the caret, and a window
    // getting its focus back leaves the box as it was. A box the program wrote the start of a
    // value into (its kept start, written before "old") keeps that start on every road there,
    // Tab too: only "old" is selected, the caret after the start. Start: the focus in Text1
    // ("17"), the caret at its end.
    void boxThatCodeMovesTheClerkToHasItsTextSelected_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("kept"); // the start Text2 keeps, "" for none
        const auto row = [](const char *name, const char *move, const char *focused,
                            const char *selected, const char *kept = "") {
            QTest::newRow(name) << move << focused << selected << kept;
        };
        row("code, window active", "code", "Text2", "old");
        row("code, editable choice box", "code Combo1", "Combo1", "old");
        row("Enter chain", "enter", "Text2", "old");
        row("Tab", "tab", "Text2", "old");
        row("click handler after a message", "message", "Text2", "old");
        row("LostFocus handler's message on a click, focus kept", "refused", "Text1", "17");
        row("click", "click", "Text2", "");
        row("message box and back", "box", "Text1", "");
        row("kept start: code", "code", "Text2", "old", "05@03@");
        row("kept start: Enter chain", "enter", "Text2", "old", "05@03@");
        row("kept start: Tab", "tab", "Text2", "old", "05@03@");
        row("kept start: Shift+Tab", "backtab", "Text2", "old", "05@03@");
        row("kept start: click handler after a message", "message", "Text2", "old", "05@03@");
        row("kept start: click", "click", "Text2", "", "05@03@");
        // The clerk's text no longer begins with it: a whole value.
        row("kept start typed over", "code", "Text2", "05@old", "x");
    }
    void boxThatCodeMovesTheClerkToHasItsTextSelected()
    {
        QFETCH(QString, move);
        QFETCH(QString, focused);
        QFETCH(QString, selected);
        QFETCH(QString, kept);
        auto *w = forms::show<Typing>();
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        showWhole(w);
        w->Text1->setFocus();
        QTRY_VERIFY(w->Text1->editor()->hasFocus());
        w->Text1->setSelStart(2);
        forms::enterChain({w->Text1, w->Text2});
        if (kept == QLatin1String("x")) { // declared, then typed over by the clerk
            w->Text2->setText(QStringLiteral("05@old"));
            w->Text2->setKeptStart(QStringLiteral("x"));
        } else if (!kept.isEmpty()) {
            w->Text2->setText(kept + QStringLiteral("old"));
            w->Text2->setKeptStart(kept);
        }

        QTimer answer; // real message boxes, answered once they are the active window
        QObject::connect(&answer, &QTimer::timeout, [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isActiveWindow())
                QTest::mouseClick(box->defaultButton(), Qt::LeftButton);
        });
        answer.start(20);
        forms::scriptMessageBoxes(false);
        if (move == QLatin1String("code")) {
            w->Text2->setFocus();
        } else if (move == QLatin1String("code Combo1")) {
            w->Combo1->setFocus();
        } else if (move == QLatin1String("enter")) {
            QTest::keyClick(w->Text1->editor(), Qt::Key_Return);
        } else if (move == QLatin1String("tab")) {
            QTest::keyClick(w->Text1->editor(), Qt::Key_Tab);
        } else if (move == QLatin1String("backtab")) {
            w->Combo1->setFocus();
            QTest::keyClick(w->Combo1, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (move == QLatin1String("message")) {
            QObject::connect(w->Command1, &forms::CommandButton::Click, w, [w] {
                forms::MsgBox(QStringLiteral("hello"));
                w->Text2->setFocus();
            });
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        } else if (move == QLatin1String("refused")) {
            QObject::connect(w->Text1, &forms::TextBox::LostFocus, w, [w] {
                forms::MsgBox(QStringLiteral("refused"));
                w->Text1->setFocus();
            });
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        } else if (move == QLatin1String("click")) {
            QTest::mouseClick(w->Text2->editor(), Qt::LeftButton);
        } else if (move == QLatin1String("box")) {
            forms::MsgBox(QStringLiteral("hello"));
        }
        answer.stop();
        forms::scriptMessageBoxes(true);
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        QTRY_COMPARE(focusedName(), focused);
        QTest::qWait(50); // a late activation has taken effect by now
        auto *box = w->findChild<QWidget *>(focused);
        auto *text = qobject_cast<forms::TextBox *>(box);
        QLineEdit *line =
            text ? text->lineEdit() : qobject_cast<forms::ComboBox *>(box)->lineEdit();
        QCOMPARE(line->selectedText(), selected);
        if (move == QLatin1String("box"))
            QCOMPARE(line->cursorPosition(), 2); // as the clerk left it
        if (kept.size() > 1 && move != QLatin1String("click"))
            QCOMPARE(line->cursorPosition(), kept.size()); // after the start kept
    }

    // The wheel goes to the control that has the focus: over a choice box the clerk is not in
    // it changes no choice, and the scroll area that holds the box scrolls instead; in the box
    // that has the focus it steps through the list.
    void wheelStepsOnlyTheChoiceBoxThatHasTheFocus_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("pick-only list") << "Combo2";
        QTest::newRow("editable list") << "Combo3";
    }
    void wheelStepsOnlyTheChoiceBoxThatHasTheFocus()
    {
        QFETCH(QString, box);
        auto *w = forms::show<Typing>();
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        showWhole(w);
        auto *list = w->findChild<forms::ComboBox *>(box);
        w->Text1->setFocus();
        QTRY_VERIFY(w->Text1->editor()->hasFocus());
        g_log.clear();
        QObject::connect(list, &forms::ComboBox::Click, w, [] { g_log << "click"; });
        QScrollBar *bar = w->area->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        wheelAsDelivered(list);
        QCOMPARE(list->listIndex(), 0);
        QVERIFY(bar->value() > 0);
        QCOMPARE(g_log, QStringList());
        QCOMPARE(focusedName(), QStringLiteral("Text1"));

        bar->setValue(0);
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        wheelAsDelivered(list);
        QCOMPARE(list->listIndex(), 1);
        QCOMPARE(g_log, QStringList{"click"});
        QCOMPARE(bar->value(), 0);
    }

    void lostFocusHandlerThatMovesTheFocusElsewhere()
    {
        // Text2's LostFocus sends the focus to Text1: Combo1, which the user went for, never had
        // the focus and gets neither event; a list filled by code chooses nothing.
        Win *w = showWin();
        w->Combo1->clear();
        w->Combo1->addItem(QStringLiteral("a"));
        QCOMPARE(w->Combo1->listIndex(), -1);
        QObject::connect(w->Text2, &forms::TextBox::LostFocus, w, [w] { w->Text1->setFocus(); });
        w->Text2->setFocus();
        QTRY_VERIFY(w->Text2->editor()->hasFocus());
        g_log.clear();
        w->Combo1->setFocus();
        QTRY_VERIFY(w->Text1->editor()->hasFocus());
        QCOMPARE(g_log, QStringList({"lost Text2", "got Text1"}));
    }

    void enterChainMovesFocusAndEndsWithItsAction()
    {
        Win *w = showWin();
        bool ended = false;
        forms::enterChain({w->Text1, w->Text2, w->Combo1}, [&] { ended = true; });
        w->Text1->setFocus();
        QTRY_VERIFY(w->Text1->editor()->hasFocus());
        g_log.clear();
        QTest::keyClick(w->Text1->editor(), Qt::Key_Return);
        QVERIFY(w->Text2->editor()->hasFocus());
        QTest::keyClick(w->Text2->editor(), Qt::Key_Return);
        QVERIFY(w->Combo1->hasFocus());
        QCOMPARE(g_log, QStringList({"lost Text1", "got Text2", "lost Text2", "got Combo1"}));
        QVERIFY(!ended);
        QTest::keyClick(w->Combo1, Qt::Key_Return);
        QVERIFY(ended);
        QVERIFY(!g_log.contains("ok")); // the chain took Enter, not the default button
    }

    void keyPressSwallowsOrReplaces()
    {
        Win *w = showWin();
        w->Text1->setFocus();
        QTRY_VERIFY(w->Text1->editor()->hasFocus());
        QTest::keyClicks(w->Text1->editor(), QStringLiteral("axb1"));
        QCOMPARE(w->Text1->text(), QStringLiteral("AB1"));
    }

    void defaultAndCancelButtons()
    {
        Win *w = showWin();
        w->Text2->setFocus();
        QTRY_VERIFY(w->Text2->editor()->hasFocus());
        QTest::keyClick(w->Text2->editor(), Qt::Key_Return);
        QTest::keyClick(w->Text2->editor(), Qt::Key_Escape);
        QCOMPARE(g_log.filter(QRegularExpression("^(ok|cancel)$")), QStringList({"ok", "cancel"}));
    }

    void comboClickAndStoredText()
    {
        Win *w = showWin();
        g_log.clear();
        w->Combo1->setListIndex(1);
        w->Combo1->setListIndex(1); // no change, no Click
        QCOMPARE(g_log, QStringList({"click b"}));
        w->Combo1->clear();
        QCOMPARE(w->Combo1->text(), QString());
        QCOMPARE(g_log.size(), 1);

        forms::ComboBox editable(w, QStringLiteral("Combo9"));
        int clicks = 0, changes = 0;
        connect(&editable, &forms::ComboBox::Click, [&] { ++clicks; });
        connect(&editable, &forms::ComboBox::Change, [&] { ++changes; });
        editable.setKrutiFont(true);
        editable.addItem(QStringLiteral("iq0"));
        editable.addItem(QStringLiteral("L=h"));
        QCOMPARE(editable.text(), QString()); // adding items leaves the edit part empty
        editable.setListIndex(1);
        QCOMPARE(editable.text(), QStringLiteral("L=h"));
        QCOMPARE(editable.itemData(1, Qt::UserRole).toString(), QStringLiteral("L=h"));
        QCOMPARE(editable.property("value").toString(), QStringLiteral("L=h"));
        editable.show();
        editable.setFocus();
        QTest::keyClicks(editable.lineEdit(), QStringLiteral("k"));
        QCOMPARE(clicks, 1); // typing is no Click
        QVERIFY(changes >= 1);

        // Picking the item already chosen from the drop-down list (after the edit part was
        // emptied) is a Click and shows the stored text again, not the Devanagari.
        editable.setText(QString());
        editable.setCurrentIndex(1);
        emit editable.activated(1);
        QCOMPARE(clicks, 2);
        QCOMPARE(editable.text(), QStringLiteral("L=h"));
    }

    void textBoxChangeAndLimits()
    {
        Win *w = showWin();
        int changes = 0;
        connect(w->Text1, &forms::TextBox::Change, [&] { ++changes; });
        w->Text1->setText(QStringLiteral("abc"));
        w->Text1->setText(QStringLiteral("abc"));
        QCOMPARE(changes, 1);
        w->Text1->setMaxLength(4);
        w->Text1->setText(QStringLiteral("abcdefg"));
        QCOMPARE(w->Text1->text(), QStringLiteral("abcd"));
        w->Text2->setPasswordEcho(true);
        QCOMPARE(w->Text2->lineEdit()->echoMode(), QLineEdit::Password);
        w->Text2->setMultiLine(true);
        w->Text2->setText(QStringLiteral("a\nb"));
        QCOMPARE(w->Text2->text(), QStringLiteral("a\nb"));
        w->Text1->setText(QStringLiteral("12"));
        w->Text1->setSelStart(1);
        QCOMPARE(w->Text1->selStart(), 1);
    }

    // Hindi boxes show Devanagari at the size of the labels, a several-lines-high one too, and
    // a choice box's drop-down list uses the box's font.
    void hindiBoxesShowDevanagari()
    {
        Win *w = showWin();
        forms::TextBox tall(w, QStringLiteral("Text9"));
        tall.setMultiLine(true);
        tall.setKrutiFont(true);
        tall.setText(QStringLiteral("jke"));
        auto *editor = qobject_cast<glyph::GlyphLineEdit *>(tall.editor());
        QVERIFY(editor);
        QCOMPARE(editor->shownText(), QStringLiteral("\u0930\u093E\u092E"));
        QCOMPARE(tall.font().pointSizeF(), glyph::hindiFont().pointSizeF());

        forms::ComboBox combo(w, QStringLiteral("Combo9"));
        combo.setKrutiFont(true);
        QCOMPARE(combo.font().pointSizeF(), glyph::hindiFont().pointSizeF());
        QCOMPARE(combo.view()->font(), combo.font());
    }

    void handlerErrorsBecomeMessages()
    {
        Other *o = forms::show<Other>();
        o->Text1->setText(QStringLiteral("x")); // the handler throws
        QCOMPARE(forms::shownTexts(), QStringList({"no such table: Dist"}));
        QCOMPARE(forms::shownMessages().first().title, QStringLiteral("Kestavo"));
        QVERIFY(forms::loaded<Other>()); // the window stays
    }

    void scriptedAnswers()
    {
        forms::queueAnswer(forms::vbCancel);
        QCOMPARE(forms::MsgBox(QStringLiteral("Sure?"), forms::vbOKCancel), forms::vbCancel);
        QCOMPARE(forms::MsgBox(QStringLiteral("Again?"), forms::vbOKCancel, QStringLiteral("T")),
                 forms::vbOK);
        QCOMPARE(forms::shownMessages().size(), 2);
        QCOMPARE(forms::shownMessages().at(1).title, QStringLiteral("T"));
    }

    // What the clerk types into a text box or an editable box is an entry; what the program
    // puts there, or a pick from a list, is not; nor is anything typed into a window that saves
    // none of its boxes. An open window laid out afresh for another variant asks first when it
    // holds entries (Cancel keeps it as it is), else goes without a word.
    void typedEntriesAskBeforeAFreshLayout_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("stores");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing") << "" << true << false;
        QTest::newRow("program's texts") << "set" << true << false;
        QTest::newRow("typed into a box") << "Text1" << true << true;
        QTest::newRow("typed into a multi-line box") << "Text2" << true << true;
        QTest::newRow("typed into an editable combo box") << "Combo1" << true << true;
        QTest::newRow("picked with the arrow keys") << "pick" << true << false;
        QTest::newRow("typed, window saves nothing") << "Text1" << false << false;
    }
    void typedEntriesAskBeforeAFreshLayout()
    {
        QFETCH(QString, edit);
        QFETCH(bool, stores);
        QFETCH(bool, asks);
        g_storesBoxes = stores;
        g_variant = QStringLiteral("entry");
        Served *w = forms::show<Served>();
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        if (edit == QLatin1String("set")) {
            w->Text1->setText(QStringLiteral("x"));
            w->Text2->setText(QStringLiteral("y"));
            w->Combo1->setText(QStringLiteral("z"));
            w->Combo1->setListIndex(1);
        } else if (edit == QLatin1String("pick")) {
            w->Combo1->setFocus();
            QTRY_VERIFY(w->Combo1->hasFocus());
            QTest::keyClick(w->Combo1, Qt::Key_Down);
            QCOMPARE(w->Combo1->text(), QStringLiteral("a"));
        } else if (!edit.isEmpty()) {
            auto *box = w->findChild<QWidget *>(edit);
            auto *editor = qobject_cast<forms::ComboBox *>(box)
                               ? static_cast<QWidget *>(static_cast<QComboBox *>(box)->lineEdit())
                               : static_cast<forms::TextBox *>(box)->editor();
            forms::setFocus(box);
            QTest::keyClicks(editor, QStringLiteral("k"));
        }
        const QString before = w->Text1->text();

        g_variant = QStringLiteral("update");
        forms::queueAnswer(forms::vbCancel);
        forms::Form *shown = forms::showServing<Served>();
        if (!asks) {
            QCOMPARE(forms::shownTexts(), QStringList());
            QVERIFY(shown != w);
            return;
        }
        QCOMPARE(forms::shownTexts(),
                 QStringList{QStringLiteral("The entries typed in this window have not been "
                                            "saved. Open it afresh for the item chosen and lose "
                                            "them?")});
        QVERIFY(forms::shownMessages().first().buttons & forms::vbOKCancel);
        QCOMPARE(shown, w);
        QCOMPARE(w->Text1->text(), before);
        forms::queueAnswer(forms::vbOK);
        shown = forms::showServing<Served>();
        QVERIFY(shown != w);
        QCOMPARE(static_cast<Served *>(shown)->Text1->text(), QStringLiteral("loaded"));
    }

    // The question's default button is Cancel: Enter keeps the window, the clerk in the box
    // typed into.
    void freshLayoutQuestionDefaultsToCancel()
    {
        g_storesBoxes = true;
        g_variant = QStringLiteral("entry");
        Served *w = forms::show<Served>();
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        forms::setFocus(w->Text1);
        QTest::keyClicks(w->Text1->editor(), QStringLiteral("k"));
        const QString typed = w->Text1->text();
        g_variant = QStringLiteral("update");
        forms::scriptMessageBoxes(false);
        QString asked;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                answer.stop();
                asked = box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        answer.start(10);
        forms::Form *shown = forms::showServing<Served>();
        forms::scriptMessageBoxes(true);
        QVERIFY(asked.startsWith(QStringLiteral("The entries typed in this window")));
        QCOMPARE(shown, w);
        QCOMPARE(w->Text1->text(), typed);
        QCOMPARE(forms::host()->activeSubWindow(), w->subWindow());
        QTRY_COMPARE(focusedName(), QStringLiteral("Text1"));
    }

    void listViewRowsChecksAndDoubleClick()
    {
        Win *w = showWin();
        forms::ListView ls(w, QStringLiteral("ls1"));
        ls.setColumns({QStringLiteral("cd"), QStringLiteral("name")});
        ls.setColumnKruti(1, true);
        ls.setCheckBoxes(true);
        ls.setRows({{"01@02@1", "iq0"}, {"01@02@2", "L=h"}});
        ls.addRow({"01@02@3"});
        QCOMPARE(ls.rowCount(), 3);
        QCOMPARE(ls.cell(1, 1), QStringLiteral("L=h"));
        QCOMPARE(ls.cell(2, 1), QString());
        QCOMPARE(ls.listModel()->index(1, 1).data(Qt::UserRole).toString(), QStringLiteral("L=h"));
        int checks = 0, dbl = 0;
        connect(&ls, &forms::ListView::ItemCheck, [&] { ++checks; });
        connect(&ls, &forms::ListView::DblClick, [&] { ++dbl; });
        ls.setChecked(0, true);
        ls.setChecked(0, true);
        QCOMPARE(checks, 1);
        QVERIFY(ls.isChecked(0));
        QCOMPARE(ls.selectedRow(), -1);
        ls.resize(300, 200);
        ls.show();
        QTest::qWait(50);
        const QRect r = ls.visualRect(ls.listModel()->index(2, 1));
        QVERIFY(r.isValid());
        QTest::mouseClick(ls.viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(ls.viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(dbl, 1);
        QCOMPARE(ls.selectedRow(), 2);
        ls.removeRow(0);
        QCOMPARE(ls.cell(0, 0), QStringLiteral("01@02@2"));
        ls.clear();
        QCOMPARE(ls.rowCount(), 0);
    }

    // A list read page by page whose second page fails: told once, marked incomplete, not asked
    // again by itself; the clerk's next move to the end reads on, and every row comes once.
    void listViewReadsOnAfterAPageFailed_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("End key") << "End";
        QTest::newRow("wheel at the end") << "wheel";
        QTest::newRow("scroll bar back to the end") << "scrollbar";
    }
    void listViewReadsOnAfterAPageFailed()
    {
        QFETCH(QString, how);
        forms::clearShownMessages();
        Win *w = showWin();
        forms::ListView ls(w, QStringLiteral("ls1"));
        ls.setColumns({QStringLiteral("n")});
        ls.resize(200, 150);
        ls.show();
        int next = 0, calls = 0;
        bool failNext = false;
        ls.setRowSource(
            [&] {
                ++calls;
                if (std::exchange(failNext, false))
                    throw db::Error(QStringLiteral("The server is away."));
                QList<QStringList> page;
                for (int i = 0; i < 100 && next < 300; ++i)
                    page << QStringList{QString::number(next++)};
                return page;
            },
            QStringLiteral("numbers"));
        QTest::qWait(20); // laid out (the view may have read a page more to fill itself)
        const int shown = ls.rowCount();
        const int asked = calls;
        failNext = true;
        QScrollBar *bar = ls.verticalScrollBar();
        bar->setValue(bar->maximum());
        QTRY_COMPARE(forms::shownTexts(),
                     QStringList{"The rest of the numbers could not be read. The server is away."});
        QTest::qWait(50);
        QCOMPARE(calls, asked + 1);
        QCOMPARE(ls.rowCount(), shown);
        QVERIFY(ls.isIncomplete() && ls.hasMoreRows());
        QVERIFY(ls.findChild<QLabel *>(QStringLiteral("IncompleteNote"))->isVisible());

        if (how == QLatin1String("End")) {
            QTest::keyClick(&ls, Qt::Key_End);
        } else if (how == QLatin1String("wheel")) {
            const QPointF at = ls.viewport()->rect().center();
            QWheelEvent wheel(at, ls.viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(ls.viewport(), &wheel);
        } else {
            bar->setValue(0);
            bar->setValue(bar->maximum());
        }
        QVERIFY(ls.rowCount() > shown);
        QVERIFY(!ls.isIncomplete());
        QVERIFY(!ls.findChild<QLabel *>(QStringLiteral("IncompleteNote"))->isVisible());
        for (int i = 0; i < 5 && ls.hasMoreRows(); ++i) {
            bar->setValue(bar->maximum());
            QCoreApplication::processEvents();
        }
        QStringList listed, expected;
        for (int r = 0; r < ls.rowCount(); ++r)
            listed << ls.cell(r, 0);
        for (int n = 0; n < 300; ++n)
            expected << QString::number(n);
        QCOMPARE(listed, expected);
        QCOMPARE(forms::shownTexts().size(), 1);
    }

    // A list whose read failed reads again when the clerk comes to it in a later action: by the
    // focus or by opening its drop-down; told once per action while the server is still away;
    // read once, without a Click, once the server is back, and then no more.
    void listReadsAgainWhenTheClerkComesToIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("focus") << "focus";
        QTest::newRow("drop-down") << "drop-down";
        QTest::newRow("list view") << "list view";
    }
    void listReadsAgainWhenTheClerkComesToIt()
    {
        QFETCH(QString, how);
        Lists *w = forms::show<Lists>();
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        QCOMPARE(forms::shownTexts(),
                 QStringList{"The districts could not be read. The server is away."});
        QVERIFY(forms::keepsRead(w->Combo1) && forms::keepsRead(w->ls1));
        QWidget *list = how == QLatin1String("list view") ? static_cast<QWidget *>(w->ls1)
                                                          : static_cast<QWidget *>(w->Combo1);
        const auto comeTo = [&] {
            if (how == QLatin1String("drop-down")) {
                w->Combo1->showPopup();
                w->Combo1->hidePopup();
            } else {
                forms::setFocus(list);
            }
        };
        const auto leave = [&] { w->Text1->setFocus(); };
        // In the action that failed: no second read.
        int reads = w->reads;
        comeTo();
        leave();
        QCOMPARE(w->reads, reads);
        // The server still away: one read, told once, however often the clerk comes.
        forms::clearShownMessages();
        comeTo();
        leave();
        comeTo();
        QCOMPARE(w->reads, reads + 1);
        QCOMPARE(forms::shownTexts().size(), 1);
        leave();
        // The server back: read once more, listed, nothing chosen, no Click, then kept no more.
        w->away = false;
        forms::clearShownMessages();
        g_log.clear();
        comeTo();
        QCOMPARE(w->reads, reads + 2);
        if (list == w->ls1) {
            QCOMPARE(w->ls1->rowCount(), 2);
        } else {
            QCOMPARE(w->Combo1->listCount(), 2);
            QCOMPARE(w->Combo1->listIndex(), -1);
        }
        QVERIFY(!forms::keepsRead(list));
        QVERIFY(forms::shownTexts().isEmpty());
        QCOMPARE(g_log, QStringList());
        leave();
        forms::beginAction();
        comeTo();
        QCOMPARE(w->reads, reads + 2);
    }

    // An editable box whose GotFocus refills it: the refill is the one read as the clerk comes
    // (not a second one after it); the text the clerk typed while the list was empty stays, with
    // no Change or Click. A list the window empties has nothing to read again.
    void listReadAgainKeepsTypedTextAndReadsOnce()
    {
        Lists *w = forms::show<Lists>();
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        w->refillsOnFocus = true;
        forms::clearShownMessages();
        w->Combo2->setFocus();
        QVERIFY(forms::keepsRead(w->Combo2));
        QTest::keyClicks(w->Combo2->lineEdit(), QStringLiteral("xy"));
        QCOMPARE(w->Combo2->text(), QStringLiteral("xy"));
        w->away = false;
        g_log.clear();
        forms::beginAction();
        const int reads = w->reads;
        w->Combo2->showPopup();
        w->Combo2->hidePopup();
        QCOMPARE(w->reads, reads + 1);
        QCOMPARE(w->Combo2->listCount(), 2);
        QCOMPARE(w->Combo2->text(), QStringLiteral("xy"));
        QCOMPARE(g_log, QStringList());
        w->Text1->setFocus();
        w->away = true;
        forms::beginAction();
        w->Combo2->setFocus(); // its GotFocus reads, fails and keeps the read
        QCOMPARE(w->reads, reads + 2);
        w->Text1->setFocus();
        forms::beginAction();
        w->Combo2->setFocus(); // its GotFocus reads again: once
        QCOMPARE(w->reads, reads + 3);

        w->Combo1->clear();
        QVERIFY(!forms::keepsRead(w->Combo1));
        forms::beginAction();
        w->Combo1->setFocus();
        QCOMPARE(w->reads, reads + 3);
    }

    // A key or a click reaches the top-level window first and then the widget (a key also as a
    // shortcut override before it): each is one action however many of them see it, done twice
    // in a row.
    void inputThroughTheWindowIsOneActionEach_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("actions");
        QTest::addColumn<QString>("reached"); // the box in the focus afterwards
        QTest::newRow("click on another box") << "click Text2" << 1 << "Text2";
        QTest::newRow("click on a drop-down list") << "click Combo1" << 1 << "Combo1";
        QTest::newRow("click on a button") << "click Command1" << 1 << "Command1";
        QTest::newRow("double click: two presses") << "double click Text2" << 2 << "Text2";
        QTest::newRow("Tab") << "Tab" << 1 << "Text2";
        QTest::newRow("a letter") << "a" << 1 << "Text1";
    }
    void inputThroughTheWindowIsOneActionEach()
    {
        QFETCH(QString, input);
        QFETCH(int, actions);
        QFETCH(QString, reached);
        Win *w = showWin();
        showWhole(w);
        QWindow *top = m_main->windowHandle();
        for (int time = 0; time < 2; ++time) {
            w->Text1->setFocus();
            QTRY_VERIFY(w->Text1->editor()->hasFocus());
            w->Text1->setSelStart(w->Text1->text().size()); // typing adds to what it holds
            g_log.clear();
            const quint64 before = forms::actionNumber();
            if (input.startsWith(QLatin1String("click "))) {
                clickAsDelivered(w->findChild<QWidget *>(input.mid(6)));
            } else if (input.startsWith(QLatin1String("double click "))) {
                QWidget *c = w->findChild<QWidget *>(input.mid(13));
                QTest::mouseDClick(top, Qt::LeftButton, {},
                                   top->mapFromGlobal(c->mapToGlobal(c->rect().center())));
            } else if (input == QLatin1String("Tab")) {
                QTest::keyClick(top, Qt::Key_Tab);
            } else {
                QTest::keyClick(top, input.at(0).toLatin1());
            }
            QCOMPARE(forms::actionNumber() - before, quint64(actions));
            w->Combo1->hidePopup();
            QCOMPARE(focusedName(), reached);
        }
        if (input == QLatin1String("a"))
            QCOMPARE(w->Text1->text(), QStringLiteral("AA"));
        if (input == QLatin1String("click Command1"))
            QCOMPARE(g_log.count(QStringLiteral("ok")), 1);
    }

    // One click on a list whose read failed, delivered as the clerk's: with the server still
    // away one read and one message (the read as the clerk comes to the list and the one its
    // drop-down asks for fall in one action); with the server back one click lists it, untold.
    void oneClickOnAListWhoseReadFailedIsOneRead_data()
    {
        QTest::addColumn<QString>("list");
        QTest::newRow("drop-down list unread at the opening") << "Combo1";
        QTest::newRow("drop-down refilled as the clerk comes to it") << "Combo2";
        QTest::newRow("list view unread at the opening") << "ls1";
    }
    void oneClickOnAListWhoseReadFailedIsOneRead()
    {
        QFETCH(QString, list);
        Lists *w = forms::show<Lists>();
        m_main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_main));
        showWhole(w);
        w->refillsOnFocus = true;
        QWidget *target = w->findChild<QWidget *>(list);
        auto *box = qobject_cast<forms::ComboBox *>(target);
        // An editable box opens its drop-down from its arrow.
        const QPoint at = box ? QPoint(box->width() - 5, box->height() / 2) : QPoint();
        const auto clickOnce = [&] {
            clickAsDelivered(w->Text1);
            forms::clearShownMessages();
            const int reads = w->reads;
            clickAsDelivered(box ? target : w->ls1->viewport(), at);
            if (box)
                box->hidePopup();
            return w->reads - reads;
        };
        QCOMPARE(clickOnce(), 1);
        QCOMPARE(forms::shownTexts().size(), 1);
        QCOMPARE(focusedName(), list);
        QVERIFY(forms::keepsRead(target));

        w->away = false;
        QCOMPARE(clickOnce(), 1);
        QVERIFY(forms::shownTexts().isEmpty());
        QCOMPARE(box ? box->listCount() : w->ls1->rowCount(), 2);
        QVERIFY(!forms::keepsRead(target));
    }

    void disabledFrameDisablesItsControls()
    {
        Win *w = showWin();
        forms::Frame fr(w, QStringLiteral("fmMain"), QStringLiteral("caption"));
        forms::TextBox t(&fr, QStringLiteral("Text9"));
        fr.setEnabled(false);
        QVERIFY(!t.isEnabled());
        QCOMPARE(fr.property("value").toString(), QStringLiteral("caption"));
    }
};

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
