/*
 * Lays a map's stages out as a road, walks a runner along it and puts the battle bars at the stage
 * where it stands. setData places the points, the runner and the go marker and then calls
 * moveEndHandler; a tap starts a walk that ends in the same handler, which asks for the stage's
 * details. Stage i has place i + 1 of the plan, between the two neighbouring maps. currentIndex_
 * is the stage last aimed at, while the runner carries an index of its own. The phone's map adds a
 * camera and dragging, the tablet's adds depth order and a sweep button.
 */
#include "view/campaign/MissionMap.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/MissionGoEffect.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/GuideModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/CleanmissionCGMessage.h"
#include "net/message/c2s/MissionCGMessage.h"
#include "net/message/data/GuideStepInfoDataNew.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "resource/UnitManager.h"
#include "resource/figures/Runner.h"
#include "resource/tables/RoleTables.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/constants/ConstantType.h"
#include "shell/events/BattleEvents.h"
#include "shell/events/MapEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/ColorUtil.h"
#include "utils/FilterUtil.h"
#include "view/campaign/MapPoint.h"
#include "view/campaign/StagePlan.h"
#include "view/common/Labels.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/GuideManager.h"
#include "view/common/tutorial/GuidePanel.h"
#include "view/contracts/IContinuousBattlePanel.h"

namespace {

using namespace ActionType;

constexpr int startText = 306, repeatText = 180, resetText = 405, sweepText = 258;  // Single, Multiple, Reset, Sweep
constexpr int lockedText = 392;                                                     // Locked
constexpr int hintText = 5935;                                                      // Click Ceremony \n Zone to enter
constexpr int repeatLevelKey = 7001;  // the company level from which repeated battles are offered
constexpr int hintMapId = 2;          // the map that the first map opens
constexpr double lockTime = 5000;     // milliseconds
constexpr double dragSettle = 400;    // milliseconds
constexpr double pointsFade = 0.6, runnerFade = 0.5, cameraTime = 0.5, dragTime = 0.1;  // seconds
constexpr int winFrameTime = 100;
constexpr int cheers = 2;
constexpr const char* winSheet = "battleWinEffect";
constexpr double goAboveStand = 20;
constexpr Color barInk = 0xFFFFFF, bevelLight = 0xFFF27A, bevelDark = 0xFF8A00;

namespace phone {
// The bars' places are offsets from the point of the runner's stage. Alone, the start bar is at
// 140; with the repeat bar, the two are at 75 and 205, 65 to either side of that.
const MissionMapBase::Look look{
    .points = StagePlan::phone::points,
    .joiners = StagePlan::phone::joiners,
    .stand = StagePlan::phone::stand,
    .joiner = {"roadConnect", "jingyingmapConnect"},
    .start = {"tuituFightBar", "phonefightBtnEffect", 32, 70},
    .repeat = {"tuituFightBar", "phoneContinueFightEffect", 32, 70},
    .resetSkin = "chongzhiBtnbg",
    .resetTextSize = 0,
    .startAlone = {140, -120},
    .startBeside = {75, -120},
    .repeatAt = {205, -120},
    .resetAt = {60, -150},
    .cheersOnArrival = true,
    .pictureRunsOn = true,
};
constexpr double screenHalf = 320, borderMargin = 110;
}  // namespace phone

namespace tablet {
// Without cheersOnArrival, a win is cheered in placeRunner, before moveEndHandler runs rather than
// at its end.
const MissionMapBase::Look look{
    .points = StagePlan::tablet::points,
    .joiners = StagePlan::tablet::joiners,
    .stand = StagePlan::tablet::stand,
    .joiner = {"webroadConnect", "webjingyingmapConnect"},
    .start = {"webtuituFightBar", "fightBtnEffect", 14, 70},
    .repeat = {"webtuituFightBar", "continueFightEffect", 14, 70},
    .resetSkin = "webchongzhiBtnbg",
    .resetTextSize = 0,
    .startAlone = {40, -160},
    .startBeside = {0, -160},
    .repeatAt = {70, -160},
    .resetAt = {40, -145},
    .cheersOnArrival = false,
    .pictureRunsOn = false,
};
constexpr Point sweepAt{892, 21};
constexpr double depthBias = 6;
}  // namespace tablet

/// A bar's strip, which spreads over the stages around it: their taps stay theirs.
class Glow final : public Effect {
public:
    using Effect::Effect;

protected:
    bool hitsContent(Point) const override { return false; }
};

/// Centred on a plate of that size, and no taller than it.
void addBarLabel(Sprite* bar, std::string_view text, int size, Size plate) {
    // Size 32 on a plate 60 high gives a label of 48 that starts at 6; on a plate 40 high it is
    // held to 40 and starts at 0.
    const double height = std::min(size * 1.5, plate.height);
    const auto label = addLabel(bar, text, {0, (plate.height - height) / 2, plate.width, height},
                                {.size = size, .color = barInk, .align = Align::Center});
    label->setFilters({FilterUtil::getGradientBevelFilter(bevelLight, bevelDark)});
    label->setTouchable(false);
}

}  // namespace

