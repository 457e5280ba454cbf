/*
 * Builds the arena screen in a phone's and a tablet's form from one base class, which reads its
 * places, skins and switches from a table. The upper half is made in initFace, the lower half with
 * its tabs at the first show, and a list when its tab is first opened. Tabs request their data;
 * the answers come back as signals of the arena model, whose handlers copy the model into labels
 * and lists while this face is the current one. Two waits run beside that: the next reward on a
 * local timer, the next challenge on a slot of the cool-down queue.
 */
#include "view/arena/JingJiChangFace.h"

#include <algorithm>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/Pictures.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/CoolDownModel.h"
#include "model/JingJiChangModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "model/SecretaryModelLocator.h"
#include "net/MessageType.h"
#include "net/message/c2s/ArenaCGMessage.h"
#include "net/message/c2s/HumanCGMessage.h"
#include "platform/Tween.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/CDManager.h"
#include "shell/GameConfig.h"
#include "shell/Observable.h"
#include "shell/StageManager.h"
#include "shell/events/ArenaEvents.h"
#include "shell/events/BattleEvents.h"
#include "shell/events/CompanyEvents.h"
#include "utils/CountDownTimer.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "utils/TextStyle.h"
#include "utils/TimeString.h"
#include "view/arena/DuiShouList.h"
#include "view/arena/PaiHangBangList.h"
#include "view/arena/ZhanBaoList.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/ChatManager.h"
#include "view/common/links/Doors.h"
#include "view/common/menus/OperateManager.h"
#include "view/contracts/ICDQueueModule.h"
#include "view/contracts/IChatPanel.h"
#include "view/contracts/INoticeTicker.h"

