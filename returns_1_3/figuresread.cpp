#include "returns_1_3/figuresread.h"

#include "platform/forms/forms.h"
#include "platform/forms/scaffold.h"
#include "returns_1_3/returnform.h"

namespace returns_1_3 {

QString figuresNotReadText()
{
    return kStoredFigures + QStringLiteral(" have not been read. Nothing was saved.");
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

bool FiguresRead::read(const QVariantList &key, const std::function<QVariantList()> &readRow,
                       QVariantList &row)
{
    m_key.reset();
    row.clear();
    if (!forms::readOrTell(kStoredFigures, [&] { row = readRow(); })) {
        row.clear();
        return false;
    }
    m_key = key;
    if (!row.isEmpty())
        m_shown = key;
    return true;
}

void FiguresRead::storedAs(const QVariantList &key)
{
    m_shown = key;
    m_key = key;
}

void FiguresRead::forget()
{
    m_shown.reset();
    m_key.reset();
}

void FiguresRead::load(const QVariantList &key, const std::function<QVariantList()> &readRow,
                       const std::function<void(const QVariantList &)> &show)
{
    // A read of the row the boxes show would put the stored figures over a correction typed
    // since, which the next save would then lose under a success message.
    if (shows(key)) {
        m_key = key;
        return;
    }
    QVariantList row;
    if (read(key, readRow, row) && !row.isEmpty())
        show(row);
}

UpdateSave FiguresRead::updateSave(const UpdateChoice &choice)
{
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
    QVariantList row;
    if (!forms::readOrTell(kStoredFigures, [&] { row = choice.storedRow(); })) {
        if (choice.readingBox)
            forms::setFocus(choice.readingBox);
        return UpdateSave::Refused;
    }
    if (!row.isEmpty()) {
        choice.show(row);
        shownAs(choice.key);
        forms::MsgBox(figuresShownText());
        if (choice.readingBox)
            forms::setFocus(choice.readingBox);
        return UpdateSave::Refused;
    }
    if (choice.newRowReadFor && !readFor(*choice.newRowReadFor)) {
        refuse(choice.readingBox);
        return UpdateSave::Refused;
    }
    return UpdateSave::NewRow;
}

bool FiguresRead::refuse(QWidget *readingBox)
{
    forms::MsgBox(figuresNotReadText());
    if (readingBox)
        forms::setFocus(readingBox);
    return false;
}

} // namespace returns_1_3
