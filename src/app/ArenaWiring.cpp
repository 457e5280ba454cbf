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

void openArena(const LinkManager::Arguments&) { LinkManager::jumpTo(FaceType::FACE_JINGJICHANG); }

constexpr LinkManager::Row links[] = {
    {11,
     [](const LinkManager::Arguments& arguments) {
         openArena(arguments);
         LinkManager::checkGuide(MainFuncButtonType::JINGJICHANG);
     }},
    {20, &openArena},
};

constexpr BattleReturns::Row returns[] = {
    {BattleType::ARENA, [] { BattleReturns::showFace(FaceType::FACE_JINGJICHANG); }},
};

const Feature arena{
    "arena",
    {
        .screens =
            [](const ScreenRows& add) { add.face<JingJiChangFace, WebJingJiChangFace>(FaceType::FACE_JINGJICHANG); },
        .anchors = &addAnchors,
        .messages = [](const MessageRows& add) { add.family<ArenaGCMessage, ArenaHandler>(); },
        .links = links,
        .battleReturns = returns,
    }};

}  // namespace
