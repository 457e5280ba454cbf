#pragma once

#include "view/chamber/ChamberRow.h"
#include "view/chamber/CommerceButtons.h"

/// A player who has applied to the own chamber, with the server's answers to the application as buttons.
class AppliteItem final : public ChamberRow {
public:
    AppliteItem();

    void setData(const CommerceApplyInfoData& applicant);

    static const std::vector<RowCell>& cells();

private:
    void build() override;

    Ref<FunctionButtons<CommerceMemberFuncInfoData>> functions_;
};
