/*
 * Defines the messages that show a page of a district with its lots, the window of one lot, and
 * the lines of a log.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/MapPointData.h"
#include "net/message/data/WorldMapData.h"

namespace gc {

struct GC_SHOW_DISTRICT {
    s32 sceneId = 0;
    std::string name;
    s32 page = 0, pageCount = 0;
    std::vector<CityInfoData> lots;
    void wire(Wire& io) { io(sceneId, name, page, pageCount, lots); }
};

/// The window of one lot.
struct GC_SHOW_CITY_DLG {
    Long holderId;
    std::string holderName;  // empty when vacant
    // Has to be read between the name and the logo, or the texts after it would be misread.
    s32 unusedValue = 0;
    std::string logo, leaveWord;
    s32 pos = 0;             // the lot's number
    // A span, not a clock time: 90000 is a minute and a half.
    s32 protectionTime = 0;  // milliseconds left
    s32 incomeRate = 0;      // percent
    std::vector<FuncInfoData> functions;
    void wire(Wire& io) {
        io(holderId, holderName, unusedValue, logo, leaveWord, pos, protectionTime, incomeRate, functions);
    }
};

struct GC_DISTRICT_UPDATE_LOG {
    std::vector<std::string> lines;
    void wire(Wire& io) { io(lines); }
};

}  // namespace gc

GC_DECODER(DistrictGCMessage, GC_SHOW_DISTRICT, GC_SHOW_CITY_DLG, GC_DISTRICT_UPDATE_LOG);
