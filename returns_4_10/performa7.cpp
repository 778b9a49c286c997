#include "returns_4_10/performa7.h"

#include "geography/geolists.h"
#include "geography/lookups.h"
#include "platform/db/columnwidths.h"
#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "returns_4_10/typedfigures.h"
#include "shell/globals.h"
#include "shell/registry.h"

namespace returns_4_10 {

returns_1_3::ReturnTable performa7Table()
{
    return {
        QStringLiteral("Performa7"),
        {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("tnm"), QStringLiteral("snm")},
        13};
}

Performa7::Performa7() : ReturnEntryForm(QStringLiteral("Performa7"), performa7Table())
{
    setWindowTitle(QStringLiteral("Performa7"));
    fmMain->setCaption(QStringLiteral(" ukekadu@izfrHkwfr ¼fu{ksi½ dk fooj.k "));
    fmMain->setGeometry(0, 0, 980, 480);

    Combo4 = choiceBox(fmMain, QStringLiteral("Combo4"));
    Combo3 = choiceBox(fmMain, QStringLiteral("Combo3"));
    const char *const captions[8] = {
        "fcdzh fd, x, uke funsZ'ku i«kksa dh la[;k",
        "uke funsZ'ku i«kksa dh fcdzh ls izkIr /kujkf'k",
        "tek@izkIr fd, x, uke funsZ'ku i«kksa dh la[;k",
        "izfrHkwfr ds #i esa tek /kujkf'k",
        "izR;kf'k;ksa dh la[;k ftudh izfrHkwfr tCr dh xbZ gS",
        "dqy tCr dh xbZ /kujkf'k",
        "okil dh tkus okyh izfrHkwfr la[;k",
        "okil dh tkus okyh izfrHkwfr /kujkf'k",
    };
    forms::TextBox **boxes[8] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
    // The figures fill the return's columns after its number, year, district, block and post.
    const QStringList figureColumns = db::columnsOf(QStringLiteral("Performa7")).mid(5);
    for (int i = 0; i < 8; ++i) {
        *boxes[i] = new forms::TextBox(fmMain, QStringLiteral("Text%1").arg(i + 1));
        forms::storedIn({{*boxes[i], QStringLiteral("Performa7.") + figureColumns.value(i)}});
    }

    // Two columns of label and box: year, district, block, post and Text1 to Text3 on the
    // left, Text4 to Text8 on the right, the buttons under the right column.
    struct Row
    {
        const char *caption;
        QWidget *box;
    };
    const Row left[7] = {{"o\"kZ", Combo1},   {"ftyk", Combo2},     {"fodkl[k.M+", Combo4},
                         {"inuke", Combo3},   {captions[0], Text1}, {captions[1], Text2},
                         {captions[2], Text3}};
    for (int i = 0; i < 7; ++i) {
        const int y = 30 + i * 60;
        auto *l =
            label(fmMain, QStringLiteral("Label%1").arg(i + 1), QString::fromUtf8(left[i].caption));
        l->setGeometry(10, y, 250, 52);
        l->setWordWrap(true);
        left[i].box->setGeometry(270, y, 200, 34);
    }
    for (int i = 0; i < 5; ++i) {
        const int y = 30 + i * 60;
        auto *l =
            label(fmMain, QStringLiteral("Label%1").arg(i + 8), QString::fromUtf8(captions[3 + i]));
        l->setGeometry(500, y, 260, 52);
        l->setWordWrap(true);
        (*boxes[3 + i])->setGeometry(770, y, 200, 34);
    }
    for (forms::TextBox *box : figureBoxes())
        box->setKrutiFont(true);
    returns_1_3::nameFigureBoxes(figureBoxes());
    placeButtons(620, 400);

    // Tabbing on from the post list loads the row in update mode.
    chainTabs(
        {Combo1, Combo2, Combo4, Combo3, Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8});
    readsStoredRowIn(Combo3);
    namesRowBy({Combo1, Combo2, Combo4, Combo3});
}

std::array<forms::TextBox *, 8> Performa7::figureBoxes() const
{
    return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8};
}

// The load fills the lists by mode: entry offers the fixed years with "2005" shown, every
// district and every post; update offers the years stored, the other lists following the
// choices. The figure boxes are left as they are.
void Performa7::resetBoxes()
{
    Combo4->clear();
    Combo3->clear();
    if (updateMode()) {
        returns_1_3::fillStoredColumnValues(Combo1, table().name, QStringLiteral("yr"));
        return;
    }
    Combo1->setText(QStringLiteral("2005"));
    forms::refillCombo(Combo2, QStringLiteral("The districts"), geography::districtNames);
    forms::refillCombo(Combo3, QStringLiteral("The posts"), returns_1_3::distinctPostNames);
}

void Performa7::Combo2_GotFocus()
{
    // Entry mode keeps the list of the load, and its choice.
    if (updateMode())
        ReturnEntryForm::Combo2_GotFocus();
}

void Performa7::Combo4_GotFocus()
{
    forms::refillCombo(Combo4, QStringLiteral("The blocks of the district"), [this] {
        // Looked up afresh each time: no district picked lists the blocks of code 0 (none).
        const int dcd = geography::districtCode(Combo2->text()).value_or(0);
        QStringList blocks = geography::blockNames(dcd);
        // Update mode also lists the blocks stored for the year and district, after the
        // district's own, so a block can stand twice; either item leads to the same rows.
        if (updateMode())
            blocks << storedValues(QStringLiteral("tnm"), true);
        return blocks;
    });
}

void Performa7::Combo3_GotFocus()
{
    if (!updateMode())
        return; // the load listed every post
    forms::refillCombo(Combo3, QStringLiteral("The posts stored for the block"), [this] {
        return returns_1_3::storedColumnValues(
            table().name, QStringLiteral("snm"),
            {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("tnm")},
            {Combo1->text(), Combo2->text(), Combo4->text()});
    });
}

// Runs whenever the post list is left: another post's stored row replaces the boxes, the row
// they show already keeps what was typed since.
void Performa7::Combo3_LostFocus()
{
    loadStoredRow();
}

void Performa7::showStoredRow(const QVariantList &row)
{
    const auto boxes = figureBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        loadField(boxes[i], row.value(5 + int(i)));
}

void Performa7::Command2_Click()
{
    unload(); // shows the backdrop
    shell::pcode = reportCode();
    shell::showWindow(reportWindow());
}

QVariantList Performa7::keyValues() const
{
    return {Combo1->text(), Combo2->text(), Combo4->text(), Combo3->text()};
}

// Every figure must be a number, or the row is refused with a message.
QVariantList Performa7::rowValues() const
{
    QVariantList values{Combo1->text(), Combo2->text(), Combo4->text(), Combo3->text()};
    int n = 0;
    for (forms::TextBox *box : figureBoxes())
        values << typedFigure(box->text(), returns_1_3::figureBoxName(n++));
    return values;
}

} // namespace returns_4_10
