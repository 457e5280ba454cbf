#pragma once

#include "view/common/items/Item.h"

/// A soul of the bag or of a slot on the tablet's soul screen, which shows its tooltip when pressed.
class ShangHunBagItem final : public Item, public ITips {
public:
    void showTips(Event& event) override;
};
