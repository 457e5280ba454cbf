/*
 * Runs the escort lane: counters and buttons above, convoys moving across the middle, the log and
 * a few buttons at the edges. initFace makes the layers, the timer and the subscriptions, while
 * initControls waits for the first show, which is why handlers check hasInit_. A new scene refills
 * the counters and planes and starts movetimer_, which steps the planes until they have arrived. A
 * speed-up holds the player's own plane, plays an effect, slides the plane to its new place and
 * asks the server for the scene again. The phone and tablet classes add their own navigation
 * button, speed-up tip and way out.
 */
#include "view/escort/HuHangFace.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/MoneyItem.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "lang/Texts.h"
#include "model/CoolDownModel.h"
#include "model/HuHangModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/Tween.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/PathProxy.h"
#include "shell/CDManager.h"
#include "shell/GameConfig.h"
#include "shell/Observable.h"
#include "shell/StageManager.h"
#include "shell/events/EscortEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/CountDownTimer.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"
#include "utils/TimeString.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/ChatManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/RowList.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsPanel.h"
#include "view/contracts/ICDQueueModule.h"
#include "view/contracts/IChatPanel.h"
#include "view/escort/BattleInfoContent.h"
#include "view/escort/FeiJi.h"
#include "view/escort/HuHangChoices.h"
#include "view/escort/HuHangConvoys.h"
#include "view/escort/NavigateBtn.h"
#include "view/escort/OpenNavigateBtn.h"
#include "view/escort/SpeedUpContent.h"

namespace {

constexpr int interceptsText = 500, convoysText = 501, assistsText = 502, timesText = 455;  // Intercepts, ...
constexpr int timeLeftText = 499, nextInterceptText = 344, convoyText = 112, inspireText = 10155;
constexpr const char* speedUpSheet = "webHuHangSpeedUp";
constexpr double tickTime = 1000;  // milliseconds
constexpr int effectLoops = 2, effectFrameTime = 100;
constexpr double boxWait = 1, boxFade = 1, slideTime = 2;  // seconds
constexpr double topRowGap = 15;
constexpr double chatTop = 120;
constexpr Color inspireGreen = 0x33FF00, noticeYellow = 0xFFF100;
constexpr int noticeSize = 16;
constexpr Size phoneCanvas{640, 960};

const HuHangFaceBase::Look phoneLook{
    .background = "iphoneHuhangBigBg",
    .scaled = true,
    .gold = {20, 14},
    .diamonds = {220, 14},
    .title = "huhangZiIcon",
    .titlePlace = {420, 8},
    .textSize = 32,
    .moneySize = 24,
    .lineStep = 40,
    .counters = {20, 84},
    .inspireX = 250,
    .escortSkin = "huhangstartbtn",
    .speedUpSkin = "huHangSpeedUp",
    .finishSkin = "huHangFinish",
    .clearSkin = "jiasu",
    .hideSkin = "HuHangYincangfeiji",
    .showSkin = "HuhangShowfeiji",
    .backSkin = "huhangLiKai",
    .escortSize = 24,
    .buttons = {20, 250},
    .notices = 312,
    .noticeWidth = 600,
    .lane = {20, 380},
    .laneHeight = 250,
    .barFromBottom = 195,
    .log = {210, -15},
    .back = {10, 100},
    .hide = {110, 100},
    .topRow = false,
    .navigate = {440, 90},
    .boxAtMiddle = 0,
    .firstEffect = {20, 30},
    .effect = {20, 35},
};

constexpr HuHangFaceBase::Look webLook{
    .background = nullptr,
    .scaled = false,
    .gold = {20, 10},
    .diamonds = {180, 10},
    .title = "webhuhangZiIcon",
    .titlePlace = {400, 64},
    .textSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
    .moneySize = TextStyle::WEB_CONTENT_TEXT_SIZE,
    .lineStep = 24,
    .counters = {20, 44},
    .inspireX = 150,
    .escortSkin = "webButtonRed",
    .speedUpSkin = "webMainsceneQueueArrows",
    .finishSkin = "webHuHangFinish",
    .clearSkin = "webMainsceneQueueArrows",
    .hideSkin = "webHuHangYincangfeiji",
    .showSkin = "webHuhangShowfeiji",
    .backSkin = "webhuhangLiKai",
    .escortSize = 0,
    .buttons = {20, 144},
    .notices = 8,
    .noticeWidth = 0,
    .lane = {20, 190},
    .laneHeight = 133,
    .barFromBottom = 0,
    .log = {-279, -120},
    .back = {0, 5},
    .hide = {0, 5},
    .topRow = true,
    .navigate = {678, 5},
    .boxAtMiddle = 0.5,
    .firstEffect = {20, 35},
    .effect = {20, 35},
};
// Only the iPad lays the big picture under the face.
constexpr HuHangFaceBase::Look withBackground(HuHangFaceBase::Look look, const char* background) {
    // The look came in by value, so webLook itself keeps its empty background.
    look.background = background;
    return look;
}
constexpr HuHangFaceBase::Look ipadLook = withBackground(webLook, "ipadHuhangBigBg");

const HuHangModelLocator* escort() { return HuHangModelLocator::getInstance(); }

// Null as long as there is no queue module; callers have to check.
const CoolDownSlot* interceptCoolDown() {
    return CDManager::cdQueneModule ? CDManager::cdQueneModule->huhangLanJieCD() : nullptr;
}

std::string counterLine(int text, int count) {
    return tr(text) + " " + std::to_string(count) + " " + tr(timesText);  // (CN "次")
}

// The lane of 600 grows with the stage and is cut to whole units: a scale of 1.5 gives 900.
int phoneLaneWidth() { return int(600 * deviceLook().widthScale()); }

}  // namespace

