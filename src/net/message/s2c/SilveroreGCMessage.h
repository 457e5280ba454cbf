#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/MapPointData.h"

namespace gc {

/// A page of the trade map.
struct GC_SHOW_SILVERORE_LIST {
    s32 sceneId = 0;
    std::string title;
    s16 page = 0, pageCount = 0;
    std::vector<SilveroreInfoData> centres;
    void wire(Wire& io) { io(sceneId, title, page, pageCount, centres); }
};

/// The window of a business centre.
struct GC_SHOW_SILVERORE_DLG {
    s32 sceneId = 0;
    s16 page = 0, silveroreIndex = 0, output = 0;
    s32 timeLeft = 0;  // milliseconds
    Long unusedId;
    std::string occupierName;
    s16 occupierLevel = 0;
    std::string icon;
    s8 unusedFlag = 0;
    std::string hint;
    std::vector<FuncInfoData> buttons;  // one: attack; two: rush harvest, then give up
    void wire(Wire& io) {
        io(sceneId, page, silveroreIndex, output, timeLeft, unusedId, occupierName, occupierLevel, icon, unusedFlag,
           hint, buttons);
    }
};

}  // namespace gc

GC_DECODER(SilveroreGCMessage, GC_SHOW_SILVERORE_LIST, GC_SHOW_SILVERORE_DLG);
