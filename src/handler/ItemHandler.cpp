#include "handler/ItemHandler.h"

#include "handler/ShownScreens.h"
#include "model/BagModelLocator.h"
#include "model/GemModelLocator.h"
#include "model/ShangHunModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/constants/ConstantType.h"
#include "shell/constants/ItemTypes.h"
#include "shell/events/BagEvents.h"
#include "utils/StringUtil.h"
#include "view/bag/BagAndEquipUpgradePanel.h"
#include "view/bag/EquipMakePanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/contracts/IChipPanel.h"
#include "view/contracts/ISoulBag.h"

namespace {

using enum PanelType;

constexpr int itemBag = ConstantType::BAGID_1, wornEquipment = ConstantType::BAGID_3, soulBag = ConstantType::BAGID_4,
              wornSouls = ConstantType::BAGID_5, gemBag = ConstantType::BAGID_6, chipBag = ConstantType::BAGID_7;
constexpr int scrollTipWidth = 230;

BagModelLocator& bag() { return *BagModelLocator::getInstance(); }
ShangHunModelLocator& souls() { return *ShangHunModelLocator::getInstance(); }
GemModelLocator& gems() { return *GemModelLocator::getInstance(); }
PanelManager& panels() { return *PanelManager::getInstance(); }

Ref<ISoulBag> shownSoulScreen() {
    return GameConfig::isPhone() ? shownFace<ISoulBag>(FaceType::FACE_SHANGHUN) : shownPanel<ISoulBag>(PANEL_SHANGHUN);
}

void removeItem(int index) {
    bag().delOneItem(itemBag, index);
    if (const auto window = shownPanel<BagWindow>(PANEL_BAG_EQUIP_UPGRADE)) {
        panels().showPanel(PANEL_BAG_EQUIP_UPGRADE);
        window->redraw(itemBag);
    }
}

void removeChip(int index) {
    bag().delOneChipItem(chipBag, index);
    if (const auto window = shownPanel<BagWindow>(PANEL_BAG_EQUIP_UPGRADE)) window->redraw(chipBag);
    if (const auto chips = shownPanel<IChipPanel>(PANEL_CHIP)) chips->refreshPanelInfo();
}

/// Gives the item the bag and the cell that it moves to.
CommonItem* moved(CommonItem* item, const gc::GC_SWAP_ITEM& move) {
    item->bagId = move.toBagId;
    item->index = move.toIndex;
    return item;
}

void takeOffEquipment(const gc::GC_SWAP_ITEM& move) {
    const auto item = bag().getSecretaryEquip(move.fromWearerId, move.fromIndex);
    if (!item) return;
    bag().setOneItem(moved(item, move));
    bag().delSecretaryEquip(move.fromWearerId, move.fromIndex);
}

void takeOffSoul(const gc::GC_SWAP_ITEM& move) {
    const auto soul = souls().getOneShanghunSecretary(move.fromWearerId, move.fromIndex);
    if (!soul) return;
    souls().setOneShanghunBagItem(moved(soul, move));
    souls().delOneShanghunSecretary(move.fromWearerId, move.fromIndex);
    TipsPanel::getInstance()->hide();
}

// In these two, a move onto the soul's own place would end by deleting it.

void moveWornSoul(const gc::GC_SWAP_ITEM& move) {
    const auto soul = souls().getOneShanghunSecretary(move.fromWearerId, move.fromIndex);
    if (!soul || (move.fromWearerId == move.toWearerId && move.fromIndex == move.toIndex)) return;
    souls().setOneShanghunSecretary(move.toWearerId, move.toIndex, moved(soul, move));
    souls().delOneShanghunSecretary(move.fromWearerId, move.fromIndex);
}

void moveSoulInBag(const gc::GC_SWAP_ITEM& move) {
    const auto soul = souls().getShanghunBagItem(move.fromIndex);
    if (!soul || move.fromIndex == move.toIndex) return;
    souls().setOneShanghunBagItem(moved(soul, move));
    souls().delOneShanghunBagItem(soulBag, move.fromIndex);
}

void swapGems(const gc::GC_SWAP_ITEM& move) {
    const auto gem = gems().getGemBagItem(move.fromIndex), other = gems().getGemBagItem(move.toIndex);
    if (!gem) return;
    if (other) {
        other->index = move.fromIndex;
        gems().setOneGemItem(other);
    } else {
        gems().delOneGemItem(gemBag, move.fromIndex);
    }
    gems().setOneGemItem(moved(gem, move));
}

void showRecipe(const std::vector<SynthesisInfo>& recipe, EquipMakeBase::Craft craft) {
    if (const auto forge = panels().showPanel<EquipMakeBase>(PANEL_EQUIP_MAKE)) forge->setData(recipe, craft);
}

}  // namespace

void ItemHandler::GC_BAG_UPDATE(const gc::GC_BAG_UPDATE& message) {
    const auto& [wearer, bagId, capacity, items] = message;
    switch (bagId) {
        case itemBag: return bag().setBagDictionary(wearer, bagId, capacity, items);
        case wornEquipment: return bag().setSecretaryWearDictionary(wearer, bagId, capacity, items);
        case soulBag: return souls().setShanghunBagDictionary(wearer, bagId, capacity, items);
        case wornSouls: return souls().setShanghunSecretaryDictionary(wearer, bagId, capacity, items);
        case gemBag: return gems().setGemBagDictionary(wearer, bagId, capacity, items);
        case chipBag: return bag().setChipBagDictionary(wearer, bagId, capacity, items);
    }
}

