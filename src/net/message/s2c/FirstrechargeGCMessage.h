#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CommonItem.h"

namespace gc {

/// The first top-up gift.
struct GC_FIRST_RECHARGE {
    s32 state = 0;  // 0 nothing topped up yet, 1 the gift can be taken
    std::vector<Ref<CommonItem>> items;
    void wire(Wire& io) { io(state, each(items, &CommonItem::wireBag)); }
};

struct GC_FIRST_RECHARGE_LOG_LIST {
    std::vector<std::string> lines;
    void wire(Wire& io) { io(lines); }
};

struct GC_FIRST_RECHARGE_STATUS {
    s32 status = 0;  // 1 lights the HUD's button
    void wire(Wire& io) { io(status); }
};

}  // namespace gc

GC_DECODER(FirstrechargeGCMessage, GC_FIRST_RECHARGE, GC_FIRST_RECHARGE_LOG_LIST, GC_FIRST_RECHARGE_STATUS);
