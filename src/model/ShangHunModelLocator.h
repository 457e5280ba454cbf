#pragma once

#include "model/IModel.h"
#include "model/ItemBag.h"
#include "net/message/data/HuntData.h"
#include "net/message/data/HuntVipInfo.h"
#include "platform/Signal.h"

/// Business souls: their bag, the secretaries' slots and the hunt.
class ShangHunModelLocator final : public Model<ShangHunModelLocator> {
public:
    static constexpr int allCells = -1;

    struct HuntInfo {
        int freeNum = 0;  // free hunts left today
        std::vector<HunterInfo> hunterInfo;
        std::optional<HuntVipInfo> huntVipInfo;
        std::vector<Held<CommonItem>>
            huntItemInfo;  // hunted and not yet picked up, by position; a position may be empty
    };

    void setShanghunBagDictionary(Long wearerId, int bagId, int capacity, const ItemList& souls);
    void setOneShanghunBagItem(CommonItem* soul);
    void delOneShanghunBagItem(int bagId, int index);
    Ref<const CommonItem> getShanghunBagItem(int index) const { return bag_.at(index); }
    const std::vector<ItemBag::FilledCell>& getShanghunBagArray() const { return bag_.filled(); }
    int ShanghunBagNum() const { return bag_.size(); }
    int getShanghunBagId() const { return bag_.bagId(); }
    int getShanghunBagCapacity() const { return bag_.capacity(); }
    /// Ignores any other bag. Emits `bagChanged` with `allCells`.
    void setShanghunBagCapacity(int bagId, int capacity);

    /// Emits nothing.
    void setShanghunSecretaryDictionary(Long secretaryId, int bagId, int capacity, const ItemList& souls);
    /// These two emit only for a secretary who already has a set.
    void setOneShanghunSecretary(Long secretaryId, int slot, CommonItem* soul);
    void delOneShanghunSecretary(Long secretaryId, int slot);
    Ref<const CommonItem> getOneShanghunSecretary(Long secretaryId, int slot) const {
        return worn_.at(secretaryId, slot);
    }

    // The moves that the server confirms. A move from an empty place, or onto the soul's own place, changes nothing.
    /// From a secretary's slot into a cell of the bag.
    void takeOffShanghun(Long secretaryId, int slot, int toBagId, int toIndex);
    /// From a secretary's slot into another slot, of the same secretary or another.
    void moveShanghunSecretary(Long fromSecretary, int fromSlot, Long toSecretary, int toSlot);
    /// From a cell of the bag into another.
    void moveShanghunBagItem(int fromIndex, int toIndex);
    int getShanghunSecretaryCapacity(Long secretaryId) const { return worn_.capacityOf(secretaryId); }
    int getShanghunSecretaryBagId() const { return worn_.bagId; }
    /// Null for a secretary without a set.
    const WornSet* getShanghunArrBySecID(Long secretaryId) const { return worn_.find(secretaryId); }
    const WornSet* getSecretaryShanghunArr(Long secretaryId) const { return getShanghunArrBySecID(secretaryId); }

    void setLieMingInfo(int freeNum, std::vector<HunterInfo> hunters, const HuntVipInfo& vipOffer, ItemList souls);
    /// Keeps the hunted souls.
    void setHunterInfo(int freeNum, std::vector<HunterInfo> hunters, const HuntVipInfo& vipOffer);
    /// Into the position that the soul's `index` names.
    void setHuntOneItem(CommonItem* soul);
    const HuntInfo& HuntInfoDictionary() const { return hunt_; }
    int getHuntFreeNum() const { return hunt_.freeNum; }
    const std::vector<HunterInfo>& getHunterInfo() const { return hunt_.hunterInfo; }
    const std::optional<HuntVipInfo>& gethuntVipInfo() const { return hunt_.huntVipInfo; }
    const std::vector<Held<CommonItem>>& gethuntItemInfo() const { return hunt_.huntItemInfo; }
    /// The server's tick of the one-key hunt's purple merge, which a hunting screen built later shows too.
    void setHebingState(int state);
    /// None until the server has told it.
    const std::optional<int>& getHebingState() const { return hebingState_; }
    /// For another role: the tick is the old role's.
    void forgetHebingState() { hebingState_.reset(); }

    /// Keeps the hunt.
    void clear() override;

    // For the business-soul screen, while it is shown.
    Signal<int> bagChanged;   // the cell, or `allCells`
    Signal<int> slotChanged;  // the slot, of whichever secretary
    // For the hunting screen, which draws them while it is shown.
    Signal<> huntChanged;       // the whole hunt
    Signal<> huntersChanged;    // the hunters and the summon
    Signal<int> huntSoulAdded;  // the position of a hunted soul
    // For the hunting screen, shown or not.
    Signal<int> hebingStateChanged;

private:
    ItemBag bag_;
    WornSets worn_;
    HuntInfo hunt_;
    std::optional<int> hebingState_;
};
