/*
 * Moves pop-ups through fixed tables of stages. start centres the content in the mover and lets
 * the path move the mover itself; end then calls the handler and empties the mover, unless the
 * handler has started it again. Skill names need no mover: their path runs on the target directly.
 */
#include "resource/popups/PopUpMover.h"

#include "resource/popups/PopUpPath.h"

namespace {

constexpr Color white = 0xFFFFFF, orange = 0xFF6600;

// Offsets count from the start point, not from the stage before: the number rises 44 pixels, then
// 1, then 3, and fades in place, 0.7 seconds in all.
constexpr PopUpStage damageStages[] = {
    {.duration = 0.3, .y = -44, .scale = 0.95, .alpha = 1},
    {.duration = 0.1, .y = -45, .scale = 0.88},
    {.duration = 0.1, .y = -48, .scale = 0.8},
    {.duration = 0.2, .alpha = 0},
};
constexpr PopUpStage healStages[] = {
    {.duration = 0.3, .y = -41, .scale = 1.2, .alpha = 1},
    {.duration = 0.2, .y = -44, .scale = 1},
    {.delay = 0.2, .duration = 0.2, .y = -45, .scale = 0.85},
    {.duration = 0.2, .y = -46, .alpha = 0},
};
constexpr PopUpStage critStages[] = {
    {.duration = 0.1, .y = -10, .scale = 1.2, .alpha = 1},
    {.duration = 0.1, .scale = 1},
    {.delay = 0.5, .duration = 0.1, .scale = 1.1},
    {.duration = 0.2, .scale = 0.5, .alpha = 0},
};
constexpr PopUpStage blockStages[] = {
    {.duration = 0.2, .y = -10, .scale = 1.2, .alpha = 1},
    {.duration = 0.2, .scale = 1},
    {.delay = 0.5, .duration = 0.1, .scale = 0.7},
    {.duration = 0.1, .scale = 1.5, .alpha = 0},
};
constexpr PopUpStage dodgeStages[] = {
    {.duration = 0.1, .scale = 1.3, .alpha = 1},
    {.duration = 0.2, .scale = 1},
    {.delay = 0.2, .duration = 0.1, .scale = 1.1, .glow = white},
    {.duration = 0.1, .x = -61, .alpha = 0},
};
constexpr PopUpStage counterStages[] = {
    {.duration = 0.1, .x = -16, .y = -25, .scale = 0.68, .alpha = 0.45},
    {.duration = 0.2, .x = -37, .y = -10, .scale = 1, .alpha = 1},
    {.delay = 0.4, .duration = 0.1, .scale = 1.25},
    {.duration = 0.2, .y = -12, .scale = 0.5, .alpha = 0},
};
constexpr PopUpStage skillNameStages[] = {
    {.duration = 0.1, .x = -39, .y = -41, .scale = 1.2, .alpha = 1, .glow = white},
    {.duration = 0.1, .x = -29, .y = -39, .scale = 1, .glow = orange},
    {.delay = 0.6, .duration = 0.1, .x = -15, .y = -35, .scale = 0.71, .glow = white},
    {.duration = 0.2, .x = -29, .y = -39, .scale = 1, .alpha = 0},
};

// A mover keeps a reference to its path, and a path only a span of its stages, so both need static
// life.
constexpr PopUpPath damage{0.4, damageStages}, heal{0.4, healStages};
constexpr PopUpPath crit{0.2, critStages}, block{0.42, blockStages};
constexpr PopUpPath dodge{0.43, dodgeStages}, counter{0.42, counterStages};
constexpr PopUpPath skillName{0.42, skillNameStages, orange};

/// In whole pixels; the odd one lies before the middle.
double centred(double size) { return std::floor(-toInt(size) / 2.0); }

}  // namespace

void PopUpMover::start(Node* content, double fx, double fy, Callback<void(PopUpMover*)> onComplete, int direction) {
    if (!content) return;
    // Set before the children go, so that a content already inside is still held while it is taken
    // out.
    content_ = content;
    removeChildren();
    content->setFilters({});
    // The content's middle lies on the mover's origin, so scaling works about (fx, fy). A width of
    // 45 gives floor(-22.5) = -23.
    add(content_, {centred(content->width()), centred(content->height())});
    // The handler of an earlier run is overwritten here without being called.
    onComplete_ = std::move(onComplete);
    path_.run(this, {fx, fy}, direction, {this, &PopUpMover::end});
}

void PopUpMover::end() {
    // Emptied before the call, so that a handler found afterwards can only come from a new start.
    std::exchange(onComplete_, {})(this);
    if (onComplete_) return;  // the handler has started it again
    removeChildren();
    content_ = nullptr;
}

LoseBloodEffect::LoseBloodEffect() : PopUpMover(damage) {}
AddBloodEffect::AddBloodEffect() : PopUpMover(heal) {}
BaojiEffect::BaojiEffect() : PopUpMover(crit) {}
GeDangEffect::GeDangEffect() : PopUpMover(block) {}
ShanbiEffect::ShanbiEffect() : PopUpMover(dodge) {}
FanjiEffect::FanjiEffect() : PopUpMover(counter) {}

void SkillNameEffect::start(Node* target, double x, double y) {
    // With direction 1 the offsets are not mirrored: from x = 100 the name first moves to 61.
    if (target) skillName.run(target, {x, y}, 1, {target, &Node::removeFromParent});
}
