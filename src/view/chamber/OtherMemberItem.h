#pragma once

#include "net/message/data/ChamberData.h"
#include "view/chamber/ChamberRow.h"

/// A member of another chamber. A tap opens the menu of what may be done to a player.
class OtherMemberItem final : public ChamberRow {
public:
    OtherMemberItem();

    void setData(const SimpleCommerceMemberInfoData& member);
    void tapItem(Event& event) override;

    static const std::vector<RowCell>& cells();

private:
    Long roleId_;
    std::string name_;
};
