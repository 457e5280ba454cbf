/*
 * Registers the district map and the world map: faces, point windows, anchors, messages, link
 * codes and the return from a district battle. The ways to the district map pass through
 * ZoneMapDoor, which turns the caller's reason into a move: a jump, a slide or whatever a way back
 * brings along. A link may also ask the server for a certain district once the door has been used.
 */
#include "app/Feature.h"
#include "components/Button.h"
#include "handler/DistrictHandler.h"
#include "handler/SceneHandler.h"
#include "net/message/c2s/DistrictCGMessage.h"
#include "platform/display/Shape.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/common/maps/ZoneMap.h"
#include "view/contracts/ZoneMapScreens.h"
#include "view/zonemap/WebWorldMap.h"
#include "view/zonemap/WebWorldMapFace.h"
#include "view/zonemap/WebZoneMap.h"
#include "view/zonemap/WorldMapFace.h"
#include "view/zonemap/WorldMapPointInfoPanel.h"
#include "view/zonemap/ZoneMapFace.h"
#include "view/zonemap/ZonePointInfoPanel.h"

// The business districts and the world map.

namespace {

// Makes parts of the maps reachable by name. Phone and tablet classes are registered separately,
// each under its own string.
void addAnchors() {
    anchor<ZoneMapFace>("ZoneMapFace").member("worldMapButton", &ZoneMapFace::worldMapButton);
    anchor<WebZoneMapFace>("WebZoneMapFace").member("worldMapButton", &WebZoneMapFace::worldMapButton);
    anchor<ZoneMap>("ZoneMap").member("area", &ZoneMap::area);
    anchor<WebZoneMap>("WebZoneMap").member("area", &WebZoneMap::area);
    anchor<WorldMapFace>("WorldMapFace").member("mapList", &WorldMapFace::mapList);
    // The page goes straight to ReflectUtil and not through anchor like its neighbours: only its
    // points are made addressable by name here.
    ReflectUtil::Addressable<WorldPage>("WorldPage").member("points", &WorldPage::points);
    anchor<WebWorldMap>("WebWorldMap").member("pointArr", &WebWorldMap::pointArr);
    // The phone's member name starts with an underscore and the tablet's does not, so a path
    // written for one does not fit the other.
    anchor<WorldMapPointInfoPanel>("WorldMapPointInfoPanel").member("_btnArray", &WorldMapPointInfoPanel::_btnArray);
    anchor<WebWorldMapPointInfoPanel>("WebWorldMapPointInfoPanel")
        .member("btnArray", &WebWorldMapPointInfoPanel::btnArray);
}

}  // namespace

void ZoneMapDoor::open(Way how, const Opening& opening) {
    // The opening is captured by reference and is often a temporary of the caller, so enter has to
    // run this function before it returns; keeping it for later would need a copy.
    enter(opening, [how, &opening](const Doorway& way) {
        // A way back passes the caller's opening on whole. The other ways build a new one holding
        // only the move, so a guide set by the caller reaches enter but not this move.
        if (how == Way::Back) return way.move(FaceType::FACE_ZONE_MAP, opening);
        way.move(FaceType::FACE_ZONE_MAP,
                 {.move = how == Way::AtOnce ? Opening::Move::JumpOn : Opening::Move::SlideOn});
    });
}

namespace {

/// A scene and its page: "3-7-2".
void showDistrict(const LinkManager::Arguments& arguments) {
    // For "3-7-2" the code is 3 and the arguments are 7 and 2, so district 7, 2 is requested. A
    // third argument, as in "3-7-2-1", makes the link do nothing. Fewer than two pass this check,
    // and number is still asked for both positions.
    if (arguments.size() > 2) return;
    // The map is opened before the request is sent, so it has been asked for by the time the
    // server's answer comes.
    ZoneMapDoor::open(ZoneMapDoor::Way::AtOnce);
    DistrictCGMessage::CG_SHOW_DISTRICT(LinkManager::number(arguments, 0), LinkManager::number(arguments, 1));
}

constexpr LinkManager::Row links[] = {
    {.code = 3, .follow = &showDistrict},
    {.code = 7,
     .follow =
         [](const LinkManager::Arguments&) {
             // Unlike code 3, this link slides the map in and names the map's button as the guide.
             ZoneMapDoor::open(ZoneMapDoor::Way::SlidingIn, {.guide = MainFuncButtonType::ZONE_MAP});
         }},
};

// The default Opening is used here, as the row has none of its own to pass on.
constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::ZONE, .phone = [] { ZoneMapDoor::open(ZoneMapDoor::Way::Back); }},
};

constexpr Door doors[] = {
    Doors::named<ZoneMapDoor>(),
};

// The button jumps whatever move its opening holds, because the Way decides the move; the opening
// itself still reaches enter.
constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::ZONE_MAP,
     .index = 17,
     .phoneSkin = "ipadMainsceneDiTu",
     .tabletSkin = "webMainsceneDiTu",
     .traits = FunctionRow::guide,
     .open = [](const Opening& opening) { ZoneMapDoor::open(ZoneMapDoor::Way::AtOnce, opening); }},
};

const Feature zonemap{
    "zonemap",
    {
        .screens =
            [](const ScreenRows& add) {
                add.face<ZoneMapFace, WebZoneMapFace>(FaceType::FACE_ZONE_MAP);
                add.face<WorldMapFace, WebWorldMapFace>(FaceType::FACE_WORLD_MAP);
                add.panel<ZonePointInfoPanel, WebZonePointInfoPanel>(PanelType::PANEL_ZONE_POINT);
                add.panel<WorldMapPointInfoPanel, WebWorldMapPointInfoPanel>(PanelType::PANEL_WORLD_POINT);
            },
        .doors = doors,
        .functions = functions,
        .anchors = &addAnchors,
        .messages =
            [](const MessageRows& add) {
                // Two families feed this feature, one for the districts and one for the scenes,
                // each with its own handler.
                add.family<DistrictGCMessage, DistrictHandler>();
                add.family<SceneGCMessage, SceneHandler>();
            },
        .links = links,
        .battleReturns = returns,
    }};

}  // namespace
