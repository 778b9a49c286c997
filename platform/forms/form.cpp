#include "platform/forms/form.h"

#include "platform/db/db.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/refusal.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QTimer>

#include <algorithm>
#include <map>
#include <utility>

namespace forms {

namespace {

QPointer<QMdiArea> s_host;
QPointer<Form> s_lastActive;
std::map<std::type_index, QPointer<Form>> s_instances;
std::map<std::type_index, std::shared_ptr<void>> s_states;
QList<QPointer<Form>> s_open;
QPointer<Form> s_activating; // the window whose Form_Activate is running
QPointer<Form> s_opening;    // the window that showForm is showing, while it does

// The focus rule. Each window keeps the control that has its focus as its handlers know it
// (Form::focusControl): the control that has Qt's focus within the window. A move between
// controls raises LostFocus of the control left, then GotFocus of the control reached, once
// each. The moves are:
//  - code giving a control the focus (Control::setFocus, forms::setFocus, the Enter chain): at
//    once when the control takes Qt's focus, else (its window is not the active one) when the
//    window is active again;
//  - a click, an access key, or Tab from within the window, that puts Qt's focus on a control;
//  - Qt handing the focus on from a control that a handler hides or disables, to the next box
//    in the Tab order, past the buttons (at once, or when the window is active again); a control
//    disabled while another window (a message box) is active is noted, and the window's focus kept
//    within it: when it is active again the focus moves on from that control, in that window;
//  - the window's opening (its first show, or a show after code hid it): Qt's focus comes and
//    goes among its controls while the load, the frame and Form_Activate show, hide and enable
//    them; where it is when the window stands shown is where the clerk starts, a move from
//    no control there (GotFocus only), so that the first move from it raises its LostFocus.
// Anything else that brings Qt's focus into a window (its activation, a message box, menu,
// drop-down list or another window closing or left, an MDI frame shown again) is the window
// getting its focus back: the focus goes to the window's control without events, where Qt put
// it or not. A window that is hiding (an MDI frame hides while another window is maximised over
// it) hands Qt's focus on: nothing moves. A window's Form_Activate gives the focus as part of
// coming back: without events. While a LostFocus handler runs, the handler decides: a control it
// gives the focus to gets the GotFocus of the move, and the control the move was for gets
// nothing.

Qt::FocusReason s_focusReason = Qt::OtherFocusReason; // of the latest focus-in
bool s_settingFocus = false;                          // the layer itself is moving Qt's focus
QPointer<QWidget> s_pressTaken;                       // see takePress()

void keepFocusInWindow(QWidget *disabled);

// Notes why the focus came (a click, a key, the window's activation) before focusChanged says
// where: Qt sends the focus-in event first; and the disables that keepFocusInWindow looks at.
class FocusReasonWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            s_focusReason = static_cast<QFocusEvent *>(event)->reason();
        if (event->type() == QEvent::EnabledChange && watched->isWidgetType())
            keepFocusInWindow(static_cast<QWidget *>(watched));
        // The press whose focus move a LostFocus handler answered with a message: the message
        // took the click, so the control clicked does not get it (a button does not click).
        if (event->type() == QEvent::MouseButtonPress && watched == s_pressTaken) {
            s_pressTaken = nullptr;
            return true;
        }
        return false;
    }
};

// The widget given the focus by a press, when the message of a LostFocus handler took that
// press. Only that press is taken: the mark goes when the event loop runs again.
void takePress(QWidget *pressed)
{
    s_pressTaken = pressed;
    QTimer::singleShot(0, qApp, [] { s_pressTaken = nullptr; });
}

bool canTakeFocus(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled();
}

bool hasQtFocus(const Control *c)
{
    QWidget *focused = QApplication::focusWidget();
    return focused && controlOf(focused) == c;
}

