#pragma once

#include "net/message/s2c/FeedcatGCMessage.h"

/// The fortune cat, and the blessing that feeding it gives the player.
struct FeedcatHandler {
    static void GC_FEED_CAT_PANNEL_CONTENT(const gc::GC_FEED_CAT_PANNEL_CONTENT& message);
    static void GC_HUMAN_BENIFIT(const gc::GC_HUMAN_BENIFIT& message);
};
