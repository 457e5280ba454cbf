/*
 * Makes the reward buttons and shows each one while its reward waits. `fill` adds a button to a
 * layer, subscribes to its event and refreshes it once; after that each event leads to `refresh`,
 * which asks `waits` for the state and passes it to `setShown`. The state is read from the models,
 * from the button itself for the two 3v3 prizes, and from a flag kept here for the recharge
 * reward.
 */
#include "view/hud/PrizeSlots.h"

#include <algorithm>

#include "components/Pick.h"
#include "model/ActivityModelLocator.h"
#include "model/CEOBattleModel.h"
#include "model/PlayerDataLocator.h"
#include "shell/GameConfig.h"
#include "shell/events/HudEvents.h"
#include "shell/events/RewardEvents.h"

namespace {

using enum Prize;

// The values of `PlayerDataLocator::continueOnLinePresent`.
constexpr int packHidden = -1, packShown = 1, packCollectable = 2;

struct Look {
    bool fillsOnlineWhileHidden;  // the online reward's button takes its data even while no reward waits
    bool keepsListedPack;         // a pack that the server lists but that does not wait leaves its button as it is
};
constexpr Look phoneLook{.fillsOnlineWhileHidden = true, .keepsListedPack = true};
constexpr Look tabletLook{.fillsOnlineWhileHidden = false, .keepsListedPack = false};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

// The recharge reward has no entry because its event carries a state, so `fill` subscribes to it
// apart. Any other prize given to `fill` needs one, or `at` throws.
const std::map<Prize, BusEvent<>> refreshedOn{
    {Online, ApplicationCMD::ON_LINE_PRESENT},
    {LoginPack, ApplicationCMD::CONTINUE_ON_LINE_PRESENT},
    {Boss, ApplicationCMD::BOSS_BATTLE_PRESENT_BUTTON},
    {CeoBattle, ApplicationCMD::CEO_BATTLE_PRESENT_BUTTON},
    {CeoKuaFu, ApplicationCMD::CEO_BATTLE_KUA_FU_PRESENT_BUTTON},
    {CeoConsolation, ApplicationCMD::CEO_BATTLE_YGPZ_PRESENT_BUTTON},
    {CommonActive, ApplicationCMD::COMMON_ACTIVE_PRESENT},
    {Battle3v3, ApplicationCMD::BATTLE_3V3_PRESENT_BUTTON},
    {KuaFu3v3, ApplicationCMD::BATTLE_KUA_FU_3V3_PRESENT_BUTTON},
};

}  // namespace

// Returns null when the maker gives no button. Nothing is subscribed then, so `refresh` is not run
// for a prize without a button.
IPrizeButton* PrizeSlots::fill(Prize prize, Sprite* layer) {
    const Ref<IPrizeButton> made = IPrizeButton::makers[prize]();
    if (!made) return nullptr;
    buttons_[prize] = layer->add(made);
    // Hidden first, because `setShown` lists a button only when it goes from hidden to shown.
    made->setVisible(false);
    if (prize == RechargeActivity) {
        NResponder::add(ApplicationCMD::ACTIVITY_REWARD_BUTTON_STATE, this, [this](int state, int) {
            rechargeRewardWaits_ = state != 0;
            refresh(RechargeActivity);
        });
    } else {
        NResponder::add(refreshedOn.at(prize), this, [=, this] { refresh(prize); });
    }
    // Picks up a state that was already there before the subscription.
    refresh(prize);
    return made;
}

IPrizeButton* PrizeSlots::button(Prize prize) const {
    const auto found = buttons_.find(prize);
    return found == buttons_.end() ? nullptr : found->second.get();
}

bool PrizeSlots::waits(Prize prize) const {
    const PlayerDataLocator* player = PlayerDataLocator::getInstance();
    switch (prize) {
        case Online: return player->onLinePresent && player->onLinePresent->leftTimes != -1;
        case LoginPack:
            return player->continueOnLinePresent == packShown || player->continueOnLinePresent == packCollectable;
        case Boss: return ActivityModelLocator::getInstance()->isPresent == 1;
        case CeoBattle: return CEOBattleModel::canGetBattleReward == 1;
        case CeoKuaFu: return CEOBattleModel::canGetKuaFuBattleReward == 1;
        case CeoConsolation: return CEOBattleModel::canGetBattleYGPZReward == 1;
        case CommonActive: return player->commonActivePresent != 0;
        case Battle3v3:
        // Looks the button up, so these prizes have to be filled before they are asked about.
        case KuaFu3v3: return button(prize)->prizeWaits();
        case RechargeActivity: return rechargeRewardWaits_;
    }
    return false;
}

void PrizeSlots::refresh(Prize prize) {
    const PlayerDataLocator* player = PlayerDataLocator::getInstance();
    IPrizeButton* present = button(prize);
    const bool shown = waits(prize);
    if (prize == Online) {
        if (player->onLinePresent && (shown || look().fillsOnlineWhileHidden)) present->setData(*player->onLinePresent);
    } else if (prize == LoginPack) {
        if (shown) present->setCanGet(player->continueOnLinePresent == packCollectable);
        // With a value of 0 the phone returns here and leaves the button as it was, without a
        // `changed` signal, while the tablet goes on and hides it. At -1 both hide it.
        if (!shown && look().keepsListedPack && player->continueOnLinePresent != packHidden) return;
    } else {
        shown ? present->show() : present->hide();
    }
    setShown(present, shown);
}

void PrizeSlots::setShown(IPrizeButton* button, bool shown) {
    // Has to read the visibility before it is set below. A button shown twice in a row is listed
    // once, and `shown_` keeps the order in which the buttons appeared.
    if (shown && !button->visible()) shown_.push_back(button);
    if (!shown) std::erase_if(shown_, [=](const auto& one) { return one.get() == button; });
    button->setVisible(shown);
    changed.emit();
}
