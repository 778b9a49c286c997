#include "returns_4_10/performa41.h"

#include "geography/lookups.h"
#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "returns_4_10/entryrules.h"

namespace returns_4_10 {

Performa41::Performa41() : ReturnEntryForm(QStringLiteral("Performa41"), performa41Table())
{
    setWindowTitle(QStringLiteral("Performa-4(1)"));
    fmMain->setCaption(QStringLiteral(" f'kdk;rh i«kksa dk fuLrkj.k "));
    fmMain->setGeometry(0, 0, 900, 640);

    // Choices.
    auto *choices = yearDistrictFrame({10, 24, 880, 110}, {10, 14, 120, 34}, {140, 14, 240, 34},
                                      {400, 14, 250, 34}, {660, 14, 200, 34});
    Combo3 = choiceBox(choices, QStringLiteral("Combo3"));
    Combo4 = choiceBox(choices, QStringLiteral("Combo4"));
    label(choices, QStringLiteral("Label3"), QStringLiteral("fodkl[k.M+"))
        ->setGeometry(10, 60, 120, 34);
    Combo3->setGeometry(140, 60, 240, 34);
    label(choices, QStringLiteral("Label4"), QStringLiteral("f«kLrjh; iapk;r@ukxj fudk;"))
        ->setGeometry(400, 60, 250, 34);
    Combo4->setGeometry(660, 60, 200, 34);

    // Figures: received, disposed of, pending; the district-level box first in each pair.
    auto figureRow = [this](QWidget *frame, const QString &labelName, const QString &caption,
                            const QString &boxName, int y) {
        label(frame, labelName, caption)->setGeometry(10, y, 660, 34);
        auto *box = new forms::TextBox(frame, boxName);
        box->setGeometry(690, y, 170, 34);
        return box;
    };
    auto *received = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    received->setGeometry(10, 140, 880, 100);
    Text1 = figureRow(received, QStringLiteral("Label5"),
                      QStringLiteral("ftys esa lh/ks izkIr f'kdk;rksa dh la[;k"),
                      QStringLiteral("Text1"), 10);
    Text2 = figureRow(received, QStringLiteral("Label6"),
                      QStringLiteral("jkT; fuokZpu vk;ksx ls izkIr f'kdk;rksa dh la[;k"),
                      QStringLiteral("Text2"), 54);
    auto *disposed = new forms::Frame(fmMain, QStringLiteral("Frame3"),
                                      QStringLiteral("fuLrkfjr f'kdk;rksa dk fooj.k"));
    disposed->setKrutiFont(true);
    disposed->setGeometry(10, 246, 880, 110);
    Text3 = figureRow(disposed, QStringLiteral("Label7"), QStringLiteral("ftyk Lrjh; f'kdk;rsa"),
                      QStringLiteral("Text3"), 22);
    Text4 = figureRow(disposed, QStringLiteral("Label8"),
                      QStringLiteral("jkT; fuokZpu vk;ksx ls izkIr f'kdk;rsa"),
                      QStringLiteral("Text4"), 66);
    auto *pending = new forms::Frame(fmMain, QStringLiteral("Frame4"), QStringLiteral("vo'ks\"k"));
    pending->setKrutiFont(true);
    pending->setGeometry(10, 362, 880, 110);
    Text5 = figureRow(pending, QStringLiteral("Label9"), QStringLiteral("ftyk Lrjh; f'kdk;rsa"),
                      QStringLiteral("Text5"), 22);
    Text6 = figureRow(pending, QStringLiteral("Label10"),
                      QStringLiteral("jkT; fuokZpu vk;ksx ls izkIr f'kdk;rsa"),
                      QStringLiteral("Text6"), 66);
    auto *remarks = new forms::Frame(fmMain, QStringLiteral("Frame5"), QStringLiteral("vH;qfDr"));
    remarks->setKrutiFont(true);
    remarks->setGeometry(10, 478, 880, 96);
    Text8 = new forms::TextBox(remarks, QStringLiteral("Text8"));
    Text8->setMultiLine(true);
    Text8->setKrutiFont(true);
    Text8->setGeometry(10, 24, 860, 62);

    Command6->setGeometry(530, 588, 110, 40);
    Command2->setGeometry(650, 588, 110, 40);
    Command1->setGeometry(770, 588, 110, 40);

    QWidget *order[] = {Combo1, Combo2, Combo3, Combo4, Text1,    Text2,    Text3,
                        Text4,  Text5,  Text6,  Text8,  Command6, Command2, Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    filterApostrophes(Text8);
}

void Performa41::resetBoxes()
{
    forms::fillCombo(Combo4, bodyKinds());
    for (forms::TextBox *box : {Text1, Text2, Text3, Text4, Text5, Text6, Text8})
        box->setText(QString());
    Combo3->clear();
}

void Performa41::Combo3_GotFocus()
{
    Combo3->clear();
    try {
        if (updateMode()) {
            forms::fillCombo(Combo3, storedValues(QStringLiteral("tnm"), true));
            return;
        }
        // A district that names no row lists no blocks (not those of the district before).
        const std::optional<int> dcd = geography::districtCode(Combo2->text());
        if (!dcd)
            return;
        m_dcd = *dcd;
        forms::fillCombo(Combo3, geography::blockNames(m_dcd));
    } catch (const db::Error &) {
        // A list that cannot be read stays empty; a message here would take the focus away.
    }
}

void Performa41::Text1_GotFocus()
{
    city_flag = cityFlagFor(Combo4->text(), city_flag);
    if (!updateMode())
        return;
    const QVariantList row = storedRow();
    if (row.isEmpty())
        return;
    const std::pair<forms::TextBox *, int> fields[] = {
        {Text1, 4}, {Text2, 5}, {Text3, 7}, {Text4, 8}, {Text5, 10}, {Text6, 11}, {Text8, 13}};
    for (const auto &[box, pos] : fields)
        loadField(box, row.value(pos));
}

QVariantList Performa41::keyValues() const
{
    return {Combo1->text(), Combo2->text(), Combo3->text(), city_flag};
}

QVariantList Performa41::rowValues() const
{
    return performa41Values(
        Combo1->text(), Combo2->text(), Combo3->text(),
        {Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text5->text(), Text6->text()},
        Text8->text(), city_flag);
}

} // namespace returns_4_10
