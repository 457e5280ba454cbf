/*
 * Writes the arena's standing, attempts, ranking, bonuses and battle reports into
 * `JingJiChangModelLocator`. The global message, the notice and the count go out on the bus
 * instead and are not kept here, so a listener gets them from the signal alone.
 */
#include "handler/ArenaHandler.h"

#include "model/JingJiChangModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/events/ArenaEvents.h"
#include "shell/events/HudEvents.h"

namespace {

// Fetches the locator anew for each write, through the `ModelWriter` that `edit` takes, so no
// pointer to it is held between messages.
JingJiChangModelLocator* arena() { return JingJiChangModelLocator::edit(ModelWriter()); }

}  // namespace

void ArenaHandler::GC_SHOW_ARENA_PANEL(const gc::GC_SHOW_ARENA_PANEL& message) {
    arena()->setMyInfoAndDuishouList(message);
}

void ArenaHandler::GC_BUY_CHALLENGE_TIME(const gc::GC_BUY_CHALLENGE_TIME& message) {
    arena()->addTiaoZhanTimes(message.challengeTimes, message.maxChallengeTimes);
}

void ArenaHandler::GC_ARENA_TOP_RANK_LIST(const gc::GC_ARENA_TOP_RANK_LIST& message) {
    arena()->setPaiHangBang(message.ranking);
}

void ArenaHandler::GC_ARENA_TOP_BONUS_LIST(const gc::GC_ARENA_TOP_BONUS_LIST& message) {
    arena()->setBonusList(message.bonuses);
}

void ArenaHandler::GC_ARENA_BATTLE_REPORT_HISTORY_LIST(const gc::GC_ARENA_BATTLE_REPORT_HISTORY_LIST& message) {
    arena()->setZhanBao(message.reports);
}

void ArenaHandler::GC_ARENA_GLOBAL_MESSAGE(const gc::GC_ARENA_GLOBAL_MESSAGE& message) {
    NResponder::dispatch(ApplicationCMD::ARENA_GLOBAL_MESSAGE, message.text);
}

void ArenaHandler::GC_ARENA_BONUS(const gc::GC_ARENA_BONUS& message) {
    arena()->setMyArenaBonus(message.id, message.bonus, message.time);
}

// Received and deliberately without effect: neither the model nor the bus hears of it.
void ArenaHandler::GC_OPEN_RANK_BONUS(const gc::GC_OPEN_RANK_BONUS&) {}

void ArenaHandler::GC_UPDATE_NOTICE(const gc::GC_UPDATE_NOTICE& message) {
    NResponder::dispatch(ApplicationCMD::ARENA_NOTICE, message.text);
}

void ArenaHandler::GC_ARENA_NUM_SHOW(const gc::GC_ARENA_NUM_SHOW& message) {
    // Only the number is sent; the locator is not touched.
    NResponder::dispatch(ApplicationCMD::JING_JI_CHANG_NUM_CHANGE, message.count);
}
