#pragma once

#include <vector>

#include "net/message/data/CarData.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/RowList.h"

class Bitmap;
class Button;
class GameImage;
class ItemPage;
class PageNav;
class TextField;
class ViewScrollHolder;
namespace gc {
struct GC_CAR_CHANGE_PANAL;
}

/// A look in a cell, its picture at half its size in the cell's middle, or nothing: a cell without a look is hidden. A
/// press on an open look asks for its tooltip.
class RideClothItemBase : public Sprite, public ITips {
public:
    struct Look {
        const char *frame, *lock, *plate;  // the plate under the name, if any
        Size size;
        Rect name;
        int nameSize;
        bool nameBold;
    };

    void setData(const CarImageDataInfo* look);
    void showTips(Event& event) override;
    bool open() const { return look_ && look_->openOrLock != 0; }
    const std::optional<CarImageDataInfo>& record() const { return look_; }

protected:
    explicit RideClothItemBase(Look&&) = delete;
    explicit RideClothItemBase(const Look& look) : layout_(look) {}
    void build() override;
    virtual void filled() {}
    /// Whether a press there belongs to another control of the cell.
    virtual bool pressedElsewhere(Point) const { return false; }

    const Look& layout_;
    std::optional<CarImageDataInfo> look_;

private:
    void centre();

    Ref<GameImage> picture_;
    Ref<Bitmap> lock_;
    Ref<TextField> name_;
};

/// The phone's cell, with its own Alter button.
class RideClothItem final : public RideClothItemBase {
public:
    RideClothItem();
    Ref<Button> alter;

private:
    void build() override;
    void filled() override;
    bool pressedElsewhere(Point at) const override;
    void change();
};

/// The tablet's cell, which is selected by a tap and lit under the mouse.
class WebRideClothItem final : public RideClothItemBase, public IComponentTouch, public IMouseOver, public IMouseOut {
public:
    explicit WebRideClothItem(Callback<void(WebRideClothItem*)> onSelect);
    /// A locked cell is never selected.
    void setSelected(bool selected);
    bool selected() const { return selected_; }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    void mouseOver(Event& event) override;
    void mouseOut(Event& event) override;

private:
    void filled() override;
    void light();

    Callback<void(WebRideClothItem*)> onSelect_;
    bool selected_ = false, over_ = false;
};

/// The phone's looks: six cells a page on swiped pages, each with its Alter button.
class RideChangeClothView final : public Sprite {
public:
    static constexpr int PAGE_SIZE = 6;

    void clear();
    /// The cells of the page shown.
    std::vector<RideClothItem*> cells() const;

private:
    void build() override;
    void setData(const gc::GC_CAR_CHANGE_PANAL& looks);
    /// Every page made so far.
    void fillPages();
    void fillPage(int page);
    void fillCells(ItemPage& shown, int page);
    Ref<Node> newPage(int page);

    std::vector<CarImageDataInfo> looks_;
    Ref<ViewScrollHolder> pager_;
    int pages_ = 1;
};

/// The tablet's looks: six cells a page, one of which is selected for the Alter button under them.
class WebRideChangeClothView final : public Sprite {
public:
    static constexpr int PAGE_SIZE = 6;

    void clear();
    /// The cells of the page shown, one a look.
    std::vector<Ref<WebRideClothItem>> cells() const { return cells_->rows(); }
    Ref<PageNav> nav;
    Ref<Button> alter;

private:
    void build() override;
    void setData(const gc::GC_CAR_CHANGE_PANAL& looks);
    void fillPage(int page);
    void fillCell(WebRideClothItem& cell, int index);
    void select(WebRideClothItem* cell);
    void change();

    std::vector<CarImageDataInfo> looks_;
    Ref<RowList<WebRideClothItem>> cells_;
    int page_ = 0;  // from 0
};
