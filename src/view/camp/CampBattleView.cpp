/*
 * Builds the part of the camp war that both trees show and keeps it in step with the war. The
 * layout comes first; follow then subscribes to the model and the bus and draws what is already
 * known, so the fields must exist before it runs. Taps send requests to the server, and the
 * figures change when news comes back through the model or the bus. The auto-join choice lives in
 * two places, the check box and the activities' model, and stopAuto is the step that clears both.
 */
#include "view/camp/CampBattleView.h"

#include <algorithm>

#include "components/ButtonWithEffect.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "model/CampWarModel.h"
#include "net/message/c2s/CampwarCGMessage.h"
#include "platform/text/TextField.h"
#include "shell/NResponder.h"
#include "shell/events/CampEvents.h"
#include "utils/StringUtil.h"
#include "utils/TimeString.h"
#include "view/camp/CampWar.h"
#include "view/camp/CampWarChoice.h"
#include "view/common/Labels.h"

namespace {

constexpr int oneKeyTip = 7685;
// Values of the standing's camp; 0 stands for no faction, and a number beyond these gives an empty
// faction line.
constexpr int noble = 1, royal = 2;

}  // namespace

// The view keeps a reference to look, not a copy, so the caller's Look must outlive it. The
// countdown's second callback empties the line, which tick leaves alone at zero.
CampBattleView::CampBattleView(const Look& look, Callback<bool()> leaves)
    : look_(look),
      leaves_(std::move(leaves)),
      countdown_({this, &CampBattleView::tick}, {this, [this] { endTime->setText(""); }}) {}

void CampBattleView::build() {
    const Look& look = look_;
    endTime = addLabel(this, "", look.endTime,
                       {.size = look.textSize, .color = look.endTimeInk, .align = look.endTimeAlign, .markup = true});
    addPicture(this, look.streaksEmblem, look.streaksEmblemAt);
    ranks = add(look.makeRanks(*this), look.ranksAt);
    addFrame(this, look.recordsFrame, look.recordsBox);
    records = add(look.makeRecords(), look.recordsAt);
    // The box's own look, at a size of the tree's where it has one.
    const auto labelled = [&look](CheckBox& box, std::string_view text) {
        look.checkSize != 0 ? box.setLabel(text, look.checkSize) : box.setLabel(text);
    };
    allReports = add(CheckBox::create({.index = 0, .inGroup = true}), look.allReports);
    labelled(*allReports, tr("camp_war_all_zhan_bao"));  // All reports
    personalReports = add(CheckBox::create({.index = 1, .inGroup = true}), look.personalReports);
    labelled(*personalReports, tr("camp_war_self_zhan_bao"));  // Personal report
    choice_.setItemList(std::vector{allReports, personalReports});
    // The first list is chosen before showList is connected, so this choice does not run it;
    // follow draws the records for the first time.
    choice_.setSelectedIndex(0);
    choice_.selectedIndexSet.connect(this, &CampBattleView::showList);
    battleAutomatic =
        add(CheckBox::create<CheckBoxWithDelay>({.radio = false}, {this, &CampBattleView::autoTapped}), look.automatic);
    labelled(*battleAutomatic, tr("camp_war_auto_battle"));  // Auto-join
    battleAutomatic->setVisible(false);
    // The standing's labels and buttons must be there before follow, which draws into them at
    // once.
    addStanding();
    follow();
}

void CampBattleView::addStanding() {
    const Look& look = look_;
    addFrame(this, look.standingFrame, look.standingBox);
    // Without a box the label is not made and faction stays null, which drawStanding checks before
    // it writes.
    if (!look.faction.empty())
        faction = addLabel(this, "", look.faction, {.size = look.lineSize, .color = look.factionInk});
    const Label card{.size = look.textSize, .color = look.standingInk};
    mostKill = addLabel(this, "", look.mostKill, card);
    currentKill = addLabel(this, "", look.currentKill, card);
    wins = addLabel(this, "", look.wins, card);
    losses = addLabel(this, "", look.losses, card);
    encourage = addLabel(this, "", look.encourage, {.size = look.lineSize, .color = look.encourageInk});
    honorItem_ = add(make<MoneyItem>(MoneyKind::Prestige, look.money), look.honor);
    goldItem_ = add(make<MoneyItem>(MoneyKind::Experience, look.money), look.gold);
    // 1-key Inspire
    inspire =
        add(Button::create<ButtonWithTips>(tr(20127), {this, [] { CampwarCGMessage::CG_CAMPWAR_ONEKEY_ENCOURAGE(); }},
                                           {.skin = look.inspireSkin, .index = look.inspireIndex}),
            look.inspire);
    inspire->tipsId = oneKeyTip;
    inspire->tipsWidth = look.inspireTipWidth;
    battleStart = add(Button::create<ButtonWithEffect>(tr("camp_war_can_zhan"), {this, &CampBattleView::join},
                                                       {.skin = look.joinSkin, .index = look.joinIndex}),
                      look.join);
    battleStart->effectFlag = ButtonWithEffect::CAMP_WAR;
    // Stop takes the same place as start. CampWar::drawStanding shows one of the two, and until a
    // standing is known stop stays hidden.
    battleStop = add(Button::create(tr("camp_war_stop_war"), {this, &CampBattleView::stopTapped},  // Stop
                                    {.skin = look.stopSkin, .index = look.stopIndex}),
                     look.join);
    battleStop->setVisible(false);
}

