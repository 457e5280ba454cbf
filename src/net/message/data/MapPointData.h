#pragma once

#include "net/base/Wire.h"

/// A business centre on the trade map.
struct SilveroreInfoData {
    s16 silveroreIndex = 0;  // from 1
    s8 isMine = 0;
    s8 isRushing = 0;  // a rush harvest is under way
    std::string humanName, silveroreImage;
    s32 canShowHumanName = 0;
    void wire(Wire& io) { io(silveroreIndex, isMine, isRushing, humanName, silveroreImage, canShowHumanName); }
};

/// A button in the window of a city, a district lot or a business centre.
struct FuncInfoData {
    std::string title;
    s16 typeId = 0;  // sent back when it is pressed
    s16 index = 0;
    s32 isAvailable = 0;
    std::string desc, aboutInfo;
    void wire(Wire& io) { io(title, typeId, index, isAvailable, desc, aboutInfo); }
};
