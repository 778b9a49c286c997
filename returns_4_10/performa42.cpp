#include "returns_4_10/performa42.h"

#include "platform/forms/scaffold.h"
#include "returns_4_10/entryrules.h"

namespace returns_4_10 {

returns_1_3::ReturnTable performa42Table()
{
    return {QStringLiteral("Performa42"),
            {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("city"),
             QStringLiteral("enm")},
            10};
}

Performa42::Performa42() : ReturnEntryForm(QStringLiteral("Performa42"), performa42Table())
{
    setWindowTitle(QStringLiteral("Performa-4(2)"));
    fmMain->setCaption(QStringLiteral(" fuokZpu dk;Z eas vfu;ferrk gsrq mRrjnk;h "
                                      "vf/kdkfj;ksa@deZpkfj;ksa ds laca/k esa lwpuk "));
    fmMain->setGeometry(0, 0, 900, 700);

    Combo4 = yearDistrictBodyChoices();

    auto *details = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    details->setGeometry(10, 140, 880, 500);
    const char *const captions[6] = {
        "vf/kdkjh@deZpkjh dk uke",
        "inuke",
        "foHkkx dk uke@ rSukrh dk LFkku",
        "fuokZpu esa dh xbZ vfu;ferrk ds laca/k esa lw{e fVIi.kh",
        "ftykf/kdkjh@ftyk fuokZpu vf/kdkjh )kjk lacaf/kr vf/kdkjh@deZpkjh ds fo#) dh xbZ "
        "dk;Zokgh@lw{e fVIi.kh",
        "vH;qfDr",
    };
    forms::TextBox **boxes[6] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6};
    for (int i = 0; i < 6; ++i) {
        const int y = 14 + i * 80;
        auto *l =
            label(details, QStringLiteral("Label%1").arg(i + 4), QString::fromUtf8(captions[i]));
        l->setGeometry(10, y, 330, 70);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The action taken and the remarks are multi-line boxes.
        *boxes[i] = new forms::TextBox(details, QStringLiteral("Text%1").arg(i + 1));
        (*boxes[i])->setMultiLine(i >= 4);
        (*boxes[i])->setKrutiFont(true);
        (*boxes[i])->setGeometry(350, y, 510, i >= 4 ? 70 : 34);
        filterApostrophes(*boxes[i]);
    }
    Combo3 = choiceBox(details, QStringLiteral("Combo3"));
    Combo3->setGeometry(Text1->geometry());
    Combo3->hide();

    Command6->setGeometry(530, 650, 110, 40);
    Command2->setGeometry(650, 650, 110, 40);
    Command1->setGeometry(770, 650, 110, 40);

    QWidget *order[] = {Combo1, Combo2, Combo4, Combo3,   Text1,    Text2,   Text3,
                        Text4,  Text5,  Text6,  Command6, Command2, Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Performa42::resetBoxes()
{
    forms::fillCombo(Combo4, bodyKinds());
    for (forms::TextBox *box : {Text1, Text2, Text3, Text4, Text5, Text6})
        box->setText(QString());
    // The name box keeps its place: only the body kind shows it or the name list again.
    Combo3->hide();
}

void Performa42::Combo4_GotFocus()
{
    placeNameEntry(Combo3, Text1);
}

void Performa42::Combo3_GotFocus()
{
    city_flag = cityFlagFor(Combo4->text(), city_flag);
    fillGroupNames(Combo3, city_flag);
}

void Performa42::Text1_GotFocus()
{
    city_flag = cityFlagFor(Combo4->text(), city_flag);
}

void Performa42::Text2_GotFocus()
{
    if (!updateMode())
        return;
    Text1->setText(Combo3->text());
    const QVariantList row = storedRow();
    if (row.isEmpty())
        return;
    forms::TextBox *boxes[] = {Text2, Text3, Text4, Text5, Text6};
    for (int i = 0; i < 5; ++i)
        loadField(boxes[i], row.value(4 + i));
}

QVariantList Performa42::keyValues() const
{
    return {Combo1->text(), Combo2->text(), city_flag, Text1->text()};
}

QVariantList Performa42::rowValues() const
{
    return {Combo1->text(), Combo2->text(), Text1->text(), Text2->text(), Text3->text(),
            Text4->text(),  Text5->text(),  Text6->text(), city_flag};
}

} // namespace returns_4_10
