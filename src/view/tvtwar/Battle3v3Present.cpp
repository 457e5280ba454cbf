#include "view/tvtwar/Battle3v3Present.h"

#include "model/Battle3v3Model.h"
#include "net/message/c2s/TvtwarCGMessage.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "view/common/Labels.h"

namespace {

constexpr Battle3v3PresentBase::Look phoneLook{
    .picture = "battle3v3PresentBtn", .effect = "phoneMainButtonEffect", .effectPlace = {52, 111}};
constexpr Battle3v3PresentBase::Look tabletLook{
    .picture = "webBattle3v3PresentBtn", .effect = "mainButtonEffect", .effectPlace = {32, 73}};

constexpr int glowFrameTime = 100;  // milliseconds

}  // namespace

Battle3v3Present::Battle3v3Present() : Battle3v3PresentBase(phoneLook) {}

WebBattle3v3Present::WebBattle3v3Present() : Battle3v3PresentBase(tabletLook) {}

void Battle3v3PresentBase::build() {
    addPicture(this, look_.picture);
    effect_ = make<Effect>(this);
    effect_->setOffsetPostion(look_.effectPlace.x, look_.effectPlace.y);
    // The HUD does not wait for the strip, so each button asks for its own.
    CommonEffectPngResource::loadEffectResource(look_.effect, {this, &Battle3v3PresentBase::arrived});
}

bool Battle3v3PresentBase::prizeWaits() const { return Battle3v3Model::canGetPresent == 1; }

void Battle3v3PresentBase::arrived() {
    if (waiting_) show();
}

void Battle3v3PresentBase::show() {
    const auto frames = CommonEffectPngResource::getEffect(look_.effect);
    waiting_ = !frames;
    if (!frames) return;
    effect_->setSource(frames.get());
    if (!glowing_) effect_->show(0, Effect::onTop, glowFrameTime);
    glowing_ = true;
}

void Battle3v3PresentBase::hide() {
    waiting_ = glowing_ = false;
    effect_->dispose();
}

void Battle3v3PresentBase::tapItem(Event&) { TvtwarCGMessage::CG_GET_TVT_PRIZE(); }
