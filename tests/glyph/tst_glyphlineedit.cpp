/*
 * Drives a GlyphLineEdit with synthetic key, clipboard, context-menu and input-method events and
 * compares its two views of the same content: text(), the stored codes, and shownText(), the
 * Devanagari drawn from them. Cursor positions, selections and the maximum length are checked
 * against the codes, while the drawn text is derived from them. Each test builds its own widget,
 * so what carries over between tests is the clipboard and the raw-codes switch, which has to be
 * off again when a test ends.
 */
#include "platform/glyph/glyph.h"
#include "platform/glyph/glyphlineedit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using glyph::GlyphLineEdit;

namespace {

// Types text key by key: keys of the layout as QTest key clicks, glyphs with no key as key
// events carrying the character (as compose or Alt codes deliver them).
void type(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        // QTest::keyClick() takes a char, so only printable ASCII can go that way. For "L«kh" the
        // L, k and h are clicked and « goes through the events below.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(w, char(c.unicode()));
        } else {
            // With Key_unknown the character travels only in the event's text. sendEvent()
            // delivers synchronously, so callers can read the widget as soon as type() returns.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }
}

} // namespace

class TestGlyphLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void typingStoresCodes_data();
    void typingStoresCodes();
    void editingActsOnCodes();
    void letters_data();
    void letters();
    void arrowsMoveOverLetters();
    void caretInsideLetterIsDrawnAtItsEnd();
    void unicodeIsConverted_data();
    void unicodeIsConverted();
    void inputMethodCommitIsConverted();
    void rawCodesSwitch();
    void comboBoxEditor();
};

void TestGlyphLineEdit::typingStoresCodes_data()
{
    QTest::addColumn<QString>("kruti");
    QTest::addColumn<QString>("unicode");
    QFile f(QStringLiteral(GLYPH_VECTORS));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    // Starts at 1 to pass over the first line of the file. Lines with fewer than three
    // tab-separated columns are skipped too, which covers the empty string split() yields after a
    // final newline.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList c = lines[i].split(u'\t');
        if (c.size() >= 3)
            QTest::addRow("%s", qPrintable(c[0])) << c[0] << c[1];
    }
}

void TestGlyphLineEdit::typingStoresCodes()
{
    QFETCH(QString, kruti);
    QFETCH(QString, unicode);
    GlyphLineEdit edit;
    type(&edit, kruti);
    QCOMPARE(edit.text(), kruti);
    QCOMPARE(edit.shownText(), unicode);
}

void TestGlyphLineEdit::editingActsOnCodes()
{
    GlyphLineEdit edit;
    // textEdited is emitted for user edits but not for setText(), so the spy proves that the keys
    // went through the normal editing path.
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    type(&edit, u"ftyk"_s);
    QCOMPARE(edited.last().at(0).toString(), u"ftyk"_s);

    // Backspace removes the last glyph code, Delete the next one.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), u"fty"_s);
    QCOMPARE(edit.shownText(), u"जिल"_s);
    QTest::keyClick(&edit, Qt::Key_Home);
    // Deletion is finer than caret movement: "ft" is one letter to the arrow keys, yet Delete at
    // the start removes just the "f" and leaves "ty".
    QTest::keyClick(&edit, Qt::Key_Delete);
    QCOMPARE(edit.text(), u"ty"_s);
    QCOMPARE(edit.shownText(), u"जल"_s);

    // The maximum length counts codes.
    edit.clear();
    edit.setMaxLength(3);
    type(&edit, u"ftyk"_s);
    QCOMPARE(edit.text(), u"fty"_s);

    // Copy gives the code text.
    edit.setMaxLength(100);
    // The limit of 3 has to be raised first, because setText() cuts the text to the maximum length
    // and this one has 11 codes.
    edit.setText(u"ftyk dk uke"_s);
    edit.selectAll();
    edit.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"ftyk dk uke"_s);
}

