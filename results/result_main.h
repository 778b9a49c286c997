// The zila panchayat adhyaksh and upadhyaksh result window: one row of Result_Pres per save,
// numbered within its district. The post is that of the pcode of its first load.
#pragma once

#include "results/resultform.h"

namespace results {

class Result_main : public ResultForm
{
    Q_OBJECT
public:
    Result_main();

    void Form_Load() override;
    Q_INVOKABLE void Command6_Click(); // save
    Q_INVOKABLE void Text1_LostFocus();

    // Does the window serve the pcode the menu has just set? (false before its load)
    bool servesFlags() const;

    forms::Label *Label17, *Label2, *Label14, *Label3, *Label4;
    forms::ComboBox *Combo4; // year
    forms::ComboBox *Combo3; // post
    forms::ComboBox *Combo1; // district
    forms::TextBox *Text1;   // winner's name
    forms::ComboBox *Combo5; // reservation

protected:
    LookupCodes &codes() override;

private:
    QString m_post; // fixed by the first load
};

} // namespace results
