/*
 * Runs the per-frame updates and routes stage touches to what lies under the finger. A press
 * searches upwards from the target for a swipeable page, tries the target or its parent as a
 * component, and the target alone as a drag; the results wait in swiped_, component_ and dragged_
 * until a move or the release uses them up. Beyond the tap slack the component loses its tap,
 * while the page goes on following the finger. The phone guide can block a press outright; the
 * tablet guide can withhold swipes, drags and taps.
 */
#include "app/GameHelper.h"

#include <algorithm>

#include "app/MouseClickEffect.h"
#include "components/DeviceLook.h"
#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "shell/CDManager.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/touch/CursorManager.h"

namespace {

constexpr double tapSlack = 45;       // pixels that a finger may stray and still tap
constexpr s64 buttonRepeatGap = 500;  // milliseconds
constexpr double flickDistance = 20;  // pixels, from the last move to the release
constexpr double flickSpeed = 0.1;    // pixels a millisecond
constexpr int swipeSearchLevels = 4;  // the touched node and three ancestors

Point scaled(Point stagePoint) { return stagePoint * deviceLook().pointerScale(); }
Point whole(Point point) { return {std::trunc(point.x), std::trunc(point.y)}; }

// Climbs until a node is an ISlip, the tree ends or the levels run out. A negative count never
// reaches zero, so it searches up to the root.
Ref<ISlip> findSlip(Node* node, int levels) {
    for (; node && levels != 0; node = node->parent(), --levels) {
        if (auto slip = cast<ISlip>(node)) return slip;
    }
    return nullptr;
}

/// What hears of the pointer over the node: the node itself, or its parent, as with touches.
Node* hoverReceiver(Node* node) {
    const auto answers = [](Node* one) { return one && (cast<IMouseOver>(one) || cast<IMouseOut>(one)); };
    if (answers(node)) return node;
    return node && answers(node->parent()) ? node->parent() : nullptr;
}

// Both limits must be passed: 30 pixels in 100 ms is a flick, being over 20 and over 0.1 * 100 =
// 10, but 30 pixels in 400 ms is none, since 0.1 * 400 = 40. The sign gives the direction.
Flick flickOf(double distance, s64 time) {
    if (std::abs(distance) <= flickDistance || std::abs(distance) <= flickSpeed * double(time)) return Flick::None;
    return distance < 0 ? Flick::Backward : Flick::Forward;
}

}  // namespace

void GameHelper::init() {
    Stage* stage = Stage::instance();
    Clock::frame().connect(this, &GameHelper::tick);
    stage->on(EventType::TouchBegin).connect(this, &GameHelper::onDown, Touch::dispatchPriority);
    stage->on(EventType::TouchMove).connect(this, &GameHelper::onMove, Touch::dispatchPriority);
    stage->on(EventType::TouchEnd).connect(this, &GameHelper::onUp, Touch::dispatchPriority);
    // Only "web" has a mouse that hovers; the touch trees hear of no pointer over or out.
    if (!GameConfig::isWeb()) return;
    stage->on(EventType::PointerOver).connect(this, &GameHelper::onOver, Touch::dispatchPriority);
    stage->on(EventType::PointerOut).connect(this, &GameHelper::onOut, Touch::dispatchPriority);
}

void GameHelper::tick() {
    GameConfig::stamp = double(Clock::now());
    figuresDue.emit();
    CDManager::run(toInt(GameConfig::stamp));
    MouseClickEffect::getInstance()->update();
}

void GameHelper::onDown(Event& event) {
    if (!GameConfig::isWeb()) MouseClickEffect::getInstance()->play(scaled(event.stagePoint));
    if (phoneGuideBlocks(event.stagePoint)) return;
    Touch::isMouseDown = true;
    menusDismissed.emit();
    downPoint_ = lastMovePoint_ = scaled(event.stagePoint);
    sweptOrDragged_ = false;
    lastMoveTime_ = Clock::now();
    // An IStop target ends the dispatch here, before propagation is stopped, so listeners that
    // come later still hear of the press.
    if (cast<IStop>(event.target)) return;

    const bool allowed = tabletGuideAllows(event.stagePoint, false);
    // The tooltip of an earlier touch goes before this touch reaches anything, so that one that the pressed component
    // shows as it hears of the press (a store's cell) stays.
    if (!inPhoneGuide()) tipsDismissed.emit();
    if (const auto slip = findSlip(event.target, swipeSearchLevels); slip && allowed) swiped_ = slip;
    pressComponent(event);
    // This waits for pressComponent, which may have replaced swiped_ with a page above the
    // component: the guide must drop that one too, and slipStart must reach the page that will get
    // the moves.
    if (inPhoneGuide()) {
        swiped_ = nullptr;
    } else if (swiped_) {
        swiped_->slipStart();
    }
    if (const auto tips = cast<ITips>(event.target)) tips->showTips(event);
    if (const auto drag = cast<IDrag>(event.target); drag && allowed) {
        dragged_ = drag;
        drag->startItemDarg();
    }
    event.stopImmediatePropagation();
}

void GameHelper::pressComponent(Event& event) {
    Node* node = cast<IComponentTouch>(event.target) ? event.target.get() : event.target->parent();
    const auto component = component_ = cast<IComponentTouch>(node);
    if (!component) return;
    component->touchOnItem(event);
    // A terminator keeps the page that onDown found, if any; for the others the nearest page above
    // the component takes over, however far up it is.
    if (component->isEventTerminator()) return;
    if (const auto slip = findSlip(node->parent(), -1)) swiped_ = slip;
}

