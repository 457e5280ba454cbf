/*
 * Drives one button of the bracket whose look and action follow the pairing's status. setValue and
 * setIdx give it its half and its place, setData stores the status in state_ and picks the skin,
 * and opHandler reads state_ and pair_ when the button is pressed. The button is hidden until
 * setData brings a pairing with a status to show.
 */
#include "view/contest/CEOBattleOperation.h"

#include "components/ButtonWithTips.h"
#include "components/Pick.h"
#include "net/message/c2s/CeowarCGMessage.h"
#include "shell/GameConfig.h"
#include "view/contest/ContestRequests.h"
#include "view/contest/ContestTexts.h"

namespace {

constexpr int tipsWidth = 200;

constexpr CEOBattleOperation::Look phoneLook{
    .bet = "ceoBattleDoBet", .look = "ceoBattleLookBattle", .beted = "ceoBattleBeted", .lookLeft = 15, .lookRight = 10};
constexpr CEOBattleOperation::Look tabletLook{.bet = "webCeoBattleDoBet",
                                              .look = "webCeoBattleLookBattle",
                                              .beted = "webCeoBattleBeted",
                                              .lookLeft = 15,
                                              .lookRight = 15};

const CEOBattleOperation::Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void CEOBattleOperation::build() {
    button_ = add(Button::create<ButtonWithTips>("", {this, &CEOBattleOperation::opHandler}, {.skin = look().bet}));
    button_->tipsWidth = tipsWidth;
    setVisible(false);
}

void CEOBattleOperation::setValue(bool isLeft, int) { isLeft_ = isLeft; }

void CEOBattleOperation::setData(const NodeRecord* record) {
    using namespace CEOBattleModel;
    const Look& style = look();
    // The button is used again for each new record, so the bet message of an earlier status is
    // removed before the branches below, and the one for OP_TYPE_NOT_BET sets it anew.
    button_->tipsMsgInfo.clear();
    if (!record || !record->pairing) return setVisible(false);
    state_ = record->pairing->btnStatus;
    // state_ is stored before this test, so state() reports these three statuses too, although the
    // button is hidden.
    if (state_ == OP_TYPE_NO || state_ == OP_TYPE_NOT_BET_NO || state_ == OP_TYPE_NO_PEOPLE) return setVisible(false);
    setVisible(true);
    // Undoes the shift that OP_TYPE_LOOK_BATTLE gives below, or the next skin would stand 10 or 15
    // off its place.
    button_->setX(0);
    if (state_ == OP_TYPE_LOOK_BATTLE) {
        button_->setSkinClass(style.look);
        button_->setX(isLeft_ ? style.lookLeft : style.lookRight);
    } else if (state_ == OP_TYPE_NOT_BET) {
        button_->setSkinClass(style.beted);
        button_->tipsMsgInfo = ContestTexts::getBetInfoStr(true);
    } else {
        button_->setSkinClass(style.bet);
    }
}

// Two statuses lead to a request. With OP_TYPE_NOT_BET the press sends nothing from here, and the
// button just carries its message.
void CEOBattleOperation::opHandler() {
    using namespace CEOBattleModel;
    const auto [gameType, index] = pair_;
    if (state_ == OP_TYPE_LOOK_BATTLE) {
        ContestRequests::askPairing({mainPanelData.warType, gameType, index});
    } else if (state_ == OP_TYPE_BET) {
        // The bet request takes the step from mainPanelData, whereas the request for the games
        // takes the game type from this button's own pair.
        CeowarCGMessage::CG_CEOWAR_GET_BET_PANEL(mainPanelData.warType, mainPanelData.stageStep, index);
    }
}
