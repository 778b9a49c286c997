/*
 * Builds the part of the window that the urban entry and upkeep forms share and fills it on
 * loading. The constructor makes the heading and the six location boxes; the derived constructor
 * must then create Combo4, Text5 and Text1, which are null until then, before it calls wireBoxes.
 * Form_Load relies on Combo4 too. The location boxes are handled as one group through places().
 */
#include "urban_roll/urbanvoterform.h"

#include "platform/forms/scaffold.h"
#include "rolls/rollsteps.h"
#include "rolls/voterrules.h"
#include "shell/globals.h"

#include <tuple>

namespace urban_roll {

const QString UrbanVoterForm::kTitle = QStringLiteral("Entry Form");
const QString UrbanVoterForm::kHeading =
    QStringLiteral("uxj fuxe@uxj ikfydk ifj\"kn@uxj iapk;r fuokZpd ukekoyh & 2007");

UrbanVoterForm::UrbanVoterForm(const QString &name, int height, const QRect &frame2,
                               const QStringList &labelNames)
    : WorkForm(name)
{
    fmMain = rolls::rollFrame(this, kTitle, height);
    std::tie(Label8, Label10) =
        rolls::shadowedTitle(fmMain, QStringLiteral("Label8"), QStringLiteral("Label10"), kHeading);

    Frame2 = new forms::Frame(fmMain, QStringLiteral("Frame2"));
    Frame2->setGeometry(frame2);
    // Counts the calls of list, not the box numbers: the sixth name goes to Combo5, the code box.
    // A name missing from labelNames comes out empty.
    int row = 0;
    const auto list = [this, &labelNames, &row](int n, const QString &caption, int x, int y,
                                                int labelWidth, int boxWidth) {
        return rolls::captionedList(Frame2, labelNames.value(row++), caption,
                                    QStringLiteral("Combo%1").arg(n), x, y, labelWidth, boxWidth);
    };
    // The boxes are made in the order in which a place is narrowed, which is also Qt's default tab
    // order; that is why 6 and 7 come before 5.
    Combo1 = list(1, QStringLiteral("ftyk"), 10, 10, 70, 220);
    Combo2 = list(2, QStringLiteral("rglhy"), 320, 10, 70, 220);
    Combo3 = list(3, QStringLiteral("uxj fuxe@ fudk; dk uke"), 620, 10, 170, 180);
    Combo6 = list(6, QStringLiteral("Hkkx la0"), 10, 48, 70, 220);
    Combo7 = list(7, QStringLiteral("okMZ dze la[;k"), 320, 48, 120, 170);
    Combo5 = list(5, QStringLiteral("dksM la0"), 620, 48, 90, 260);
}

void UrbanVoterForm::addButtons(int top, std::initializer_list<rolls::RowButton> buttons)
{
    Frame1 = new forms::Frame(fmMain, QStringLiteral("Frame1"));
    Frame1->setGeometry(10, top, 980, 56);
    // With a step of 190 from 20, five buttons start at 20, 210, 400, 590 and 780. The fifth ends
    // at 940, inside the 980 wide frame; a sixth would run past its edge.
    rolls::buttonRow(Frame1, {20, 10, 160, 36}, 190, buttons);
}

PlaceBoxes UrbanVoterForm::places() const
{
    // The order is by meaning, as in the constructor: part and ward stand before the code.
    return {Combo1, Combo2, Combo3, Combo6, Combo7, Combo5};
}

void UrbanVoterForm::Form_Load()
{
    // Connects first, because the districts are read from the database.
    forms::guard([] { shell::connect(); });
    places().fillDistricts();
    rolls::fillSexes(Combo4);
    Combo4->setText(rolls::kMale);
}

void UrbanVoterForm::wireBoxes(std::initializer_list<forms::TextBox *> numberBoxes)
{
    places().refillOnChoice();                   // Combo1_Click, Combo6_Click, Combo7_Click
    rolls::digitsOnly(numberBoxes);              // TextN_Change of the number boxes
    rolls::closingQuotesOnLeave({Text5, Text1}); // Text5_LostFocus, Text1_LostFocus
}

} // namespace urban_roll
