#include "returns_4_10/performa5.h"

#include "platform/forms/scaffold.h"
#include "returns_4_10/entryrules.h"

namespace returns_4_10 {

returns_1_3::ReturnTable performa5Table()
{
    return {QStringLiteral("Performa5"),
            {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("city"),
             QStringLiteral("nm_comp")},
            9};
}

Performa5::Performa5() : ReturnEntryForm(QStringLiteral("Performa5"), performa5Table())
{
    setWindowTitle(QStringLiteral("Performa-5"));
    fmMain->setCaption(
        QStringLiteral(" jkT; ljdkj ds ekuuh; eaf«k;ksa )kjk fuokZpdksa dks izHkkfor fd;k tkuk"));
    fmMain->setGeometry(0, 0, 900, 620);

    Combo4 = yearDistrictBodyChoices();

    auto *details = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    details->setGeometry(10, 140, 880, 420);
    const char *const captions[5] = {
        "f'kdk;rdrkZ dk uke o irk",
        "ekuuh; ea«kh dk uke@ea«kky;",
        "ek0 ea«kh ds fo#) f'kdk;r ds lkis{k C;ksjk",
        "f'kdk;r ds lanHkZ esa ftykf/kdkjh@ftyk fuokZpu vf/kdkjh dh vk[;k@d`r dk;Zokgh dh "
        "leh{kkRed fVIi.kh",
        "vH;qfDr",
    };
    forms::TextBox **boxes[5] = {&Text1, &Text2, &Text3, &Text4, &Text5};
    for (int i = 0; i < 5; ++i) {
        const int y = 14 + i * 80;
        auto *l =
            label(details, QStringLiteral("Label%1").arg(i + 4), QString::fromUtf8(captions[i]));
        l->setGeometry(10, y, 330, 70);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        *boxes[i] = new forms::TextBox(details, QStringLiteral("Text%1").arg(i + 1));
        (*boxes[i])->setKrutiFont(true);
        (*boxes[i])->setGeometry(350, y, 510, 34);
        filterApostrophes(*boxes[i]);
    }
    Combo3 = choiceBox(details, QStringLiteral("Combo3"));
    Combo3->setGeometry(Text1->geometry());
    Combo3->hide();

    Command6->setGeometry(530, 570, 110, 40);
    Command2->setGeometry(650, 570, 110, 40);
    Command1->setGeometry(770, 570, 110, 40);

    QWidget *order[] = {Combo1, Combo2, Combo4, Combo3,   Text1,    Text2,
                        Text3,  Text4,  Text5,  Command6, Command2, Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Performa5::resetBoxes()
{
    forms::fillCombo(Combo4, bodyKinds());
    for (forms::TextBox *box : {Text1, Text2, Text3, Text4, Text5})
        box->setText(QString());
    // The name box keeps its place: after an update the body kind shows the name list again.
    Combo3->hide();
}

void Performa5::Combo4_GotFocus()
{
    placeNameEntry(Combo3, Text1);
}

void Performa5::Combo3_GotFocus()
{
    city_flag = cityFlagFor(Combo4->text(), city_flag);
    fillGroupNames(Combo3, city_flag);
}

void Performa5::Text1_GotFocus()
{
    city_flag = cityFlagFor(Combo4->text(), city_flag);
    if (!updateMode())
        return;
    const returns_1_3::ReturnTable group{
        table().name,
        {QStringLiteral("yr"), QStringLiteral("dnm"), QStringLiteral("city")},
        table().columns};
    const QVariantList row =
        returns_1_3::storedReturn(group, {Combo1->text(), Combo2->text(), city_flag});
    if (row.isEmpty())
        return;
    forms::TextBox *boxes[] = {Text1, Text2, Text3, Text4, Text5};
    for (int i = 0; i < 5; ++i)
        loadField(boxes[i], row.value(3 + i));
}

void Performa5::Text2_GotFocus()
{
    if (!updateMode())
        return;
    Text1->setText(Combo3->text());
    const QVariantList row = storedRow();
    if (row.isEmpty())
        return;
    forms::TextBox *boxes[] = {Text2, Text3, Text4, Text5};
    for (int i = 0; i < 4; ++i)
        loadField(boxes[i], row.value(4 + i));
}

QVariantList Performa5::keyValues() const
{
    return {Combo1->text(), Combo2->text(), city_flag, Text1->text()};
}

QVariantList Performa5::rowValues() const
{
    return {Combo1->text(), Combo2->text(), Text1->text(), Text2->text(),
            Text3->text(),  Text4->text(),  Text5->text(), city_flag};
}

} // namespace returns_4_10
