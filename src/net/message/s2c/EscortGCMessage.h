#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/EscortData.h"

namespace gc {

/// The player's counters and every convoy in flight.
struct GC_ESCORT_SCENE_INFO {
    Long selfId;
    s32 canAttackCount = 0, canEscortCount = 0, canHelpCount = 0;  // intercepts, convoys and assists left
    s32 escortRemainTime = 0;                                      // milliseconds
    std::vector<Ref<EscortorBaseInfoData>> convoys;
    void wire(Wire& io) { io(selfId, canAttackCount, canEscortCount, canHelpCount, escortRemainTime, convoys); }
};

/// The set-up dialog of a convoy.
struct GC_SHOW_ESCORT_DIALOG {
    s32 currentMessengerId = 0, refreshCost = 0;
    std::string invitedFriendName;
    s32 remainTime = 0;
    s32 invitedSucc = 0;  // the invitation was accepted
    s32 canAttackCount = 0, canEscortCount = 0, canHelpCount = 0, escortRemainTime = 0;
    std::vector<EscortMessengerInfoData> messengers;
    std::vector<EscortFriendInfoData> friends;
    std::vector<EscortCallInfoData> calls;
    void wire(Wire& io) {
        io(currentMessengerId, refreshCost, invitedFriendName, remainTime, invitedSucc, canAttackCount, canEscortCount,
           canHelpCount, escortRemainTime, messengers, friends, calls);
    }
};

struct GC_ADD_ESCORT_LOGS {
    std::vector<std::string> lines;
    void wire(Wire& io) { io(lines); }
};

/// Another player asks for a guard.
struct GC_SHOW_ESCORT_INVITE_DIALOG {
    Long inviterId;
    s32 unusedValue = 0;
    std::string inviterName;
    s32 reputation = 0;
    void wire(Wire& io) { io(inviterId, unusedValue, inviterName, reputation); }
};

/// The tooltip of a convoy.
struct GC_SHOW_ESCORTOR_DETAIL_INFO {
    Long ownerId;
    std::string ownerName;
    s32 ownerLevel = 0;
    std::string chamberName;  // empty for none
    s32 interceptCount = 0, maxInterceptCount = 0;
    s32 remainTime = 0;            // milliseconds
    std::string guardName;         // empty for none
    s32 gold = 0, reputation = 0;  // won by an intercept
    s32 unusedValue1 = 0, unusedValue2 = 0;
    std::string messengerName;
    void wire(Wire& io) {
        io(ownerId, ownerName, ownerLevel, chamberName, interceptCount, maxInterceptCount, remainTime, guardName, gold,
           reputation, unusedValue1, unusedValue2, messengerName);
    }
};

struct GC_REFUSE_INVITE : EmptyBody {};

struct GC_ESCORT_ENCOURAGE {
    s32 encourageRate = 0;
    void wire(Wire& io) { io(encourageRate); }
};

/// The satellite bonus that a player has unlocked.
struct GC_ESCORT_SCENE_BUFF_SATELLITE {
    Long unlockerId;
    std::string unlockerName;
    s32 remainTime = 0;      // milliseconds
    s32 reputationRate = 0;  // per cent
    void wire(Wire& io) { io(unlockerId, unlockerName, remainTime, reputationRate); }
};

struct GC_ESCORT_SPEEDUP_RESULT {
    std::string text;  // shown beside the player's convoy
    s32 remainTime = 0;
    void wire(Wire& io) { io(text, remainTime); }
};

struct GC_ESCORT_SPEEDUP_TIPS {
    std::string text;
    void wire(Wire& io) { io(text); }
};

struct GC_ESCORT_OPEN_SATELLITE_TIPS {
    std::string text;
    void wire(Wire& io) { io(text); }
};

/// When the reputation bonus applies.
struct GC_ESCORT_PRIZE_ADD_TIME_PERIOD_HINT {
    std::string text;
    void wire(Wire& io) { io(text); }
};

/// How large the reputation bonus is.
struct GC_ESCORT_PRIZE_ADD_RATE_HINT {
    std::string text;
    void wire(Wire& io) { io(text); }
};

}  // namespace gc

GC_DECODER(EscortGCMessage, GC_ESCORT_SCENE_INFO, GC_SHOW_ESCORT_DIALOG, GC_ADD_ESCORT_LOGS,
           GC_SHOW_ESCORT_INVITE_DIALOG, GC_SHOW_ESCORTOR_DETAIL_INFO, GC_REFUSE_INVITE, GC_ESCORT_ENCOURAGE,
           GC_ESCORT_SCENE_BUFF_SATELLITE, GC_ESCORT_SPEEDUP_RESULT, GC_ESCORT_SPEEDUP_TIPS,
           GC_ESCORT_OPEN_SATELLITE_TIPS, GC_ESCORT_PRIZE_ADD_TIME_PERIOD_HINT, GC_ESCORT_PRIZE_ADD_RATE_HINT);
