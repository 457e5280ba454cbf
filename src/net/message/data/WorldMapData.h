#pragma once

#include "net/base/Wire.h"

/// A city of the world map.
struct SceneInfoData {
    s32 id = 0;
    s16 typeId = 0;
    std::string name, image;
    std::string mpaTips;  // its description
    s16 allianceId = 0;
    s32 index = 0;
    void wire(Wire& io) { io(id, typeId, name, image, mpaTips, allianceId, index); }
};

/// A lot of a business district.
struct CityInfoData {
    s32 isSpace = 0;  // 1 free
    Long humanUUId;   // the holder
    std::string humanName;
    s32 photo = 0;  // the building
    s32 pos = 0;    // 1 to 16
    s32 allianceId = 0, isAvoidWar = 0;
    s32 incomeRate = 0;  // bonus in per cent
    void wire(Wire& io) { io(isSpace, humanUUId, humanName, photo, pos, allianceId, isAvoidWar, incomeRate); }
};
