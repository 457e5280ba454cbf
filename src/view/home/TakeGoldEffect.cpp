#include "view/home/TakeGoldEffect.h"

#include "model/CompanyModelLocator.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/events/CompanyEvents.h"

namespace {

struct Look {
    const char* sheet;
    Point place, sheetOffset;
    int frameTime;
};
constexpr Look phoneLook{"phonetakeGoldEffect", {190, 180}, {0, 0}, 100};
constexpr Look tabletLook{"takeGoldEffect", {0, 0}, {80, 140}, 50};
constexpr Point phoneCoinStart{-106, -40}, tabletCoinStart{70, 10};

const Look& look() { return GameConfig::isPhone() ? phoneLook : tabletLook; }

}  // namespace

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
    if (GameConfig::isPhone()) effect_->update();
    container_->addChild(this);
}

void TakeGoldEffect::tapItem(Event&) {
    NResponder::dispatch(ApplicationCMD::COMPANY_TAKE_GOLD_FLAG, TakeGoldFlag::Tapped, coinStart());
    CompanyModelLocator::getInstance()->SendCG_WiTHDRAW(0);
    // The tablet's plays on until the cool-down starts.
    if (GameConfig::isPhone()) dispose();
}

Point TakeGoldEffect::coinStart() const {
    if (GameConfig::isPhone()) return localToGlobal(phoneCoinStart * (1 / GameConfig::layoutScale()));
    return localToGlobal(tabletCoinStart) * (StageManager::isIpad3_4() ? 1 / StageManager::IPad3_4_scale : 1);
}
