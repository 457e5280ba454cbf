#pragma once

#include "shell/Long.h"
#include "view/common/items/ItemGrid.h"

class Bitmap;
class SecretaryItem;
class Shape;

/// One of the nine slots of the formation being edited; a head dropped on an open slot asks the server to place its
/// secretary there.
class ZhenxingItemGrid final : public ItemGrid {
public:
    explicit ZhenxingItemGrid(Callback<void(Item*)> dragEnded)
        : ItemGrid(ItemGridType::BUZHEN_ZHENXING), dragEnded_(std::move(dragEnded)) {}

    /// A flag of 1 opens the slot; a zero id leaves it empty.
    void setData(Long secretaryId, int openFlag, int formationId);
    void touchUp(Event& event) override;
    /// Takes the head out and forgets its secretary.
    void clear() override;
    void dispose() override;

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    SecretaryItem* secretaryItem() const { return head_; }
    bool isGridOpen() const { return open_; }
    bool isEmpty() const { return empty_; }

    int positonIndex = 0;  // the position that it shows and sends

protected:
    void build() override;
    Point inset() const override;

private:
    Callback<void(Item*)> dragEnded_;
    Ref<SecretaryItem> head_;
    Ref<Bitmap> behindHead_, alone_;
    Ref<Shape> frame_;
    int formationId_ = 0;
    bool open_ = false, empty_ = false, selected_ = false;
};
