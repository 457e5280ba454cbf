#include "handler/RewardHandler.h"

#include "shell/events/HudEvents.h"
#include "shell/events/RewardEvents.h"

/// The phone's face takes the tiers whether it shows or not; the tablet's window only while it shows.
void RewardHandler::GC_DAY_CHONG_REWARD(const gc::GC_DAY_CHONG_REWARD& message) {
    NResponder::dispatch(ApplicationCMD::MONTH_RECHARGE_REWARD, message);
}

void RewardHandler::GC_DAY_CHONG_REWARD_CASE(const gc::GC_DAY_CHONG_REWARD_CASE& message) {
    NResponder::dispatch(ApplicationCMD::MONTH_RECHARGE_REWARD_CASE, message);
}

void RewardHandler::GC_REWARD_HAS_REWARD(const gc::GC_REWARD_HAS_REWARD& message) {
    NResponder::dispatch(ApplicationCMD::MAIN_SCENE_BUTTON_MEIRI_FANLI_EFFECT, message.hasReward);
}

void RewardHandler::GC_REWARD_OVERTIME_HINT(const gc::GC_REWARD_OVERTIME_HINT& message) {
    NResponder::dispatch(ApplicationCMD::MONTH_RECHARGE_REWARD_OVERTIME_HINT, message.text);
}
