#pragma once

#include "view/common/items/ItemGrid.h"

class GemItem;
class GemStars;
class TextField;

/// A cell of the gem bag, with the gem's name and stars.
class GemItemGridBase : public ItemGrid {
public:
    /// Null empties the cell.
    void setData(const CommonItem* gem);
    void touchUp(Event& event) override;

    /// The gem of another cell, or an inlaid one, was dropped here.
    Callback<void(const IItem& dragged, int cell)> dropped;
    Callback<void(int cell)> doubleTapped;

    struct Look {
        Rect name;
        int nameSize;
        bool boldName;
        double starSide;
        double starsY;  // the top of the stars' row, from the cell's
        bool swiped;    // it lies on a swiped page, which a swipe that starts on its gem turns
    };

protected:
    explicit GemItemGridBase(const Look& look);

private:
    void build() override;

    Look look_;
    Ref<GemItem> icon_;
    Ref<TextField> name_;
    Ref<GemStars> stars_;
};

class GemItemGrid final : public GemItemGridBase {
public:
    GemItemGrid();
};

class WebGemItemGrid final : public GemItemGridBase {
public:
    WebGemItemGrid();
};
