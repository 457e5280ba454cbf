#pragma once

#include "view/chamber/ChamberRow.h"
#include "view/chamber/CommerceButtons.h"

/// A chamber of the list, with up to two of its functions and the mark of an application.
class CommerceItem final : public ChamberRow {
public:
    /// `afterTap` follows a tap on a function.
    explicit CommerceItem(Callback<> afterTap);

    void setData(const SimpleCommerceInfoData& chamber);
    Long chamberId() const { return chamberId_; }

    static const std::vector<RowCell>& cells();

private:
    void build() override;

    Callback<> afterTap_;
    Long chamberId_;
    Ref<FunctionButtons<CommerceFuncInfoData>> functions_;
    Ref<TextField> appliedMark_;
};
