/*
 * Builds the cross-server contest screen from a layout table, then switches between four sections
 * that hang on one content sprite. Each list method first calls show(), which hides all sections,
 * sets title and grounds and reveals one, and then fills that section. The rule box stands apart
 * from this: setRuleInfo changes its text and sign-up state and lays it out again. The subclasses
 * pick the layout and supply the back button, which the base's initFace adds last.
 */
#include "view/tvtwar/KuaFu3v3OutFace.h"

#include <algorithm>

#include "components/Button.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "view/common/Labels.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/ChatManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/IChatPanel.h"
#include "view/tvtwar/KuaFuArmyListPanel.h"
#include "view/tvtwar/KuaFuBattleReportPanel.h"
#include "view/tvtwar/KuaFuMyArmyPanel.h"
#include "view/tvtwar/KuaFuTop3Panel.h"

namespace {

const KuaFu3v3OutFaceBase::Look phoneLook{
    .background = "battle3v3FaceBg",
    .backgroundSize = {640, 0},
    .origin = {0, 0},
    .titles = {"kuaFu3v3DianFengTitle", "kuaFu3v3WangZuoTitle", "kuaFu3v3ZhanDuiTitle"},
    .titleAt = {170, 16},
    .ruleGround = "battle3v3RuleBg",
    .sectionGround = "battle3v3ArmyBg",
    .ruleAt = {20, 110},
    .sectionAt = {20, 280},
    .ruleText = {40, 124, 420, 120},
    .centresWrappedRule = true,
    .rules = {480, 124},
    .signUp = {480, 190},
    .backdropFollowsTop3 = true,
    .top3At = {20, 110},
    .separatorY = 276,
    .buttonSkin = "huhangstartbtn",
    .textSize = 32,
};
const KuaFu3v3OutFaceBase::Look webLook{
    .background = "webBattle3v3FaceBg",
    .backgroundSize = {1000, 600},
    .origin = {0, 0},
    .titles = {"webKuafu3v3DianFengTitle", "webKuafu3v3WangZhuoTitle", "webKuafu3v3ZhanDuiTitle"},
    .titleAt = {380, 10},
    .ruleGround = "webBattle3v3RuleBg",
    .sectionGround = "webBattle3v3ArmyBg",
    .ruleAt = {20, 80},
    .sectionAt = {20, 200},
    .ruleText = {36, 90, 780, 90},
    .centresWrappedRule = false,
    .rules = {860, 92},
    .signUp = {860, 136},
    .backdropFollowsTop3 = false,
    .top3At = {20, 200},
    .separatorY = 196,
    .buttonSkin = "webButtonRed",
    .textSize = 32,
};
// Takes a copy, so the web layout itself stays as it is. The origin moves all that hangs on
// content_: ruleAt {20, 80} lands at (32, 164) on the face. The back button's strip hangs on the
// face itself and does not move.
KuaFu3v3OutFaceBase::Look onIpad(KuaFu3v3OutFaceBase::Look look) {
    look.origin = {12, 84};
    look.backgroundSize = {1024, 768};
    return look;
}
// Stands below webLook, which it copies. It has to be a lasting object, not a temporary, because
// the face keeps only a reference to its layout.
const KuaFu3v3OutFaceBase::Look ipadLook = onIpad(webLook);

constexpr Point phoneBack{20, 880}, webBack{880, 540};

}  // namespace

void KuaFu3v3OutFaceBase::initFace() {
    const Look& look = look_;
    const auto ground = addPicture(this, look.background);
    ground->setSize(look.backgroundSize.width > 0 ? look.backgroundSize.width : StageManager::stageWidth(),
                    look.backgroundSize.height > 0 ? look.backgroundSize.height : StageManager::stageHeight());
    content_ = add(make<Sprite>(), look.origin);
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        titles_[i] = content_->add(make<Sprite>(), look.titleAt);
        addPicture(titles_[i], look.titles[i]);
        titles_[i]->setVisible(i == DIAN_FENG_DUI_JUE);
    }
    ruleGround_ = addPicture(content_, look.ruleGround, look.ruleAt);
    ruleText = addLabel(content_, "", look.ruleText,
                        {.size = look.textSize, .color = 0xFFFFFF, .multiline = true, .markup = true});
    const ButtonOptions button{.skin = look.buttonSkin};
    rulesButton = content_->add(Button::create(tr(20218), {this, [] { SummitpkCGMessage::CG_DETAIL_RULE(); }}, button),
                                look.rules);          // Rules
    signUp = content_->add(Button::create(tr(20219),  // Register
                                          {this,
                                           [this] {
                                               // Read at the click, not when the button is made, so
                                               // one button serves both states that setRuleInfo
                                               // sets.
                                               if (registered_) return SummitpkCGMessage::CG_APPLAY_GAME_TEAM();
                                               SummitpkCGMessage::CG_APPLAY_GAME();
                                           }},
                                          button),
                           look.signUp);  // Register
    // Hidden until setRuleInfo says otherwise, and before placeRuleBox, which reads this
    // visibility to place the Rules button.
    signUp->setVisible(false);
    placeRuleBox();
    sectionGround_ = content_->add(make<Sprite>(), look.sectionAt);
    addPicture(sectionGround_, look.sectionGround);
    separator_ = content_->add(make<Sprite>(), {0, look.separatorY});
    separator_->add(make<Shape>())->graphics().beginFill(0xFFE08A, 0.6).drawRect(look.sectionAt.x, 0, 600, 2).endFill();
    teams_ = content_->add(make<KuaFuArmyListPanel>(), look.sectionAt);
    myTeam_ = content_->add(make<KuaFuMyArmyPanel>(), look.sectionAt);
    reports_ = content_->add(make<KuaFuBattleReportPanel>(), look.sectionAt);
    // On the phone top3At equals ruleAt, so this section covers the rule box and must be added
    // after it. On the web it takes the sections' place and leaves the rule box in view.
    top3_ = content_->add(make<KuaFuTop3Panel>(), look.top3At);
    hideSections();
    addBack();
}

