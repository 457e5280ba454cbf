/*
 * Takes one battle from its show to its result. `afterShowHandler` picks the battle and prepares
 * the field and the banner; then comes a talk if there is one, a wait, the VS animation where the
 * look has it, and the fight. The field's `fightEnd` leads, through another optional talk, to the
 * result. `shown_` holds the battle throughout, and the pending timers sit in `vsWait_` and
 * `slideWait_`, so that a new show, a leave or `clear` can cancel them. The subclasses supply the
 * stop button, banner, frames and background area.
 */
#include "view/common/battle/BattleFace.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "components/talk/TalkShow.h"
#include "model/GuideModelLocator.h"
#include "model/TalkModelLocator.h"
#include "model/battle/BattleReportCenter.h"
#include "platform/Tween.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/SoundManager.h"
#include "resource/UnitManager.h"
#include "resource/figures/SkillEffectPngResource.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/StageManager.h"
#include "shell/events/BattleEvents.h"
#include "view/common/battle/BattleField.h"
#include "view/common/battle/BattleUI.h"
#include "view/common/battle/TalkBattleTaker.h"
#include "view/common/links/ChatManager.h"
#include "view/common/tutorial/GuidePanel.h"
#include "view/contracts/IChatPanel.h"

namespace {

constexpr double vsDelay = 700;       // ms, from the show or the talk's end to the VS animation
constexpr double plainDelay = 1000;   // ms, from the show or the talk's end to the fight, without the VS animation
constexpr double bannerStays = 3000;  // ms, from the VS animation's end to the banner's slide
constexpr int vsFrameTime = 120;      // ms
constexpr double slideTime = 0.5;     // s
constexpr double canvasHeight = 960;  // of the phone
constexpr double canvasWidth = 640;

namespace phone {
constexpr Point stopButton{512, 872};
}  // namespace phone

namespace tablet {
constexpr Point ipadStopButton{855, 660}, webStopButton{840, 527};
struct Stop {
    Point place;
    bool enabled;  // the iPad shows the button, but only the web stops a battle by it
};
constexpr Stop ipadStop{.place = ipadStopButton, .enabled = false}, webStop{.place = webStopButton, .enabled = true};
const Stop& stopLook() { return pickByTablet(ipadStop, webStop); }
constexpr const char* stopSkin = "webJieguo";
}  // namespace tablet

}  // namespace

// A slide distance of 0 makes `slideBanner` measure the effect and the banner instead.
const BattleFaceBase::Look BattleFaceBase::Look::phone{
    .field = {0, 0},
    .banner = {0, 0},
    .vsEffect = {320, 140},
    .toggleX = 596,
    .toggleSkin = "zhankai",
    .slideDistance = 0,
};
const BattleFaceBase::Look BattleFaceBase::Look::ipad{
    .field = {12, 85},
    .banner = {12, 0},
    .vsEffect = {278, 157},
    .toggleX = 860,
    .toggleSkin = "webDownButton",
    .slideDistance = 150,
};
const BattleFaceBase::Look BattleFaceBase::Look::web{
    .field = {0, 0},
    .banner = {12, 0},
    .vsEffect = {278, 157},
    .toggleX = 860,
    .toggleSkin = "webDownButton",
    .slideDistance = 150,
};

// Gathers the centre's state and the background in one value, so that a replay can show the same
// battle after the centre has moved on to another.
ShownBattle ShownBattle::current() {
    const BattleReportCenter& centre = *BattleReportCenter::getInstance();
    return {centre.report(), centre.battleType(), centre.backFaceType, centre.isEndNow,
            SkillEffectPngResource::battleBackGround};
}

const BattleResult& ShownBattle::result() const {
    // The static empty result gives the returned reference something lasting to point to when
    // there is no report.
    static const BattleResult none;
    return report ? report->result_report : none;
}

BattleFaceBase::BattleFaceBase(const Look& look, FaceType key) : BaseFace(key), look_(look) {}

void BattleFaceBase::initFace() {
    _responder = NResponder::add(replayEvent(), this, &BattleFaceBase::replayRequested);
    _bg = add(make<Bitmap>());
    _vsEffect = make<Effect>(this);
    _stopButton = add(makeStopButton());
    _stopButton->setName("stopBattle");  // the way out of a replay, for the harnesses
    _stopButton->setVisible(false);
    // The toggle is made here but joins the tree only after the VS animation.
    _vsDownBtn = Button::create("", {this, &BattleFaceBase::slideBanner}, {.skin = look_.toggleSkin});
    _vsDownBtn->setVisible(false);
}

