/*
 * Declares the one entry point for the chamber's dice.
 */
#pragma once

#include "net/message/s2c/GoodfortuneGCMessage.h"

struct GoodfortuneHandler {
    static void GC_GOOD_FORTUNE_PANNEL(const gc::GC_GOOD_FORTUNE_PANNEL& message);
};
