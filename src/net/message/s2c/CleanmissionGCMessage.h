#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/SweepData.h"

namespace gc {

/// The set-up page of a repeated battle or a sweep.
struct GC_OPEN_CLEAN_MISSION_DLG {
    s32 kind = 0;  // 1 repeated battle, 2 sweep
    s32 stageIndex = 0;
    s32 timePerRound = 0;  // milliseconds
    s32 powerPerRound = 0, power = 0, maxRounds = 0;
    s32 hasLog = 0;  // 0 shows the short prompt and clears the log
    std::vector<CleanMissionTargetInfo> targets;
    void wire(Wire& io) { io(kind, stageIndex, timePerRound, powerPerRound, power, maxRounds, hasLog, targets); }
};

/// The progress of a running one.
struct GC_DOING_CLEAN_MISSION_DLG {
    s32 kind = 0;  // 1 repeated battle, 2 sweep
    s32 unusedValue = 0;
    std::string stageName;
    s32 timeLeft = 0;  // milliseconds
    s32 roundsLeft = 0, nextStageIndex = 0;
    s32 autoSell = 0;  // 1 ticked
    std::vector<CleanMissionTargetInfo> targets;
    CleanMissionBonusInfo lastRound;
    void wire(Wire& io) {
        io(kind, unusedValue, stageName, timeLeft, roundsLeft, nextStageIndex, autoSell, targets, lastRound);
    }
};

struct GC_STOP_CLEAN_MISSION : EmptyBody {};

/// The result of a blessing.
struct GC_BENIFIT {
    s32 id = 0, type = 0, result = 0;
    void wire(Wire& io) { io(id, type, result); }
};

}  // namespace gc

GC_DECODER(CleanmissionGCMessage, GC_OPEN_CLEAN_MISSION_DLG, GC_DOING_CLEAN_MISSION_DLG, GC_STOP_CLEAN_MISSION,
           GC_BENIFIT);