void BattleFaceBase::afterShow() {
    BaseFace::afterShow();
    afterShowHandler();
}

// The flag has to be set first: `afterShowHandler` reads it to keep the battle already shown, and
// `startFight` to offer the stop button.
void BattleFaceBase::replayRequested() {
    _replayFlag = true;
    afterShow();
}

void BattleFaceBase::afterShowHandler() {
    _reportCenter = BattleReportCenter::getInstance();
    // A plain show takes the centre's current battle. A replay keeps the one in `shown_`, unless
    // that has no report yet.
    if (!_replayFlag || !shown_.report) shown_ = ShownBattle::current();
    // Without this, a timer left from an earlier show could start the fight a second time.
    cancelWaits();

    if (_bg->image() != shown_.background) {
        _bg->setImage(shown_.background);
        const Rect area = backgroundArea();
        _bg->setPosition(area.topLeft());
        // The area is applied after the image, and the size only when there is one to stretch.
        if (shown_.background) _bg->setSize(area.width, area.height);
    }
    // The field and the banner are made at the first show and reused. Connecting here, once, keeps
    // a later show from handling the end of a fight twice.
    if (!_battleField) {
        _battleField = add(makeField(), look_.field);
        _battleField->fightEnd.connect(this, &BattleFaceBase::fightEnd);
        _battleUI = makeBanner();
    }
    // The banner stays out of the tree until the VS animation ends.
    _battleUI->removeFromParent();
    if (shown_.report) {
        const BattleReport& report = *shown_.report;
        _battleUI->updateData(report.attackArmyVO.name, report.defenceArmyVO.name, report.attackArmyVO.xianGong,
                              report.defenceArmyVO.xianGong);
    }
    // This also holds when neither side has a report.
    if (shown_.report == _reportCenter->report()) {
        _battleField->setFightArmy();
    } else if (shown_.report) {
        // A newer report has been parsed and not played: the replay keeps to this one, without its cars.
        _battleField->setGroupFightArmy(&shown_.report->attackArmyVO, &shown_.report->defenceArmyVO);
    }
    armiesPlaced();
    _vsDownBtn->setVisible(false);
    // `cancelWaits` may have killed a slide before its completion could clear the moving flag;
    // left set, it would make `slideBanner` ignore every later call.
    _vsEffectIsOut = _vsEffectIsMoving = false;
    prepareShow();

    // Either branch reaches `scheduleFight` once: directly, or through `talkEnd`.
    if (checkShowTalk()) {
        playTalk(TalkModelLocator::BattleTaker().takeBeforeFightTalk(), {this, &BattleFaceBase::talkEnd});
    } else {
        scheduleFight();
    }
    SoundManager::setMusicId(SoundConfig::GAME_FIGHT_MUSIC);
    SoundManager::playMusic();
}

bool BattleFaceBase::checkShowTalk() { return TalkModelLocator::getInstance()->haveBeforeFightTalk(); }

void BattleFaceBase::talkEnd() {
    TalkShow::getInstance()->removeFromParent();
    scheduleFight();
}

// Chooses between two ways into the fight: through the VS animation after 700 ms, or straight to
// `startFight` after 1000 ms. Each timer zeroes its handle when it fires, so a handle other than 0
// means a wait still pending.
void BattleFaceBase::scheduleFight() {
    if (look_.vsBanner) {
        vsWait_ = Clock::setTimeout(vsDelay, {this, &BattleFaceBase::playVsEffect});
        return;
    }
    vsWait_ = Clock::setTimeout(plainDelay, {this, [this] {
                                                 vsWait_ = 0;
                                                 startFight();
                                             }});
}

Ref<BattleField> BattleFaceBase::makeField() { return make<BattleField>(); }

const BusEvent<>& BattleFaceBase::replayEvent() const { return ApplicationCMD::BATTLE_REPLAY; }

void BattleFaceBase::playTalk(std::vector<StoryDetailInfoData> lines, Callback<> onEnd) {
    addChild(TalkShow::getInstance());
    TalkShow::getInstance()->startTalk(std::move(lines), std::move(onEnd));
}

