/*
 * Shows how a battle ended in a window: a win or lose effect, fireworks after a win, and the
 * Replay and OK buttons. While the window is shown it listens to touches on the whole stage, and
 * one outside the buttons closes it unless the tutorial holds the stage. Replay, OK and such a
 * touch all go through close(). On the way, willClose() settles whether leave() is to follow, and
 * didClose() cleans up and acts on that.
 */
#include "view/common/battle/BattleOutcomePanel.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "model/GuideModelLocator.h"
#include "net/message/data/GuideStepInfoDataNew.h"
#include "platform/display/Stage.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/EmbedResource.h"
#include "resource/FrameStopEffect.h"
#include "shell/GameConfig.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/tutorial/GuideManager.h"

const BattleOutcomePanel::Look BattleOutcomePanel::Look::phone{
    .background = "jieSuanKuang",
    .grid = {70, 20, 116, 216},
    .size = {640, 357},
    .winEffect = {112, 150},
    .loseEffect = {112, 150},
    .fireworks = {Point{300, 60}, Point{420, 30}, Point{540, 60}},  // bursting clear of what the window shows
    .buttonSkin = "redSmallBtn",
    .replay = {160, 276},
    .ok = {330, 276},
    .buttonInk = 0xFFFFFF,
    .tutorialHoldsStage = &BattleOutcomePanel::stageStepRuns,
};
const BattleOutcomePanel::Look BattleOutcomePanel::Look::tablet{
    .background = "webJieSuanKuang",
    .grid = {70, 20, 116, 216},
    .size = {596, 256},
    .winEffect = {96, 124},
    .loseEffect = {96, 124},
    .fireworks = {Point{280, 95}, Point{370, 65}, Point{460, 95}},
    .buttonSkin = "webButtonRed",
    .replay = {194, 210},
    .ok = {312, 210},
    .buttonInk = 0xFFFFFF,
    .tutorialHoldsStage = &BattleOutcomePanel::anyStepRuns,
};

namespace {

constexpr int okText = 249, replayText = 5781;                                  // OK, Replay
constexpr int winFrameTime = 100, loseFrameTime = 80, fireworkFrameTime = 160;  // milliseconds
constexpr const char* winEffect = "tiaozhanguiguResult1";
constexpr const char* loseEffect = "tiaozhanguiguResult3";
constexpr const char* fireworkEffect = "fullScreenFlowerEffect";
// Before the touch dispatch, which listens at `Touch::dispatchPriority`.
constexpr int stagePriority = 101;

// The touch may land on a node inside a button, so the search climbs through the parents until it
// meets a Button or runs out of nodes.
bool onButton(const Node* node) {
    for (; node; node = node->parent()) {
        if (dynamic_cast<const Button*>(node)) return true;
    }
    return false;
}

}  // namespace

// Holds the stage only for a step that itself waits for a stage click; during other steps a touch
// outside the buttons still closes the window.
bool BattleOutcomePanel::stageStepRuns() {
    const auto* step = GuideManager::getInstance()->currentGuideStep();
    return step && step->condition == ApplicationCMD::STAGE_CLICKED.text;
}

// Stricter than the phone's rule: whatever the current step waits for, a touch outside the buttons
// does not close the window.
bool BattleOutcomePanel::anyStepRuns() { return bool(GuideModelLocator::getInstance()->currentGuideStep()); }

BattleOutcomePanel::BattleOutcomePanel(PanelType type, const Look& frame) : BasePanel(type, false), frame_(frame) {}

void BattleOutcomePanel::initPanel() {
    const Look& look = frame_;
    const auto background = make<NineSlice>(EmbedResource::getEmbedResource(look.background), look.grid);
    background->setSize(look.size.width, look.size.height);
    addChildAt(background, 0);
    bgWidth = look.size.width * GameConfig::layoutScale();
    bgHeight = look.size.height * deviceLook().faceScale();
    resultEffect_ = make<FrameStopEffect>(this);
    for (auto& firework : fireworks_) firework = make<Effect>(this);
    const ButtonOptions button{.skin = look.buttonSkin, .color = look.buttonInk};
    replayBtn = Button::create(tr(replayText), {this, &BattleOutcomePanel::replay}, button);
    okBtn = Button::create(tr(okText), {this, [this] { close(); }}, button);
    replayBtn->setPosition(look.replay);
    okBtn->setPosition(look.ok);
    // Comes last, so that the effects and both buttons already exist when the content is made.
    initContent();
}

// Kept apart from making the buttons, so that content added before this call lies beneath them.
void BattleOutcomePanel::addButtons() {
    addChild(replayBtn);
    addChild(okBtn);
}

void BattleOutcomePanel::didShow() {
    Stage::instance()->on(EventType::TouchBegin).connect(this, &BattleOutcomePanel::stageTouched, stagePriority);
}

void BattleOutcomePanel::playOutcome(bool won) {
    const Look& look = frame_;
    disposeEffects();
    const auto frames = CommonEffectPngResource::getEffect(won ? winEffect : loseEffect);
    const Point at = won ? look.winEffect : look.loseEffect;
    resultEffect_->setOffsetPostion(at.x, at.y);
    resultEffect_->fitFrames(won ? look.winPicture : look.losePicture);
    resultEffect_->setSource(frames);
    // For 12 frames this is 11; a missing or empty list gives -1.
    const int last = frames ? int(frames->size()) - 1 : -1;
    if (won) {
        resultEffect_->stopAtFrame(last, {this, &BattleOutcomePanel::startFireworks});
    } else {
        resultEffect_->stopAtFrame(last);
    }
    resultEffect_->show(1, Effect::onTop, won ? winFrameTime : loseFrameTime);
}

void BattleOutcomePanel::startFireworks() {
    for (std::size_t i = 0; i < fireworks_.size(); ++i) {
        fireworks_[i]->setSource(CommonEffectPngResource::getEffect(fireworkEffect));
        fireworks_[i]->setOffsetPostion(frame_.fireworks[i].x, frame_.fireworks[i].y);
        // These repeat until disposeEffects(), which runs when the window closes and before
        // another outcome plays.
        fireworks_[i]->show(Effect::forEver, 1, fireworkFrameTime);
    }
}

void BattleOutcomePanel::stageTouched(Event& event) {
    if (onButton(event.target.get()) || frame_.tutorialHoldsStage()) return;
    // The listener runs ahead of the touch dispatch, so stopping the event here keeps the closing
    // touch from also pressing what lies under it.
    event.stopImmediatePropagation();
    close();
}

void BattleOutcomePanel::stopListening() { Stage::instance()->on(EventType::TouchBegin).disconnect(this); }

void BattleOutcomePanel::disposeEffects() {
    resultEffect_->dispose();
    for (const auto& firework : fireworks_) firework->dispose();
}

void BattleOutcomePanel::replay() {
    // In this case the window closes as it does for OK, and replayed() is not called.
    if (replayCloses()) return close();
    hideWithoutReturn();
    replayed();
}

void BattleOutcomePanel::hideWithoutReturn() {
    withoutReturn_ = true;
    // The flag is up only during this call, so a later close by OK or a touch can leave again.
    close();
    withoutReturn_ = false;
}

// The choice is stored because withoutReturn_ is already false again if didClose() comes after
// close() has returned. OK on a shown window gives true; a replay that hides the window gives
// false, as does closing one that is not in show.
void BattleOutcomePanel::willClose() { leaves_ = inShow() && !withoutReturn_; }

void BattleOutcomePanel::didClose() {
    stopListening();
    disposeEffects();
    if (leaves_) leave();
}
