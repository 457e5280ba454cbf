#include "app/Feature.h"
#include "handler/EscortHandler.h"
#include "model/HuHangModelLocator.h"
#include "model/ModelWriter.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "view/escort/HuHangFace.h"
#include "view/escort/HuHangPanel.h"

namespace {

/// Every way into the lane that asks for it clears the speed-up flag first, or the answer would not bring the lane
/// up; the answer brings it up at once. An escort battle's return asks for the lane before it shows the face, and a
/// way back only shows it.
void enterEscort(const Doorway& way, const Opening& opening) {
    if (opening.wayBack == Opening::WayBack::AsItWas) return way.move(FaceType::FACE_HUHANG, opening);
    if (opening.data == Opening::Data::Held) return void(way.open(FaceType::FACE_HUHANG, {.immediate = true}));
    HuHangModelLocator::edit(ModelWriter())->chooseSpeedUp(HuHangModelLocator::SpeedUp::None);
    EscortCGMessage::CG_ENTER_ESCORT_SCENE();
    if (opening.wayBack == Opening::WayBack::Afresh) way.move(FaceType::FACE_HUHANG, opening);
}
constexpr Door doors[] = {
    {.key = FaceType::FACE_HUHANG, .open = &enterEscort},
};

constexpr FunctionRow functions[] = {
    {.bar = Bar::Upper,
     .id = MainFuncButtonType::HUHANG,
     .index = 20,
     .phoneSkin = "ipadMainSceneHuhang",
     .tabletSkin = "webMainSceneHuhang",
     .traits = FunctionRow::guide,
     .open = &Doors::to<FaceType::FACE_HUHANG>},
};

/// With the dialog of the escort's preparation.
void prepareEscort(const LinkManager::Arguments& arguments) {
    Doors::follow<FaceType::FACE_HUHANG>(arguments);
    EscortCGMessage::CG_REQUEST_ESCORT_DIALOG();
}

using Doors::follow;
constexpr LinkManager::Row links[] = {
    {.code = 29, .follow = &prepareEscort},
    {.code = 46, .follow = &prepareEscort},
    {.code = 35, .follow = &follow<FaceType::FACE_HUHANG>},
    {.code = 44, .follow = &follow<FaceType::FACE_HUHANG>},
    {.code = 45, .follow = &follow<FaceType::FACE_HUHANG>},
};

constexpr BattleReturns::Row returns[] = {
    {.battleType = BattleType::HUSONG,
     .phone = [] { Doors::open(FaceType::FACE_HUHANG, {.wayBack = Opening::WayBack::Afresh}); }},
};

const Feature escort{"escort",
                     {
                         .screens =
                             [](const ScreenRows& add) {
                                 add.face<HuHangFace, WebHuHangFace>(FaceType::FACE_HUHANG);
                                 add.panel<HuHangPanel, WebHuHangPanel>(PanelType::PANEL_HUHANG);
                             },
                         .doors = doors,
                         .functions = functions,
                         .messages = [](const MessageRows& add) { add.family<EscortGCMessage, EscortHandler>(); },
                         .links = links,
                         .battleReturns = returns,
                     }};

}  // namespace
