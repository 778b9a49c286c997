/*
 * Draws a line edit's glyph codes as Devanagari while the base class goes on storing and editing
 * the codes themselves. ensureLayout() converts text() and fills two parallel lists that pair code
 * positions with offsets in the shown string; painting, clicks, Left/Right and input method
 * rectangles map through those lists. paintEvent() also settles the horizontal scroll that
 * textOrigin() and hit testing then use. Text coming in by key, paste or drop goes through
 * insertText(), while an input method's commit is converted in its own handler.
 */
#include "platform/glyph/glyphlineedit.h"

#include "platform/glyph/glyph.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextLine>

namespace glyph {

namespace {
// The same inner margins QLineEdit keeps around its text.
constexpr int kHMargin = 2;
constexpr int kVMargin = 1;

// Splits the codes at blanks; letters never span a blank, so boundaries can be found per word.
QList<QStringView> words(const QString &codes)
{
    // The parts are views into codes, so codes must outlive them. A blank is a part of its own, so
    // the parts joined give back the whole text: "d  Hk" gives "d", " ", " ", "Hk". An empty text
    // gives an empty list.
    QList<QStringView> parts;
    qsizetype start = 0;
    // Runs one step past the last code so that a final word with no blank after it is still added.
    for (qsizetype i = 0; i <= codes.size(); ++i) {
        if (i == codes.size() || codes[i] == u' ') {
            if (i > start)
                parts << QStringView(codes).sliced(start, i - start);
            if (i < codes.size())
                parts << QStringView(codes).sliced(i, 1);
            start = i + 1;
        }
    }
    return parts;
}
} // namespace

GlyphLineEdit::GlyphLineEdit(QWidget *parent) : QLineEdit(parent)
{
    m_layout.setCacheEnabled(true);
    // Restarting the blink shows the caret at once after a move or an edit, instead of leaving it
    // in the hidden half of its cycle.
    auto refresh = [this] {
        restartBlink();
        update();
    };
    connect(this, &QLineEdit::textChanged, this, refresh);
    connect(this, &QLineEdit::cursorPositionChanged, this, refresh);
    connect(this, &QLineEdit::selectionChanged, this, refresh);
}

// Decides between this class's drawing and the base class's. Painting, keys, mouse, drop and size
// hints test it first, so that in a password echo mode the base class both draws the text and
// interprets positions in it.
bool GlyphLineEdit::ownDrawing() const
{
    return echoMode() == QLineEdit::Normal;
}

QFont GlyphLineEdit::drawFont() const
{
    if (showRawCodes())
        return font();
    QFont f = font();
    // Replaces just the family, so size, weight and style still follow the widget's font.
    f.setFamilies({hindiFont().family()});
    return f;
}

void GlyphLineEdit::ensureLayout() const
{
    const QString codes = text();
    const bool raw = showRawCodes();
    // The cache checks itself against the text, the raw flag and the font, so callers need no
    // signal to refresh it and can call this freely before using the layout. m_valid forces the
    // first build: an empty text could otherwise match the initial members and leave the layout
    // without the line that lineAt(0) expects.
    if (m_valid && codes == m_codes && raw == m_raw && m_layout.font() == drawFont())
        return;
    m_valid = true;
    m_codes = codes;
    m_raw = raw;
    m_shown = raw ? codes : toUnicode(codes);

    m_layout.clearLayout();
    m_layout.setFont(drawFont());
    m_layout.setText(m_shown);
    QTextOption opt;
    opt.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(opt);
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    // Wide enough to keep the text on one line; the real width is read later with
    // naturalTextWidth().
    line.setLineWidth(1e6);
    m_layout.endLayout();

    // The two lists stay the same length and ascending: m_offsets[i] is where the code position
    // m_bounds[i] falls in m_shown.
    m_bounds = {0};
    m_offsets = {0};
    auto add = [this](int code, int offset) {
        // Codes that add nothing to the shown text extend the letter before them, so there are not
        // two caret stops at one place: with bounds {0,2} and offsets {0,1}, add(3, 1) gives
        // bounds {0,3}. The size test keeps the leading 0 from being overwritten.
        if (offset == m_offsets.last() && m_bounds.size() > 1) {
            m_bounds.last() = code;
            return;
        }
        m_bounds << code;
        m_offsets << offset;
    };
    // Raw text is drawn code for code, so a position and its offset are the same number.
    if (raw) {
        for (int i = 1; i <= codes.size(); ++i)
            if (i == codes.size() || m_layout.isValidCursorPosition(i))
                add(i, i);
        return;
    }
    // A code position is a letter boundary when the codes before and after it convert on their
    // own to the two halves of the shown text, and the shown text can hold a caret there.
    auto scan = [&](QStringView part, int codeBase, int shownBase) {
        const QString whole = toUnicode(part.toString());
        for (qsizetype p = 1; p < part.size(); ++p) {
            const QString before = toUnicode(part.first(p).toString());
            // "Hkd" shows as भक. Split after "H", the first half is भ् and the whole does not
            // start with it, so there is no boundary; split after "k", the halves are भ and क and
            // 2 is a boundary. In "fd" (कि) the sign is typed first but shown last, so the split
            // inside it fails as well.
            if (!whole.startsWith(before) ||
                toUnicode(part.sliced(p).toString()) != QStringView(whole).sliced(before.size()))
                continue;
            const int offset = shownBase + int(before.size());
            // Halves can match and still form one syllable, such as a consonant and its vowel
            // sign; the layout refuses a caret between them.
            if (m_layout.isValidCursorPosition(offset))
                add(codeBase + int(p), offset);
        }
        // The end of a part is a boundary without any test.
        add(codeBase + int(part.size()), shownBase + int(whole.size()));
    };
    const QList<QStringView> parts = words(codes);
    QString joined;
    for (QStringView w : parts)
        joined += toUnicode(w.toString());
    // Scanning by word keeps the repeated conversions short, but is correct just when the words
    // converted singly join to the same string. Conversion can look across a blank (a visarga
    // after a blank becomes a colon); then the text is scanned as one piece.
    if (joined == m_shown) {
        int codeBase = 0, shownBase = 0;
        for (QStringView w : parts) {
            scan(w, codeBase, shownBase);
            codeBase += int(w.size());
            // add() leaves the last offset at the end of the part just scanned, which is where the
            // next part begins in m_shown.
            shownBase = m_offsets.last();
        }
    } else {
        scan(QStringView(codes), 0, 0);
    }
    if (m_bounds.last() != codes.size())
        add(int(codes.size()), int(m_shown.size()));
}

QString GlyphLineEdit::shownText() const
{
    ensureLayout();
    return m_shown;
}

QList<int> GlyphLineEdit::letterBoundaries() const
{
    ensureLayout();
    return m_bounds;
}

int GlyphLineEdit::shownPosition(int codePosition) const
{
    ensureLayout();
    // Finds the first boundary at or after the position, which puts a caret inside a letter at
    // that letter's end. With bounds {0,2,3} and offsets {0,1,2}, code position 1 gives offset 1.
    const auto it = std::lower_bound(m_bounds.cbegin(), m_bounds.cend(), codePosition);
    if (it == m_bounds.cend())
        return int(m_shown.size());
    return m_offsets[it - m_bounds.cbegin()];
}

int GlyphLineEdit::nextBoundary(int pos) const
{
    ensureLayout();
    // Strictly after pos, so a step makes progress from a boundary as well as from inside a
    // letter: with bounds {0,2,3}, both 0 and 1 give 2. At the end it stays at the text's size.
    const auto it = std::upper_bound(m_bounds.cbegin(), m_bounds.cend(), pos);
    return it == m_bounds.cend() ? int(text().size()) : *it;
}

int GlyphLineEdit::previousBoundary(int pos) const
{
    ensureLayout();
    // Strictly before pos: with bounds {0,2,3}, 3 gives 2, and both 2 and 1 give 0. At 0 it stays
    // at 0.
    auto it = std::lower_bound(m_bounds.cbegin(), m_bounds.cend(), pos);
    return it == m_bounds.cbegin() ? 0 : *(it - 1);
}

// Painting and hit testing both take their rectangle from here, so a change to the margins keeps
// clicks and drawn letters in line.
QRect GlyphLineEdit::textArea() const
{
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    r = r.marginsRemoved(textMargins());
    return r.adjusted(kHMargin, kVMargin, -kHMargin, -kVMargin);
}

QPointF GlyphLineEdit::textOrigin() const
{
    ensureLayout();
    const QRect r = textArea();
    const QTextLine line = m_layout.lineAt(0);
    const qreal width = line.naturalTextWidth();
    // m_scroll is set in paintEvent(), which must do so before it asks for the origin. Right and
    // centre alignment apply just while the text fits; a wider text is placed by the scroll alone.
    qreal x = r.x() - m_scroll;
    if (width <= r.width()) {
        const Qt::Alignment h =
            QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignRight)
            x = r.right() + 1 - width;
        else if (h & Qt::AlignHCenter)
            x = r.x() + (r.width() - width) / 2;
    }
    return {x, r.y() + (r.height() - line.height()) / 2};
}

