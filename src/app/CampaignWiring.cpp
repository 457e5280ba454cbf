#include "app/Feature.h"
#include "components/Button.h"
#include "components/MissionGoEffect.h"
#include "handler/MissionHandler.h"
#include "model/ModelWriter.h"
#include "model/TuiTuModelLocator.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/campaign/MapPoint.h"
#include "view/campaign/MissionMap.h"
#include "view/campaign/MissionMapFace.h"

namespace {

void addAnchors() {
    anchor<MissionMapFace>("MissionMapFace");
    anchor<MissionMap>("MissionMap")
        .member("mapPoints", &MissionMapBase::mapPoints)
        .member("startBar", &MissionMapBase::startBar)
        .member("goEffect", &MissionMapBase::goEffect)
        .member("firstDoneMap", &MissionMap::firstDoneMap);
}

constexpr LinkManager::Row links[] = {
    {.code = 23, .follow = &Doors::follow<FaceType::FACE_MISSION_MAP>},
};

constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::MISSION,
     .phone = [] { Doors::open(FaceType::FACE_MISSION_MAP, {.by = Opening::By::Back}); },
     .tablet = nullptr,
     .prompt = true},
    {.battleType = BattleType::SPECIAL_MISSION, .phone = [] { BattleReturns::showFace(FaceType::FACE_JINGYINGMAP); }},
};

constexpr FaceScene scenes[] = {{.face = FaceType::FACE_MISSION_MAP, .scene = UnitManager::Scene::Figures},
                                {.face = FaceType::FACE_JINGYINGMAP, .scene = UnitManager::Scene::Figures}};

/// The end of a battle goes back to the map at once; every other way jumps to it.
void openMissionMap(const Doorway& way, const Opening& opening) {
    if (opening.by == Opening::By::Back) return way.move(FaceType::FACE_MISSION_MAP, opening);
    way.move(FaceType::FACE_MISSION_MAP, {.move = Opening::Move::JumpOn});
}
/// The elite map, the upper bar's elite button's and the mission route's of the elite kind: it jumps in, and the end of
/// its battles goes back to it at once.
void openEliteMap(const Doorway& way, const Opening& opening) {
    if (opening.by == Opening::By::Back) return way.move(FaceType::FACE_JINGYINGMAP, opening);
    way.move(FaceType::FACE_JINGYINGMAP, {.move = Opening::Move::JumpOn});
}
constexpr Door doors[] = {
    {.key = FaceType::FACE_MISSION_MAP, .open = &openMissionMap},
    {.key = FaceType::FACE_JINGYINGMAP, .open = &openEliteMap},
};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::MISSION_MAP,
     .index = 14,
     .phoneSkin = "ipadMainsceneTanPan",
     .tabletSkin = "webMainsceneTanPan",
     .traits = FunctionRow::guide | FunctionRow::badge,
     .open = &Doors::to<FaceType::FACE_MISSION_MAP>},
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::JINGYING_MAP,
     .index = 15,
     .phoneSkin = "ipadMainsceneJingYingFuBen",
     .tabletSkin = "webMainsceneJingYingFuBen",
     .traits = FunctionRow::guide,
     .open = &Doors::to<FaceType::FACE_JINGYINGMAP>},
};

const Feature campaign{"campaign",
                       {
                           .screens =
                               [](const ScreenRows& add) {
                                   add.face<MissionMapFace, WebMissionMapFace>(FaceType::FACE_MISSION_MAP);
                                   add.face<JingYingMapFace, WebJingyingMapFace>(FaceType::FACE_JINGYINGMAP);
                               },
                           .doors = doors,
                           .functions = functions,
                           .anchors = &addAnchors,
                           .messages = [](const MessageRows& add) { add.family<MissionGCMessage, MissionHandler>(); },
                           .links = links,
                           .battleReturns = returns,
                           .faceScenes = scenes,
                           .forgetRole = [](bool) { TuiTuModelLocator::edit(ModelWriter())->clear(); },
                       }};

}  // namespace
