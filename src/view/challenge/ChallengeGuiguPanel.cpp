/*
 * Runs the duel window: three buttons send the player's gesture, and the server's result plays as
 * a chain of timed steps. setCPanelData fills the sides, the reward slots and the game id, and
 * sendGesture turns the controls off for the bout. setGameResult then leads through shakeEnded,
 * reveal, hideHands and outcome; a won bout goes on to flyEnded and winEnded. The steps share
 * currentResultData_ and are bound to the number in bout_, so raising that number cuts off the
 * ones still pending. Closing the window stops the chain and brings the pieces back to rest.
 */
#include "view/challenge/ChallengeGuiguPanel.h"

#include <algorithm>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "net/message/c2s/SiliconvalleyroadCGMessage.h"
#include "platform/Tween.h"
#include "platform/display/Event.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"
#include "resource/PathProxy.h"
#include "shell/LogManager.h"
#include "shell/constants/ItemTypes.h"
#include "shell/events/BagEvents.h"
#include "shell/events/ChallengeEvents.h"
#include "utils/ColorUtil.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/challenge/ChallengeGuiguFace.h"
#include "view/challenge/IChallengeGuiguFace.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/prompts/Alert.h"
#include "view/common/tips/AskedTips.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"

namespace {

constexpr const char* flySheet = "tiaozhanguiguwinEffect";
constexpr const char* outcomePrefix = "tiaozhanguiguResult";
constexpr int shakeFrame = 70, outcomeFrame = 120;  // milliseconds
// These are seconds, unlike the frame times above. After the shake the hands rest for 0.5, show
// the gestures for 1.0 and stay hidden for 0.2, so the outcome begins 1.7 seconds after the shake
// strip has ended.
constexpr double restTime = 0.5, revealTime = 1.0, hiddenTime = 0.2, flyTime = 0.5;
constexpr double heartTime = 1.0, nameTime = 1.5, nameGap = 0.3, nameRise = 100;
constexpr double turn = 36, heartStep = 25;
// Any outcome that is neither won nor drawn is handled as a lost bout.
constexpr int won = 1, drawn = 2, heartsInRow = 5, riskTicked = 1, passedGate = 1;
constexpr int restingHand = 1;
constexpr Color priceYellow = 0xFFFF00;
constexpr int equipTipWidth = 210, otherTipWidth = 260;

// The boss's add point stays {0, 0} because build() makes no button on that side. A null frame
// name means that no frame is drawn. The gesture buttons stand at x 250, 334 and 418, which is
// firstGesture plus (n - 1) times 84.
const ChallengeGuiguPanelBase::Look phoneDuelLook{.background = "panel520_540Bg",
                                                  .gesturePrefix = "tiaoZhanGuigu",
                                                  .bossHandPrefix = "tiaoZhanGuiguBossResult",
                                                  .playerHandPrefix = "tiaoZhanGuiguPlayerResult",
                                                  .heart = "tiaoZhanGuiguBlood",
                                                  .bossAvatar = "tiaoZhanGuiguBoss",
                                                  .rewardStrip = "tiaoZhanGuiguJiangLi",
                                                  .slotGround = "itemDefBg",
                                                  .addSkin = "buttonshortRed",
                                                  .sideFrame = "blueRect",
                                                  .avatarFrame = "touxiang",
                                                  .nameFrame = nullptr,
                                                  .shakeSheet = "tiaozhanguigucaiquanIphone",
                                                  .strip = {20, 62, 480, 100},
                                                  .firstSlot = {40, 72},
                                                  .slotStep = 90,
                                                  .slot = {80, 80},
                                                  .boss = {.frame = {20, 172, 236, 236},
                                                           .name = {30, 178, 216, 30},
                                                           .avatar = {30, 212, 100, 96},
                                                           .nameAlign = Align::Left,
                                                           .hearts = {44, 340},
                                                           .add = {0, 0}},
                                                  .player = {.frame = {264, 172, 236, 236},
                                                             .name = {274, 178, 216, 30},
                                                             .avatar = {390, 212, 100, 96},
                                                             .nameAlign = Align::Right,
                                                             .hearts = {288, 340},
                                                             .add = {414, 350}},
                                                  .bossHand = {150, 300},
                                                  .playerHand = {370, 300},
                                                  .bossPivot = {12, 91.5},
                                                  .playerPivot = {67.5, 91.5},
                                                  .firstGesture = {250, 420},
                                                  .gestureStep = 84,
                                                  .risk = {30, 420},
                                                  .riskNote = {30, 466, 210, 60},
                                                  .shakeAt = {260, 260},
                                                  .outcomeAt = {260, 260},
                                                  .flyTo = {470, 250},
                                                  .namesFrom = {220, 300},
                                                  .nameSize = 24,
                                                  .addSize = 24,
                                                  .riskSize = 24,
                                                  .noteSize = 32,
                                                  .priceSize = 16,
                                                  // White: they rise over the sides' blue frames, on which the text
                                                  // field's own black reads at 1.6 : 1.
                                                  .rewardNames = {.color = 0xFFFFFF},
                                                  .avatarPath = &PathProxy::getSecretaryHeadPath,
                                                  .logsSteps = true,
                                                  .calmsAfterWonBout = false};
// Here the name is framed and the avatar is not, the reverse of the phone. With calmsAfterWonBout
// set, winEnded clears effectIsTweening_, so closing the window after that does not refresh the
// gate map from didClose; on the phone the flag is still set at that point and didClose does
// refresh it.
const ChallengeGuiguPanelBase::Look tabletDuelLook{.background = "webTiaoZhanGuiguPanelBg",
                                                   .gesturePrefix = "webTiaoZhanGuigu",
                                                   .bossHandPrefix = "webTiaoZhanGuiguBossResult",
                                                   .playerHandPrefix = "webTiaoZhanGuiguPlayerResult",
                                                   .heart = "webTiaoZhanGuiguBlood",
                                                   .bossAvatar = "webTiaoZhanGuiguBoss",
                                                   .rewardStrip = "webTiaoZhanGuiguJiangLi",
                                                   .slotGround = "webItemDefBg",
                                                   .addSkin = "webCommerceLittleBtnBg",
                                                   .sideFrame = "webTiaoZhanGuiguMidBg",
                                                   .avatarFrame = nullptr,
                                                   .nameFrame = "webBlueRect",
                                                   .shakeSheet = "tiaozhanguigucaiquan",
                                                   .strip = {20, 44, 529, 70},
                                                   .firstSlot = {60, 52},
                                                   .slotStep = 92,
                                                   .slot = {54, 54},
                                                   .boss = {.frame = {20, 122, 170, 200},
                                                            .name = {25, 126, 160, 20},
                                                            .avatar = {55, 150, 100, 110},
                                                            .nameAlign = Align::Center,
                                                            .hearts = {44, 278},
                                                            .add = {0, 0}},
                                                   .player = {.frame = {379, 122, 170, 200},
                                                              .name = {384, 126, 160, 20},
                                                              .avatar = {414, 150, 100, 110},
                                                              .nameAlign = Align::Center,
                                                              .hearts = {403, 278},
                                                              .add = {480, 296}},
                                                   .bossHand = {220, 230},
                                                   .playerHand = {350, 230},
                                                   .bossPivot = {12, 91.5},
                                                   .playerPivot = {67.5, 91.5},
                                                   .firstGesture = {200, 330},
                                                   .gestureStep = 62,
                                                   .risk = {24, 336},
                                                   .riskNote = {24, 362, 160, 40},
                                                   .shakeAt = {284, 200},
                                                   .outcomeAt = {284, 200},
                                                   .flyTo = {470, 250},
                                                   .namesFrom = {250, 240},
                                                   .nameSize = 14,
                                                   .addSize = 14,
                                                   .riskSize = 14,
                                                   .noteSize = 12,  // the text field's own runs out of its box
                                                   .priceSize = 0,
                                                   // At the text field's own 32 a name runs from the middle onto the
                                                   // player's frame.
                                                   .rewardNames = {.size = 14},
                                                   .avatarPath = &PathProxy::getSecretarySmallBodyPath,
                                                   .logsSteps = false,
                                                   .calmsAfterWonBout = true};

// A gesture of 0 gives the key ending in 1 and a 5 the one ending in 3. showHands clamps in the
// same way, so keys and shown pictures agree.
std::string handKey(const char* prefix, int gesture) { return prefix + std::to_string(std::clamp(gesture, 1, 3)); }

}  // namespace