void HuHangFaceBase::initFace() {
    if (look_.background) {
        const auto background = add(make<GameImage>());
        background->setBuiltInImage(look_.background);
        background->setImagePath(PathProxy::getHuHangBgPath(look_.background));
        // A stage taller than the canvas that it scales takes the picture at its height, the width following.
        if (const auto rise = deviceLook().tallStageRise())
            background->setSize(phoneCanvas.width * *rise, StageManager::stageHeight());
    }
    top_ = add(make<Sprite>());
    top_->setTouchable(false);
    lane_ = add(make<Sprite>(), look_.lane);
    // Measured up from the bottom of the stage: at a height of 960 and a scale of 1, the phone's
    // bar starts at 960 - 195 = 765.
    bar_ = add(make<Sprite>(), {0, StageManager::stageHeight() - look_.barFromBottom * deviceLook().widthScale()});
    if (look_.scaled) {
        GameConfig::resetRect(top_);
        GameConfig::resetRect(lane_);
        deviceLook().widthScale().scale(*bar_);
    }
    movetimer_ = make<Timer>(tickTime);
    movetimer_->ticked.connect(this, &HuHangFaceBase::doEnterFrame);
    subscribe();
}

void HuHangFaceBase::subscribe() {
    // A scene that comes while another face shows is not drawn; afterShow reads the model afresh
    // when this one returns.
    escort()->sceneChanged.connect(this, [this] {
        if (shownHere()) refreshScene();
    });
    // This handler and the next can run before the controls exist, so both methods check hasInit_
    // themselves.
    escort()->encourageChanged.connect(this, &HuHangFaceBase::refreshEncourageRate);
    escort()->navigateChanged.connect(this, &HuHangFaceBase::readNavigate);
    NResponder::add(ApplicationCMD::ESCORT_LOGS, this, [this](const std::vector<std::string>& lines) {
        if (hasInit_) log_->addLog(lines);  // dropped before the first show
    });
    NResponder::add(ApplicationCMD::ESCORT_SPEEDUP, this, [this](const std::string& text, int left) {
        if (shownHere() && hasInit_) playSpeedUp(text, left);
    });
    // An aircraft's tip opens where it was touched, which may be just above the log.
    NResponder::add(ApplicationCMD::TIPS_SHOWN, this, [this] {
        if (shownHere() && hasInit_ && log_->onStage()) TipsPanel::getInstance()->keepAbove(log_->stageBounds().y);
    });
    NResponder::add(ApplicationCMD::ESCORT_PRIZE_TIME, this, [this](const std::string& text) {
        if (shownHere() && hasInit_) shengWangJiaChengTime_->setText(text);
    });
    NResponder::add(ApplicationCMD::ESCORT_PRIZE_RATE, this, [this](const std::string& text) {
        if (shownHere() && hasInit_) shengWangJiaCheng_->setText(text);
    });
    // The queue makes its intercept row when the server first tells of it, which may be after this face was made.
    CoolDownModel::getInstance()->kindChanged.connect(this, [this](int kind) {
        if (kind == CDType::HUHANG_LANJIE && hasInit_) followCoolDown();
    });
    CoolDownModel::getInstance()->entered.connect(this, [this] {
        if (hasInit_) followCoolDown();
    });
}