// The result is a letter boundary, so a click does not put the cursor inside a letter's codes. At
// equal distance the earlier boundary wins, and a point beyond either end gives the nearest end.
int GlyphLineEdit::codePositionAt(const QPoint &pos) const
{
    ensureLayout();
    const QTextLine line = m_layout.lineAt(0);
    const qreal x = pos.x() - textOrigin().x();
    // The letter boundary nearest to the point.
    int best = 0;
    qreal bestDistance = -1;
    for (qsizetype i = 0; i < m_bounds.size(); ++i) {
        const qreal d = qAbs(line.cursorToX(m_offsets[i]) - x);
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = m_bounds[i];
        }
    }
    return best;
}

void GlyphLineEdit::paintEvent(QPaintEvent *event)
{
    if (!ownDrawing()) {
        QLineEdit::paintEvent(event);
        return;
    }
    ensureLayout();
    QPainter p(this);
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, this);

    const QRect r = textArea();
    p.setClipRect(r);
    const QTextLine line = m_layout.lineAt(0);
    const int caret = shownPosition(cursorPosition());
    const qreal caretX = line.cursorToX(caret);
    const qreal width = line.naturalTextWidth();
    // Keep the caret in view, scrolling no further than the text needs.
    if (width <= r.width()) {
        m_scroll = 0;
    } else {
        // With an area 100 wide, a text 250 wide and the caret at 180, the scroll becomes 81 and
        // the caret is drawn at 99, the last column. The upper bound is 151, one more than the
        // overflow, which leaves that column for a caret after the last letter.
        if (caretX - m_scroll > r.width() - 1)
            m_scroll = caretX - r.width() + 1;
        if (caretX - m_scroll < 0)
            m_scroll = caretX;
        m_scroll = qBound<qreal>(0, m_scroll, width - r.width() + 1);
    }
    const QPointF origin = textOrigin();

    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
                                       : hasFocus() ? QPalette::Active
                                                    : QPalette::Inactive;
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        // previousBoundary(start + 1) is the last boundary at or before the start, while the end
        // snaps forward, so a letter with just some of its codes selected is highlighted whole.
        // With bounds {0,2,3}, a selection of codes 1 to 2 highlights from offset 0 to 1.
        const int a = shownPosition(previousBoundary(selectionStart() + 1));
        const int b = shownPosition(selectionEnd());
        QTextLayout::FormatRange range;
        range.start = a;
        range.length = b - a;
        range.format.setBackground(palette().brush(group, QPalette::Highlight));
        range.format.setForeground(palette().brush(group, QPalette::HighlightedText));
        selections << range;
    }
    if (m_shown.isEmpty() && !placeholderText().isEmpty()) {
        QColor c = palette().color(group, QPalette::PlaceholderText);
        p.setPen(c);
        p.setFont(drawFont());
        // The placeholder goes through shown() too, so it is expected in glyph codes like the
        // text.
        p.drawText(r, int(QStyle::visualAlignment(layoutDirection(), alignment())),
                   shown(placeholderText()));
    }
    p.setPen(palette().color(group, QPalette::Text));
    m_layout.draw(&p, origin, selections);
    if (hasFocus() && m_caretOn && !isReadOnly()) {
        p.setPen(palette().color(group, QPalette::Text));
        m_layout.drawCursor(&p, origin, caret,
                            style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
    }
}

void GlyphLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (!ownDrawing()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Taken before the base class sees it, since its own paste would insert Devanagari without
    // converting it.
    if (event == QKeySequence::Paste) {
        if (!isReadOnly())
            pasteText();
        event->accept();
        return;
    }
    int direction = 0;
    bool mark = false;
    // These four single-step moves are replaced; other movement keys reach the base class, which
    // counts in codes and may stop inside a letter.
    if (event == QKeySequence::MoveToNextChar)
        direction = 1;
    else if (event == QKeySequence::MoveToPreviousChar)
        direction = -1;
    else if (event == QKeySequence::SelectNextChar)
        direction = 1, mark = true;
    else if (event == QKeySequence::SelectPreviousChar)
        direction = -1, mark = true;
    if (direction != 0) {
        const int c = cursorPosition();
        // A plain Left or Right with a selection collapses it to the edge on that side and moves
        // no further.
        if (!mark && hasSelectedText()) {
            setCursorPosition(direction > 0 ? selectionEnd() : selectionStart());
        } else {
            const int target = direction > 0 ? nextBoundary(c) : previousBoundary(c);
            // A negative count moves backwards, and mark extends the selection from its existing
            // anchor.
            cursorForward(mark, target - c);
        }
        event->accept();
        return;
    }
    // Covers a keyboard layout that produces Unicode Devanagari directly. Key presses with Ctrl or
    // Meta are left to the base class as shortcuts.
    if (!isReadOnly() && hasDevanagari(event->text()) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        if (!insertText(event->text()))
            QApplication::beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool GlyphLineEdit::insertText(const QString &text)
{
    bool ok = true;
    const QString codes = hasDevanagari(text) ? fromUnicode(text, &ok) : text;
    if (!ok)
        return false;
    // insert() replaces the selection and applies maxLength and the validator, so true means that
    // the text could be converted, not that all of it went in.
    insert(codes);
    return true;
}

void GlyphLineEdit::pasteText()
{
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    // An empty clipboard still goes through when text is selected: inserting nothing then deletes
    // the selection.
    if ((!clip.isEmpty() || hasSelectedText()) && !insertText(clip))
        QApplication::beep();
}

void GlyphLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (!hasDevanagari(commit)) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    bool ok = false;
    const QString codes = fromUnicode(commit, &ok);
    // The event is rebuilt with codes as its commit string, keeping the pre-edit text, attributes
    // and replacement range. After a failed conversion it is still delivered, with an empty
    // commit, so that the base class can update its pre-edit state.
    QInputMethodEvent converted(event->preeditString(), event->attributes());
    converted.setCommitString(ok ? codes : QString(), event->replacementStart(),
                              event->replacementLength());
    QLineEdit::inputMethodEvent(&converted);
    if (!ok)
        QApplication::beep();
}

QVariant GlyphLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The base class would measure the codes in its own font. These rectangles come from the drawn
    // layout, so an input method's window opens beside the visible caret. Other queries are
    // answered in codes.
    if (ownDrawing() && (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle)) {
        ensureLayout();
        const QTextLine line = m_layout.lineAt(0);
        const QPointF o = textOrigin();
        const int pos =
            shownPosition(query == Qt::ImCursorRectangle
                              ? cursorPosition()
                              : (hasSelectedText() ? selectionStart() : cursorPosition()));
        return QRectF(o.x() + line.cursorToX(pos), o.y(), 1, line.height()).toAlignedRect();
    }
    return QLineEdit::inputMethodQuery(query);
}

void GlyphLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (!ownDrawing() || event->button() != Qt::LeftButton) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    const int pos = codePositionAt(event->position().toPoint());
    if (event->modifiers() & Qt::ShiftModifier) {
        int anchor = cursorPosition();
        // The anchor is the end of the selection opposite the cursor, so Shift+click moves the end
        // that the user was already extending.
        if (hasSelectedText())
            anchor = cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
        m_anchor = anchor;
        // A negative length leaves the cursor before the anchor: anchor 5 and position 2 give -3.
        setSelection(anchor, pos - anchor);
    } else {
        m_anchor = pos;
        deselect();
        setCursorPosition(pos);
    }
    event->accept();
}

void GlyphLineEdit::mouseMoveEvent(QMouseEvent *event)
{
    // m_anchor is -1 unless a left press handled here has started a drag.
    if (!ownDrawing() || !(event->buttons() & Qt::LeftButton) || m_anchor < 0) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    const int pos = codePositionAt(event->position().toPoint());
    if (pos == m_anchor) {
        deselect();
        setCursorPosition(pos);
    } else {
        setSelection(m_anchor, pos - m_anchor);
    }
    event->accept();
}

void GlyphLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (!ownDrawing()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::LeftButton) {
        m_anchor = -1;
        // On platforms with a selection clipboard, the selected codes are offered there for a
        // middle click.
        if (hasSelectedText() && clipboard->supportsSelection())
            clipboard->setText(selectedText(), QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
               !isReadOnly()) {
        // Dropping the selection first makes the middle click insert at the pointer instead of
        // replacing the selected text.
        deselect();
        setCursorPosition(codePositionAt(event->position().toPoint()));
        if (!insertText(clipboard->text(QClipboard::Selection)))
            QApplication::beep();
    }
    event->accept();
}

void GlyphLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!ownDrawing() || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    // Select the word (the codes between blanks) under the pointer.
    const QString codes = text();
    const int pos = codePositionAt(event->position().toPoint());
    // Grows both ways from the clicked boundary: in "dk Hk", position 3 selects 3 to 5. Between
    // two blanks, or in an empty text, start equals end and nothing is selected.
    int start = pos, end = pos;
    while (start > 0 && codes[start - 1] != u' ')
        --start;
    while (end < codes.size() && codes[end] != u' ')
        ++end;
    if (end > start)
        setSelection(start, end - start);
    m_anchor = -1;
    event->accept();
}

void GlyphLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (ownDrawing()) {
        // Paste goes through the conversion of Devanagari: the action connected to
        // QLineEdit::paste is the one to take over.
        for (QAction *a : menu->actions()) {
            // disconnect() returns true just when it removed a connection, which picks out the
            // paste action whatever its label or language. The three forms cover pointer-based and
            // string-based connections; the first that succeeds stops the chain, so pasteText is
            // connected once.
            if (disconnect(a, &QAction::triggered, this, &QLineEdit::paste) ||
                disconnect(a, SIGNAL(triggered()), this, SLOT(paste())) ||
                disconnect(a, SIGNAL(triggered(bool)), this, SLOT(paste())))
                connect(a, &QAction::triggered, this, &GlyphLineEdit::pasteText);
        }
    }
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void GlyphLineEdit::dropEvent(QDropEvent *event)
{
    if (!ownDrawing() || isReadOnly() || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // insert() would otherwise replace the selection instead of adding the dropped text at the
    // pointer.
    deselect();
    setCursorPosition(codePositionAt(event->position().toPoint()));
    if (insertText(event->mimeData()->text())) {
        event->acceptProposedAction();
        setFocus(Qt::MouseFocusReason);
    } else {
        event->ignore();
    }
}

void GlyphLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    restartBlink();
}

void GlyphLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_blink.stop();
    update();
}

void GlyphLineEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // A new style or font can change the measurements, so the layout is rebuilt even if the
        // cached text still matches. The size hints depend on the font too, hence
        // updateGeometry().
        m_valid = false;
        updateGeometry();
        update();
    }
}

void GlyphLineEdit::timerEvent(QTimerEvent *event)
{
    // The base class runs timers of its own; their events must be passed on.
    if (event->timerId() == m_blink.timerId()) {
        m_caretOn = !m_caretOn;
        update();
        return;
    }
    QLineEdit::timerEvent(event);
}

void GlyphLineEdit::restartBlink()
{
    m_caretOn = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // The flash time covers a full cycle, so 1000 ms toggles the caret every 500 ms. A time of 0
    // means no blinking, and the caret stays on.
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

QSize GlyphLineEdit::sizeHint() const
{
    if (!ownDrawing())
        return QLineEdit::sizeHint();
    // Applies a pending style first, so that the fonts measured below are the final ones.
    ensurePolished();
    const QFontMetrics shownMetrics(drawFont());
    const QFontMetrics codeMetrics(font());
    const QMargins tm = textMargins();
    // Uses the taller of the two fonts so that Devanagari signs above and below the line fit:
    // heights 18 and 14 give 20 before the text margins. The width is taken from the code font
    // alone.
    const int h = qMax(qMax(shownMetrics.height(), codeMetrics.height()), 14) + 2 * kVMargin +
                  tm.top() + tm.bottom();
    const int w = codeMetrics.horizontalAdvance(u'x') * 17 + 2 * kHMargin + tm.left() + tm.right();
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, h), this);
}

QSize GlyphLineEdit::minimumSizeHint() const
{
    if (!ownDrawing())
        return QLineEdit::minimumSizeHint();
    ensurePolished();
    const QFontMetrics shownMetrics(drawFont());
    const QMargins tm = textMargins();
    const int h = qMax(shownMetrics.height(), QFontMetrics(font()).height()) + 2 * kVMargin +
                  tm.top() + tm.bottom();
    // Room for the widest character of the drawing font, so that at least one letter stays
    // visible.
    const int w = shownMetrics.maxWidth() + 2 * kHMargin + tm.left() + tm.right();
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, h), this);
}

} // namespace glyph
