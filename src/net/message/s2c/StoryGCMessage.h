/*
 * Two story messages: one carries the list of stories, the other the lines of a talk, with its
 * type ahead of them on the wire.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/StoryData.h"

namespace gc {

struct GC_STORY_LIST {
    std::vector<StoryInfoData> stories;
    void wire(Wire& io) { io(stories); }
};

struct GC_STORY_DETAIL {
    s32 talkType = 0;  // a `TalkType`
    std::vector<StoryDetailInfoData> lines;
    void wire(Wire& io) { io(talkType, lines); }
};

}  // namespace gc

GC_DECODER(StoryGCMessage, GC_STORY_LIST, GC_STORY_DETAIL);
