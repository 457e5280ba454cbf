#pragma once

#include "view/common/items/Item.h"

/// The icon of a gem, in the bag or inlaid.
class GemItem final : public Item, public ITips {
public:
    /// An inlaid gem is dragged as one of this bag, with its position for a cell.
    static constexpr int inlaidBagId = 0;
    static constexpr int gemBagId = 6;

    void showTips(Event& event) override;

    std::string tips;  // mark-up; none when empty
};
