/*
 * Plays the swords over a convoy and sends the intercept when they are tapped. The caller hands
 * show a record and then adds the sprite to its plane; stop ends the animation, forgets the record
 * and takes the sprite off again.
 */
#include "view/escort/FightEffect.h"

#include "net/message/c2s/EscortCGMessage.h"
#include "platform/Clock.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"

namespace {

constexpr const char* sheet = "attackEffect";
constexpr int frameTime = 70;           // milliseconds
constexpr double interceptLock = 2000;  // milliseconds between two intercepts

}  // namespace

FightEffect* FightEffect::getInstance() {
    static const Ref<FightEffect> instance = make<FightEffect>();
    return instance;
}

void FightEffect::build() {
    // A touch area over the swords, so that the mouse may tap them.
    graphics().beginFill(0, 0).drawRect(-40, -40, 80, 80);
    effect_ = make<Effect>(this);
    CommonEffectPngResource::loadEffectResource(sheet);
}

void FightEffect::show(const EscortorBaseInfoData* record) {
    data_ = record;
    effect_->setSource(CommonEffectPngResource::getEffect(sheet));
    effect_->show(IEffect::forEver, IEffect::onTop, frameTime, {}, false);
}

void FightEffect::stop() {
    effect_->dispose();
    data_ = nullptr;
    if (parent()) parent()->removeChild(this);
}

void FightEffect::tapItem(Event&) {
    if (!data_ || isInTimeOut_) return;
    EscortCGMessage::CG_ATTACK_ESCORTOR(data_->playerId);
    // The lock belongs to the shared object and stop does not release it, so moving to another
    // convoy does not shorten the wait.
    isInTimeOut_ = true;
    Clock::setTimeout(interceptLock, {this, [this] { isInTimeOut_ = false; }});
}

// Leaving the swords ends them even where the mouse is still over the plane, whose own mouseOut
// would have kept them.
void FightEffect::mouseOut(Event&) { stop(); }
