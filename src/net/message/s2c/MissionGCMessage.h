#pragma once

#include "net/base/Decoder.h"
#include "net/message/data/CampaignData.h"
#include "net/message/data/MissionEnemyData.h"

namespace gc {

struct GC_ENTER_MISSION_STAGE {
    MissionStageInfoData stage;
    std::vector<MissionStageInfoData> stagesBefore, stagesAfter;  // the nearest first
    std::vector<MissionEnemyInfoData> enemies;
    void wire(Wire& io) {
        io(stage, each(stagesBefore, &MissionStageInfoData::wireNeighbour),
           each(stagesAfter, &MissionStageInfoData::wireNeighbour), each(enemies, &MissionEnemyInfoData::wirePoint));
    }
};

/// A point of a stage map, for its window or its tooltip.
struct MissionEnemyDetails {
    MissionEnemyInfoData enemy;
    std::vector<DropItemInfo> drops;
    void wire(Wire& io) { io(enemy, drops); }
};

struct GC_MISSION_ENEMY_INFO : MissionEnemyDetails {};

struct GC_MISSION_TIPS_INFO : MissionEnemyDetails {};

/// The way to an enemy.
struct GC_GET_ROUTE {
    s32 missionType = 0;  // 0 normal map, 1 elite map
    s32 stageId = 0, enemyId = 0;
    s32 unusedValue1 = 0, unusedValue2 = 0, unusedValue3 = 0;
    std::string unusedText1, unusedText2;
    void wire(Wire& io) {
        io(missionType, stageId, enemyId, unusedValue1, unusedValue2, unusedValue3, unusedText1, unusedText2);
    }
};

struct GC_MISSION_BENIFIT {
    s32 unusedValue1 = 0, unusedValue2 = 0;
    std::string unusedText;
    s32 unusedValue3 = 0;
    void wire(Wire& io) { io(unusedValue1, unusedValue2, unusedText, unusedValue3); }
};

/// The marks on the points of a stage map.
struct GC_ENTER_MISSION_STAGE_FUNC {
    s16 missionType = 0;  // 1 elite map
    std::vector<MissionStageInfoAddFuncData> marks;
    void wire(Wire& io) { io(missionType, marks); }
};

/// The count on the HUD's campaign button.
struct GC_MISSION_DRAW_NUM {
    s32 count = 0;
    void wire(Wire& io) { io(count); }
};

}  // namespace gc

GC_DECODER(MissionGCMessage, GC_ENTER_MISSION_STAGE, GC_MISSION_ENEMY_INFO, GC_MISSION_TIPS_INFO, GC_GET_ROUTE,
           GC_MISSION_BENIFIT, GC_ENTER_MISSION_STAGE_FUNC, GC_MISSION_DRAW_NUM);
