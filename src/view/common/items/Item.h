#pragma once

#include "components/ItemGridType.h"
#include "platform/Timer.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"

class GameImage;
struct CommonItem;

/// What a slot holds, and what a drop target reads of the dragged cell.
class IItem {
public:
    virtual ~IItem() = default;
    /// The cell as the node that its slot shows and places.
    virtual Node* self() = 0;
    virtual void dispose() = 0;

    int getbagId() const { return bagId_; }
    void setbagId(int bagId) { bagId_ = bagId; }

    std::string itemId;
    ItemGridType containerType{};
    int itemBagIndex = 0;

private:
    int bagId_ = 0;
};

/// The picture of an item, which can be tapped, double-tapped, and dragged to another slot. A subclass that has a
/// tooltip adds `ITips`.
class Item : public Sprite, public IDrag, public ITouchUp, public IItem, public IComponentTouch {
public:
    Item();
    ~Item() override;

    /// A `CommonItem` gives the cell its ids and its icon; for another record the subclass fills the picture. Null
    /// takes the picture away and keeps the ids.
    virtual void setData(const Object* record, ItemGridType kind);
    const Object* itemData() const { return itemData_; }
    /// The record when it is an item, else null.
    const CommonItem* commonItem() const;
    /// Blanks the picture; the record and the ids stay.
    virtual void clearItem();
    void dispose() override;
    Node* self() override { return this; }

    /// From the first handler on, a pick-up waits to see whether the touch becomes a double tap.
    void setDoubleClickHandler(Callback<void(Event&)> handler);

    void startItemDarg() override;
    void stopItemDrag() override;
    // A release and a tap go on to the slot.
    void touchUp(Event& event) override;
    void tapItem(Event& event) override;
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    bool isEventTerminator() const override { return !swipesItsPage; }

    int itemNum = 0;
    int wornPosition = 0;  // the record's `position`
    bool canDrag = true;
    /// It lies on a swiped page, which a touch on it also swipes: a swipe released before the pick-up turns the page,
    /// and a finger still down at the pick-up drags the item, wherever it has gone, while the page settles back.
    bool swipesItsPage = false;
    /// Runs at every release, picked up or not, while `CursorManager` still knows the drag.
    Callback<void(Item*)> dragEndHandler;

protected:
    void build() override;

    Ref<GameImage> picture_;

private:
    void dropPicture();
    void pickUp();
    void doubleTapped(Event& event);

    Ref<const Object> itemData_;
    std::string iconName_;
    Callback<void(Event&)> doubleClickHandler_;
    bool awaitsDoubleTaps_ = false;
    Timer pendingPickUp_;
};
