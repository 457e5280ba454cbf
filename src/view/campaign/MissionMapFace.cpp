/*
 * Draws the campaign's map page in four variants, normal and elite, each for phone and tablet. The
 * base class builds the header once, and each show that does not leave for the home face asks the
 * server for a map. Answers reach it over the event bus, are filtered by map type, and pass
 * through a queue that can hold them back until a heavy frame has been painted. The subclasses
 * supply the map, the details pane, the wording of the share and the place of the back button. A
 * Kind and a Look, held by reference, carry the numbers in which the variants differ.
 */
#include "view/campaign/MissionMapFace.h"

#include <utility>

#include "components/ButtonWithTips.h"
#include "components/DeviceLook.h"
#include "components/MoneyItem.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "model/TuiTuModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "net/message/c2s/MissionCGMessage.h"
#include "net/message/s2c/MissionGCMessage.h"
#include "platform/Clock.h"
#include "resource/EmbedResource.h"
#include "resource/SoundManager.h"
#include "shell/GameConfig.h"
#include "shell/Observable.h"
#include "shell/StageManager.h"
#include "shell/constants/BattleType.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/BattleEvents.h"
#include "shell/events/HudEvents.h"
#include "shell/events/MapEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "utils/TextUtils.h"
#include "view/campaign/GuanQiaSlipContent.h"
#include "view/campaign/MissionMap.h"
#include "view/campaign/TuiTuTaker.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/TipsPanel.h"
#include "view/common/tips/TipsType.h"

