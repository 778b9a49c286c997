#include "returns_1_3/figuresread.h"

#include "platform/db/db.h"
#include "platform/db/dberror.h"
#include "platform/forms/forms.h"
#include "platform/forms/scaffold.h"
#include "returns_1_3/returnform.h"

namespace returns_1_3 {

QString figuresNotReadText()
{
    return kStoredFigures + QStringLiteral(" have not been read. Nothing was saved.");
}

QString noneStoredText()
{
    return QStringLiteral("No return is stored for this choice. Nothing was saved. Save again to "
                          "store the boxes as a new return.");
}

QString noChoiceText()
{
    return QStringLiteral("Choose the stored return to update first. Nothing was saved.");
}

QString figuresShownText()
{
    return kStoredFigures + QStringLiteral(" had not been read. Nothing was saved. They are shown "
                                           "now, in place of what was typed: type the "
                                           "correction again.");
}

QString figuresChangedText()
{
    return kStoredFigures + QStringLiteral(" were changed on another workstation since they were "
                                           "read. Nothing was saved. They are shown now, in place "
                                           "of what was typed: type the correction again.");
}

QString figuresDeletedText()
{
    return kStoredFigures + QStringLiteral(" were deleted on another workstation since they were "
                                           "read. Nothing was saved.");
}

QString figuresChangedText(qsizetype held, qsizetype notSeen)
{
    if (held <= 1)
        return figuresChangedText();
    const QString which = notSeen == 0   ? QStringLiteral("the first is shown now")
                          : notSeen == 1 ? QStringLiteral("the one not seen before is shown now")
                                         : QStringLiteral("the first of the %1 not seen before "
                                                          "is shown now")
                                               .arg(notSeen);
    return kStoredFigures +
           QStringLiteral(" were changed on another workstation since they were read. Nothing was "
                          "saved. The choice now holds %1 returns: %2, in place of what was "
                          "typed: type the correction again.")
               .arg(held)
               .arg(which);
}

QString severalStoredText(qsizetype held)
{
    return QStringLiteral("This choice holds %1 stored returns: the first is shown. Saving "
                          "replaces them all with the one on screen.")
        .arg(held);
}

RowsNow rowsNowToShow(const StoredRows &asRead, const StoredRows &now)
{
    RowsNow out;
    if (now.isEmpty())
        return out;
    // Each row read stands for one row of now at most.
    QList<bool> readMatched(asRead.size(), false);
    QList<bool> seen(now.size(), false);
    for (qsizetype i = 0; i < now.size(); ++i)
        for (qsizetype j = 0; j < asRead.size(); ++j)
            if (!readMatched[j] && db::sameStoredRow(now[i], asRead[j])) {
                readMatched[j] = seen[i] = true;
                break;
            }
    const auto numberRead = [&](const QVariantList &row) {
        for (const QVariantList &r : asRead)
            if (db::sameStored(r.value(0), row.value(0)))
                return true;
        return false;
    };
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (seen[i])
            continue;
        ++out.notSeen;
        const bool added = !numberRead(now[i]);
        if (out.shown < 0 || (added && numberRead(now[out.shown])))
            out.shown = i;
    }
    if (out.shown < 0)
        out.shown = 0;
    seen[out.shown] = true;
    for (qsizetype i = 0; i < now.size(); ++i)
        if (seen[i])
            out.seen << now[i];
    return out;
}

bool FiguresRead::read(const QVariantList &key, const std::function<StoredRows()> &readRows,
                       StoredRows &rows)
{
    m_key.reset();
    rows.clear();
    if (!forms::readOrTell(kStoredFigures, [&] { rows = readRows(); })) {
        rows.clear();
        return false;
    }
    m_key = key;
    if (!rows.isEmpty()) {
        m_shown = key;
        m_rows = rows;
    }
    return true;
}

void FiguresRead::storedAs(const QVariantList &key, const StoredRows &rows)
{
    m_shown = key;
    m_key = key;
    m_rows = rows;
    m_keptFor.reset();
}

void FiguresRead::readShown(const QVariantList &key, const StoredRows &rows)
{
    shownAs(key, rows);
    if (const QString note = severalNote(rows); !note.isEmpty())
        forms::MsgBox(note);
}

QString FiguresRead::severalNote(const StoredRows &rows) const
{
    return m_replacesAll && rows.size() > 1 ? severalStoredText(rows.size()) : QString();
}

void FiguresRead::forget()
{
    m_shown.reset();
    m_key.reset();
    m_rows.clear();
    m_keptFor.reset();
}

