// The rural polling-place window: picks a district, block and gram panchayat, completes the
// location code after the prefix it writes, and saves, changes or deletes places (ele_loc); the
// list shows every place, the highest code first.
#pragma once

#include "geography/placewindow.h"

#include <optional>

namespace geography {

class Entry : public PlaceWindow
{
    Q_OBJECT
public:
    Entry();

    void Form_Load() override;
    void Form_Activate() override;

    Q_INVOKABLE void Combo1_Click();
    Q_INVOKABLE void Combo2_Click();
    Q_INVOKABLE void Combo3_LostFocus();
    Q_INVOKABLE void Text3_LostFocus();
    Q_INVOKABLE void ls1_DblClick();
    Q_INVOKABLE void Command6_Click();  // Save
    Q_INVOKABLE void Command7_Click();  // Delete
    Q_INVOKABLE void Command8_Click();  // Modify
    Q_INVOKABLE void Command10_Click(); // Search
    Q_INVOKABLE void Command25_Click(); // Clear
    void clear();                       // refills the list, entry-mode buttons
    void clear1();                      // empties the boxes below the district, focus on it

    // Values kept beside the controls for the whole run.
    struct State
    {
        // District and block of the last pick in Combo1 and Combo2, or of the place loaded
        // since: the prefix of the code is made from them.
        std::optional<int> dist_code;
        int block_code = 0;
        QString chosen;         // code of the row chosen in the list; "" when none
        QVariantList chosenRow; // that place as read, every column
    };
    static State &st() { return forms::state<State>(); }

    forms::MaskEdBox *meb1;
    forms::Frame *Frame3;

private:
    QStringList boxTexts() const; // the place as the boxes hold it, in column order
    bool boxesFilled();           // the blank checks of a save, in order
    void codeTaken();
    // The chosen place as read into the boxes, and what a change or deletion refused because
    // another workstation changed the place since shows: the place now, or (none) nothing chosen.
    void showPlace(const QVariantList &row);
    void placeNow(const QList<QVariantList> &rows, forms::CommandButton *used);
};

} // namespace geography
