#pragma once

#include "shell/Long.h"
#include "view/common/items/ItemGrid.h"

/// A piece of equipment, whose screen writes its tooltip.
class SecretaryEquipItem final : public Item, public ITips {
public:
    /// Shows the piece in that place; null empties the place.
    void showIn(ItemGrid* place, const CommonItem* piece, ItemGridType kind);
    void showTips(Event& event) override;

    Callback<void(SecretaryEquipItem*, Event&)> onTips;
};

/// Puts what she wears in the place of this piece beside the next tooltip.
void compareWithWorn(const CommonItem& piece, Long secretaryId, int width);
