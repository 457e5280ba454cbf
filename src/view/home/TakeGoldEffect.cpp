/*
 * Plays the sparkle over the company building and turns a tap on it into a withdrawal request.
 * `look` picks the sheet, the places and the timing for the running tree, and the other methods
 * read from it. The frames come from outside through `setSource`, which needs the effect that
 * `build` makes.
 */
#include "view/home/TakeGoldEffect.h"

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/events/CompanyEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/contracts/CompanyScreens.h"

namespace {

constexpr Point phoneCoinStart{-106, -40}, tabletCoinStart{70, 10};

Point phoneCoins(const TakeGoldEffect& effect) {
    // The offset is divided by the layout scale before the conversion: at a scale of 2, -106, -40
    // becomes -53, -20 in the effect's own coordinates.
    return effect.localToGlobal(phoneCoinStart * (1 / GameConfig::layoutScale()));
}
Point tabletCoins(const TakeGoldEffect& effect) {
    // Here the scale is applied to the converted stage point, not to the offset.
    return effect.localToGlobal(tabletCoinStart) * deviceLook().pointerScale();
}

struct Look {
    const char* sheet;
    Point place, sheetOffset;
    int frameTime;
    bool drawsAtOnce;  // the effect draws its first frame as it shows
    bool endsWithTap;  // a tap takes the effect off; the tablet's plays on until the cool-down starts
    Point (*coinStart)(const TakeGoldEffect&);  // where the coins fly from, on the stage
};
constexpr Look phoneLook{.sheet = "phonetakeGoldEffect",
                         .place = {190, 180},
                         .sheetOffset = {0, 0},
                         .frameTime = 100,
                         .drawsAtOnce = true,
                         .endsWithTap = true,
                         .coinStart = &phoneCoins};
constexpr Look tabletLook{.sheet = "takeGoldEffect",
                          .place = {0, 0},
                          .sheetOffset = {80, 140},
                          .frameTime = 50,
                          .drawsAtOnce = false,
                          .endsWithTap = false,
                          .coinStart = &tabletCoins};

const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

// Static, so the sheet can be named before there is an effect to show it.
std::string TakeGoldEffect::sheetName() { return look().sheet; }

void TakeGoldEffect::build() {
    effect_ = make<Effect>(this);
    effect_->setOffsetPostion(look().sheetOffset.x, look().sheetOffset.y);
    setPosition(look().place);
    container_->addChild(this);
}

void TakeGoldEffect::show() {
    constexpr bool endsWithABattle = false;
    effect_->show(Effect::forEver, Effect::onTop, look().frameTime, {}, endsWithABattle);
    // Without this the phone's first frame would wait for the effect's next update.
    if (look().drawsAtOnce) effect_->update();
    container_->addChild(this);
}

void TakeGoldEffect::tapItem(Event&) {
    // The start goes out before the request, so the home face already holds it when the gold
    // changes. It must also be read before `dispose`, while the effect still has its place on the
    // stage.
    NResponder::dispatch(ApplicationCMD::COMPANY_TAKE_GOLD_FLAG, TakeGoldFlag::Tapped, coinStart());
    if (const auto emergency = PanelManager::getInstance()->getPanelByType<IEmergencyPanel>(PanelType::PANEL_EMERGENCY))
        emergency->answered = nullptr;  // an emergency of the map's collection leaves the player on the map
    CompanyCGMessage::CG_WITHDRAW();
    if (look().endsWithTap) dispose();
}

Point TakeGoldEffect::coinStart() const { return look().coinStart(*this); }
