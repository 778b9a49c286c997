#include "returns_1_3/figuresread.h"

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
    // is told that the stored figures now stand in its place.
    if (keptTyping)
        forms::MsgBox(figuresShownText());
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
    show(e.rowsNow().first());
    storedAs(e.key(), e.rowsNow());
    forms::MsgBox(figuresChangedText());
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
        forms::MsgBox(figuresShownText());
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