ChallengeGuiguPanel::ChallengeGuiguPanel() : ChallengeGuiguPanelBase(phoneDuelLook) {}
WebChallengeGuiguPanel::WebChallengeGuiguPanel() : ChallengeGuiguPanelBase(tabletDuelLook) {}

// A side.

void ChallengeGuiguPanelBase::Player::build() {
    // One class draws both sides; boss_ picks the boxes here and decides further down whether
    // there is an add button.
    const SideLook& side = boss_ ? look_.boss : look_.player;
    addFrame(this, look_.sideFrame, side.frame);
    if (look_.nameFrame) addFrame(this, look_.nameFrame, side.name);
    // The names keep the white: on the side's blue frame the text field's own black reads at 1.6 : 1.
    name_ = addLabel(this, "", side.name, {.size = look_.nameSize, .color = 0xFFFFFF, .align = side.nameAlign});
    if (look_.avatarFrame) addFrame(this, look_.avatarFrame, side.avatar);
    avatar_ = add(make<GameImage>(GameImageType::SECRETARY_BODY, true), side.avatar.topLeft());
    avatar_->setWidth(side.avatar.width);
    avatar_->setHeight(side.avatar.height);
    // Hearts fill rows of five, 25 apart: index 7 is column 2 of row 1, so it stands 50 to the
    // right of and 25 below the side's first heart. They stay hidden until setBloodNum.
    for (int i = 0; i < BLOOD; ++i) {
        auto& heart = hearts_[std::size_t(i)];
        heart = add(make<Sprite>(), side.hearts + Point{(i % heartsInRow) * heartStep, (i / heartsInRow) * heartStep});
        const auto picture = addPicture(heart, look_.heart);
        // Puts the middle of the picture on the sprite's origin, so that the scaling in shakeBlood
        // swells the heart in place and not towards the lower right.
        picture->setPosition(-picture->width() / 2, -picture->height() / 2);
        heart->setVisible(false);
    }
    // jiaZhuBtn stays null on the boss's side, which is why setBloodNum and setTip test it.
    if (boss_) return;
    jiaZhuBtn = add(Button::create<ButtonWithTips>(tr(20143), {this, &Player::addHp},
                                                   {.skin = look_.addSkin, .size = look_.addSize}),
                    side.add);  // Add
    jiaZhuBtn->setVisible(false);
}