/// The model's news, also while the screen is hidden, and what it holds already.
void CampBattleView::follow() {
    const CampWarModel* war = CampWarModel::getInstance();
    war->standingChanged.connect(this, &CampBattleView::drawStanding);
    war->leadersChanged.connect(this, &CampBattleView::drawLeaders);
    war->recordsChanged.connect(this, &CampBattleView::redrawRecords);
    war->warEnded.connect(this, [this] { battleAutomatic->setSelected(false); });  // the lists went with the model's
    NResponder::add(ApplicationCMD::CAMP_WAR_AUTO_JOIN, this, &CampBattleView::setAutoBattleState);
    NResponder::add(ApplicationCMD::CAMP_WAR_INSPIRE, this, &CampBattleView::inspired);
    NResponder::add(ApplicationCMD::CAMP_WAR_CLOSED, this, &CampBattleView::closedByServer);
    drawStanding();
    drawLeaders();
    redrawRecords();
}

void CampBattleView::join() { CampwarCGMessage::CG_CAMPWAR_JOIN(); }

void CampBattleView::drawStanding() {
    const auto* standing =
        CampWar::drawStanding({countdown_, *endTime, *battleStop, *battleStart, *mostKill, *currentKill, *wins, *losses,
                               *encourage, *honorItem_, *goldItem_, *inspire, *battleAutomatic});
    if (!standing || !faction) return;
    faction->setText(standing->camp == 0       ? tr(20129)  // Faction: None
                     : standing->camp == noble ? tr("camp_war_ming_men")
                     : standing->camp == royal ? tr("camp_war_wang_zu")
                                               : "");
}

void CampBattleView::tick(int secondsLeft) {
    // The translated text has to leave a font tag open, as the closing tag is added here after the
    // time.
    if (secondsLeft > 0)
        endTime->setMarkup(tr(look_.endTimeText) + TimeString::getMinuteTimeFormat(secondsLeft) + "</font>");
}

// Clears the stored choice together with the box; with the box alone, the model would still hold
// automatic battle as chosen.
void CampBattleView::stopAuto() {
    ActivityModelLocator::CampWarChoice().stopAutoBattle();
    battleAutomatic->setSelected(false);
}

void CampBattleView::stopTapped() {
    CampwarCGMessage::CG_CAMPWAR_STOP();
    stopAuto();
}

// State 1 sends a join request at once and ticks the box; another state, such as 0, clears the box
// and sends no join.
void CampBattleView::setAutoBattleState(int state) {
    if (state == 1) join();
    battleAutomatic->setSelected(state == 1);
}

// Redraws just the two parts an inspire answer carries. A rate of 15 reads "Inspiration +15%", and
// a diamondEncourageUsed of 1 disables the button.
void CampBattleView::inspired(const gc::GC_CAMPWAR_ENCOURAGE& inspireRate) {
    encourage->setText(StringUtil::format(tr("camp_war_guwu_pecent"), inspireRate.encourageRate));  // Inspiration +{0}%
    inspire->setEnable(inspireRate.diamondEncourageUsed != 1);
}

void CampBattleView::drawLeaders() {
    // The rows look their leaders up by index, so the count must not pass the model's list: 3
    // leaders give 3 rows, and 60 with a ranksLength of 50 give 50.
    ranks->setCount(int(std::min(CampWarModel::getInstance()->leaders().size(), look_.ranksLength)));
}

int CampBattleView::shownRecords() const {
    return int(std::min(CampWarModel::getInstance()->records(currentCampRecordsType_).size(), look_.recordsLength));
}

// The type is the index of the chosen check box, 0 or 1, which is also the number of the model's
// list.
void CampBattleView::showList(int type) {
    currentCampRecordsType_ = type;
    redrawRecords();
}

void CampBattleView::redrawRecords() { records->show(currentCampRecordsType_, shownRecords()); }

void CampBattleView::autoTapped() {
    if (battleAutomatic->selected()) return CampwarCGMessage::CG_CAMPWAR_AUTO_JOIN();
    ActivityModelLocator::CampWarChoice().stopAutoBattle();
}

void CampBattleView::leave() {
    CampwarCGMessage::CG_CLOSE_CAMPWAR_PANEL();
    stopAuto();
}

void CampBattleView::closedByServer() {
    // Asking leaves_ also closes a screen that is on view. Auto-join stops in that case and stays
    // as it was when the screen was hidden.
    if (leaves_()) stopAuto();
}

void CampBattleView::clear() {
    // The count stops first, so that no later tick writes a time back into the emptied line.
    countdown_.stopCountDown();
    endTime->setText("");
    battleAutomatic->setSelected(false);
}
