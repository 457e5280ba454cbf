#pragma once

#include "platform/Tween.h"

/// A second, smaller tween engine with a list of its own, so that it never replaces a `Tween` of the same node.
class TweenNano2 final : public Object {
public:
    struct Property {
        double (Node::*get)() const;
        void (Node::*set)(double);
        double value;
        bool relative = false;
    };
    static Property alpha(double end) { return {&Node::alpha, &Node::setAlpha, end}; }
    static Property y(double end) { return {&Node::y, &Node::setY, end}; }
    static Property yBy(double change) { return {&Node::y, &Node::setY, change, true}; }

    struct Vars {
        std::vector<Property> properties;
        Easing ease = Ease::quadOut;
        /// With an explicit 0, a tween of no length completes inside the call that starts it.
        std::optional<double> delay;
        bool useFrames = false;
        bool overwrite = true;
        Callback<> onComplete, onUpdate;
        bool runBackwards = false;
        std::optional<bool> immediateRender;
    };

    static Ref<TweenNano2> to(Node* target, double duration, Vars vars);
    static Ref<TweenNano2> from(Node* target, double duration, Vars vars);
    static Ref<TweenNano2> delayedCall(double delay, Callback<> callback, bool useFrames = false);
    static void killTweensOf(const Node* target, bool complete = false);
    static void killTweensOf(const Callback<>& delayedCall, bool complete = false);
    static void updateAll();

    static double easeNone(double time, double begin, double change, double duration);
    static double elasticOut(double time, double begin, double change, double duration, double amplitude = 0,
                             double period = 0);

    TweenNano2(Node* target, double duration, Vars vars);
    /// Also starts a finished tween again.
    void start();
    void renderTime(double time);
    void complete(bool skipRender = false);
    void kill() { finished_ = true; }

    double duration;
    Vars vars;

private:
    struct Span {
        double start, change;
    };
    template <class Matches>
    static void killWhere(Matches matches, bool complete);
    double now() const;
    void init();

    Weak<Node> target_;
    bool hasTarget_, finished_ = false;
    double startTime_ = 0;
    std::optional<std::vector<Span>> spans_;  // read at the first render
};

namespace GameTween {

/// A start alpha of NaN leaves the alpha as it is. These three join the node's other tweens.
void fadeOut(Node* node, double duration, double fromAlpha = 1, double delay = 0, Callback<> onComplete = {});
void fadeIn(Node* node, double duration, double fromAlpha = 0, double delay = 0, Callback<> onComplete = {});
void up(Node* node, double duration, int distance, double delay = 0, Callback<> onComplete = {});
/// Moves by the distance, then back and forth that many more times; -1 never ends.
void upDown(Node* node, double duration, double distance, int repeatCount, Callback<> onComplete = {});

}  // namespace GameTween
