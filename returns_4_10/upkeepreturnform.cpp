#include "returns_4_10/upkeepreturnform.h"

#include "platform/db/dberror.h"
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
    int y = 16;
    for (size_t i = 0; i < layout.boxes.size(); ++i) {
        const Box &b = layout.boxes[i];
        m_columns << QString::fromLatin1(b.column);
        auto *l =
            label(details, QStringLiteral("Label%1").arg(i + 3), QString::fromUtf8(b.caption));
        l->setGeometry(10, y, 400, std::max(b.height, 52));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto *box = new forms::TextBox(details, QStringLiteral("Text%1").arg(i + 1));
        box->setMultiLine(b.multiLine);
        box->setKrutiFont(true);
        box->setGeometry(420, y, 440, b.height);
        // Every box, the counts included, replaces its apostrophes on leaving.
        filterApostrophes(box);
        m_boxes << box;
        y += std::max(b.height, 52) + 10;
    }
    details->setGeometry(10, 96, 880, y + 6);
    const int buttons = 96 + y + 16;
    Command6->setGeometry(530, buttons, 110, 40);
    Command2->setGeometry(650, buttons, 110, 40);
    Command1->setGeometry(770, buttons, 110, 40);
    fmMain->setGeometry(0, 0, 900, buttons + 52);

    QList<QWidget *> order{Combo1, Combo2};
    for (forms::TextBox *box : m_boxes)
        order << box;
    order << Command6 << Command2 << Command1;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    on(m_boxes.first(), &forms::TextBox::GotFocus, &UpkeepReturnForm::Text1_GotFocus);
}

void UpkeepReturnForm::resetBoxes()
{
    for (forms::TextBox *box : m_boxes)
        box->setText(QString());
    m_shown.clear();
}

// Runs at every focus of Text1, so it replaces what was typed since.
void UpkeepReturnForm::Text1_GotFocus()
{
    if (!updateMode())
        return;
    QVariantList row;
    try {
        row = storedRow();
    } catch (const db::Error &) {
        // A message here would take the focus away; nothing is shown, so nothing is replaced.
    }
    m_shown = row;
    if (row.isEmpty())
        return; // the boxes keep what they hold
    for (qsizetype i = 0; i < m_boxes.size(); ++i)
        loadField(m_boxes[i], row.value(3 + i));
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
        try {
            values << typedFigure(text);
        } catch (const db::Error &e) {
            throw db::Error(QStringLiteral("box %1: ").arg(i + 1) + e.message());
        }
    }
    return values;
}

void UpkeepReturnForm::store(const QVariantList &values)
{
    // The shown row is replaced only while the year and district are still the ones it was
    // shown for; otherwise, as in entry mode, the row is added.
    QVariantList shown;
    if (updateMode() && !m_shown.isEmpty() &&
        m_shown.value(1).toString() == values.value(0).toString() &&
        m_shown.value(2).toString() == values.value(1).toString())
        shown = m_shown;
    replaceShownRow(table(), m_columns, shown, values);
}

} // namespace returns_4_10
