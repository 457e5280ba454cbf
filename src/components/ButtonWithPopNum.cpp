#include "components/ButtonWithPopNum.h"

#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "utils/TextUtils.h"

namespace {

constexpr Point phonePlace{30, -11}, tabletPlace{36, -8};
constexpr double numberLift = 0.6;

int textSize() {
    if (!GameConfig::isAndroid()) return GameConfig::isPhone() ? 26 : 14;
    static const int scaled = std::min(28, toInt(20 * GameConfig::width_Efficient));
    return scaled;
}

}  // namespace

ButtonWithPopNum::ButtonWithPopNum() {
    setTouchable(false);
    setChildrenTouchable(false);
}

void ButtonWithPopNum::build() {
    const bool phone = GameConfig::isPhone();
    badge_ = add(make<Sprite>(), phone ? phonePlace : tabletPlace);
    badge_->setVisible(false);
    background_ = badge_->add(
        make<Bitmap>(EmbedResource::getEmbedResource(phone ? "mainCanGetPrizeNum" : "webMainCanGetPrizeNum")));
    number_ = badge_->add(
        TextUtils::createTextField("", {.size = textSize(), .color = 0xFFFFFF, .align = Align::Center, .bold = true}));
}

void ButtonWithPopNum::handlePrizeNum(int count, bool capped) {
    count_ = count;
    badge_->setVisible(hasPrize());
    if (!hasPrize()) return;
    number_->setText(capped && count > MaxNumLimit ? std::string(MaxNumShow) : std::to_string(count));
    number_->setPosition((background_->width() - number_->width()) / 2,
                         (background_->height() - number_->height()) / 2 - numberLift);
}

void ButtonWithPopNum::resetPosition(int x, int y) { badge_->setPosition(x, y); }