bool HuHangFaceBase::opensNow() {
    return !escort()->isInSpeed() && FaceManager::getInstance()->currentShowFaceType() != FaceType::FACE_BATTLE;
}

bool HuHangFaceBase::isInSpeed() const { return escort()->speedUpPlays(); }

bool HuHangFaceBase::shownHere() const {
    return FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_HUHANG;
}

void HuHangFaceBase::initControls() {
    // Raised before the controls are made, because refreshEncourageRate and readNavigate at the
    // end would otherwise return without doing anything.
    hasInit_ = true;
    const MoneyLook money{.offset = {44, 4}, .size = look_.moneySize(), .tip = true};
    gold_ = top_->add(make<MoneyItem>(MoneyKind::BigGold, money), look_.gold);
    diamonds_ = top_->add(make<MoneyItem>(MoneyKind::BigDiamond, money), look_.diamonds);
    if (const Ref<const HumanInfoData> human = PlayerDataLocator::getInstance()->humanInfo) {
        // The label gets the formatted amount, while detailMoney keeps the number itself.
        const auto bind = [this](MoneyItem* item) {
            return Callback<void(const s32&)>{this, [item](const s32& amount) {
                                                  item->setText(StringUtil::getMoneyString(amount));
                                                  item->detailMoney = amount;
                                              }};
        };
        BindingUtils::bindSetter<s32>(bind(gold_), human->gold);
        BindingUtils::bindSetter<s32>(bind(diamonds_), human->allBond);
    }
    addPicture(top_, look_.title, look_.titlePlace);

    const Label white{.size = look_.textSize()};
    // Leaves a gap of 4 between lines: the phone's rows start at 84, 124, 164 and 204 and are 36
    // high.
    const double lineHeight = look_.lineStep - 4;
    const auto line = [&](int row, double width = 230) {
        return addLabel(top_, "", {look_.counters.x, look_.counters.y + look_.lineStep * row, width, lineHeight},
                        white);
    };
    kelanjie_ = line(0);
    kehuwei_ = line(1);
    friendHuwei_ = line(2);
    leftTime_ = line(3, 300);
    encourage_ = addLabel(top_, "", {look_.inspireX, look_.counters.y + look_.lineStep * 2, 330, lineHeight},
                          {.size = look_.textSize(), .color = inspireGreen});
    // Shares its place with the intercept counter in the first row; showCoolDown shows one or the
    // other.
    xiaciTiaoZhan_ =
        addLabel(top_, tr(nextInterceptText), {look_.counters.x, look_.counters.y, 300, lineHeight}, white);
    // Starts 10 after the measured caption, so it follows the caption's length in any language.
    tiaozhanTime_ = addLabel(
        top_, "", {look_.counters.x + xiaciTiaoZhan_->textWidth() + 10, look_.counters.y, 90, lineHeight}, white);
    jiasuButton_ =
        top_->add(Button::create("",
                                 {this,
                                  [] {
                                      // Looked up at the tap, not when the button is made, since
                                      // the slot may appear later than the button.
                                      if (const CoolDownSlot* slot = interceptCoolDown())
                                          HumanCGMessage::CG_KILL_CD_TIME(CDType::HUHANG_LANJIE, slot->index);
                                  }},
                                 {.skin = look_.clearSkin}),
                  {tiaozhanTime_->x() + 80, look_.counters.y});

    // A width of zero in the look means the whole stage with centred text; a positive one gives a
    // left-aligned block beside the counters.
    const bool acrossTheStage = look_.noticeWidth <= 0;
    const Label notice{.size = look_.scaled ? 32 : noticeSize,
                       .color = noticeYellow,
                       .align = acrossTheStage ? Align::Center : Align::Left,
                       .outline = Color(0)};
    const double width = acrossTheStage ? StageManager::stageWidth() : look_.noticeWidth;
    const double noticeX = look_.noticeWidth > 0 ? look_.counters.x : 0;
    shengWangJiaChengTime_ = addLabel(top_, "", {noticeX, look_.notices, width, lineHeight}, notice);
    shengWangJiaCheng_ = addLabel(top_, "", {noticeX, look_.notices + lineHeight, width, lineHeight}, notice);

    huhangButton_ = top_->add(Button::create(tr(convoyText), {forever, &EscortCGMessage::CG_REQUEST_ESCORT_DIALOG},
                                             {.skin = look_.escortSkin, .size = look_.escortSize, .color = 0xFFFFFF}),
                              look_.buttons);
    // Lies on the same spot as the escort button; setInfo shows one of them at most.
    speedUpTenMin_ =
        top_->add(Button::create("", {this, [this] { speedUp(0); }}, {.skin = look_.speedUpSkin}), look_.buttons);
    // The index matches the argument of speedUp, and the tablet's mouse handler reads it from the
    // button to ask for the right tip.
    speedUpAll_ = top_->add(Button::create("", {this, [this] { speedUp(1); }}, {.skin = look_.finishSkin, .index = 1}),
                            look_.buttons + Point{speedUpTenMin_->width() + 20, 0});

    log_ = make<BattleInfoContent>();
    // The bar is scaled, so the stage's right edge has to be turned into the bar's own units: a
    // stage of 960 at a scale of 1.5 ends at 640.
    const double stageRight =
        look_.scaled ? StageManager::stageWidth() / deviceLook().widthScale() : StageManager::stageWidth();
    // The tablet's log is 279 by 120, so offsets of -279 and -120 put it exactly into the bottom
    // right corner.
    if (look_.topRow) {
        add(log_, {StageManager::stageWidth() + look_.log.x, StageManager::stageHeight() + look_.log.y});
    } else {
        bar_->add(log_, {look_.log.x < 0 ? stageRight + look_.log.x : look_.log.x, look_.log.y});
    }
    Sprite* buttons = look_.topRow ? static_cast<Sprite*>(this) : bar_.get();
    hideButton_ =
        buttons->add(Button::create("", {this, &HuHangFaceBase::toggleHide}, {.skin = look_.hideSkin}), look_.hide);
    backButton_ =
        buttons->add(Button::create("", {this, [this] { leave(); }}, {.skin = look_.backSkin, .index = 1}), look_.back);
    backBtn = backButton_;
    leftTimer_ = make<CountDownTimer>(Callback<void(int)>{this, &HuHangFaceBase::countDown},
                                      Callback<>{this, &HuHangFaceBase::endCountDown});
    // The list is given no step between rows, because fillFeiJi places the planes itself.
    feijiArr_ = lane_->add(RowList<FeiJi>::create(
        {}, {.make = {this, &HuHangFaceBase::makeFeiJi}, .fill = {this, &HuHangFaceBase::fillFeiJi}}));
    // Needs both speed-up buttons, to which the tablet adds mouse handlers, and must precede
    // readNavigate, which may pass data to the navigation button.
    addNavigate();
    // Comes after the timer and buttons are made: with no time left it calls coolDownEnded, and on
    // the tablet that runs setInfo, which uses them.
    showCoolDown(0);
    followCoolDown();
    refreshEncourageRate();
    readNavigate();
}

