// The controls of a window. Each is a Qt widget that carries its name as objectName, raises the
// events that handlers are named after as signals (Click, Change, GotFocus, LostFocus, KeyPress,
// DblClick) and exposes its text value as the property "value" (glyph codes for Hindi text).
//
// Events:
//  - GotFocus / LostFocus: the focus moved between controls of the same window (Tab, click,
//    Enter chain, setFocus() of a control). Not for a drop-down list opening or closing, a message
//    box, or a switch to another window and back (the rule is in form.cpp).
//  - KeyPress(int &KeyAscii): a character key, Enter (13), Esc (27), Backspace (8). Setting
//    KeyAscii to 0 swallows the key; another value types that character instead.
//  - Enter not swallowed: the Enter chain (enterchain.h) if the control is on one, else a focused
//    command button is pressed, else the window's default button. Esc: the cancel button.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace forms {

class Form;

// What every focusable control shares (a mix-in beside the Qt widget).
class Control
{
public:
    explicit Control(QWidget *self);
    virtual ~Control() = default;

    QWidget *widget() const { return m_self; }
    Form *form() const; // the window that holds the control

    // Code gives the control the focus: a move between controls of its window, with its events
    // (form.cpp). Each control class takes this setFocus in place of QWidget's, so that a
    // handler's Text1->setFocus() is known as the code's move; a focus that Qt moves by itself is
    // the window getting its focus back. Code that holds a control as a plain QWidget calls
    // forms::setFocus (form.h): QWidget::setFocus would read as the window getting it back.
    void setFocus(Qt::FocusReason reason = Qt::OtherFocusReason);

    // Set by the Enter chain: what Enter does in this control after its KeyPress.
    void setEnterAction(std::function<void()> action) { m_enter = std::move(action); }
    const std::function<void()> &enterAction() const { return m_enter; }

    // Raised by the layer.
    virtual void raiseGotFocus() = 0;
    virtual void raiseLostFocus() = 0;
    virtual void raiseKeyPress(int &KeyAscii) = 0;

protected:
    void watchKeys(QWidget *w); // routes the key presses of w (the control or its editor)

private:
    QWidget *m_self;
    std::function<void()> m_enter;
};

// The caption of a labelled control (button, frame, label): kept as given (glyph codes with the
// "Kruti Dev" font) and shown converted, in that font or the plain one.
class Caption
{
public:
    void setKrutiFont(bool on, qreal pointSize = 12);
    void setCaption(const QString &caption); // on a button "&" marks the access key
    QString caption() const { return m_caption; }

protected:
    // show: puts the text as shown on the control (its text, or its title for a frame).
    Caption(QWidget *self, std::function<void(const QString &)> show);

private:
    QWidget *m_self;
    std::function<void(const QString &)> m_show;
    QString m_caption;
    bool m_kruti = false;
};

// The forms control that holds w (w itself or an ancestor), or nullptr.
Control *controlOf(QWidget *w);
// The KeyAscii of a key press (13 Enter, 27 Esc, 8 Backspace, the character), or 0 if none.
int keyAscii(const QKeyEvent *event);

// Text box: single line by default; max length, password echo ("*"), multi-line, locked, and the
// "Kruti Dev" font (then the editor is a glyph::GlyphLineEdit and text() is the glyph codes).
class TextBox : public QWidget, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString value READ text WRITE setText NOTIFY Change)
public:
    using Control::setFocus;
    void raiseGotFocus() override { emit GotFocus(); }
    void raiseLostFocus() override { emit LostFocus(); }
    void raiseKeyPress(int &KeyAscii) override { emit KeyPress(KeyAscii); }
signals:
    void GotFocus();
    void LostFocus();
    void KeyPress(int &KeyAscii);

public:
    TextBox(QWidget *parent, const QString &name);

    QString text() const; // an empty box reads as an empty text, never a null one
    // Raises Change when the text differs. The text written is a whole value: a box the program
    // or Tab puts the clerk in has it selected whole (the kept start is forgotten).
    void setText(const QString &text);

    // The start of the text that the program wrote for the clerk to complete (a location
    // code's prefix), declared after writing it: while the text begins with it, a box the
    // program or Tab puts the clerk in keeps it, the caret after it, and selects only the
    // clerk's part after it. keptStart() gives it while the text begins with it, else "".
    void setKeptStart(const QString &start);
    QString keptStart() const;

    void setMaxLength(int length); // 0: no limit
    int maxLength() const { return m_maxLength; }
    void setPasswordEcho(bool on);
    void setMultiLine(bool on); // a box in the "Kruti Dev" font still edits one line
    void setKrutiFont(bool on);
    bool krutiFont() const { return m_kruti; }
    void setLocked(bool on); // read-only
    void setAlignment(Qt::Alignment alignment);

    // Caret and selection, in characters from 0.
    int selStart() const;
    void setSelStart(int pos); // places the caret, no selection
    int selLength() const;
    void setSelLength(int length);
    void selectAll();

    QWidget *editor() const { return m_editor; }
    QLineEdit *lineEdit() const; // nullptr when multi-line

signals:
    void Change();
    void Click();
    void DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    QWidget *m_editor = nullptr;
    int m_maxLength = 0;
    bool m_password = false;
    bool m_multiLine = false;
    bool m_kruti = false;
    bool m_locked = false;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString m_keptStart;        // see setKeptStart
    QString m_lastPlain;        // multi-line: text before the last change (max length)
    bool m_settingText = false; // multi-line: the program is putting text in
};

// The masked edit box used for location codes: a box of fixed maximum length, no mask.
class MaskEdBox : public TextBox
{
    Q_OBJECT
public:
    MaskEdBox(QWidget *parent, const QString &name, int maxLength = 0);
};

