// Whether the figures in an update window's boxes were read for the choice (the key of the
// stored return) they are saved under. A save in update mode replaces a stored return only with
// figures read for the choice now made: a read that failed leaves in the boxes what they held
// before (another choice's figures, or none), and those never replace a stored return.
#pragma once

#include <QVariantList>

#include <functional>
#include <optional>

class QWidget;

namespace returns_1_3 {

// What a save in update mode says when the boxes were not read for the choice.
QString figuresNotReadText();

class FiguresRead
{
public:
    // Reads the stored row of the key (readRow) into row; a failed read is told (readOrTell).
    // A read that stood marks the boxes as read for key, with a row or without one (the boxes
    // then keep what they hold); a failed one marks them as read for no choice. Gives whether
    // the read stood.
    bool read(const QVariantList &key, const std::function<QVariantList()> &readRow,
              QVariantList &row);
    // A read that stood by a wider key (a group's first row) now stands for the key the boxes
    // name after it.
    void nowFor(const QVariantList &key)
    {
        if (m_key)
            m_key = key;
    }
    // The boxes were emptied: read for no choice, and no failed read to remember.
    void forget();
    // Were the boxes read for this key (and the key not changed since)?
    bool readFor(const QVariantList &key) const { return m_key && *m_key == key; }
    // Did the last read fail, for this key (and the key not changed since)?
    bool failedFor(const QVariantList &key) const { return m_failed && *m_failed == key; }
    // An update's save of the boxes under key: true when they were read for it. Otherwise the
    // clerk is told that nothing was saved and goes to readingBox, whose focus or leaving reads
    // the choice again.
    bool allowsSave(const QVariantList &key, QWidget *readingBox) const;
    // The same for the windows whose update stores a choice not read as a row of its own,
    // replacing nothing: refused only when the last read, for this key, failed.
    bool allowsSaveUnlessFailed(const QVariantList &key, QWidget *readingBox) const;

private:
    static bool refuse(QWidget *readingBox);

    std::optional<QVariantList> m_key;    // read for this key
    std::optional<QVariantList> m_failed; // the last read, for this key, failed
};

} // namespace returns_1_3
