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

    // Does the window serve the pcode the menu has just set? (false before its load)
    bool servesFlags() const;

protected:
    // The post of the first load, kept by the reset after a save.
    void loadVariant() override;
    void store() override;

private:
    QString m_post; // fixed by the first load
};

} // namespace results