ActionBar::ActionBar(const Look& look, std::string_view label, Callback<> action)
    : look_(look), label_(label), action_(std::move(action)) {}

void ActionBar::build() {
    plate_ = add(make<Bitmap>(EmbedResource::getEmbedResource(look_.plate)));
    strip_ = make<Glow>(this);
    strip_->setOffsetPostion(plate_->width() / 2, plate_->height() / 2);
    addBarLabel(this, label_, look_.textSize, {plate_->width(), plate_->height()});
    CommonEffectPngResource::loadEffectResource(look_.sheet, {this, &ActionBar::startStrip});
}

// Reached from the sheet's loading and from every show(), so the strip that may be running is
// disposed of first.
void ActionBar::startStrip() {
    strip_->dispose();
    strip_->setSource(CommonEffectPngResource::getEffect(look_.sheet));
    strip_->show(Effect::forEver, 0, look_.frameTime);  // behind the plate and its label
}

// Ends the lock of an earlier tap at once. If the sheet has not loaded yet, the strip is left to
// the callback given in build.
void ActionBar::show() {
    enabled_ = true;
    setVisible(true);
    if (CommonEffectPngResource::getEffect(look_.sheet)) startStrip();
}

void ActionBar::hide() {
    strip_->dispose();
    setVisible(false);
}

// A tap locks the bar for 5 seconds, and a refused tap starts that time again: after taps at 0 and
// 3 seconds, the bar takes the next one from 8 seconds on, unless show() unlocks it sooner.
void ActionBar::tapItem(Event&) {
    Clock::clearTimeout(reenable_);
    reenable_ = Clock::setTimeout(lockTime, {this, [this] { enabled_ = true; }});
    if (!std::exchange(enabled_, false)) return;
    action_();
}

void MissionMapBase::build() {
    pictureLayer_ = add(make<Sprite>());
    picture_ = pictureLayer_->add(
        make<GameImage>(GameImageType::NO_CACHE, false, Callback<>{this, &MissionMapBase::pictureShown}));
    // The map's own picture takes the built-in one's place once its copy at the size of the screen is made.
    picture_->replaceWhenScaled();
    picture_->setBuiltInImage("tuitu_icon");
    look_.pictureRunsOn ? picture_->setWidth(StagePlan::width) : picture_->setSize(StagePlan::width, StagePlan::height);
    // The layers are added from back to front: picture, road, runner with its markers and bars,
    // then the stages' names, which nothing on the road can hide.
    pointLayer_ = add(make<Sprite>());
    for (std::size_t k = 0; k < look_.joiners.size(); ++k) joiners_.push_back(make<Bitmap>());  // one a place
    elements_ = add(make<Sprite>());
    labels_ = add(make<Sprite>());
    labels_->setTouchable(false);
    // Stays off the map until cheer() puts it where the runner stands.
    winHolder_ = make<Sprite>();
    winHolder_->setTouchable(false);
    winEffect_ = make<Effect>(winHolder_);
    CommonEffectPngResource::loadEffectResource(winSheet);
    startBar = make<ActionBar>(look_.start, tr(startText), Callback<>{this, &MissionMapBase::fight});
    goEffect = make<MissionGoEffect>(Callback<void(int)>{this, &MissionMapBase::mapClickHandler});
    elements_->addChild(goEffect);
    // The road's pictures are decoded on the decoder's threads meanwhile, before the server's map lays it out.
    for (const char* key : {look_.joiner[mapType_], look_.start.plate, look_.repeat.plate})
        EmbedResource::getEmbedResource(key);
}

void MissionMapBase::setMapBgImage(int background) { picture_->setImagePath(PathProxy::getTuituMapPath(background)); }

