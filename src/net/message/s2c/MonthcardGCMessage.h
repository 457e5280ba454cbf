#pragma once

#include "net/base/Decoder.h"

namespace gc {

struct GC_MOTH_CARD_PANEL {
    s32 canUse = 0;  // 1 enables the button
    std::string useHint;
    s32 canCollect = 0;  // 1 enables the button
    std::string collectHint;
    std::string daysLeftText, rechargeHint;  // mark-up
    void wire(Wire& io) { io(canUse, useHint, canCollect, collectHint, daysLeftText, rechargeHint); }
};

struct GC_MONTH_CARD_HAS_TASK {
    s32 hasTask = 0;  // 1 lights the HUD's button
    void wire(Wire& io) { io(hasTask); }
};

/// The time left on the card.
struct GC_MONTH_CARD_MSG_IN_CHARGE_PANEL {
    std::string text;
    void wire(Wire& io) { io(text); }
};

}  // namespace gc

GC_DECODER(MonthcardGCMessage, GC_MOTH_CARD_PANEL, GC_MONTH_CARD_HAS_TASK, GC_MONTH_CARD_MSG_IN_CHARGE_PANEL);