// A box the program puts the clerk in has its text selected, as Tab into it does: what the clerk
// types next replaces it (the line of a text box, the edit part of an editable choice box). A
// box the program wrote the start of a value into, for the clerk to complete (its kept start),
// keeps that start: the caret goes after it, and only the clerk's part after it is selected. A
// click places the caret instead (Qt's own), and a window getting its focus back leaves the box
// as the clerk left it.
void selectForTyping(QWidget *control)
{
    QLineEdit *line = nullptr;
    if (auto *text = qobject_cast<TextBox *>(control)) {
        line = text->lineEdit();
        if (const QString kept = text->keptStart(); line && !kept.isEmpty()) {
            // From the end back to the start: the caret stays after the kept start.
            line->setSelection(int(line->text().size()), int(kept.size() - line->text().size()));
            return;
        }
    } else if (auto *choice = qobject_cast<ComboBox *>(control)) {
        line = choice->lineEdit();
    }
    if (line)
        line->selectAll();
}

// Tab (or an access key) into a box selects its text (Qt's own); one with a kept start keeps it.
void keepStartOnTab(QWidget *control)
{
    auto *text = qobject_cast<TextBox *>(control);
    if (text && !text->keptStart().isEmpty() && hasQtFocus(text))
        selectForTyping(text);
}

// The same for the control the window's focus ended on after code moved it there (a GotFocus
// handler may have moved it on), once that control has Qt's focus.
void selectClerksBox(Form *f)
{
    QWidget *box = f->focusControl.data();
    if (box && hasQtFocus(controlOf(box)))
        selectForTyping(box);
}

// Puts Qt's focus on w without reading it as a move.
void giveQtFocus(QWidget *w, Qt::FocusReason reason)
{
    const bool outer = std::exchange(s_settingFocus, true);
    w->QWidget::setFocus(reason);
    s_settingFocus = outer;
}

// The move of the window's focus to control `to`, with its events (nothing if it has it).
// Tells whether the LostFocus handler showed a message.
bool moveBetweenControls(Form *f, Control *to)
{
    if (f->focusControl == to->widget())
        return false;
    Control *from = f->focusControl ? controlOf(f->focusControl) : nullptr;
    f->focusControl = nullptr; // in transit while the LostFocus handler runs
    f->redirectedFocus = nullptr;
    const int messages = messagesShown();
    if (from) {
        const bool outer = std::exchange(f->losingFocus, true);
        guard([&] { from->raiseLostFocus(); });
        f->losingFocus = outer;
    }
    const bool told = messagesShown() != messages;
    // A LostFocus handler that gives the focus elsewhere puts the clerk there.
    const bool redirected = f->redirectedFocus;
    const QPointer<QWidget> reached = redirected ? f->redirectedFocus.data() : to->widget();
    f->redirectedFocus = nullptr;
    Control *c = reached ? controlOf(reached) : nullptr;
    if (!c)
        return told;
    f->focusControl = reached;
    guard([&] { c->raiseGotFocus(); });
    // A list whose read failed reads again as the clerk comes to it.
    guard([&] { readAgain(reached); });
    if (redirected && reached && f->focusControl == reached)
        selectForTyping(reached);
    return told;
}

// Is the focus that Qt has just put in window f the user's move: a click, an access key, or Tab
// from within the window (or its frame)? A window that hides hands its focus on with Tab's reason
// too; that is not the user's.
bool userMove(Form *f, QWidget *old)
{
    switch (s_focusReason) {
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        return old && (old == f->hostWindow() || f->hostWindow()->isAncestorOf(old));
    default:
        return false;
    }
}

// The control of window f that w is (or is part of), when Tab stops there: nullptr when it
// cannot take the focus.
QWidget *tabStop(Form *f, QWidget *w)
{
    Control *c = f->isAncestorOf(w) ? controlOf(w) : nullptr;
    return c && canTakeFocus(c->widget()) && (w->focusPolicy() & Qt::TabFocus) ? c->widget()
                                                                               : nullptr;
}

// The control of window f that Tab from `from` reaches: `from` itself when it can take the
// focus, else the next in the Tab order that can; nullptr when none can.
QWidget *reachable(Form *f, QWidget *from)
{
    for (QWidget *w = from; w; w = w->nextInFocusChain()) {
        if (QWidget *stop = tabStop(f, w))
            return stop;
        if (w->nextInFocusChain() == from)
            break;
    }
    return nullptr;
}

