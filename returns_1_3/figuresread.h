// What an update window's boxes hold of the stored returns, and whether a save may store them
// under the choice the screen shows (the key of the stored return).
// The row the window shows is the row whose figures the boxes hold: it changes only when the
// boxes are loaded from another row or emptied, never by a read that failed or found no row
// (the boxes then keep what they hold), and a read of the shown row's own choice keeps what
// the clerk typed. Every update window's save asks the one rule of updateSave().
#pragma once

#include "returns_1_3/returnrules.h"

#include <QList>
#include <QVariantList>

#include <functional>
#include <optional>

class QWidget;

namespace db {
class ChangedSinceRead;
}

namespace returns_1_3 {

// What a save in update mode says when the boxes were not read for the row it would replace
// under a choice changed since.
QString figuresNotReadText();
// What it says when the choice on screen has no stored return and the boxes were not read for
// it: the next Save stores them as a new one.
QString noneStoredText();
// What it says when the choice that names the stored return is not made.
QString noChoiceText();
// What it says when the choice on screen has a stored return the boxes did not show: the save
// has put it into the boxes in place of what was typed.
QString figuresShownText();
// What it says when another workstation changed the stored return since the boxes were read
// (shown now in their place), or deleted it (the boxes keep what was typed).
QString figuresChangedText();
QString figuresDeletedText();
// What it says when another workstation changed them and the choice now holds several returns
// (held), notSeen of them not seen before: the first of those is shown now in the boxes (the
// first stored when none is).
QString figuresChangedText(qsizetype held, qsizetype notSeen);
// What a read that puts the first of several stored returns of one choice into the boxes adds:
// the save replaces them all.
QString severalStoredText(qsizetype held);

// The stored rows of a choice that a save refused as changed since the read finds (now, lowest
// sno first), against the rows the boxes were read from or shown since (asRead). A row of now
// that matches none of asRead (every column as stored; each read row matches one row) was not
// seen: one of those is shown, a row whose number no row of asRead has (added, or stored anew by
// another workstation's update) before one that keeps a number read (changed where it stood),
// lower numbers first; with none, the first row of now. Every other row of now not seen stays
// unseen, so that the next save is refused again and shows it.
struct RowsNow
{
    qsizetype shown = -1;  // the row of now to put into the boxes (-1: none is stored)
    qsizetype notSeen = 0; // rows of now not seen before, the one shown included
    StoredRows seen;       // the rows of now the clerk has seen once it is shown, in now's order
};
RowsNow rowsNowToShow(const StoredRows &asRead, const StoredRows &now);

// What an update window tells the rule of its save about the choice on screen.
struct UpdateChoice
{
    QVariantList key;              // the choice on screen, as the stored return is named
    QList<QWidget *> namingBoxes;  // the choice boxes that name the return, in tab order
    QWidget *readingBox = nullptr; // the box whose focus or leaving reads the choice
    // The stored returns of key, every column, lowest sno first (none when there is none);
    // throws db::Error.
    std::function<StoredRows()> storedRows;
    // Puts a stored return into the boxes, as the reading box does.
    std::function<void(const QVariantList &)> show;
    // A choice with no stored return: stored only with the boxes read for this key (none: stored
    // unread).
    std::optional<QVariantList> newRowReadFor;
    // The first box of the figures, where the clerk types a correction again after a refusal
    // that put the stored figures into the boxes (the reading box when none is given).
    QWidget *figureBox = nullptr;
};

// What an update's save may do.
enum class UpdateSave {
    Refused,      // told in words; nothing is to be stored
    ReplaceShown, // the boxes show the stored return of the choice on screen: replace it
    NewRow,       // the choice on screen has no stored return: store one
};

class FiguresRead
{
public:
    // Reads the stored rows of the key (readRows) into rows; a failed read is told
    // (readOrTell). A read that stood marks the boxes as read for key, with rows or without; rows
    // read are the ones shown from then on (the first in the boxes). A failed read marks them as
    // read for no choice. Neither a failed read nor one without a row changes the row shown.
    // Gives whether the read stood.
    bool read(const QVariantList &key, const std::function<StoredRows()> &readRows,
              StoredRows &rows);
    // The boxes were stored as the row of key, or filled from it: rows (every stored row of
    // key, as stored) are the ones shown.
    void storedAs(const QVariantList &key, const StoredRows &rows);
    void shownAs(const QVariantList &key, const StoredRows &rows) { storedAs(key, rows); }
    // A read put the first of rows (every stored row of key, lowest sno first) into the boxes:
    // they are the rows shown, and a read that found several says so.
    void readShown(const QVariantList &key, const StoredRows &rows);
    // The window's save replaces only the row shown, whatever other rows its choice holds (9(1),
    // 9(2)): several rows are what such a choice holds, and a read says nothing of them.
    void replacesShownRowOnly() { m_replacesAll = false; }
    // The key of the row shown, if any.
    const std::optional<QVariantList> &shownKey() const { return m_shown; }
    // The boxes were emptied: nothing shown, read for no choice.
    void forget();
    // The reading box's read of key: with the stored return of key shown already, what the
    // clerk typed stays; else as read(), a row found going into the boxes (show). A row put over
    // what a save refused for want of its read kept is told in the words of that refusal.
    void load(const QVariantList &key, const std::function<StoredRows()> &readRows,
              const std::function<void(const QVariantList &)> &show);
    // The one rule of an update's save, asked in this order: did the clerk's action that saves
    // read a stored return into the boxes (the click's press left the reading list)? Refused:
    // the clerk never saw them; told so and sent to the figure box. Do the boxes show the stored
    // return of the choice on screen? Then it is replaced, whatever part of its key is empty.
    // Is a box that names the return empty? Refused, the clerk in that box. Has the choice a
    // stored return the boxes do not show (read here; a failed read is told, the clerk sent to
    // the reading box)? Refused, that return put into the boxes and the clerk told so and sent
    // to the figure box. Else the choice has no stored return: a new row, where the window asks
    // it only with the boxes read for newRowReadFor; else refused, and where that is the choice
    // on screen, told that none is stored and the boxes count as read for it.
    UpdateSave updateSave(const UpdateChoice &choice);
    // The rows an update's save of key replaces, as the boxes were read from them: the rows
    // shown when they are key's, else none (a choice with no stored row). The save's store
    // checks them inside its transaction (checkAsRead).
    RowsAsRead asRead(const QVariantList &key) const;
    // A save refused because another workstation changed or deleted the stored rows since they
    // were read (e names their key): tells the clerk so. Changed: the row of them the clerk has
    // not seen goes into the boxes (show; rowsNowToShow), the rows seen are the ones shown, and
    // the clerk goes to the figure box of the save's choice (readingBox when it named none), the
    // words telling how many returns the choice holds when it holds several; so the next save
    // replaces only rows that were on screen or told. Deleted: the boxes keep what was typed and
    // count as read for that choice with no stored row, so that the next save stores them as a
    // new one.
    void changedSinceRead(const db::ChangedSinceRead &e,
                          const std::function<void(const QVariantList &)> &show,
                          QWidget *readingBox);
    // Do the boxes hold the stored row of this key?
    bool shows(const QVariantList &key) const { return m_shown && *m_shown == key; }
    // Were the boxes read for this key (and the key not changed since)?
    bool readFor(const QVariantList &key) const { return m_key && *m_key == key; }

private:
    static bool refuse(QWidget *readingBox);

    // The words a read that put the first of rows into the boxes adds (none for one row).
    QString severalNote(const StoredRows &rows) const;

    std::optional<QVariantList> m_shown; // the boxes hold the stored row of this key
    // The stored rows of m_shown the clerk has seen: those a read found (the first in the boxes,
    // the others told) and those a refusal has shown since. A save replaces them only while the
    // choice holds exactly these.
    StoredRows m_rows;
    bool m_replacesAll = true;         // a save replaces every row of the choice
    QWidget *m_figureBox = nullptr;    // the figure box of the last save's choice
    std::optional<QVariantList> m_key; // read for this key
    // The clerk's action whose read (load) last put a stored row into the boxes, and whether
    // that read told the clerk so.
    std::optional<quint64> m_shownInAction;
    bool m_shownTold = false;
    // A save of this key was refused because its stored row could not be read, the typing kept.
    std::optional<QVariantList> m_keptFor;
};

} // namespace returns_1_3
