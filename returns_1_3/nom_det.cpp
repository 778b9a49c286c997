#include "returns_1_3/nom_det.h"

#include "platform/db/dberror.h"
#include "platform/db/numbers.h"
#include "platform/forms/scaffold.h"
#include "platform/forms/storedcolumns.h"
#include "shell/filters.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace returns_1_3 {

NOM_DET::NOM_DET() : ReturnForm(QStringLiteral("NOM_DET"))
{
    setWindowTitle(QStringLiteral("Member Details"));
    fmMain->setGeometry(0, 0, 1000, 470);
    Frame1 = forms::krutiFrame(fmMain, QStringLiteral("Frame1"),
                               QStringLiteral(" fufoZjks/k in@LFkku ds laca/k esa fooj.k "),
                               {10, 10, 980, 390});
    placeButtons(620, 414);

    // Left column: year, district, block, then the unopposed gram panchayats.
    addChoices(
        Frame1,
        {
            {&Label14, 14, "o\"kZ", {10, 30, 150, 34}, &Combo1, 1, {170, 30, 290, 34}},
            {&Label2, 2, "ftyk", {10, 75, 150, 34}, &Combo2, 2, {170, 75, 290, 34}},
            {&Label16, 16, "fodkl[k.M+", {10, 120, 150, 34}, &Combo3, 3, {170, 120, 290, 34}},
        });
    Label1 = label(Frame1, QStringLiteral("Label1"),
                   QStringLiteral("xzke iapk;rksa dh la[;k@uke tgka leLr inkf/kdkjh fufoZjks/k "
                                  "fuokZfpr gq,  \u00bcfufoZjks/k xfBr xzke iapk;r\u00bd"));
    Label1->setWordWrap(true);
    Label1->setGeometry(10, 165, 450, 70);
    Text1 = forms::krutiTextBox(Frame1, QStringLiteral("Text1"), {10, 240, 450, 34});
    Combo4 = forms::krutiChoiceBox(Frame1, QStringLiteral("Combo4"), {10, 240, 450, 34});

    // Right column: each caption above its box.
    auto rightPair = [&](const char *labelName, const QString &caption, const char *boxName,
                         int y) {
        forms::Label *l = label(Frame1, QString::fromLatin1(labelName), caption);
        l->setWordWrap(true);
        l->setGeometry(500, y, 460, 50);
        return std::pair{
            l, forms::krutiTextBox(Frame1, QString::fromLatin1(boxName), {500, y + 52, 460, 34})};
    };
    std::tie(Label5, Text3) = rightPair(
        "Label5",
        QStringLiteral("xzke iapk;rksa dh la[;k@uke tgka leLr inkf/kdkjh efgyk fuokZfpr gqbZ"),
        "Text3", 30);
    std::tie(Label3, Text4) = rightPair(
        "Label3", QStringLiteral(",sls izR;kf'k;ksa dh la[;k ftUgsa dksbZ er izkIr u gqvk gks"),
        "Text4", 145);
    std::tie(Label4, Text2) = rightPair("Label4", QStringLiteral("vH;qfDr"), "Text2", 260);
    forms::storedIn({{Text1, "Performa21A.gnm_nir"},
                     {Text3, "Performa21A.gnm_lad"},
                     {Text4, "Performa21A.no_vot"},
                     {Text2, "Performa21A.rem"}});
    forms::nameInMessages(Text4, kNoVoteBox);

    forms::setTabChain(
        {Combo1, Combo2, Combo3, Text1, Combo4, Text3, Text4, Text2, Command6, Command2, Command1});
    // The window opens where its tab order starts (the buttons, made first, would take it).
    Combo1->setFocus();

    // In the glyph encoding an apostrophe is a letter; the free-text boxes store it as U+201C.
    for (forms::TextBox *box : {Text1, Text2, Text3, Text4})
        connect(box, &forms::TextBox::LostFocus, this,
                [box] { box->setText(shell::openingQuotes(box->text())); });
}

