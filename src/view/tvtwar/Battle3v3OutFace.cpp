/*
 * Switches one screen between the list of teams and the player's own team, over which the matching
 * display can run. initFace builds both parts hidden; the three setters, fed with the server's
 * data, each bring one forward and put the other away, and reset hides both. The texts for reward
 * and rules arrive with either list. Leaving while a refresh of the list is unanswered sets a
 * hold, which opensNow reports until endHold lifts it.
 */
#include "view/tvtwar/Battle3v3OutFace.h"

#include <regex>

#include "components/Button.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/TvtwarCGMessage.h"
#include "net/message/s2c/TvtwarGCMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/StageManager.h"
#include "shell/events/ActivityEvents.h"
#include "shell/events/TvtwarEvents.h"
#include "utils/Joins.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/ChatManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IChatPanel.h"
#include "view/tvtwar/ArmyListPanel.h"
#include "view/tvtwar/IBattle3v3RulePanel.h"
#include "view/tvtwar/MyArmyPanel.h"
#include "view/tvtwar/PiPeiLoading.h"

namespace {

// A background height of 0 stands for the stage's height, and the empty rewardCaption makes
// setTexts write the caption into the reward line itself.
const Battle3v3OutFaceBase::Look phoneLook{
    .background = "battle3v3FaceBg",
    .title = "battle3v3Title",
    .ruleGround = "battle3v3RuleBg",
    .armyGround = "battle3v3ArmyBg",
    .backgroundSize = {640, 0},
    .origin = {0, 0},
    .titleAt = {170, 16},
    .ruleAt = {20, 110},
    .armyAt = {20, 280},
    .rewardCaption = {},
    .reward = {40, 124, 430, 120},
    .rules = {480, 150},
    .lists = {20, 280},
    .buttonSkin = "huhangstartbtn",
    .textSize = 32,
};
const Battle3v3OutFaceBase::Look webLook{
    .background = "webBattle3v3FaceBg",
    .title = "webBattle3v3Title",
    .ruleGround = "webBattle3v3RuleBg",
    .armyGround = "webBattle3v3ArmyBg",
    .backgroundSize = {1000, 600},
    .origin = {0, 0},
    .titleAt = {380, 10},
    .ruleAt = {20, 80},
    .armyAt = {20, 200},
    .rewardCaption = {36, 92, 80, 22},
    .reward = {116, 92, 560, 90},
    .rules = {860, 110},
    .lists = {20, 200},
    .buttonSkin = "webButtonRed",
    .textSize = 14,  // "Reward: " at 32 does not hold its 80 beside the reward
};
/// The iPad shifts the web's content and stretches its background over its screen.
Battle3v3OutFaceBase::Look onIpad(Battle3v3OutFaceBase::Look look) {
    // The look is taken by value, so webLook keeps its own figures. The origin moves all that
    // stands in content_: the rules button at (860, 110) appears at (872, 194).
    look.origin = {12, 84};
    look.backgroundSize = {1024, 768};
    return look;
}
const Battle3v3OutFaceBase::Look ipadLook = onIpad(webLook);

constexpr Point phoneBack{20, 880}, webBack{880, 540};

/// The phone's reward line is one line: a line break that the server wrote as "<br/>", in any case, becomes the
/// list's join, so that the lines stay apart.
std::string withoutBreaks(const std::string& markup) {
    // Static, so that the pattern is compiled once and not for each text.
    static const std::regex breaks("<br/>", std::regex::icase);
    return std::regex_replace(markup, breaks, Joins::lineJoin());
}

}  // namespace

void Battle3v3OutFaceBase::initFace() {
    const Look& look = look_;
    const auto ground = addPicture(this, look.background);
    // A size of 0 in the look means the stage's own, taken when the face is built.
    const double width = look.backgroundSize.width > 0 ? look.backgroundSize.width : StageManager::stageWidth();
    const double height = look.backgroundSize.height > 0 ? look.backgroundSize.height : StageManager::stageHeight();
    ground->setSize(width, height);
    // Holds what the look's origin shifts. The background and the back button are added to the
    // face itself and stay where they are.
    content_ = add(make<Sprite>(), look.origin);
    addPicture(content_, look.title, look.titleAt);
    addPicture(content_, look.ruleGround, look.ruleAt);
    addPicture(content_, look.armyGround, look.armyAt);
    // Without a caption rewardCaption_ stays null, which is what setTexts goes by.
    if (look.rewardCaption.width > 0)
        rewardCaption_ = addLabel(content_, tr(20087), look.rewardCaption,
                                  {.size = look.textSize, .color = 0xFFFFFF, .bold = true});  // Reward:
    mRuleTxt = addLabel(content_, "", look.reward,
                        {.size = look.textSize, .color = 0xFFFFFF, .multiline = true, .markup = true});
    rulesButton =
        content_->add(Button::create(tr(20086), {this, &Battle3v3OutFaceBase::showRules}, {.skin = look.buttonSkin}),
                      look.rules);  // Rules
    mArmyListPanel = content_->add(make<ArmyListPanel>(), look.lists);
    mMyArmyPanel = content_->add(make<MyArmyPanel>(), look.lists);
    // A child of the own team's panel, so it shows only while that panel does.
    mPiPeiLoading = mMyArmyPanel->add(make<PiPeiLoading>(MyArmyPanel::area()));
    mArmyListPanel->setVisible(false);
    mMyArmyPanel->setVisible(false);
    addBack();
    NResponder::add(ApplicationCMD::TVT_WAR_LEFT, this, &Battle3v3OutFaceBase::reset);
    // A team list that arrives ends the wait for one.
    NResponder::add(ApplicationCMD::TVT_TEAM_LIST, this, &Battle3v3OutFaceBase::endHold);
    // The server answers no refresh of a war that has ended.
    NResponder::add(ApplicationCMD::ACTIVITY_CHANGED, this, [this](int activityId, int state) {
        if (activityId == ActivityId::TEAM_WAR && state == ActivityState::ENDED) endHold();
    });
    // The timer is the last way out, for a list that never comes.
    holdEnds_.ticked.connect(this, &Battle3v3OutFaceBase::endHold);
}

