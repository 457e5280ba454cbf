/*
 * Moves values from start to end over time, a step each clock frame. A tween is built by chained
 * calls that add tracks, and waits in one shared list. `stepAll` steps the active ones: once its
 * delay is over, a tween takes its properties from other tweens of the same target, reads its
 * start values, then applies an eased ratio to its tracks until it completes. One whose target has
 * no holder left is ended at its next step instead. The `Ease` functions turn progress into that
 * ratio.
 */
#include "platform/Tween.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/display/Sprite.h"

namespace Ease {
namespace {

// Plays a curve backwards from its end: `quadOut(0.25)` is 1 - 0.75² = 0.4375.
double mirrored(Easing in, double t) { return 1 - in(1 - t); }
// The curve at half size, then its mirror image: with `quadIn`, 0.25 gives 0.5² / 2 = 0.125 and
// 0.75 gives 0.875.
double bothWays(Easing in, double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

double linear(double t) { return t; }
double quadIn(double t) { return t * t; }
double cubicIn(double t) { return t * t * t; }
// At 0 the power alone would give 1/1024, a small jump away from the start value.
double expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double circIn(double t) { return 1 - std::sqrt(1 - t * t); }
double bounceIn(double t) { return mirrored(bounceOut, t); }

double backIn(double t) {
    constexpr double overshoot = 1.70158;  // a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}

double bounceOut(double t) {
    // 7.5625 is 2.75², so neighbouring arcs meet at exactly 1: at 2 / 2.75 the second gives 0.5² +
    // 0.75 and the third 0.25² + 0.9375.
    const auto arc = [t](double middle, double height) { return 7.5625 * std::pow(t - middle / 2.75, 2) + height; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

double quadOut(double t) { return mirrored(quadIn, t); }
double cubicOut(double t) { return mirrored(cubicIn, t); }
double expoOut(double t) { return mirrored(expoIn, t); }
double circOut(double t) { return mirrored(circIn, t); }
double backOut(double t) { return mirrored(backIn, t); }
double quadInOut(double t) { return bothWays(quadIn, t); }
double cubicInOut(double t) { return bothWays(cubicIn, t); }
double expoInOut(double t) { return bothWays(expoIn, t); }
double circInOut(double t) { return bothWays(circIn, t); }
double backInOut(double t) { return bothWays(backIn, t); }
double bounceInOut(double t) { return bothWays(bounceIn, t); }

}  // namespace Ease

namespace {

using Setter = std::function<void(double ratio)>;

// These references keep a tween alive between frames; the `Tween&` that the building calls return
// holds nothing.
std::vector<Ref<Tween>>& running() {
    static auto* tweens = new std::vector<Ref<Tween>>;
    return *tweens;
}

struct Curve {
    Point start, control, end;
    Point at(double t) const { return start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t); }
};

/// Joins the curves half-way between their control points.
std::vector<Curve> curvesToward(Point start, const std::vector<Point>& points) {
    // A control point half-way makes the curve a straight line at even speed.
    if (points.size() == 1) return {{start, (start + points[0]) * 0.5, points[0]}};
    std::vector<Curve> curves;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Points A, B, C give two curves: to the middle of A and B, pulled by A, then to C, pulled
        // by B. Only the last point is sure to be reached.
        const Point end = i + 2 == points.size() ? points.back() : (points[i] + points[i + 1]) * 0.5;
        curves.push_back({std::exchange(start, end), points[i], end});
    }
    return curves;
}

Setter along(Node* node, std::vector<Curve> curves) {
    return [node, curves = std::move(curves)](double ratio) {
        // With 2 curves a ratio of 0.75 is place 1.5, half-way along the second. The clamp keeps a
        // ratio of 1 at the end of the last curve, and lets an ease that overshoots extend the
        // first or last curve instead of indexing outside the list.
        const double place = ratio * double(curves.size());
        const double index = std::clamp(std::floor(place), 0.0, double(curves.size() - 1));
        node->setPosition(curves[std::size_t(index)].at(place - index));
    };
}

Color mixed(Color from, Color to, double ratio) {
    Color result = 0;
    for (int shift : {0, 8, 16}) {
        // An overshooting ease can leave the byte's range: from 0 to 255 at a ratio of 1.1 gives
        // about 280, which unclamped would spill into the next byte.
        const double part = std::lerp(double(from >> shift & 0xFF), double(to >> shift & 0xFF), ratio);
        result |= Color(std::clamp(std::lround(part), 0L, 255L)) << shift;
    }
    return result;
}

GlowFilter* firstGlow(Filters& filters) {
    for (Filter& filter : filters) {
        if (auto* glow = std::get_if<GlowFilter>(&filter)) return glow;
    }
    return nullptr;
}

}  // namespace

// One value's way from start to end. `read` fetches the start value and returns the setter for
// `set`, which is empty until then. `begin` compares `properties` to find tweens that write the
// same thing.
struct Tween::Track {
    unsigned properties;           // a bit for each that it writes
    std::function<Setter()> read;  // takes the start value
    Setter set;
    bool backwards = false;

    static constexpr unsigned bit(Property property) { return 1u << unsigned(property); }
    static constexpr unsigned position() { return bit(Property::X) | bit(Property::Y); }
    static constexpr unsigned glow() { return bit(Property::Height) << 1; }
};

Tween::Tween(const Object* target, Node* node, double duration)
    : target_(target),
      node_(node),
      duration_(duration > 0 ? duration : 0),
      startTime_(Clock::now()),
      startFrame_(Clock::frameCount()) {}

Tween::~Tween() = default;

Tween& Tween::start(const Object* target, Node* node, double duration) {
    constexpr int beforeOtherListeners = 1000;
    // Subscribes once, with the first tween. The priority moves the values before frame listeners
    // of lower priority look at them.
    [[maybe_unused]] static const bool subscribed =
        (Clock::frame().connect(forever, &stepAll, beforeOtherListeners), true);
    return *running().emplace_back(make<Tween>(target, node, duration));
}

Tween& Tween::to(Node* target, double duration) { return start(target, target, duration); }
Tween& Tween::of(const Object* target, double duration) { return start(target, nullptr, duration); }

Tween& Tween::delayedCall(double seconds, Callback<> callback) {
    // The wait is a tween without tracks on the callback's owner, so the call is dropped if the
    // owner loses its last holder first. `isCall_` keeps `killTweensOf` from cancelling it.
    Tween& tween = of(callback.owner(), seconds).onComplete(callback);
    tween.isCall_ = true;
    return tween;
}

void Tween::killTweensOf(const Object* target, bool complete) {
    // A copy, because `finish` runs callbacks, and a tween started there may reallocate the list.
    for (const auto& tween : std::vector(running())) {
        if (tween->isCall_ || tween->target_.address() != target) continue;
        complete ? tween->finish() : tween->kill();
    }
}

void Tween::killTweensBelow(const Node* root, bool complete) {
    for (const auto& tween : std::vector(running())) {
        // The climb begins at the node itself, so tweens of `root` are included; those made by
        // `of` have no node and are passed over.
        const Node* node = tween->target_.address() ? tween->node_ : nullptr;
        while (node && node != root) node = node->parent();
        if (node) complete ? tween->finish() : tween->kill();
    }
}

bool Tween::isTweening(const Object* target) {
    return std::ranges::any_of(running(), [&](const auto& tween) {
        return tween->active() && !tween->isCall_ && tween->target_.address() == target;
    });
}

Tween& Tween::track(Property property, double end) {
    static constexpr std::pair<double (Node::*)() const, void (Node::*)(double)> accessors[] = {
        {&Node::x, &Node::setX},
        {&Node::y, &Node::setY},
        {&Node::scaleX, &Node::setScaleX},
        {&Node::scaleY, &Node::setScaleY},
        {&Node::rotation, &Node::setRotation},
        {&Node::alpha, &Node::setAlpha},
        {&Node::width, &Node::setWidth},
        {&Node::height, &Node::setHeight},
    };
    if (!node_) throwEmptyRef();
    // Only stored here: the start value is read when the tween begins, so after a delay it sets
    // out from wherever the node is by then.
    const auto read = [node = node_, accessor = accessors[int(property)], end]() -> Setter {
        const double start = (node->*accessor.first)();
        return [=](double ratio) { (node->*accessor.second)(std::lerp(start, end, ratio)); };
    };
    tracks_.push_back({Track::bit(property), read});
    return *this;
}

Tween& Tween::x(double end) { return track(Property::X, end); }
Tween& Tween::y(double end) { return track(Property::Y, end); }
Tween& Tween::scaleX(double end) { return track(Property::ScaleX, end); }
Tween& Tween::scaleY(double end) { return track(Property::ScaleY, end); }
Tween& Tween::rotation(double end) { return track(Property::Rotation, end); }
Tween& Tween::alpha(double end) { return track(Property::Alpha, end); }
Tween& Tween::width(double end) { return track(Property::Width, end); }
Tween& Tween::height(double end) { return track(Property::Height, end); }

Tween& Tween::bezier(std::vector<Point> points) {
    if (points.empty()) return *this;
    tracks_.push_back(
        {Track::position(), [node = node_, points] { return along(node, curvesToward(node->position(), points)); }});
    return *this;
}

Tween& Tween::glow(const GlowFilter& end) {
    const auto read = [node = node_, end]() -> Setter {
        Filters filters = node->filters();
        // Without a glow it starts from one with no alpha or blur but the final colour and
        // strength, so it fades in without a shift of colour.
        const GlowFilter start =
            firstGlow(filters) ? *firstGlow(filters) : GlowFilter{end.color, 0, 0, 0, end.strength};
        return [=](double ratio) {
            // Fetched anew at each step, so that changes made to the node's other filters
            // meanwhile are kept.
            Filters now = node->filters();
            if (!firstGlow(now)) now.emplace_back(end);
            *firstGlow(now) = {mixed(start.color, end.color, ratio),
                               std::lerp(start.alpha, end.alpha, ratio),
                               std::lerp(start.blurX, end.blurX, ratio),
                               std::lerp(start.blurY, end.blurY, ratio),
                               std::lerp(start.strength, end.strength, ratio),
                               end.quality,
                               end.inner};
            node->setFilters(std::move(now));
        };
    };
    tracks_.push_back({Track::glow(), read});
    return *this;
}

Tween& Tween::value(double start, double end, Callback<void(double)> setter) {
    // With no property bits, this track neither takes over another's nor is taken over in `begin`.
    tracks_.push_back({0, [=]() -> Setter { return [=](double ratio) { setter(std::lerp(start, end, ratio)); }; }});
    return *this;
}

Tween& Tween::ease(Easing easing) {
    easing_ = easing;
    return *this;
}

Tween& Tween::delay(double seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::inFrames() {
    inFrames_ = true;
    return *this;
}

Tween& Tween::repeat(int times, bool yoyo) {
    repeats_ = times;
    yoyo_ = yoyo;
    return *this;
}

Tween& Tween::from() {
    // Reads the present values now, as the destination. With x at 100, `x(0).from()` puts the node
    // at 0 at once and then runs back to 100. Tracks added after this call still run forwards.
    readStartValues();
    for (Track& track : tracks_) track.backwards = true;
    apply(0);
    return *this;
}

Tween& Tween::replace() {
    killTweensOf(target_.address());
    // This tween is in the list already, so the call above ended it too; this takes it up again.
    ended_ = false;
    return *this;
}

Tween& Tween::onStart(Callback<> callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(Callback<> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(Callback<> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::stepAll() {
    for (const auto& tween : std::vector(running())) {
        // A step for which `Loop::run` answers false ends its tween, so that it is not tried again
        // each frame.
        if (tween->active() && !Loop::run([&] { tween->step(); })) tween->kill();
    }
    // The list shrinks only here, which lets `begin` walk it directly while it kills other tweens.
    std::erase_if(running(), [](const auto& tween) { return !tween->active(); });
}

double Tween::elapsed() const {
    // In seconds, or in frames after `inFrames`, the delay included. Negative while the delay
    // lasts: 1.5 seconds into a delay of 2 gives -0.5.
    return (inFrames_ ? double(Clock::frameCount() - startFrame_) : double(Clock::now() - startTime_) / 1000) - delay_;
}

void Tween::readStartValues() {
    for (Track& track : tracks_) {
        // A track that `from` has read keeps its start value; a second read would find the value
        // that `from` has applied.
        if (!track.set) track.set = track.read();
    }
}

void Tween::begin() {
    if (std::exchange(begun_, true)) return;
    unsigned mine = 0;
    for (const Track& track : tracks_) mine |= track.properties;
    // Done at the beginning, not at creation, so a delayed tween leaves the current one alone
    // until its turn. A tween of x and y that meets a new one of y goes on with x; one left
    // without tracks ends, and its `onComplete` is not called.
    for (const auto& other : running()) {
        if (other == this || !other->begun_ || other->target_.address() != target_.address()) continue;
        const auto taken = [&](const Track& track) { return (track.properties & mine) != 0; };
        if (std::erase_if(other->tracks_, taken) > 0 && other->tracks_.empty()) other->kill();
    }
    readStartValues();
    onStart_();
}

void Tween::step() {
    if (!target_.object()) return kill();
    // Subtracting the delay can fall a hair short: 0.3 - 0.1 is slightly below 0.2, and a tween of
    // 0.2 seconds would end a frame late.
    constexpr double roundingNoise = 1e-9;
    const double time = elapsed() + roundingNoise;
    if (time < 0) return;
    begin();
    // `onStart_` may have ended this tween.
    if (ended_) return;
    // A repeat count of 2 plays three times, and a negative one goes on until killed. A duration
    // of 0 must leave here, before the divisions below.
    if (duration_ == 0 || (repeats_ >= 0 && time >= duration_ * (repeats_ + 1))) return complete();
    // With a duration of 2, a time of 2.5 is progress 0.25 of the second pass; under yoyo that
    // pass returns, so the ease gets 0.75.
    const double progress = std::fmod(time, duration_) / duration_;
    const bool returning = yoyo_ && s64(time / duration_) % 2 == 1;
    apply(easing_(returning ? 1 - progress : progress));
    onUpdate_();
}

void Tween::apply(double ratio) {
    // By index and by copy: a setter may finish another tween, which takes tracks from this one.
    for (std::size_t i = 0; i < tracks_.size(); ++i) Setter(tracks_[i].set)(tracks_[i].backwards ? 1 - ratio : ratio);
}

void Tween::complete() {
    // Ended before the callbacks run, so that one which finishes the target's tweens does not
    // complete this one again.
    kill();
    // The exact end, past the ease: an odd repeat count with yoyo finishes on a returning pass,
    // back at 0.
    apply(yoyo_ && repeats_ % 2 == 1 ? 0 : 1);
    onUpdate_();
    onComplete_();
}

void Tween::finish() {
    if (!target_.object()) kill();
    // A tween still in its delay has no setters yet, so it must begin before it can complete.
    // `onStart_` may end it, hence the second check.
    if (active()) begin();
    if (active()) complete();
}
