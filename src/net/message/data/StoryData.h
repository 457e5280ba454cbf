#pragma once

#include "net/base/Wire.h"

struct StoryInfoData {
    s32 storyId = 0;
    std::string name;
    void wire(Wire& io) { io(storyId, name); }
};

/// A spoken line of the dialogue before or after a fight.
struct StoryDetailInfoData {
    s32 storyId = 0;
    std::string humanName, storyDetail;  // the speaker and the words
    s32 secretaryPhotoId = 0;
    s32 showType = 0;  // 1 the speaker stands on the left, else on the right
    void wire(Wire& io) { io(storyId, humanName, storyDetail, secretaryPhotoId, showType); }
};