void ChallengeGuiguPanelBase::Player::setName(std::string_view name) { name_->setText(name); }

// The boss has a built-in picture. The player's side shows the chief secretary, and the look
// supplies the function that turns the image id into a path, since phone and tablet use different
// pictures.
void ChallengeGuiguPanelBase::Player::setAvatar() {
    if (boss_) return avatar_->setBuiltInImage(look_.bossAvatar);
    avatar_->setImagePath(look_.avatarPath(SecretaryModelLocator::getInstance()->chiefSecreatryImageId));
}

// Shows the first count hearts, held within 0 and BLOOD, so a negative count hides them all. Fades
// are killed first, or they would go on changing hearts that have just been put back to full size
// and opacity. The add button is there only while at least one heart is lacking.
void ChallengeGuiguPanelBase::Player::setBloodNum(int count) {
    const int shown = std::clamp(count, 0, BLOOD);
    for (int i = 0; i < BLOOD; ++i) {
        Sprite* heart = hearts_[std::size_t(i)];
        Tween::killTweensOf(heart);
        heart->setScale(1);
        heart->setAlpha(1);
        heart->setVisible(i < shown);
    }
    if (jiaZhuBtn) jiaZhuBtn->setVisible(shown < BLOOD);
}

// A heart that shakeBlood is still fading counts as well, because the fade changes scale and alpha
// and leaves visibility alone.
int ChallengeGuiguPanelBase::Player::hearts() const {
    return int(std::ranges::count_if(hearts_, [](const auto& heart) { return heart->visible(); }));
}

// Fades the lost hearts, from index left up to but not including left + lost. With left 3, lost 2
// and a BLOOD of at least 5, the hearts at indexes 3 and 4 fade and setBloodNum(3) follows. The
// range is held within the row of hearts: left -1 and lost 2 give 0 to 1, so only the first heart
// fades.
void ChallengeGuiguPanelBase::Player::shakeBlood(int lost, int left) {
    const int from = std::max(left, 0), to = std::min(left + lost, BLOOD);
    // An empty range, as with lost 0, has no tween whose end could set the count, so it is set at
    // once.
    if (from >= to) return setBloodNum(left);
    for (int i = from; i < to; ++i) {
        Tween& fade = Tween::to(hearts_[std::size_t(i)], heartTime).scale(2).alpha(0);
        // The fades are equally long, so one of them can settle the count for the whole group.
        if (i == to - 1) fade.onComplete({this, [this, left] { setBloodNum(left); }});
    }
}

