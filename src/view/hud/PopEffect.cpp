#include "view/hud/PopEffect.h"

#include "platform/Tween.h"
#include "utils/ColorUtil.h"
#include "view/common/links/LinkManager.h"

namespace {

constexpr double startScale = 0.18, overshoot = 1.04;
constexpr double growTime = 0.4, settleTime = 0.1, fadeTime = 0.3;  // seconds

}  // namespace

/// Where the picture stands at a scale, its lower right corner staying put.
Point PopEffect::cornerAt(double scale) const {
    const Rect size = picture_->localBounds();
    return Point{size.width, size.height} * (1 - scale);
}

void PopEffect::show() {
    setTouchable(false);
    picture_->setAlpha(0);
    picture_->setScale(startScale);
    picture_->setPosition(cornerAt(startScale));
    Tween::to(picture_, growTime)
        .scale(overshoot)
        .position(cornerAt(overshoot))
        .alpha(1)
        .replace()
        .onComplete({this, &PopEffect::settle});
}

void PopEffect::settle() {
    setTouchable(true);
    Tween::to(picture_, settleTime).scale(1).position({});
}

void PopEffect::hide() {
    const auto vanish = [this] {
        setTouchable(false);
        picture_->setScale(0);  // or it would still take the touches meant for the map
    };
    Tween::to(picture_, fadeTime).alpha(0).replace().onComplete({this, vanish});
}

void PopEffect::tapItem(Event&) { LinkManager::linkToQuestPanel(); }
void PopEffect::mouseOver(Event&) { ColorUtil::addColorRing(this); }
void PopEffect::mouseOut(Event&) { ColorUtil::removeColorRing(this); }
