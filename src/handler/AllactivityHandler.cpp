/*
 * Routes the server's messages about the recharge events to the screens that show them. The list
 * of events goes straight to its window through `Doors::shown`; every other message becomes a
 * signal on the bus, told apart by its command. Nothing is stored here, so a screen that needs an
 * earlier page has to keep it itself or have it sent again.
 */
#include "handler/AllactivityHandler.h"

#include "shell/events/HudEvents.h"
#include "shell/events/RewardEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/recharge/IRechargeActivityMainPanel.h"

using namespace ApplicationCMD;

/// Opens the window, or hands the one that shows its new tabs; an empty list closes it.
void AllactivityHandler::GC_ALL_ACTIVITY_LIST(const gc::GC_ALL_ACTIVITY_LIST& message) {
    // The window is asked for even when the list is empty: emptiness is not tested here but left
    // to `setData`.
    const auto window = Doors::shown<IRechargeActivityMainPanel>(PanelType::PANEL_RECHARGE_ACTIVITY);
    // Without a window the list is dropped, since no model holds it for later.
    if (window) window->setData(message.activities);
}

void AllactivityHandler::GC_ALL_ACTIVITY_PRIZE_NUM_UPDATE(const gc::GC_ALL_ACTIVITY_PRIZE_NUM_UPDATE& message) {
    NResponder::dispatch(UPDATE_TITLE_REWARD_NUM, message.activityId, message.prizeNum);
}

void AllactivityHandler::GC_ACTIVITY_CHARGE_PRIZE(const gc::GC_ACTIVITY_CHARGE_PRIZE& message) {
    // The cast hands over the message as a `ReturnEventPage`, the same type that the consume event
    // sends, so only the command tells the two apart.
    NResponder::dispatch(RECHARGE_RETURN_GIFT_SHOW, static_cast<const gc::ReturnEventPage&>(message));
}

void AllactivityHandler::GC_ACTIVITY_CONSUME_PRIZE(const gc::GC_ACTIVITY_CONSUME_PRIZE& message) {
    NResponder::dispatch(COST_RETURN_GIFT_SHOW, static_cast<const gc::ReturnEventPage&>(message));
}

void AllactivityHandler::GC_ACTIVITY_CHARGE_PRIZE_UPDATE(const gc::GC_ACTIVITY_CHARGE_PRIZE_UPDATE& message) {
    // Both kinds of tier update share `ReturnTierUpdate` in the same way; a new field outside that
    // type would not reach the listeners.
    NResponder::dispatch(UPDATE_RECHARGE_RETURN_GIFT_SHOW, static_cast<const gc::ReturnTierUpdate&>(message));
}

void AllactivityHandler::GC_ACTIVITY_CONSUME_PRIZE_UPDATE(const gc::GC_ACTIVITY_CONSUME_PRIZE_UPDATE& message) {
    NResponder::dispatch(UPDATE_COST_RETURN_GIFT_SHOW, static_cast<const gc::ReturnTierUpdate&>(message));
}

void AllactivityHandler::GC_ACTIVITY_SCORE_PRIZE(const gc::GC_ACTIVITY_SCORE_PRIZE& message) {
    NResponder::dispatch(SCORE_EXCHANGE_GIFT_SHOW, message);
}

void AllactivityHandler::GC_ACTIVITY_SCORE_PRIZE_UPDATE(const gc::GC_ACTIVITY_SCORE_PRIZE_UPDATE& message) {
    // Only the changed part travels here, while the lottery's update below is sent whole.
    NResponder::dispatch(UPDATE_SCORE_EXCHANGE_GIFT_SHOW, message.changed);
}

void AllactivityHandler::GC_ACTIVITY_SCORE_LOTTERY_PRIZE(const gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE& message) {
    NResponder::dispatch(SCORE_REWARD_SHOW, message);
}

void AllactivityHandler::GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE(
    const gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE& message) {
    NResponder::dispatch(UPDATE_SCORE_REWARD_SHOW, message);
}

void AllactivityHandler::GC_ACTIVITY_ALL_PRIZE(const gc::GC_ACTIVITY_ALL_PRIZE& message) {
    NResponder::dispatch(ACTIVITY_REWARD_BUTTON_STATE, message.hasReward, message.unusedValue);
}

void AllactivityHandler::GC_ACTIVITY_ALL_CHANGE(const gc::GC_ACTIVITY_ALL_CHANGE&) {
    // The message's content is not read: its arrival alone asks for the closing.
    NResponder::dispatch(CLOSE_RECHARGE_ACTIVITY);
}

/// The count on the HUD's events button.
void AllactivityHandler::GC_FUNC_SHOW_NUM_EFFECT(const gc::GC_FUNC_SHOW_NUM_EFFECT& message) {
    // The count is the second argument here, after `unusedValue`; `ACTIVITY_REWARD_BUTTON_STATE`
    // above has its meaningful value first. Listeners depend on this order.
    NResponder::dispatch(RECHARGE_ACTIVITY_TIMES_CHANGE, message.unusedValue, message.count);
}
