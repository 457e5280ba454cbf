/*
 * Moves properties of nodes over time and runs delayed calls, all driven by one Engine that the
 * frame signal ticks. start puts a tween on the engine's list, and updateAll passes the elapsed
 * time to renderTime once the delay is over. The first render reads the start values through init;
 * later ones write start + ratio * change and call onUpdate. At the end complete calls kill and
 * then onComplete, and updateAll drops finished tweens after its loop. The list holds Refs, so a
 * running tween lives on even if its creator keeps none.
 */
#include "utils/TweenNano2.h"

#include <algorithm>
#include <numbers>

#include "platform/Clock.h"

namespace {

struct Engine : Object {
    Engine() { Clock::frame().connect(forever, &TweenNano2::updateAll); }

    std::vector<Ref<TweenNano2>> tweens;
    double time = double(Clock::now()) / 1000;  // of the last pass, in seconds
    double frame = 0;
};

Engine& engine() { return *singleton<Engine>(); }

}  // namespace

// hasTarget_ remembers whether there was a target at the start, so that a node that has gone since
// can be told from a delayed call, which has none.
TweenNano2::TweenNano2(Node* target, double duration, Vars vars)
    : duration(duration), vars(std::move(vars)), target_(target), hasTarget_(target != nullptr) {}

Ref<TweenNano2> TweenNano2::to(Node* target, double duration, Vars vars) {
    auto tween = make<TweenNano2>(target, duration, std::move(vars));
    tween->start();
    return tween;
}

Ref<TweenNano2> TweenNano2::from(Node* target, double duration, Vars vars) {
    vars.runBackwards = true;
    // Shows the far values at once unless the caller chose otherwise; if not, the node would stand
    // at its end values until the first pass.
    vars.immediateRender = vars.immediateRender.value_or(true);
    return to(target, duration, std::move(vars));
}

Ref<TweenNano2> TweenNano2::delayedCall(double delay, Callback<> callback, bool useFrames) {
    return to(nullptr, 0,
              {.delay = delay, .useFrames = useFrames, .overwrite = false, .onComplete = std::move(callback)});
}

template <class Matches>
void TweenNano2::killWhere(Matches matches, bool complete) {
    // Works on a copy, because a callback run by complete may start tweens and so change the
    // engine's list. The finished_ test skips those that such a callback has ended.
    const auto tweens = engine().tweens;
    for (auto tween = tweens.rbegin(); tween != tweens.rend(); ++tween) {
        if (!(*tween)->finished_ && matches(**tween)) complete ? (*tween)->complete() : (*tween)->kill();
    }
}

void TweenNano2::killTweensOf(const Node* target, bool complete) {
    // Without the hasTarget_ test a null target would match the delayed calls.
    killWhere([&](const TweenNano2& tween) { return tween.hasTarget_ && tween.target_ == target; }, complete);
}

void TweenNano2::killTweensOf(const Callback<>& delayedCall, bool complete) {
    killWhere([&](const TweenNano2& tween) { return !tween.hasTarget_ && tween.vars.onComplete == delayedCall; },
              complete);
}

void TweenNano2::updateAll() {
    // Both counters move before the loop, so the tweens of one pass share the same time. useFrames
    // decides which one a tween reads, and its delay and duration are then in frames instead of
    // seconds.
    ++engine().frame;
    engine().time = double(Clock::now()) / 1000;
    // The newest first, so that of two tweens of one property the older has the last word.
    const auto tweens = engine().tweens;
    // A tween started by a callback during this loop is not in the copy and waits for the next
    // pass.
    for (auto entry = tweens.rbegin(); entry != tweens.rend(); ++entry) {
        TweenNano2& tween = **entry;
        if (!tween.finished_ && tween.now() >= tween.startTime_) tween.renderTime(tween.now() - tween.startTime_);
    }
    std::erase_if(engine().tweens, [](const auto& tween) { return tween->finished_; });
}

double TweenNano2::now() const { return vars.useFrames ? engine().frame : engine().time; }

void TweenNano2::start() {
    if (vars.overwrite) killTweensOf(target_);
    // Clearing the spans makes a restarted tween read its start values again. The count below
    // keeps it from being listed twice, as it may still be there from its last run.
    spans_.reset();
    finished_ = false;
    startTime_ = now() + vars.delay.value_or(0);
    if (std::ranges::count(engine().tweens, this, &Ref<TweenNano2>::get) == 0) engine().tweens.emplace_back(this);
    // An unset delay does not equal 0.0, so a tween of no duration renders at once only if its
    // delay was given as 0. delayedCall always gives one, so with 0 its callback runs before
    // delayedCall returns.
    if (vars.immediateRender.value_or(duration == 0 && vars.delay == 0.0)) renderTime(0);
}