// The steps build on each other: the points must exist before they get their data, canAttackIndex_
// must be known before the runner is placed, and the runner must stand before moveEndHandler reads
// its index and action. layoutNeighbours counts stages_, so that is replaced earlier.
void MissionMapBase::setData(std::vector<MissionEnemyInfoData> stages,
                             const std::vector<MissionStageInfoData>& previous,
                             const std::vector<MissionStageInfoData>& next, const MissionStageInfoData& map) {
    // Stages with the same index keep the order in which they came.
    std::ranges::stable_sort(stages, {}, &MissionEnemyInfoData::index);
    // A road has so many places; further stages are left off it.
    const std::size_t room = look_.points.size() - 2;
    if (stages.size() > room) stages.resize(room);
    const int count = int(stages.size());
    layoutJoiners(count);
    layoutPoints(count);
    mapInfo_ = map;
    stages_ = std::move(stages);

    // Ends as the last stage that can be attacked: flags 1, 1, 0 give 1. It is also 0 when no
    // stage can be.
    canAttackIndex_ = 0;
    for (int i = 0; i < count; ++i) {
        const MissionEnemyInfoData& stage = stages_[std::size_t(i)];
        if (stage.canAttack != 0) canAttackIndex_ = i;
        // Lets a stage beaten while it is the current one gain the repeat bar. The flag is only
        // raised here; the next walk sets it anew for its goal.
        if (i == currentIndex_ && stage.defeated == 1) canShowSaoDangBtn_ = true;
        mapPoints[std::size_t(i)]->setPointData(stage, map.stateId);
    }
    placeRunner();
    // Null says that no walk has ended: the standing pose is not started again, but the details
    // are asked for and the bars are placed.
    moveEndHandler(nullptr);
    layoutNeighbours(previous, next);

    if (std::exchange(isFirstIn_, false)) holdLabels();
    // switchMap made both layers transparent, so the road fades in only once the new map is laid
    // out.
    for (Sprite* layer : {pointLayer_.get(), labels_.get()}) {
        if (layer->alpha() < 1) Tween::to(layer, pointsFade).alpha(1);
    }
    laidOut();
}

void MissionMapBase::layoutJoiners(int count) {
    // Three stages and the two ends make five points with four joints between them, hence count +
    // 1.
    const int shown = std::min(count + 1, int(joiners_.size()));
    for (int k = 0; k < std::ssize(joiners_); ++k) {
        const Ref<Bitmap>& joiner = joiners_[std::size_t(k)];
        if (k >= shown) {
            joiner->removeFromParent();
            continue;
        }
        joiner->setImage(EmbedResource::getEmbedResource(look_.joiner[mapType_]));
        pointLayer_->add(joiner, look_.joiners[std::size_t(k)]);
    }
}

// Points are reused from map to map and the list never shrinks: after 10 stages, a map of 6 leaves
// four points off the road. All are taken off and added again after the joiners, which puts them
// on top of those.
void MissionMapBase::layoutPoints(int count) {
    for (const auto& point : mapPoints) {
        point->removeFromParent();
        // The furniture hangs in labels_, not in its point, so it has to be taken off by itself.
        point->furniture()->removeFromParent();
    }
    while (int(mapPoints.size()) < count) {
        mapPoints.push_back(makePoint(int(mapPoints.size()), {this, &MissionMapBase::mapClickHandler}));
    }
    for (int i = 0; i < count; ++i) {
        const auto& point = mapPoints[std::size_t(i)];
        point->setData(1);
        pointLayer_->add(point, pointAt(i + 1));
        labels_->add(Ref<Sprite>(point->furniture()), pointAt(i + 1));
    }
}

void MissionMapBase::layoutNeighbours(const std::vector<MissionStageInfoData>& previous,
                                      const std::vector<MissionStageInfoData>& next) {
    // Only the first map of each list counts; an empty list leaves that end without a map.
    preMap_ = previous.empty() ? std::nullopt : std::optional(previous.front());
    nextMap_ = next.empty() ? std::nullopt : std::optional(next.front());
    const int count = int(stages_.size());

    // Both end points are made once and kept. Their index 0 plays no part, as each has a handler
    // of its own.
    if (!previous_) previous_ = makePoint(0, {this, &MissionMapBase::preMapHandler});
    previous_->setData(1);
    pointLayer_->add(previous_, pointAt(0));
    // Moved to the back, under the joiners and the stages.
    pointLayer_->setChildIndex(previous_, 0);
    labels_->add(Ref<Sprite>(previous_->furniture()), pointAt(0));
    preMap_ ? previous_->setPreMapPoint(preMap_->name) : previous_->clearPreData();

    if (!next_) next_ = makePoint(0, {this, &MissionMapBase::nextMapHandler});
    next_->setData(1);
    pointLayer_->add(next_, pointAt(count + 1));
    labels_->add(Ref<Sprite>(next_->furniture()), pointAt(count + 1));
    if (nextMap_) {
        next_->setNextMapPoint(nextMap_->name);
        pointLayer_->setChildIndex(next_, 0);
        const bool opened = nextMap_->opened == 1;
        // True only when the map was grey at the last layout and is open now, so nextGreyed_ must
        // still hold the old value here and is updated below.
        nextMapSeen(nextMap_->stateId == hintMapId && opened && nextGreyed_);
        // The furniture lies in another layer and would not take on its point's grey.
        for (Node* part : {static_cast<Node*>(next_.get()), static_cast<Node*>(next_->furniture())})
            opened ? ColorUtil::deFadeColor(part) : ColorUtil::fadeColor(part);
        nextGreyed_ = !opened;
    } else {
        nextMapSeen(false);
        // The locked end has a pointer and a label but no map: nextMap_ is empty, so a tap on it
        // does nothing.
        next_->clearNextData();
        next_->setNextMapPoint(tr(lockedText));
        ColorUtil::fadeColor(next_);
        ColorUtil::fadeColor(next_->furniture());
        nextGreyed_ = true;
    }
}

