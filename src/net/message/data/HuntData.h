#pragma once

#include "net/base/Wire.h"

/// A hunter of business souls.
struct HunterInfo {
    s16 index = 0;  // from 0
    std::string name, desc;
    s32 cost = 0;  // gold
    std::string icon;
    s8 show = 0;  // 1 lit and usable
    void wire(Wire& io) { io(index, name, desc, cost, icon, show); }
};

/// A business soul recommended for a secretary.
struct SecteryHuntItemInfo {
    s32 huntItemNature = 0;  // quality, from 1
    std::string desc;
    void wire(Wire& io) { io(huntItemNature, desc); }
};

struct HuntItemPickUpInfo {
    s32 pos = 0;
    std::string anim;
    void wire(Wire& io) { io(pos, anim); }
};

struct HuntItemSellInfo {
    s32 pos = 0, earning = 0;
    std::string anim;
    void wire(Wire& io) { io(pos, earning, anim); }
};

/// An attribute entry of a business soul. It has no fields and takes no bytes.
struct HuntItemAttrDescData {};

struct HuntItemTipsInfo {
    s32 quality = 0;
    std::string name, desc;
    s32 level = 0;
    u16 attrCount = 0;  // of `HuntItemAttrDescData`; never made, as a single frame could ask for hundreds of millions
    void wire(Wire& io) { io(quality, name, desc, level, attrCount); }
};

/// A business soul as an item of its own. Never on the wire, where souls are `CommonItem`s.
struct HuntItemInfo {
    std::string uuid;
    s32 templateId = 0, bagId = 0, index = 0, quality = 0;
    std::string name, desc;
    s32 level = 0, price = 0, curExp = 0, totalExp = 0, supplyExp = 0;
    std::string anim;
    std::vector<HuntItemAttrDescData> attr;
};