// The control the clerk goes on to from `left`, which a handler disabled or hid under them: the
// next box after it in the Tab order (a text, choice, list, check or option box), never a
// command button, which the next Enter would run; the next button only in a window that has no
// box the clerk can reach.
QWidget *nextBox(Form *f, QWidget *left)
{
    QWidget *button = nullptr;
    for (QWidget *w = left->nextInFocusChain(); w && w != left; w = w->nextInFocusChain()) {
        QWidget *stop = tabStop(f, w);
        if (stop && !qobject_cast<CommandButton *>(stop))
            return stop;
        if (!button)
            button = stop;
    }
    return button;
}

// A control disabled under the clerk (by itself or with its frame) while another window, a
// message box, is active: Qt clears its window's focus, and on the window's activation would
// give it to the first control in its order, another window's when one was opened before. The
// focus is kept on the form (a control's own window), whose activation then moves the clerk
// on from the disabled control (focusBack); a handler that gives the focus meanwhile moves it
// on its way.
void keepFocusInWindow(QWidget *disabled)
{
    if (disabled->isEnabled())
        return;
    Control *c = controlOf(disabled);
    Form *f = c ? c->form() : nullptr;
    if (!f || c->widget() != disabled || f->focusControl != disabled || !f->isVisible() ||
        f->isActiveWindow() || f->window()->focusWidget() || !f->isEnabled())
        return;
    giveQtFocus(f, Qt::OtherFocusReason);
}

// Window f gets its focus back, Qt's focus having come to control `arrived` (or to none of its
// controls): to the control code gave it to meanwhile, else to the control that had it, else
// (that one hidden or disabled meanwhile) to the next box after it, else (none yet) to the one
// Qt chose or the next in the Tab order from it; with the events of that move when it is one.
void focusBack(Form *f, Control *arrived)
{
    QPointer<QWidget> back = std::exchange(f->pendingFocus, nullptr);
    const bool byCode = canTakeFocus(back);
    if (!byCode) {
        QWidget *had = f->focusControl.data();
        back = canTakeFocus(had) ? had
               : had             ? nextBox(f, had)
               : arrived         ? reachable(f, arrived->widget())
                                 : nullptr;
    }
    Control *c = back ? controlOf(back) : nullptr;
    if (!c)
        return;
    if (!hasQtFocus(c))
        giveQtFocus(back, Qt::OtherFocusReason);
    moveBetweenControls(f, c);
    if (byCode)
        selectClerksBox(f);
}

// Is `left` the control the clerk is in, which a handler has just disabled or hidden?
bool takenFromClerk(Control *left)
{
    return left->form()->focusControl == left->widget() && !canTakeFocus(left->widget());
}

// Qt hands the focus on from a control taken from the clerk to the next Tab stop, a button
// maybe: the clerk goes on to the next box instead. The control Qt's focus is on after this.
Control *pastButtons(Form *f, QWidget *old, Control *reached)
{
    Control *left = old ? controlOf(old) : nullptr;
    if (!left || left->form() != f || !takenFromClerk(left))
        return reached;
    QWidget *next = nextBox(f, left->widget());
    if (!next || next == reached->widget())
        return reached;
    giveQtFocus(next, Qt::TabFocusReason);
    return controlOf(next);
}

