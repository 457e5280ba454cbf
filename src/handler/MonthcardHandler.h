#pragma once

#include "net/message/s2c/MonthcardGCMessage.h"

/// The month card's window and the glow of its HUD button.
struct MonthcardHandler {
    static void GC_MOTH_CARD_PANEL(const gc::GC_MOTH_CARD_PANEL& message);
    static void GC_MONTH_CARD_HAS_TASK(const gc::GC_MONTH_CARD_HAS_TASK& message);
    static void GC_MONTH_CARD_MSG_IN_CHARGE_PANEL(const gc::GC_MONTH_CARD_MSG_IN_CHARGE_PANEL& message);
};