void HuHangFaceBase::afterShow() {
    BaseFace::afterShow();
    if (!hasInit_) initControls();
    shown();
    // A refill during a speed-up would move the player's plane in the middle of its slide.
    // endSlide requests the scene again, and the refill follows then.
    if (!isInSpeed()) {
        setInfo();
        showFeiJi();
    }
    doShowPlan();
    relayout();
}

void HuHangFaceBase::refreshScene() {
    if (!hasInit_) return;
    if (!isInSpeed()) {
        setInfo();
        showFeiJi();
    }
    // Comes after the refill, because fillFeiJi makes its planes visible whatever the hide button
    // says.
    doShowPlan();
    relayout();
}

/// Before any scene, the counters show zeros.
void HuHangFaceBase::setInfo() {
    static const HuHangModelLocator::Counters none;
    const auto& info = escort()->huhangInfo();
    const HuHangModelLocator::Counters& counters = info ? *info : none;
    kelanjie_->setText(counterLine(interceptsText, counters.canAttackCount));
    kehuwei_->setText(counterLine(convoysText, counters.canEscortCount));
    friendHuwei_->setText(counterLine(assistsText, counters.canHelpCount));
    const bool running = counters.escortRemainTime > 0;
    leftTime_->setVisible(running);
    // Offered when no convoy of the player's is under way and the counter still allows one.
    huhangButton_->setVisible(!running && counters.canEscortCount > 0);
    speedUpTenMin_->setVisible(running);
    speedUpAll_->setVisible(running);
    if (running) {
        // The model counts in milliseconds and the timer in whole seconds: 90500 becomes 90.
        leftTimer_->startCountDown(counters.escortRemainTime / 1000);
    } else {
        leftTimer_->stopCountDown();
    }
}

