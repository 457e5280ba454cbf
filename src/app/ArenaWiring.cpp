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
    anchor<WebDuiShouList>("WebDuiShouList").member("LastItem", &WebDuiShouList::LastItem);
}

/// The end of a duel goes back to the arena at once.
void openArena(const Opening& opening) {
    if (opening.by == Opening::By::Back) return Doors::move(FaceType::FACE_JINGJICHANG, opening);
    LinkManager::jumpTo(FaceType::FACE_JINGJICHANG);
    Doors::checkGuide(opening);
}

constexpr LinkManager::Row links[] = {
    {11,
     [](const LinkManager::Arguments&) {
         Doors::openByLink(FaceType::FACE_JINGJICHANG, 11, {.guide = MainFuncButtonType::JINGJICHANG});
     }},
    {20, &Doors::follow<FaceType::FACE_JINGJICHANG, 20>},
};

constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::ARENA,
     .phone = [] { Doors::open(FaceType::FACE_JINGJICHANG, {.by = Opening::By::Back}); }},
};

constexpr Door doors[] = {{FaceType::FACE_JINGJICHANG, &openArena}};

constexpr FunctionRow functions[] = {
    {Bar::Upper, MainFuncButtonType::JINGJICHANG, 16, "ipadMainsceneJingJiChang", "webMainsceneJingJiChang",
     FunctionRow::guide | FunctionRow::badge, &openArena},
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
