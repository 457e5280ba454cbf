/*
 * Routes pack messages to the mall, the login pack window, the models and the bus. Lists go to a
 * window if Doors::shown yields one, while states and counts are written to a model. A taken login
 * pack asks for the list anew, which GC_CONLOGIN_PRIZE_LIST then handles.
 */
#include "handler/PrizeHandler.h"

#include "model/MallModel.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/PrizeCGMessage.h"
#include "shell/events/HudEvents.h"
#include "shell/events/MallEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IMallPanel.h"
#include "view/mall/IContinuePrizePanel.h"

void PrizeHandler::GC_PRIZE_LIST(const gc::GC_PRIZE_LIST& message) {
    if (const auto mall = Doors::shown<MallDoor, IMallPanel>(MallDoor::Way::AsItIs))
        mall->showPresentList(message.prizes);
}

void PrizeHandler::GC_PRIZE_SUCCESS(const gc::GC_PRIZE_SUCCESS& message) {
    // Only the id is sent on, so listeners have to find the pack by it.
    NResponder::dispatch(ApplicationCMD::PRIZE_TAKEN, message.uniqueId);
}

void PrizeHandler::GC_PRIZE_EXIST(const gc::GC_PRIZE_EXIST&) {}

void PrizeHandler::GC_CONLOGIN_PRIZE_EXIST(const gc::GC_CONLOGIN_PRIZE_EXIST& message) {
    PlayerDataLocator::edit(ModelWriter())->setLoginPackState(message.state);
}

void PrizeHandler::GC_CONLOGIN_PRIZE_LIST(const gc::GC_CONLOGIN_PRIZE_LIST& message) {
    // Noted in the model before the window is looked for, so the days are kept even when there is
    // none.
    PlayerDataLocator::edit(ModelWriter())->loginPacksListed(message.days);
    const auto window = Doors::shown<IContinuePrizePanel>(PanelType::PANEL_CONTINUE_PRIZE);
    if (window) window->setData(message.prizes, message.days);
}

void PrizeHandler::GC_GET_CONLOGIN_PRIZE(const gc::GC_GET_CONLOGIN_PRIZE&) { PrizeCGMessage::CG_CONLOGIN_PRIZE_LIST(); }

void PrizeHandler::GC_CAN_GET_PRIZE_NUM(const gc::GC_CAN_GET_PRIZE_NUM& message) {
    // The model comes first, so a listener that reads packCount during the event finds the new
    // number.
    MallModel::edit(ModelWriter())->packCount = message.count;
    NResponder::dispatch(ApplicationCMD::CAN_GET_PRIZE_NUM_POP, message.count);
}
