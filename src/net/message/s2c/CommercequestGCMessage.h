#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/ChamberEventData.h"
#include "net/message/data/MoneyBond.h"

namespace gc {

/// The player's chamber quest of the day.
struct GC_COMMORCE_QUEST {
    s32 stars = 0;  // at most 4
    std::string name;
    std::string text;  // mark-up
    s32 refreshCdSeconds = 0;
    s32 quality = 0;  // 0 for none
    std::vector<MoneyBond> rewards;
    s32 state = 0;  // as `HelpRefrashInfoData::questSate`
    void wire(Wire& io) { io(stars, name, text, refreshCdSeconds, quality, rewards, state); }
};

/// Whom the player can ask for a refresh.
struct GC_REQUEST_REFRASH {
    std::vector<RequestRefrashInfoData> members;
    s32 maxTimes = 0, curTimes = 0;  // requests allowed a day, and made today
    Long awaitedRoleId;
    s32 waitSeconds = 0;  // 0 or less: no request is pending
    void wire(Wire& io) { io(members, maxTimes, curTimes, awaitedRoleId, waitSeconds); }
};

struct GC_RESPONDS_REFRASH {
    Long awaitedRoleId;
    s32 waitSeconds = 0;
    void wire(Wire& io) { io(awaitedRoleId, waitSeconds); }
};

/// The members who ask the player for help.
struct GC_HELP_REFRASH {
    std::vector<HelpRefrashInfoData> requests;
    s32 maxTimes = 0, curTimes = 0;  // helps allowed a day, and given today
    void wire(Wire& io) { io(requests, maxTimes, curTimes); }
};

/// One of those requests, after the player has helped.
struct GC_HELP_REFRASH_QUEST {
    HelpRefrashInfoData request;
    s32 maxTimes = 0, curTimes = 0;
    void wire(Wire& io) { io(request, maxTimes, curTimes); }
};

/// The chamber activities that call for attention.
struct GC_COMMERCE_MEMBER_HAS_PRIZE {
    std::vector<s32> activityIds;
    void wire(Wire& io) { io(activityIds); }
};

}  // namespace gc

GC_DECODER(CommercequestGCMessage, GC_COMMORCE_QUEST, GC_REQUEST_REFRASH, GC_RESPONDS_REFRASH, GC_HELP_REFRASH,
           GC_HELP_REFRASH_QUEST, GC_COMMERCE_MEMBER_HAS_PRIZE);
