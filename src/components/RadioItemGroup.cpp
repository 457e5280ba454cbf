/*
 * Moves a single selection among the items of a list. Taps and callers both go through
 * `setSelectedIndex`, which changes the items first and then emits the index.
 */
#include "components/RadioItemGroup.h"

void RadioItemGroup::setItemList(Items items) {
    // Deselects in the old list and emits -1; before the first list it does nothing.
    clear();
    items_ = std::move(items);
    hasList_ = true;
    for (const auto& item : items_) item->itemTapped.connect(this, &RadioItemGroup::onItemTapped);
}

void RadioItemGroup::setSelectedIndex(int index) {
    selectedIndex_ = index;
    // `current_` is emptied here, so an index outside the list, such as -1, leaves no item
    // selected.
    if (const auto before = std::exchange(current_, nullptr)) before->setSelected(false);
    if (index >= 0 && index < std::ssize(items_)) {
        current_ = items_[std::size_t(index)];
        current_->setSelected(true);
    }
    selectedIndexSet.emit(index);
}

void RadioItemGroup::bindSelectedIndex(const Callback<void(int)>& setter) {
    // The setter gets the present index at once and later ones through the signal.
    setter(selectedIndex_);
    selectedIndexSet.connect(setter);
}

void RadioItemGroup::clear() {
    if (hasList_) setSelectedIndex(-1);
}

void RadioItemGroup::dispose() {
    clear();
    for (const auto& item : std::exchange(items_, {})) item->itemTapped.disconnect(this);
    hasList_ = false;
}

void RadioItemGroup::onItemTapped(const ComponentTapEvent& event) {
    // A tap on the selected item emits nothing.
    if (event.itemTarget->index != selectedIndex_) setSelectedIndex(event.itemTarget->index);
}
