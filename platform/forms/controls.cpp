/*
 * Wraps Qt widgets as form controls that report user actions as signals and give form code their
 * text as stored. Key presses on watched widgets pass through one shared KeyRouter, which looks up
 * the control, lets the form and then the control change or swallow the key, and acts on Enter or
 * Esc afterwards. A TextBox owns a replaceable editor and keeps its settings in members, so that a
 * new editor can be set up from them. Captions and combo items in the Hindi font are kept as glyph
 * codes, and shown() converts them for display.
 */
#include "platform/forms/controls.h"

#include "platform/forms/form.h"
#include "platform/forms/scaffold.h"
#include "platform/glyph/glyph.h"
#include "platform/glyph/glyphlineedit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QWheelEvent>

#include <algorithm>

namespace forms {

namespace {

// A box's text as a save stores it: an empty box, or a choice box with nothing picked, is an
// empty text, never a null one (which the database would store as NULL).
QString storedText(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Routes key presses of the watched widgets to their control: KeyPress, then Enter / Esc.
class KeyRouter : public QObject
{
public:
    static KeyRouter *instance()
    {
        static KeyRouter *r = new KeyRouter(qApp);
        return r;
    }
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // While a replacement key is being sent the filter lets it through; otherwise the handlers
        // would see it a second time and could replace it again without end.
        if (event->type() != QEvent::KeyPress || m_replaying)
            return false;
        auto *ke = static_cast<QKeyEvent *>(event);
        auto *w = qobject_cast<QWidget *>(watched);
        Control *c = w ? controlOf(w) : nullptr;
        if (!c)
            return false;
        const int original = keyAscii(ke);
        if (!original)
            return false;
        int k = original;
        Form *f = c->form();
        // A handler may delete w, for example by making a text box rebuild its editor. The control
        // and the form are w itself or its ancestors, so while w lives they do too; once it is
        // gone, neither c nor f may be touched.
        QPointer<QWidget> alive = w;
        if (f && f->keyPreview())
            guard([&] { f->Form_KeyPress(k); });
        if (k && alive)
            guard([&] { c->raiseKeyPress(k); });
        if (!alive || k == 0)
            return true;
        // A handler that turns 'a' (97) into 'A' (65) stops the original press and sends one whose
        // text is "A". This return comes before the Enter and Esc steps, so those act on unchanged
        // keys only.
        if (k != original) { // the handler typed another character instead
            QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, ke->modifiers(),
                               QString(QChar(k)));
            m_replaying = true;
            QCoreApplication::sendEvent(w, &replaced);
            m_replaying = false;
            return true;
        }
        if (k == 13) {
            if (c->enterAction()) {
                guard([&] { c->enterAction()(); });
                return true;
            }
            if (auto *b = dynamic_cast<CommandButton *>(c)) {
                b->click();
                return true;
            }
            if (f && f->defaultButton() && f->defaultButton()->isEnabled()) {
                f->defaultButton()->click();
                return true;
            }
            // A combo box takes no Enter of its own (it would pick a matching item).
            return dynamic_cast<ComboBox *>(c) != nullptr;
        } else if (k == 27) {
            if (f && f->cancelButton() && f->cancelButton()->isEnabled()) {
                f->cancelButton()->click();
                return true;
            }
        }
        return false;
    }

private:
    bool m_replaying = false;
};

QString shown(const QString &text, bool kruti)
{
    return kruti ? glyph::toUnicode(text) : text;
}

// The clerk changed the text of a box (typing, pasting, deleting): its window has entries typed.
void typedInto(const Control *box)
{
    if (Form *f = box->form())
        f->clerkTyped();
}

} // namespace

// ---- Control ----

Control::Control(QWidget *self) : m_self(self) {}

Form *Control::form() const
{
    for (QWidget *w = m_self->parentWidget(); w; w = w->parentWidget())
        if (auto *f = qobject_cast<Form *>(w))
            return f;
    return nullptr;
}

void Control::watchKeys(QWidget *w)
{
    w->installEventFilter(KeyRouter::instance());
}

