/*
 * Carries one group battle from its showing to its end. Each showing or replay passes through
 * `afterShow`, which refreshes title and background, makes the container the first time and starts
 * the opening talk if one waits. The stop control leads to `fightEnd`, by way of the closing talk
 * if there is one, while leaving the face or clearing it goes to `stopFighting`. Two flags link
 * these calls: `_replayFlag` lasts from the replay event to the next `afterShow`, and
 * `talkEndsFight_` from the start of a talk to its end.
 */
#include "view/groupbattle/GroupBattleWarFace.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "components/talk/TalkShow.h"
#include "model/GuideModelLocator.h"
#include "model/TalkModelLocator.h"
#include "model/battle/WebGroupBattleReportCenter.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/SoundManager.h"
#include "resource/UnitManager.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/events/BattleEvents.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/tutorial/GuidePanel.h"
#include "view/groupbattle/GroupBattleContiner.h"
#include "view/groupbattle/GroupBattleResult.h"
#include "view/groupbattle/IGroupBattleResult.h"
#include "view/groupbattle/TalkGroupBattleTaker.h"

namespace {

constexpr Size canvas{640, 960};

// The negative x of the title picture makes `initFace` centre it on the title's box: 0 + 640 / 2 =
// 320.
constexpr GroupBattleFaceBase::Look phone{
    .title = "groupBattleTitle",
    .titlePicture = {-1, 8},
    .titleText = {0, 26, 640, 56},
    .titleSize = 40,
    .titleBold = false,
    .container = {0, 0},
    .stop = {516, 112},
};
constexpr GroupBattleFaceBase::Look tablet{
    .title = "webGroupBattleTitle",
    .titlePicture = {390, 10},
    .titleText = {0, 34, 1000, 30},
    .titleSize = 22,
    .titleBold = true,
    .container = {0, -180},
    .stop = {50, 672},
};
// The web's stage is 600 high: the control moves up to where the single battle's is.
constexpr GroupBattleFaceBase::Look web{
    .title = "webGroupBattleTitle",
    .titlePicture = {390, 10},
    .titleText = {0, 34, 1000, 30},
    .titleSize = 22,
    .titleBold = true,
    .container = {0, -180},
    .stop = {50, 527},
};

}  // namespace

void GroupBattleFaceBase::initFace() {
    // The background has to be the first child, as `afterShow` inserts the container at index 1,
    // directly above it.
    _bg = add(make<Bitmap>());
    groupBattleTitleBg = addPicture(this, look_.title, look_.titlePicture);
    if (look_.titlePicture.x < 0) centerAt(groupBattleTitleBg, look_.titleText.center().x);
    groupBattleTitleShowTxt =
        addLabel(this, "", look_.titleText,
                 {.size = look_.titleSize, .color = 0xFFFFFF, .align = Align::Center, .bold = look_.titleBold});
    _stopButton = add(
        Button::create("", {this, &GroupBattleFaceBase::stopHandler}, {.kind = ButtonType::JIESHU_BATTLE}), look_.stop);
    _stopButton->setName("stopBattle");  // the way out of a replay, for the harnesses
    _stopButton->setVisible(false);
    placeFace();
    NResponder::add(ApplicationCMD::GROUP_BATTLE_REPLAY, this, [this] {
        // The flag is set before `afterShow`, which reads and then clears it. `replay()` does not
        // set it, so there the control depends on the report's `isEndNow` alone.
        _replayFlag = true;
        afterShow();
    });
}

void GroupBattleFaceBase::replay() {
    PanelManager* panels = PanelManager::getInstance();
    if (panels->shows(PanelType::GROUP_BATTLE_RESULT)) {
        if (const auto result = panels->getPanelByType<IGroupBattleResult>(PanelType::GROUP_BATTLE_RESULT))
            result->hideWithoutReturn();
    }
    afterShow();
}

void GroupBattleFaceBase::afterShow() {
    BaseFace::afterShow();
    const auto* report = WebGroupBattleReportCenter::getInstance();
    // A report without a title leaves the text of the previous one standing.
    if (report->report() && report->report()->title) groupBattleTitleShowTxt->setText(*report->report()->title);

    showBackground();
    // The container is made at the first showing and reused by later ones, so code that may run
    // earlier has to check it for null.
    if (!groupBattleContiner) {
        groupBattleContiner = makeContiner();
        addChildAt(groupBattleContiner, 1);  // over the background, under the title
    }
    groupBattleContiner->setPosition(look_.container);
    groupBattleContiner->showSecretary();

    // A battle that may not be ended hides the control that an earlier replay left.
    _stopButton->setEnable(_replayFlag || report->isEndNow);
    _stopButton->setVisible(_replayFlag || report->isEndNow);
    addChild(_stopButton);
    // The flag counts for one showing; if it stayed set, the next ordinary battle would offer the
    // control even when its report forbids an early end.
    _replayFlag = false;
    if (TalkModelLocator::getInstance()->haveBeforeFightTalk()) playTalk(true);
    SoundManager::setMusicId(SoundConfig::GAME_FIGHT_MUSIC);
    SoundManager::playMusic();
}

