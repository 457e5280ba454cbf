/*
 * Fills the escort model from scene, set-up, encouragement and satellite messages, and sends logs,
 * refusals, speed-up results and prize hints over the bus. Where a screen reads the model, the
 * model is written before the screen is opened or refreshed. Tips are given as answers that name
 * the message type they belong to.
 */
#include "handler/EscortHandler.h"

#include "lang/Texts.h"
#include "model/HuHangModelLocator.h"
#include "model/ModelWriter.h"
#include "net/MessageType.h"
#include "platform/Clock.h"
#include "shell/events/EscortEvents.h"
#include "shell/events/HudEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsContent.h"
#include "view/escort/EscortInvitation.h"
#include "view/escort/IHuHangPanel.h"

namespace {

constexpr int interceptText = 172;  // Intercept
constexpr int convoyTipsWidth = 235;

HuHangModelLocator* escort() { return HuHangModelLocator::edit(ModelWriter()); }

// Shared by the speed-up and satellite tips, which differ only in type and text. The reply has to
// be the type of the message being handled.
void answerTips(int reply, const std::string& markup) {
    AskedTips::answer(reply, markup, {.width = TipsContent::escortTipsWidth()});
}

}  // namespace

// The model is filled first, because the opening passes no scene data along.
void EscortHandler::GC_ESCORT_SCENE_INFO(const gc::GC_ESCORT_SCENE_INFO& message) {
    escort()->setHuhangInfo(message);
    // The lane redraws itself while it is shown; the answer to an opener brings it up.
    Doors::open(FaceType::FACE_HUHANG, {.data = Opening::Data::Held});
}

// setData() takes no argument, so the window depends on the model having been written before it.
void EscortHandler::GC_SHOW_ESCORT_DIALOG(const gc::GC_SHOW_ESCORT_DIALOG& message) {
    escort()->setHuhangPanelInfo(message);
    if (const auto window = Doors::shown<IHuHangPanel>(PanelType::PANEL_HUHANG)) window->setData();
}

void EscortHandler::GC_ADD_ESCORT_LOGS(const gc::GC_ADD_ESCORT_LOGS& message) {
    NResponder::dispatch(ApplicationCMD::ESCORT_LOGS, message.lines);
}

void EscortHandler::GC_SHOW_ESCORT_INVITE_DIALOG(const gc::GC_SHOW_ESCORT_INVITE_DIALOG& message) {
    EscortInvitation::ask(message);
}

/// The convoy that was pressed asked for this with its intercept button, which "ipad" leaves off the player's own.
void EscortHandler::GC_SHOW_ESCORTOR_DETAIL_INFO(const gc::GC_SHOW_ESCORTOR_DETAIL_INFO& message) {
    // The panel is moved to the left centre only when answer() reports success; otherwise its
    // position is left alone.
    if (AskedTips::answer(
            MessageType::GC_SHOW_ESCORTOR_DETAIL_INFO, TipsContent::getHuHangPlayerInfo(message),
            {.width = convoyTipsWidth, .leftLabel = tr(interceptText), .margin = 10, .extraHeight = 20, .leading = 5}))
        TipsPanel::getInstance()->setCenterPosition(TipsPanel::Which::Left);
}

// The message's content is not read, so listeners learn of a refusal but not whose it was.
void EscortHandler::GC_REFUSE_INVITE(const gc::GC_REFUSE_INVITE&) {
    NResponder::dispatch(ApplicationCMD::ESCORT_INVITE_REFUSED);
}

// Goes to the model alone; no bus signal is sent from here.
void EscortHandler::GC_ESCORT_ENCOURAGE(const gc::GC_ESCORT_ENCOURAGE& message) {
    escort()->setEncourageRate(message.encourageRate);
}

void EscortHandler::GC_ESCORT_SCENE_BUFF_SATELLITE(const gc::GC_ESCORT_SCENE_BUFF_SATELLITE& message) {
    // Clock::now() stamps the arrival, because remainTime was counted when the message was made.
    // Without the stamp a later reader could not tell how much of it has passed.
    escort()->setNavigate({message.unlockerName, message.remainTime, message.reputationRate, Clock::now()});
    // Sent once the buff is stored, with false for the convoy's effect on the main scene.
    NResponder::dispatch(ApplicationCMD::MAINSCENE_EFFECT_SHOW, MainSceneEffect::HuHang, false);
}

void EscortHandler::GC_ESCORT_SPEEDUP_RESULT(const gc::GC_ESCORT_SPEEDUP_RESULT& message) {
    NResponder::dispatch(ApplicationCMD::ESCORT_SPEEDUP, message.text, message.remainTime);
}

void EscortHandler::GC_ESCORT_SPEEDUP_TIPS(const gc::GC_ESCORT_SPEEDUP_TIPS& message) {
    answerTips(MessageType::GC_ESCORT_SPEEDUP_TIPS, message.text);
}

void EscortHandler::GC_ESCORT_OPEN_SATELLITE_TIPS(const gc::GC_ESCORT_OPEN_SATELLITE_TIPS& message) {
    answerTips(MessageType::GC_ESCORT_OPEN_SATELLITE_TIPS, message.text);
}

// The period and the rate are both plain texts, so separate commands are what tells them apart.
void EscortHandler::GC_ESCORT_PRIZE_ADD_TIME_PERIOD_HINT(const gc::GC_ESCORT_PRIZE_ADD_TIME_PERIOD_HINT& message) {
    NResponder::dispatch(ApplicationCMD::ESCORT_PRIZE_TIME, message.text);
}

void EscortHandler::GC_ESCORT_PRIZE_ADD_RATE_HINT(const gc::GC_ESCORT_PRIZE_ADD_RATE_HINT& message) {
    NResponder::dispatch(ApplicationCMD::ESCORT_PRIZE_RATE, message.text);
}