// Leaves scale and alpha wherever the fade had got to; didClose calls setBloodNum afterwards to
// put them right.
void ChallengeGuiguPanelBase::Player::stopShaking() {
    for (const auto& heart : hearts_) Tween::killTweensOf(heart);
}

// Called when the duel opens and again with each bout's result, since both messages carry a price.
void ChallengeGuiguPanelBase::Player::setTip(int price) {
    if (!jiaZhuBtn) return;
    jiaZhuBtn->tipsMsgInfo =
        Joins::words(Joins::words(tr(20144), colored(std::to_string(price), priceYellow, {.size = look_.priceSize})),
                     tr(20145));  // Cost ... diamonds to buy HP
}

// Sends this side's own copy of the game id, which setCPanelData has to set first. The hearts do
// not change here.
void ChallengeGuiguPanelBase::Player::addHp() { SiliconvalleyroadCGMessage::CG_SVROAD_ADDJETTON(gameId); }

// A reward slot.

void ChallengeGuiguPanelBase::RewardItem::build() {
    addFrame(this, ground_, {0, 0, size_.width, size_.height});
    icon_ = add(make<GameImage>(GameImageType::ITEM_ICON, true));
    icon_->setWidth(size_.width);
    icon_->setHeight(size_.height);
    // An empty slot shows only its ground until setData brings an item.
    icon_->setVisible(false);
}

// Null empties the slot: the icon is hidden, and showTips then stays silent because item_ is null
// too.
void ChallengeGuiguPanelBase::RewardItem::setData(const Ref<const CommonItem>& item) {
    item_ = item;
    icon_->setVisible(bool(item));
    if (item) icon_->setImagePath(PathProxy::getItemIcon(item->icon));
}

void ChallengeGuiguPanelBase::RewardItem::showTips(Event& event) {
    if (!item_) return;
    TipsPanel* tips = TipsPanel::getInstance();
    // The item's catalogue picks the way its tip is written; a catalogue outside these cases gets
    // no tip.
    switch (StringUtil::getItemTypeByCatalog(item_->itemCatalogue)) {
        case WeapopPropType::EQUIP:
            return tips->show(TipsContent::getEquipTipsHtmlString(item_), event.stagePoint, {.width = equipTipWidth});
        case WeapopPropType::MATERIAL:
            return tips->show(TipsContent::getPropTipsHtmlString(item_), event.stagePoint, {.width = otherTipWidth});
        case WeapopPropType::JUANZHOU:
            // The text of this tip has to be asked of the server. The place for it is registered
            // before the request goes out, so that the answer finds it.
            AskedTips::ask(MessageType::GC_GET_ITEM_INFO_TIPS, this, event.stagePoint);
            return ItemCGMessage::CG_GET_ITEM_INFO_TIPS(item_->templateId, "");
        case WeapopPropType::LIBAO:
            return tips->show(TipsContent::getLiBaoHtmlString(item_), event.stagePoint, {.width = otherTipWidth});
        case WeapopPropType::CHIP:
            return tips->show(TipsContent::getChipHtmlString(item_), event.stagePoint, {.width = otherTipWidth});
        default: return;
    }
}

// The window.

