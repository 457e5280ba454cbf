#pragma once

#include "net/message/s2c/StoryGCMessage.h"

/// The dialogues spoken around a fight.
struct StoryHandler {
    static void GC_STORY_LIST(const gc::GC_STORY_LIST&) {}
    static void GC_STORY_DETAIL(const gc::GC_STORY_DETAIL& message);
};