void TweenNano2::init() {
    spans_.emplace();
    for (const Property& property : vars.properties) {
        // From a current value of 10 and an absolute value of 50, change is 40. Run backwards, the
        // span starts at 50 with change -40 and so ends at 10; a relative 5 would run from 15 to
        // 10.
        const double start = (target_.get()->*property.get)(),
                     change = property.relative ? property.value : property.value - start;
        spans_->push_back(vars.runBackwards ? Span{start + change, -change} : Span{start, change});
    }
}

void TweenNano2::renderTime(double time) {
    // A target that has gone ends the tween without onUpdate or onComplete.
    if (hasTarget_ && !target_) return kill();
    if (!spans_) init();
    // The end is tested first, so a duration of 0 never divides, and both ends skip the ease to
    // land on the exact values.
    const double ratio = time >= duration ? 1 : time <= 0 ? 0 : vars.ease(time / duration);
    // Spans and properties are matched by index, so vars.properties must keep its order and length
    // once init has run.
    for (std::size_t i = 0; i < spans_->size(); ++i)
        (target_.get()->*vars.properties.at(i).set)((*spans_)[i].start + ratio * (*spans_)[i].change);
    vars.onUpdate();
    if (time >= duration) complete(true);
}

void TweenNano2::complete(bool skipRender) {
    // renderTime writes the end values and, as the time has reached the duration, calls back here
    // with true.
    if (!skipRender) return renderTime(duration);
    // Killed before the callback, so that onComplete can start this tween again without having it
    // stopped afterwards.
    kill();
    vars.onComplete();
}

double TweenNano2::easeNone(double time, double begin, double change, double duration) {
    return change * time / duration + begin;
}

double TweenNano2::elasticOut(double time, double begin, double change, double duration, double amplitude,
                              double period) {
    if (time == 0) return begin;
    if (time == duration) return begin + change;
    constexpr double turn = 2 * std::numbers::pi;
    if (period == 0) period = duration * 0.3;
    // An amplitude below the size of the change is ignored. This also keeps change / amplitude
    // within -1 to 1, as asin needs, and the test for 0 avoids dividing by it.
    const bool ownAmplitude = amplitude != 0 && amplitude >= std::abs(change);
    const double shift = ownAmplitude ? period / turn * std::asin(change / amplitude) : period / 4;
    return (ownAmplitude ? amplitude : change) * std::pow(2, -10 * time / duration) *
               std::sin((time - shift) * turn / period) +
           change + begin;
}

namespace GameTween {
namespace {

// Does not overwrite, so a fade and a move can run on one node together.
void join(Node* node, double duration, TweenNano2::Property property, double delay, Callback<> onComplete) {
    TweenNano2::to(node, duration,
                   {.properties = {property}, .delay = delay, .overwrite = false, .onComplete = std::move(onComplete)});
}

}  // namespace

void fadeOut(Node* node, double duration, double fromAlpha, double delay, Callback<> onComplete) {
    // Set at once and not after the delay, so the node waits with fromAlpha and the tween starts
    // from it.
    node->setAlpha(fromAlpha);
    join(node, duration, TweenNano2::alpha(0), delay, std::move(onComplete));
}

void fadeIn(Node* node, double duration, double fromAlpha, double delay, Callback<> onComplete) {
    node->setAlpha(fromAlpha);
    join(node, duration, TweenNano2::alpha(1), delay, std::move(onComplete));
}

void up(Node* node, double duration, int distance, double delay, Callback<> onComplete) {
    join(node, duration, TweenNano2::yBy(distance), delay, std::move(onComplete));
}

void upDown(Node* node, double duration, double distance, int repeatCount, Callback<> onComplete) {
    // Each leg starts the next with the opposite distance: a count of 1 goes out and back, then
    // calls onComplete. A negative count is held at -1 and never reaches 0, so the movement
    // repeats without calling it.
    const Callback<> turnBack(node,
                              [=] { upDown(node, duration, -distance, std::max(-1, repeatCount - 1), onComplete); });
    TweenNano2::to(node, duration,
                   {.properties = {TweenNano2::yBy(distance)}, .onComplete = repeatCount == 0 ? onComplete : turnBack});
}

}  // namespace GameTween
