// What the urban roll's entry and upkeep windows share: the content frame with the shadowed
// heading, the six location boxes in Frame2 (the same places and captions in both), the voter's
// boxes they both have, the location cascade, the sex box filled with male chosen, and the
// filters of the name and number boxes.
#pragma once

#include "platform/forms/forms.h"
#include "rolls/rollsteps.h"
#include "shell/workform.h"
#include "urban_roll/placeboxes.h"

#include <initializer_list>

namespace urban_roll {

class UrbanVoterForm : public shell::WorkForm
{
    Q_OBJECT
public:
    void Form_Load() override; // the districts; the sexes, male chosen
    Q_INVOKABLE void Command9_Click() { closeToBackdrop(); } // Close

    static const QString kTitle;   // "Entry Form"
    static const QString kHeading; // the title of the urban bodies' roll

    forms::Frame *fmMain = nullptr;
    forms::Label *Label8 = nullptr;  // the heading's shadow
    forms::Label *Label10 = nullptr; // the heading
    forms::Frame *Frame2 = nullptr;
    forms::ComboBox *Combo1 = nullptr; // district
    forms::ComboBox *Combo2 = nullptr; // tahsil
    forms::ComboBox *Combo3 = nullptr; // urban body
    forms::ComboBox *Combo6 = nullptr; // part
    forms::ComboBox *Combo7 = nullptr; // ward
    forms::ComboBox *Combo5 = nullptr; // location code
    // The voter's boxes and the list, made by each window where its layout puts them.
    forms::TextBox *Text2 = nullptr;          // serial number
    forms::TextBox *Text6 = nullptr;          // address
    forms::TextBox *Text5 = nullptr;          // voter's name
    forms::TextBox *Text1 = nullptr;          // mother's, father's or husband's name
    forms::ComboBox *Combo4 = nullptr;        // sex
    forms::TextBox *Text8 = nullptr;          // age
    forms::Frame *Frame1 = nullptr;           // the buttons
    forms::CommandButton *Command9 = nullptr; // Close
    forms::ListView *ls1 = nullptr;

protected:
    // Titled kTitle: fmMain, `height` high, with the heading; Frame2 at frame2 with the location
    // boxes, whose captions are named labelNames (district, tahsil, urban body, part, ward, code).
    UrbanVoterForm(const QString &name, int height, const QRect &frame2,
                   const QStringList &labelNames);

    // Frame1 at `top` with the buttons in a row, 190 apart, in the Kruti font.
    void addButtons(int top, std::initializer_list<rolls::RowButton> buttons);

    PlaceBoxes places() const;
    // Once the window has made its boxes: the location cascade, closing quotes in the name boxes
    // when left, and only numbers in numberBoxes.
    void wireBoxes(std::initializer_list<forms::TextBox *> numberBoxes);
};

} // namespace urban_roll