namespace {

constexpr int enterMapText = 153, shareText = 532, sweepText = 258;  // Enter Map, Share, Sweep
constexpr int blissText = 10296, blessedText = 10297, questGoldText = 10298;
constexpr Color blessingGreen = 0x22AB37;
constexpr double designWidth = 640;
constexpr Color glowInk = 0x4A2A00;

namespace phone {
std::string shortAmount(int amount) { return StringUtil::getMoneyString(amount); }
// The phone's header is laid out at fixed places in a design 640 wide, so the stamina and its buy
// button have positions of their own here. Only the blessing moves, in placeBlessing.
constexpr MissionMapFaceBase::Look look{
    .width = designWidth,
    .band = 70,
    .experience = {15, 20},
    .stamina = {500, 10},
    .buyPower = {575, 20},
    .textSize = 20,
    .ink = 0xFFFFFF,
    .buyPowerSkin = "addTiaozhantimes",
    .blessing = "wealthIcon",
    .nameWidth = 200,
    .shareBelow = 48,
    .shareSize = 20,
    .tipsWidth = 160,
    .tipsTitleSize = 20,
    .nameTop = 6,
    .amount = &shortAmount,
    .inOneRow = false,
};
constexpr double bandAlpha = 0.5;
// Distances up from the bottom edge of the screen to the back button, used by the two phone faces
// in backPlace.
constexpr double backFromBottom = 120, eliteBackFromBottom = 100;
constexpr Point sweepAt{523, 75};
}  // namespace phone

namespace tablet {
// The width of 0 makes the header as wide as the stage. The places of the stamina and the buy
// button are left out, because followPlayer and placeTabletButtons work them out from the width of
// the amounts.
const MissionMapFaceBase::Look look{
    .width = 0,
    .band = 0,
    .experience = {15, 20},
    .textSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
    .ink = 0x351300,
    .buyPowerSkin = "webAddBtn",
    .blessing = "webWealthIcon",
    .nameWidth = 160,
    .shareBelow = 33,
    .shareSize = 12,
    .tipsWidth = 150,
    .tipsTitleSize = 14,
    .nameTop = 8,
    .amount = [](int amount) { return StringUtil::insertDelimiter(std::to_string(amount)); },
    .inOneRow = true,
};
constexpr double staminaGap = 3, buyPowerAfter = 40, blessingAfter = 73;
constexpr Point ipadBack{19, 685}, webBack{19, 500};
}  // namespace tablet

// The zeros for the share's offset and size fall back to the Look, giving 48 and 20. Its width of
// 180 replaces the 200 of the name, and the last value turns on the glow.
constexpr MissionMapFaceBase::Kind normalPhone{
    FaceType::FACE_MISSION_MAP, 0, BattleType::MISSION, "tuitu_top_name", 32, 0, 0, 180, true};
constexpr MissionMapFaceBase::Kind elitePhone{FaceType::FACE_JINGYINGMAP, 1, BattleType::SPECIAL_MISSION,
                                              "jingyingMapTitleBg", 24};
// Only the name's size differs between these two. The closing true is plainName, so the map's name
// is black and has no glow.
constexpr MissionMapFaceBase::Kind normalIpad{
    FaceType::FACE_MISSION_MAP, 0, BattleType::MISSION, "webMissionMapTop", 16, 0, 0, 0, false, true},
    normalWeb{FaceType::FACE_MISSION_MAP, 0, BattleType::MISSION, "webMissionMapTop", 14, 0, 0, 0, false, true};
// The share has its own offset and size here, 30 and 14 on this tablet, while its width of 0 takes
// the name's 160. The closing true is plainAmounts, which writes the experience and stamina in
// black.
constexpr MissionMapFaceBase::Kind eliteIpad{FaceType::FACE_JINGYINGMAP,
                                             1,
                                             BattleType::SPECIAL_MISSION,
                                             "webjingyingMapTitleBg",
                                             18,
                                             30,
                                             14,
                                             0,
                                             false,
                                             false,
                                             true},
    eliteWeb{FaceType::FACE_JINGYINGMAP,
             1,
             BattleType::SPECIAL_MISSION,
             "webjingyingMapTitleBg",
             14,
             30,
             12,
             0,
             false,
             false,
             true};
// The face keeps the result as a reference for its whole life, so this must return one of the
// constants above and not a temporary.
const MissionMapFaceBase::Kind& normalTabletLook() { return pickByTablet(normalIpad, normalWeb); }
const MissionMapFaceBase::Kind& eliteTabletLook() { return pickByTablet(eliteIpad, eliteWeb); }
const Point& backLook() { return pickByTablet(tablet::ipadBack, tablet::webBack); }

// On the phone this is 640 whatever the stage's width, on the tablets the stage's current width.
double headerWidth(const MissionMapFaceBase::Look& look) {
    return look.width > 0 ? look.width : StageManager::stageWidth();
}

/// The normal campaign leaves for the home face, where the HUD presents the function that has just opened.
bool giveWayToNewFunction(MissionMapBase* map) {
    const PlayerDataLocator* player = PlayerDataLocator::getInstance();
    // An empty queue means that the face stays. This check also guards the front() below, which
    // needs at least one entry.
    if (player->getAddMainButtonLen() == 0) return false;
    // The mark left by a won battle is dropped, since the player is being sent away from this map.
    if (map) map->waitShowHappy = false;
    Doors::home();
    const int id = player->addOneMainButton().front()->id;
    // These two functions are announced with a different event from the others. The id comes from
    // the first entry that addOneMainButton returns.
    if (id == MainFuncButtonType::JEWEL_UNION || id == MainFuncButtonType::CHALLENGE_GUI_GU) {
        NResponder::dispatch(ApplicationCMD::GAMESCENE_ADD_FUNCTIONBUTTON, true);
    } else {
        NResponder::dispatch(ApplicationCMD::GAMESCENE_ADD_NEW_FUNCTION);
    }
    return true;
}

}  // namespace

void ZhuFuImg::showTips(Event& event) {
    // Without a blessing, or with none of its quests left, a press shows nothing. With num 5 and
    // effect 20 the panel has three lines: the title, the text ending in 5, and the text ending in
    // +20%.
    const auto& blessing = PlayerDataLocator::getInstance()->zhuFuMessage;
    if (!blessing || blessing->num <= 0) return;
    const std::string markup =
        colored(tr(blissText), 0xFFFFFF, {.size = titleSize_}) + "<br>" +
        colored(tr(blessedText) + std::to_string(blessing->num), blessingGreen, {.size = TextStyle::fontSize}) +
        "<br>" +
        colored(tr(questGoldText) + " +" + std::to_string(blessing->effect) + "%", blessingGreen,
                {.size = TextStyle::fontSize});
    TipsPanel::getInstance()->show(markup, event.stagePoint, {.width = tipsWidth_});
}

