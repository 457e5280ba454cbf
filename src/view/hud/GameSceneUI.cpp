/*
 * Builds the phone's HUD in the container and then follows the event bus. `build` lays the parts
 * from back to front, and several helpers need a part that an earlier one made. A newly opened
 * function goes from GAMESCENE_ADD_NEW_FUNCTION through `announce` to `insertNext`, which takes it
 * off the model's queue and gives it to a bar. The bars hold `slowMoveButton` and
 * `showNewButtonInfo` as callbacks, and the latter sends the event again while functions still
 * wait, so that they are revealed in turn.
 */
#include "view/hud/GameSceneUI.h"

#include "components/ButtonWithTips.h"
#include "components/DeviceLook.h"
#include "components/SecretaryImageItem.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "platform/Tween.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"
#include "shell/CDManager.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/HudEvents.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/ChatManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/MainNewButtonInfo.h"
#include "view/common/tutorial/MainSceneGuideBubble.h"
#include "view/common/tutorial/NewFunctionEffect.h"
#include "view/contracts/ICDQueueModule.h"
#include "view/contracts/INewFunctionPanel.h"
#include "view/hud/PlayerHudSteps.h"
#include "view/hud/PopEffect.h"
#include "view/hud/chat/ChatPanel.h"
#include "view/hud/cooldown/CdQueueButtonInfo.h"
#include "view/hud/functions/MainSceneBottomButtonUI.h"
#include "view/hud/functions/MainSceneUpButtonUI.h"
#include "view/hud/notices/SmallMessagePackage.h"

// Static because the base keeps only a reference to it, which has to outlive the HUD.
const GameSceneUI::Look GameSceneUI::look{
    .strip = {"mainUI_top", {0, 0}},
    .vip = {"mainvipbtn", {18, 86}},
    .shop = {"mainUI_mall", {430, 56}},
    .rank = {"mainUI_rank", {499, 56}},
    .settings = {"mainUI_set", {568, 56}},
    .addPower = {"addTiaozhantimes", {274, 11}},
    .addPowerHitFactor = 2,
    .head = {8, 6},
    .headScale = 1,
    .headPath = &PathProxy::getSecretaryHeadPath,
    .name = {122, 70, 204, 36},
    .level = {330, 70, 90, 36},
    .textSize = 24,
    .levelColor = 0xFFFFFF,
    .outline = std::nullopt,
    .amounts = {.offset = {38, 2}, .size = 22, .bold = true, .tip = true},
    .power = {124, 11},
    .gold = {332, 11},
    .diamonds = {490, 11},
    .questFlag = "QuestFinishFlag",
    .everyChannelIcon = true,
    .packsWaitForVip = true,
    .packBadge = Point{58, -16},
};

namespace {

constexpr double canvasWidth = 640;
constexpr Point titlePlace{220, 170}, titleArrowPlace{157, 19};
constexpr double upperBarY = 200, trayRise = 320;
constexpr Point channelMargin{6, 10};
constexpr int lastBeginnerLevel = 3;

constexpr double prizeWidth = 96;
// Flush with the right edge of the canvas; `addPrizes` keeps it flush with the screen's where Android draws the layer a
// hundredth larger than its layout scale.
constexpr double rightColumn = canvasWidth - prizeWidth;
// The slots are fixed: a hidden reward leaves a gap, and the recharge reward, made after the cross-server contest's,
// covers it in the slot that they share. The contest's consolation ends the right column, below the news ticker's strip
// and its close button, and the cross-server 3v3 ends the left one. The rewards lie over the open upper bar's panel
// where they meet it.
constexpr std::pair<Prize, Point> prizePlaces[] = {
    {Prize::LoginPack, {0, 430}},
    {Prize::Online, {0, 310}},
    {Prize::Boss, {0, 555}},
    {Prize::CeoBattle, {rightColumn, 310}},
    {Prize::CeoKuaFu, {rightColumn, 430}},
    {Prize::Battle3v3, {rightColumn, 550}},
    {Prize::RechargeActivity, {rightColumn, 430}},
    {Prize::CeoConsolation, {rightColumn, 670}},
    {Prize::KuaFu3v3, {0, 675}},
};

constexpr Point queueButtonPlace{8, 173};
constexpr double chatY = 120;

constexpr Point flightStart{272, 525};
constexpr double flightTime = 2;  // seconds

/// The height of the screen in units of the design canvas.
double canvasHeight() { return StageManager::stageHeight() / GameConfig::layoutScale(); }
const PlayerDataLocator& player() { return *PlayerDataLocator::getInstance(); }

bool getsHint(int functionId) {
    using namespace MainFuncButtonType;
    return functionId != CEO_BATTLE && functionId != KUA_FU_BATTLE && functionId != WEN_JUAN_DIAO_CHA &&
           functionId != RECHARGE_ACTIVITY;
}

}  // namespace

// The newest HUD takes over `ins`, so `isCurrent` turns false for an earlier one, and its late
// callbacks return before they touch the shared queue, bubble or window.
GameSceneUI::GameSceneUI(Sprite* container) : GameSceneBase(container, look) { ins = this; }
GameSceneUI::~GameSceneUI() = default;

