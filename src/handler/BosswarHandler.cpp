#include "handler/BosswarHandler.h"

#include "handler/ShownScreens.h"
#include "model/ActivityModelLocator.h"
#include "shell/NResponder.h"
#include "shell/events/HudEvents.h"
#include "view/boss/BossBattlePanel.h"
#include "view/common/frame/PanelManager.h"

namespace {

constexpr PanelType key = PanelType::PANEL_BOSS_BATTLE;

/// Made if need be, and not shown: the unasked messages fill it in the background.
Ref<BossBattlePanelBase> window() { return PanelManager::getInstance()->getPanelByType<BossBattlePanelBase>(key); }

}  // namespace

void BosswarHandler::GC_OPEN_BOSSWAR_DLG(const gc::GC_OPEN_BOSSWAR_DLG& message) {
    auto shown = shownPanel<BossBattlePanelBase>(key);
    if (!shown || !shown->inShow()) shown = PanelManager::getInstance()->showPanel<BossBattlePanelBase>(key);
    if (shown) shown->initPanelMsg(message);
}

void BosswarHandler::GC_BOSS_BLOOD(const gc::GC_BOSS_BLOOD& message) {
    if (const auto panel = window()) panel->bossDropBlood(message.hpAfterHits);
}

void BosswarHandler::GC_WAR_ENCOURAGE(const gc::GC_WAR_ENCOURAGE& message) {
    if (const auto panel = window())
        panel->encourageEffect(message.encourageRate, message.unusedValue, message.canEncourage);
}

void BosswarHandler::GC_ATTACK_BOSS(const gc::GC_ATTACK_BOSS&) {}

void BosswarHandler::GC_IS_DRAW_REWARD(const gc::GC_IS_DRAW_REWARD& message) {
    ActivityModelLocator::getInstance()->isPresent = message.hasReward;
    NResponder::dispatch(ApplicationCMD::BOSS_BATTLE_PRESENT_BUTTON);
}

void BosswarHandler::GC_IS_START_BOSSWAR(const gc::GC_IS_START_BOSSWAR&) {}

void BosswarHandler::GC_BOSS_RANK(const gc::GC_BOSS_RANK& message) {
    if (const auto panel = window()) panel->setRankList(message.ownDamage, message.ownPercentage, message.ranking);
}

void BosswarHandler::GC_BOSS_JOIN(const gc::GC_BOSS_JOIN& message) {
    if (const auto panel = window()) panel->setAutoCheck(message.canAutoAttack);
}
