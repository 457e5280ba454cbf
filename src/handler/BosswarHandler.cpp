/*
 * Sends the boss battle's messages along three paths: the full state to the window, passing
 * changes to the bus, and the reward flag, ranking and automatic attack into
 * `ActivityModelLocator` with a signal after each write.
 */
#include "handler/BosswarHandler.h"

#include "model/ActivityModelLocator.h"
#include "model/ModelWriter.h"
#include "shell/NResponder.h"
#include "shell/events/BossEvents.h"
#include "shell/events/HudEvents.h"
#include "view/boss/IBossBattlePanel.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

/// The state of the battle: the window comes up, or stays up, and takes it.
void BosswarHandler::GC_OPEN_BOSSWAR_DLG(const gc::GC_OPEN_BOSSWAR_DLG& message) {
    if (const auto boss = Doors::shown<IBossBattlePanel>(PanelType::PANEL_BOSS_BATTLE)) boss->initPanelMsg(message);
}

// Not stored, so the signal is the only way the health gets from here to a screen.
void BosswarHandler::GC_BOSS_BLOOD(const gc::GC_BOSS_BLOOD& message) {
    NResponder::dispatch(ApplicationCMD::BOSS_HEALTH, message);
}

void BosswarHandler::GC_WAR_ENCOURAGE(const gc::GC_WAR_ENCOURAGE& message) {
    NResponder::dispatch(ApplicationCMD::BOSS_INSPIRE, message);
}

// Received without effect.
void BosswarHandler::GC_ATTACK_BOSS(const gc::GC_ATTACK_BOSS&) {}

void BosswarHandler::GC_IS_DRAW_REWARD(const gc::GC_IS_DRAW_REWARD& message) {
    // Has to precede the signal, which carries no value of its own.
    ActivityModelLocator::edit(ModelWriter())->isPresent = message.hasReward;
    NResponder::dispatch(ApplicationCMD::BOSS_BATTLE_PRESENT_BUTTON);
}

void BosswarHandler::GC_IS_START_BOSSWAR(const gc::GC_IS_START_BOSSWAR&) {}

void BosswarHandler::GC_BOSS_RANK(const gc::GC_BOSS_RANK& message) {
    // The whole ranking is kept as well as sent, so it can still be read after the signal has
    // passed.
    ActivityModelLocator::edit(ModelWriter())->bossRank = message;
    NResponder::dispatch(ApplicationCMD::BOSS_RANK, message);
}

void BosswarHandler::GC_BOSS_JOIN(const gc::GC_BOSS_JOIN& message) {
    // Only `canAutoAttack` is kept, while the signal carries the full message.
    ActivityModelLocator::edit(ModelWriter())->bossAutoOffer = message.canAutoAttack;
    NResponder::dispatch(ApplicationCMD::BOSS_AUTO_ATTACK, message);
}