void GroupBattleFaceBase::showBackground() {
    // The same picture is neither set nor fitted again, so after `prepareBackground` the first
    // showing finds the work done.
    if (_bg->image() == SkillEffectPngResource::battleBackGround.get()) return;
    _bg->setImage(SkillEffectPngResource::battleBackGround);
    fitBackground();
}

void GroupBattleFaceBase::prepareBackground() {
    showBackground();
    // Fitting comes first, because the scaled picture depends on the size that `fitBackground`
    // gives.
    _bg->preparePainting();
}

void GroupBattleFaceBase::playTalk(bool beforeFight) {
    // Set before the talk starts, so that `endTalk` finds the right value however soon it is
    // called.
    talkEndsFight_ = !beforeFight;
    TalkShow* talk = TalkShow::getInstance();
    talk->startTalk(TalkModelLocator::GroupBattleTaker().takeFightTalk(beforeFight),
                    {this, &GroupBattleFaceBase::endTalk});
    addChild(talk);
}

void GroupBattleFaceBase::endTalk() {
    takeTalkOff();
    // The flag is cleared before the fight ends, so one closing talk ends one fight; after an
    // opening talk it is false and the fight goes on.
    if (std::exchange(talkEndsFight_, false)) fightEnd();
}

void GroupBattleFaceBase::takeTalkOff() {
    TalkShow* talk = TalkShow::getInstance();
    // The talk display is a shared instance, so it is removed only while this face is its parent.
    if (talk->parent() == this) talk->removeFromParent();
}

void GroupBattleFaceBase::stopHandler() {
    // With a closing talk the end is put off: `playTalk(false)` sets the flag and `endTalk` then
    // calls `fightEnd`.
    if (TalkModelLocator::getInstance()->haveFightEndTalk()) return playTalk(false);
    fightEnd();
}

void GroupBattleFaceBase::fightEnd() {
    _stopButton->setEnable(false);
    _stopButton->setName("stopBattle");  // the way out of a replay, for the harnesses
    _stopButton->setVisible(false);
    placeFace();
    if (groupBattleContiner) groupBattleContiner->reset();
    // The hook runs last, once the control is hidden and the container reset.
    fightEnded();
}

void GroupBattleFaceBase::didLeave() { stopFighting(); }

void GroupBattleFaceBase::stopFighting() {
    takeTalkOff();
    // A closing talk that is cut short must not leave the flag set, or the end of a later talk
    // could end a fight.
    talkEndsFight_ = false;
    if (groupBattleContiner) groupBattleContiner->stop();
    UnitManager::getInstance()->dispose();
}

void GroupBattleFaceBase::clear() {
    BaseFace::clear();
    stopFighting();
}

// The base keeps the look by reference, so it has to outlive the face, as these namespace
// constants do.
GroupBattleWarFace::GroupBattleWarFace() : GroupBattleFaceBase(phone) {}

Ref<GroupBattleContinerBase> GroupBattleWarFace::makeContiner() const { return make<GroupBattleContiner>(); }

void GroupBattleWarFace::placeFace() {
    GameConfig::resetRect(this);
    // Centres the scaled canvas: a stage 1136 high at scale 1 gives (1136 - 960) / 2 = 88, and a
    // stage lower than the canvas gives a negative y.
    setY((StageManager::stageHeight() - canvas.height * deviceLook().widthScale()) / 2);
}

void GroupBattleWarFace::fitBackground() {
    // The canvas is scaled to the device and centred on its height; the background covers all of it.
    const double scale = scaleY();
    // Size and position are in the face's own scaled units, hence the divisions: stage height
    // 2272, scale 2 and y 176 give a height of 1136 at -88.
    _bg->setSize(canvas.width, StageManager::stageHeight() / scale);
    _bg->setPosition(0, -y() / scale);
}

WebGroupBattleFace::WebGroupBattleFace() : GroupBattleFaceBase(pickByTablet(tablet, web)) {}

Ref<GroupBattleContinerBase> WebGroupBattleFace::makeContiner() const { return make<WebGroupBattleContiner>(); }

// This face does not override `placeFace`, so there is no canvas scale to divide out.
void WebGroupBattleFace::fitBackground() { _bg->setSize(StageManager::stageWidth(), StageManager::stageHeight()); }

void WebGroupBattleFace::fightEnded() {
    if (!GuideModelLocator::getInstance()->currentGuideStep()) return;
    GuidePanel::getInstance()->hide();
    GuidePanel::getInstance()->show();
}
