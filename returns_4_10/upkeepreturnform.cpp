#include "returns_4_10/upkeepreturnform.h"

#include "platform/db/dberror.h"
#include "platform/forms/storedcolumns.h"
#include "returns_4_10/entryrules.h"
#include "returns_4_10/typedfigures.h"

namespace returns_4_10 {

namespace {
returns_1_3::ReturnTable tableOf(const UpkeepReturnForm::Layout &layout)
{
    // The key finds the rows of the year and district; the update narrows it to one row.
    return {
        layout.name, {QStringLiteral("yr"), QStringLiteral("dnm")}, 3 + int(layout.boxes.size())};
}
} // namespace

UpkeepReturnForm::UpkeepReturnForm(const Layout &layout)
    : ReturnEntryForm(layout.name, tableOf(layout)), m_layout(layout)
{
    m_columns << QStringLiteral("sno") << QStringLiteral("yr") << QStringLiteral("dnm");
    setWindowTitle(layout.title);
    fmMain->setCaption(layout.frameCaption);

    yearDistrictFrame({10, 24, 880, 64}, {10, 16, 100, 34}, {120, 16, 260, 34}, {420, 16, 100, 34},
                      {530, 16, 330, 34});

    auto *details = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    std::vector<DetailRow> rows;
    for (const Box &b : layout.boxes) {
        m_columns << QString::fromLatin1(b.column);
        rows.push_back({b.caption, b.multiLine, b.height});
    }
    // Every box, the counts included, replaces its apostrophes on leaving.
    const int y = addDetailRows(details, rows, {16, 3, 400, 52, 420, 440, 10});
    // The boxes write the columns after sno, yr and dnm.
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        forms::storedIn({{m_boxes[i], table().name + u'.' + m_columns[3 + i]}});
        if (m_layout.boxes[size_t(i)].figure)
            forms::nameInMessages(m_boxes[i], returns_1_3::figureBoxName(i));
    }
    details->setGeometry(10, 96, 880, y + 6);
    const int buttons = 96 + y + 16;
    placeButtons(530, buttons);
    fmMain->setGeometry(0, 0, 900, buttons + 52);

    chainTabs({Combo1, Combo2});
    readsStoredRowIn(m_boxes.value(0));
    m_read.replacesShownRowOnly();
}

void UpkeepReturnForm::resetBoxes()
{
    clearBoxes();
    m_shown.clear();
}

// Runs at every focus of Text1: the first stored row of the year and district, unless the boxes
// show it already (what was typed since stays). A read that failed or found no row leaves the
// boxes, and the row they show, as they are.
void UpkeepReturnForm::Text1_GotFocus()
{
    loadStoredRow();
}

void UpkeepReturnForm::showStoredRow(const QVariantList &row)
{
    m_shown = row;
    ReturnEntryForm::showStoredRow(row);
}

QVariantList UpkeepReturnForm::keyValues() const
{
    return {storedText(Combo1->text()), storedText(Combo2->text())};
}

// Texts as they stand; a figure must be a number, or the row is refused with a message.
QVariantList UpkeepReturnForm::rowValues() const
{
    QVariantList values = keyValues();
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        const QString text = m_boxes[i]->text();
        if (!m_layout.boxes[size_t(i)].figure) {
            values << storedText(text);
            continue;
        }
        values << typedFigure(text, returns_1_3::figureBoxName(i));
    }
    return values;
}

// An update replaces the row shown, and no other; a year and district with no stored row get
// the row added. Either is checked against what the boxes were read from.
void UpkeepReturnForm::store(const QVariantList &values, bool replaceShown,
                             returns_1_3::UpdateCheck *check)
{
    replaceShownRow(table(), m_columns,
                    check ? std::optional(replaceShown ? m_shown : QVariantList()) : std::nullopt,
                    values);
}

} // namespace returns_4_10
