/*
 * Runs the queue of tutorial steps and decides which taps count for the current one.
 * `setCurrentShowGuide` fills the queue, `takeNextGuideStep` moves its front into `step_`, fitted
 * to the screen where the device calls for it, and the tap checks then test against `step_`. A
 * step seen through `getNextShowGuideStep` has not been fitted yet.
 */
#include "model/GuideModelLocator.h"

#include <algorithm>
#include <limits>

#include "net/message/data/HudData.h"
#include "platform/Geometry.h"
#include "shell/DeviceQuestions.h"
#include "shell/GameConfig.h"

namespace {

// Only the tablet's tutorial asks the model where a tap counts; the phone's guide finds its own skip button.
constexpr Rect skipButton{0, 0, 82, 25};

// On Android a step's `operationalBorderThickness` says which of its coordinates follow the screen.
constexpr int scaleAll = 0, scaleAllButTops = 2, scaleTops = 3;

// Clamped to the 16-bit range before the cast, so a large result stops at the limit instead of
// wrapping: 30000 times 2 gives 32767.
void scale(std::initializer_list<s16*> values, double factor) {
    using Limits = std::numeric_limits<s16>;
    for (s16* value : values) *value = s16(std::clamp<int>(toInt(*value * factor), Limits::min(), Limits::max()));
}

// Changes the step in place, so a second call on the same step would scale it twice. With mode 3
// and a `down` ratio of 0.5, an `operationalPosY` of 200 becomes 100 while the height stays; a
// mode other than 0, 2 and 3 changes nothing.
void fitToScreen(GuideStepInfoData& step, GameConfig::NarrowScreen::Ratios ratios) {
    const int mode = step.operationalBorderThickness;
    if (mode == scaleAll || mode == scaleAllButTops) {
        scale({&step.highlite1PosX, &step.highlite1Width, &step.operationalPosX, &step.operationalWidth, &step.textPosX,
               &step.text2PosX},
              ratios.across);
        scale({&step.highlite1Height, &step.operationalHeight, &step.textPosY, &step.text2PosY}, ratios.down);
    }
    if (mode == scaleAll || mode == scaleTops) {
        scale({&step.highlite1PosY, &step.operationalPosY}, ratios.down);
    }
}

Rect operationArea(const GuideStepInfoData& step) {
    return {double(step.operationalPosX), double(step.operationalPosY), double(step.operationalWidth),
            double(step.operationalHeight)};
}

}  // namespace

void GuideModelLocator::setCurrentShowGuide(int tourGuideId, int guideTypeId,
                                            const std::vector<Ref<GuideStepInfoData>>& steps) {
    guide_ = ShownGuide{tourGuideId, guideTypeId, {steps.begin(), steps.end()}};
}

Ref<GuideStepInfoData> GuideModelLocator::takeNextGuideStep() {
    if (!guide_ || guide_->guideStepList.empty()) {
        step_ = nullptr;
        return nullptr;
    }
    // Moved out before the pop, which destroys the queue's front element.
    step_ = std::move(guide_->guideStepList.front());
    guide_->guideStepList.pop_front();
    if (DeviceQuestions::scalesToDevice()) fitToScreen(*step_, GameConfig::NarrowScreen::Read::ratios());
    return step_;
}

Ref<const GuideStepInfoData> GuideModelLocator::getNextShowGuideStep() const {
    if (!guide_ || guide_->guideStepList.empty()) return nullptr;
    return guide_->guideStepList.front();
}

void GuideModelLocator::endGuide() {
    step_ = nullptr;
    // The guide stays present with zero ids and no steps, so `getCcurrentShowGuide` still holds a
    // value afterwards.
    guide_ = ShownGuide{0, 0, {}};
}

bool GuideModelLocator::getClickCanOperationArea(int x, int y) const {
    if (!step_) return false;
    const Point point{double(x), double(y)};
    return skipButton.contains(point) || operationArea(*step_).contains(point);
}

bool GuideModelLocator::getClickOperationArea(int x, int y) const {
    // The first check also guarantees that there is a current step, so `step_` can be read after
    // it.
    return getClickCanOperationArea(x, y) && step_->autoCommit != GuideAutoCommit::tapStays;
}

void GuideModelLocator::setHasOpenFunc(const std::vector<Ref<OpenedFuncInfoData>>& functions) {
    finished_.clear();
    for (const auto& function : functions) addHasOpenFunc(function->id);
}