void KuaFu3v3OutFaceBase::setRuleInfo(const KuaFuRuleInfo& info) {
    ruleText->setMarkup(info.rules);  // the server's mark-up
    signUp->setVisible(info.signUp != 0);
    // A value of 0 makes this true as well, which has no effect while the button is hidden.
    registered_ = info.signUp != 1;
    if (info.signUp != 0) signUp->setLabel(tr(registered_ ? 20220 : 20219));  // Registered, Register
    // Comes last, since the layout depends on the new text and on whether the sign-up button
    // shows.
    placeRuleBox();
}

/// The rule's text stands in the middle of the box's height (on the web a rule of one line; a longer one stands
/// higher, at the top), and the Rules button in the middle of the box's right end when it is alone there, above the
/// sign-up button otherwise.
void KuaFu3v3OutFaceBase::placeRuleBox() {
    const Rect& room = look_.ruleText;
    ruleText->setHeight(room.height);  // measured in its whole room, not shrunk to a shorter rule's
    const double middle = look_.ruleAt.y + ruleGround_->height() / 2;
    const bool centred = look_.centresWrappedRule || ruleText->numLines() <= 1;
    // On the phone, with a ground 160 high, the middle is 110 + 80 = 190. A text 60 high then
    // starts at 160 and gets the height 244 - 160 = 84, so it still ends with its room. One 200
    // high would start at 90 and is held at 124.
    const double top = centred ? std::max(room.y, middle - ruleText->textHeight() / 2) : room.y;
    ruleText->setY(top);
    ruleText->setHeight(room.bottom() - top);
    rulesButton->setY(signUp->visible() ? look_.rules.y : middle - rulesButton->height() / 2);
}

void KuaFu3v3OutFaceBase::setTeamList(const KuaFuTeamList& list) {
    show(teams_, DIAN_FENG_DUI_JUE);
    teams_->setArmyListData(list);
}

void KuaFu3v3OutFaceBase::setMyTeamList(const KuaFuOwnTeam& team) {
    show(myTeam_, DIAN_FENG_DUI_JUE);
    myTeam_->setMyArmyData(team);
}

void KuaFu3v3OutFaceBase::setBattleReportList(const KuaFuReportList& list) {
    show(reports_, DIAN_FENG_DUI_JUE);
    reports_->setReportData(list);
}

void KuaFu3v3OutFaceBase::setTop3List(const KuaFuTop3& top) {
    // The one section under this title; the other three share DIAN_FENG_DUI_JUE.
    show(top3_, DIAN_FENG_WANG_ZUO);
    top3_->setTop3Data(top);
}

// Leaves exactly one section visible. It touches nodes that initFace makes, so no list method may
// run before that.
void KuaFu3v3OutFaceBase::show(Node* section, Title title) {
    hideSections();
    title_ = title;
    for (std::size_t i = 0; i < titles_.size(); ++i) titles_[i]->setVisible(int(i) == title);
    const bool top3 = section == top3_.get();
    separator_->setVisible(!top3);
    // Only a layout with backdropFollowsTop3 loses the ground here; on the web it stays behind the
    // top three. Any other section brings it back.
    sectionGround_->setVisible(!(top3 && look_.backdropFollowsTop3));
    section->setVisible(true);
}

void KuaFu3v3OutFaceBase::hideSections() {
    // The element type is spelled out because the four Refs differ in type and a bare braced list
    // could not deduce one.
    for (Node* section : std::initializer_list<Node*>{teams_, myTeam_, reports_, top3_}) section->setVisible(false);
}

// Hides the sections only: title, separator and ground keep their last state until the next list
// method calls show().
void KuaFu3v3OutFaceBase::goBack() {
    Doors::home();
    hideSections();
}

KuaFu3v3OutFace::KuaFu3v3OutFace() : KuaFu3v3OutFaceBase(phoneLook) {}

void KuaFu3v3OutFace::initFace() {
    KuaFu3v3OutFaceBase::initFace();
    GameConfig::resetRect(this);
    showFaceUpDown();
}

void KuaFu3v3OutFace::addBack() {
    showBackBtn({this, [this] { goBack(); }})->setPosition(phoneBack.x, phoneBack.y);
}

WebKuaFu3v3OutFace::WebKuaFu3v3OutFace() : KuaFu3v3OutFaceBase(pickByTablet(ipadLook, webLook)) {}

void WebKuaFu3v3OutFace::addBack() {
    const auto strip = addPicture(this, "webCeoBattleFaceDownBtnBg", webBack);
    backBtn = add(Button::create(tr(20217), {this, [this] { goBack(); }}, {.skin = webLook.buttonSkin}));  // Back
    // Centres the button on the strip, so it needs the sizes of both: a strip 100 by 40 at (880,
    // 540) puts a button 80 by 30 at (890, 545).
    backBtn->setPosition(strip->x() + (strip->width() - backBtn->width()) / 2,
                         strip->y() + (strip->height() - backBtn->height()) / 2);
}

// Takes the chat over unless it already belongs to this face, so showing the face again does not
// show the chat a second time. Without a chat panel nothing happens.
void WebKuaFu3v3OutFace::afterShow() {
    KuaFu3v3OutFaceBase::afterShow();
    const auto chat = ChatManager::getInstance()->chatPanel;
    if (!chat || chat->container == this) return;
    chat->container = this;
    chat->show(0, 0);
}
