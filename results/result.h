// The gram panchayat pradhan result window: one row of Result_Pradhan per save.
#pragma once

#include "results/blockresultform.h"

namespace results {

class Result : public BlockResultForm
{
    Q_OBJECT
public:
    Result();

    Q_INVOKABLE void Text1_LostFocus();
    Q_INVOKABLE void Text2_LostFocus();
    Q_INVOKABLE void Text4_LostFocus();
    Q_INVOKABLE void Text5_LostFocus();

protected:
    void loadVariant() override;
    ResultKind kind() const override { return ResultKind::Pradhan; }
    void fillEntry(ResultEntry &entry) const override;
    LookupCodes &codes() override;
};

} // namespace results
