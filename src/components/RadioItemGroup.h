#pragma once

#include <vector>

#include "platform/Signal.h"

class IRadioItem;

struct ComponentTapEvent {
    IRadioItem* itemTarget = nullptr;
};

/// What can belong to a `RadioItemGroup`: a check box, a list row, a card.
class IRadioItem {
public:
    virtual ~IRadioItem() = default;
    virtual void setSelected(bool selected) = 0;

    int index = 0;  // in a group, its position in the group's list
    Signal<const ComponentTapEvent&> itemTapped;

protected:
    /// To be called on a tap: the group answers at once.
    void reportTap() { itemTapped.emit({this}); }
};

/// Keeps at most one item of a list selected. It may be a plain member of its screen.
class RadioItemGroup : public Object {
public:
    using Items = std::vector<Ref<IRadioItem>>;

    const Items& itemList() const { return items_; }
    /// Clears the selection.
    void setItemList(Items items);
    template <class T>
    void setItemList(const std::vector<Ref<T>>& items) {
        setItemList(Items(items.begin(), items.end()));
    }

    /// -1 for none.
    int selectedIndex() const { return selectedIndex_; }
    /// Any number is stored and announced, whether or not it names an item or is a change.
    void setSelectedIndex(int index);
    /// Calls the setter with the index now and whenever it is set.
    void bindSelectedIndex(const Callback<void(int)>& setter);
    void clear();
    void dispose();

    Signal<int> selectedIndexSet;

private:
    void onItemTapped(const ComponentTapEvent& event);

    Items items_;
    bool hasList_ = false;
    int selectedIndex_ = -1;
    Ref<IRadioItem> current_;
};