void GameHelper::onMove(Event& event) {
    lastMovePoint_ = scaled(event.stagePoint);
    lastMoveTime_ = Clock::now();
    // An item picked up on a swiped page is dragged, however far the finger had swept the page before.
    if (CursorManager::getInstance()->item) settleSwipe();
    if (swiped_) swiped_->slowMove(0, downPoint_, lastMovePoint_);
    // The stray test stands first because it also notes a swipe or drag, even with no component
    // held. Emptying component_ means one touchOutItem and no tap on release.
    if (strayedFromTap(lastMovePoint_) && component_) std::exchange(component_, nullptr)->touchOutItem(event);
    event.stopImmediatePropagation();
}

void GameHelper::onUp(Event& event) {
    if (cast<IPushButton>(event.target)) {
        // The gap runs from the last accepted release and is shared by all push buttons: after one
        // at 1000 ms, a release at 1300 is dropped and one at 1500 passes.
        if (lastButtonRelease_ && Clock::now() - *lastButtonRelease_ < buttonRepeatGap) return;
        lastButtonRelease_ = Clock::now();
    }
    Touch::isMouseDown = false;
    if (CursorManager::getInstance()->item) settleSwipe();
    // Called only for its note in sweptOrDragged_; it must come before endSwipe, which empties the
    // swiped_ that it looks at.
    strayedFromTap(scaled(event.stagePoint));
    endSwipe(scaled(event.stagePoint));
    // A swipe or a drag leaves no tooltip of what the finger pressed behind.
    if (std::exchange(sweptOrDragged_, false)) tipsDismissed.emit();
    if (!tabletGuideAllows(event.stagePoint, true)) return;

    if (const auto component = std::exchange(component_, nullptr)) {
        component->touchOutItem(event);
        component->tapItem(event);
    }
    if (const auto target = cast<ITouchUp>(event.target)) target->touchUp(event);
    if (const auto dragged = std::exchange(dragged_, nullptr)) dragged->stopItemDrag();
    if (inPhoneGuide() && !phoneGuideBlocks(event.stagePoint)) tipsDismissed.emit();
}

void GameHelper::onOver(Event& event) {
    Node* receiver = hoverReceiver(event.target);
    if (!receiver || receiver == hovered_.get()) return;
    // Recorded even if the receiver answers only IMouseOut, because onOut tells nobody but the
    // recorded one.
    hovered_ = receiver;
    if (const auto over = cast<IMouseOver>(receiver)) over->mouseOver(event);
}

void GameHelper::onOut(Event& event) {
    Node* receiver = hoverReceiver(event.target);
    // Moving onto a child of the same receiver, or from it to its parent, is no leaving.
    if (!receiver || receiver != hovered_.get() || receiver == hoverReceiver(Stage::instance()->hovered())) return;
    hovered_ = nullptr;
    if (const auto out = cast<IMouseOut>(receiver)) out->mouseOut(event);
}

// Measures the longer axis, not the diagonal: 40 pixels across and 40 down is still a tap, 46
// across alone is not.
bool GameHelper::strayedFromTap(Point point) {
    const Point strayed = point - downPoint_;
    if (std::max(std::abs(strayed.x), std::abs(strayed.y)) <= tapSlack) return false;
    if (swiped_ || CursorManager::getInstance()->item) sweptOrDragged_ = true;
    return true;
}

void GameHelper::settleSwipe() {
    // Emptied here, swiped_ gives endSwipe nothing to do, so a page gets slipBack or slipEnd for a
    // touch, not both.
    if (const auto swiped = std::exchange(swiped_, nullptr)) swiped->slipBack(downPoint_);
}

void GameHelper::endSwipe(Point point) {
    const Point distance = point - lastMovePoint_;
    const s64 time = Clock::now() - lastMoveTime_;
    if (const auto swiped = std::exchange(swiped_, nullptr))
        swiped->slipEnd(flickOf(distance.x, time), flickOf(distance.y, time));
}

bool GameHelper::inPhoneGuide() const { return !GameConfig::isIpad() && phoneGuide && phoneGuide->hasCurrentStep(); }

bool GameHelper::phoneGuideBlocks(Point stagePoint) const {
    // With no operable areas, none_of is true and the whole stage is blocked. The areas are
    // compared with the unscaled stage point.
    return inPhoneGuide() && std::ranges::none_of(phoneGuide->operableAreas(),
                                                  [&](const Rect& area) { return area.contains(stagePoint); });
}

bool GameHelper::tabletGuideAllows(Point stagePoint, bool releasing) {
    if (!GameConfig::isIpad() || !tabletGuide) return true;
    const Point point = scaled(whole(stagePoint));
    const auto step = tabletGuide->currentStepAt(toInt(point.x), toInt(point.y));
    if (!step) return true;
    // A touch that does not complete the step passes in a limited-area step only inside the area,
    // and otherwise only if the next step leaves the full scene operable. On the last step
    // nextAutoCommit is empty and equals nothing, so such a touch is refused.
    if (!step->completes) {
        return step->autoCommit == ITabletGuideGate::limitedArea
                   ? step->inArea
                   : step->nextAutoCommit == ITabletGuideGate::fullSceneOperable;
    }
    // The press only asks; the guide moves on at the release, so one touch advances it once. A
    // last step, having no next value, falls through to show().
    if (!releasing) return true;
    if (step->nextAutoCommit == ITabletGuideGate::fullSceneLit) {
        tabletGuide->showFullSceneLight();
    } else if (step->nextAutoCommit == ITabletGuideGate::fullSceneOperable) {
        tabletGuide->showFullSceneOperate();
    } else {
        tabletGuide->show();
    }
    return true;
}