void HuHangFaceBase::countDown(int left) {
    // The timer's end callback leads to endCountDown as well; running it twice leaves the same
    // state.
    if (left <= 0) return endCountDown();
    leftTime_->setText(tr(timeLeftText) + " " + TimeString::getTimeFormat(left));
}

void HuHangFaceBase::endCountDown() {
    leftTimer_->stopCountDown();
    leftTime_->setVisible(false);
    speedUpTenMin_->setVisible(false);
    speedUpAll_->setVisible(false);
    huhangButton_->setVisible(true);
}

void HuHangFaceBase::followCoolDown() {
    const CoolDownSlot* slot = interceptCoolDown();
    // kindChanged and entered may both lead here for a slot already followed; connecting it again
    // would make showCoolDown run twice for one change.
    if (!slot || slot == coolDown_.get()) return;
    coolDown_ = slot;
    slot->changed.connect(this, &HuHangFaceBase::showCoolDown);
    showCoolDown(slot->left());
}

void HuHangFaceBase::showCoolDown(int milliseconds) {
    const bool running = milliseconds > 0;
    // Milliseconds become whole seconds before formatting: 65900 shows as 65 seconds.
    tiaozhanTime_->setText(TimeString::getMinuteTimeFormat(running ? milliseconds / 1000 : 0));
    tiaozhanTime_->setVisible(running);
    xiaciTiaoZhan_->setVisible(running);
    jiasuButton_->setVisible(running);
    kelanjie_->setVisible(!running);
    // Runs on each call without time left, including the first from initControls, and not just
    // when a wait runs out.
    if (!running) coolDownEnded();
}

void HuHangFaceBase::showFeiJi() {
    stopTick();
    // Has to precede setCount, whose refill sets the pointer again through fillFeiJi.
    selfFeiJi_ = nullptr;  // found again below, or gone with the player's convoy
    feijiArr_->setCount(int(escort()->feijiArr.size()), false);
    movetimer_->start();
}

Ref<FeiJi> HuHangFaceBase::makeFeiJi() {
    const auto plane = make<FeiJi>(totalWidth_);
    if (look_.scaled) deviceLook().widthScale().scale(*plane);
    return plane;
}

