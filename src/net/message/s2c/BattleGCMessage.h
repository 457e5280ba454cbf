#pragma once

#include "net/base/Decoder.h"

namespace gc {

struct GC_PLAY_BATTLE_REPORT {
    Long reportId;
    std::string report;  // JSON
    s32 endNow = 0;      // 1 lets the player skip to the result
    s32 unusedValue = 0;
    s32 backFaceType = 0;  // the face to return to; 0 leaves that to the kind of battle
    void wire(Wire& io) { io(reportId, report, endNow, unusedValue, backFaceType); }
};

/// The report of a group battle. The other fields are those of the plain report.
struct GC_PLAY_BATTLE_REPORT_COMPRESS {
    Long reportId;
    std::vector<s8> compressedReport;  // a zlib stream of JSON
    s32 endNow = 0, unusedValue = 0, backFaceType = 0;
    void wire(Wire& io) { io(reportId, compressedReport, endNow, unusedValue, backFaceType); }
};

}  // namespace gc

GC_DECODER(BattleGCMessage, GC_PLAY_BATTLE_REPORT, GC_PLAY_BATTLE_REPORT_COMPRESS);
