/*
 * Keeps a button that opens the queue window and an effect that stands in for it: show() hides the
 * button, plays the effect, and shows the button again in the effect's callback.
 */
#include "view/hud/cooldown/CdQueueButtonInfo.h"

#include "components/Button.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace {

const std::string shakeSheet = "phoneQueueEffect";
constexpr Point shakeOffset{197, 114};
constexpr int shakePasses = 3, shakeFrameTime = 50;

}  // namespace

void CdQueueButtonInfo::build() {
    button_ = add(Button::create("", {this, &CdQueueButtonInfo::openQueue}, {.skin = "mainUI_cd"}));
    effect_ = make<Effect>(this);
    effect_->setOffsetPostion(shakeOffset.x, shakeOffset.y);
    CommonEffectPngResource::loadEffectResource(shakeSheet);
}

void CdQueueButtonInfo::show() {
    effect_->setSource(CommonEffectPngResource::getEffect(shakeSheet));
    button_->setVisible(false);
    // Only this callback brings the button back; without it the button hidden above would stay
    // invisible.
    effect_->show(shakePasses, IEffect::onTop, shakeFrameTime, {this, [this] { button_->setVisible(true); }}, false);
}

void CdQueueButtonInfo::openQueue() { Doors::open(PanelType::PANEL_CD_QUEUEMODULE); }
