#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/DiceData.h"
#include "net/message/data/MoneyBond.h"

namespace gc {

/// The personal dice game.
struct GC_OPEN_FORTUNE_PANEL {
    s32 luck = 0, practice = 0, shakes = 0, reshakes = 0;
    std::string rules;
    std::string speech;  // what the secretary says
    void wire(Wire& io) { io(luck, practice, shakes, reshakes, rules, speech); }
};

struct GC_FORTUNE_ROLL_DICE {
    s32 kind = 0;  // 1 a new roll, 2 after a change of luck, 3 a stored result
    std::string resultTitle;
    std::vector<Die> dice;
    std::vector<MoneyBond> rewards;
    std::string buttonLabel;
    void wire(Wire& io) { io(kind, resultTitle, dice, rewards, buttonLabel); }
};

}  // namespace gc

GC_DECODER(FortuneGCMessage, GC_OPEN_FORTUNE_PANEL, GC_FORTUNE_ROLL_DICE);
