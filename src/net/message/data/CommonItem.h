#pragma once

#include "net/base/Wire.h"

/// A base attribute. `key` is named by `StringUtil::getAttrNameByKey`.
struct AttrDescBaseData {
    s16 key = 0;
    std::string mainValue;  // shown after the name; begins with its sign
    void wire(Wire& io) { io(key, mainValue); }
};

/// An add-on attribute.
struct AttrDescAddonData {
    s16 key = 0;
    std::string mainValue;  // "amount:quality"
    void wire(Wire& io) { io(key, mainValue); }
};

/// A special attribute. Equipment reads these by key; scrolls ("name:held:needed") and business souls by position.
struct AttrDescSpecData {
    static constexpr s16 setKey = 12;         // JSON: {name, count, total, props}
    static constexpr s16 chipAttrsKey = 13;   // JSON: [{key, value}]
    static constexpr s16 upgradableKey = 14;  // "0" at the top level
    static constexpr s16 starsKey = 15;       // a decimal count

    s16 key = 0;
    std::string value;
    void wire(Wire& io) { io(key, value); }
};

/// Any item that the server describes: held, worn, on sale or won. Nothing in a body marks which of the seven forms it
/// has; each message always uses the same one, and the fields that a form lacks keep their initial values.
struct CommonItem : Object {
    s16 bagId = 0;  // 1 items, 3 worn equipment, 4 business souls, 5 worn souls, 6 gems, 7 chips
    s16 index = 0;  // the cell in that bag, from 0
    s16 currency = 0;
    s32 price = 0;        // sale price
    s32 singlePrice = 0;  // sale price of one piece
    s32 freezeState = 0, cancelTime = 0;
    s8 canBeUsed = 0, canEnhance = 0;
    std::string uuid;  // this very item, as requests name it
    std::string name, desc;
    std::string expireDesc;  // mark-up
    s16 descFormat = 0;
    std::string icon;
    s32 templateId = 0;
    s16 count = 0;
    s16 rarity = 0;  // 1 white, 2 green, 3 blue, 4 purple, 5 orange, 6 red, 7 yellow
    s16 templateBagId = 0;
    s16 position = 0;  // where equipment is worn, 1 to 6; not the same numbering as `index`
    s16 bind = 0, bindMode = 0;
    s16 level = 0;  // needed to wear equipment; the own level of a chip or a hunted soul
    s32 curEndure = 0, maxEndure = 0;
    s16 itemCatalogue = 0;  // gives the kind, through `StringUtil::getItemTypeByCatalog`
    s16 itemType = 0;
    s32 leftCD = 0, CD = 0;
    s16 enhanceLevel = 0;
    std::vector<AttrDescBaseData> baseAttrs;
    std::vector<AttrDescAddonData> addonAttrs;
    std::vector<AttrDescSpecData> specAttrs;
    Long wearerId;  // the secretary, in bags 3 and 5

    /// From `uuid` to `specAttrs`; every other form but the hunt form ends with it.
    void wireTemplate(Wire& io);
    void wireBag(Wire& io);
    void wireBagWithWearer(Wire& io);
    void wirePriced(Wire& io);
    void wireTip(Wire& io);
    /// Worn by another player's secretary.
    void wireWornBy(Wire& io);
    /// A business soul that has been hunted but not yet picked up.
    void wireHunt(Wire& io);

private:
    void wireBagHead(Wire& io);
};
