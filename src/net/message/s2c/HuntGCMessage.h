/*
 * Defines the messages of the soul hunt: the hunters on offer, the result of a tap, and the souls
 * gained, sold, picked up or recommended. HunterRow holds the part shared by two updates:
 * GC_HUNT_UPDATE adds the souls to it, while GC_HUNTER_UPDATE sends it alone. Souls sent as
 * CommonItem use the `wireHunt` layout, in the list and singly.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/HuntData.h"
#include "net/message/data/HuntVipInfo.h"

namespace gc {

/// What can be hunted with.
struct HunterRow {
    s32 freeNum = 0;  // free hunts left today
    std::vector<HunterInfo> hunters;
    HuntVipInfo vip;
    void wire(Wire& io) { io(freeNum, hunters, vip); }
};

struct GC_HUNT_UPDATE : HunterRow {
    std::vector<Ref<CommonItem>> souls;
    void wire(Wire& io) {
        // The shared part comes first on the wire, and the base version has to be named because
        // this `wire` hides it.
        HunterRow::wire(io);
        io(each(souls, &CommonItem::wireHunt));
    }
};

struct GC_CLICK_HUNTER {
    std::string soulName;
    s32 soulQuality = 0;
    std::string openedHunter;  // empty when this hunt opened none
    s32 hunterIndex = 0;       // the one tapped
    void wire(Wire& io) { io(soulName, soulQuality, openedHunter, hunterIndex); }
};

struct GC_SELL_HUNT_ITEM {
    std::vector<HuntItemSellInfo> souls;
    void wire(Wire& io) { io(souls); }
};

struct GC_PICKUP_HUNT_ITEM {
    std::vector<HuntItemPickUpInfo> souls;
    void wire(Wire& io) { io(souls); }
};

struct GC_PET_ML_INFO {
    // Both numbers precede the tips and must be consumed before the list can be read.
    s32 unusedValue1 = 0, unusedValue2 = 0;
    std::vector<HuntItemTipsInfo> tips;
    void wire(Wire& io) { io(unusedValue1, unusedValue2, tips); }
};

struct GC_HUNT_ITEM_ADD {
    Ref<CommonItem> soul;
    void wire(Wire& io) { io(form(soul, &CommonItem::wireHunt)); }
};

// Carries no souls, so it says nothing about those already listed.
struct GC_HUNTER_UPDATE : HunterRow {};

struct GC_ONE_KEY_HUNT_ISOPEN {
    s32 offered = 0;
    void wire(Wire& io) { io(offered); }
};

/// The souls recommended for a secretary.
struct GC_SECTERY_HUNT_TIPS {
    std::string secretaryName;
    s32 secretaryNature = 0;
    std::vector<SecteryHuntItemInfo> souls;
    void wire(Wire& io) { io(secretaryName, secretaryNature, souls); }
};

struct GC_ONE_KEY_LICKUP_PURPLE {
    s32 ticked = 0;  // the purple-synthesis box
    void wire(Wire& io) { io(ticked); }
};

}  // namespace gc

GC_DECODER(HuntGCMessage, GC_HUNT_UPDATE, GC_CLICK_HUNTER, GC_SELL_HUNT_ITEM, GC_PICKUP_HUNT_ITEM, GC_PET_ML_INFO,
           GC_HUNT_ITEM_ADD, GC_HUNTER_UPDATE, GC_ONE_KEY_HUNT_ISOPEN, GC_SECTERY_HUNT_TIPS, GC_ONE_KEY_LICKUP_PURPLE);
