#pragma once

#include "net/message/data/ChamberData.h"
#include "view/chamber/ChamberRow.h"

/// A line of the contribution log. The member's name is a link to the menu of what may be done to a player.
class DialyItem final : public ChamberRow {
public:
    DialyItem();

    void setData(const CommerceLogInfoData& line);

    static const std::vector<RowCell>& cells();

private:
    void build() override;
    void nameTapped(const std::string& link);

    std::string nameMsg_;
};
