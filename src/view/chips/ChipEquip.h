#pragma once

#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class GameImage;
class Shape;
struct CommonItem;

/// The icon of a piece of equipment in the inlay tab, with its tooltip while pressed and a box while selected.
class ChipEquip final : public Sprite, public ITips, public IComponentTouch {
public:
    struct Look {
        double side;
        int tipWidth;
        bool swiped;  // it lies on a swiped page, which a drag on it turns
    };

    ChipEquip(Look&&) = delete;
    explicit ChipEquip(const Look& look) : look_(look) {}

    /// Null empties it.
    void setData(const CommonItem* item);
    const CommonItem* item() const { return item_; }
    bool isEmpty() const { return !item_; }
    void setSelected(bool selected);

    void showTips(Event& event) override;
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override { tapped(this); }
    bool isEventTerminator() const override { return !look_.swiped; }

    Callback<void(ChipEquip*)> tapped;

private:
    void build() override;

    const Look& look_;
    Ref<const CommonItem> item_;
    Ref<GameImage> icon_;
    Ref<Shape> box_;
};