namespace {

constexpr int rankText = 210, winsText = 178, honorText = 283, rewardText = 211;  // Rank, Wins, Repu., Rank Rw
constexpr int chanceText = 145, timesText = 455;                                  // Chance, (CN "次")
constexpr int enemyTab = 62, rankTab = 212, reportTab = 394;                      // Enemy, Rank, Report
constexpr Color countdownRed = 0xFF2929;
constexpr double noticeTime = 0.6;
constexpr double chatTop = 120;
constexpr double bandAlpha = 0.35;
// The order is that of the captions given to the tab bar in addLower, because the bar's index is
// compared with these values in showTab and showList.
enum Tab { Opponents, Ranking, Reports };

// Places count from the top left in layout units, which the two layers scale up. The y of the
// figure and of the back button is an exception: it counts from the bottom of the stage, so it is
// negative.
const JingJiChangFaceBase::Look phoneLook{
    .background = "jingjichangbigbg",
    .remoteBackground = false,
    .scaled = true,
    .band = 330,
    .name = {14, 22, 148, 44},
    .nameSize = 32,
    .level = {0, 0, 0, 0},
    .plate = nullptr,
    .rank = {176, 26, 200, 34},
    .wins = {176, 66, 200, 34},
    .honor = {386, 26, 240, 34},
    // The captions and figures keep the white: they stand on the background's dark band over the sky, on which the
    // text field's own black reads at 1.2 : 1, beside the white name and the red times. Each countdown is one line
    // with its caption at the right of a row already taken by the rank or the wins, or by the challenges: at the
    // letters of the others the time would run past the screen's edge.
    .text = {.color = 0xFFFFFF},
    .timedText = {.size = 22, .color = 0xFFFFFF},
    .plateText = {},
    .rewardLine = {20, 112, 600, 34},
    .rewardCaptioned = true,
    .collection = {386, 66, 240, 34},
    .collectionCaption = 483,  // Next collection
    .collectionOnlyWhileCounting = false,
    .giftSkin = "libaoImage",
    // The news row's right end, above the reach of the close button of the news that run over every screen, which
    // stands over that end of the row. Its touches take a box as tall as that close button's reach, which begins
    // just below the gift, across the room at that end: from where the speed-up ends for the longest time (592) to
    // the screen's edge.
    .gift = {600, 180},
    .giftReach = {.left = 8, .top = 36, .right = 8},
    .challenges = {20, 154, 220, 34},
    .buySkin = "addTiaozhantimes",
    .buyGap = 10,
    .buyShownAtFirst = false,
    .coolDown = {300, 154, 320, 34},
    .coolDownCaption = 345,  // Next Challenge
    .speedUpSkin = "jiasu",
    .news = {20, 192, 580, 36},
    .notice = {20, 246, 600, 36},
    .noticeSize = 24,
    .noticeRise = 50,
    .noticeFade = 0.2,
    .box = nullptr,
    .boxPlace = {0, 0, 0, 0},
    .tabs = {20, 292},
    .tabOptions = {.width = 120, .height = 39, .gap = -5, .textSize = 28},
    .selectedTab = "jingjichangSelected",
    .unselectedTab = "jingjichangUnselected",
    .lists = {20, 336},
    .figure = {400, -560, 240, 480},
    .back = {10, -104},
    .backLabel = 0,
};

// Here a unit is a stage unit, as nothing is scaled. The back button's x is negative too and
// counts from the right edge. The plate and the box also serve as switches in the code below: a
// plate brings icons in place of captions, a box moves the challenges line into the lower layer.
const JingJiChangFaceBase::Look tabletLook{
    .background = "jingjichang/jingjichangBg.jpg",
    .remoteBackground = true,
    .scaled = false,
    .band = 0,
    .name = {20, 14, 160, 26},
    .nameSize = 18,
    .level = {0, 16, 80, 24},
    .plate = "webArenaPlate",
    .rank = {20, 48, 110, 30},
    .wins = {140, 48, 110, 30},
    .honor = {260, 48, 110, 30},
    // The rows of the upper corners and of the box's bottom are a line of 16 high; larger letters would be cut
    // off or run out of the box. The captions of the upper corners and of the box's bottom keep the white: they
    // stand on the background's dark band and on the box's dark foot, on which the text field's own black reads at
    // 1.2 to 1.8 : 1, beside the white name and challenges and the red times.
    .text = {.size = 16, .color = 0xFFFFFF},
    .timedText = {.size = 16, .color = 0xFFFFFF},
    .plateText = {.size = 16},
    .rewardLine = {600, 14, 380, 26},
    .rewardCaptioned = false,
    .collection = {600, 44, 380, 26},
    .collectionCaption = 481,  // Time before next collection
    .collectionOnlyWhileCounting = true,
    .giftSkin = "webLiBaoBg",
    // At the right end of the reward's block, clear of the strips of the arena's news and of those that run over
    // every screen, which lie over its left part. The picture is as large as a finger's touch.
    .gift = {936, 74},
    .challenges = {260, 428, 150, 26},
    .buySkin = "webAddTimesBg",
    .buyGap = 5,
    .buyShownAtFirst = true,
    .coolDown = {430, 428, 300, 26},
    .coolDownCaption = 482,  // Time before next challenge
    .speedUpSkin = "webMainsceneQueueArrows",
    .news = {168, 96, 665, 55},
    .notice = {250, 142, 505, 24},
    .noticeSize = 16,
    .noticeRise = 25,
    .noticeFade = 0.4,
    .box = "webArenaBox",
    .boxPlace = {248, 170, 505, 284},
    .tabs = {258, 170},
    .tabOptions = {.width = 120, .height = 34, .gap = -1},
    .selectedTab = "webTapBarSelected",
    .unselectedTab = "webTapbarUnselected",
    .lists = {263, 204},
    .figure = {780, -420, 200, 400},
    .back = {-96, -50},  // the chat box takes the bottom left
    .backLabel = 66,     // Back
};

const JingJiChangModelLocator* arena() { return JingJiChangModelLocator::getInstance(); }

// Null while there is no queue module, and possibly later too, so callers check the result each
// time and do not keep the module.
const CoolDownSlot* challengeCoolDown() {
    return CDManager::cdQueneModule ? CDManager::cdQueneModule->jingjichangTiaoZhanCD() : nullptr;
}

/// The tree's bottom, in the face's units.
double bottom(bool scaled) {
    // The lower layer is scaled as a whole, so the stage's height is divided by the scale first: a
    // stage 960 high at a scale of 1.5 ends at 640 units.
    return scaled ? StageManager::stageHeight() / GameConfig::layoutScale() : StageManager::stageHeight();
}

}  // namespace