void TestGlyphLineEdit::letters_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QList<int>>("boundaries");
    // Boundaries are code offsets and include both ends. The i-sign is stored before its
    // consonants, so स्थि takes codes 0 to 3 ("fLFk") and ति takes 4 and 5 ("fr"), giving 0, 4, 6.
    QTest::newRow("i-sign before a cluster") << u"fLFkfr"_s << QList<int>{0, 4, 6};
    QTest::newRow("words") << u"ftyk dk uke"_s << QList<int>{0, 2, 4, 5, 7, 8, 10, 11};
    QTest::newRow("anusvara after a vowel sign") << u"dgha"_s << QList<int>{0, 1, 4};
    // Z is stored after the syllable it is drawn over, so "eZ" is one letter: offset 3 is no
    // boundary.
    QTest::newRow("reph typed after its syllable") << u"/keZ"_s << QList<int>{0, 2, 4};
    QTest::newRow("half letter and stroke") << u"Dk"_s << QList<int>{0, 2};
}

void TestGlyphLineEdit::letters()
{
    QFETCH(QString, codes);
    QFETCH(QList<int>, boundaries);
    GlyphLineEdit edit;
    edit.setText(codes);
    QCOMPARE(edit.letterBoundaries(), boundaries);
}

void TestGlyphLineEdit::arrowsMoveOverLetters()
{
    GlyphLineEdit edit;
    edit.setText(u"fLFkfr"_s); // स्थिति
    // setText() leaves the caret at the end, which is the starting point for the moves below.
    QCOMPARE(edit.cursorPosition(), 6);
    QTest::keyClick(&edit, Qt::Key_Left);
    QCOMPARE(edit.cursorPosition(), 4);
    QTest::keyClick(&edit, Qt::Key_Left);
    QCOMPARE(edit.cursorPosition(), 0);
    QTest::keyClick(&edit, Qt::Key_Left);
    QCOMPARE(edit.cursorPosition(), 0);
    QTest::keyClick(&edit, Qt::Key_Right);
    QCOMPARE(edit.cursorPosition(), 4);
    QTest::keyClick(&edit, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(edit.selectedText(), u"fr"_s);
    QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(!edit.hasSelectedText());
    QTest::keyClick(&edit, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(edit.selectedText(), u"fLFk"_s);
    // Typing at a letter boundary inserts codes there.
    QTest::keyClick(&edit, Qt::Key_End);
    // End then Left puts the caret at 4, between "fLFk" and "fr", so the new code splits neither
    // letter.
    QTest::keyClick(&edit, Qt::Key_Left);
    type(&edit, u"d"_s);
    QCOMPARE(edit.text(), u"fLFkdfr"_s);
    QCOMPARE(edit.shownText(), u"स्थिकति"_s);
}

void TestGlyphLineEdit::caretInsideLetterIsDrawnAtItsEnd()
{
    GlyphLineEdit edit;
    edit.setText(u"fd"_s); // कि: the caret after "f" is inside the letter
    QCOMPARE(edit.shownPosition(1), 2);
    QCOMPARE(edit.shownPosition(0), 0);
    // Typing the i-sign first and the consonant after it gives the same letter.
    edit.clear();
    type(&edit, u"f"_s);
    // A lone i-sign is drawn by itself. Once the consonant follows, the whole text is converted
    // again and the sign comes after it in the shown string, while the codes keep their typed
    // order.
    QCOMPARE(edit.shownText(), u"ि"_s);
    type(&edit, u"d"_s);
    QCOMPARE(edit.shownText(), u"कि"_s);
}

void TestGlyphLineEdit::unicodeIsConverted_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("codes");
    QTest::newRow("devanagari") << u"जिला पंचायत"_s << u"xx ftyk iapk;r"_s;
    QTest::newRow("other text as it is") << u"Ø0 abc"_s << u"xx Ø0 abc"_s;
    // Devanagari mixed with Latin letters cannot be converted as a whole, so the paste adds
    // nothing and the existing "xx " stays.
    QTest::newRow("not whole: nothing") << u"राम abc"_s << u"xx "_s;
}

void TestGlyphLineEdit::unicodeIsConverted()
{
    QFETCH(QString, pasted);
    QFETCH(QString, codes);
    GlyphLineEdit edit;
    edit.setText(u"xx "_s);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), codes);
    // The context menu's Paste converts too.
    edit.setText(u"xx "_s);
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(1, 1),
                                edit.mapToGlobal(QPoint(1, 1)));
    // The send has to return with the menu still open as a child of the edit; a handler that
    // blocked in exec() would hang the test here.
    QApplication::sendEvent(&edit, &menuEvent);
    auto *menu = edit.findChild<QMenu *>();
    QVERIFY(menu);
    QAction *pasteAction = nullptr;
    // Matched by prefix because Qt may append the shortcut to the action's text.
    for (QAction *a : menu->actions())
        if (a->text().startsWith(u"&Paste"))
            pasteAction = a;
    QVERIFY(pasteAction);
    pasteAction->trigger();
    QCOMPARE(edit.text(), codes);
    delete menu;

    // A key that delivers Devanagari (a Hindi keyboard layout) is converted too.
    edit.setText(QString());
    type(&edit, u"क"_s);
    QCOMPARE(edit.text(), u"d"_s);
}

