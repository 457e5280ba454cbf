/*
 * Runs a queue of guide steps, one at a time, and tells `GuidePanelNew` what to draw. `nextStep`
 * drives everything: it ends the current wait, then either waits for the front step's condition,
 * starts its delay, or takes it off the queue and shows it. Bus events, the frame poll and the
 * delay timer all lead back to it. `head_` is the step being waited for or shown, while `shown_`
 * is the one on the screen, whose lifted items must go back to their parents before another takes
 * over.
 */
#include "view/common/tutorial/GuideManager.h"

#include <algorithm>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/SecretaryImageItem.h"
#include "net/message/c2s/GuidenewCGMessage.h"
#include "net/message/data/HudData.h"
#include "platform/display/Stage.h"
#include "shell/GameConfig.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/frame/BaseFace.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tutorial/GuidePanelNew.h"
#include "view/common/tutorial/GuidePath.h"

namespace {

using Step = GuideStepInfoDataNew;

/// The values of a step's `conditionType`.
enum Awaits { nothing, busEvent, face, panel };

bool isDue(const Step& step) {
    // The HUD is built only once, so a step must not wait for that afterwards.
    return step.conditionType == Awaits::nothing ||
           (step.condition == ApplicationCMD::GAME_SCENE_INITED.text && GameConfig::gameSceneInited);
}

bool isFaceShown(FaceType key) { return FaceManager::getInstance()->shows(key); }

bool isPanelShown(PanelType key) {
    return PanelManager::getInstance()->showsPrompt(key) || PanelManager::getInstance()->shows(key);
}

void findTargets(Step& step) {
    // A target that is not `complete`, or whose path leads to no node, is left with a null item,
    // and `showStep` then ends the whole guide.
    for (Step::Target& target : step.targets)
        target.item = target.complete ? cast<Node>(GuidePath::resolve(target.targetUI)) : nullptr;
}

void putBack(const Step::ReaddTarget& lifted) {
    Node* item = lifted.item;
    // `GuidePanelNew::lift` set the scale of such an item to 1, so it gets the device's scale
    // afresh instead of the noted one.
    const bool sizesItself = deviceLook().secretaryScalesItself && cast<SecretaryImageItem>(item);
    item->setPosition(lifted.x, lifted.y);
    if (sizesItself) {
        deviceLook().widthScale().scaleAcross(*item);
        deviceLook().heightScale().scaleDown(*item);
    } else {
        item->setScaleX(lifted.sx);
        item->setScaleY(lifted.sy);
    }
    item->removeFromParent();
    // The parent may have lost children meanwhile, so the index is capped: with 5 noted and 3
    // children left, the item goes in at 3, the end.
    if (lifted.parent) lifted.parent->addChildAt(item, std::min(lifted.index, lifted.parent->numChildren()));
}

}  // namespace

GuideManager::GuideManager() { Stage::instance()->on(EventType::Click).connect(this, &GuideManager::onStageClicked); }

void GuideManager::setHasOpenFunc(const std::vector<Ref<OpenedFuncInfoData>>& finished) {
    finished_.clear();
    for (const auto& function : finished) finished_.insert(function->id);
}

void GuideManager::checkAndSendGuide(int id) const {
    if (!getHasOpenFunc(id)) GuidenewCGMessage::CG_GUIDE_NEW_GET_SHOW_GUIDE(id);
}

void GuideManager::startGuide(std::string_view json) {
    const auto steps = Step::parseGuide(json);
    steps_.insert(steps_.end(), steps.begin(), steps.end());
    GuidePanelNew::getInstance()->show();
    nextStep();
}

void GuideManager::skipCurrentGuide() {
    steps_.clear();
    // With the queue empty this falls through to `endGuide`, which puts the lifted items back and
    // hides the panel.
    nextStep();
}