void JingJiChangFaceBase::initFace() {
    if (look_.remoteBackground) {
        const auto background = add(make<GameImage>());
        background->setBuiltInImage("jingjichangPlaceholder");
        background->setImagePath(PathProxy::getJingjichangeBgPath());
    } else {
        const auto background = addPicture(this, look_.background);
        if (deviceLook().backgroundsFillTheStage)
            background->setSize(StageManager::stageWidth(), StageManager::stageHeight());
    }
    if (look_.band > 0) {
        // A dark band keeps the white name, news and notice of the upper block readable over the sky.
        const auto band = add(make<Shape>());
        // The band lies on the face itself, outside the scaled layers, so its height is multiplied
        // by the scale here, while its width is the stage's own.
        band->graphics()
            .beginFill(0, bandAlpha)
            .drawRect(0, 0, StageManager::stageWidth(), look_.band * GameConfig::layoutScale());
    }
    // Added after the background and the band, so both layers lie above them, and the lower layer
    // lies above the upper one. addLower has to allow for that order.
    upper_ = add(make<Sprite>());
    lower_ = add(make<Sprite>());
    addUpper();
    if (look_.scaled) {
        GameConfig::resetRect(upper_);
        GameConfig::layoutScale().scale(*lower_);
    }
    countDown_ = make<CountDownTimer>(Callback<void(int)>{this, &JingJiChangFaceBase::countDown},
                                      Callback<>{this, &JingJiChangFaceBase::endCountDown});
    // The labels must exist by now: the handlers write into them, and followCoolDown may show a
    // running wait at once.
    subscribe();
    followCoolDown();
}

// Several pieces of a row are placed by the measured width of the text before them, so a caption
// must have its text before the next piece is added. The tables fix only where a row starts and
// how far it may run.
void JingJiChangFaceBase::addUpper() {
    Sprite* top = upper_;
    const Label& text = look_.text;
    // With a level beside it the name is aligned left, so that updateMyInfo can put the level
    // right behind the name's text. Without one it is centred in its field.
    name_ = addLabel(
        top, "", look_.name,
        {.size = look_.nameSize, .color = 0xFFFFFF, .align = look_.level.width > 0 ? Align::Left : Align::Center});
    if (look_.level.width > 0) level_ = addLabel(top, "", look_.level, text);
    // Returns the label that takes the figure, whichever form the row has. On a plate an icon
    // stands for the caption: the tablet's rank row {20, 48, 110, 30} gets its icon at 24, 51 and
    // its figure in {50, 51, 76, 24}.
    const auto figureRow = [&](int caption, const Rect& row, const char* icon) {
        if (!look_.plate) return addLabelRow(top, tr(caption), row, text);
        addPicture(top, look_.plate, row.topLeft())->setSize(row.width, row.height);
        addPicture(top, icon, row.topLeft() + Point{4, 3});
        return addLabel(top, "", {row.x + 30, row.y + 3, row.width - 34, row.height - 6}, look_.plateText);
    };
    rank_ = figureRow(rankText, look_.rank, "webArenaRankIcon");
    wins_ = figureRow(winsText, look_.wins, "webArenaWinsIcon");
    honor_ = figureRow(honorText, look_.honor, "webArenaHonorIcon");

    // The reward: "Rank Rw", the coin and the gold, then the reputation.
    const Rect& line = look_.rewardLine;
    const auto caption = addLabel(top, look_.plate ? Joins::caption(tr(rewardText)) : tr(rewardText), line, text);
    // From here x runs along the line. On the phone, with a caption 100 wide, the coin stands at
    // 20 + 100 + 8 = 128, the gold at 162 and the reputation's caption at 272.
    double x = line.x + caption->textWidth() + 8;
    addPicture(top, "coinIcon", {x, line.y})->setSize(line.height - 4, line.height - 4);
    x += line.height;
    rewardGold_ = addLabel(top, "0", {x, line.y, 110, line.height}, text);
    x += 110;
    if (look_.rewardCaptioned) {
        const auto honorCaption = addLabel(top, tr(honorText) + " ", {x, line.y, 100, line.height}, text);
        x += honorCaption->textWidth() + 6;
    } else {
        addPicture(top, "webArenaHonorIcon", {x, line.y + 2});
        x += 26;
    }
    // The last field takes what is left of the line, so a longer caption narrows it and does not
    // push it past the line's end.
    rewardHonor_ = addLabel(top, "0", {x, line.y, line.x + line.width - x, line.height}, text);

    collection_ =
        addLabel(top, tr(look_.collectionCaption) + (look_.plate ? ":" : ""), look_.collection, look_.timedText);
    collectionTime_ = addLabel(
        top, "", {look_.collection.x + collection_->textWidth() + 8, look_.collection.y, 120, look_.collection.height},
        {.size = look_.timedText.size, .color = countdownRed});
    // Where the caption shows only during a count, the first tick of the countdown brings it up.
    collection_->setVisible(!look_.collectionOnlyWhileCounting);
    // The tap sends the request and changes nothing here. The gift goes when updateHonusInfo reads
    // a bonus with a wait still to run.
    gift_ = top->add(Button::create("", {forever, &ArenaCGMessage::CG_OPEN_RANK_BONUS},
                                    {.skin = look_.giftSkin, .hitReach = look_.giftReach}),
                     look_.gift);

    challenges_ = addLabel(top, "", look_.challenges, {.markup = true});
    buy_ =
        Button::create("", {forever, &ArenaCGMessage::CG_BUY_CHALLENGE_TIME}, {.skin = look_.buySkin, .hitFactor = 2});
    // A first place at the end of the row's field; updateMyInfo moves the button to the end of the
    // text once the count is known.
    top->add(buy_, {look_.challenges.x + look_.challenges.width, look_.challenges.y});
    buy_->setVisible(look_.buyShownAtFirst);
    coolDownCaption_ =
        addLabel(top, tr(look_.coolDownCaption) + (look_.plate ? ":" : ""), look_.coolDown, look_.timedText);
    coolDownTime_ = addLabel(
        top, "", {look_.coolDown.x + coolDownCaption_->textWidth() + 8, look_.coolDown.y, 110, look_.coolDown.height},
        {.size = look_.timedText.size, .color = countdownRed});
    // The slot is looked up at the tap and not held by the button, because the queue may make it
    // after this face. Without a slot nothing is sent.
    speedUp_ = Button::create("",
                              {this,
                               [] {
                                   if (const CoolDownSlot* slot = challengeCoolDown())
                                       HumanCGMessage::CG_KILL_CD_TIME(CDType::ARENA_TIAOZHAN, slot->index);
                               }},
                              {.skin = look_.speedUpSkin});
    top->add(speedUp_, {coolDownTime_->x() + 100, look_.coolDown.y});
    // Hides the time, its caption and the speed-up until a slot reports a wait.
    showCoolDown(0);

    notice_ = addLabel(top, "", look_.notice,
                       {.size = look_.noticeSize, .color = 0xFFFFFF, .touchable = true, .bold = true, .markup = true});
    // The resting place is read from the label as it was laid out. The notice's tween moves the
    // label away from it, and both updateNotice and cleanJingJiChangNotice bring it back.
    noticeY_ = notice_->y();
    notice_->linkActivated.connect(this, &JingJiChangFaceBase::openPlayerMenu);
}