void TestGlyphLineEdit::inputMethodCommitIsConverted()
{
    GlyphLineEdit edit;
    QInputMethodEvent commit;
    commit.setCommitString(u"स्त्री"_s);
    QApplication::sendEvent(&edit, &commit);
    QCOMPARE(edit.text(), u"L«kh"_s);
    QCOMPARE(edit.shownText(), u"स्त्री"_s);
    // ॐ has no glyph code, so this commit must leave the stored text as it was.
    QInputMethodEvent bad;
    bad.setCommitString(u"ॐ"_s);
    QApplication::sendEvent(&edit, &bad);
    QCOMPARE(edit.text(), u"L«kh"_s);
}

void TestGlyphLineEdit::rawCodesSwitch()
{
    QVERIFY(!glyph::showRawCodes());
    GlyphLineEdit edit;
    edit.setText(u"ftyk"_s);
    QCOMPARE(edit.shownText(), u"जिला"_s);
    glyph::setShowRawCodes(true);
    QCOMPARE(edit.shownText(), u"ftyk"_s);
    // With raw codes on, each code counts as a letter of its own. The extra parentheses keep the
    // macro from splitting its arguments at the commas in the braces.
    QCOMPARE(edit.letterBoundaries(), (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(glyph::shown(u"ftyk"_s), u"ftyk"_s);
    // The switch is global, and comboBoxEditor() runs next and expects Devanagari.
    glyph::setShowRawCodes(false);
    QCOMPARE(edit.shownText(), u"जिला"_s);
    QCOMPARE(edit.text(), u"ftyk"_s);
}

void TestGlyphLineEdit::comboBoxEditor()
{
    QComboBox combo;
    combo.setEditable(true);
    auto *edit = new GlyphLineEdit;
    // The combo box takes ownership of the edit, so it is not deleted here.
    combo.setLineEdit(edit);
    combo.addItems({u"ftyk"_s, u"xzke iapk;r"_s});
    combo.setCurrentIndex(1);
    QCOMPARE(edit->text(), u"xzke iapk;r"_s);
    QCOMPARE(edit->shownText(), u"ग्राम पंचायत"_s);
    edit->clear();
    // The keys go to the combo box, which forwards them to its line edit. No item starts with "u",
    // so completion adds nothing to the typed codes.
    type(&combo, u"uxj"_s);
    QCOMPARE(combo.currentText(), u"uxj"_s);
    QCOMPARE(edit->shownText(), u"नगर"_s);
    // Room for the tall Devanagari line.
    QVERIFY(edit->sizeHint().height() >=
            QFontMetrics(glyph::hindiFont(edit->font().pointSizeF())).height());
}

QTEST_MAIN(TestGlyphLineEdit)
#include "tst_glyphlineedit.moc"
