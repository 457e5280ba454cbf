/*
 * Decodes the world map's city lists and the dialog of a single city. The first page and the later
 * pages share the same start, but only the paged message names its page.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/MapPointData.h"
#include "net/message/data/WorldMapData.h"

namespace gc {

/// The first page of the world map.
struct GC_SHOW_SCENE_LIST {
    s32 unusedValue = 0;
    std::vector<SceneInfoData> cities;
    void wire(Wire& io) { io(unusedValue, cities); }
};

struct GC_SHOW_CITY_SCENE_DLG {
    s32 sceneId = 0;
    // Four strings in a row: swapping two would still decode, but into the wrong fields.
    std::string cityName, unusedText, description, moveCondition;
    std::vector<FuncInfoData> functions;
    void wire(Wire& io) { io(sceneId, cityName, unusedText, description, moveCondition, functions); }
};

struct GC_SHOW_SCENE_LIST_PAGEING {
    s32 unusedValue = 0;
    std::vector<SceneInfoData> cities;
    // Subtract 1 for a zero-based index: page 3 is index 2.
    s32 page = 0;  // from 1
    void wire(Wire& io) { io(unusedValue, cities, page); }
};

}  // namespace gc

GC_DECODER(SceneGCMessage, GC_SHOW_SCENE_LIST, GC_SHOW_CITY_SCENE_DLG, GC_SHOW_SCENE_LIST_PAGEING);
