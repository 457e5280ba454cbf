#pragma once

#include "model/IModel.h"
#include "model/ItemBag.h"
#include "platform/Signal.h"

/// The gem bag. The inlay screen draws the inlaid gems from a message of their own, not from the sets kept here.
class GemModelLocator final : public Model<GemModelLocator> {
public:
    static constexpr int allCells = -1;

    void setGemBagDictionary(Long wearerId, int bagId, int capacity, const ItemList& gems);
    void setOneGemItem(CommonItem* gem);
    void delOneGemItem(int bagId, int index);
    Ref<const CommonItem> getGemBagItem(int index) const { return bag_.at(index); }
    const std::vector<ItemBag::FilledCell>& getGemBagArray() const { return bag_.filled(); }
    const ItemBag& getGemBagDic() const { return bag_; }
    void updataPanelData(int index = allCells) { bagChanged.emit(index); }
    /// The server's move of a gem within the bag: a gem in the target cell takes the cell that it came from. A move
    /// from an empty cell changes nothing.
    void moveGemBagItem(int fromIndex, int toIndex);

    /// Drops the sets of all other wearers too.
    void setSecGemBagDictionary(Long wearerId, int bagId, int capacity, const ItemList& gems);
    void setOneSecGemItem(Long wearerId, int slot, CommonItem* gem);
    void delOneSecGemItem(Long wearerId, int slot);
    const WornSet* getSecGemArr(Long wearerId) const { return worn_.find(wearerId); }
    Ref<const CommonItem> getOneSecGemData(Long wearerId, int slot) const { return worn_.at(wearerId, slot); }
    void setSecBagCapacity(Long wearerId, int capacity);
    int getSecBagCapacity(Long wearerId) const { return worn_.capacityOf(wearerId); }

    void clear() override;

    /// Carries the cell, or `allCells`. For the inlay screen, while it is shown.
    Signal<int> bagChanged;

private:
    ItemBag bag_;
    WornSets worn_;
};