// Handlers that test shownHere drop what comes while another face is open; nothing is queued. That
// is why afterShow asks for the panel each time. The lists are tested as well, since each is null
// until its tab has been opened.
void JingJiChangFaceBase::subscribe() {
    arena()->myInfoChanged.connect(this, [this] {
        if (shownHere()) updateMyInfo();
    });
    arena()->opponentsChanged.connect(this, [this] {
        if (shownHere() && duiShou_) duiShou_->setData();
    });
    arena()->rankingChanged.connect(this, [this] {
        if (shownHere() && paiHangBang_) paiHangBang_->setData();
    });
    arena()->reportsChanged.connect(this, [this] {
        if (shownHere() && zhanBao_) zhanBao_->setData();
    });
    arena()->bonusChanged.connect(this, [this] {
        if (shownHere()) updateHonusInfo();
    });
    NResponder::add(ApplicationCMD::ARENA_GLOBAL_MESSAGE, this, [this](const std::string& markup) {
        if (shownHere()) showGlobalMessage(markup);
    });
    NResponder::add(ApplicationCMD::ARENA_NOTICE, this, [this](const std::string& markup) {
        if (shownHere()) updateNotice(markup);
    });
    // Not tied to the face being shown, so a change of level is taken while another face is open
    // too.
    NResponder::add(ApplicationCMD::COMPANY_INFO_CHANGE, this, &JingJiChangFaceBase::changeCompanyLevel);
    // The queue makes its arena row when the server first tells of it, which may be after this face was made.
    CoolDownModel::getInstance()->kindChanged.connect(this, [this](int kind) {
        if (kind == CDType::ARENA_TIAOZHAN) followCoolDown();
    });
    CoolDownModel::getInstance()->entered.connect(this, &JingJiChangFaceBase::followCoolDown);
    // Without the player's data no binding is made here, and the reputation is then filled in by
    // updateMyInfo.
    if (const Ref<const HumanInfoData> human = PlayerDataLocator::getInstance()->humanInfo) {
        BindingUtils::bindSetter<s32>({this, [this](int honor) { honor_->setText(std::to_string(honor)); }},
                                      human->honor);
    }
}

