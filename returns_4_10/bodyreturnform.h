// The returns kept per body kind (4(1), 4(2), 5, 6): the body kind box Combo4 and the flag it
// stands for, read when the first box gets the focus and kept across saves.
#pragma once

#include "returns_4_10/returnentryform.h"

namespace returns_4_10 {

class BodyReturnForm : public ReturnEntryForm
{
    Q_OBJECT
public:
    using ReturnEntryForm::ReturnEntryForm;

    QString cityFlag() const { return city_flag; }
    // The body kind a save stores and names its row by: in update mode the kind on screen, none
    // while the box shows none (an update reads and saves the choice the screen shows), else
    // the flag as last taken.
    QString savedCity() const;

    forms::ComboBox *Combo4 = nullptr; // body kind

protected:
    // The flag of the kind the box shows; a box that shows no kind keeps the flag.
    void readCityFlag();
    // The body kinds listed, the detail boxes emptied.
    void resetBoxes() override;

    QString city_flag; // "N" or "Y"
};

// The returns with one row per person within a year, district and body kind (4(2), 5): the
// details one under the other, the person's name first. In update mode the person is picked
// from a name list (Combo3) that takes the place of the name box, and the save replaces that
// person's row only.
// The table of such a return and its key: year, district, body kind and the person's name.
returns_1_3::ReturnTable personTable(const QString &name, const QString &nameColumn, int columns);

class PersonReturnForm : public BodyReturnForm
{
    Q_OBJECT
public:
    struct Layout
    {
        returns_1_3::ReturnTable table; // its name is the window's
        QString title;
        QString frameCaption;
        std::vector<DetailRow> details;
        int detailsHeight;
    };
    explicit PersonReturnForm(const Layout &layout);

    Q_INVOKABLE void Combo4_GotFocus(); // the name list (update) or the name box (entry) in place
    Q_INVOKABLE void Combo3_GotFocus(); // body-kind flag; the group's names
    Q_INVOKABLE virtual void Text1_GotFocus(); // body-kind flag
    Q_INVOKABLE void Text2_GotFocus();         // update mode: the row of the name picked

    forms::ComboBox *Combo3; // names (update mode)

protected:
    void resetBoxes() override;
    QVariantList keyValues() const override;
    QVariantList rowValues() const override;
    // The details after the name; the name box takes the name chosen.
    void showStoredRow(const QVariantList &row) override;
    QList<QWidget *> namingBoxes() const override;
    // Update mode with the name box still in place of the name list: the first stored row of
    // the year, district and body kind into every box, the name included; it is the row shown
    // from then on. The boxes showing a row of that group already keep what was typed.
    void loadGroupRow();

private:
    // Update mode, once the body kind has put the name list in place of the name box.
    bool nameListInPlace() const;
    // The person named on screen: the name list's pick, or the name box where it stands.
    QString personName() const;
};

} // namespace returns_4_10
