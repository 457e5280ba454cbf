/*
 * Defines the messages for passing one secretary's progress to another: the buttons, the two lists
 * to choose from, the details, the costs with their gains, and an empty signal of success.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/HeritageData.h"
#include "net/message/data/MoneyBond.h"

namespace gc {

struct GC_HERITAGE_BUTTON {
    std::vector<Heritage> buttons;
    void wire(Wire& io) { io(buttons); }
};

struct GC_HERITAGE_SECRETARY_LIST {
    // Both lists have the same type, so swapping them in `wire` would compile and silently
    // exchange the roles.
    std::vector<SecretaryGeneral> passers, receivers;
    s32 diamondOption = 0;                    // 1 offered
    s32 diamondPercent = 0, diamondCost = 0;  // the share passed with that option, and its price
    Long passerId, receiverId;                // chosen at opening; zero for none
    void wire(Wire& io) { io(passers, receivers, diamondOption, diamondPercent, diamondCost, passerId, receiverId); }
};

struct GC_HERITAGE_SECRETARY_DETAIL {
    std::vector<SecretaryDataDetail> secretaries;
    void wire(Wire& io) { io(secretaries); }
};

/// What the chosen heritage costs and gives.
struct GC_HERITAGE_SECRETARY_MONEY {
    std::vector<MoneyBond> costs;
    s32 negotiationGain = 0, refuteGain = 0, confidenceGain = 0;
    // These three stand before `levelGain` on the wire; without them it would take the value of
    // the first.
    s32 unusedValue1 = 0, unusedValue2 = 0, unusedValue3 = 0;
    s32 levelGain = 0;
    void wire(Wire& io) {
        io(costs, negotiationGain, refuteGain, confidenceGain, unusedValue1, unusedValue2, unusedValue3, levelGain);
    }
};

struct GC_HERITAGE_SECRETARY_SUCCESS : EmptyBody {};

}  // namespace gc

GC_DECODER(HeritageGCMessage, GC_HERITAGE_BUTTON, GC_HERITAGE_SECRETARY_LIST, GC_HERITAGE_SECRETARY_DETAIL,
           GC_HERITAGE_SECRETARY_MONEY, GC_HERITAGE_SECRETARY_SUCCESS);