bool JingJiChangFaceBase::shownHere() const {
    return FaceManager::getInstance()->currentShowFaceType() == FaceType::FACE_JINGJICHANG;
}

// Runs at the start and again on each signal that may bring a slot. The comparison with the slot
// already followed keeps its signal from being connected twice; the current wait is shown at once,
// without waiting for the next change.
void JingJiChangFaceBase::followCoolDown() {
    const CoolDownSlot* slot = challengeCoolDown();
    if (!slot || slot == coolDown_.get()) return;
    coolDown_ = slot;
    slot->changed.connect(this, &JingJiChangFaceBase::showCoolDown);
    showCoolDown(slot->left());
}

// Takes milliseconds, while the text is made from whole seconds rounded down: 65400 gives the text
// for 65 seconds. Any value above 0 keeps the row visible, and 0 or less hides it.
void JingJiChangFaceBase::showCoolDown(int milliseconds) {
    const bool running = milliseconds > 0;
    coolDownTime_->setText(running ? coolDownText(milliseconds / 1000) : "");
    coolDownTime_->setVisible(running);
    coolDownCaption_->setVisible(running);
    speedUp_->setVisible(running);
    // Placed only after the new text is set, since the width of the time changes with its digits.
    if (running) speedUp_->setX(coolDownTime_->x() + coolDownTime_->textWidth() + 5);
}

void JingJiChangFaceBase::afterShow() {
    BaseFace::afterShow();
    // The flag is raised before addLower runs, so the lower half is built once however often the
    // face is shown.
    if (!std::exchange(lowerBuilt_, true)) addLower();
    ArenaCGMessage::CG_SHOW_ARENA_PANEL();
    shown();
}

// Must run after addUpper, whose labels it may move. The figure and the back button hang from the
// bottom of the stage: the phone's figure starts 560 above it and is 480 high, so its foot ends 80
// above the bottom.
void JingJiChangFaceBase::addLower() {
    const double base = bottom(look_.scaled);
    figure_ = lower_->add(make<GameImage>(), {look_.figure.x, base + look_.figure.y});
    figure_->setSize(look_.figure.width, look_.figure.height);
    figure_->setImagePath(
        PathProxy::getSecretaryBigBodyPath(SecretaryModelLocator::getInstance()->chiefSecreatryImageId));
    // The figure is only a picture and takes no part in touches.
    figure_->setTouchable(false);
    if (look_.box) addFrame(lower_, look_.box, look_.boxPlace);
    const auto back =
        look_.backLabel
            ? Button::create(tr(look_.backLabel), {this, &JingJiChangFaceBase::goBack}, {.skin = "webButtonRed"})
            : Button::create("", {this, &JingJiChangFaceBase::goBack}, {.index = 1, .kind = ButtonType::BACK});
    const double right =
        look_.scaled ? StageManager::stageWidth() / GameConfig::layoutScale() : StageManager::stageWidth();
    // A negative x counts from the right edge: with the tablet's -96 on a stage 1000 wide the
    // button stands at 904.
    backBtn = lower_->add(back, {look_.back.x < 0 ? right + look_.back.x : look_.back.x, base + look_.back.y});
    tabs_ = lower_->add(TapBar::create({this, &JingJiChangFaceBase::showTab}, look_.tabOptions), look_.tabs);
    tabs_->setTapItemSkin(look_.selectedTab, look_.unselectedTab);
    tabs_->setBarData({tr(enemyTab), tr(rankTab), tr(reportTab)});
    // The challenges line stands in the box on the tablet, above it on the phone.
    if (look_.box) {
        // The box lies in the lower layer and would cover these nodes if they stayed in the upper
        // one. The look with a box scales neither layer, so the same coordinates hold in both.
        for (Node* node : std::initializer_list<Node*>{challenges_, buy_, coolDownCaption_, coolDownTime_, speedUp_})
            lower_->add(Ref<Node>(node));
    }
}