// The order counts twice. Each part lies above the ones before, and some steps need what came
// earlier: `placeSecretary` the image from `addStatus`, `addQueue` the layer from `addPrizes`,
// `followFunctions` both bars. `followPlayer` may show the quest flag, which is placed by the
// secretary's position.
void GameSceneUI::build() {
    addStatus();
    placeSecretary();
    addUpperBar();
    addPrizes();
    addQueue();
    bottomButton = add(make<MainSceneBottomButtonUI>(), {0, canvasHeight() - MainSceneBottomButtonUI::barHeight});
    smallMessage = add(make<SmallMessagePackage>(), {0, canvasHeight() - trayRise});
    loadChannelIcon();
    followPlayer();
    followFunctions();
    const auto chat = ChatManager::getInstance()->chatPanel = make<ChatPanel>(container_);
    // The panel gets the container itself and does not go through `add`, so its place is scaled
    // here: at a layout scale of 2 it stands at 240.
    chat->show(0, chatY * GameConfig::layoutScale());

    // Set before the event goes out, so that a listener that reads it finds it true.
    GameConfig::gameSceneInited = true;
    NResponder::dispatch(ApplicationCMD::GAME_SCENE_INITED);
    NResponder::add(ApplicationCMD::GAME_SCENE_INITED, this, &GameSceneUI::checkPowerTip);
}

// Puts the frame's lower right corner on the screen's, shifted by the device's overhang. On a 640
// by 1136 stage at scale 1, without overhang, the image stands at 640 - 325 = 315 and 1136 - 466 =
// 670.
void GameSceneUI::placeSecretary() {
    const Point corner{StageManager::stageWidth(), StageManager::stageHeight()};
    const Point frame = Point{secretaryFrame.width, secretaryFrame.height} * secretaryBodyImage->scaleX();
    secretaryBodyImage->setPosition(corner + deviceLook().secretaryOverhang - frame);
}

// Centres the flag on the secretary's upper left corner and slips it in right above the image, so
// that parts added later still cover it. A flag that already has a parent keeps its place.
void GameSceneUI::placeQuestFlag() {
    if (questFlag_->parent()) return;
    GameConfig::resetRect(questFlag_);
    questFlag_->setPosition(secretaryBodyImage->position() - Point{questFlag_->width() / 2, questFlag_->height() / 2});
    container_->addChildAt(questFlag_, container_->childIndex(secretaryBodyImage) + 1);
}

void GameSceneUI::addUpperBar() {
    upButtonUI = add(make<MainSceneUpButtonUI>(), {(canvasWidth - MainSceneUpButtonUI::barWidth) / 2, upperBarY});
    const auto toggle = [this] { showUpperBar(!upButtonUI->visible()); };
    companyJingYing = add(Button::create("", {this, toggle}, {.skin = "companyjingyingTitle"}), titlePlace);
    titleArrow_ = companyJingYing->add(make<Bitmap>(), titleArrowPlace);
    // Comes last because it also sets the arrow's picture.
    showUpperBar(true);
}

void GameSceneUI::showUpperBar(bool shown) {
    upButtonUI->setVisible(shown);
    titleArrow_->setImage(EmbedResource::getEmbedResource(shown ? "logoShow" : "logoHide"));
}

/// Each button fetches its own glow, so the slots do not wait for that sheet.
void GameSceneUI::addPrizes() {
    rewardBtnLayer_ = add(make<Sprite>());
    // In the layer's units. A stage of 1080 at a layer scale of 1.6875 gives 640 - 96 = 544; a
    // scale a hundredth larger gives about 633.7 - 96 = 537.7.
    const double flush = StageManager::stageWidth() / rewardBtnLayer_->scaleX() - prizeWidth;
    for (auto [prize, place] : prizePlaces) {
        if (place.x == rightColumn) place.x = flush;
        if (IPrizeButton* button = prizes_->fill(prize, rewardBtnLayer_)) button->setPosition(place);
    }
}

void GameSceneUI::addQueue() {
    queueButton = rewardBtnLayer_->add(make<CdQueueButtonInfo>(), queueButtonPlace);
    NResponder::add(ApplicationCMD::CDQUEUE_SHAKE, queueButton, &CdQueueButtonInfo::show);
    CDManager::cdQueneModule =
        PanelManager::getInstance()->getPanelByType<ICDQueueModule>(PanelType::PANEL_CD_QUEUEMODULE);
}

void GameSceneUI::addChannelButton(Button* button) {
    const double bottom = canvasHeight() - MainSceneBottomButtonUI::barHeight - channelMargin.y;
    add(Ref<Button>(button), {channelMargin.x, bottom - button->height()});
}

// The bubble shows only while power is exactly 0 and the level is at most 3; at level 4 it is
// hidden. Until the player's record has come, the bubble is left as it is.
void GameSceneUI::checkPowerTip() {
    if (!isCurrent() || !player().humanInfo) return;
    const HumanInfoData& human = *player().humanInfo;
    MainSceneGuideBubble* bubble = MainSceneGuideBubble::instance();
    if (human.power.get() != 0 || human.level.get() > lastBeginnerLevel) return bubble->hide();
    bubble->show(container_, addPowerButton_, Side::Below, tr(5934));  // Click to buy strength
}

