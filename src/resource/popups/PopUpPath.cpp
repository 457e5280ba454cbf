/*
 * Puts a node at the start of its path and tweens it through the stages one at a time. Each
 * completion starts the next stage, and the last one calls the end handler.
 */
#include "resource/popups/PopUpPath.h"

#include "platform/Tween.h"

namespace {

GlowFilter glowOf(Color color) { return {.color = color, .alpha = 1, .blurX = 6, .blurY = 6, .strength = 2.2}; }

void runStages(Node* target, std::span<const PopUpStage> stages, Point start, double sideways, Callback<> onEnd) {
    if (stages.empty()) return onEnd();
    const PopUpStage& stage = stages.front();
    Tween& tween = Tween::to(target, stage.duration).delay(stage.delay);
    // From 200, an offset of -61 leads to 139, or mirrored to 261.
    if (stage.x) tween.x(start.x + *stage.x * sideways);
    if (stage.y) tween.y(start.y + *stage.y);
    if (stage.scale) tween.scale(*stage.scale);
    // This tests presence, not value, so an alpha of 0 still fades the target out.
    if (stage.alpha) tween.alpha(*stage.alpha);
    if (stage.glow) tween.glow(glowOf(*stage.glow));
    tween.onComplete({target, [=] { runStages(target, stages.subspan(1), start, sideways, onEnd); }});
}

}  // namespace

void PopUpPath::run(Node* target, Point start, int direction, Callback<> onEnd) const {
    // Otherwise an old tween would go on moving the target and then start its own next stage.
    Tween::killTweensOf(target);
    target->setScale(startScale);
    target->setAlpha(0);
    target->setPosition(start);
    target->setFilters(startGlow ? Filters{glowOf(*startGlow)} : Filters{});
    runStages(target, stages, start, direction == 1 ? 1 : -1, std::move(onEnd));
}