void onFocusChanged(QWidget *old, QWidget *now)
{
    if (s_settingFocus)
        return;
    Control *c = now ? controlOf(now) : nullptr;
    // The form itself has Qt's focus when it was kept there (keepFocusInWindow).
    Form *f = c ? c->form() : qobject_cast<Form *>(now);
    if (!now && old) {
        // Qt takes the focus from a control that a handler disables within a disabled frame,
        // without handing it on: the focus moves on to the next box, as when Qt hands it on.
        Control *left = controlOf(old);
        Form *lf = left ? left->form() : nullptr;
        if (lf && lf != s_opening && lf->isVisible() && !lf->losingFocus && takenFromClerk(left))
            if (QWidget *next = nextBox(lf, left->widget()))
                forms::setFocus(next, Qt::TabFocusReason);
        return;
    }
    // A window that is opening settles its focus once it is shown (Form::showForm); one that is
    // hiding hands Qt's focus on, and the user moved nothing. While a LostFocus handler runs, it
    // decides.
    if (!f || f == s_opening || !f->isVisible() || f->losingFocus)
        return;
    if (c)
        c = pastButtons(f, old, c);
    if (c && userMove(f, old)) {
        f->pendingFocus = nullptr;
        const bool pressed = s_focusReason == Qt::MouseFocusReason; // a message box changes it
        const bool tabbed = s_focusReason == Qt::TabFocusReason ||
                            s_focusReason == Qt::BacktabFocusReason ||
                            s_focusReason == Qt::ShortcutFocusReason;
        const QPointer<QWidget> target = now;
        if (moveBetweenControls(f, c) && pressed && target)
            takePress(target);
        if (tabbed)
            keepStartOnTab(f->focusControl);
        return;
    }
    focusBack(f, c);
}

} // namespace

void setFocus(QWidget *control, Qt::FocusReason reason)
{
    Control *c = controlOf(control);
    Form *f = c ? c->form() : nullptr;
    if (!f) {
        control->setFocus(reason);
        return;
    }
    QWidget *w = c->widget();
    if (!w->isEnabled() || !w->isVisibleTo(f))
        return; // a control the user cannot reach does not take the focus
    giveQtFocus(w, reason);
    if (f->losingFocus) {
        f->redirectedFocus = w;
    } else if (f == s_activating) {
        f->pendingFocus = nullptr;
        f->focusControl = w;
        selectForTyping(w);
    } else if (hasQtFocus(c)) {
        f->pendingFocus = nullptr;
        moveBetweenControls(f, c);
        selectClerksBox(f);
    } else {
        f->pendingFocus = w;
    }
}

void Control::setFocus(Qt::FocusReason reason)
{
    forms::setFocus(m_self, reason);
}

namespace {

void installFocusTracker()
{
    static bool done = false;
    if (done || !qApp)
        return;
    done = true;
    qApp->installEventFilter(new FocusReasonWatch(qApp));
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &onFocusChanged);
}

void activated(Form *f)
{
    if (!f || f == s_lastActive)
        return;
    s_lastActive = f;
    f->raiseActivate();
}

} // namespace

void guard(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const db::MessageError &e) { // the database's, a print's (report::Error)
        tellRefusal(e.message(), e);
    } catch (const std::exception &e) {
        MsgBox(QString::fromLocal8Bit(e.what()));
    }
}

void setHost(QMdiArea *area)
{
    s_host = area;
    if (area) {
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow *w) {
            if (w)
                activated(qobject_cast<Form *>(w->widget()));
        });
    }
}

QMdiArea *host()
{
    return s_host;
}

Form::Form(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    installFocusTracker();
}

Form::~Form()
{
    s_open.removeAll(this);
    if (detail::defaultInstance(instanceKey) == this)
        s_instances.erase(instanceKey);
}

void Form::raiseActivate()
{
    const QPointer<Form> outer = std::exchange(s_activating, this);
    guard([this] { Form_Activate(); });
    s_activating = outer;
}

namespace {

// Carries one control event to one handler of a window, guarded.
class HandlerRelay : public QObject
{
    Q_OBJECT
public:
    HandlerRelay(Form *form, int method) : QObject(form), m_form(form), m_method(method) {}

public slots:
    void fire() { call(nullptr); }
    void fireKey(int &key) { call(&key); }

private:
    void call(int *key)
    {
        guard([&] {
            void *args[] = {nullptr, key};
            QMetaObject::metacall(m_form, QMetaObject::InvokeMetaMethod, m_method, args);
        });
    }
    Form *m_form;
    int m_method;
};

} // namespace