void GameSceneUI::followFunctions() {
    for (PhoneFunctionBar* bar : std::initializer_list<PhoneFunctionBar*>{upButtonUI, bottomButton}) {
        bar->slowMoveButton = {this, &GameSceneUI::slowMoveButton};
        bar->showNewButtonInfo = {this, &GameSceneUI::showNewButtonInfo};
    }
    NResponder::add(ApplicationCMD::GAMESCENE_ADD_NEW_FUNCTION, this, &GameSceneUI::announce);
    NResponder::add(ApplicationCMD::GAMESCENE_ADD_FUNCTIONBUTTON, this, [this] {
        // Only a look at the queue: `insertNext` takes the entry. If the function at the front
        // belongs to the lower bar, this event inserts nothing.
        const auto& waiting = player().addOneMainButton();
        if (!waiting.empty() && inRangeOf(Bar::Upper, waiting.front()->num)) insertNext();
    });
    NResponder::add(ApplicationCMD::GAMESCENE_DELETE_FUNCTIONBUTTON, this, [this](const OpenedFuncInfoData& function) {
        if (inRangeOf(Bar::Upper, function.num)) upButtonUI->delOneButton(function);
    });
}

// Nothing leaves the queue here. The function is taken only on confirmation, after the flash where
// the device has one; without a panel it goes on waiting.
void GameSceneUI::announce() {
    if (!isCurrent()) return;
    const auto confirmed = [this] {
        if (!deviceLook().newFunctionFlies) return insertNext();
        NewFunctionEffect::getInstance()->showNewFunctionEffect({this, &GameSceneUI::insertNext});
    };
    if (const auto panel = Doors::shown<INewFunctionPanel>(PanelType::PANEL_NEWFUNCBTN))
        panel->setData({this, confirmed});
}

// Checks again that the HUD is current, since the effect may end after another HUD took over. A
// function in neither bar's range gets no button but is still recorded as opened.
void GameSceneUI::insertNext() {
    if (!isCurrent()) return;
    const Ref<OpenedFuncInfoData> function = PlayerDataLocator::HudSteps().takeOneMainButton();
    if (!function) return;
    if (inRangeOf(Bar::Lower, function->num)) {
        bottomButton->insertDownButton(function);
    } else if (inRangeOf(Bar::Upper, function->num)) {
        showUpperBar(true);
        upButtonUI->insertUpButton(function);
    }
    PlayerDataLocator::HudSteps().addOneOpenMainButton(function);
}

// Flies a copy of the button's icon to its slot. For the lower bar `target` counts from the start
// of the scrolled row, so the scroll is taken off: 900 at a scroll of 200 becomes 700, while 100
// would lie off the edge and first sends the row back to its start. For the upper bar the flight
// starts in the middle of the button's own list.
void GameSceneUI::slowMoveButton(const OpenedFuncInfoData* function, Point target, Callback<> arrived) {
    const bool upper = inRangeOf(Bar::Upper, function->num);
    const FunctionRow* row = findFunction(upper ? Bar::Upper : Bar::Lower, function->id);
    const auto icon = make<Bitmap>(EmbedResource::getEmbedResource(row->skin()));
    if (!upper) {
        if (target.x < bottomButton->getScrollPosition()) bottomButton->setScrollPosition(0);
        target.x -= bottomButton->getScrollPosition();
        container_->add(icon, flightStart);
    } else if (Button* button = upButtonUI->getButtonByData(*function)) {
        Sprite* list = button->parent();
        list->add(icon, {(list->width() - icon->width()) / 2, (list->height() - icon->height()) / 2});
    }
    if (function->id == MainFuncButtonType::SHANGHUI) target.x -= MainSceneBottomButtonUI::slotWidth;

    Tween::to(icon, flightTime).position(target).ease(Ease::backOut);
    // Holds the icon and the function by `Ref`, so that both last until the delayed call, which is
    // timed to the end of the tween.
    const auto landed = [this, icon, arrived, function = Ref<const OpenedFuncInfoData>(function)] {
        icon->removeFromParent();
        showNewButtonInfo(function);
        arrived();
    };
    Tween::delayedCall(flightTime, {this, landed});
}

void GameSceneUI::showNewButtonInfo(const OpenedFuncInfoData* function) {
    const bool upper = inRangeOf(Bar::Upper, function->num);
    const Button* button = upper ? upButtonUI->getButtonByData(*function) : bottomButton->getButtonByData(*function);
    if (button && getsHint(function->id)) {
        MainNewButtonInfo* hint = MainNewButtonInfo::getInstance();
        container_->addChild(hint);
        hint->setVisible(true);
        hint->setData(function->id, function->desc, button->skin()->stageBounds(), upper);
    }
    // Runs even when no hint was shown, or the chain would stop with functions still waiting.
    if (player().getAddMainButtonLen() > 0) NResponder::dispatch(ApplicationCMD::GAMESCENE_ADD_NEW_FUNCTION);
}
