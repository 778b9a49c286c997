// The gram panchayat pradhan result window: one row of Result_Pradhan per save.
#pragma once

#include "results/blockresultform.h"

namespace results {

class Result : public BlockResultForm
{
    Q_OBJECT
public:
    Result();

protected:
    void loadVariant() override;
    ResultKind kind() const override { return ResultKind::Pradhan; }
    void fillEntry(ResultEntry &entry) const override;
    LookupCodes &codes() override;
};

} // namespace results