void ItemHandler::GC_ITEM_UPDATE(const gc::GC_ITEM_UPDATE& message) {
    CommonItem* item = message.item;
    switch (item->bagId) {
        case itemBag: return bag().setOneItem(item);
        case wornEquipment: return bag().setSecretaryOneWear(item->wearerId, wornEquipment, item);
        case soulBag: return souls().setOneShanghunBagItem(item);
        case wornSouls: return souls().setOneShanghunSecretary(item->wearerId, item->index, item);
        case gemBag: return gems().setOneGemItem(item);
        case chipBag: return bag().updateOneChipItem(item);
    }
}

void ItemHandler::GC_REMOVE_ITEM(const gc::GC_REMOVE_ITEM& message) {
    switch (message.bagId) {
        case itemBag: return removeItem(message.index);
        case soulBag: souls().delOneShanghunBagItem(soulBag, message.index); return TipsPanel::getInstance()->hide();
        case wornSouls: return souls().delOneShanghunSecretary(message.wearerId, message.index);
        case gemBag: return gems().delOneGemItem(gemBag, message.index);
        case chipBag: return removeChip(message.index);
    }
}

void ItemHandler::GC_SWAP_ITEM(const gc::GC_SWAP_ITEM& message) {
    const auto goes = [&](int from, int to) { return message.fromBagId == from && message.toBagId == to; };
    if (goes(wornEquipment, itemBag)) takeOffEquipment(message);
    if (goes(wornSouls, soulBag)) takeOffSoul(message);
    if (goes(wornSouls, wornSouls)) moveWornSoul(message);
    if (goes(soulBag, soulBag)) moveSoulInBag(message);
    if (goes(gemBag, gemBag)) swapGems(message);
}

void ItemHandler::GC_RESET_CAPACITY(const gc::GC_RESET_CAPACITY& message) {
    if (message.bagId != soulBag) return bag().changeBagCapacity(message.bagId, message.capacity);
    souls().setShanghunBagCapacity(soulBag, message.capacity);
    if (const auto screen = shownSoulScreen()) screen->refreshBagItems();
}

void ItemHandler::GC_SHOW_EQUIP_ENHANCE_PANEL(const gc::GC_SHOW_EQUIP_ENHANCE_PANEL& message) {
    bag().equipUpgradeInfo = {message.unusedValue1, message.unusedValue2, message.unusedFlag, message.unusedValue3};
    if (const auto window = panels().showPanel<BagWindow>(PANEL_BAG_EQUIP_UPGRADE)) window->refreshEnhancing();
}

void ItemHandler::GC_EQUIP_ENHANCE_INFO(const gc::GC_EQUIP_ENHANCE_INFO& message) {
    NResponder::dispatch(ApplicationCMD::EQUIP_UPGRADE_INFO, message.item);
}

void ItemHandler::GC_LEVEL_UP_EQUIP(const gc::GC_LEVEL_UP_EQUIP& message) {
    if (message.success != 0) {
        if (const auto window = panels().getPanelByType<BagWindow>(PANEL_BAG_EQUIP_UPGRADE))
            window->playUpgradeEffect();
    }
}

void ItemHandler::GC_SYNTHESIS_ITEM_INFO(const gc::GC_SYNTHESIS_ITEM_INFO& message) {
    showRecipe(message.recipe, EquipMakeBase::Craft::Forge);
}

void ItemHandler::GC_MATERIA_SYNTHESIS_ITEM_INFO(const gc::GC_MATERIA_SYNTHESIS_ITEM_INFO& message) {
    showRecipe(message.recipe, EquipMakeBase::Craft::Synthesis);
}

void ItemHandler::GC_SYNTHESIS_SUCCESS(const gc::GC_SYNTHESIS_SUCCESS&) { panels().showPanel(PANEL_BAG_EQUIP_UPGRADE); }

void ItemHandler::GC_MEDAL_SYNTHETIC_BY_BOND(const gc::GC_MEDAL_SYNTHETIC_BY_BOND& message) {
    if (const auto forge = panels().getPanelByType<EquipMakeBase>(PANEL_EQUIP_MAKE))
        forge->showMoneyMake(message.offered == 1, message.diamondCost);
}

void ItemHandler::GC_SYNTHETIC_TIPS(const gc::GC_SYNTHETIC_TIPS& message) {
    AskedTips::answer(MessageType::GC_SYNTHETIC_TIPS, TipsContent::getJuanzhouTipsHtmlString(message.recipe),
                      {.width = scrollTipWidth});
}

void ItemHandler::GC_GET_ITEM_INFO_TIPS(const gc::GC_GET_ITEM_INFO_TIPS& message) {
    const TipsOptions wide{.width = 260}, narrow{.width = 140, .margin = 2, .extraHeight = 5};
    const auto show = [](const std::string& markup, const TipsOptions& options) {
        AskedTips::answer(MessageType::GC_GET_ITEM_INFO_TIPS, markup, options);
    };
    const CommonItem* item = message.item;
    switch (StringUtil::getItemTypeByCatalog(item->itemCatalogue)) {
        case WeapopPropType::EQUIP: return show(TipsContent::getEquipTipsHtmlString(item), wide);
        case WeapopPropType::MATERIAL: return show(TipsContent::getPropTipsHtmlString(item), wide);
        case WeapopPropType::JUANZHOU: return show(TipsContent::getCommonJuanzhouTipsHtmlString(item), wide);
        case WeapopPropType::LIBAO: return show(TipsContent::getLiBaoHtmlString(item), wide);
        case WeapopPropType::MINGGE: return show(TipsContent::getHuntBagHtmlString(item), narrow);
        case WeapopPropType::CHIP:
        case WeapopPropType::CARD: return show(TipsContent::getChipHtmlString(item), narrow);
    }
}