void NOM_DET::Form_Load()
{
    fixVariant();
    forms::guard([] { shell::connect(); });
    Combo1->clear();
    if (updateMode()) {
        fillStoredColumnValues(Combo1, QStringLiteral("Performa21A"), QStringLiteral("yr"));
    } else {
        for (const QString &year : returnYears())
            Combo1->addItem(year);
    }
    Text1->setVisible(!updateMode());
    Combo4->setVisible(updateMode());
}

void NOM_DET::Combo2_GotFocus()
{
    if (updateMode())
        fillStoredColumnValues(Combo2, QStringLiteral("Performa21A"), QStringLiteral("dnm"),
                               {QStringLiteral("yr")}, {Combo1->text()});
    else
        fillDistricts(Combo2);
}

void NOM_DET::Combo3_GotFocus()
{
    if (updateMode())
        fillStoredColumnValues(Combo3, QStringLiteral("Performa21A"), QStringLiteral("tnm"),
                               {QStringLiteral("yr"), QStringLiteral("dnm")},
                               {Combo1->text(), Combo2->text()});
    else
        refillBlocks(Combo3, Combo2);
}

// Every row of the place, so a name stored twice shows twice.
void NOM_DET::Combo4_GotFocus()
{
    if (!updateMode())
        return;
    fillStoredColumnValues(Combo4, QStringLiteral("Performa21A"), QStringLiteral("gnm_nir"),
                           {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("tnm")},
                           {Combo1->text(), Combo2->text(), Combo3->text()}, false);
}

QVariantList NOM_DET::storedKey() const
{
    return {Combo4->text(), Combo1->text(), Combo2->text(), Combo3->text()};
}

void NOM_DET::showRow(const QVariantList &row)
{
    Text1->setText(Combo4->text());
    Text3->setText(row.value(7).toString());
    Text4->setText(row.value(8).isNull() ? QString() : db::numText(row.value(8).toDouble()));
    Text2->setText(row.value(9).toString());
}

// Each time the women's box gets the focus: the stored row of the name chosen, unless the boxes
// show it already (what was typed since stays). A row not read replaces nothing in the boxes,
// and they count as read for no choice; a read that stood takes the name chosen.
void NOM_DET::Text3_GotFocus()
{
    if (!updateMode())
        return;
    const QVariantList key = storedKey();
    m_read.load(
        key,
        [&] {
            StoredRows rows = storedReturns(performa21ATable(), key);
            Text1->setText(Combo4->text());
            return rows;
        },
        [this](const QVariantList &row) { showRow(row); });
}

void NOM_DET::Command6_Click()
{
    // The update replaces the rows of the name chosen in Combo4, and stores that name, by the
    // rule of every update window.
    const auto show = [this](const QVariantList &row) { showRow(row); };
    UpdateCheck check;
    if (updateMode()) {
        const QVariantList key = storedKey();
        if (m_read.updateSave({key,
                               {Combo1, Combo2, Combo3, Combo4},
                               Text3,
                               [&] { return storedReturns(performa21ATable(), key); },
                               show,
                               key,
                               Text3}) == UpdateSave::Refused)
            return;
        Text1->setText(Combo4->text());
        check.asRead = {m_read.asRead(key)};
    }
    const UnopposedRow row{Combo1->text(), Combo2->text(), Combo3->text(), Text1->text(),
                           Text3->text(),  Text4->text(),  Text2->text()};
    if (!shell::saveRecord(
            this, [&] { storeUnopposed(row, updateMode(), updateMode() ? &check : nullptr); },
            updateMode() ? QStringLiteral("Record Update") : QStringLiteral("Record Saved"),
            [&](const db::ChangedSinceRead &e) { m_read.changedSinceRead(e, show, Text3); }))
        return;
    // The boxes stay as saved: saved again, the row is replaced. The clerk goes on in the box
    // that names the next row (the year list would take a stray key as a choice).
    if (updateMode()) {
        m_read.storedAs(storedKey(), check.stored);
        Combo4->setFocus();
    } else {
        Text1->setFocus();
    }
}

} // namespace returns_1_3