void Form::connectHandlers()
{
    const QMetaObject *mo = metaObject();
    for (int i = QWidget::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod handler = mo->method(i);
        if (handler.methodType() != QMetaMethod::Method &&
            handler.methodType() != QMetaMethod::Slot)
            continue;
        const QString name = QString::fromLatin1(handler.name());
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        if (cut <= 0 || name.startsWith(QLatin1String("Form_")))
            continue;
        // A derived class that declares the handler again shadows its base's entry.
        if (mo->indexOfMethod(handler.methodSignature().constData()) != i)
            continue;
        const QString control = name.left(cut);
        const QByteArray event = name.mid(cut + 1).toLatin1();
        QObject *sender = findChild<QObject *>(control);
        if (!sender) {
            // Controls made in Form_Load are wired after it.
            if (m_loaded)
                qWarning("%s: no control %s for %s", qPrintable(objectName()), qPrintable(control),
                         handler.methodSignature().constData());
            continue;
        }
        if (m_wired.contains(qMakePair(QPointer<QObject>(sender), i)))
            continue;
        const bool takesKey = handler.parameterCount() == 1;
        const QMetaObject *smo = sender->metaObject();
        int signal = -1;
        for (int s = 0; s < smo->methodCount() && signal < 0; ++s) {
            const QMetaMethod m = smo->method(s);
            if (m.methodType() == QMetaMethod::Signal && m.name() == event &&
                (!takesKey || (m.parameterCount() >= 1 &&
                               m.parameterTypeName(0) == handler.parameterTypeName(0))))
                signal = s;
        }
        if (signal < 0 || handler.parameterCount() > 1) {
            qWarning("%s: %s has no event for %s", qPrintable(objectName()), qPrintable(control),
                     handler.methodSignature().constData());
            continue;
        }
        auto *relay = new HandlerRelay(this, i);
        const QMetaObject &rmo = HandlerRelay::staticMetaObject;
        const QMetaMethod fire = rmo.method(rmo.indexOfSlot(takesKey ? "fireKey(int&)" : "fire()"));
        QObject::connect(sender, smo->method(signal), relay, fire);
        m_wired.append(qMakePair(QPointer<QObject>(sender), i));
    }
}

bool Form::hasUnsavedEntries() const
{
    if (!m_typed)
        return false;
    const QList<TextBox *> boxes = findChildren<TextBox *>();
    return std::any_of(boxes.begin(), boxes.end(), [](const TextBox *box) {
        return !storedColumns(box).value_or(QStringList()).isEmpty();
    });
}

bool mayLayOutAfresh(Form *open, const QString &forWhat)
{
    if (!open->hasUnsavedEntries())
        return true;
    // The question is about the window in front: the clerk sees what would be lost.
    open->showForm();
    return MsgBox(QStringLiteral("The entries typed in this window have not been saved. Open it "
                                 "afresh for %1 and lose them?")
                      .arg(forWhat),
                  vbOKCancel | vbDefaultButton2) == vbOK;
}

void Form::showForm()
{
    if (m_unloaded)
        return; // a closed window is dead; forms::show<T>() creates a fresh one
    connectHandlers();
    if (!m_loaded) {
        m_loaded = true;
        s_open.append(this);
        guard([this] { Form_Load(); });
        connectHandlers();
        if (m_unloaded)
            return; // its load closed it
    }
    // Opening: its first show, or a show after code hid it. Qt's focus comes and goes among its
    // controls meanwhile; where it stands once the window is shown is where the clerk starts.
    const bool opening = m_sub ? m_sub->isHidden() : !isVisible();
    const QPointer<Form> outerOpening = s_opening;
    if (opening)
        s_opening = this;
    showHost();
    s_opening = outerOpening;
    if (opening && isVisible()) {
        QWidget *qtFocus = focusWidget();
        focusBack(this, qtFocus ? controlOf(qtFocus) : nullptr);
    }
}