void ChallengeGuiguPanelBase::initPanel() {
    const Look& look = look_;
    // Nothing waits for this strip. If a bout is won before it has loaded, flyReady_ is still
    // false and outcome leaves the flight out.
    CommonEffectPngResource::loadEffectResource(flySheet, {this, &ChallengeGuiguPanelBase::flyLoaded});
    // The duel waits for its shake strip behind the mask, which its own time lowers if the strip never comes.
    MaskLoading::show(MaskLoadingType::BAG_ITEM_USE);
    // Asked for only after the mask is up, so that a callback that comes straight away still has a
    // mask to lower.
    CommonEffectPngResource::loadEffectResource(look.shakeSheet, {this, &ChallengeGuiguPanelBase::shakeLoaded});
    initBackground(look.background);
    setTitle(tr(20139));  // Challenge
    showCloseBtn();
    addFrame(this, look.rewardStrip, look.strip);
    // On the phone the slots start at x 40, 130, 220 and so on, each slotStep of 90 after the
    // last.
    for (int i = 0; i < REWARD_ITEM_MAX; ++i) {
        rewards_[std::size_t(i)] =
            add(make<RewardItem>(look.slotGround, look.slot), look.firstSlot + Point{i * look.slotStep, 0});
    }
    risk_ = add(CheckBox::create({.radio = false}, {this, &ChallengeGuiguPanelBase::toggleRisk}), look.risk);
    risk_->setLabel(tr(20140), look.riskSize, ColorUtil::TitleLableColor);  // Risk
    addLabel(this, tr(20141), look.riskNote,
             {.size = look.noteSize, .multiline = true});  // Bet at most 5 tokens to get Rw
    // index carries the gesture number, 1 to 3, which sendGesture passes to the server; the array
    // counts from 0, hence n - 1.
    for (int n = 1; n <= 3; ++n) {
        const auto button = add(Button::create("", {this, &ChallengeGuiguPanelBase::sendGesture},
                                               {.skin = look.gesturePrefix + std::to_string(n), .index = n}),
                                look.firstGesture + Point{(n - 1) * look.gestureStep, 0});
        gestures_[std::size_t(n - 1)] = button;
    }
    boss_ = add(make<Player>(look, true));
    player_ = add(make<Player>(look, false));
    bossHand_ = add(make<Sprite>(), look.bossHand);
    playerHand_ = add(make<Sprite>(), look.playerHand);
    for (int n = 1; n <= 3; ++n) {
        const std::size_t at = std::size_t(n - 1);
        // Shifting by the pivot lays that point of the picture on the hand's origin, the point it
        // turns about: the boss's pivot {12, 91.5} puts the picture at {-12, -91.5}. The three
        // pictures of a hand lie on top of each other, and showHands leaves one visible.
        bossHands_[at] = addPicture(bossHand_, handKey(look.bossHandPrefix, n), {-look.bossPivot.x, -look.bossPivot.y});
        playerHands_[at] =
            addPicture(playerHand_, handKey(look.playerHandPrefix, n), {-look.playerPivot.x, -look.playerPivot.y});
    }
    // The hands lie in front of the sides, so they must not take taps meant for what is under
    // them.
    for (Sprite* hand : {bossHand_.get(), playerHand_.get()}) hand->setTouchable(false);
    resetHands();
    shake_ = make<Effect>(this);
    shake_->setOffsetPostion(look.shakeAt.x, look.shakeAt.y);
    outcome_ = make<Effect>(this);
    outcome_->setOffsetPostion(look.outcomeAt.x, look.outcomeAt.y);
    // Added last, so strips and names pass in front of slots, sides and hands. Each strip has a
    // holder of its own because the flight in outcome is a tween of the holder's position.
    for (int i = 0; i < REWARD_ITEM_MAX; ++i) {
        const std::size_t at = std::size_t(i);
        flyHolders_[at] = add(make<Sprite>());
        flyHolders_[at]->setTouchable(false);
        flies_[at] = make<Effect>(flyHolders_[at]);
        names_[at] = addLabel(this, "", {look.namesFrom.x, look.namesFrom.y}, look.rewardNames);
        names_[at]->setVisible(false);
    }
    // The handlers stay registered while the window is closed, which is why each of them tests
    // inShow() first.
    NResponder::add(ApplicationCMD::CHALLENGE_BOUT, this, &ChallengeGuiguPanelBase::boutArrived);
    NResponder::add(ApplicationCMD::CHALLENGE_EXIT, this, &ChallengeGuiguPanelBase::exitArrived);
    NResponder::add(ApplicationCMD::CHALLENGE_REPLY, this, &ChallengeGuiguPanelBase::replyArrived);
}

void ChallengeGuiguPanelBase::flyLoaded() { flyReady_ = true; }

void ChallengeGuiguPanelBase::shakeLoaded() { MaskLoading::hide(MaskLoadingType::BAG_ITEM_USE); }

void ChallengeGuiguPanelBase::willShow() { initBackground(look_.background); }

// Sets up the window for one duel. The id is stored twice: the window sends it with gestures and
// the risk box, the player's side with its add button.
void ChallengeGuiguPanelBase::setCPanelData(const gc::GC_SVROAD_GATE_PANEL& duel) {
    const bool logs = look_.logsSteps;
    gameId_ = duel.gameId;
    player_->gameId = duel.gameId;
    if (logs) logDebug("gameId", gameId_);
    setRewardInfo(duel.rewardPool);
    if (logs) logDebug("rewards", duel.rewardPool.size());
    risk_->setSelected(duel.allIn == riskTicked);
    if (logs) logDebug("allIn", duel.allIn);
    boss_->setName(duel.bossName);
    boss_->setBloodNum(duel.bossHp);
    boss_->setAvatar();
    if (logs) logDebug("boss", duel.bossHp);
    // Without player data the name is left empty; the rest of the side is filled all the same.
    const auto& human = PlayerDataLocator::getInstance()->humanInfo;
    player_->setName(human ? human->name.get() : std::string());
    player_->setBloodNum(duel.playerHp);
    player_->setAvatar();
    player_->setTip(duel.buyHpCost);
    if (logs) logDebug("player", duel.playerHp, duel.buyHpCost);
}

