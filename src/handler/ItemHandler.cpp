/*
 * Sends each item message to the model that keeps the bag in question: the bag id chooses between
 * the bag, soul and gem models, and between a bag's own cells and what a secretary wears. Crafting
 * and enhancing answers go to their windows or out as commands. Texts for tooltips are built here
 * and handed to AskedTips under their message type. A bag id without a branch in a handler changes
 * nothing there, save for a change of capacity.
 */
#include "handler/ItemHandler.h"

#include "model/BagModelLocator.h"
#include "model/GemModelLocator.h"
#include "model/ModelWriter.h"
#include "model/ShangHunModelLocator.h"
#include "net/MessageType.h"
#include "shell/constants/ConstantType.h"
#include "shell/constants/ItemTypes.h"
#include "shell/events/BagEvents.h"
#include "utils/StringUtil.h"
#include "view/bag/IEquipMake.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/contracts/IBagPanel.h"

namespace {

using enum PanelType;

// The six ids must differ, as they stand as case labels of one switch. Two of them, wornEquipment
// and wornSouls, hold what a secretary wears, so their calls need a wearer as well as an index.
constexpr int itemBag = ConstantType::BAGID_1, wornEquipment = ConstantType::BAGID_3, soulBag = ConstantType::BAGID_4,
              wornSouls = ConstantType::BAGID_5, gemBag = ConstantType::BAGID_6, chipBag = ConstantType::BAGID_7;
constexpr int scrollTipWidth = 230;

BagModelLocator& bag() { return *BagModelLocator::edit(ModelWriter()); }
ShangHunModelLocator& souls() { return *ShangHunModelLocator::edit(ModelWriter()); }
GemModelLocator& gems() { return *GemModelLocator::edit(ModelWriter()); }

/// The bag as the answer left it.
void showBag() { BagDoor::open(BagDoor::Way::AsItIs); }

// Forge and synthesis share one window; the craft tells it which of the two the recipe is for. If
// no window is to be had, the recipe is dropped.
void showRecipe(const std::vector<SynthesisInfo>& recipe, IEquipMake::Craft craft) {
    if (const auto forge = Doors::shown<IEquipMake>(PANEL_EQUIP_MAKE)) forge->setData(recipe, craft);
}

}  // namespace

void ItemHandler::GC_BAG_UPDATE(const gc::GC_BAG_UPDATE& message) {
    // The names bind to the message's fields by position, so a change in the order of those fields
    // has to be followed here.
    const auto& [wearer, bagId, capacity, items] = message;
    // A whole bag arrives with its capacity, and the setter is chosen by the bag id alone.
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
    // The item itself names its bag, its wearer and its index, so the message needs no other
    // address.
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
        case itemBag: return bag().delOneItem(itemBag, message.index);
        // The tip is hidden as well, since it may be describing the soul that has just gone.
        case soulBag: souls().delOneShanghunBagItem(soulBag, message.index); return TipsPanel::getInstance()->hide();
        case wornSouls: return souls().delOneShanghunSecretary(message.wearerId, message.index);
        case gemBag: return gems().delOneGemItem(gemBag, message.index);
        case chipBag: return bag().delOneChipItem(chipBag, message.index);
    }
}

// The ids differ, so at most one pair matches. A soul going from wornSouls to soulBag is taken
// off, and one going from wornSouls to wornSouls changes its place or its wearer. A pair that is
// not listed, such as itemBag to itemBag, does nothing.
void ItemHandler::GC_SWAP_ITEM(const gc::GC_SWAP_ITEM& move) {
    const auto goes = [&](int from, int to) { return move.fromBagId == from && move.toBagId == to; };
    if (goes(wornEquipment, itemBag))
        bag().takeOffSecretaryEquip(move.fromWearerId, move.fromIndex, move.toBagId, move.toIndex);
    if (goes(wornSouls, soulBag)) {
        souls().takeOffShanghun(move.fromWearerId, move.fromIndex, move.toBagId, move.toIndex);
        // A taken-off soul has left its cell, so a tip that hangs there would no longer fit.
        TipsPanel::getInstance()->hide();
    }
    if (goes(wornSouls, wornSouls))
        souls().moveShanghunSecretary(move.fromWearerId, move.fromIndex, move.toWearerId, move.toIndex);
    if (goes(soulBag, soulBag)) souls().moveShanghunBagItem(move.fromIndex, move.toIndex);
    if (goes(gemBag, gemBag)) gems().moveGemBagItem(move.fromIndex, move.toIndex);
}

