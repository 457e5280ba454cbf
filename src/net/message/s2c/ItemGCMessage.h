/*
 * Decodes the server's messages about bags, single items, equipment enhancement and synthesis.
 * Each struct is the body of one message, and its wire method hands the fields to Wire in the
 * order they are sent, so that argument list is the layout. CommonItem has several layouts, and
 * the member function passed to each or form picks the one that this message uses. The macro at
 * the end gathers the structs into one decoder.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/ForgeData.h"

namespace gc {

/// A whole bag.
struct GC_BAG_UPDATE {
    Long wearerId;  // the secretary, for what she wears
    s16 bagId = 0, capacity = 0;
    std::vector<Ref<CommonItem>> items;
    // Wearer, bag and capacity come once, ahead of the list, and hold for all its items.
    void wire(Wire& io) { io(wearerId, bagId, capacity, each(items, &CommonItem::wireBag)); }
};

struct GC_ITEM_UPDATE {
    Ref<CommonItem> item;
    // A single item uses wireBagWithWearer, not the wireBag of GC_BAG_UPDATE; the two forms are
    // not interchangeable.
    void wire(Wire& io) { io(form(item, &CommonItem::wireBagWithWearer)); }
};

struct GC_REMOVE_ITEM {
    Long wearerId;
    s16 bagId = 0, index = 0;
    void wire(Wire& io) { io(wearerId, bagId, index); }
};

struct GC_SWAP_ITEM {
    Long fromWearerId;
    s16 fromBagId = 0, fromIndex = 0;
    Long toWearerId;
    s16 toBagId = 0, toIndex = 0;
    // Each end has its own wearer, bag and index, so a swap can cross bags: bag 1 index 3 to bag 2
    // index 0 sends 1, 3 and then 2, 0, each pair after its wearer.
    void wire(Wire& io) { io(fromWearerId, fromBagId, fromIndex, toWearerId, toBagId, toIndex); }
};

struct GC_RESET_CAPACITY {
    s16 bagId = 0, capacity = 0;
    void wire(Wire& io) { io(bagId, capacity); }
};

struct GC_ITEM_START_CD {
    std::string unusedText;
    s32 unusedValue = 0;
    void wire(Wire& io) { io(unusedText, unusedValue); }
};

struct GC_RES_ITEM_INFO {
    std::vector<Ref<CommonItem>> items;
    void wire(Wire& io) { io(each(items, &CommonItem::wireTemplate)); }
};

struct GC_SHOW_EQUIP_ENHANCE_PANEL {
    s32 unusedValue1 = 0, unusedValue2 = 0;
    s8 unusedFlag = 0;
    s32 unusedValue3 = 0;
    // Unused fields keep their place and width; dropping the s8 would shift unusedValue3.
    void wire(Wire& io) { io(unusedValue1, unusedValue2, unusedFlag, unusedValue3); }
};

struct GC_EQUIP_ENHANCE_INFO {
    EnhanceItem item;
    void wire(Wire& io) { io(item); }
};

struct GC_LEVEL_UP_EQUIP {
    s8 success = 0;
    void wire(Wire& io) { io(success); }
};

struct GC_SYNTHESIS_ITEM_INFO {
    // One product with three materials gives four entries, the materials from index 1. The list
    // may be empty, so check it before taking the first entry.
    std::vector<SynthesisInfo> recipe;  // the product, then its materials
    void wire(Wire& io) { io(recipe); }
};

struct GC_SYNTHESIS_SUCCESS {
    s32 unusedValue = 0;
    void wire(Wire& io) { io(unusedValue); }
};

/// The tooltip of a scroll.
struct GC_SYNTHETIC_TIPS : GC_SYNTHESIS_ITEM_INFO {};

struct GC_GET_ITEM_INFO_TIPS {
    Ref<CommonItem> item;
    void wire(Wire& io) { io(form(item, &CommonItem::wireTip)); }
};

struct GC_MEDAL_SYNTHETIC_BY_BOND {
    s32 offered = 0;  // 1 when diamonds can pay for the forging
    s32 diamondCost = 0;
    void wire(Wire& io) { io(offered, diamondCost); }
};

// Adds no field and inherits wire, so a change to the base layout changes this message too.
struct GC_MATERIA_SYNTHESIS_ITEM_INFO : GC_SYNTHESIS_ITEM_INFO {};

}  // namespace gc

GC_DECODER(ItemGCMessage, GC_BAG_UPDATE, GC_ITEM_UPDATE, GC_REMOVE_ITEM, GC_SWAP_ITEM, GC_RESET_CAPACITY,
           GC_ITEM_START_CD, GC_RES_ITEM_INFO, GC_SHOW_EQUIP_ENHANCE_PANEL, GC_EQUIP_ENHANCE_INFO, GC_LEVEL_UP_EQUIP,
           GC_SYNTHESIS_ITEM_INFO, GC_SYNTHESIS_SUCCESS, GC_SYNTHETIC_TIPS, GC_GET_ITEM_INFO_TIPS,
           GC_MEDAL_SYNTHETIC_BY_BOND, GC_MATERIA_SYNTHESIS_ITEM_INFO);
