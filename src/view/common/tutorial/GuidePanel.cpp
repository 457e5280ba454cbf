#include "view/common/tutorial/GuidePanel.h"

#include "components/Button.h"
#include "model/GuideModelLocator.h"
#include "net/message/c2s/GuideCGMessage.h"
#include "net/message/data/GuideStepInfoData.h"
#include "shell/StageManager.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tutorial/GuideArrow.h"
#include "view/common/tutorial/GuideLook.h"
#include "view/common/tutorial/GuideSteps.h"
#include "view/common/tutorial/GuideTalkPanel.h"
#include "view/common/tutorial/HintPlace.h"
#include "view/common/tutorial/NewFunctionBtnPanel.h"

namespace {

constexpr int rectangle = 1, circle = 2;  // the shapes of a hole and of an operation area
constexpr double dimAlpha = 0.5;
constexpr Point arrowAtFirst{200, 360}, arrowFromRectangleCentre{235, 60}, arrowFromCircleCentre{235, 45};
constexpr double talkGap = 10;

class MaskDrawer final : public Sprite, public IStop {};

/// What the step lets the player tap, in stage pixels: the lit hole, or else the operation area.
Rect tapArea(const GuideStepInfoData& step) {
    if (step.highlite1Shape == rectangle)
        return {double(step.highlite1PosX), double(step.highlite1PosY), double(step.highlite1Width),
                double(step.highlite1Height)};
    if (step.highlite1Shape == circle) {
        const double radius = step.highlite1Radius;
        return {step.highlite1PosX - radius, step.highlite1PosY - radius, 2 * radius, 2 * radius};
    }
    if (step.operationalShape == rectangle)
        return {double(step.operationalPosX), double(step.operationalPosY), double(step.operationalWidth),
                double(step.operationalHeight)};
    return {};
}

}  // namespace

/// At the step's place, unless the box would leave the screen there, cover what is to be tapped, the skip button or the
/// picture of an open new-function window: then beside that area, on the side that its tail points to first.
void GuidePanel::say(GuideTalkPanel& box, bool wanted, int style, const std::string& text, Point place,
                     const GuideStepInfoData& step) {
    box.setData(style, text);
    box.setVisible(wanted && !text.empty() && text != "0");
    const Rect area = tapArea(step);
    const Rect screen{0, 0, StageManager::stageWidth(), StageManager::stageHeight()};
    // The step's place is the server's choice: it gives way to the skip button and to the picture of what has just
    // opened, which the step is about, but not to the rest of what the screen shows.
    HintRoom room{screen, area, {skipButton_->boundsIn(upper_)}};
    if (const Node* picture = NewFunctionPanelBase::shownPicture()) room.controls.push_back(picture->boundsIn(upper_));
    const Size size = box.localBounds().size();
    std::vector<Point> places{place};
    const bool tailDown = style == GuideTalkPanel::tailDown || style == GuideTalkPanel::tailDownLeft;
    if (!area.empty())
        std::ranges::copy(room.sides(tailDown ? Side::Above : Side::Below, talkGap, size), std::back_inserter(places));
    const Point chosen = room.choose(places, size);
    box.setPosition(chosen);
    // A tail points at the area: up from a box below it, down from one above it.
    const bool tailed = tailDown || style == GuideTalkPanel::tailUp || style == GuideTalkPanel::tailUpLeft;
    const bool turned = tailDown ? chosen.y >= area.bottom() : chosen.y + size.height <= area.y;
    if (tailed && turned && chosen != place) {
        const bool left = style == GuideTalkPanel::tailUpLeft || style == GuideTalkPanel::tailDownLeft;
        const int turnedStyle = tailDown ? (left ? GuideTalkPanel::tailUpLeft : GuideTalkPanel::tailUp)
                                         : (left ? GuideTalkPanel::tailDownLeft : GuideTalkPanel::tailDown);
        box.setData(turnedStyle, text);
    }
}

GuidePanel::GuidePanel() : upper_(make<Sprite>()) {
    made_ = this;
    setTouchable(false);
    upper_->setTouchable(false);
}

void GuidePanel::build() {
    dimming_ = add(make<MaskDrawer>());
    dimming_->setTouchable(false);
    skipButton_ = upper_->add(GuideLook::skipButton({this, &GuidePanel::skip}));
    for (auto& talk : talks_) talk = upper_->add(make<GuideTalkPanel>());
    arrow_ = upper_->add(make<GuideArrow>(), arrowAtFirst);
}

void GuidePanel::checkAndSendGuide(int functionId) {
    if (!GuideModelLocator::getInstance()->isGuideFinished(functionId)) GuideCGMessage::CG_GET_SHOW_GUIDE(functionId);
}

void GuidePanel::reset() {
    GuideModelLocator::Steps().endGuide();
    if (made_) made_->hide();
}

void GuidePanel::skip() {
    reset();
    PromptInfo::reopenSystemMsg();
}

void GuidePanel::show() {
    const Ref<const GuideStepInfoData> step = GuideModelLocator::Steps().takeNextGuideStep();
    if (!step) return skip();
    drawDimming(*step);
    say(*talks_[0], step->textShow, step->guideTextResource, step->guideText,
        {double(step->textPosX), double(step->textPosY)}, *step);
    say(*talks_[1], step->text2Show, step->guideText2Resource, step->guideText2,
        {double(step->text2PosX), double(step->text2PosY)}, *step);
    drawArrow(*step);
    putOnTop();
}

void GuidePanel::hide() {
    arrow_->stop();
    removeFromParent();
    upper_->removeFromParent();
}

void GuidePanel::showFullSceneLight() {
    drawFullSceneLight();
    putOnTop();
}

void GuidePanel::drawFullSceneLight() {
    dimming_->graphics().clear();
    arrow_->stop();
    for (const auto& talk : talks_) talk->setVisible(false);
}

void GuidePanel::drawDimming(const GuideStepInfoData& step) {
    Graphics& fill = dimming_->graphics().clear();
    fill.beginFill(0, dimAlpha).drawRect(0, 0, StageManager::stageWidth(), StageManager::stageHeight());
    if (step.highlite1Shape == rectangle)
        fill.drawRect(step.highlite1PosX, step.highlite1PosY, step.highlite1Width, step.highlite1Height);
    if (step.highlite1Shape == circle) fill.drawCircle(step.highlite1PosX, step.highlite1PosY, step.highlite1Radius);
    fill.endFill();
}

void GuidePanel::drawArrow(const GuideStepInfoData& step) {
    if (!step.arrow1Show) return arrow_->stop();
    const Point corner{double(step.operationalPosX), double(step.operationalPosY)};
    const Point half{step.operationalWidth / 2.0, step.operationalHeight / 2.0};
    if (step.operationalShape == rectangle) arrow_->setPosition(corner + half + arrowFromRectangleCentre);
    if (step.operationalShape == circle) arrow_->setPosition(corner + arrowFromCircleCentre);
    arrow_->play();
}

void GuidePanel::putOnTop() {
    PromptInfo::hideSystemMessage();
    holder->addChild(this);
    holder->addChild(upper_);
}
