// A line edit whose text is glyph codes and which shows them as Devanagari.
#pragma once

#include <QBasicTimer>
#include <QLineEdit>
#include <QList>
#include <QTextLayout>

namespace glyph {

// text()/setText() are the glyph codes (what handlers read and the database stores); the
// keys typed give the same codes as the typewriter layout of the glyph fonts.
//
// Everything QLineEdit does acts on the codes: textChanged/textEdited, maxLength, validators,
// undo, Backspace and Delete (one code each), selection and copy (code text). Only the drawing
// differs: the widget shows toUnicode(text()) in the Hindi font (or the codes themselves while
// showRawCodes() is on), with the caret and the selection at the letters their code positions
// belong to. Left/Right move over whole letters (the codes that draw one syllable); a caret
// inside a letter's codes is drawn at the end of that letter. Devanagari that arrives through an
// input method, a key, a paste or a drop is converted with fromUnicode(), whole or not at all
// (a text that cannot be converted whole is refused); other text is inserted as it is.
// Password echo modes fall back to QLineEdit's own drawing. An input method's pre-edit text is
// not drawn; its committed text is.
class GlyphLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit GlyphLineEdit(QWidget *parent = nullptr);

    // The string drawn: Devanagari, or the raw codes while showRawCodes() is on.
    QString shownText() const;
    // Code positions at which a letter begins or ends (caret stops), ascending; always holds 0
    // and text().size().
    QList<int> letterBoundaries() const;
    // Offset in shownText() of a code position (snapped to the end of its letter).
    int shownPosition(int codePosition) const;

    // Inserts text at the cursor as typed text: Devanagari converted to codes, whole or not at
    // all. Returns false (and changes nothing) when it cannot be converted.
    bool insertText(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    // Paste from the clipboard through insertText().
    void pasteText();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    bool ownDrawing() const;
    QFont drawFont() const;
    void ensureLayout() const;
    QRect textArea() const;
    QPointF textOrigin() const;
    int codePositionAt(const QPoint &pos) const;
    int nextBoundary(int pos) const;
    int previousBoundary(int pos) const;
    void restartBlink();

    mutable bool m_valid = false;
    mutable QString m_codes;
    mutable bool m_raw = false;
    mutable QString m_shown;
    mutable QList<int> m_bounds;  // code positions of letter boundaries
    mutable QList<int> m_offsets; // their offsets in m_shown
    mutable QTextLayout m_layout;
    mutable qreal m_scroll = 0;
    int m_anchor = -1; // selection anchor while the mouse drags
    bool m_caretOn = true;
    QBasicTimer m_blink;
};

} // namespace glyph