// Keeps names and bars out of the first painted frame: they wait for the end of one frame and come
// back at the start of the next. The bars are made transparent rather than invisible, because
// their show() would make them visible again.
void MissionMapBase::holdLabels() {
    labels_->setVisible(false);
    for (ActionBar* bar : {startBar.get(), saoDangBar.get()}) {
        if (bar) bar->setAlpha(0);
    }
    Clock::frameEnded().connect(this, &MissionMapBase::roadPainted);
}

// Each of the two handlers disconnects itself, so the sequence runs once.
void MissionMapBase::roadPainted() {
    Clock::frameEnded().disconnect(this, &MissionMapBase::roadPainted);
    Clock::frame().connect(this, &MissionMapBase::showLabels);
}

void MissionMapBase::showLabels() {
    Clock::frame().disconnect(this, &MissionMapBase::showLabels);
    labels_->setVisible(true);
    for (ActionBar* bar : {startBar.get(), saoDangBar.get()}) {
        if (bar) bar->setAlpha(1);
    }
}

MissionMapBase::~MissionMapBase() {
    // Undoes the registration made in placeRunner. A map that never got its data has no runner to
    // remove.
    if (runner_) UnitManager::getInstance()->removeTuituRunner(runner_);
}

void MissionMapBase::placeRunner() {
    if (!runner_) {
        runner_ = make<Runner>(elements_);
        runner_->configRole(PassangerConfigData::getPassangerData(Runner::models[0]));
        runner_->gotoAndPlay(STAND);
        UnitManager::getInstance()->addTuituRunner(runner_);
        runner_->moveListener = {this, &MissionMapBase::runnerMoved};
    }
    const int count = int(stages_.size());
    // Place 0 is that of the previous map's point, before the first stage.
    const auto atEntry = [this] {
        runner_->setPosition(standAt(0));
        runner_->currentIndex = entry;
    };
    // After a change of map the runner starts at the entry. On the first layout it stands one
    // stage before the one to attack: for canAttackIndex_ 3 it is put at standAt(3), the place of
    // stage 2, and the marker goes to stage 3. On later layouts the runner keeps its place and
    // only the marker moves.
    if (std::exchange(zhuanhuan_, false)) {
        atEntry();
        // No marker when the last stage is the one to attack: of 5 stages, index 3 gets one and
        // index 4 does not.
        if (canAttackIndex_ < count - 1) putGoEffect(canAttackIndex_);
    } else if (isFirstIn_ && canAttackIndex_ == 0) {
        atEntry();
        if (count > 0) putGoEffect(0);
    } else if (isFirstIn_) {
        runner_->setPosition(standAt(canAttackIndex_));
        runner_->currentIndex = canAttackIndex_ - 1;
        putGoEffect(canAttackIndex_);
    } else if (canAttackIndex_ < count) {
        putGoEffect(canAttackIndex_);
    }
    // Added after the go marker, so the runner is drawn over it. The fade brings it back after
    // switchMap hid it.
    elements_->addChild(runner_);
    Tween::to(runner_, runnerFade).alpha(1);
    if (!look_.cheersOnArrival) cheer();
}

// The index lets moveEndHandler see that the runner has reached the marker and hide it.
void MissionMapBase::putGoEffect(int stage) {
    goEffect->setPosition(standAt(stage + 1) - Point{0, goAboveStand});
    goEffect->index = stage;
    goEffect->start();
}