// The order matters: followPlayer writes to the items that addHeader makes, and resetContainer has
// to find the header and the subclass's controls in place. The map is not among them, because
// afterShow adds it later.
void MissionMapFaceBase::initFace() {
    addHeader();
    addControls();
    GameConfig::resetContainer(this);
    followPlayer();
    subscribe();
}

void MissionMapFaceBase::addHeader() {
    if (look_.band > 0) {
        const auto band = add(make<Shape>());
        // The band covers at least the design's 640, and the whole stage when that is wider: a
        // stage of 720 gets a band of 720.
        band->graphics()
            .beginFill(0, phone::bandAlpha)
            .drawRect(0, 0, std::max(designWidth, StageManager::stageWidth()), look_.band);
    }
    const MoneyLook amounts{
        .offset = {30, 2}, .size = look_.textSize(), .color = kind_.plainAmounts ? Color(0) : look_.ink, .tip = true};
    expItem_ = add(make<MoneyItem>(MoneyKind::Experience, amounts), look_.experience);
    tiLiItem_ = add(make<MoneyItem>(MoneyKind::Stamina, amounts), look_.stamina);
    addTiliBtn_ = add(
        Button::create<ButtonWithTips>("", {forever, &HumanCGMessage::CG_BUY_POWER_TIME}, {.skin = look_.buyPowerSkin}),
        look_.buyPower);
    addTiliBtn_->tipsId = TipsType::BUY_POWER_TIPS;
    zhuFuImg_ =
        add(make<ZhuFuImg>(EmbedResource::getEmbedResource(look_.blessing), look_.tipsTitleSize, look_.tipsWidth));
    // The icon stays hidden until afterShow has looked at the player's blessing.
    zhuFuImg_->setVisible(false);

    const auto plate = add(make<Bitmap>(EmbedResource::getEmbedResource(kind_.titlePlate)));
    // Centres the plate by its own width: a plate 300 wide in a header of 640 starts at 170.
    plate->setX((headerWidth(look_) - plate->width()) / 2);
    const double nameTop = look_.nameTop;
    // The label is centred as a box and its text is centred inside it. On the phone the box starts
    // at (640 - 200) / 2 = 220.
    const double nameLeft = (headerWidth(look_) - look_.nameWidth) / 2;
    mapName_ = addLabel(
        this, "", {nameLeft, nameTop, look_.nameWidth, kind_.nameSize * 1.4},
        {.size = kind_.nameSize, .color = kind_.plainName ? Color(0x000000) : Color(0xFFFFFF), .align = Align::Center});
    if (!kind_.plainName) mapName_->setFilters({TextUtils::getGlowFilter(glowInk, 6)});
    // A positive value of the Kind wins over the Look. On the normal phone the share is 20 high in
    // type and 180 wide, so it starts at (640 - 180) / 2 = 230, and its top is 6 + 48 = 54.
    const int shareSize = kind_.shareSize > 0 ? kind_.shareSize : look_.shareSize;
    const double shareWidth = kind_.shareWidth > 0 ? kind_.shareWidth : look_.nameWidth;
    finishRate_ =
        addLabel(this, "",
                 {(headerWidth(look_) - shareWidth) / 2,
                  nameTop + (kind_.shareBelow > 0 ? kind_.shareBelow : look_.shareBelow), shareWidth, shareSize * 1.6},
                 {.size = shareSize, .color = 0xFFFFFF, .align = Align::Center, .markup = true});
    if (kind_.shareGlows) finishRate_->setFilters({TextUtils::getGlowFilter(glowInk, 6)});
    // The subclass decides the place, so the phones can count from the bottom while the tablets
    // use fixed points.
    showBackBtn({this, &MissionMapFaceBase::goBack})->setPosition(backPlace());
}