// Climbs from w itself, so the inner editor of a TextBox leads to that TextBox. The climb ends at
// the first Form: a widget placed straight on a window gives nullptr, not some control further
// out.
Control *controlOf(QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (auto *c = dynamic_cast<Control *>(w))
            return c;
        if (qobject_cast<Form *>(w))
            return nullptr;
    }
    return nullptr;
}

// Named keys are settled before the event's text is looked at, so both Enter keys give 13 whatever
// text they carry. Keys without text, such as the arrows, give 0, as do Tab and Delete (127);
// KeyRouter then calls no handler and leaves them to the widget. A character gives its first
// UTF-16 unit: 'A' gives 65.
int keyAscii(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0;
    default:
        break;
    }
    const QString t = event->text();
    if (t.isEmpty() || t.at(0).unicode() == 127)
        return 0;
    return t.at(0).unicode();
}

// ---- TextBox ----

TextBox::TextBox(QWidget *parent, const QString &name) : QWidget(parent), Control(this)
{
    setObjectName(name);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

// Makes a new editor for the present settings and moves the text over. The old text must be read
// before the delete, since text() asks the editor. In both branches the text goes in before the
// signals are connected, so a rebuild raises no Change and does not count as typing.
void TextBox::rebuild()
{
    const QString old = m_editor ? text() : QString();
    delete m_editor;
    // No glyph editor spans lines: a box in the Hindi font edits its codes on one line (shown
    // as Devanagari), whatever its height.
    if (m_multiLine && !m_kruti) {
        auto *e = new QPlainTextEdit(this);
        e->setPlainText(old);
        e->setReadOnly(m_locked);
        m_lastPlain = old;
        connect(e, &QPlainTextEdit::textChanged, this, [this, e] {
            QString t = e->toPlainText();
            // QPlainTextEdit has no length limit of its own, so an edit that goes over is undone
            // whole: with a limit of 10 and 8 characters present, pasting 5 makes 13 and the box
            // returns to the 8. Signals are blocked so that the restore does not run this handler
            // again, and no Change is raised.
            if (m_maxLength > 0 && t.size() > m_maxLength) {
                const QSignalBlocker block(e);
                e->setPlainText(m_lastPlain);
                e->moveCursor(QTextCursor::End);
                return;
            }
            if (t == m_lastPlain)
                return;
            m_lastPlain = t;
            // setPlainText() raises the same signal as typing; the flag that setText() holds
            // during the call tells them apart.
            if (!m_settingText)
                typedInto(this);
            emit Change();
        });
        m_editor = e;
    } else {
        QLineEdit *e = m_kruti ? new glyph::GlyphLineEdit(this) : new QLineEdit(this);
        e->setFrame(true);
        if (m_maxLength > 0)
            e->setMaxLength(m_maxLength);
        e->setText(old);
        e->setEchoMode(m_password ? QLineEdit::Password : QLineEdit::Normal);
        e->setReadOnly(m_locked);
        e->setAlignment(m_alignment);
        if (m_multiLine) // fills the box's height
            e->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // textChanged fires for typing and for setText() alike, textEdited only for the user's
        // edits, so this branch needs no m_settingText.
        connect(e, &QLineEdit::textChanged, this, [this] { emit Change(); });
        connect(e, &QLineEdit::textEdited, this, [this] { typedInto(this); });
        m_editor = e;
    }
    m_editor->setObjectName(objectName() + QStringLiteral("_editor"));
    m_editor->installEventFilter(this);
    watchKeys(m_editor);
    layout()->addWidget(m_editor);
    setFocusProxy(m_editor);
    setFocusPolicy(Qt::StrongFocus);
}

QLineEdit *TextBox::lineEdit() const
{
    return qobject_cast<QLineEdit *>(m_editor);
}

QString TextBox::text() const
{
    const QString t =
        lineEdit() ? lineEdit()->text() : static_cast<QPlainTextEdit *>(m_editor)->toPlainText();
    return storedText(t);
}

void TextBox::setText(const QString &text)
{
    m_keptStart.clear();
    const QString t = m_maxLength > 0 ? text.left(m_maxLength) : text;
    if (auto *e = lineEdit()) {
        e->setText(t);
        return;
    }
    const QScopedValueRollback setting(m_settingText, true);
    static_cast<QPlainTextEdit *>(m_editor)->setPlainText(t);
}

void TextBox::setKeptStart(const QString &start)
{
    m_keptStart = start;
}

QString TextBox::keptStart() const
{
    return text().startsWith(m_keptStart) ? m_keptStart : QString();
}

void TextBox::setMaxLength(int length)
{
    m_maxLength = length;
    // 32767 is QLineEdit's own default and stands for no limit. The multi-line editor's handler
    // reads m_maxLength at each change instead.
    if (auto *e = lineEdit())
        e->setMaxLength(length > 0 ? length : 32767);
}

void TextBox::setPasswordEcho(bool on)
{
    m_password = on;
    if (auto *e = lineEdit())
        e->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TextBox::setMultiLine(bool on)
{
    if (m_multiLine != on) {
        m_multiLine = on;
        rebuild();
    }
}

void TextBox::setKrutiFont(bool on)
{
    if (m_kruti != on) {
        m_kruti = on;
        setFont(on ? glyph::hindiFont() : QFont());
        rebuild();
    }
}

void TextBox::setLocked(bool on)
{
    m_locked = on;
    if (auto *e = lineEdit())
        e->setReadOnly(on);
    else
        static_cast<QPlainTextEdit *>(m_editor)->setReadOnly(on);
}

void TextBox::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    if (auto *e = lineEdit())
        e->setAlignment(alignment);
}

int TextBox::selStart() const
{
    if (auto *e = lineEdit())
        return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    auto c = static_cast<QPlainTextEdit *>(m_editor)->textCursor();
    return c.selectionStart();
}

void TextBox::setSelStart(int pos)
{
    pos = qBound(0, pos, text().size());
    if (auto *e = lineEdit()) {
        e->deselect();
        e->setCursorPosition(pos);
        return;
    }
    auto *pe = static_cast<QPlainTextEdit *>(m_editor);
    auto c = pe->textCursor();
    c.setPosition(pos);
    pe->setTextCursor(c);
}

int TextBox::selLength() const
{
    if (auto *e = lineEdit())
        return e->selectedText().size();
    return static_cast<QPlainTextEdit *>(m_editor)->textCursor().selectedText().size();
}

void TextBox::setSelLength(int length)
{
    const int start = selStart();
    if (auto *e = lineEdit()) {
        e->setSelection(start, length);
        return;
    }
    auto *pe = static_cast<QPlainTextEdit *>(m_editor);
    auto c = pe->textCursor();
    // The first move sets anchor and caret together, the second moves the caret alone, which makes
    // the selection. Its end is held to the text: start 3 and length 10 in a text of 5 select up
    // to 5.
    c.setPosition(start);
    c.setPosition(qMin(start + length, text().size()), QTextCursor::KeepAnchor);
    pe->setTextCursor(c);
}

void TextBox::selectAll()
{
    if (auto *e = lineEdit())
        e->selectAll();
    else
        static_cast<QPlainTextEdit *>(m_editor)->selectAll();
}

bool TextBox::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches: the event is passed on, so the editor still places its caret or selects a
    // word.
    if (watched == m_editor) {
        if (event->type() == QEvent::MouseButtonRelease)
            emit Click();
        else if (event->type() == QEvent::MouseButtonDblClick)
            emit DblClick();
    }
    return QWidget::eventFilter(watched, event);
}