// The list is made and shown before the request goes out, so it is there to be filled when the
// answer comes. Ranking and reports also name the reply that their busy mask waits for, before
// they send; the opponents raise no mask here.
void JingJiChangFaceBase::showTab(int index) {
    showList(index);
    switch (index) {
        case Opponents: ArenaCGMessage::CG_SHOW_ARENA_PANEL(); break;
        case Ranking:
            MaskLoading::awaitReply(MaskLoadingType::PAIHANGBANG_LIST, {MessageType::GC_ARENA_TOP_RANK_LIST});
            ArenaCGMessage::CG_ARENA_TOP_RANK_LIST();
            break;
        case Reports:
            MaskLoading::awaitReply(MaskLoadingType::ZHANBAO_LIST, {MessageType::GC_ARENA_BATTLE_REPORT_HISTORY_LIST});
            ArenaCGMessage::CG_ARENA_BATTLE_REPORT_HISTORY_LIST();
            break;
    }
}

// A list is made the first time its tab opens and is only hidden after that, so it keeps its rows
// between visits. Making all three up front would cost their rows for tabs that may not be opened.
void JingJiChangFaceBase::showList(int index) {
    if (index == Opponents && !duiShou_) {
        duiShou_ = lower_->add(makeDuiShou(), look_.lists);
        if (look_.box) duiShou_->setData();  // the tablet shows what it has until the answer comes
    } else if (index == Ranking && !paiHangBang_) {
        paiHangBang_ = lower_->add(makePaiHangBang(), look_.lists);
    } else if (index == Reports && !zhanBao_) {
        zhanBao_ = lower_->add(makeZhanBao(), look_.lists);
    } else if (index == Opponents && look_.box) {
        // On the tablet a return to this tab fills the list from the model again, which also
        // brings its pages back to the first. The phone's list waits for opponentsChanged.
        duiShou_->setData();
    }
    // The lists share one place, so just the one of the open tab may be visible; those not made
    // yet are still null.
    if (duiShou_) duiShou_->setVisible(index == Opponents);
    if (paiHangBang_) paiHangBang_->setVisible(index == Ranking);
    if (zhanBao_) zhanBao_->setVisible(index == Reports);
}

void JingJiChangFaceBase::updateMyInfo() {
    const auto& info = arena()->getMyInfo();
    // Before the first answer there is nothing to show, and the labels stay as they are.
    if (!info) return;
    name_->setText(info->name);
    rank_->setText(std::to_string(info->arenaRank));
    wins_->setText(std::to_string(info->liansheng));
    // The reputation comes from the player's own data and not from the arena's, the same source
    // that the binding in subscribe follows.
    if (const Ref<const HumanInfoData> human = PlayerDataLocator::getInstance()->humanInfo)
        honor_->setText(std::to_string(human->honor.get()));
    challenges_->setMarkup(challengesText(info->challengeTimes));
    buy_->setVisible(info->showBuyChallengeTimes != 0);
    buy_->setEnable(info->canBuyChallengeTimes != 0);
    // Has to follow setMarkup, because it measures the new text: with the challenges at 20, a text
    // 150 wide and the phone's gap of 10 the button goes to 180.
    buy_->setX(challenges_->x() + challenges_->textWidth() + look_.buyGap);
    if (level_) level_->setX(name_->x() + name_->textWidth() + 10);
}

// Shows either a countdown or the gift. The bonus time is in milliseconds: 90500 starts a count of
// 90 seconds, while 0 or less means that the reward can be collected now.
void JingJiChangFaceBase::updateHonusInfo() {
    const auto& bonus = arena()->getMyArenaBonus();
    if (!bonus) return;
    rewardGold_->setText(StringUtil::getMoneyString(bonus->bonusInfoList.money));
    rewardHonor_->setText(StringUtil::insertDelimiter(std::to_string(bonus->bonusInfoList.honor)));
    // A wait below a second still counts one, so that the gift comes when it is due.
    const int seconds = bonus->time > 0 ? std::max(bonus->time / 1000, 1) : 0;
    if (seconds > 0) {
        countDown_->startCountDown(seconds);
    } else {
        // A count from an earlier bonus may still be running; left alone, it would write its time
        // back into the label that is emptied next.
        countDown_->stopCountDown();
        collectionTime_->setText("");
        if (look_.collectionOnlyWhileCounting) collection_->setVisible(false);
    }
    gift_->setVisible(bonus->time <= 0);
}

