#pragma once

#include "view/common/items/Item.h"

/// A hunted soul on the tablet's hunting screen, which shows its tooltip when pressed.
class HuntBagItem final : public Item, public ITips {
public:
    void showTips(Event& event) override;
};
