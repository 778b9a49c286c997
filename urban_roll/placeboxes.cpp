/*
 * Drives the six location boxes as a cascade: a choice in one box empties the next and reloads it
 * from the database, filtered by the texts of the boxes above it. The top box is loaded on its
 * own, and signal connections run the later steps. The order of all() holds it together, because a
 * box's position there picks both the box to refill and the query to run.
 */
#include "urban_roll/placeboxes.h"

#include "platform/db/dberror.h"
#include "platform/forms/scaffold.h"
#include "urban_roll/urbanplaces.h"

namespace urban_roll {

void PlaceBoxes::fillDistricts() const
{
    forms::refillCombo(district, QStringLiteral("The districts"), districts);
}

void PlaceBoxes::refillAfter(forms::ComboBox *box) const
{
    const QList<forms::ComboBox *> boxes = all();
    const qsizetype i = boxes.indexOf(box);
    // A box that is not in the cascade gives -1, and the code box at 5 has no successor.
    if (i < 0 || i + 1 >= boxes.size())
        return;
    forms::ComboBox *next = boxes[i + 1];
    next->clear();
    // Indexed by the box just chosen, not the one refilled: a choice in body (2) names the parts
    // and runs parts(d, t, b).
    static const QString what[] = {
        QStringLiteral("The tahsils of the district"),
        QStringLiteral("The urban bodies of the tahsil"),
        QStringLiteral("The parts of the urban body"),
        QStringLiteral("The wards of the part"),
        QStringLiteral("The polling places of the ward"),
    };
    // Read again later if it fails (forms::readAgain): the choice then made is read.
    forms::refillCombo(next, what[i], [boxes = *this, i] {
        const QString d = boxes.district->text(), t = boxes.tahsil->text(), b = boxes.body->text(),
                      p = boxes.part->text(), w = boxes.ward->text();
        switch (i) {
        case 0:
            return tahsils(d);
        case 1:
            return urbanBodies(d, t);
        case 2:
            return parts(d, t, b);
        case 3:
            return wards(d, t, b, p);
        default:
            return placeCodes(d, t, b, p, w);
        }
    });
}

void PlaceBoxes::setEnabled(bool on) const
{
    for (forms::ComboBox *c : all())
        c->setEnabled(on);
}

void PlaceBoxes::refillOnChoice() const
{
    // The six pointers must be set before this call, since each connection keeps its own copy of
    // them.
    for (forms::ComboBox *box : all().mid(0, 5))
        QObject::connect(box, &forms::ComboBox::Click, box,
                         [boxes = *this, box] { forms::guard([&] { boxes.refillAfter(box); }); });
}

} // namespace urban_roll