// Keeps the whole list in preRewards_ for the flight and the names of a later win, and fills the
// slots from the front. With two rewards, slots 0 and 1 get them and the others are emptied;
// rewards beyond the last slot are not drawn.
void ChallengeGuiguPanelBase::setRewardInfo(const std::vector<Ref<CommonItem>>& rewards) {
    preRewards_ = rewards;
    for (std::size_t i = 0; i < rewards_.size(); ++i) rewards_[i]->setData(i < rewards.size() ? rewards[i] : nullptr);
}

// Switches together what could disturb a running bout: gestures, risk box and add button. The
// close button is not among them, so didClose must cope with a bout at any step.
void ChallengeGuiguPanelBase::setOPBtnState(bool enabled) {
    for (const auto& button : gestures_) button->setEnable(enabled);
    risk_->setEnable(enabled);
    risk_->setAlpha(enabled ? 1 : 0.5);
    if (player_->jiaZhuBtn) player_->jiaZhuBtn->setEnable(enabled);
}

void ChallengeGuiguPanelBase::sendGesture(Button* button) {
    SiliconvalleyroadCGMessage::CG_SVROAD_START(gameId_, button->index, 1);
    // Off as soon as the gesture is sent, so that a second press cannot start another bout. The
    // end of the bout, a reply from the server or closing the window turns them on again.
    setOPBtnState(false);
}

// Sends the game id without the state of the tick; setCPanelData sets the box from the server's
// value.
void ChallengeGuiguPanelBase::toggleRisk() { SiliconvalleyroadCGMessage::CG_SVROAD_CRAZY(gameId_); }

// A result that comes in while the window is closed is dropped, so no animation starts out of
// sight.
void ChallengeGuiguPanelBase::boutArrived(const gc::GC_SVROAD_GAME_RESULT& result) {
    if (inShow()) setGameResult(result);
}

void ChallengeGuiguPanelBase::exitArrived(const gc::GC_GATEPANEL_EXIT&) {
    if (inShow()) close();
}

// When the server answers with this reply instead of a bout, no animation follows that could turn
// the controls back on, so it is done here.
void ChallengeGuiguPanelBase::replyArrived(const gc::GC_REPLY_CLIENT&) {
    if (inShow()) setOPBtnState(true);
}

// Wraps a step so that it runs only within the bout that scheduled it. The number is copied now: a
// callback made in bout 4 finds bout_ at 5 once another result has come or the window has closed,
// and then does nothing.
Callback<> ChallengeGuiguPanelBase::inThisBout(Step step) {
    return {this, [this, step, bout = bout_] {
                if (bout == bout_) (this->*step)();
            }};
}

// Steps with nothing to wait for pass 0 and so still go through the check of the bout number.
void ChallengeGuiguPanelBase::later(double seconds, Step step) { Tween::delayedCall(seconds, inThisBout(step)); }

void ChallengeGuiguPanelBase::setGameResult(const gc::GC_SVROAD_GAME_RESULT& result) {
    ++bout_;  // what is still pending of the bout before reads no longer
    // A copy, because the steps read it long after the message handler has returned.
    currentResultData_ = result;
    player_->setTip(result.duel.buyHpCost);
    // Tells didClose that a passed gate may not have been reported to the map yet.
    effectIsTweening_ = true;
    bossHand_->setVisible(false);
    playerHand_->setVisible(false);
    const Ref<FrameList> frames = CommonEffectPngResource::getEffect(look_.shakeSheet);
    // Without the shake strip the chain still has to go on, since the later steps are what turns
    // the controls back on.
    if (!frames) return later(0, &ChallengeGuiguPanelBase::shakeEnded);
    shake_->setSource(frames);
    shake_->show(1, Effect::onTop, shakeFrame, inThisBout(&ChallengeGuiguPanelBase::shakeEnded));
}

void ChallengeGuiguPanelBase::shakeEnded() {
    shake_->dispose();
    // The hands were hidden during the shake; they come back in the resting gesture before the
    // real ones are revealed.
    resetHands();
    later(restTime, &ChallengeGuiguPanelBase::reveal);
}