void BattleFaceBase::playVsEffect() {
    vsWait_ = 0;
    _vsEffect->setOffsetPostion(look_.vsEffect.x, look_.vsEffect.y + titleOffsetY());
    // When there are no new frames, the effect keeps the source it has.
    if (const auto frames = vsFrames()) _vsEffect->setSource(frames);
    _vsEffect->show(1, Effect::onTop, vsFrameTime, {this, &BattleFaceBase::onVsEffectPlayComplete});
    // The cars drive while the animation plays; `onVsEffectPlayComplete` stops them.
    _battleField->startRideMove();
}

void BattleFaceBase::onVsEffectPlayComplete() {
    placeBanner(titleOffsetY());
    add(_battleUI);
    add(_vsDownBtn);
    // Flipped, the button reaches upwards from its y, so its height is added to keep it below the
    // top edge: 30 high at an offset of 0, it gets y 31 and covers 1 to 31.
    _vsDownBtn->setScaleY(-1);
    _vsDownBtn->setPosition(look_.toggleX, titleOffsetY() + _vsDownBtn->height() + 1);
    startFight();
    _battleField->stopRideMove();
    // The fight is already running while the banner stays for three seconds. The toggle appears
    // with the first slide, so it cannot be tapped before.
    slideWait_ = Clock::setTimeout(bannerStays, {this, [this] {
                                                     slideWait_ = 0;
                                                     _vsDownBtn->setVisible(true);
                                                     slideBanner();
                                                 }});
}

// The pointer given to the field shares ownership of the whole report while pointing at its
// rounds, so the rounds stay alive even if `shown_` takes another battle.
void BattleFaceBase::startFight() {
    if (!shown_.report) return;  // shown by its key, before any report
    // The field never changes the rounds, so the report itself serves every replay.
    _battleField->start(std::shared_ptr<const BattleRounds>(shown_.report, &shown_.report->records_Report));
    if (_replayFlag || shown_.isEndNow) {
        _stopButton->setEnable(true);
        _stopButton->setVisible(true);
        add(_stopButton);
    }
    // Cleared once the replay has started, so that the next plain show takes the centre's battle
    // again.
    _replayFlag = false;
}

void BattleFaceBase::fightEnd() {
    if (TalkModelLocator::getInstance()->haveFightEndTalk()) {
        playTalk(TalkModelLocator::BattleTaker().takeAfterFightTalk(), {this, [this] {
                                                                            showResult();
                                                                            TalkShow::getInstance()->removeFromParent();
                                                                        }});
    } else {
        showResult();
    }
}

// The stop button goes first, so it cannot end the battle again under the result. `resultShown`
// comes last, for steps that need the panel already open.
void BattleFaceBase::showResult() {
    _stopButton->setEnable(false);
    _stopButton->setVisible(false);
    showResultPanel();
    resultShown();
}

void BattleFaceBase::showResultPanel() { showBattleResult(shown_); }

// A stop takes the same path as a natural end, so the talk after the fight and the result still
// come.
void BattleFaceBase::stopHandler() {
    fightEnd();
    _battleField->reset();
}

// Toggles the banner between its place and a place above it. On a tablet with a top of 0 the
// banner goes from 0 to -150 and the toggle from its height + 1 to 1; the next call reverses both.
void BattleFaceBase::slideBanner() {
    // A tap during a slide is dropped, because `_vsEffectIsOut` changes only when the slide
    // completes.
    if (_vsEffectIsMoving) return;
    _vsEffectIsMoving = true;
    const double top = titleOffsetY();
    const double distance =
        look_.slideDistance > 0 ? look_.slideDistance : std::max(_vsEffect->height(), _battleUI->height());
    const bool out = !_vsEffectIsOut;
    const double y = out ? top - distance : top;
    // The effect jumps to its new offset at once, while the banner takes half a second.
    _vsEffect->setOffsetPostion(look_.vsEffect.x, look_.vsEffect.y + y);
    Tween::to(_battleUI, slideTime).y(y).ease(Ease::quadOut).onComplete({this, [this, out, top] {
                                                                             _vsEffectIsMoving = false;
                                                                             _vsEffectIsOut = out;
                                                                             _vsDownBtn->setScaleY(out ? 1 : -1);
                                                                             _vsDownBtn->setY(
                                                                                 out ? top + 1
                                                                                     : top + _vsDownBtn->height() + 1);
                                                                         }});
}

