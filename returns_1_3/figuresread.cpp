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

bool FiguresRead::read(const QVariantList &key, const std::function<QVariantList()> &readRow,
                       QVariantList &row)
{
    m_key.reset();
    m_failed.reset();
    m_lastShown = false;
    row.clear();
    if (!forms::readOrTell(kStoredFigures, [&] { row = readRow(); })) {
        row.clear();
        m_failed = key;
        return false;
    }
    m_key = key;
    if (!row.isEmpty()) {
        m_shown = key;
        m_lastShown = true;
    }
    return true;
}

void FiguresRead::nowFor(const QVariantList &key)
{
    if (!m_key)
        return;
    m_key = key;
    if (m_lastShown)
        m_shown = key;
}

void FiguresRead::storedAs(const QVariantList &key)
{
    m_shown = key;
    m_key = key;
    m_failed.reset();
    m_lastShown = false;
}

void FiguresRead::forget()
{
    m_shown.reset();
    m_key.reset();
    m_failed.reset();
    m_lastShown = false;
}

bool FiguresRead::allowsSave(const QVariantList &key, QWidget *readingBox) const
{
    return shows(key) || readFor(key) || refuse(readingBox);
}

bool FiguresRead::allowsSaveUnlessFailed(const QVariantList &key, QWidget *readingBox) const
{
    return shows(key) || !failedFor(key) || refuse(readingBox);
}

bool FiguresRead::choiceMade(const QList<QWidget *> &choiceBoxes)
{
    for (QWidget *box : choiceBoxes) {
        if (!box || !box->property("value").toString().trimmed().isEmpty())
            continue;
        forms::MsgBox(noChoiceText());
        forms::setFocus(box);
        return false;
    }
    return true;
}

bool FiguresRead::refuse(QWidget *readingBox)
{
    forms::MsgBox(figuresNotReadText());
    if (readingBox)
        forms::setFocus(readingBox);
    return false;
}

} // namespace returns_1_3
