// What an update window's boxes hold of the stored returns, and whether a save may store them
// under the choice the screen shows (the key of the stored return).
// The row the window shows is the row whose figures the boxes hold: it changes only when the
// boxes are loaded from another row or emptied, never by a read that failed or found no row
// (the boxes then keep what they hold). A save under the shown row's choice replaces that row;
// under another choice the boxes must have been read for it, and those of a failed read never
// replace a stored return. An update with no choice made stores nothing.
#pragma once

#include <QList>
#include <QVariantList>

#include <functional>
#include <optional>

class QWidget;

namespace returns_1_3 {

// What a save in update mode says when the boxes were not read for the choice.
QString figuresNotReadText();
// What it says when the choice that names the stored return is not made.
QString noChoiceText();

class FiguresRead
{
public:
    // Reads the stored row of the key (readRow) into row; a failed read is told (readOrTell).
    // A read that stood marks the boxes as read for key, with a row or without one; a row read
    // is the one shown from then on. A failed read marks them as read for no choice. Neither a
    // failed read nor one without a row changes the row shown. Gives whether the read stood.
    bool read(const QVariantList &key, const std::function<QVariantList()> &readRow,
              QVariantList &row);
    // A read that stood by a wider key (a group's first row) now stands for the key the boxes
    // name after it, and so does the row it showed.
    void nowFor(const QVariantList &key);
    // The boxes were stored as the row of key: it is the row shown.
    void storedAs(const QVariantList &key);
    // The boxes were emptied: nothing shown, read for no choice, no failed read to remember.
    void forget();
    // Do the boxes hold the stored row of this key?
    bool shows(const QVariantList &key) const { return m_shown && *m_shown == key; }
    // Were the boxes read for this key (and the key not changed since)?
    bool readFor(const QVariantList &key) const { return m_key && *m_key == key; }
    // Did the last read fail, for this key (and the key not changed since)?
    bool failedFor(const QVariantList &key) const { return m_failed && *m_failed == key; }
    // An update's save of the boxes under key: true when they show its row or were read for
    // it. Otherwise the clerk is told that nothing was saved and goes to readingBox, whose
    // focus or leaving reads the choice again.
    bool allowsSave(const QVariantList &key, QWidget *readingBox) const;
    // The same for the windows whose update stores a choice not read as a row of its own,
    // adding it: refused only when the last read, for this key, failed and its row is not the
    // one shown.
    bool allowsSaveUnlessFailed(const QVariantList &key, QWidget *readingBox) const;
    // An update names the return it replaces by the choice boxes given: with one of them empty
    // the clerk is told that nothing was saved and goes to the first empty one.
    static bool choiceMade(const QList<QWidget *> &choiceBoxes);

private:
    static bool refuse(QWidget *readingBox);

    std::optional<QVariantList> m_shown;  // the boxes hold the stored row of this key
    std::optional<QVariantList> m_key;    // read for this key
    std::optional<QVariantList> m_failed; // the last read, for this key, failed
    bool m_lastShown = false;             // the last read showed a row
};

} // namespace returns_1_3
