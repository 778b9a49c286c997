#include "returns_4_10/performa10.h"

#include "platform/db/dberror.h"
#include "returns_4_10/typedfigures.h"

namespace returns_4_10 {

returns_1_3::ReturnTable performa10Table()
{
    return {QStringLiteral("Performa10"), {QStringLiteral("yr"), QStringLiteral("dnm")}, 7};
}

Performa10::Performa10() : ReturnEntryForm(QStringLiteral("Performa10"), performa10Table())
{
    setWindowTitle(QStringLiteral("Performa-10"));
    fmMain->setCaption(QStringLiteral(" fuokZpu vof/k esa nq?kZVuk chek dk fooj.k"));
    fmMain->setGeometry(0, 0, 760, 440);

    yearDistrictFrame({10, 24, 740, 64}, {10, 16, 100, 34}, {120, 16, 220, 34}, {380, 16, 100, 34},
                      {490, 16, 240, 34});

    auto *details = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    details->setGeometry(10, 96, 740, 280);
    const char *const captions[4] = {
        "nq?kZVuk ds ekeys ¼la[;k½",
        "fuLrkfjr ¼la[;k½",
        "vo'ks\"k ¼la[;k½",
        "vH;qfDr",
    };
    forms::TextBox **boxes[4] = {&Text1, &Text2, &Text3, &Text4};
    for (int i = 0; i < 4; ++i) {
        const int y = 16 + i * 64;
        label(details, QStringLiteral("Label%1").arg(i + 3), QString::fromUtf8(captions[i]))
            ->setGeometry(10, y, 300, 34);
        *boxes[i] = new forms::TextBox(details, QStringLiteral("Text%1").arg(i + 1));
        (*boxes[i])->setKrutiFont(true);
        (*boxes[i])->setGeometry(320, y, 410, 34);
        // The count boxes are filtered as well as the remarks.
        filterApostrophes(*boxes[i]);
    }

    Command6->setGeometry(400, 386, 110, 40);
    Command2->setGeometry(520, 386, 110, 40);
    Command1->setGeometry(640, 386, 110, 40);

    QWidget *order[] = {Combo1, Combo2, Text1, Text2, Text3, Text4, Command6, Command2, Command1};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Performa10::resetBoxes()
{
    for (forms::TextBox *box : {Text1, Text2, Text3, Text4})
        box->setText(QString());
}

void Performa10::Text1_GotFocus()
{
    loadStoredRow({Text1, Text2, Text3, Text4}, 3);
}

QVariantList Performa10::keyValues() const
{
    return {Combo1->text(), Combo2->text()};
}

// The disposed-of count must be a number (the row is refused otherwise); the case and
// outstanding counts are kept as typed.
QVariantList Performa10::rowValues() const
{
    return {Combo1->text(), Combo2->text(), Text1->text(), typedFigure(Text2->text()),
            Text3->text(),  Text4->text()};
}

} // namespace returns_4_10
