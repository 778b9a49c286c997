// The urban polling-place window: picks a district, an urban tahsil and an urban body, forms the
// place's location code (D@T@uNNNN) when the body is picked, and saves, lists, loads, changes and
// deletes the places of ele_loc_nigam.
#pragma once

#include "geography/nigamplaces.h"
#include "geography/placewindow.h"

#include <optional>

namespace geography {

class Entry_nigam : public PlaceWindow
{
    Q_OBJECT
public:
    Entry_nigam();

    void Form_Load() override;
    void Form_Activate() override;

    Q_INVOKABLE void Combo1_Click();
    Q_INVOKABLE void Combo2_Click();
    Q_INVOKABLE void Combo3_Click();
    Q_INVOKABLE void Text3_LostFocus();
    Q_INVOKABLE void ls1_DblClick();
    Q_INVOKABLE void Command6_Click();  // Save
    Q_INVOKABLE void Command7_Click();  // Delete
    Q_INVOKABLE void Command8_Click();  // Modify
    Q_INVOKABLE void Command10_Click(); // Search: does nothing
    Q_INVOKABLE void Command25_Click(); // Clear

    void clear();  // refills the place list, entry mode
    void clear1(); // empties every entry box

    // Values kept beside the controls for the whole run.
    struct State
    {
        std::optional<int> dist_code; // district of the last district pick
        int tah_code = 0;             // urban tahsil of the last tahsil pick
        QString number;               // N of the last code formed
        QString chosen;               // code of the row chosen by double-click; "" for none
        QVariantList chosenRow;       // that place as read, every column
        // The boxes as they stood when the last code was formed: a save files the place under
        // that code only while the boxes still name the same district, tahsil and body.
        struct Formed
        {
            QString dist, tah, nnm;
            int dcd = 0, tcd = 0;
        };
        std::optional<Formed> formed;
    };
    static State &st() { return forms::state<State>(); }

    forms::Label *Label11;
    forms::Label *Label12;
    forms::Label *Label1;
    forms::Label *Label2;
    forms::Label *Label3;
    forms::Label *Label5;
    forms::Label *Label4;
    forms::Label *Label6;
    forms::Label *Label7;
    forms::Label *Label9;
    forms::TextBox *Text5;
    forms::TextBox *Text4;

private:
    bool formedForBoxes() const;
    std::optional<int> checkedWard();
    bool ensureFreeCode(const QString &keep = {});
    bool boxesFilled(); // the blank checks of Save and Modify, in order
    std::optional<int> checkedEntry();
    bool codeReady(const QString &keep = {});
    void save();
    UrbanPlace placeInBoxes(int ward) const;
    void modify();
    void remove();
    void written(int rows, const QString &nothingDone, const QString &done,
                 forms::CommandButton *used);
    // The chosen place as read into the boxes, and what a change or deletion refused because
    // another workstation changed the place since shows: the place now, or (none) nothing chosen.
    void showPlace(const QVariantList &row);
    void placeNow(const QList<QVariantList> &rows, forms::CommandButton *used);
};

} // namespace geography
