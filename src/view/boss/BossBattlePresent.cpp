#include "view/boss/BossBattlePresent.h"

#include "lang/Texts.h"
#include "net/message/c2s/BosswarCGMessage.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr BossBattlePresentBase::Look phoneLook{.picture = "presentImg",
                                                .effect = "phoneMainButtonEffect",
                                                .effectPlace = {52, 111},
                                                .captionSize = 20,
                                                .centred = true};
constexpr BossBattlePresentBase::Look tabletLook{.picture = "webPresentImg",
                                                 .effect = "mainButtonEffect",
                                                 .effectPlace = {32, 73},
                                                 .captionSize = 14,
                                                 .centred = false};

constexpr int collectText = 187;  // Collect
constexpr int glowFrameTime = 100;

}  // namespace

BossBattlePresent::BossBattlePresent() : BossBattlePresentBase(phoneLook) {}

WebBossBattlePresent::WebBossBattlePresent() : BossBattlePresentBase(tabletLook) {}

void BossBattlePresentBase::build() {
    const auto picture = addPicture(this, look_.picture);
    const auto caption = addLabel(this, tr(collectText), {},
                                  {.size = look_.captionSize,
                                   .color = 0xFFFFFF,
                                   .align = look_.centred ? Align::Center : Align::Left,
                                   .bold = true});
    caption->setFilters(FilterUtil::getPureEdgeFilter());
    caption->setY(picture->height() - caption->height());
    if (look_.centred) centerAt(caption.get(), picture->width() / 2);
    effect_ = make<Effect>(this);
    effect_->setOffsetPostion(look_.effectPlace.x, look_.effectPlace.y);
    // The HUD does not wait for the strip, so each button asks for its own.
    CommonEffectPngResource::loadEffectResource(look_.effect, {this, &BossBattlePresentBase::arrived});
}

void BossBattlePresentBase::arrived() {
    if (waiting_) show();
}

void BossBattlePresentBase::show() {
    const auto frames = CommonEffectPngResource::getEffect(look_.effect);
    waiting_ = !frames;
    if (!frames) return;
    effect_->setSource(frames.get());
    if (!glowing_) effect_->show(0, Effect::onTop, glowFrameTime);
    glowing_ = true;
}

void BossBattlePresentBase::hide() {
    waiting_ = glowing_ = false;
    effect_->dispose();
}

void BossBattlePresentBase::tapItem(Event&) { BosswarCGMessage::CG_DRAW_REWARD(); }