void MissionMapFaceBase::followPlayer() {
    const PlayerDataLocator* player = PlayerDataLocator::getInstance();
    const Ref<const HumanInfoData> human = player->humanInfo;
    // When the player's data is not there yet, the method connects itself to its arrival and
    // returns. The bindings below are then made by that later call, and until then the amounts are
    // not written.
    if (!human) return player->humanInfoArrived.connect(this, &MissionMapFaceBase::followPlayer);
    // The setters hold the layout as well as the text: on the tablets each change of an amount
    // moves what stands to its right.
    BindingUtils::bindSetter<s32>({this,
                                   [this](int exp) {
                                       expItem_->setText(look_.amount(exp));
                                       expItem_->detailMoney = exp;
                                       // The phone's stamina has a fixed place, so a longer
                                       // experience amount does not move it.
                                       if (!look_.inOneRow) return;
                                       // The strength and its buttons follow the practice.
                                       const double staminaX =
                                           look_.experience.x + expItem_->getWidth() + tablet::staminaGap;
                                       // With an experience item 80 wide, the stamina starts at 15
                                       // + 80 + 3 = 98. It has to be moved before the buttons,
                                       // which read its position.
                                       tiLiItem_->setX(staminaX);
                                       placeTabletButtons();
                                   }},
                                  human->exp);
    BindingUtils::bindSetter<s32>({this,
                                   [this](int power) {
                                       // The stamina is written with delimiters on phone and
                                       // tablet alike. Only the experience uses the Look's own way
                                       // of writing.
                                       tiLiItem_->setText(StringUtil::insertDelimiter(std::to_string(power)));
                                       tiLiItem_->detailMoney = power;
                                       if (look_.inOneRow) placeTabletButtons();
                                   }},
                                  human->power);
    // The tablet's Look gives no place for the stamina, so its height is taken from the experience
    // to put both on one line.
    if (look_.inOneRow) tiLiItem_->setY(look_.experience.y);
}

/// The buttons stand 40 and 73 after the strength's left edge, or after its amount when that is longer.
void MissionMapFaceBase::placeTabletButtons() {
    const double start = tiLiItem_->x();
    // With the stamina at 98 and an amount 30 wide, the button stands at 98 + 40 = 138. An amount
    // 60 wide pushes it to 98 + 64 = 162.
    const double buy = start + std::max(tablet::buyPowerAfter, tiLiItem_->getWidth() + 4.0);
    addTiliBtn_->setPosition(buy, look_.experience.y - 6);
    // Takes the further of the fixed distance and the button's right edge plus 6. With a button 24
    // wide at 162, the edge gives 192, which beats 98 + 73 = 171.
    zhuFuImg_->setPosition(std::max(start + tablet::blessingAfter, buy + addTiliBtn_->width() + 6),
                           look_.experience.y - 6);
}

// The handlers of the map, the battle's end and the marks do nothing while there is no map. The
// last two test it when their turn comes, not when the event arrives, because the map may be built
// in between.
void MissionMapFaceBase::subscribe() {
    using namespace ApplicationCMD;
    NResponder::add(TUITU_MAP_INFO, this, &MissionMapFaceBase::mapArrived);
    NResponder::add(TUITU_GUANQIA_INFO, this, &MissionMapFaceBase::stageArrived);
    // A battle counts only with at least one star and when its type is this face's, so a normal
    // battle leaves the elite map unmarked.
    NResponder::add(BATTLE_FIGHT_END, this, [this](int stars, int battleType) {
        inTurn([this, stars, battleType] {
            if (map_ && stars > 0 && battleType == kind_.battleType) map_->waitShowHappy = true;
        });
    });
    // Each campaign has its own event for the marks, so the handler needs no check of the map
    // type.
    const auto marksEvent = kind_.mapType == 1 ? JING_YING_TUITU_MAP_NEW_FUNCTION_OPEN : TUITU_MAP_NEW_FUNCTION_OPEN;
    // The marks are copied into the queued answer, because the reference may no longer be valid
    // when the answer runs in a later frame.
    NResponder::add(marksEvent, this, [this](const std::vector<MissionStageInfoAddFuncData>& marks) {
        inTurn([this, marks] {
            if (map_) map_->showNewFunctionPoint(marks);
        });
    });
}

