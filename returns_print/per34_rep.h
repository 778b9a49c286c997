// The choice window of return 3(4), candidates who contested more than one post or place:
// year, district and block, each list holding what the return has under the choices above it.
#pragma once

#include "returns_print/cascadeform.h"

namespace returns_print {

class Per34_rep : public CascadeForm
{
    Q_OBJECT
public:
    Per34_rep();
};

} // namespace returns_print