MaskEdBox::MaskEdBox(QWidget *parent, const QString &name, int maxLength) : TextBox(parent, name)
{
    setMaxLength(maxLength);
}

// ---- ComboBox ----

ComboBox::ComboBox(QWidget *parent, const QString &name, Kind kind)
    : QComboBox(parent), Control(this), m_kind(kind)
{
    setObjectName(name);
    setEditable(kind == DropdownCombo);
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    watchKeys(this);
    installEditor();
    connect(this, &QComboBox::activated, this, [this](int i) {
        // A pick of the item already chosen leaves the index as it is, and Qt then writes the
        // item's shown text into the edit part: put the stored text back.
        if (m_kind == DropdownCombo && i >= 0 && lineEdit() && lineEdit()->text() != list(i)) {
            const QSignalBlocker block(lineEdit());
            lineEdit()->setText(list(i));
        }
        // activated comes from the user's picks only; for a change made by code, setListIndex()
        // emits Click itself.
        emit Click();
    });
    // An editable box shows the chosen item's stored text in its edit part.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_kind == DropdownCombo && i >= 0 && lineEdit()) {
            const QSignalBlocker block(lineEdit());
            lineEdit()->setText(list(i));
        }
    });
}

void ComboBox::installEditor()
{
    if (m_kind != DropdownCombo)
        return;
    if (m_kruti)
        setLineEdit(new glyph::GlyphLineEdit(this));
    // Setting a line edit gives it Qt's default completer, which would complete typed text to a
    // matching item, so the removal has to come after the editor is in place.
    setCompleter(nullptr);
    lineEdit()->setObjectName(objectName() + QStringLiteral("_editor"));
    watchKeys(lineEdit());
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        typedInto(this);
        emit Change();
    });
}