void MissionMapFaceBase::afterShow() {
    BaseFace::afterShow();
    // Remembered before the map is made, because further down only the first show has to hold the
    // answers back.
    const bool built = !map_;
    if (built) {
        map_ = makeMap();
        // Index 0 puts the map beneath the header, which was added first.
        addChildAt(map_, 0);
    }
    // When the face gives way to the home face, no map is requested and no music starts. The steps
    // after this block still run.
    if (!stepAside()) {
        // The face's first frame builds and paints it; the road that the answer brings is laid out in the next.
        if (built) holdAnswers();
        // The mask starts waiting before the request is sent, and ends on the message that carries
        // the map.
        MaskLoading::awaitReply(MaskLoadingType::TUITU_ENTER_MAP_PROGRESS, {MessageType::GC_ENTER_MISSION_STAGE});
        // With a route to follow, the map of its target is requested, with the route's own type.
        // Otherwise 0 is sent with the type of this face.
        const auto& route = TuiTuModelLocator::getInstance()->autoSearchRoadData();
        route ? MissionCGMessage::CG_ENTER_MISSION_STAGE(route->stateId, route->missionType)
              : MissionCGMessage::CG_ENTER_MISSION_STAGE(0, kind_.mapType);
        SoundManager::setMusicId(SoundConfig::GAME_TUTUI_SCENE_MUSIC);
        SoundManager::playMusic();
    }
    const auto& blessing = PlayerDataLocator::getInstance()->zhuFuMessage;
    // Looked up again at each show, since the blessing may have been gained or used up while
    // another face was open.
    zhuFuImg_->setVisible(blessing && blessing->num > 0);
    placeBlessing();
    shown();
}

void MissionMapFaceBase::placeBlessing() {
    // On the tablets placeTabletButtons has already set the icon's place, which this must not
    // overwrite.
    if (look_.inOneRow) return;
    // The width is multiplied by the item's scale. An item at 15 that is 100 wide at scale 1 puts
    // the icon at 15 + 100 + 4 = 119.
    zhuFuImg_->setPosition(expItem_->x() + expItem_->getWidth() * expItem_->scaleX() + 4, expItem_->y());
}

void MissionMapFaceBase::mapArrived(const gc::GC_ENTER_MISSION_STAGE& message) {
    // The normal and the elite face listen to the same event, so each drops the maps of the
    // other's type. The same line drops a map that comes before the first show has built something
    // to draw it on.
    if (message.stage.missionType != kind_.mapType || !map_) return;
    // The lambda owns a copy of the message, which it needs if it has to wait in the queue.
    inTurn([this, message] { setData(message.stage, message.stagesBefore, message.stagesAfter, message.enemies); });
}

void MissionMapFaceBase::setData(const MissionStageInfoData& map, const std::vector<MissionStageInfoData>& previous,
                                 const std::vector<MissionStageInfoData>& next,
                                 const std::vector<MissionEnemyInfoData>& stages) {
    // Kept for later use: the elite phone's sweep button passes it on when pressed.
    mapInfo_ = map;
    map_->setMapBgImage(map.background);
    mapName_->setText(map.name);
    showShare(map.finishRate);
    // The stages must be on the map before moveToEnemy can lead to one of them.
    map_->setData(stages, previous, next, map);
    const auto& route = TuiTuModelLocator::getInstance()->autoSearchRoadData();
    // A route of the other campaign type moves nothing here, as its enemy does not belong to this
    // map.
    if (route && route->missionType == kind_.mapType) map_->moveToEnemy(route->enemyId);
    // Comes last, because the lines above still read the route. It runs for every map drawn, not
    // only when the route was followed.
    TuiTuModelLocator::Taker().takeRoute();
}

