/*
 * Decodes the messages behind the jewelry alliance page: its full state, the outcome of a fight
 * and the stone offers. The first two share several fields, such as the button states and the next
 * stage hint, but each has its own layout. Each wire method fixes the order in which its fields
 * are taken from the stream.
 */
#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/JewelAllianceData.h"

namespace gc {

struct GC_OPEN_JEWELRYALLIANCE {
    std::vector<JewelryAllanceCrossingInfoData> floors;
    std::vector<JewelryAllanceMapInfoData> stages;  // of the current floor
    s32 currentFloor = 0;                           // from 1
    s32 unusedValue1 = 0;
    std::string stageName;
    s32 stageNumber = 0;
    std::string opponentName;
    s32 bagSpaceLeft = 0, rawStones = 0;
    std::vector<JewelryAllancePrizeInfoData> prizes;
    s32 exp = 0;
    s32 fightButtonState = 0;    // 0 none, 1 fight, 2 automatic fight, 3 next stage, 4 next stage disabled
    s32 refreshButtonState = 0;  // 0 hidden, 1 enabled, 2 disabled
    s32 unusedValue2 = 0;
    std::string nextStageHint;
    void wire(Wire& io) {
        // Neighbours of the same type, such as bagSpaceLeft and rawStones, would still decode if
        // swapped here, only with their values exchanged.
        io(floors, stages, currentFloor, unusedValue1, stageName, stageNumber, opponentName, bagSpaceLeft, rawStones,
           prizes, exp, fightButtonState, refreshButtonState, unusedValue2, nextStageHint);
    }
};

/// The log of one fight. The button states are those of the page.
struct GC_JEWELRYALLIANCE_BATTLE {
    s32 currentFloor = 0;
    s32 autoFighting = 0;  // 1 running
    // Sent apart from currentFloor, so do not assume that the two are equal.
    s32 prizeFloor = 0;
    std::vector<JewelryAllanceBattleLogInfoData> stonesWon;
    s32 exp = 0, bagSpaceLeft = 0, fightButtonState = 0, refreshButtonState = 0;
    s32 allFloorsDone = 0;  // 1 yes
    std::string nextStageHint;
    void wire(Wire& io) {
        // Here exp comes before bagSpaceLeft, the reverse of GC_OPEN_JEWELRYALLIANCE, so the
        // argument lists cannot be copied from one to the other.
        io(currentFloor, autoFighting, prizeFloor, stonesWon, exp, bagSpaceLeft, fightButtonState, refreshButtonState,
           allFloorsDone, nextStageHint);
    }
};

struct GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL {
    std::vector<JewelryAllanceActivityInfoData> offers;
    void wire(Wire& io) { io(offers); }
};

}  // namespace gc

GC_DECODER(JewelryallanceGCMessage, GC_OPEN_JEWELRYALLIANCE, GC_JEWELRYALLIANCE_BATTLE,
           GC_JEWELRYALLIANCE_ACTIVITY_PICKUPSTONE_PANAL);