// Combo box: DropdownCombo (editable) or DropdownList (pick only). Each item shows its text
// (converted to Devanagari with the "Kruti Dev" font) and keeps the stored text as Qt::UserRole.
// Click: the user picked an item (also with the arrow keys) or code changed listIndex; not
// typing. Change: the edit text changed by typing or setText().
class ComboBox : public QComboBox, public Control
{
    Q_OBJECT
    Q_PROPERTY(QString value READ text WRITE setText)
public:
    using Control::setFocus;
    void raiseGotFocus() override { emit GotFocus(); }
    void raiseLostFocus() override { emit LostFocus(); }
    void raiseKeyPress(int &KeyAscii) override { emit KeyPress(KeyAscii); }
signals:
    void GotFocus();
    void LostFocus();
    void KeyPress(int &KeyAscii);

public:
    enum Kind { DropdownCombo, DropdownList };
    ComboBox(QWidget *parent, const QString &name, Kind kind = DropdownCombo);

    void setKrutiFont(bool on);
    bool krutiFont() const { return m_kruti; }

    void addItem(const QString &text); // AddItem
    void removeItem(int index);
    void clear(); // removes every item and the edit text
    int listCount() const { return count(); }
    QString list(int index) const; // stored text of an item
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index); // raises Click when the index changes to an item

    // The text: the edit text of an editable box, the chosen item's stored text of a list;
    // an empty text (never a null one) when there is none.
    QString text() const;
    // Editable: sets the edit text (raises Change). List: chooses the item with that text.
    void setText(const QString &text);
    void setLocked(bool on);
    // A list whose read failed reads again before it opens (readAgain).
    void showPopup() override;

signals:
    void Click();
    void Change();
    void DblClick();

protected:
    // The wheel steps through the list only while the box has the focus, as the wheel goes to
    // the focused control: over a box the clerk is not in it changes no choice, and goes on to
    // what holds the box (a scroll area scrolls).
    void wheelEvent(QWheelEvent *event) override;

private:
    void installEditor();
    bool m_kruti = false;
    Kind m_kind;
};

class CheckBox : public QCheckBox, public Control, public Caption
{
    Q_OBJECT
    Q_PROPERTY(QString value READ valueText)
public:
    using Control::setFocus;
    void raiseGotFocus() override { emit GotFocus(); }
    void raiseLostFocus() override { emit LostFocus(); }
    void raiseKeyPress(int &KeyAscii) override { emit KeyPress(KeyAscii); }
signals:
    void GotFocus();
    void LostFocus();
    void KeyPress(int &KeyAscii);

public:
    CheckBox(QWidget *parent, const QString &name, const QString &caption = {});
    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); } // raises Click when it changes
    QString valueText() const { return QString::number(value()); }

signals:
    void Click();
};

// Option button: exclusive among the option buttons of the same container.
class OptionButton : public QRadioButton, public Control, public Caption
{
    Q_OBJECT
    Q_PROPERTY(QString value READ valueText)
public:
    using Control::setFocus;
    void raiseGotFocus() override { emit GotFocus(); }
    void raiseLostFocus() override { emit LostFocus(); }
    void raiseKeyPress(int &KeyAscii) override { emit KeyPress(KeyAscii); }
signals:
    void GotFocus();
    void LostFocus();
    void KeyPress(int &KeyAscii);

public:
    OptionButton(QWidget *parent, const QString &name, const QString &caption = {});
    bool value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); } // raises Click when it becomes chosen
    QString valueText() const { return isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

signals:
    void Click();
};

class CommandButton : public QPushButton, public Control, public Caption
{
    Q_OBJECT
    Q_PROPERTY(QString value READ caption)
public:
    using Control::setFocus;
    void raiseGotFocus() override { emit GotFocus(); }
    void raiseLostFocus() override { emit LostFocus(); }
    void raiseKeyPress(int &KeyAscii) override { emit KeyPress(KeyAscii); }
signals:
    void GotFocus();
    void LostFocus();
    void KeyPress(int &KeyAscii);

public:
    CommandButton(QWidget *parent, const QString &name, const QString &caption = {});

signals:
    void Click();
};

// Frame: a container with an optional caption. Disabling it disables what it holds. Click: a
// click on the frame's own surface (not on the labels and pictures inside it).
class Frame : public QGroupBox, public Caption
{
    Q_OBJECT
    Q_PROPERTY(QString value READ caption)
public:
    Frame(QWidget *parent, const QString &name, const QString &caption = {});

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

// Label. Its caption is stored as given (glyph codes with the "Kruti Dev" font) and shown
// converted. Clicks on it do not reach the frame behind it.
class Label : public QLabel, public Caption
{
    Q_OBJECT
    Q_PROPERTY(QString value READ caption WRITE setCaption)
public:
    Label(QWidget *parent, const QString &name, const QString &caption = {});

signals:
    void Click();
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

// Image: a picture, optionally stretched to the control. Clicks stay on it.
class Image : public QLabel
{
    Q_OBJECT
public:
    Image(QWidget *parent, const QString &name);
    void setPicture(const QPixmap &picture);
    void setStretch(bool on) { setScaledContents(on); }

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// Timer: raises Tick every interval milliseconds while enabled (handler: Timer1_Timer).
class Timer : public QObject
{
    Q_OBJECT
public:
    Timer(QObject *parent, const QString &name, int interval = 0, bool enabled = true);
    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // For tests: every timer made or set from now on runs speed times faster (its interval
    // still reads as set), so that a test of a timed window does not wait in real time.
    static void setSpeedForTests(int speed);

signals:
    void Tick();

private:
    void update();
    QTimer m_timer;
    int m_interval;
    bool m_enabled;
};

} // namespace forms
