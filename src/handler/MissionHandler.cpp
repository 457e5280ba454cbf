/*
 * Feeds the campaign maps. Stages, enemies and draw counts go out as commands, the current stage
 * and the route also go into TuiTuModelLocator, and the stage tip answers its request through
 * AskedTips.
 */
#include "handler/MissionHandler.h"

#include "model/ModelWriter.h"
#include "model/TuiTuModelLocator.h"
#include "net/MessageType.h"
#include "shell/events/HudEvents.h"
#include "shell/events/MapEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsContent.h"

namespace {

constexpr int eliteMap = 1;

}  // namespace

void MissionHandler::GC_ENTER_MISSION_STAGE(const gc::GC_ENTER_MISSION_STAGE& message) {
    // Stored before the dispatch, so a listener that reads the current map finds this stage.
    TuiTuModelLocator::edit(ModelWriter())->currentMapData = message.stage;
    NResponder::dispatch(ApplicationCMD::TUITU_MAP_INFO, message);
}

void MissionHandler::GC_MISSION_ENEMY_INFO(const gc::GC_MISSION_ENEMY_INFO& message) {
    NResponder::dispatch(ApplicationCMD::TUITU_GUANQIA_INFO, message);
}

void MissionHandler::GC_MISSION_TIPS_INFO(const gc::GC_MISSION_TIPS_INFO& message) {
    AskedTips::answer(MessageType::GC_MISSION_TIPS_INFO, TipsContent::getGuanQiaInfo(message.enemy, message.drops),
                      {.width = TipsContent::guanQiaTipsWidth(), .margin = 10, .extraHeight = 30, .leading = 5});
}

void MissionHandler::GC_GET_ROUTE(const gc::GC_GET_ROUTE& message) {
    // The target is recorded before the map opens. With type 1, stage 3 and enemy 7, the model is
    // led to those three and then the elite map comes up. A type other than 0 or 1 is recorded but
    // opens no map.
    TuiTuModelLocator::edit(ModelWriter())->leadTo({message.missionType, message.stageId, message.enemyId});
    if (message.missionType == 0) Doors::open(FaceType::FACE_MISSION_MAP, {.data = Opening::Data::Held});
    if (message.missionType == eliteMap) Doors::open(FaceType::FACE_JINGYINGMAP, {.data = Opening::Data::Held});
}

void MissionHandler::GC_ENTER_MISSION_STAGE_FUNC(const gc::GC_ENTER_MISSION_STAGE_FUNC& message) {
    // Only type 1 goes to the elite map; every other type is announced to the normal one.
    NResponder::dispatch(message.missionType == eliteMap ? ApplicationCMD::JING_YING_TUITU_MAP_NEW_FUNCTION_OPEN
                                                         : ApplicationCMD::TUITU_MAP_NEW_FUNCTION_OPEN,
                         message.marks);
}

void MissionHandler::GC_MISSION_DRAW_NUM(const gc::GC_MISSION_DRAW_NUM& message) {
    NResponder::dispatch(ApplicationCMD::TAN_PAN_TIMES_CHANGE, message.count);
}