void FiguresRead::load(const QVariantList &key, const std::function<StoredRows()> &readRows,
                       const std::function<void(const QVariantList &)> &show)
{
    // A read of the row the boxes show would put the stored figures over a correction typed
    // since, which the next save would then lose under a success message.
    if (shows(key)) {
        m_key = key;
        return;
    }
    StoredRows rows;
    if (!read(key, readRows, rows))
        return;
    const bool keptTyping = m_keptFor == key;
    m_keptFor.reset();
    if (rows.isEmpty())
        return;
    show(rows.first());
    m_shownInAction = forms::actionNumber();
    m_shownTold = keptTyping;
    // A save refused because this row could not be read kept what was typed for it: the clerk
    // is told that the stored figures now stand in its place; and that the save replaces every
    // row of the choice where it found several.
    const QString note = severalNote(rows);
    if (keptTyping)
        forms::MsgBox(note.isEmpty() ? figuresShownText() : figuresShownText() + u' ' + note);
    else if (!note.isEmpty())
        forms::MsgBox(note);
}

RowsAsRead FiguresRead::asRead(const QVariantList &key) const
{
    return {key, shows(key) ? m_rows : StoredRows()};
}

void FiguresRead::changedSinceRead(const db::ChangedSinceRead &e,
                                   const std::function<void(const QVariantList &)> &show,
                                   QWidget *readingBox)
{
    if (e.deleted()) {
        if (m_shown && *m_shown == e.key()) {
            m_shown.reset();
            m_rows.clear();
        }
        m_key = e.key();
        forms::MsgBox(figuresDeletedText());
        return;
    }
    // The row the clerk has not seen goes on screen, never the clerk's own as read again: a
    // row added there would else be replaced by the next save unseen.
    const RowsNow now = rowsNowToShow(shows(e.key()) ? m_rows : StoredRows(), e.rowsNow());
    show(e.rowsNow().at(now.shown));
    storedAs(e.key(), now.seen);
    forms::MsgBox(figuresChangedText(e.rowsNow().size(), now.notSeen));
    // The clerk types the correction again in the figures: the reading list would empty its
    // pick as the clerk comes to it.
    if (QWidget *box = m_figureBox ? m_figureBox : readingBox)
        forms::setFocus(box);
}

UpdateSave FiguresRead::updateSave(const UpdateChoice &choice)
{
    QWidget *figureBox = choice.figureBox ? choice.figureBox : choice.readingBox;
    m_figureBox = choice.figureBox;
    // The press on Save moved the clerk off the reading list, whose read put the stored figures
    // over what the screen showed: what the clerk saw at the click is stored nowhere, and the
    // figures now shown were never seen. Nothing of the click is stored.
    if (m_shownInAction == forms::actionNumber()) {
        m_shownInAction.reset();
        if (!m_shownTold) // told by the read already
            forms::MsgBox(figuresShownText());
        if (figureBox)
            forms::setFocus(figureBox);
        return UpdateSave::Refused;
    }
    if (shows(choice.key))
        return UpdateSave::ReplaceShown;
    for (QWidget *box : choice.namingBoxes) {
        if (!box || !box->property("value").toString().trimmed().isEmpty())
            continue;
        forms::MsgBox(noChoiceText());
        forms::setFocus(box);
        return UpdateSave::Refused;
    }
    // The choice on screen is not the one shown: a stored return of it would get a second row,
    // or be replaced by figures never read for it.
    StoredRows rows;
    if (!forms::readOrTell(kStoredFigures, [&] { rows = choice.storedRows(); })) {
        m_keptFor = choice.key;
        if (choice.readingBox)
            forms::setFocus(choice.readingBox);
        return UpdateSave::Refused;
    }
    // The clerk goes on in the figures, the choice as it stands: the reading list would empty
    // its pick, or read it again, as the clerk comes to it.
    if (!rows.isEmpty()) {
        choice.show(rows.first());
        shownAs(choice.key, rows);
        const QString note = severalNote(rows);
        forms::MsgBox(note.isEmpty() ? figuresShownText() : figuresShownText() + u' ' + note);
        if (figureBox)
            forms::setFocus(figureBox);
        return UpdateSave::Refused;
    }
    if (!choice.newRowReadFor || readFor(*choice.newRowReadFor))
        return UpdateSave::NewRow;
    if (*choice.newRowReadFor != choice.key) {
        refuse(choice.readingBox);
        return UpdateSave::Refused;
    }
    // The check has read the choice: nothing is stored for it, and the boxes, told so, are
    // what the next Save stores.
    m_key = choice.key;
    forms::MsgBox(noneStoredText());
    if (figureBox)
        forms::setFocus(figureBox);
    return UpdateSave::Refused;
}

bool FiguresRead::refuse(QWidget *readingBox)
{
    forms::MsgBox(figuresNotReadText());
    if (readingBox)
        forms::setFocus(readingBox);
    return false;
}

} // namespace returns_1_3
