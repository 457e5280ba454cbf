/*
 * Declares the entry points for the personal dice and their result.
 */
#pragma once

#include "net/message/s2c/FortuneGCMessage.h"

struct FortuneHandler {
    static void GC_OPEN_FORTUNE_PANEL(const gc::GC_OPEN_FORTUNE_PANEL& message);
    static void GC_FORTUNE_ROLL_DICE(const gc::GC_FORTUNE_ROLL_DICE& message);
};
