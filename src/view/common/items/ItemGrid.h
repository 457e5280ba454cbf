#pragma once

#include "platform/display/Bitmap.h"
#include "view/common/items/Item.h"

/// A place for one cell; `touchUp` is the drop on it.
class IItemGrid : public ITouchUp {
public:
    virtual ItemGridType type() const = 0;
    virtual bool enable() const = 0;
    virtual void setEnable(bool enabled) = 0;
    virtual IItem* getItem() const = 0;
    virtual void setItem(IItem* cell) = 0;
    virtual void clear() = 0;

    int index = 0;  // the place in the bag that it shows
};

/// A slot: the background of its kind, a lock while it is disabled, and at most one cell. A subclass takes drops:
///
///     void GemGrid::touchUp(Event&) {
///         const IItem* dragged = CursorManager::getInstance()->item;
///         if (dragged) isPlaceOf(*dragged) ? select() : moveHere(*dragged);
///     }
class ItemGrid : public Sprite, public IComponentTouch, public IItemGrid {
public:
    explicit ItemGrid(ItemGridType type);

    ItemGridType type() const override { return type_; }
    bool enable() const override { return enabled_; }
    /// A disabled slot shows its lock and takes no cell.
    void setEnable(bool enabled) override;
    IItem* getItem() const override { return item_; }
    /// Null takes the cell off the screen, but it stays the slot's own.
    void setItem(IItem* cell) override;
    /// Takes the cell off and forgets it.
    void clear() override;
    /// Drops the background and disposes the cell.
    virtual void dispose();
    /// Whether the cell's bag and place are the ones that this slot shows.
    bool isPlaceOf(const IItem& cell) const { return cell.getbagId() == bagId && cell.itemBagIndex == index; }

    /// Null for a kind without one; the three setters then do nothing.
    Bitmap* getBg() const { return background_; }
    void setBgVisible(bool visible);
    void setBgBitmap(const std::string& key);
    void setBgBitmapData(Image* picture);
    /// The lock exists from the first `setEnable` on.
    void resetLockPosition(double x, double y);

    void touchUp(Event&) override {}
    void tapItem(Event&) override {}
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    bool isEventTerminator() const override { return !swipesItsPage; }

    int bagId = 0;
    bool swipesItsPage = false;  // it lies on a swiped page, which a touch on it also swipes

protected:
    /// Builds the background.
    void build() override;
    /// Where a cell is put: an item icon there is centred on the background.
    virtual Point inset() const;

    Ref<IItem> item_;

private:
    Point centre() const;

    const ItemGridType type_;
    bool enabled_ = true, lockPlaced_ = false;
    Ref<Bitmap> background_, lock_;
};
