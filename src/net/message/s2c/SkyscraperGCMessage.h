/*
 * Declares the bodies of the tower's messages and names them to one decoder. A body with fields
 * passes them to `Wire` in a single call, and the order of its arguments is the order on the wire,
 * so a new field needs its place there as well as its declaration.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/TowerData.h"

namespace gc {

/// The tower page.
struct GC_SKYSCRAPER_PANNEL {
    s32 leftPhotoId = 0, middlePhotoId = 0, rightPhotoId = 0;  // secretaries; 0 for none
    s32 canFight = 0, floor = 0, progress = 0;
    std::string opponentName;
    s32 maxProgress = 0, unusedValue = 0;
    s32 luck = 0;  // the currency of the medal exchange
    s32 floorCleared = 0;
    std::string hint;  // mark-up
    std::string noFightReason;
    void wire(Wire& io) {
        // `unusedValue` must stay in this list: without it `luck` and the fields after it would
        // take the wrong values.
        io(leftPhotoId, middlePhotoId, rightPhotoId, canFight, floor, progress, opponentName, maxProgress, unusedValue,
           luck, floorCleared, hint, noFightReason);
    }
};

/// The medal exchange.
struct GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL {
    s32 moneyType = 0, balance = 0;
    std::vector<GoldStarShopInfoData> medals;
    void wire(Wire& io) { io(moneyType, balance, medals); }
};

// Carries one item, not a list as the exchange does.
struct GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO {
    UpdateGoldStarItemInfoData item;
    void wire(Wire& io) { io(item); }
};

/// A floor has been passed.
struct GC_SKYSCRAPER_NOTICE_CROSS_FLOOR : EmptyBody {};

}  // namespace gc

GC_DECODER(SkyscraperGCMessage, GC_SKYSCRAPER_PANNEL, GC_SKYSCRAPER_BUY_GOLD_STAR_PANNEL,
           GC_SKYSCRAPER_EQUIP_UPDATE_GOLD_STAR_INFO, GC_SKYSCRAPER_NOTICE_CROSS_FLOOR);
