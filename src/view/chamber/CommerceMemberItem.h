#pragma once

#include "net/message/data/ChamberData.h"
#include "view/chamber/ChamberRow.h"

/// A member of the own chamber. A tap opens the menu of what the server lets the player do to the member.
class CommerceMemberItem final : public ChamberRow {
public:
    CommerceMemberItem();

    void setData(const CommerceMemberInfoData& member);
    void tapItem(Event& event) override;

    static const std::vector<RowCell>& cells();

private:
    std::vector<CommerceMemberFuncInfoData> operateArr_;
};