void MissionMapFaceBase::stageArrived(const gc::MissionEnemyDetails& details) {
    // The enemy's type is compared with the map type, so details of a stage in the other campaign
    // are dropped.
    if (details.enemy.enemyType != kind_.mapType) return;
    // The pane of the details slides in from beside the screen, so it is built in the frame after the one in which
    // they came, which also lays out the road.
    if (!slipContent_) holdAnswers();
    // The pane is made on its first use. After that the details are shown at once, unless earlier
    // answers are still waiting; then they line up behind them, so a map under way is drawn first.
    inTurn([this, details] { showStage(details); });
}

void MissionMapFaceBase::showStage(const gc::MissionEnemyDetails& details) {
    // Checked again here because two details may have been queued before the pane existed. The
    // first builds it and the second reuses it.
    if (!slipContent_) {
        slipContent_ = makeSlipContent();
        GameConfig::layoutScale().scaleAcross(*slipContent_);
        // Set after scaleAcross, so that the height follows the face's scale and not the one
        // across.
        slipContent_->setScaleY(deviceLook().faceScale());
    }
    // An open pane is only given new data and is not shown a second time.
    if (!slipContent_->onShow()) slipContent_->show();
    slipContent_->setData(details.enemy, details.drops);
    // Only the elite map has its reset button updated, from the two flags that came with the
    // enemy.
    if (kind_.mapType == 1 && map_) map_->showResetBtun(details.enemy.showReset, details.enemy.canReset);
}

void MissionMapFaceBase::holdAnswers() {
    // The exchange sets the flag and tells whether it was set before. A second call during the
    // same wait therefore makes no second connection.
    if (std::exchange(holding_, true)) return;
    Clock::frameEnded().connect(this, &MissionMapFaceBase::framePainted);
}

void MissionMapFaceBase::framePainted() {
    // The connection serves one frame. Waiting goes in two steps, the end of this frame and then
    // the start of the next, so that the heavy frame is on the screen before an answer runs.
    Clock::frameEnded().disconnect(this, &MissionMapFaceBase::framePainted);
    Clock::frame().connect(this, &MissionMapFaceBase::releaseAnswers);
}

void MissionMapFaceBase::releaseAnswers() {
    Clock::frame().disconnect(this, &MissionMapFaceBase::releaseAnswers);
    // Cleared before the loop, whose condition would otherwise fail at once. An answer that calls
    // holdAnswers sets it again and so stops the loop.
    holding_ = false;
    // An answer may hold those after it for another frame.
    while (!held_.empty() && !holding_) {
        // The answer is moved out and removed before it runs, because it may add to the queue
        // itself. If the first of three answers asks for another hold, the other two stay in their
        // order for the next release.
        const std::function<void()> answer = std::move(held_.front());
        held_.pop_front();
        answer();
    }
}

void MissionMapFaceBase::inTurn(std::function<void()> answer) {
    // The test for a non-empty queue matters while releaseAnswers is running: the flag is already
    // clear then, and a new answer must not overtake those still waiting.
    if (holding_ || !held_.empty()) return held_.push_back(std::move(answer));
    answer();
}

void MissionMapFaceBase::goBack() { Doors::home(); }

// Both arguments are named constants, as the base keeps references to them and its deleted
// constructors refuse temporaries. The weak pointer gives access to the face without keeping it
// alive.
MissionMapFace::MissionMapFace() : MissionMapFaceBase(normalPhone, phone::look) { ins = this; }

