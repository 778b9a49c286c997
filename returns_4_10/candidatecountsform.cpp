#include "returns_4_10/candidatecountsform.h"

#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "returns_4_10/entryrules.h"
#include "returns_4_10/typedfigures.h"
#include "shell/backdrop.h"
#include "shell/globals.h"
#include "shell/registry.h"

namespace returns_4_10 {

returns_1_3::ReturnTable candidateCountsTable(const QString &name, int figures)
{
    return {
        name, {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("SNM")}, 4 + figures};
}

CandidateCountsForm::CandidateCountsForm(const Layout &layout)
    : ReturnEntryForm(layout.name, candidateCountsTable(layout.table, int(layout.figures.size()))),
      m_layout(layout)
{
    setWindowTitle(layout.title);
    fmMain->setCaption(layout.frameCaption);

    auto *choices = yearDistrictFrame({10, 24, 940, 106}, {10, 14, 100, 34}, {120, 14, 260, 34},
                                      {430, 14, 100, 34}, {540, 14, 380, 34});
    Combo3 = choiceBox(choices, QStringLiteral("Combo3"));
    label(choices, QStringLiteral("Label3"), QStringLiteral("inuke"))->setGeometry(10, 58, 100, 34);
    Combo3->setGeometry(120, 58, 400, 34);

    // Labels on the left, the boxes one under the other on the right.
    auto *details = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    constexpr int kRow = 46;
    constexpr int kIndent = 250;
    int labels = 4;
    int y = 12;
    for (size_t i = 0; i < layout.figures.size(); ++i) {
        const Figure &f = layout.figures[i];
        if (f.heading && !f.headingBeside) {
            auto *h = label(details, QStringLiteral("Label%1").arg(labels++),
                            QString::fromUtf8(f.heading));
            h->setGeometry(10, y, 700, 34);
            y += kRow;
        }
        if (f.heading && f.headingBeside) {
            auto *h = label(details, QStringLiteral("Label%1").arg(labels++),
                            QString::fromUtf8(f.heading));
            h->setGeometry(10, y, kIndent - 20, 34);
        }
        const int x = f.indented ? kIndent : 10;
        auto *l =
            label(details, QStringLiteral("Label%1").arg(labels++), QString::fromUtf8(f.caption));
        l->setGeometry(x, y, 710 - x, 34);
        l->setWordWrap(true);
        auto *box = new forms::TextBox(details, QStringLiteral("Text%1").arg(i + 1));
        box->setKrutiFont(true);
        box->setGeometry(730, y, 190, 34);
        m_boxes << box;
        y += kRow;
    }
    storeBoxesFrom(4); // after sno, yr, dnm and SNM
    returns_1_3::nameFigureBoxes(m_boxes);
    details->setGeometry(10, 138, 940, y + 4);
    const int buttons = 138 + y + 14;
    placeButtons(600, buttons);
    fmMain->setGeometry(0, 0, 960, buttons + 52);

    // The row loads when Text1 gains the focus, so the order is part of the behaviour.
    chainTabs({Combo1, Combo2, Combo3});
    readsStoredRowIn(m_boxes.value(0), 4);
    namesRowBy({Combo1, Combo2, Combo3});
}

void CandidateCountsForm::resetBoxes()
{
    clearBoxes();
    Combo3->clear();
}

// Both modes list every post once; the post picked before is lost.
void CandidateCountsForm::Combo3_GotFocus()
{
    Combo3->clear();
    if (!forms::readOrTell(QStringLiteral("The posts"),
                           [&] { forms::fillCombo(Combo3, returns_1_3::distinctPostNames()); }))
        Combo3->clear();
}

// Runs at every focus of Text1, so it replaces what was typed since.
void CandidateCountsForm::Text1_GotFocus()
{
    loadStoredRow();
}

// The window keeps the mode it was opened in: an update window stays one while the print
// choice window is open, and the "&Update" item brings it back as it was.
void CandidateCountsForm::Command2_Click()
{
    shell::pcode = reportCode();
    shell::mode = QStringLiteral("rep");
    shell::showWindow(reportWindow());
    shell::first_hide();
}

QVariantList CandidateCountsForm::keyValues() const
{
    return {storedText(Combo1->text()), storedText(Combo2->text()), storedText(Combo3->text())};
}

// Every figure must be a number, or the row is refused with a message naming the box.
QVariantList CandidateCountsForm::rowValues() const
{
    QVariantList values = keyValues();
    for (qsizetype i = 0; i < m_boxes.size(); ++i) {
        values << typedFigure(m_boxes[i]->text(), returns_1_3::figureBoxName(i));
    }
    return values;
}

} // namespace returns_4_10
