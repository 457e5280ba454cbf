#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/PrizeData.h"

namespace gc {

/// The presents that wait in the mall.
struct GC_PRIZE_LIST {
    std::vector<UserPrizeInfoData> prizes;
    void wire(Wire& io) { io(prizes); }
};

/// One of them has been taken.
struct GC_PRIZE_SUCCESS {
    s32 uniqueId = 0, unusedValue1 = 0, unusedValue2 = 0;
    void wire(Wire& io) { io(uniqueId, unusedValue1, unusedValue2); }
};

struct GC_PRIZE_EXIST {
    s8 unusedFlag = 0;
    void wire(Wire& io) { io(unusedFlag); }
};

/// The state of the login packs, for the HUD's button.
struct GC_CONLOGIN_PRIZE_EXIST {
    s32 state = 0;
    void wire(Wire& io) { io(state); }
};

/// The login packs; place i of both lists is day i + 1.
struct GC_CONLOGIN_PRIZE_LIST {
    std::vector<Ref<CommonItem>> prizes;
    std::vector<ContinuousLoginInfo> days;
    void wire(Wire& io) { io(each(prizes, &CommonItem::wireTemplate), days); }
};

/// A login pack has been taken.
struct GC_GET_CONLOGIN_PRIZE : EmptyBody {};

struct GC_CAN_GET_PRIZE_NUM {
    s32 count = 0;
    void wire(Wire& io) { io(count); }
};

}  // namespace gc

GC_DECODER(PrizeGCMessage, GC_PRIZE_LIST, GC_PRIZE_SUCCESS, GC_PRIZE_EXIST, GC_CONLOGIN_PRIZE_EXIST,
           GC_CONLOGIN_PRIZE_LIST, GC_GET_CONLOGIN_PRIZE, GC_CAN_GET_PRIZE_NUM);