void MissionMapBase::cheer() {
    // The flag is used up here, so one win is cheered once however often the map is laid out.
    if (!std::exchange(waitShowHappy, false)) return;
    runner_->gotoAndPlay(HAPPY, {}, cheers);
    winHolder_->setPosition(runner_->position());
    elements_->addChild(winHolder_);
    winEffect_->setSource(CommonEffectPngResource::getEffect(winSheet));
    winEffect_->show(1, Effect::onTop, winFrameTime);
}

// Called with the runner when a walk ends, and with null from setData. A runner that is cheering
// is not disturbed: it keeps its action, and the go marker stays.
void MissionMapBase::moveEndHandler(Runner* arrived) {
    if (runner_->currentAction() != HAPPY) {
        if (arrived) runner_->gotoAndPlay(STAND);
        if (runner_->currentIndex == goEffect->index) goEffect->hide();
    }
    // At the entry there is no stage, so nothing is asked for and no bar appears. If new data
    // comes during a walk, the request waits for the arrival.
    if (runnerStage() && runner_->currentAction() != RUN) {
        MaskLoading::awaitReply(MaskLoadingType::MISSION_ENEMY_INFO, {MessageType::GC_MISSION_ENEMY_INFO});
        MissionCGMessage::CG_MISSION_ENEMY_INFO(mapInfo_.stateId, runnerStage()->enemyId);
        // On other maps no bar is placed here; showResetBtun chooses between the reset bar and the
        // start bar.
        if (normal()) {
            showStartBar();
            showSaoDangBtn();
        }
        settledOnStage(arrived != nullptr);
    }
    if (look_.cheersOnArrival) cheer();
}

// Taps on the present goal, outside the road or on a stage that cannot be attacked are ignored, as
// is one on the stage where the runner already stands.
void MissionMapBase::mapClickHandler(int stage) {
    if (stage == currentIndex_ || stage < 0 || stage >= int(stages_.size())) return;
    if (stages_[std::size_t(stage)].canAttack != 1) return;
    const bool walking = runner_ && runner_->currentAction() == RUN;
    if (!runner_ || (!walking && runner_->currentIndex == stage)) return;
    // In the middle of a walk currentIndex_ is the goal, so the path is counted from the runner's
    // own index instead. With the goal 4 and the runner at 2, a tap on 5 gives the legs 3, 4, 5,
    // and a tap on 0 gives 1, 0.
    if (runner_->currentIndex != currentIndex_) currentIndex_ = runner_->currentIndex;

    std::vector<Runner::PathPoint> path;
    const auto leg = [&](int to) { path.push_back({standAt(to + 1).x, standAt(to + 1).y, to}); };
    // At most one of the loops runs. Each stage on the way is a leg of its own, which keeps the
    // runner on the road instead of cutting across it.
    for (int i = currentIndex_ + 1; i <= stage; ++i) leg(i);
    for (int i = currentIndex_ - 1; i >= stage; --i) leg(i);
    // Tapped on the stage that the runner is walking to: it finishes the leg and stands there.
    if (path.empty()) leg(stage);

    // The bars belong to the stage being left; they come back on arrival.
    removeBars();
    putGoEffect(stage);
    runner_->gotoAndPlay(RUN);
    runner_->start(path, Runner::models, {this, &MissionMapBase::moveEndHandler});
    // Set at the start of the walk, so that a second tap on the same goal is ignored and the bars
    // on arrival suit the goal.
    currentIndex_ = stage;
    canShowSaoDangBtn_ = stages_[std::size_t(stage)].defeated == 1;
}

// Goes through the tap handler and so keeps its rules; an unknown id does nothing.
void MissionMapBase::moveToEnemy(int enemyId) {
    const auto found = std::ranges::find(stages_, enemyId, &MissionEnemyInfoData::enemyId);
    if (found != stages_.end()) mapClickHandler(int(found - stages_.begin()));
}

void MissionMapBase::preMapHandler() {
    if (preMap_) switchMap(*preMap_);
}

void MissionMapBase::nextMapHandler() {
    if (nextMap_ && nextMap_->opened != 0) switchMap(*nextMap_);
}