// Matching is stopped first, since the list means that the player's own team is no longer shown.
// The list is filled before it opens.
void Battle3v3OutFaceBase::setArmyList(const gc::GC_SHOW_TEAM_LIST_PANEL& list) {
    mPiPeiLoading->stop();
    mMyArmyPanel->setVisible(false);
    mArmyListPanel->setArmyList(list);
    mArmyListPanel->open();
    setTexts(list.rewardText, list.rules);
}

// Leaves a running matching display alone; setLoadingData, setArmyList and reset are what stop it.
void Battle3v3OutFaceBase::setMyArmyList(const gc::GC_SHOW_MY_TEAM_PANEL& team) {
    mArmyListPanel->close();
    mMyArmyPanel->setVisible(true);
    mMyArmyPanel->setMyArmyList(team);
    setTexts(team.rewardText, team.rules);
}

// Shows the own team's panel in either case, because the matching display lies inside it. Only the
// value 1 counts as yes: matching 1 with canCancel 0 starts the display without a way to cancel.
void Battle3v3OutFaceBase::setLoadingData(const gc::GC_TVT_MATCH_DIALOG& matching) {
    mArmyListPanel->close();
    mMyArmyPanel->setVisible(true);
    if (matching.matching == 1) {
        mPiPeiLoading->start(matching.canCancel == 1);
    } else {
        mPiPeiLoading->stop();
    }
}

void Battle3v3OutFaceBase::reset() {
    mArmyListPanel->close();
    mMyArmyPanel->setVisible(false);
    mPiPeiLoading->stop();
}

void Battle3v3OutFaceBase::didLeave() {
    // The face can be left before initFace has made its panels.
    if (!mArmyListPanel) return;
    // Read before the panel is closed, so that it tells how things stood when the player left.
    lateList_ = mArmyListPanel->refreshAsked();
    mArmyListPanel->close();
    // Any earlier wait is dropped, so a new hold runs its full time from this leave.
    holdEnds_.reset();
    if (lateList_) holdEnds_.start();
}

// Clears the flag, the timer and the panel's own note of the request together. If the note stayed,
// the next didLeave would read it and start another hold.
void Battle3v3OutFaceBase::endHold() {
    lateList_ = false;
    holdEnds_.reset();
    mArmyListPanel->forgetAsk();
}

// With no face built, or with one already gone, there is no list to wait for and the answer is
// yes.
bool Battle3v3OutFaceBase::opensNow() {
    const auto face = built_.lock();
    return !face || !face->lateList_;
}

void Battle3v3OutFaceBase::setTexts(const std::string& reward, const std::string& rules) {
    // The server's texts are mark-up of its own.
    if (rewardCaption_) {
        mRuleTxt->setMarkup(reward);
    } else {
        // The caption is plain text and is escaped; the reward is already mark-up and keeps its
        // tags, apart from the line breaks.
        mRuleTxt->setMarkup("<b>" + escapeMarkup(tr(20087)) + "</b>" + withoutBreaks(reward));  // Reward:
    }
    // Kept until showRules hands it to the rules window, so each new list brings the text up to
    // date.
    mRuleContent = rules;
}

void Battle3v3OutFaceBase::showRules() {
    if (const auto rules = Doors::shown<IBattle3v3RulePanel>(PanelType::PANEL_3V3_RULE, Opening::answered()))
        rules->setRule(mRuleContent);
}

void Battle3v3OutFaceBase::goBack() {
    // The screen changes at once and does not wait for the server to answer the leave message; the
    // reset below hides both lists in the same way.
    Doors::home();
    TvtwarCGMessage::CG_LEAVE_ACTIVITY();
    reset();
}

Battle3v3OutFace::Battle3v3OutFace() : Battle3v3OutFaceBase(phoneLook) {}

void Battle3v3OutFace::initFace() {
    Battle3v3OutFaceBase::initFace();
    GameConfig::resetRect(this);
    showFaceUpDown();
}

void Battle3v3OutFace::addBack() {
    showBackBtn({this, [this] { goBack(); }})->setPosition(phoneBack.x, phoneBack.y);
}

WebBattle3v3OutFace::WebBattle3v3OutFace() : Battle3v3OutFaceBase(pickByTablet(ipadLook, webLook)) {}

void WebBattle3v3OutFace::addBack() {
    const auto strip = addPicture(this, "webCeoBattleFaceDownBtnBg", webBack);
    backBtn = add(Button::create(tr(20085), {this, [this] { goBack(); }}, {.skin = webLook.buttonSkin}));  // Back
    // Centres the button on the strip: with a strip 120 wide and a button 80 wide, x would be 880
    // + 20 = 900.
    backBtn->setPosition(strip->x() + (strip->width() - backBtn->width()) / 2,
                         strip->y() + (strip->height() - backBtn->height()) / 2);
}

void WebBattle3v3OutFace::afterShow() {
    Battle3v3OutFaceBase::afterShow();
    const auto chat = ChatManager::getInstance()->chatPanel;
    // The chat panel is shared between screens. It is taken over only if it exists and is not here
    // already, and its container is set before it is shown.
    if (!chat || chat->container == this) return;
    chat->container = this;
    chat->show(0, 0);
}