void HuHangFaceBase::fillFeiJi(FeiJi& plane, int index) {
    const auto& convoys = escort()->feijiArr;
    // The model's list may have become shorter than the rows; such a row is left as it was.
    if (index >= std::ssize(convoys)) return;
    plane.setData(HuHangModelLocator::Convoys().convoy(index));
    // A row used before may have been hidden by doEnterFrame when its convoy arrived.
    plane.setVisible(true);
    // The height is drawn anew at each refill, on the tablet between 0 and 133, so a plane may
    // change its height with a new scene.
    plane.setPosition(plane.xOf(plane.data()->remainTime), Random::real() * look_.laneHeight);
    if (!plane.own()) return;
    selfFeiJi_ = &plane;
    // Releases the plane that playSpeedUp held; this happens at the first refill after the
    // speed-up has been marked as played.
    if (!isInSpeed()) canDoEnterFrame_ = true;
}

void HuHangFaceBase::doEnterFrame() {
    bool moving = false;
    for (FeiJi* plane : feijiArr_->rows()) {
        // An arrived plane is hidden on the tick after its last step, so its final place stays in
        // view for one tick.
        if (plane->moveEnd()) {
            plane->setVisible(false);
            if (plane == selfFeiJi_.get()) selfFeiJi_ = nullptr;
            continue;
        }
        // Set before the check for a held plane, so the timer keeps running while the player's own
        // plane waits for its slide.
        moving = true;
        if (plane == selfFeiJi_.get() && !canDoEnterFrame_) continue;
        plane->doMove();
    }
    if (!moving) stopTick();
}

void HuHangFaceBase::stopTick() {
    if (movetimer_) movetimer_->stop();
}

/// The player's own convoy always shows; those of kind 1 of others show as the hide button says.
void HuHangFaceBase::doShowPlan() {
    if (!hasInit_) return;
    for (FeiJi* plane : feijiArr_->rows()) {
        // Arrived planes stay hidden; without this check a press of the hide button would bring
        // them back.
        if (plane->moveEnd()) continue;
        plane->setVisible(plane->own() || plane->data()->messengerId != 1 || hideOrShow_);
    }
}

void HuHangFaceBase::toggleHide() {
    hideOrShow_ = !hideOrShow_;
    // The button shows what the next press does: the hide skin while the planes show, the show
    // skin while they are hidden.
    hideButton_->setSkinClass(hideOrShow_ ? look_.hideSkin : look_.showSkin);
    doShowPlan();
}

void HuHangFaceBase::refreshEncourageRate() {
    if (!hasInit_) return;
    const int rate = escort()->encourageRate;
    // A rate of zero or less clears the line, so an old bonus does not stay on the screen.
    encourage_->setText(rate > 0 ? StringUtil::format(tr(inspireText), rate) : "");
}

void HuHangFaceBase::readNavigate() {
    if (!hasInit_) return;
    const auto& buff = escort()->navigate();
    if (buff) showNavigate(buff->unlockerName, buff->left(Clock::now()), buff->reputationRate);
    relayout();
}

