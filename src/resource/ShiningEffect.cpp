/*
 * Runs a glow tween whose completion starts the opposite one, until the target's tweens are
 * killed.
 */
#include "resource/ShiningEffect.h"

#include "platform/Tween.h"

namespace {

constexpr double halfPulse = 0.6;  // seconds

void glowTo(Node* target, bool lit) {
    Tween::to(target, halfPulse)
        .glow({.color = 0xFFFF00, .alpha = lit ? 1.0 : 0.0, .blurX = 5, .blurY = 5, .strength = 4})
        .onComplete({target, [=] { glowTo(target, !lit); }});
}

}  // namespace

void ShiningEffect::start(Node* target) {
    // Begins with the fade to 0, so a full pulse takes 1.2 seconds.
    if (target) glowTo(target, false);
}

void ShiningEffect::stopPlay(Node* target) {
    if (!target) return;
    Tween::killTweensOf(target);
    target->setFilters({});
}
