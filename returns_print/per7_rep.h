// The choice window of returns 7, 1(1), 9(1), 9(2) and 10: year, district and, for 7 and 1(1),
// block, each list built from the return's own table; the report button prints the return that
// `pcode` named when the window was shown.
#pragma once

#include "returns_print/cascadeform.h"

namespace returns_print {

// The return of that code ("7", "11", "91", "92", "10"), or nullptr.
const PrintedReturn *yearDistrictReturn(const QString &code);

class Per7_rep : public CascadeForm
{
    Q_OBJECT
public:
    Per7_rep();

    forms::Label *Label3;

protected:
    std::optional<Cascade> cascade() const override;
    void load() override;
};

} // namespace returns_print
