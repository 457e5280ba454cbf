#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CommonItem.h"
#include "net/message/data/GateInfo.h"

namespace gc {

struct GC_SVROAD_PANEL {
    std::vector<GateInfo> gates;
    void wire(Wire& io) { io(gates); }
};

/// The state of the duel at a gate.
struct GC_SVROAD_GATE_PANEL {
    s32 gameId = 0;
    s32 allIn = 0;  // 1 ticked
    std::vector<Ref<CommonItem>> rewardPool;
    std::string bossName;
    s32 bossHp = 0, playerHp = 0;
    s32 buyHpCost = 0;  // diamonds
    void wire(Wire& io) {
        io(gameId, allIn, each(rewardPool, &CommonItem::wireTemplate), bossName, bossHp, playerHp, buyHpCost);
    }
};

/// The result of a bout.
struct GC_SVROAD_GAME_RESULT {
    GC_SVROAD_GATE_PANEL duel;  // after the bout
    s32 playerGesture = 0, bossGesture = 0, hpLost = 0;
    s32 passed = 0;   // 1: the gate is passed
    s32 outcome = 0;  // 1 won, 2 drawn, else lost
    void wire(Wire& io) { io(duel, playerGesture, bossGesture, hpLost, passed, outcome); }
};

struct GC_GATEPANEL_EXIT : EmptyBody {};

/// Acknowledges an operation of the duel.
struct GC_REPLY_CLIENT : EmptyBody {};

}  // namespace gc

GC_DECODER(SiliconvalleyroadGCMessage, GC_SVROAD_PANEL, GC_SVROAD_GATE_PANEL, GC_SVROAD_GAME_RESULT, GC_GATEPANEL_EXIT,
           GC_REPLY_CLIENT);
