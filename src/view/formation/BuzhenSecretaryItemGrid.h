#pragma once

#include "view/common/items/ItemGrid.h"
#include "view/formation/SecretaryItem.h"

class Shape;

/// A cell of the list of the player's secretaries, whose head is dragged onto the formation.
class BuzhenSecretaryItemGrid final : public ItemGrid {
public:
    explicit BuzhenSecretaryItemGrid(SecretaryItem::Pressed pressed)
        : ItemGrid(ItemGridType::BUZHEN_ZHENXING), pressed_(std::move(pressed)) {}

    /// The picture comes from the model's record; the photo id is not read.
    void setData(Long secretaryId, int photoId);
    bool selected() const { return selected_; }
    void setSelected(bool selected);
    SecretaryItem* secretaryItem() const { return head_; }

    void dispose() override;

protected:
    void build() override;
    Point inset() const override;

private:
    SecretaryItem::Pressed pressed_;
    Ref<SecretaryItem> head_;
    Ref<Shape> frame_;
    bool selected_ = false;
};
