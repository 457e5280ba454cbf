/*
 * Shows short-lived battle pop-ups in a container: numbers, action flags and skill names. Numbers
 * and most flags are carried by mover objects that are taken from a pool, started, and given back
 * when their movement ends. The crit effect is a single shared object, and skill names are text
 * fields kept by name. A plain flag has no mover and is driven by two tweens.
 */
#include "resource/popups/InfoMovie.h"

#include <map>

#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "resource/popups/GraphicNumber.h"
#include "resource/popups/PopUpMover.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "utils/TweenNano2.h"

namespace InfoMovie {
namespace {

constexpr double plainFlagStill = 0.3;  // seconds before it begins to fade

/// The objects of one class that are free to be shown again.
template <class T>
class Pool final : public Object {
public:
    // Hands out the object that came back last, or a new one. It still has the state of its last
    // use, so the caller must set it up again.
    static Ref<T> take() {
        auto& free = singleton<Pool>()->free_;
        if (free.empty()) return make<T>();
        const Ref<T> last = free.back();
        free.pop_back();
        return last;
    }
    // To be called once for each `take`: an object put in twice would be lent to two pop-ups at
    // the same time.
    static void giveBack(Node* node) {
        node->removeFromParent();
        singleton<Pool>()->free_.push_back(cast<T>(node));
    }

private:
    std::vector<Ref<T>> free_;
};

struct SkillNames final : Object {
    std::map<std::string, Ref<TextField>> fields;
};

/// The handler is left out when somebody else has taken the pop-up down.
void takeDown(Node* popUp, const Callback<>& handler) {
    if (!popUp->parent()) return;
    popUp->removeFromParent();
    handler();
}

template <class Mover>
void popNumber(Sprite* container, int value, Point at, Callback<> handler) {
    const auto number = Pool<GraphicNumber>::take();
    number->setValue(value);
    // Number and mover are both back in their pools before the handler runs, so a handler that
    // shows the next number can reuse them. The handler is called without a look at the mover's
    // parent.
    const auto end = [handler](PopUpMover* mover) {
        Pool<GraphicNumber>::giveBack(mover->content());
        Pool<Mover>::giveBack(mover);
        handler();
    };
    container->add(Pool<Mover>::take())->start(number, at.x, at.y, {forever, end});
}

template <class Mover>
void popFlag(Sprite* container, Bitmap* flag, Point at, Callback<> handler, int direction) {
    const auto end = [handler](PopUpMover* mover) {
        takeDown(mover, handler);
        // Done even when `takeDown` has left the handler out, so the mover is not lost to the
        // pool.
        Pool<Mover>::giveBack(mover);
    };
    container->add(Pool<Mover>::take())->start(flag, at.x, at.y, {forever, end}, direction);
}

void popCrit(Sprite* container, Bitmap* flag, Point at, Callback<> handler) {
    // All crits share this one object, so only one can be on show at a time.
    BaojiEffect* const crit = singleton<BaojiEffect>();
    container->addChild(crit);
    crit->start(flag, at.x, at.y, {crit, [crit, handler] { takeDown(crit, handler); }});
}

void drift(Sprite* container, Bitmap* flag, Point at, int duration, double deltaY, Callback<> handler) {
    container->addChild(flag);
    // Centred across: a flag 40 wide at x 100 has its left edge at 80.
    flag->setPosition(at.x - flag->width() / 2, at.y);
    GameTween::up(flag, duration + plainFlagStill, toInt(deltaY), 0,
                  {flag, [flag, handler] { takeDown(flag, handler); }});
    // For a duration of 1 the fade waits 0.3 seconds and takes 1, so it ends together with the
    // movement of 1.3 seconds, after which the flag is taken down.
    Tween::to(flag, duration).alpha(0).delay(plainFlagStill);
}

}  // namespace

GlowFilter skillNameOutline() { return {.color = 0x351300, .blurX = 2, .blurY = 2, .strength = 10}; }

TextFormat tf() { return {.size = GameConfig::isPhone() ? 36.0 : 24.0, .color = 0xFFFFFF, .bold = true}; }

void showNumberInfo(Sprite* container, int value, int /*duration*/, double fx, double fy, double /*deltaY*/,
                    Callback<> completedHandler) {
    // Without a container nothing is shown and the handler is not called, so no caller may wait
    // for it.
    if (!container) return;
    // Zero counts as a gain, in line with the plus sign that `GraphicNumber` gives it.
    const auto pop = value < 0 ? &popNumber<LoseBloodEffect> : &popNumber<AddBloodEffect>;
    pop(container, value, {fx, fy}, std::move(completedHandler));
}

void showActionFlag(Sprite* container, const std::string& id, int duration, double fx, double fy, double deltaY,
                    Callback<> completedHandler, int direction) {
    if (!container) return;
    const auto flag = make<Bitmap>(SkillEffectPngResource::getActionFlag(id));
    const Point at{fx, fy};
    if (id == "baoji") return popCrit(container, flag, at, completedHandler);
    if (id == "gedang") return popFlag<GeDangEffect>(container, flag, at, completedHandler, direction);
    if (id == "shanbi") return popFlag<ShanbiEffect>(container, flag, at, completedHandler, direction);
    if (id == "fanji") return popFlag<FanjiEffect>(container, flag, at, completedHandler, direction);
    // Of the known flags only "shibai" gets this far. An unknown id does too, with a bitmap that
    // has no picture.
    drift(container, flag, at, duration, deltaY, completedHandler);
}

void showSkillName(Sprite* container, const std::string& name, double x, double y, Callback<> /*completedHandler*/) {
    if (!container) return;
    // One field is kept for each name and set up on first use. Showing the same name again moves
    // that field to the new container, so a name is on show once at most.
    Ref<TextField>& field = singleton<SkillNames>()->fields[name];
    if (!field) {
        field = make<TextField>();
        field->setDefaultFormat(tf());
        field->setAutoSize(AutoSize::Left);
        field->setText(name);
        field->setFilters({skillNameOutline()});
    }
    container->addChild(field);
    SkillNameEffect::start(field, x, y);
}

}  // namespace InfoMovie