void ItemHandler::GC_RESET_CAPACITY(const gc::GC_RESET_CAPACITY& message) {
    // The soul bag's size lives in the soul model; the return also keeps the item window from
    // being opened for it.
    if (message.bagId == soulBag) return souls().setShanghunBagCapacity(soulBag, message.capacity);
    bag().changeBagCapacity(message.bagId, message.capacity);
    // The cells that were bought show at once.
    if (message.bagId == itemBag || message.bagId == chipBag) showBag();
}

void ItemHandler::GC_SHOW_EQUIP_ENHANCE_PANEL(const gc::GC_SHOW_EQUIP_ENHANCE_PANEL& message) {
    // The values are in the model before the window is fetched, so they are there when
    // refreshEnhancing runs. The braces fill the fields by position.
    bag().equipUpgradeInfo = {message.unusedValue1, message.unusedValue2, message.unusedFlag, message.unusedValue3};
    if (const auto window = Doors::shown<BagDoor, IBagPanel>(BagDoor::Way::AsItIs)) window->refreshEnhancing();
}

void ItemHandler::GC_EQUIP_ENHANCE_INFO(const gc::GC_EQUIP_ENHANCE_INFO& message) {
    NResponder::dispatch(ApplicationCMD::EQUIP_UPGRADE_INFO, message.item);
}

void ItemHandler::GC_LEVEL_UP_EQUIP(const gc::GC_LEVEL_UP_EQUIP& message) {
    // A success of 0 is passed over in silence; any other value is announced.
    if (message.success != 0) NResponder::dispatch(ApplicationCMD::EQUIP_LEVELLED_UP);
}

void ItemHandler::GC_SYNTHESIS_ITEM_INFO(const gc::GC_SYNTHESIS_ITEM_INFO& message) {
    showRecipe(message.recipe, IEquipMake::Craft::Forge);
}

void ItemHandler::GC_MATERIA_SYNTHESIS_ITEM_INFO(const gc::GC_MATERIA_SYNTHESIS_ITEM_INFO& message) {
    showRecipe(message.recipe, IEquipMake::Craft::Synthesis);
}

// The success carries no data that is used here; the bag is merely brought up.
void ItemHandler::GC_SYNTHESIS_SUCCESS(const gc::GC_SYNTHESIS_SUCCESS&) { showBag(); }

void ItemHandler::GC_MEDAL_SYNTHETIC_BY_BOND(const gc::GC_MEDAL_SYNTHETIC_BY_BOND& message) {
    NResponder::dispatch(ApplicationCMD::FORGE_DIAMOND_OFFER, message);
}

void ItemHandler::GC_SYNTHETIC_TIPS(const gc::GC_SYNTHETIC_TIPS& message) {
    // The tip has a fixed width of its own, unlike the item tips below, which choose between two.
    AskedTips::answer(MessageType::GC_SYNTHETIC_TIPS, TipsContent::getJuanzhouTipsHtmlString(message.recipe),
                      {.width = scrollTipWidth});
}

void ItemHandler::GC_GET_ITEM_INFO_TIPS(const gc::GC_GET_ITEM_INFO_TIPS& message) {
    const TipsOptions wide{.width = 260}, narrow{.width = 140, .margin = 2, .extraHeight = 5};
    // Fixes the message type once, so that the cases differ only in the text and the options.
    const auto show = [](const std::string& markup, const TipsOptions& options) {
        AskedTips::answer(MessageType::GC_GET_ITEM_INFO_TIPS, markup, options);
    };
    const CommonItem* item = message.item;
    // The type comes from the item's catalogue number and picks both the text builder and the
    // width: equipment gets 260, a chip 140. A type without a case answers nothing.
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