// The banner and the effect share the same vertical shift, so they have to be placed together.
void BattleFaceBase::placeBanner(double y) {
    _battleUI->setPosition(look_.banner.x, y);
    _vsEffect->setOffsetPostion(look_.vsEffect.x, look_.vsEffect.y + y);
}

// Each handle is swapped for 0 as it is cancelled, so calling this again is harmless. The banner
// is tested because a first show gets here before it is made.
void BattleFaceBase::cancelWaits() {
    Clock::clearTimeout(std::exchange(vsWait_, 0));
    Clock::clearTimeout(std::exchange(slideWait_, 0));
    if (_battleUI) Tween::killTweensOf(_battleUI);
}

// The face can be left before its first show has made the field and the banner, hence the tests.
void BattleFaceBase::didLeave() {
    cancelWaits();
    if (_battleField) _battleField->reset();
    UnitManager::getInstance()->dispose();
    if (_battleUI) _battleUI->removeFromParent();
    TalkShow::getInstance()->removeFromParent();
}

// Stops the running battle but, unlike `didLeave`, leaves the banner, the talk and the units in
// place.
void BattleFaceBase::clear() {
    cancelWaits();
    if (_battleField) _battleField->reset();
    _stopButton->setVisible(false);
}

BattleFace::BattleFace() : BattleFaceBase(Look::phone) {}

void BattleFace::initFace() {
    BattleFaceBase::initFace();
    GameConfig::resetRect(this);
    const double scale = deviceLook().faceScale();
    // Centres the phone's canvas on the stage and notes where the stage's top lies in the face's
    // own units. For a stage 1600 high at a scale of 1.5 the offset is (1600 - 1440) / 2 = 80, and
    // the title offset -80 / 1.5, about -53.3.
    const double offset = (StageManager::stageHeight() - canvasHeight * scale) / 2;
    setY(offset);
    _titleOffsetY = -std::abs(offset) / scale;
}

Ref<Button> BattleFace::makeStopButton() {
    const auto stop = Button::create("", {this, &BattleFace::stopHandler}, {.kind = ButtonType::JIESHU_BATTLE});
    stop->setPosition(phone::stopButton);
    return stop;
}

Ref<BattleUIBase> BattleFace::makeBanner() { return make<BattleUI>(); }

Ref<FrameList> BattleFace::vsFrames() { return CommonEffectPngResource::getEffect("phonebattleVsEffect"); }

// Starts above the canvas and is as high as the whole stage in the face's units, so the picture
// also fills the strips above and below the centred canvas. At a scale of 1 and a stage of 1136 it
// runs from -88 to 1048.
Rect BattleFace::backgroundArea() const {
    const double scale = deviceLook().faceScale();
    return {0, _titleOffsetY, canvasWidth, StageManager::stageHeight() / scale};
}

WebBattleFace::WebBattleFace() : BattleFaceBase(pickByTablet(Look::ipad, Look::web)) {}

Ref<Button> WebBattleFace::makeStopButton() {
    const auto stop = Button::create("", {this, &WebBattleFace::stopHandler}, {.skin = tablet::stopSkin});
    stop->setPosition(tablet::stopLook().place);
    if (!tablet::stopLook().enabled) stop->setEnable(false);
    return stop;
}

Ref<BattleUIBase> WebBattleFace::makeBanner() { return make<WebBattleUI>(); }

Ref<FrameList> WebBattleFace::vsFrames() {
    // Without frames the animation ends at once and the fight starts.
    return SkillEffectPngResource::battleVSEffectSource ? SkillEffectPngResource::battleVSEffectSource
                                                        : make<FrameList>();
}

Rect WebBattleFace::backgroundArea() const { return {0, 0, StageManager::stageWidth(), StageManager::stageHeight()}; }

void WebBattleFace::prepareShow() { layoutChatPanel(); }

void WebBattleFace::layoutChatPanel() {
    const auto chat = ChatManager::getInstance()->chatPanel;
    // A chat panel that already belongs to this face is not shown again at each replay.
    if (!chat || chat->container == this) return;
    chat->container = this;
    chat->show(0, 0);
}

// Hiding and showing the guide makes it appear anew after the result panel has opened. Without a
// current step the guide is left alone.
void WebBattleFace::resultShown() {
    if (!GuideModelLocator::getInstance()->currentGuideStep()) return;
    GuidePanel::getInstance()->hide();
    GuidePanel::getInstance()->show();
}