Ref<MissionMapBase> MissionMapFace::makeMap() { return make<MissionMap>(kind_.mapType); }
Ref<GuanQiaSlipContentBase> MissionMapFace::makeSlipContent() { return make<GuanQiaSlipContent>(this); }
// A rate of 45 is written as the share's text followed by ":45%".
void MissionMapFace::showShare(int rate) { finishRate_->setText(tr(shareText) + ":" + std::to_string(rate) + "%"); }
Point MissionMapFace::backPlace() const {
    // The stage's height is divided by the height scale to get design pixels before the distance
    // is taken off. A stage 1920 high at scale 2 gives 960 - 120 = 840.
    return {3, StageManager::stageHeight() / deviceLook().heightScale() - phone::backFromBottom};
}
bool MissionMapFace::stepAside() { return giveWayToNewFunction(map_); }
// Sent at the end of each afterShow, also when the face has just given way to the home face. It
// does not wait for the server's map.
void MissionMapFace::shown() { NResponder::dispatch(ApplicationCMD::DATA_GOT); }

WebMissionMapFace::WebMissionMapFace() : MissionMapFaceBase(normalTabletLook(), tablet::look) {}

void WebMissionMapFace::initFace() {
    MissionMapFaceBase::initFace();
    // Stands in the header until the first map arrives, when setData replaces both the name and
    // the share of 0%. It needs the labels that the base has just built.
    mapName_->setText(tr(enterMapText));
    showShare(0);
}

Ref<MissionMapBase> WebMissionMapFace::makeMap() { return make<WebMissionMap>(kind_.mapType); }
Ref<GuanQiaSlipContentBase> WebMissionMapFace::makeSlipContent() { return make<WebGuanQiaSlipContent>(this); }
void WebMissionMapFace::showShare(int rate) {
    // The caption and the number differ in size, 12 and 13, so the text is set as markup and not
    // as plain text.
    finishRate_->setMarkup(colored(Joins::caption(tr(shareText)), 0xFFFFFF, {.size = 12}) +
                           colored(std::to_string(rate) + "%", 0xFFFFFF, {.size = 13}));
}
Point WebMissionMapFace::backPlace() const { return backLook(); }
bool WebMissionMapFace::stepAside() { return giveWayToNewFunction(map_); }

JingYingMapFace::JingYingMapFace() : MissionMapFaceBase(elitePhone, phone::look) {}

void JingYingMapFace::addControls() {
    const auto sweep = [this] {
        // Before the first map has come there is nothing to sweep, and a press does nothing. The
        // lambda reads the record at the press, so it uses the latest map.
        if (mapInfo_) sweepMap(*mapInfo_);
    };
    sweepButton =
        add(Button::create(tr(sweepText), {this, sweep}, {.skin = "buttonshortRed", .size = 20, .color = 0xFFFFFF}),
            phone::sweepAt);
}

Ref<MissionMapBase> JingYingMapFace::makeMap() { return make<MissionMap>(kind_.mapType); }
Ref<GuanQiaSlipContentBase> JingYingMapFace::makeSlipContent() { return make<GuanQiaSlipContent>(this); }
void JingYingMapFace::showShare(int rate) { finishRate_->setText(tr(shareText) + ":" + std::to_string(rate) + "%"); }
Point JingYingMapFace::backPlace() const {
    // As on the normal phone, but with 100 in place of 120, which puts the button 20 lower.
    return {3, StageManager::stageHeight() / deviceLook().heightScale() - phone::eliteBackFromBottom};
}

WebJingyingMapFace::WebJingyingMapFace() : MissionMapFaceBase(eliteTabletLook(), tablet::look) {}

Ref<MissionMapBase> WebJingyingMapFace::makeMap() { return make<WebMissionMap>(kind_.mapType); }
Ref<GuanQiaSlipContentBase> WebJingyingMapFace::makeSlipContent() {
    const auto pane = make<WebGuanQiaSlipContent>(this);
    // The elite pane moves its page navigation as soon as it is made; the normal tablet face keeps
    // the pane's own place.
    pane->resetViewScrollHolderWebPageNavPosition(100, 93);
    return pane;
}
void WebJingyingMapFace::showShare(int rate) {
    finishRate_->setText(Joins::captioned(tr(shareText), std::to_string(rate) + "%"));
}
Point WebJingyingMapFace::backPlace() const { return backLook(); }
