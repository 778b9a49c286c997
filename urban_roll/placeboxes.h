// The six choice boxes of the urban location cascade as the entry and upkeep windows hold them:
// district, tahsil, urban body, part, ward and location code. Choosing in one box empties and
// refills only the next; the boxes further down keep their lists until their own predecessor
// is chosen.
#pragma once

#include "platform/forms/forms.h"

namespace urban_roll {

class PlaceBoxes
{
public:
    forms::ComboBox *district = nullptr;
    forms::ComboBox *tahsil = nullptr;
    forms::ComboBox *body = nullptr;
    forms::ComboBox *part = nullptr;
    forms::ComboBox *ward = nullptr;
    forms::ComboBox *code = nullptr;

    QList<forms::ComboBox *> all() const { return {district, tahsil, body, part, ward, code}; }

    // Fills the districts (load).
    void fillDistricts() const;
    // After a choice in box: empties the next box (items and text) and refills it from the
    // boxes above it. A statement that fails leaves it empty, without a message.
    void refillAfter(forms::ComboBox *box) const;
    void setEnabled(bool on) const;
    // Wires the cascade: a choice in each box but the last refills the next (refillAfter).
    void refillOnChoice() const;
};

} // namespace urban_roll