// Leaves the old map's data in place and hides the road until setData brings the new one;
// zhuanhuan_ then tells placeRunner to start at the entry. The mission type sent is that of the
// map being left.
void MissionMapBase::switchMap(const MissionStageInfoData& map) {
    MissionCGMessage::CG_ENTER_MISSION_STAGE(map.stateId, mapInfo_.missionType);
    zhuanhuan_ = true;
    removeBars();
    currentIndex_ = entry;
    pointLayer_->setAlpha(0);
    labels_->setAlpha(0);
    MaskLoading::awaitReply(MaskLoadingType::TUITU_LIST_INIT_PROGRESS, {MessageType::GC_ENTER_MISSION_STAGE});
    if (runner_) {
        // The empty path replaces a walk under way. The fade is stopped before alpha is set, or it
        // would bring the runner back while the map is hidden.
        runner_->start({}, Runner::models);
        runner_->gotoAndPlay(STAND);
        Tween::killTweensOf(runner_);
        runner_->setAlpha(0);
    }
    goEffect->hide();
}

// The repeat and reset bars are made when first needed, so either can still be null.
void MissionMapBase::removeBars() {
    startBar->hide();
    startBar->removeFromParent();
    if (saoDangBar) {
        saoDangBar->hide();
        saoDangBar->removeFromParent();
    }
    if (resetBar) resetBar->removeFromParent();
}

// Null without a runner, at the entry or beyond the last stage. The pointer leads into stages_ and
// holds only until setData replaces them.
const MissionEnemyInfoData* MissionMapBase::runnerStage() const {
    if (!runner_ || runner_->currentIndex < 0 || runner_->currentIndex >= int(stages_.size())) return nullptr;
    return &stages_[std::size_t(runner_->currentIndex)];
}

// Reads the runner's index without a check, so a runner must exist. Adding the bar again also
// brings it to the front of its layer.
void MissionMapBase::placeBar(Node* bar, Point place) {
    elements_->addChild(bar);
    bar->setPosition(pointAt(runner_->currentIndex + 1) + place);
}

void MissionMapBase::showStartBar() {
    placeBar(startBar, look_.startAlone);
    startBar->show();
}

void MissionMapBase::showSaoDangBtn() {
    if (!normal()) return;
    const auto company = CompanyModelLocator::getInstance()->getCompanyModel();
    const int level = company ? company->level : 0;
    // Without the constant the limit is 0 and no level is too low; without a company the level
    // counts as 0. Below the limit the start bar stays where showStartBar put it.
    if (level < toInt(PlayerDataLocator::getInstance()->getConstantValue(repeatLevelKey).value_or("0"))) return;
    if (!saoDangBar)
        saoDangBar = make<ActionBar>(look_.repeat, tr(repeatText), Callback<>{this, &MissionMapBase::repeat});
    // The start bar moves aside only when the repeat bar joins it, so showStartBar has to come
    // before this call.
    if (canShowSaoDangBtn_) {
        placeBar(startBar, look_.startBeside);
        placeBar(saoDangBar, look_.repeatAt);
        saoDangBar->show();
    } else {
        placeBar(startBar, look_.startAlone);
        saoDangBar->hide();
        saoDangBar->removeFromParent();
    }
}

void MissionMapBase::showResetBtun(int showReset, int canReset) {
    if (!runnerStage()) return;
    // The reset bar takes the place of both others, and only when both flags are 1. Any other
    // answer brings the start bar back, and with it the repeat bar where showSaoDangBtn allows
    // one.
    if (showReset == 1 && canReset == 1) {
        if (!resetBar) {
            resetBar = Button::create(tr(resetText), {this, &MissionMapBase::reset},
                                      {.skin = look_.resetSkin, .size = look_.resetTextSize, .color = barInk});
            resetBar->setLabelFilter(true, bevelLight, bevelDark, false, 0);  // as the other bars' labels
            resetBar->applyLabelFilter();
        }
        placeBar(resetBar, look_.resetAt);
        startBar->hide();
        startBar->removeFromParent();
        if (saoDangBar) {
            saoDangBar->hide();
            saoDangBar->removeFromParent();
        }
        return;
    }
    showStartBar();
    showSaoDangBtn();
    if (resetBar) resetBar->removeFromParent();
}

// Goes by the enemy ids that setData gave the points. A point without a mark gets null, which
// clears an earlier badge.
void MissionMapBase::showNewFunctionPoint(const std::vector<MissionStageInfoAddFuncData>& marks) {
    for (const auto& point : mapPoints) {
        const auto found = std::ranges::find(marks, point->enemyId(), &MissionStageInfoAddFuncData::enemyId);
        point->setPointState(found == marks.end() ? nullptr : &*found);
    }
}

