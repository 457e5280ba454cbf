#pragma once

#include "net/message/s2c/NewguycostGCMessage.h"

/// The spending guide of new players.
struct NewguycostHandler {
    static void GC_NEW_GUY_COST_PANEL(const gc::GC_NEW_GUY_COST_PANEL& message);
};
