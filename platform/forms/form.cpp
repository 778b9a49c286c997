#include "platform/forms/form.h"

#include "platform/db/db.h"
#include "platform/forms/controls.h"
#include "platform/forms/msgbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QTimer>
#include <QWindow>

#include <map>
#include <utility>

namespace forms {

namespace {

QPointer<QMdiArea> s_host;
QPointer<Form> s_lastActive;
std::map<std::type_index, QPointer<Form>> s_instances;
std::map<std::type_index, std::shared_ptr<void>> s_states;
QList<QPointer<Form>> s_open;
QPointer<Form> s_activating;                          // the window whose Form_Activate is running
Qt::FocusReason s_focusReason = Qt::OtherFocusReason; // of the latest focus-in
QPointer<QWidget> s_pressTaken;                       // see takePress()
QPointer<QWidget> s_redirected; // the target of a move whose LostFocus handler chose another

// Notes why the focus came (a click, a key, the window's activation) before focusChanged says
// where: Qt sends the focus-in event first.
class FocusReasonWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            s_focusReason = static_cast<QFocusEvent *>(event)->reason();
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

bool usableControl(const QWidget *w)
{
    return w && w->isVisible() && w->isEnabled();
}

// GotFocus / LostFocus: only for moves between controls of one window. Each window remembers the
// control that had its focus last; focus that leaves for a message box, a drop-down list, a
// menu or another window comes back to that control and raises nothing, nor does a move to a
// control the user cannot see.
void onFocusChanged(QWidget *old, QWidget *now)
{
    // A control chosen by code while the window is away counts from the time the focus left it.
    if (Control *left = old ? controlOf(old) : nullptr;
        left && left->form() && !(now && left->form()->isAncestorOf(now)))
        left->form()->codeFocus = nullptr;
    Control *c = now ? controlOf(now) : nullptr;
    if (!c)
        return;
    Form *f = c->form();
    if (!f)
        return;
    QWidget *w = c->widget();
    // The focus that a window's activation places is part of coming back to the window, not a
    // move between its controls.
    if (f == s_activating) {
        f->lastFocus = w;
        f->handedFocus = nullptr;
        return;
    }
    // A handler that gives a control the focus after its message box: whether the window
    // manager has made the window active again by then is a matter of timing, so the move is
    // the same either way: the control has the focus, without events (see onFocusObjectChanged).
    if (messageJustAnswered() && !f->inFocusHandler && s_focusReason == Qt::OtherFocusReason &&
        (!old || f->isAncestorOf(old))) {
        f->lastFocus = w;
        f->codeFocus = nullptr;
        f->handedFocus = nullptr;
        return;
    }
    // A window being hidden hands its focus on to its next control (an MDI frame hides while
    // another window is maximised over it, and again while it is maximised on the way back):
    // the user moved nothing. When the window shows again and gives that control the focus, the
    // focus goes back to the control the user left, without events.
    if (f->wasShown() && !f->isVisible() && f->lastFocus && f->lastFocus->isVisibleTo(f) &&
        f->lastFocus->isEnabled()) {
        if (f->lastFocus != w)
            f->handedFocus = w;
        return;
    }
    const bool handedBack = f->handedFocus == w;
    f->handedFocus = nullptr;
    // Focus coming into the window from outside it (a message box closing, a menu, another
    // window, the window manager activating the window again) is the window getting its focus
    // back, wherever Qt or the MDI frame puts it: it goes to the control that code gave the
    // focus to while the window was inactive (a handler after its message), else back to the
    // control the user left, without events. Only a click on another control is a move, and
    // Tab, which may pass through the window's own frame. While a LostFocus handler runs, the
    // handler decides where the focus goes.
    const bool tabbed =
        s_focusReason == Qt::TabFocusReason || s_focusReason == Qt::BacktabFocusReason;
    const bool comingBack =
        (!old || !f->isAncestorOf(old)) && !tabbed && s_focusReason != Qt::MouseFocusReason;
    if (comingBack && !f->inFocusHandler) {
        s_redirected = nullptr;
        const QPointer<QWidget> chosen = std::exchange(f->codeFocus, nullptr);
        if (usableControl(chosen)) {
            f->lastFocus = chosen;
            if (chosen != w)
                chosen->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (f->lastFocus == w)
        return;
    const bool lastUsable = usableControl(f->lastFocus);
    if (handedBack && lastUsable) {
        f->lastFocus->setFocus(Qt::OtherFocusReason);
        return;
    }
    if ((!old || !f->isAncestorOf(old)) && !tabbed) {
        if (f->inFocusHandler)
            return;
        if (comingBack && lastUsable) {
            f->lastFocus->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    Control *prev = f->lastFocus ? controlOf(f->lastFocus) : nullptr;
    // In transit while the LostFocus handler runs: a control that the handler turns the focus
    // away from never had the focus, so it gets neither GotFocus nor LostFocus.
    f->lastFocus = nullptr;
    const bool outer = std::exchange(f->inFocusHandler, true);
    const int messages = messagesShown();
    const bool pressed = s_focusReason == Qt::MouseFocusReason; // a message box changes it
    if (prev)
        guard([&] { prev->raiseLostFocus(); });
    f->inFocusHandler = outer;
    if (pressed && messagesShown() != messages)
        takePress(now);
    // A LostFocus handler that moved the focus elsewhere has raised the events of that move. One
    // that moved it while its window was not active (a message box had the focus) has chosen
    // the control that gets it when the window comes back.
    if (!f->lastFocus) {
        Control *chosen = f->focusWidget() ? controlOf(f->focusWidget()) : nullptr;
        if (!chosen || chosen->form() != f)
            chosen = c;
        f->lastFocus = chosen->widget();
        // Qt ends the move it was making by giving its target the window's focus again: not
        // the code's choice.
        if (chosen != c)
            s_redirected = w;
        guard([&] { chosen->raiseGotFocus(); });
    }
}

// A control that code gives the focus to while its window is not the active one (a handler
// after its message box) changes the window's focus widget without a focusChanged; Qt tells
// the top-level window. That control is where the focus is when the window is active again,
// whenever the window manager makes it active. Not so a press (the clerk's click), the control
// that a window being hidden handed its focus to (the MDI area gives it the focus back when it
// switches windows), nor the target of a move that a LostFocus handler sent elsewhere.
void onFocusObjectChanged(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    Control *c = widget ? controlOf(widget) : nullptr;
    Form *f = c ? c->form() : nullptr;
    if (!f || !f->isVisible() || widget->window() == QApplication::activeWindow() ||
        QGuiApplication::mouseButtons() != Qt::NoButton || c->widget() == f->handedFocus ||
        c->widget() == s_redirected)
        return;
    f->codeFocus = c->widget();
}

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
        MsgBox(e.message());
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

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_shown = true;
    QWindow *top = window()->windowHandle();
    if (top && !top->property("formsFocusWatch").toBool()) {
        top->setProperty("formsFocusWatch", true);
        connect(top, &QWindow::focusObjectChanged, top, &onFocusObjectChanged);
    }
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