void ComboBox::setKrutiFont(bool on)
{
    if (m_kruti == on)
        return;
    m_kruti = on;
    // The same size as the text boxes and labels; the drop-down list is a window of its own,
    // which does not inherit the box's font.
    setFont(on ? glyph::hindiFont() : QFont());
    view()->setFont(font());
    // setItemText() changes what is shown; the stored text under Qt::UserRole stays, so list(i)
    // still gives the codes.
    for (int i = 0; i < count(); ++i)
        setItemText(i, shown(list(i), on));
    if (m_kind == DropdownCombo) {
        const QString t = text();
        installEditor();
        const QSignalBlocker block(lineEdit());
        lineEdit()->setText(t);
    }
}

void ComboBox::addItem(const QString &text)
{
    QComboBox::addItem(shown(text, m_kruti), text);
    // Qt makes the first item of an empty box current by itself; later items leave the index
    // alone, so testing for a count of 1 is enough.
    if (count() == 1) {
        // Adding the first item chooses nothing: neither the edit part nor a list is filled.
        const QSignalBlocker block(this);
        setCurrentIndex(-1);
    }
}

void ComboBox::removeItem(int index)
{
    QComboBox::removeItem(index);
}

void ComboBox::clear()
{
    dropKeptRead(this);
    QComboBox::clear();
    if (lineEdit())
        lineEdit()->clear();
}

QString ComboBox::list(int index) const
{
    const QVariant v = itemData(index, Qt::UserRole);
    return v.isValid() ? v.toString() : itemText(index);
}

void ComboBox::setListIndex(int index)
{
    if (index == currentIndex())
        return;
    setCurrentIndex(index);
    // Looks at the resulting index, not the argument: -1 or an index past the end leaves nothing
    // chosen and raises no Click.
    if (currentIndex() >= 0)
        emit Click();
}

QString ComboBox::text() const
{
    if (m_kind == DropdownCombo && lineEdit())
        return storedText(lineEdit()->text());
    return currentIndex() >= 0 ? storedText(list(currentIndex())) : QStringLiteral("");
}

void ComboBox::setText(const QString &text)
{
    if (m_kind == DropdownCombo && lineEdit()) {
        if (lineEdit()->text() != text) {
            lineEdit()->setText(text);
            emit Change();
        }
        return;
    }
    // The first match wins when several items have the same stored text, and Click follows through
    // setListIndex(). Without a match the present choice stays.
    for (int i = 0; i < count(); ++i) {
        if (list(i) == text) {
            setListIndex(i);
            return;
        }
    }
}

void ComboBox::showPopup()
{
    guard([this] { readAgain(this); });
    QComboBox::showPopup();
}

