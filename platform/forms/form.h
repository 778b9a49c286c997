// forms::Form: the base of every window. One default instance per window class, created on
// first use (forms::instance<T>() / forms::show<T>()), shown modeless inside the main window's
// MDI area (or top level), loaded on its first show, unloaded (and forgotten) when it closes.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <typeindex>
#include <utility>

#include <QMdiSubWindow>

class QMdiArea;

namespace forms {

class CommandButton;

// Runs fn; a db::MessageError (db::Error, report::Error) or std::exception escaping it is shown
// in a message box with its own text (no handler ends the program); a refusal of what a box holds
// then puts the clerk in that box (tellRefusal). Every handler connected with Form::on() runs like
// this.
void guard(const std::function<void()> &fn);

// Code gives a control the focus, as Control::setFocus does; for callers that hold the control as
// a plain QWidget. A widget that is no control of a window just takes Qt's focus.
void setFocus(QWidget *control, Qt::FocusReason reason = Qt::OtherFocusReason);

// Where child windows open: the main window's MDI area. Without a host windows open top level.
void setHost(QMdiArea *area);
QMdiArea *host();

class Form : public QWidget
{
    Q_OBJECT
public:
    // name: the window's own name (Voter_Entry, Performa82); becomes its objectName.
    explicit Form(const QString &name, QWidget *parent = nullptr);
    ~Form() override;

    // Shows the window: the first show runs Form_Load, then shows it inside the host (or top
    // level) in its open state. A window that is open already only comes to the front.
    void showForm();
    // Closes the window (Unload): Form_Unload runs; the default instance is forgotten, so the
    // next show creates a fresh window. close() does the same.
    void unload();
    bool isLoaded() const { return m_loaded && !m_unloaded; }

    // "Visible": hides or shows the window without unloading it (showing loads it first).
    void setFormVisible(bool visible);
    bool isFormVisible() const;

    // Options, set in the constructor.
    void setTopLevel(bool on) { m_topLevel = on; }           // separate window, not a child
    void setOpenMaximized(bool on) { m_openMaximized = on; } // opens maximised
    bool isTopLevelForm() const { return m_topLevel; }

    // The window frame around the form: its MDI sub-window, or the form itself when top level.
    QWidget *hostWindow() const;
    QMdiSubWindow *subWindow() const { return m_sub; }
    Qt::WindowStates hostState() const;

    // Default button (Enter anywhere in the window presses it) and cancel button (Esc).
    void setDefaultButton(CommandButton *button) { m_default = button; }
    void setCancelButton(CommandButton *button) { m_cancel = button; }
    CommandButton *defaultButton() const { return m_default; }
    CommandButton *cancelButton() const { return m_cancel; }
    // With key preview the window's Form_KeyPress sees every key before its controls do.
    void setKeyPreview(bool on) { m_keyPreview = on; }
    bool keyPreview() const { return m_keyPreview; }

    // Connects an event (signal) of a control to a handler of this window that is not named
    // after it (a handler named after it is wired by connectHandlers); the handler runs
    // guarded. The handler takes the signal's arguments or none:
    //   on(Text[i], &forms::TextBox::Change, &CountReturnForm::recomputeText9);
    //   on(Text1, &forms::TextBox::KeyPress, &Entry::checkKey);   // (int &KeyAscii)
    template <typename Sender, typename Signal, typename W, typename... A>
    QMetaObject::Connection on(Sender *sender, Signal signal, void (W::*handler)(A...));

    // Connects each handler named after a control of this window and one of its events
    // (`Text1_LostFocus`, `Text1_KeyPress(int &)`, declared Q_INVOKABLE) to that event, as the
    // forms designer does; the handler runs guarded. The layer calls it when the window is made
    // and around Form_Load, so controls made later are wired too; a handler is wired once. A
    // handler whose control or event does not exist is reported as a warning.
    void connectHandlers();

    // Window events; override the ones the window has.
    virtual void Form_Load() {}
    virtual void Form_Activate() {} // became the active window (only when that changes)
    virtual void Form_Resize() {}
    virtual void Form_Unload(int &Cancel) { Q_UNUSED(Cancel) }       // Cancel = 1 keeps it open
    virtual void Form_KeyPress(int &KeyAscii) { Q_UNUSED(KeyAscii) } // keys of the form itself

    // Used by the focus rule (form.cpp): the control that has the window's focus as its
    // handlers know it (the last to get GotFocus); the control code gave the focus to while the
    // window was not active, which gets it with its events when the window is active again; the
    // control a running LostFocus handler gave the focus to instead of the one the move was for.
    QPointer<QWidget> focusControl;
    QPointer<QWidget> pendingFocus;
    QPointer<QWidget> redirectedFocus;
    bool losingFocus = false; // a LostFocus handler of the window is running
    // Used by the layer: the default instance's type, if this is one.
    std::type_index instanceKey = typeid(void);

