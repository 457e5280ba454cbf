/*
 * Joins the arena to the rest of the game through one Feature: its screens, door, HUD button,
 * links, messages and guide names. The HUD button, both links and the end of a duel all ask for
 * FACE_JINGJICHANG, and that door's openArena() decides how the face is entered.
 */
#include "app/Feature.h"
#include "handler/ArenaHandler.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/arena/DuiShouList.h"
#include "view/arena/JingJiChangFace.h"

namespace {

void addAnchors() {
    anchor<DuiShouList>("DuiShouList")
        .member("dataGot", &DuiShouList::dataGot)
        .member("LastItem", &DuiShouList::LastItem);
    // The tablet's list offers LastItem only; dataGot is listed for the phone's list alone.
    anchor<WebDuiShouList>("WebDuiShouList").member("LastItem", &WebDuiShouList::LastItem);
}

/// The end of a duel goes back to the arena at once.
void openArena(const Doorway& way, const Opening& opening) {
    // The return from a duel sets AsItWas, and its opening is handed on whole.
    if (opening.wayBack == Opening::WayBack::AsItWas) return way.move(FaceType::FACE_JINGJICHANG, opening);
    // A new Opening replaces the given one, so nothing but JumpOn gets to move(); a field that
    // should last beyond this point has to be copied here.
    way.move(FaceType::FACE_JINGJICHANG, {.move = Opening::Move::JumpOn});
}

constexpr LinkManager::Row links[] = {
    {.code = 11,
     .follow =
         [](const LinkManager::Arguments&) {
             // Link 11 names the HUD button as its guide, while link 20 opens the same face
             // without one.
             Doors::open(FaceType::FACE_JINGJICHANG, {.guide = MainFuncButtonType::JINGJICHANG});
         }},
    {.code = 20, .follow = &Doors::follow<FaceType::FACE_JINGJICHANG>},
};

// AsItWas is what sends this opening down the first branch of openArena(). Without it the end of a
// duel would enter by JumpOn like a press on the button.
constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::ARENA,
     .phone = [] { Doors::open(FaceType::FACE_JINGJICHANG, {.wayBack = Opening::WayBack::AsItWas}); }},
};

constexpr Door doors[] = {
    {.key = FaceType::FACE_JINGJICHANG, .open = &openArena},
};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::JINGJICHANG,
     .index = 16,
     .phoneSkin = "ipadMainsceneJingJiChang",
     .tabletSkin = "webMainsceneJingJiChang",
     .traits = FunctionRow::guide | FunctionRow::badge,
     .open = &Doors::to<FaceType::FACE_JINGJICHANG>},
};

const Feature arena{
    "arena",
    {
        .screens =
            [](const ScreenRows& add) { add.face<JingJiChangFace, WebJingJiChangFace>(FaceType::FACE_JINGJICHANG); },
        .doors = doors,
        .functions = functions,
        .anchors = &addAnchors,
        .messages = [](const MessageRows& add) { add.family<ArenaGCMessage, ArenaHandler>(); },
        .links = links,
        .battleReturns = returns,
    }};

}  // namespace