void MissionMapBase::fight() {
    const MissionEnemyInfoData* stage = runnerStage();
    if (!stage) return;
    MaskLoading::awaitReply(MaskLoadingType::BATTLE_GET_REPORT_PROGRESS,
                            {MessageType::GC_PLAY_BATTLE_REPORT, MessageType::GC_PLAY_BATTLE_REPORT_COMPRESS});
    MissionCGMessage::CG_ATTACK_ENEMY(mapInfo_.stateId, stage->enemyId);
}

// The window's name is set after the request, and only if the window is there.
void MissionMapBase::repeat() {
    const MissionEnemyInfoData* stage = runnerStage();
    if (!stage) return;
    CleanmissionCGMessage::CG_OPEN_CLEAN_MISSION_DLG(ConstantType::TAN_PAN_TYPE, stage->enemyId);
    const auto window = Doors::shown<IContinuousBattlePanel>(PanelType::PANEL_CONTINUOUS_BATTLE);
    if (window) window->setName(tr(startText) + stage->enemyName);
}

void MissionMapBase::reset() {
    if (const MissionEnemyInfoData* stage = runnerStage())
        MissionCGMessage::CG_RESET_ENEMY(mapInfo_.stateId, stage->enemyId);
}

// Sends the map's state id where repeat() sends an enemy's id; the type in front tells the two
// apart.
void sweepMap(const MissionStageInfoData& map) {
    CleanmissionCGMessage::CG_OPEN_CLEAN_MISSION_DLG(ConstantType::SAO_DANG_TYPE, map.stateId);
    const auto window = Doors::shown<IContinuousBattlePanel>(PanelType::PANEL_CONTINUOUS_BATTLE);
    if (window) window->setName(tr(sweepText) + map.name);
}

MissionMap::MissionMap(int mapType) : MissionMapBase(phone::look, mapType) { ins = this; }

void MissionMap::build() {
    MissionMapBase::build();
    // The picture keeps to the scale of its road, which is drawn under the points.
    for (Sprite* layer : {pictureLayer_.get(), pointLayer_.get(), elements_.get(), labels_.get()})
        GameConfig::resetRect(layer);
    MapPoint::askPictures(mapType());
    // Read after resetRect has scaled the layers; pictureShown returns to this scale when the
    // picture need not be enlarged.
    designScale_ = pointLayer_->scaleX();
    coverScale_.reset();
    pictureShown();  // a picture in the cache came before the layers
    // A first bound from the picture's width; laidOut replaces it with one measured on the road.
    borderLx_ = -(StagePlan::width - StageManager::stageWidth());
}

Ref<MapPointBase> MissionMap::makePoint(int index, Callback<void(int)> onTap) {
    return make<MapPoint>(index, mapType(), std::move(onTap));
}

void MissionMap::laidOut() {
    NResponder::dispatch(ApplicationCMD::TWEEN_COMPLETED);
    if (firstDoneMap) showFirstMapHint();
    // Measured only now, since the road's width depends on how many stages were laid out. The move
    // is forced, so that a recent drag does not hold the camera back.
    borderLx_ = rightBorder();
    mapMove(true);
}

// The furthest that the map may move left. A road 900 wide at scale 1 on a stage of 640 gives
// -(900 + 110 - 640) = -370. A short road gives a positive number, which the callers lower to 0.
double MissionMap::rightBorder() const {
    return -(pointLayer_->width() * pointLayer_->scaleX() + phone::borderMargin * deviceLook().widthScale() -
             StageManager::stageWidth());
}

// On a screen taller than the picture at the design's scale, the whole map is larger, so that the picture reaches the
// bottom and its road stays under the points.
void MissionMap::pictureShown() {
    // labels_ is the last layer to be made, so without it the picture has come too early; build
    // calls this again.
    if (!labels_) return;
    const double height = pictureLayer_->localBounds().bottom();
    // A picture 960 high at scale 1 on a stage of 1200 is enlarged to 1200 / 960 = 1.25; one of
    // 1300 keeps the design's scale. The test for a height above 0 also guards the division.
    const bool covers = height > 0 && designScale_ * height < StageManager::stageHeight();
    const double layers = covers ? StageManager::stageHeight() / height : designScale_;
    if (layers == pointLayer_->scaleX()) return;
    for (Sprite* layer : {pictureLayer_.get(), pointLayer_.get(), elements_.get(), labels_.get()})
        layer->setScale(layers);
    coverScale_ = covers ? std::optional(layers) : std::nullopt;
    // Before the first setData there is no runner for the camera to follow; laidOut sets the
    // border and the camera then.
    if (!runner()) return;
    borderLx_ = rightBorder();
    mapMove(true);
}

