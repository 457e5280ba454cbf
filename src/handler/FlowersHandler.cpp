/*
 * Routes flower messages to the giving window, the records window or the bus, and stores nothing
 * in a model. The giving window takes its main data and its bunches through one shared helper,
 * while the gifts go in by the panel's own opener.
 */
#include "handler/FlowersHandler.h"

#include "shell/events/FriendEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/friends/FlowersPanel.h"
#include "view/friends/IFlowersPanel.h"
#include "view/friends/IFlowersRecords.h"

namespace {

// May return null, so callers check before use.
Ref<IFlowersPanel> openFlowers() { return Doors::shown<IFlowersPanel>(PanelType::PANEL_SEND_FLOWER); }

}  // namespace

void FlowersHandler::GC_OPEN_FLOWERSPNAL(const gc::GC_OPEN_FLOWERSPNAL& message) {
    if (const auto window = openFlowers()) window->setData(message);
}

void FlowersHandler::GC_OPEN_FLOWERSPNAL_DATA(const gc::GC_OPEN_FLOWERSPNAL_DATA& message) {
    FlowersPanelBase::openWithGifts(message.gifts);
}

void FlowersHandler::GC_OPEN_FLOWERSPNAL_INFO(const gc::GC_OPEN_FLOWERSPNAL_INFO& message) {
    if (const auto window = openFlowers()) window->showFlowerType(message.bunches);
}

void FlowersHandler::GC_OPEN_FLOWERSLOGPANAL(const gc::GC_OPEN_FLOWERSLOGPANAL& message) {
    if (const auto log = Doors::shown<IFlowersRecords>(PanelType::PANEL_FLOWER_RECORDS)) log->showPanelMsg(message);
}

// A further page goes over the bus and, unlike the log's first message, opens no window.
void FlowersHandler::GC_FLOWERS_LOGPAGES(const gc::GC_FLOWERS_LOGPAGES& message) {
    NResponder::dispatch(ApplicationCMD::FLOWER_LOG_PAGE, message);
}

void FlowersHandler::GC_FLOWERSPNAL_UPDATE(const gc::GC_FLOWERSPNAL_UPDATE& message) {
    NResponder::dispatch(ApplicationCMD::FLOWER_TOTAL, message);
}