void ComboBox::wheelEvent(QWheelEvent *event)
{
    QWidget *focused = QApplication::focusWidget();
    // The focus may be in a child such as the line edit, hence the ancestor test. With no focus
    // widget at all the box counts as not focused. Ignoring the event passes it to the parent.
    if (focused != this && !isAncestorOf(focused)) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void ComboBox::setLocked(bool on)
{
    if (lineEdit())
        lineEdit()->setReadOnly(on);
}

// ---- Caption, CheckBox, OptionButton, CommandButton ----

Caption::Caption(QWidget *self, std::function<void(const QString &)> show)
    : m_self(self), m_show(std::move(show))
{
}

void Caption::setKrutiFont(bool on, qreal pointSize)
{
    m_kruti = on;
    m_self->setFont(on ? glyph::hindiFont(pointSize) : QFont());
    setCaption(m_caption);
}

void Caption::setCaption(const QString &caption)
{
    m_caption = caption;
    // m_show calls the widget's setText() or setTitle(), so the Caption constructor just stores
    // it; the first call comes from the widget's own constructor body.
    m_show(shown(caption, m_kruti));
}

CheckBox::CheckBox(QWidget *parent, const QString &name, const QString &caption)
    : QCheckBox(parent), Control(this), Caption(this, [this](const QString &t) { setText(t); })
{
    setObjectName(name);
    setCaption(caption);
    watchKeys(this);
    connect(this, &QCheckBox::toggled, this, [this] { emit Click(); });
}

OptionButton::OptionButton(QWidget *parent, const QString &name, const QString &caption)
    : QRadioButton(parent), Control(this), Caption(this, [this](const QString &t) { setText(t); })
{
    setObjectName(name);
    setCaption(caption);
    watchKeys(this);
    // Choosing one option also toggles the former one off; without the test on the state, a single
    // choice would raise Click on both.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            emit Click();
    });
}

CommandButton::CommandButton(QWidget *parent, const QString &name, const QString &caption)
    : QPushButton(parent), Control(this), Caption(this, [this](const QString &t) { setText(t); })
{
    setObjectName(name);
    // Qt lets auto-default buttons in a dialog answer Enter on their own; with this off, KeyRouter
    // decides what Enter does.
    setAutoDefault(false);
    setCaption(caption);
    watchKeys(this);
    connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

// ---- Frame, Label, Image ----

Frame::Frame(QWidget *parent, const QString &name, const QString &caption)
    : QGroupBox(parent), Caption(this, [this](const QString &t) { setTitle(t); })
{
    setObjectName(name);
    setCaption(caption);
}

void Frame::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QGroupBox::mousePressEvent(event);
}

void Frame::mouseReleaseEvent(QMouseEvent *event)
{
    QGroupBox::mouseReleaseEvent(event);
    // Click needs press and release on the frame: dragging out before letting go cancels it.
    if (m_pressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        emit Click();
    m_pressed = false;
}

Label::Label(QWidget *parent, const QString &name, const QString &caption)
    : QLabel(parent), Caption(this, [this](const QString &t) { setText(t); })
{
    setObjectName(name);
    setCaption(caption);
}

// Accepting the press stops Qt from passing it to the parent; QLabel's own handling is left out.
void Label::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit Click();
}

// The release after the second press raises Click as well, so a double-click gives Click,
// DblClick, Click.
void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit DblClick();
}

Image::Image(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
}

void Image::setPicture(const QPixmap &picture)
{
    setPixmap(picture);
}

void Image::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit Click();
}

// ---- Timer ----

namespace {
int s_timerSpeed = 1;
} // namespace

Timer::Timer(QObject *parent, const QString &name, int interval, bool enabled)
    : QObject(parent), m_interval(interval), m_enabled(enabled)
{
    setObjectName(name);
    connect(&m_timer, &QTimer::timeout, this, &Timer::Tick);
    update();
}

void Timer::setInterval(int ms)
{
    m_interval = ms;
    update();
}

void Timer::setSpeedForTests(int speed)
{
    s_timerSpeed = std::max(1, speed);
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    update();
}

// Brings m_timer in line with the fields after each setInterval() or setEnabled(). start() on a
// running timer begins the interval anew, so enabling it twice puts off the next Tick.
void Timer::update()
{
    // At speed 100 an interval of 2000 becomes 20, while 50 gives 0 in whole numbers and is raised
    // to 1, because a zero QTimer fires on every pass of the event loop.
    m_timer.setInterval(std::max(1, m_interval / s_timerSpeed));
    // Tests the interval as set, not the scaled one: with 0 or less the timer stays stopped even
    // though isEnabled() gives true.
    if (m_enabled && m_interval > 0)
        m_timer.start();
    else
        m_timer.stop();
}

} // namespace forms