void Form::showHost()
{
    if (!m_topLevel && s_host) {
        if (!m_sub) {
            m_sub = s_host->addSubWindow(this);
            m_sub->setAttribute(Qt::WA_DeleteOnClose);
            m_sub->setObjectName(objectName() + QStringLiteral("_frame"));
            m_sub->installEventFilter(this);
            if (m_openMaximized)
                m_sub->showMaximized();
            else
                m_sub->show();
        } else if (m_sub->isHidden()) {
            m_sub->show();
        }
        m_sub->raise();
        s_host->setActiveSubWindow(m_sub);
    } else {
        if (!isVisible()) {
            setAttribute(Qt::WA_DeleteOnClose);
            if (m_openMaximized)
                showMaximized();
            else
                show();
        }
        raise();
        activateWindow();
    }
}

void Form::unload()
{
    if (m_sub)
        m_sub->close();
    else
        close();
}

void Form::setFormVisible(bool visible)
{
    if (visible) {
        if (!isLoaded() || !isFormVisible())
            showForm();
        return;
    }
    if (m_sub)
        m_sub->hide();
    else
        hide();
}

bool Form::isFormVisible() const
{
    if (m_sub)
        return m_sub->isVisible();
    return isVisible();
}

QWidget *Form::hostWindow() const
{
    if (m_sub)
        return m_sub;
    return const_cast<Form *>(this);
}

Qt::WindowStates Form::hostState() const
{
    return hostWindow()->windowState();
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isLoaded())
        guard([this] { Form_Resize(); });
}

void Form::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded) {
        int cancel = 0;
        if (m_loaded)
            guard([&] { Form_Unload(cancel); });
        if (cancel) {
            m_subClosing = false;
            event->ignore();
            return;
        }
        m_unloaded = true;
        s_open.removeAll(this);
        if (detail::defaultInstance(instanceKey) == this)
            s_instances.erase(instanceKey);
        emit unloaded();
    }
    event->accept();
    if (m_sub && !m_subClosing) // closed by code: take the frame with it
        QMetaObject::invokeMethod(m_sub.data(), &QWidget::close, Qt::QueuedConnection);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: a frame under destruction still sends events (child removed, hide), and
    // comparing it with m_sub would read it as a sub-window it no longer is.
    if (event->type() == QEvent::Close && watched == m_sub)
        m_subClosing = true;
    return QWidget::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    int k = keyAscii(event);
    if (!k) {
        QWidget::keyPressEvent(event);
        return;
    }
    guard([&] { Form_KeyPress(k); });
    if (k == 13 && m_default && m_default->isEnabled())
        m_default->click();
    else if (k == 27 && m_cancel && m_cancel->isEnabled())
        m_cancel->click();
}

void Form::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !m_sub && isWindow() && isActiveWindow())
        activated(this);
}

namespace detail {

Form *defaultInstance(std::type_index key)
{
    auto it = s_instances.find(key);
    return it == s_instances.end() ? nullptr : it->second.data();
}

void setDefaultInstance(std::type_index key, Form *form)
{
    form->instanceKey = key;
    s_instances[key] = form;
}

void *stateSlot(std::type_index key, const std::function<std::shared_ptr<void>()> &make)
{
    auto it = s_states.find(key);
    if (it == s_states.end())
        it = s_states.emplace(key, make()).first;
    return it->second.get();
}

} // namespace detail

QList<Form *> openForms()
{
    QList<Form *> out;
    for (const auto &f : s_open)
        if (f)
            out.append(f);
    return out;
}

Form *findForm(const QString &name)
{
    for (const auto &f : s_open)
        if (f && f->objectName() == name)
            return f;
    return nullptr;
}

void resetForTests()
{
    for (Form *f : openForms()) {
        QPointer<Form> p = f;
        f->unload();
        if (p && p->subWindow())
            delete p->subWindow();
        else if (p)
            delete p.data();
    }
    // A window's destructor erases its own entry: delete from a copy, not while iterating.
    const auto instances = std::exchange(s_instances, {});
    for (const auto &[key, f] : instances)
        if (f)
            delete f.data();
    s_open.clear();
    s_states.clear();
    s_lastActive = nullptr;
}

} // namespace forms

#include "form.moc"