// A tick of 0 is passed on to the end, which the timer also has as its end callback. endCountDown
// may therefore be reached by either way and only sets fixed states.
void JingJiChangFaceBase::countDown(int left) {
    if (left <= 0) return endCountDown();
    collectionTime_->setText(TimeString::getTimeFormat(left));
    collection_->setVisible(true);
}

void JingJiChangFaceBase::endCountDown() {
    countDown_->stopCountDown();
    collectionTime_->setText("");
    if (look_.collectionOnlyWhileCounting) collection_->setVisible(false);
    // The gift appears when the local count runs out, without waiting for the server to report the
    // bonus again.
    gift_->setVisible(true);
}

// The old notice rises and fades for 0.6 seconds, on the phone by 50 and down to an alpha of 0.2,
// and only then does the new text take the resting place. The target is reckoned from noticeY_ and
// not from the present y, so notices in quick succession do not climb further. The text is
// captured by value, as the completion runs after this call has returned.
void JingJiChangFaceBase::updateNotice(const std::string& text) {
    Tween::to(notice_, noticeTime)
        .y(noticeY_ - look_.noticeRise)
        .alpha(look_.noticeFade)
        .replace()
        .onComplete({this, [this, text] {
                         notice_->setY(noticeY_);
                         notice_->setAlpha(1);
                         notice_->setMarkup(noticeMarkup(text));
                     }});
}

void JingJiChangFaceBase::cleanJingJiChangNotice() {
    // Comes first, because the completion of a running tween would otherwise write its notice into
    // the emptied label.
    Tween::killTweensOf(notice_);
    notice_->setY(noticeY_);
    notice_->setAlpha(1);
    notice_->setMarkup("");
}

/// "20000-<id>-<name>": the name is all after the second "-", so a name that holds one stays whole.
void JingJiChangFaceBase::openPlayerMenu(const std::string& link) {
    // Whatever stands before the first "-" is replaced by 20000 before the link is read:
    // "5-77-A-B" becomes "20000-77-A-B", which gives the id 77 and the name "A-B". A link without
    // "-" opens no menu.
    const std::size_t kindEnd = link.find('-');
    if (kindEnd == std::string::npos) return;
    const auto player = StringUtil::readPlayerLink("20000" + link.substr(kindEnd));
    if (!player) return;
    OperateManager::getInstance()->showChatOperate({player->id, player->name},
                                                   {.at = Stage::instance()->pointerPosition()});
}

// Reached from a tap on an opponent, through the callback given to the list in makeDuiShou. The
// battle report has two message types, so the mask is told of both before the attack is sent.
void JingJiChangFaceBase::challenge(const ArenaMemberData& opponent) {
    MaskLoading::awaitReply(MaskLoadingType::BATTLE_GET_REPORT_PROGRESS,
                            {MessageType::GC_PLAY_BATTLE_REPORT, MessageType::GC_PLAY_BATTLE_REPORT_COMPRESS});
    ArenaCGMessage::CG_ATTACK_OPPONENT(opponent.roleUUID);
    cleanJingJiChangNotice();
}

void JingJiChangFaceBase::goBack() {
    Doors::home();
    cleanJingJiChangNotice();
}

// The timer is stopped so that it does not tick into a face that is going away; it is null if
// initFace never ran. With the lists set to null, the handlers of subscribe pass them over.
void JingJiChangFaceBase::willDispose() {
    if (countDown_) countDown_->stopCountDown();
    duiShou_ = nullptr;
    paiHangBang_ = nullptr;
    zhanBao_ = nullptr;
}

JingJiChangFace::JingJiChangFace() : JingJiChangFaceBase(phoneLook) {}

void JingJiChangFace::initFace() {
    // The base goes first, since it makes the upper layer that the news is added to.
    JingJiChangFaceBase::initFace();
    news_ = addLabel(upper_, "", look_.news, {.size = 24, .color = 0xFFFFFF, .markup = true});
}