void ChallengeGuiguPanelBase::reveal() {
    showHands(currentResultData_->bossGesture, currentResultData_->playerGesture, turn);
    later(revealTime, &ChallengeGuiguPanelBase::hideHands);
}

void ChallengeGuiguPanelBase::hideHands() {
    bossHand_->setVisible(false);
    playerHand_->setVisible(false);
    later(hiddenTime, &ChallengeGuiguPanelBase::outcome);
}

void ChallengeGuiguPanelBase::outcome() {
    const gc::GC_SVROAD_GAME_RESULT& result = *currentResultData_;
    // A win costs the boss hearts and sends the rewards flying, a draw changes neither side, and
    // any other outcome costs the player hearts. The outcome strip is asked for in all three cases
    // and runs alongside the hearts and the flight.
    if (result.outcome == won) {
        boss_->shakeBlood(result.hpLost, result.duel.bossHp);
        bool flying = false;
        // On a win the slots keep the pool from before the bout until winEnded, so what flies is
        // what was at stake. The loop does not run at all while flyReady_ is false.
        for (std::size_t i = 0; flyReady_ && i < preRewards_.size() && i < flies_.size(); ++i) {
            // Starts from the middle of the slot: on the phone slot 0 lies at {40, 72} and half of
            // its 80 by 80 is added, which gives {80, 112}.
            flyHolders_[i]->setPosition(rewards_[i]->position() + Point{look_.slot.width / 2, look_.slot.height / 2});
            flies_[i]->setSource(CommonEffectPngResource::getEffect(flySheet));
            flies_[i]->show(Effect::forEver);
            Tween& flight = Tween::to(flyHolders_[i], flyTime).position(look_.flyTo);
            // The flights are equally long, so the end of the first stands for them all. A handler
            // on each would run flyEnded several times and restart the names.
            if (!flying) flight.onComplete(inThisBout(&ChallengeGuiguPanelBase::flyEnded));
            flying = true;
        }
        // Rewards that cannot fly have landed at once.
        if (!flying) later(0, &ChallengeGuiguPanelBase::flyEnded);
    } else if (result.outcome != drawn) {
        // Nothing of the old pool flies after a loss, so the slots can take the new one straight
        // away.
        setRewardInfo(result.duel.rewardPool);
        player_->shakeBlood(result.hpLost, result.duel.playerHp);
    }
    // The outcome number is part of the sheet's name, so a win loads tiaozhanguiguResult1.
    const std::string sheet = outcomePrefix + std::to_string(result.outcome);
    // Made here, while bout_ still is this bout's number. Made inside the load callback, it would
    // take whatever number is current by then.
    const Callback<> played = inThisBout(&ChallengeGuiguPanelBase::outcomeEnded);
    // A strip that cannot be had ends the bout as if it had played.
    CommonEffectPngResource::loadEffectResource(sheet,
                                                {this,
                                                 [this, sheet, played] {
                                                     outcome_->setSource(CommonEffectPngResource::getEffect(sheet));
                                                     outcome_->show(1, Effect::onTop, outcomeFrame, played);
                                                 }},
                                                played);
}

void ChallengeGuiguPanelBase::outcomeEnded() {
    outcome_->dispose();
    // After a win the controls wait for winEnded instead. Turned on here, they could start a new
    // bout while the names are still rising.
    if (currentResultData_->outcome != won) setOPBtnState(true);
    resetHands();
}

void ChallengeGuiguPanelBase::flyEnded() {
    for (const auto& fly : flies_) fly->dispose();
    const std::size_t count = std::min(preRewards_.size(), names_.size());
    // With no rewards there is no last name whose end could call winEnded, and the controls would
    // stay off.
    if (count == 0) return winEnded();
    // The names leave the same point 0.3 seconds apart and take 1.5 seconds each. With three
    // rewards they start at 0, 0.3 and 0.6, and the last ends at 2.1 seconds; as it ends after all
    // the others, it alone leads on to winEnded.
    for (std::size_t i = 0; i < count; ++i) {
        TextField* name = names_[i];
        name->setText(preRewards_[i]->name);
        name->setPosition(look_.namesFrom);
        // A name is shown only when its own tween starts. Shown earlier, the waiting names would
        // lie on top of each other at the starting point.
        Tween& rise = Tween::to(name, nameTime)
                          .y(look_.namesFrom.y - nameRise)
                          .alpha(0)
                          .delay(double(i) * nameGap)
                          .onStart({this, [name] { name->setVisible(true); }});
        if (i == count - 1) rise.onComplete(inThisBout(&ChallengeGuiguPanelBase::winEnded));
    }
}

