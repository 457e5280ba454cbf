/*
 * Defines the messages about the player: details, assets, cool-downs, changed properties, opened
 * functions, tips, gifts and VIP levels. Full bodies set up the state, and smaller ones carry a
 * single part or entry of it. The property messages share the head PropertyOwner, which says whose
 * properties follow. Several bodies have the same layout and differ in type alone, so the type
 * decides what is done with the content.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/HudData.h"
#include "net/message/data/HumanInfoData.h"
#include "net/message/data/PropertyData.h"
#include "net/message/data/VipData.h"

namespace gc {

/// The head of the property messages.
struct PropertyOwner {
    // Tells how to read `objectId`, so the id means nothing without it.
    s16 objectType = 0;  // 1 the player, 2 a secretary
    Long objectId;
    void wire(Wire& io) { io(objectType, objectId); }
};

struct GC_HUMAN_DETAIL_INFO {
    Ref<HumanInfoData> human;
    std::vector<Ref<CdQueueInfoData>> coolDowns;
    void wire(Wire& io) { io(human, coolDowns); }
};

struct GC_HUMAN_ASSETS_UPDATE {
    Ref<HumanInfoData> human;
    // Reads only the layout of `wireAssets`, not the full one used by GC_HUMAN_DETAIL_INFO.
    void wire(Wire& io) { io(form(human, &HumanInfoData::wireAssets)); }
};

struct GC_HUMAN_CD_QUEUE_UPDATE {
    std::vector<Ref<CdQueueInfoData>> coolDowns;
    void wire(Wire& io) { io(coolDowns); }
};

struct GC_PROPERTY_CHANGED_NUMBER : PropertyOwner {
    std::vector<KeyValuePairIntData> properties;
    void wire(Wire& io) {
        // This `wire` hides the inherited one, so the head has to be read by an explicit call, and
        // before the properties.
        PropertyOwner::wire(io);
        io(properties);
    }
};

struct GC_PROPERTY_CHANGED_STRING : PropertyOwner {
    std::vector<KeyValuePairStringData> properties;
    void wire(Wire& io) {
        PropertyOwner::wire(io);
        io(properties);
    }
};

struct GC_GIFT_NEXT {
    OnLinePresentModel present;
    void wire(Wire& io) { io(present); }
};

struct GC_GIFT_RECEIVE_SUCCESS {
    s32 unusedValue = 0;
    std::string unusedText;
    void wire(Wire& io) { io(unusedValue, unusedText); }
};

struct GC_VIP_INFO {
    // Level 1 is at index 0 and level 5 at index 4, so level 0 has no entry and must not be looked
    // up.
    std::vector<VipInfoData> levels;  // entry n describes VIP level n + 1
    void wire(Wire& io) { io(levels); }
};

struct GC_VIP_CONFIG {
    s32 unusedValues[13] = {};
    void wire(Wire& io) {
        // Reads the thirteen numbers one by one; the array size fixes how many are taken from the
        // message.
        for (s32& value : unusedValues) io(value);
    }
};

/// The progress toward the next VIP level.
struct GC_SHOW_CHARGE_PANEL {
    s32 totalCharge = 0;
    std::string chargePrizeInfo;
    s32 vipLevel = 0, nextVipLevel = 0;
    s32 nextVipTotalCharge = 0;  // needed in all
    // With 300 topped up and 500 needed in all, 200 is missing.
    s32 diffCharge = 0;          // still missing
    std::vector<std::string> unusedTexts;
    void wire(Wire& io) {
        io(totalCharge, chargePrizeInfo, vipLevel, nextVipLevel, nextVipTotalCharge, diffCharge, unusedTexts);
    }
};

struct GC_GET_OPENED_FUNC_LIST {
    std::vector<Ref<OpenedFuncInfoData>> functions;
    void wire(Wire& io) { io(functions); }
};

struct GC_ADD_OPENED_FUNC {
    Ref<OpenedFuncInfoData> function;
    void wire(Wire& io) { io(function); }
};

struct GC_GET_TIPS_LIST {
    std::vector<TipsInfoData> tips;
    void wire(Wire& io) { io(tips); }
};

struct GC_UPDATE_TIPS_INFO {
    TipsInfoData tip;
    void wire(Wire& io) { io(tip); }
};

// Has the same layout as GC_ADD_OPENED_FUNC and GC_OPEN_CLOSED_FUNC; only the type tells which
// change is meant.
struct GC_CLOSE_OPENED_FUNC {
    Ref<OpenedFuncInfoData> function;
    void wire(Wire& io) { io(function); }
};

struct GC_OPEN_CLOSED_FUNC {
    Ref<OpenedFuncInfoData> function;
    void wire(Wire& io) { io(function); }
};

struct GC_VIP_EVENT {
    std::vector<VipEventModel> events;
    void wire(Wire& io) { io(events); }
};

struct GC_BOOKMARK_GIFT {
    s32 state = 0;
    void wire(Wire& io) { io(state); }
};

// Inherits the layout, head included, yet stays a type of its own, so it can be handled apart from
// its base.
struct GC_PROPERTY_CHANGED_NUMBER_EXTRA : GC_PROPERTY_CHANGED_NUMBER {};

struct GC_SHOW_TOTAL_CHARGE {
    s32 unusedValue = 0;
    std::string unusedText;
    void wire(Wire& io) { io(unusedValue, unusedText); }
};

struct GC_SHOW_GIFT_NUM {
    s32 count = 0;
    void wire(Wire& io) { io(count); }
};

}  // namespace gc

GC_DECODER(HumanGCMessage, GC_HUMAN_DETAIL_INFO, GC_HUMAN_ASSETS_UPDATE, GC_HUMAN_CD_QUEUE_UPDATE,
           GC_PROPERTY_CHANGED_NUMBER, GC_PROPERTY_CHANGED_STRING, GC_GIFT_NEXT, GC_GIFT_RECEIVE_SUCCESS, GC_VIP_INFO,
           GC_VIP_CONFIG, GC_SHOW_CHARGE_PANEL, GC_GET_OPENED_FUNC_LIST, GC_ADD_OPENED_FUNC, GC_GET_TIPS_LIST,
           GC_UPDATE_TIPS_INFO, GC_CLOSE_OPENED_FUNC, GC_OPEN_CLOSED_FUNC, GC_VIP_EVENT, GC_BOOKMARK_GIFT,
           GC_PROPERTY_CHANGED_NUMBER_EXTRA, GC_SHOW_TOTAL_CHARGE, GC_SHOW_GIFT_NUM);
