#include "view/common/tutorial/GuidePanel.h"

#include "components/Button.h"
#include "model/GuideModelLocator.h"
#include "net/message/data/GuideStepInfoData.h"
#include "shell/StageManager.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/common/tutorial/GuideArrow.h"
#include "view/common/tutorial/GuideLook.h"
#include "view/common/tutorial/GuideTalkPanel.h"

namespace {

constexpr int rectangle = 1, circle = 2;  // the shapes of a hole and of an operation area
constexpr double dimAlpha = 0.5;
constexpr Point arrowAtFirst{200, 360}, arrowFromRectangleCentre{235, 60}, arrowFromCircleCentre{235, 45};

class MaskDrawer final : public Sprite, public IStop {};

void say(GuideTalkPanel& box, bool wanted, int style, const std::string& text, double x, double y) {
    box.setPosition(x, y);
    box.setData(style, text);
    box.setVisible(wanted && !text.empty() && text != "0");
}

}  // namespace

GuidePanel::GuidePanel() : dimming_(add(make<MaskDrawer>())), upper_(make<Sprite>()) {
    made_ = this;
    setTouchable(false);
    dimming_->setTouchable(false);
    upper_->setTouchable(false);
    upper_->add(GuideLook::skipButton({this, &GuidePanel::skip}));
    for (auto& talk : talks_) talk = upper_->add(make<GuideTalkPanel>());
    arrow_ = upper_->add(make<GuideArrow>(), arrowAtFirst);
}

void GuidePanel::reset() {
    GuideModelLocator::getInstance()->endGuide();
    if (made_) made_->hide();
}

void GuidePanel::skip() {
    reset();
    PromptInfo::reopenSystemMsg();
}

void GuidePanel::show() {
    const Ref<GuideStepInfoData> step = GuideModelLocator::getInstance()->getCurrentShowGuideStep();
    if (!step) return skip();
    drawDimming(*step);
    say(*talks_[0], step->textShow, step->guideTextResource, step->guideText, step->textPosX, step->textPosY);
    say(*talks_[1], step->text2Show, step->guideText2Resource, step->guideText2, step->text2PosX, step->text2PosY);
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
