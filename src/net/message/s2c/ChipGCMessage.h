#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/ChipData.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/ForgeData.h"

namespace gc {

/// The chips in a piece of equipment: chip i lies in slot i.
struct GC_CHIP_EQUIP_BAG_ITEMS {
    std::vector<Ref<CommonItem>> chips;
    std::vector<EquipBagInfo> slots;
    void wire(Wire& io) { io(each(chips, &CommonItem::wireBag), slots); }
};

/// The chips recommended for a secretary.
struct GC_SECTERY_CHIP_TIPS {
    std::string secretaryName;
    s32 secretaryNature = 0;
    std::vector<SecteryChips> chips;
    void wire(Wire& io) { io(secretaryName, secretaryNature, chips); }
};

struct GC_CHIP_ITEM_COMPOSIT_SELECT {
    std::string recipeName;  // empty without a recipe
    s32 learned = 0, unusedValue = 0;
    std::vector<Ref<CommonItem>> chips;  // the material, then the product
    s32 cost = 0, moneyType = 0;         // of one synthesis
    s32 defaultCount = 0, maxCount = 0;
    void wire(Wire& io) {
        io(recipeName, learned, unusedValue, each(chips, &CommonItem::wireBagWithWearer), cost, moneyType, defaultCount,
           maxCount);
    }
};

struct GC_CHIP_ITEM_BOOK {
    std::vector<ChipCompsitBooks> groups;
    void wire(Wire& io) { io(groups); }
};

struct GC_CHIP_ITEM_TRANSFORM_SELECT {
    std::vector<Ref<CommonItem>> targets;
    s32 cost = 0, moneyType = 0;  // of one conversion
    s32 unusedValue = 0, maxCount = 0;
    void wire(Wire& io) { io(each(targets, &CommonItem::wireBag), cost, moneyType, unusedValue, maxCount); }
};

}  // namespace gc

GC_DECODER(ChipGCMessage, GC_CHIP_EQUIP_BAG_ITEMS, GC_SECTERY_CHIP_TIPS, GC_CHIP_ITEM_COMPOSIT_SELECT,
           GC_CHIP_ITEM_BOOK, GC_CHIP_ITEM_TRANSFORM_SELECT);