Ref<DuiShouListBase> JingJiChangFace::makeDuiShou() {
    return make<DuiShouList>(Callback<void(const ArenaMemberData&)>{this, &JingJiChangFace::challenge});
}
Ref<PaiHangBangListBase> JingJiChangFace::makePaiHangBang() { return make<PaiHangBangList>(); }
Ref<ZhanBaoListBase> JingJiChangFace::makeZhanBao() { return make<ZhanBaoList>(); }

std::string JingJiChangFace::challengesText(int left) const {
    // White beside the red count, as the captions of the band.
    return colored(tr(chanceText) + " ", 0xFFFFFF) + colored(std::to_string(left), 0xFF0000) +
           colored(tr(timesText), 0xFFFFFF);  // (CN "次")
}

std::string JingJiChangFace::coolDownText(int seconds) const { return TimeString::getTimeFormat(seconds); }

// Each message takes the place of the last one at once, unlike on the tablet, where the ticker is
// handed them one by one.
void JingJiChangFace::showGlobalMessage(const std::string& markup) { news_->setMarkup(markup); }

WebJingJiChangFace::WebJingJiChangFace() : JingJiChangFaceBase(tabletLook) {}

void WebJingJiChangFace::initFace() {
    JingJiChangFaceBase::initFace();
    // Added before the ticker, so that it lies behind it. It shows only from a message until the
    // ticker reports that it is empty.
    tickerGround_ = addPicture(upper_, "webArenaTickerBg", look_.news.topLeft());
    tickerGround_->setVisible(false);
    tickerGround_->setName("tickerGround");
    // The factory may be unset. The face then has no ticker, and showGlobalMessage does nothing.
    if (INoticeTicker::create) {
        ticker_ = upper_->add(INoticeTicker::create(INoticeTicker::Use::JingJiChang), look_.news.topLeft());
        // The clip is drawn in the coordinates of the news row, so it belongs in the upper layer
        // beside the ticker and not inside it. It limits the ticker to that row's 665 by 55.
        const auto clip = upper_->add(make<Shape>());
        clip->graphics().beginFill(0).drawRect(look_.news.x, look_.news.y, look_.news.width, look_.news.height);
        ticker_->setFilter(clip);
        ticker_->emptied.connect(this, [this] { tickerGround_->setVisible(false); });
    }
    // Only a first value; later levels come through changeCompanyLevel. Both rely on the tablet's
    // table giving the level a width above 0, without which addUpper makes no level label.
    if (const Ref<const HumanInfoData> human = PlayerDataLocator::getInstance()->humanInfo)
        level_->setText("Lv." + std::to_string(human->level.get()));
}

Ref<DuiShouListBase> WebJingJiChangFace::makeDuiShou() {
    return make<WebDuiShouList>(Callback<void(const ArenaMemberData&)>{this, &WebJingJiChangFace::challenge});
}
Ref<PaiHangBangListBase> WebJingJiChangFace::makePaiHangBang() { return make<WebPaiHangBangList>(); }
Ref<ZhanBaoListBase> WebJingJiChangFace::makeZhanBao() { return make<WebZhanBaoList>(); }

// The count is part of the white text here, and the unit after it has a size of its own. The sizes
// are in the markup because one label holds both.
std::string WebJingJiChangFace::challengesText(int left) const {
    return colored(tr(chanceText) + " " + std::to_string(left), 0xFFFFFF, {.size = deviceLook().text.content}) +
           colored(tr(timesText), 0xFFFFFF, {.size = deviceLook().text.info});  // (CN "次")
}

std::string WebJingJiChangFace::coolDownText(int seconds) const { return TimeString::getMinuteTimeFormat(seconds); }

void WebJingJiChangFace::showGlobalMessage(const std::string& markup) {
    if (!ticker_) return;
    tickerGround_->setVisible(true);
    ticker_->addInfo(markup, 0);
}

std::string WebJingJiChangFace::noticeMarkup(const std::string& text) const {
    return colored(text, 0xFFFFFF, {.size = look_.noticeSize});
}

void WebJingJiChangFace::changeCompanyLevel(const CompanyModel& company) {
    level_->setText("Lv." + std::to_string(company.level));
}

// Runs at the end of each afterShow and takes the shared chat panel into this face. If another
// container has held it since, it is taken back; if it is already here, it is not shown a second
// time.
void WebJingJiChangFace::shown() {
    const auto chat = ChatManager::getInstance()->chatPanel;
    if (!chat || chat->container == this) return;
    chat->container = this;
    chat->show(0, chatTop);
}
