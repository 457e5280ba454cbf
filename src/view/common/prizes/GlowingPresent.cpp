/*
 * Loads a glow strip and loops it over the button, whether the strip or `show()` comes first. A
 * `show()` without frames sets `waiting_`, and `arrived()` then calls it again; `hide()` clears
 * the flag, so a late strip starts nothing.
 */
#include "view/common/prizes/GlowingPresent.h"

#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"

namespace {

constexpr int glowFrameTime = 100;

}  // namespace

void GlowingPresent::addGlow(const char* strip, Point place) {
    strip_ = strip;
    effect_ = make<Effect>(this);
    effect_->setOffsetPostion(place.x, place.y);
    CommonEffectPngResource::loadEffectResource(strip_, {this, &GlowingPresent::arrived});
}

void GlowingPresent::arrived() {
    if (waiting_) show();
}

void GlowingPresent::show() {
    const auto frames = CommonEffectPngResource::getEffect(strip_);
    waiting_ = !frames;
    if (!frames || !effect_) return;
    effect_->setSource(frames.get());
    // The glow goes on through a battle, whose end sweeps the other effects away.
    effect_->show(IEffect::forEver, Effect::onTop, glowFrameTime, {}, false);
    // Adding a child again moves it to the top; one that has left the button is skipped.
    for (const Weak<Node>& child : overGlow_) {
        if (child && child->parent() == this) addChild(child.get());
    }
    glowing_ = true;
}

void GlowingPresent::hide() {
    waiting_ = glowing_ = false;
    if (effect_) effect_->dispose();
}