void HuHangFaceBase::playSpeedUp(const std::string& text, int left) {
    // Kept for slideSelf, which needs it after the sheet has loaded and the effect has played.
    afterSpeedLeftTime_ = left;
    if (!speedUpBox_) speedUpBox_ = make<SpeedUpContent>();
    FeiJi* self = selfFeiJi_.get();
    // With no visible plane to slide, this ends before the model is told that a speed-up plays, so
    // scenes go on being drawn as usual.
    if (!self || !self->visible()) return;
    speedUpBox_->show(text);
    const double right = self->x() + self->photoWidth();
    // The box goes to the right of the plane if it fits and otherwise to its left: with a stage of
    // 1024, a plane ending at 900 and a box of 150, 1050 is too far.
    speedUpBox_->setX(right + speedUpBox_->bgWidth() < StageManager::stageWidth() ? right
                                                                                  : self->x() - speedUpBox_->bgWidth());
    // The bottom of the box meets the plane's top edge on the phone and its middle on the tablet.
    speedUpBox_->setY(self->y() + self->photoHeight() * look_.boxAtMiddle - speedUpBox_->bgHeight());
    // The fade of an earlier speed-up would go on and remove the box that has just been shown
    // again.
    Tween::killTweensOf(speedUpBox_);
    speedUpBox_->setAlpha(1);
    Tween::to(speedUpBox_, boxFade).delay(boxWait).alpha(0).onComplete({this, [this] {
                                                                            if (speedUpBox_->parent())
                                                                                speedUpBox_->parent()->removeChild(
                                                                                    speedUpBox_);
                                                                            speedUpBox_->setAlpha(1);
                                                                        }});
    // Must come before Playing is set: finishing the old slide may run endSlide, which marks the
    // speed-up as played.
    if (!look_.scaled) Tween::killTweensOf(self, true);  // the tablet ends a slide still under way first
    lane_->add(speedUpBox_);
    HuHangModelLocator::Choices().chooseSpeedUp(HuHangModelLocator::SpeedUp::Playing);
    // Holds the plane back from the lane's ticks, which would set its x against the slide.
    canDoEnterFrame_ = false;
    // Without its sheet the speed-up still ends: the slide runs at once.
    CommonEffectPngResource::loadEffectResource(
        speedUpSheet,
        {this,
         [this] {
             // Asked for again rather than captured, because the plane may have arrived or been
             // refilled while the sheet was loading.
             FeiJi* plane = selfFeiJi_.get();
             if (!plane) return endSlide();
             if (!speedUpEffect_) speedUpEffect_ = make<Effect>(lane_);
             // The first effect of this face may have an offset of its own; the exchange makes
             // sure that it is used once.
             const Point offset = std::exchange(firstEffect_, false) ? look_.firstEffect : look_.effect;
             speedUpEffect_->setSource(CommonEffectPngResource::getEffect(speedUpSheet));
             speedUpEffect_->setOffsetPostion(plane->x() + offset.x, plane->y() + offset.y);
             speedUpEffect_->show(effectLoops, IEffect::onTop, effectFrameTime, {this, &HuHangFaceBase::slideSelf});
         }},
        {this, &HuHangFaceBase::slideSelf});
}

void HuHangFaceBase::slideSelf() {
    FeiJi* self = selfFeiJi_.get();
    // Without a plane the speed-up still has to end, or the model would stay at Playing and
    // refreshScene would draw no new scene.
    if (!self) return endSlide();
    if (look_.scaled) Tween::killTweensOf(self);  // the phone drops a slide still under way
    // Moves the picture only: the time on the record stays as it was until the next scene brings
    // the new one.
    Tween::to(self, slideTime).x(self->xOf(afterSpeedLeftTime_)).onComplete({this, &HuHangFaceBase::endSlide});
}

void HuHangFaceBase::endSlide() {
    // Marked as played before the request goes out, so that refreshScene no longer holds back when
    // the answer comes.
    HuHangModelLocator::Choices().chooseSpeedUp(HuHangModelLocator::SpeedUp::Played);
    EscortCGMessage::CG_ENTER_ESCORT_SCENE();
}

void HuHangFaceBase::leaveScene() {
    stopTick();
    EscortCGMessage::CG_LEAVE_ESCORT_SCENE();
}

void HuHangFaceBase::willDispose() {
    stopTick();
    // The controls may never have been made, as they wait for the first show, hence the checks
    // here.
    if (leftTimer_) leftTimer_->stopCountDown();
    // The tweens of the plane and of the box end in callbacks that use this face, so they must not
    // outlast it.
    if (selfFeiJi_) Tween::killTweensOf(selfFeiJi_.get());
    if (speedUpBox_) Tween::killTweensOf(speedUpBox_);
}

HuHangFace::HuHangFace() : HuHangFaceBase(phoneLook, phoneLaneWidth()) {}

