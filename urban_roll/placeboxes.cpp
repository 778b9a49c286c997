#include "urban_roll/placeboxes.h"

#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "urban_roll/urbanplaces.h"

namespace urban_roll {

void PlaceBoxes::fillDistricts() const
{
    forms::fillCombo(district, districts());
}

void PlaceBoxes::refillAfter(forms::ComboBox *box) const
{
    const QList<forms::ComboBox *> boxes = all();
    const qsizetype i = boxes.indexOf(box);
    if (i < 0 || i + 1 >= boxes.size())
        return;
    forms::ComboBox *next = boxes[i + 1];
    next->clear();
    const QString d = district->text(), t = tahsil->text(), b = body->text(), p = part->text(),
                  w = ward->text();
    try {
        QStringList items;
        switch (i) {
        case 0:
            items = tahsils(d);
            break;
        case 1:
            items = urbanBodies(d, t);
            break;
        case 2:
            items = parts(d, t, b);
            break;
        case 3:
            items = wards(d, t, b, p);
            break;
        default:
            items = placeCodes(d, t, b, p, w);
            break;
        }
        forms::fillCombo(next, items);
    } catch (const db::Error &) {
        next->clear();
    }
}

void PlaceBoxes::setEnabled(bool on) const
{
    for (forms::ComboBox *c : all())
        c->setEnabled(on);
}

void PlaceBoxes::refillOnChoice() const
{
    for (forms::ComboBox *box : all().mid(0, 5))
        QObject::connect(box, &forms::ComboBox::Click, box,
                         [boxes = *this, box] { forms::guard([&] { boxes.refillAfter(box); }); });
}

} // namespace urban_roll