    // Runs Form_Activate (guarded); used by the layer when the active window changes.
    void raiseActivate();

    // Has the clerk typed into a text box or an editable box of the window since its load or
    // its last stored save, and not saved it? What the program puts into a box (a fill, a
    // read, a reset) is no typing. A window that stores none of its boxes (a print choice) has
    // no entries to lose.
    bool hasUnsavedEntries() const;
    // A save stored what the boxes hold: what was typed before is saved.
    void entriesStored() { m_typed = false; }
    // Raised by a box of the window when the clerk changes its text.
    void clerkTyped() { m_typed = true; }

signals:
    void unloaded(); // after Form_Unload, when the window has closed

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showHost(); // shows the frame (or the top-level window) and brings it to the front
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_topLevel = false;
    bool m_openMaximized = false;
    bool m_keyPreview = false;
    bool m_subClosing = false;
    bool m_typed = false;
    QList<QPair<QPointer<QObject>, int>>
        m_wired; // (control, handler method) pairs already connected
    QPointer<QMdiSubWindow> m_sub;
    QPointer<CommandButton> m_default;
    QPointer<CommandButton> m_cancel;
};

namespace detail {
Form *defaultInstance(std::type_index key);
void setDefaultInstance(std::type_index key, Form *form);
void *stateSlot(std::type_index key, const std::function<std::shared_ptr<void>()> &make);
} // namespace detail

// The default instance of window class T (created, not loaded, when there is none).
template <typename T> T *instance()
{
    Form *f = detail::defaultInstance(typeid(T));
    if (!f) {
        f = new T();
        detail::setDefaultInstance(typeid(T), f);
        f->connectHandlers();
    }
    return static_cast<T *>(f);
}
// Shows the default instance of T (loads it on its first show; an open one comes to the front).
template <typename T> T *show()
{
    T *w = instance<T>();
    w->showForm();
    return w;
}
// The default instance of T if it exists and is loaded, else nullptr.
template <typename T> T *loaded()
{
    Form *f = detail::defaultInstance(typeid(T));
    return f && f->isLoaded() ? static_cast<T *>(f) : nullptr;
}

// One object of type S for the whole run: the values a window keeps beside its controls, which
// outlive closing and reopening the window. resetForTests() starts them afresh.
template <typename S> S &state()
{
    return *static_cast<S *>(detail::stateSlot(
        typeid(S), [] { return std::static_pointer_cast<void>(std::make_shared<S>()); }));
}

// The open (loaded) windows, and one of them by name.
QList<Form *> openForms();
Form *findForm(const QString &name);

// For tests: unloads and deletes every window, forgets the window states.
void resetForTests();

template <typename Sender, typename Signal, typename W, typename... A>
QMetaObject::Connection Form::on(Sender *sender, Signal signal, void (W::*handler)(A...))
{
    W *w = static_cast<W *>(this);
    return QObject::connect(sender, signal, this, [w, handler](auto &&...args) -> void {
        guard([&] {
            if constexpr (sizeof...(A) == 0)
                (w->*handler)();
            else
                (w->*handler)(args...);
        });
    });
}

// An open window is about to be laid out afresh for another item: closed and loaded again for
// other flags, or for another declaration. With unsaved entries (hasUnsavedEntries) the window
// is brought to the front and the clerk asked first; OK goes on and loses them, Cancel (the
// default) keeps the window as it is. Gives whether the window may be laid out afresh.
// forWhat names what it would be laid out for ("the item chosen").
bool mayLayOutAfresh(Form *open, const QString &forWhat = QStringLiteral("the item chosen"));

// Shows the default instance of T for the item just chosen; an open one that does not serve it
// (serves(*open) false; before its load a window serves nothing) is unloaded first and loads
// afresh, unless the clerk keeps its unsaved entries (mayLayOutAfresh): then it only comes to
// the front, as it is.
template <typename T, typename Serves> Form *showServing(Serves serves)
{
    if (T *open = loaded<T>(); open && !serves(std::as_const(*open))) {
        if (!mayLayOutAfresh(open))
            return open;
        open->unload();
    }
    return show<T>();
}
// The same for a window that says itself whether it serves the flags the menu has just set
// (T::servesFlags()).
template <typename T> Form *showServing()
{
    return showServing<T>([](const T &open) { return open.servesFlags(); });
}

} // namespace forms
