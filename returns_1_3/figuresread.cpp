#include "returns_1_3/figuresread.h"

#include "platform/forms/forms.h"
#include "platform/forms/scaffold.h"
#include "returns_1_3/returnform.h"

namespace returns_1_3 {

QString figuresNotReadText()
{
    return kStoredFigures + QStringLiteral(" have not been read. Nothing was saved.");
}

bool FiguresRead::read(const QVariantList &key, const std::function<QVariantList()> &readRow,
                       QVariantList &row)
{
    forget();
    row.clear();
    if (!forms::readOrTell(kStoredFigures, [&] { row = readRow(); })) {
        row.clear();
        m_failed = key;
        return false;
    }
    m_key = key;
    return true;
}

void FiguresRead::forget()
{
    m_key.reset();
    m_failed.reset();
}

bool FiguresRead::allowsSave(const QVariantList &key, QWidget *readingBox) const
{
    return readFor(key) || refuse(readingBox);
}

bool FiguresRead::allowsSaveUnlessFailed(const QVariantList &key, QWidget *readingBox) const
{
    return !failedFor(key) || refuse(readingBox);
}

bool FiguresRead::refuse(QWidget *readingBox)
{
    forms::MsgBox(figuresNotReadText());
    if (readingBox)
        forms::setFocus(readingBox);
    return false;
}

} // namespace returns_1_3
