#pragma once

#include <optional>
#include <vector>

#include "platform/display/Node.h"

/// An easing curve: progress 0..1 to a ratio that starts at 0 and ends at 1.
using Easing = double (*)(double);

namespace Ease {
double linear(double t);
double quadIn(double t), quadOut(double t), quadInOut(double t);
double cubicIn(double t), cubicOut(double t), cubicInOut(double t);
double expoIn(double t), expoOut(double t), expoInOut(double t);
double circIn(double t), circOut(double t), circInOut(double t);
double backIn(double t), backOut(double t), backInOut(double t);
double bounceIn(double t), bounceOut(double t), bounceInOut(double t);
}  // namespace Ease

/// Moves values over time, a step each frame. The clock holds a tween until it ends; it ends early with its target.
///
///     Tween::to(coin, 0.5).y(20).alpha(0).ease(Ease::backOut).onComplete({this, &Map::coinLanded});
///
/// Start values are read at the first step, after any delay. From then on it takes over the properties that it shares
/// with older tweens of its target, and an older tween left with none ends without completing. Nothing is called
/// inside the call that starts it, and tweens that end in one frame complete in the order in which they were started.
class Tween final : public Object {
public:
    /// The duration is in seconds.
    static Tween& to(Node* target, double duration);
    /// For a target that is no node: only `value` and the calls apply.
    static Tween& of(const Object* target, double duration);
    /// A tween of the callback's owner that only waits; killing that owner's tweens leaves it alone.
    static Tween& delayedCall(double seconds, Callback<> callback);

    /// With `complete`, each jumps to its end and completes first.
    static void killTweensOf(const Object* target, bool complete = false);
    /// Of the node and of everything below it.
    static void killTweensBelow(const Node* root, bool complete = false);
    static bool isTweening(const Object* target);

    Tween& x(double end);
    Tween& y(double end);
    Tween& position(Point end) { return x(end.x).y(end.y); }
    Tween& scaleX(double end);
    Tween& scaleY(double end);
    Tween& scale(double end) { return scaleX(end).scaleY(end); }
    Tween& rotation(double end);
    Tween& alpha(double end);
    Tween& width(double end);
    Tween& height(double end);
    /// Moves along a curve that bends toward each control point in turn and ends at the last point of the list.
    Tween& bezier(std::vector<Point> points);
    /// Moves the values of the target's first glow; a target without one starts from an invisible glow.
    Tween& glow(const GlowFilter& end);
    /// Hands any number to a setter at every step.
    Tween& value(double start, double end, Callback<void(double)> setter);

    /// The default is `Ease::quadOut`.
    Tween& ease(Easing easing);
    Tween& delay(double seconds);
    /// The duration and the delay count frames.
    Tween& inFrames();
    /// Runs this many more times, -1 for ever; with `yoyo` every other run goes backwards.
    Tween& repeat(int times, bool yoyo = false);
    /// Turns it round: the target jumps to the values named so far and moves back to where it is.
    Tween& from();
    /// Ends the other tweens of the target now, without completing them.
    Tween& replace();
    Tween& onStart(Callback<> callback);
    Tween& onUpdate(Callback<> callback);
    Tween& onComplete(Callback<> callback);

    // To call these later, keep the tween: `Ref<Tween> fade_ = &Tween::to(...)...;`
    bool active() const { return !ended_; }
    void kill() { ended_ = true; }
    /// Jumps to the end values and completes.
    void finish();

    Tween(const Object* target, Node* node, double duration);
    ~Tween() override;

private:
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height };
    struct Track;

    static Tween& start(const Object* target, Node* node, double duration);
    static void stepAll();
    Tween& track(Property property, double end);
    double elapsed() const;
    void readStartValues();
    void begin();
    void step();
    void apply(double ratio);
    void complete();

    Lifeline target_;
    Node* node_;
    double duration_, delay_ = 0;
    s64 startTime_, startFrame_;
    Easing easing_ = Ease::quadOut;
    int repeats_ = 0;
    bool inFrames_ = false, yoyo_ = false, isCall_ = false, begun_ = false, ended_ = false;
    std::vector<Track> tracks_;
    Callback<> onStart_, onUpdate_, onComplete_;
};
