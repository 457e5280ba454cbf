/*
 * Joins the campaign's map and the elite map to the game, with their screens, doors, HUD buttons,
 * guide names and messages. A button press goes through Doors to openMap(), which enters the map
 * of its key; link 23 leads to the campaign's map as well. When a battle is over, the table of
 * returns picks the map by battle type: MISSION goes to FACE_MISSION_MAP and SPECIAL_MISSION to
 * FACE_JINGYINGMAP.
 */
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
    // The three members of MissionMapBase and the one of MissionMap form the steps of a guide
    // inside the map; the face above is only a start.
    anchor<MissionMap>("MissionMap")
        .member("mapPoints", &MissionMapBase::mapPoints)
        .member("startBar", &MissionMapBase::startBar)
        .member("goEffect", &MissionMapBase::goEffect)
        .member("firstDoneMap", &MissionMap::firstDoneMap);
}

// Only the campaign's map has a link code; the elite map is entered by its button or after its
// battles.
constexpr LinkManager::Row links[] = {
    {.code = 23, .follow = &Doors::follow<FaceType::FACE_MISSION_MAP>},
};

/// The end of a battle goes back to its map at once, the campaign's with the battle's tutorial prompt.
constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::MISSION,
     .phone = [] { BattleReturns::back(FaceType::FACE_MISSION_MAP); },
     .tablet = nullptr,
     .prompt = true},
    {.battleType = BattleType::SPECIAL_MISSION, .phone = [] { BattleReturns::back(FaceType::FACE_JINGYINGMAP); }},
};

// Both maps need a row, since a scene is tied to a face and not to the feature.
constexpr FaceScene scenes[] = {{.face = FaceType::FACE_MISSION_MAP, .scene = UnitManager::Scene::Figures},
                                {.face = FaceType::FACE_JINGYINGMAP, .scene = UnitManager::Scene::Figures}};

/// The campaign's map and the elite map, the upper bar's buttons' and the mission route's: they jump in, and the end
/// of their battles goes back to them at once.
template <FaceType map>
void openMap(const Doorway& way, const Opening& opening) {
    // An opening that asks for the way back as it was is passed on unchanged, with all its fields.
    if (opening.wayBack == Opening::WayBack::AsItWas) return way.move(map, opening);
    // In all other cases a new Opening with JumpOn alone is used, so a guide or another field of
    // the given one does not get to move().
    way.move(map, {.move = Opening::Move::JumpOn});
}
// The key and the template argument have to name the same face. If they differed, a request for
// one map would open the other.
constexpr Door doors[] = {
    {.key = FaceType::FACE_MISSION_MAP, .open = &openMap<FaceType::FACE_MISSION_MAP>},
    {.key = FaceType::FACE_JINGYINGMAP, .open = &openMap<FaceType::FACE_JINGYINGMAP>},
};

// Both buttons stand in the upper bar and can be the aim of a guide, but only the campaign's has
// the badge trait. Each opens its map through the door of that face and so by way of openMap().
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

// The campaign's model is cleared whenever the role is forgotten, for the same role as for
// another, because the flag is not looked at.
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