void MissionMap::settledOnStage(bool walked) {
    // Only a finished walk reports here, as laidOut sends the same event after each layout.
    if (walked && normal()) NResponder::dispatch(ApplicationCMD::TWEEN_COMPLETED);
}

// Brings the runner to the middle of the screen, within the road's ends. With scales of 1 and a
// border of -370, a runner at 500 gives 320 - 500 = -180, one at 800 is held at -370 and one at
// 200 at 0. Lowering the border to 0 keeps the lower bound from passing the upper, which
// std::clamp requires.
void MissionMap::mapMove(bool forced) {
    if (dargFlag_ && !forced) return;
    const double half = phone::screenHalf * deviceLook().widthScale();
    // An enlarged map no longer follows the width's scale, so the runner's place is reckoned with
    // the enlarged one.
    const double along = coverScale_ ? runner()->x() * *coverScale_ : runner()->x() * deviceLook().widthScale();
    const double target = std::clamp(double(toInt(half - along)), std::min(borderLx_, 0.0), 0.0);
    if (target != x()) Tween::to(this, cameraTime).x(target);
}

void MissionMap::slipStart() {
    // A drag begun within 400 milliseconds of the last would otherwise lose its flag midway to the
    // old timer.
    Clock::clearTimeout(dragReset_);
    dragOrigin_ = x();
    dargFlag_ = true;
}

// Reckoned from where the map stood when the drag began, not from its present x, which lags behind
// in the tween. From -100, a finger going from 300 to 260 aims at -140.
void MissionMap::slowMove(int, Point start, Point current) {
    Tween::killTweensOf(this);
    Tween::to(this, dragTime).x(std::clamp(dragOrigin_ + current.x - start.x, std::min(borderLx_, 0.0), 0.0));
}

// The flag outlasts the drag by 400 milliseconds, in which an unforced mapMove leaves the map
// alone.
void MissionMap::slipEnd(Flick, Flick) {
    Clock::clearTimeout(dragReset_);
    dragReset_ = Clock::setTimeout(dragSettle, {this, [this] { dargFlag_ = false; }});
}

// Points at the next map's end, so layoutNeighbours must have made it. The first click on the
// stage ends the hint, and the listener serves only once.
void MissionMap::showFirstMapHint() {
    const auto step = make<GuideStepInfoDataNew>();
    step->type = 1;
    step->guideText = tr(hintText);
    step->showMask = 1;
    step->maskAlpha = 0;
    step->targets.push_back({.item = Ref<Node>(next_.get()), .s = 1, .d = 1, .f = 0});
    GuideManager::getInstance()->showStep(step);
    NResponder::add(ApplicationCMD::STAGE_CLICKED, this, [] { GuideManager::getInstance()->skipCurrentGuide(); },
                    {.replies = 1});
}

WebMissionMap::WebMissionMap(int mapType) : MissionMapBase(tablet::look, mapType) {}

void WebMissionMap::build() {
    MissionMapBase::build();
    WebMapPoint::askPictures(mapType());
    if (normal()) return;
    const auto sweep = [this] {
        // Before the first setData there is no map to name in the request, so the button does
        // nothing.
        if (!isFirstIn_) sweepMap(mapInfo());
    };
    sweepButton = add(Button::create(tr(sweepText), {this, sweep}, {.skin = "webbuttonshortRed", .color = barInk}),
                      tablet::sweepAt);
}

Ref<MapPointBase> WebMissionMap::makePoint(int index, Callback<void(int)> onTap) {
    return make<WebMapPoint>(index, mapType(), std::move(onTap));
}

// Swaps the runner and the go marker in depth by their heights: with the marker at 200, a runner
// below 194 is drawn in front and one higher up behind. The flag limits the reordering to the
// moments when the runner crosses that line.
void WebMissionMap::runnerMoved(double, double y) {
    if (y > goEffect->y() - tablet::depthBias) {
        if (!std::exchange(runnerInFront_, true)) elements_->addChild(runner());
    } else if (std::exchange(runnerInFront_, false)) {
        elements_->addChild(goEffect);
    }
}

// Runs after a new layout as well as after a walk. The guide panel is hidden and shown again only
// when a step is under way and the one after it has autoCommit set.
void WebMissionMap::settledOnStage(bool) {
    const auto& guide = GuideModelLocator::getInstance();
    if (!guide->currentGuideStep()) return;
    const auto next = guide->getNextShowGuideStep();
    if (next && next->autoCommit != 0) {
        GuidePanel::getInstance()->hide();
        GuidePanel::getInstance()->show();
    }
}