void HuHangFace::speedUp(int index) {
    Button* button = index == 0 ? speedUpTenMin_.get() : speedUpAll_.get();
    // The tip hangs at the button's top right corner. One tap sends both requests here, for the
    // tip and for the speed-up itself, while the tablet asks for the tip when the mouse comes.
    AskedTips::ask(MessageType::GC_ESCORT_SPEEDUP_TIPS, button, button->localToGlobal({button->width(), 0}));
    EscortCGMessage::CG_ESCORT_SPEEDUP_TIPS(index);
    EscortCGMessage::CG_ESCORT_SPEEDUP(index);
}

void HuHangFace::addNavigate() {
    // The callback reads opener_ when it runs, so the opener made on the next line has to exist
    // before the button first calls it.
    navigate_ = make<NavigateBtn>(Callback<void(bool)>{this, [this](bool show) { opener_->setVisible(show); }});
    opener_ = make<OpenNavigateBtn>();
    navigate_->setVisible(false);
    opener_->setVisible(false);
    // Both buttons exist even where they are not put on the stage, so showNavigate can still fill
    // navigate_.
    if (GameConfig::showVip == 0) return;
    top_->add(navigate_, look_.navigate);
    bar_->add(opener_, {131, 15});
}

void HuHangFace::showNavigate(const std::string& name, int left, int percent) {
    navigate_->setData(name, left, percent);
}

void HuHangFace::leave() {
    leaveScene();
    Doors::home();
}

WebHuHangFace::WebHuHangFace() : HuHangFaceBase(pickByTablet(ipadLook, webLook), 910) {}

void WebHuHangFace::speedUp(int index) { EscortCGMessage::CG_ESCORT_SPEEDUP(index); }

void WebHuHangFace::addNavigate() {
    // The button's background may change its width with its data, and the row is then laid out
    // again.
    navigate_ = make<WebNavigateBtn>(Callback<>{this, &WebHuHangFace::relayout});
    if (GameConfig::showVip != 0) add(navigate_, look_.navigate);
    // Starts the button without a name, time or rate; readNavigate fills it later if the model has
    // a buff.
    navigate_->setData("", 0, 0);
    // The mouse's coming asks for the tip of a speed-up.
    for (Button* button : {speedUpTenMin_.get(), speedUpAll_.get()}) {
        button->mouseOverHandler = {this, [button](Event&) {
                                        AskedTips::ask(MessageType::GC_ESCORT_SPEEDUP_TIPS, button,
                                                       button->localToGlobal({button->width(), 0}));
                                        EscortCGMessage::CG_ESCORT_SPEEDUP_TIPS(button->index);
                                    }};
    }
}

void WebHuHangFace::showNavigate(const std::string& name, int left, int percent) {
    navigate_->setData(name, left, percent);
}

/// From the right: the back button, the navigation button and the hide button, 15 apart.
void WebHuHangFace::relayout() {
    // The navigation button's callback may come before the other two buttons are there.
    if (!navigate_ || !backButton_ || !hideButton_) return;
    backButton_->setX(StageManager::stageWidth() - backButton_->width() - topRowGap);
    // Each place builds on the one before, so the order matters. On a stage of 1024 with widths of
    // 60, 100 and 50, the back button stands at 949, this one at 834 and the hide button at 769.
    navigate_->setX(backButton_->x() - topRowGap - navigate_->btnBg->width());
    hideButton_->setX(navigate_->x() - topRowGap - hideButton_->width());
}

void WebHuHangFace::coolDownEnded() {
    // Reads the counters again once intercepts are possible, but leaves them alone while a
    // speed-up plays, as refreshScene does.
    if (hasInit_ && !isInSpeed()) setInfo();
}

void WebHuHangFace::shown() {
    const auto chat = ChatManager::getInstance()->chatPanel;
    // A chat panel that already belongs to this face is left as it is, so showing the face again
    // does not reopen it.
    if (!chat || chat->container == this) return;
    chat->container = this;
    chat->show(0, chatTop);
}

void WebHuHangFace::leave() {
    Doors::home();
    leaveScene();
}
