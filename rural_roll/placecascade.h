// The choice of a rural polling place in the roll windows: district, block, gram panchayat,
// included village, polling centre and polling station, each list narrowed by the boxes above
// it (names as ele_loc stores them), and the place code of the chosen station.
//
// The look-ups are plain functions; PlaceBoxes holds the steps of the windows whose six boxes
// are editable and refill themselves when they get the focus (the upkeep window and the
// revision window).
#pragma once

#include "platform/forms/forms.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace rural_roll {

// The included-village word that stands for the whole gram panchayat: with it the centres of
// every village of the gram panchayat are listed.
inline const QString kWholeGrampan = QStringLiteral("ugh");

struct PlaceNames
{
    QString dist;
    QString tah;
    QString grampan;
    QString village;
    QString centre;
    QString station;
};

// Lists, each served by ele_loc's index on (dist, tah, grampan): villages and centres each
// name once in name order, stations and codes by place code.
QStringList villageNames(const PlaceNames &p); // of the gram panchayat
QStringList centreNames(const PlaceNames &p);  // of the village, or of the whole gram panchayat
QStringList stationNames(const PlaceNames &p); // of the centre
QStringList placeCodes(const QString &dist, const QString &tah, const QString &grampan);
// The code of the chosen station (the smallest, should two places carry the same texts).
std::optional<QString> stationCode(const PlaceNames &p);

// Gives the box the focus again after a read that failed as it was left: its list and text stay
// (its GotFocus refill asks focusGivenBack and skips this once), so the clerk can leave it again.
void focusBack(forms::ComboBox *box);
bool focusGivenBack(forms::ComboBox *box); // true once, for the GotFocus that focusBack gave

// Codes found by the district and block look-ups; a look-up that finds nothing leaves them.
struct CascadeCodes
{
    std::optional<int> dcd;
    int tcd = 0;
};

// The district and block steps of the windows that look the codes up afresh each time a box
// gets the focus. Blocks: empties blockBox, looks up the district named in districtBox into dcd
// and lists its blocks; a name that is no district leaves dcd empty and lists none. A read that
// fails is told and lists none.
void refillBlocks(forms::ComboBox *districtBox, forms::ComboBox *blockBox, std::optional<int> &dcd,
                  QStringList (*blocks)(int dcd));
// Gram panchayats: empties grampanBox, looks up the block named in blockBox within district dcd
// into tcd and lists its gram panchayats; without a district or such a block tcd stays empty and
// none are listed.
void refillGrampans(forms::ComboBox *blockBox, forms::ComboBox *grampanBox,
                    const std::optional<int> &dcd, std::optional<int> &tcd,
                    QStringList (*grampans)(int dcd, int tcd));

class PlaceBoxes
{
public:
    forms::ComboBox *district = nullptr;
    forms::ComboBox *block = nullptr;
    forms::ComboBox *grampan = nullptr;
    forms::ComboBox *village = nullptr;
    forms::ComboBox *centre = nullptr;
    forms::ComboBox *station = nullptr;

    PlaceNames names() const;
    QList<forms::ComboBox *> all() const
    {
        return {district, block, grampan, village, centre, station};
    }

    // Fills the districts (load).
    void fillDistricts() const;
    // Empties box (items and text) and refills it from the boxes above; a box whose parent is
    // not found stays empty, and so does one whose list could not be read (the clerk is told).
    void refill(forms::ComboBox *box, CascadeCodes &codes) const;
    // Enter in a box moves to the next; Enter in the station box moves to afterStation.
    void enterChain(QWidget *afterStation) const;
    // The place of the station box: the code of its station, or the box's own text when no
    // place carries it; nothing when the code could not be read (the clerk is told).
    std::optional<QString> chosenPlace() const;
    void setEnabled(bool on) const;
    // Wires the cascade: each box below the district refills itself (refill) when it gets the
    // focus, keeping the codes found in the codes that `codes` gives.
    void refillOnFocus(CascadeCodes &(*codes)()) const;
};

} // namespace rural_roll
