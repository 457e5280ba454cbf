#pragma once

#include "net/base/Wire.h"

/// A kind of convoy on offer.
struct EscortMessengerInfoData {
    s32 id = 0;
    std::string name;
    s32 moneyBonus = 0, reputationBonus = 0;
    s32 escortTime = 0;  // milliseconds
    void wire(Wire& io) { io(id, name, moneyBonus, reputationBonus, escortTime); }
};

/// A convoy on the track. The screen counts `remainTime` down in place.
struct EscortorBaseInfoData : Object {
    Long playerId;
    std::string name;
    s32 messengerId = 0;                // its kind
    s32 remainTime = 0, totalTime = 0;  // milliseconds
    s16 img = 0;
    void wire(Wire& io) { io(playerId, name, messengerId, remainTime, totalTime, img); }
};

/// A friend who can assist.
struct EscortFriendInfoData {
    Long id;
    std::string name;
    s32 helpCount = 0;  // assists left
    void wire(Wire& io) { io(id, name, helpCount); }
};

/// A kind of convoy that can be called directly.
struct EscortCallInfoData {
    s32 id = 0;  // of an `EscortMessengerInfoData`
    s32 canCall = 0, callCost = 0;
    void wire(Wire& io) { io(id, canCall, callCost); }
};