void ChallengeGuiguPanelBase::winEnded() {
    if (look_.calmsAfterWonBout) effectIsTweening_ = false;
    // The flight and the names are done with the old pool by now. Any earlier, this call would
    // have replaced preRewards_ while they still read it.
    setRewardInfo(currentResultData_->duel.rewardPool);
    setOPBtnState(true);
    resetNames();
    // Only a passed gate brings up the message, and only over an open window; its button leads to
    // passStep.
    if (currentResultData_->passed == passedGate && inShow()) {
        Alert::instance()->display(tr(20142), Alert::OK, {this, &ChallengeGuiguPanelBase::passStep});  // passed
    }
}

void ChallengeGuiguPanelBase::passStep() {
    // Makes didClose return at once. Otherwise, on the phone, where effectIsTweening_ is still set
    // here, didClose would refresh the map and the call below would do it a second time.
    keepsBout_ = true;
    close();
    keepsBout_ = false;
    // The result is kept after this close, so the flag has to be cleared, or the next close
    // without a new bout would take the gate for newly passed.
    effectIsTweening_ = false;
    refreshGateMap();
}

void ChallengeGuiguPanelBase::refreshGateMap() {
    // The new gate list is requested in any case; the passed effect is played only if the map is
    // the face now on show.
    SiliconvalleyroadCGMessage::CG_SVROAD_PANEL();
    FaceManager* faces = FaceManager::getInstance();
    if (faces->currentShowFaceType() != FaceType::FACE_CHALLENGE_GUI_GU ||
        !faces->shows(FaceType::FACE_CHALLENGE_GUI_GU))
        return;
    if (const auto map = faces->getFaceByType<IChallengeGuiguFace>(FaceType::FACE_CHALLENGE_GUI_GU))
        map->showPassedEffect(gameId_);
}

void ChallengeGuiguPanelBase::didClose() {
    if (keepsBout_) return;
    // Closing during the animation of a passed gate must still tell the map. This has to come
    // first, because the lines below clear both the result and the flag it reads.
    if (currentResultData_ && currentResultData_->passed == passedGate && effectIsTweening_) refreshGateMap();
    // Cuts off the steps bound to this bout, including those that wait for a strip to end.
    ++bout_;
    currentResultData_.reset();
    effectIsTweening_ = false;
    Tween::killTweensBelow(this);
    boss_->stopShaking();
    player_->stopShaking();
    // hearts() counts what is visible, so the number stays as it is while setBloodNum gives
    // half-faded hearts their scale and alpha back.
    boss_->setBloodNum(boss_->hearts());
    player_->setBloodNum(player_->hearts());
    // The bout may have been cut off before the step that turns the controls on, and the next duel
    // needs them.
    setOPBtnState(true);
    resetHands();
    resetNames();
    for (const auto& fly : flies_) fly->dispose();
    outcome_->dispose();
    shake_->dispose();
}

void ChallengeGuiguPanelBase::showHands(int bossGesture, int playerGesture, double angle) {
    for (int n = 1; n <= 3; ++n) {
        // Clamped, because a number outside 1 to 3 would match none of the pictures and leave the
        // hand empty.
        bossHands_[std::size_t(n - 1)]->setVisible(n == std::clamp(bossGesture, 1, 3));
        playerHands_[std::size_t(n - 1)]->setVisible(n == std::clamp(playerGesture, 1, 3));
    }
    // The two hands face each other, so they turn by opposite angles: 36 for the boss's means -36
    // for the player's.
    bossHand_->setRotation(angle);
    playerHand_->setRotation(-angle);
    bossHand_->setVisible(true);
    playerHand_->setVisible(true);
}

// At rest both hands show gesture 1, unturned.
void ChallengeGuiguPanelBase::resetHands() { showHands(restingHand, restingHand, 0); }

// A finished rise leaves a name 100 higher and at alpha 0, so both are put back for the next win.
// The tween is killed first, or it would carry the name off again, and a delayed one would still
// show it.
void ChallengeGuiguPanelBase::resetNames() {
    for (const auto& name : names_) {
        Tween::killTweensOf(name);
        name->setPosition(look_.namesFrom);
        name->setAlpha(1);
        name->setVisible(false);
    }
}