void GuideManager::nextStep() {
    endWait();
    while (!steps_.empty()) {
        const auto step = head_ = steps_.front();
        if (!isDue(*step)) return awaitCondition();
        putLiftedBack();
        if (step->delay > 0) {
            // The delay is set to 0 as it is read, so that when the timer calls `nextStep` again
            // the same step, still at the front, is shown and not delayed once more.
            delay_ = Clock::setTimeout(std::exchange(step->delay, 0), {this, &GuideManager::nextStep});
            return;
        }
        steps_.pop_front();
        findTargets(*step);
        showStep(step);
        if (head_ != step) return;  // skipped, or moved on by a listener of the step's event
    }
    endGuide();
}

void GuideManager::endWait() {
    Clock::clearTimeout(std::exchange(delay_, 0));
    Clock::frame().disconnect(this);
    const auto step = std::exchange(head_, nullptr);
    if (!step) return;
    if (step->conditionType == Awaits::busEvent)
        NResponder::remove(BusEvent<>{step->condition}, this, &GuideManager::nextStep);
    // Marks the condition as met, so `isDue` lets this step through when `nextStep` looks at it
    // again. It must follow the removal above, which needs the old type.
    step->conditionType = Awaits::nothing;
}

void GuideManager::awaitCondition() {
    if (head_->conditionType == Awaits::busEvent) {
        NResponder::add(BusEvent<>{head_->condition}, this, &GuideManager::nextStep);
        // The data may have come before the listener was added, and then the event can't be relied
        // on to move the guide.
        if (head_->condition == ApplicationCMD::DATA_GOT.text && GuidePath::hasData(head_->checkPanel)) nextStep();
    } else if (head_->conditionType == Awaits::face || head_->conditionType == Awaits::panel) {
        Clock::frame().connect(this, &GuideManager::pollScreen);
    }
}

void GuideManager::pollScreen() {
    const auto step = head_;
    // For a face or panel the condition is its key written as a number; with "12" and "hide", the
    // guide moves on in the first frame in which 12 is not shown.
    const int key = toInt(step->condition);
    const bool shown = step->conditionType == Awaits::face ? isFaceShown(FaceType(key)) : isPanelShown(PanelType(key));
    if (step->conditionValue == (shown ? "show" : "hide")) nextStep();
}

void GuideManager::showStep(Step* step) {
    if (std::ranges::any_of(step->targets, [](const auto& target) { return !target.item; })) return skipCurrentGuide();
    putLiftedBack();
    PromptInfo::hideSystemMessage();
    GuidePanelNew::getInstance()->showStep(*step);
    shown_ = step;
    // Comes last because a listener may skip or advance the guide, which needs `shown_` to be this
    // step already.
    if (!step->dispatch.empty()) NResponder::dispatch(BusEvent<>{step->dispatch});
}

void GuideManager::endGuide() {
    putLiftedBack();
    head_ = shown_ = nullptr;
    GuidePanelNew::getInstance()->hide();
    PromptInfo::reopenSystemMsg();
}

void GuideManager::putLiftedBack() {
    if (!shown_) return;
    // Last first, because each index was noted with the earlier items already gone.
    const auto lifted = std::exchange(shown_->readdTargets, {});
    // Two neighbours at 3 and 4 are both noted at 3, the second having moved down. Putting the
    // second back at 3 and then the first at 3 restores their order.
    std::for_each(lifted.rbegin(), lifted.rend(), putBack);
}

std::vector<Node*> GuideManager::operTargets() const {
    if (!shown_ || shown_->targets.empty() || shown_->showMask == 0) return {Stage::instance()};
    std::vector<Node*> items;
    for (const Step::Target& target : shown_->targets) items.push_back(target.item);
    items.push_back(GuidePanelNew::getInstance()->skipButton());
    return items;
}

void GuideManager::onStageClicked(Event& event) {
    // A press on the dimming itself doesn't count as a click on the scene, but still as one on the
    // stage.
    if (event.target != GuidePanelNew::getInstance()->holder())
        NResponder::dispatch(ApplicationCMD::GAME_SCENE_CLICKED);
    NResponder::dispatch(ApplicationCMD::STAGE_CLICKED);
}
