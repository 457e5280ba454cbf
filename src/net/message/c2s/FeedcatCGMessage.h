/*
 * Asks for the contents of the fortune cat's panel, and feeds it a chosen food type.
 */
#pragma once

#include "net/base/Sender.h"

/// The fortune cat.
struct FeedcatCGMessage final : private Sending {
    static void CG_FEED_CAT_PANNEL_CONTENT() { send(MessageType::CG_FEED_CAT_PANNEL_CONTENT); }
    static void CG_FEED_ACTION(s32 foodType) { send(MessageType::CG_FEED_ACTION, foodType); }
};
