/*
 * Arranges functions and reward buttons in one run of cells, so a function gained or lost shifts
 * the rewards behind it. Insertions and deletions change numbers_ first; makeRoom then tweens the
 * buttons towards their new cells, and one delayed call ends the moves by setting the rewards in
 * their exact places and letting queued insertions in. While function buttons move, busy_ holds
 * further insertions back, but deletions go through at once.
 */
#include "view/hud/functions/WebMainSceneUpButtonList.h"

#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "platform/Tween.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/HudEvents.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/tutorial/WebCoredGuideManager.h"
#include "view/hud/PlayerHudSteps.h"

namespace {

constexpr double moveTime = 1.5;  // seconds
constexpr double presentDrop = 7;
constexpr Point pointerOffset{-150, 20};
constexpr int pointerTextY = 6;

using enum Prize;
constexpr Prize presents[] = {Online,         LoginPack,    Boss,      CeoBattle, CeoKuaFu,
                              CeoConsolation, CommonActive, Battle3v3, KuaFu3v3,  RechargeActivity};

}  // namespace

WebMainSceneUpButtonList::WebMainSceneUpButtonList(const Grid& grid) : WebFunctionList(Bar::Upper), grid_(grid) {
    ins = this;
}

void WebMainSceneUpButtonList::build() {
    WebFunctionList::build();
    using namespace ApplicationCMD;
    NResponder::add(GAMESCENE_ADD_FUNCTIONBUTTON, this, [this](bool direct) { takeNext(direct); });
    NResponder::add(GAMESCENE_DELETE_FUNCTIONBUTTON, this, &WebMainSceneUpButtonList::delOneButton);
    NResponder::add(CORED_GUIDE_CHANGE, this, [this](int kind) {
        if (kind == GuideType::GUIDE_TAN_PAN) pointAtNegotiation();
    });
    prizes_->changed.connect(this, &WebMainSceneUpButtonList::setPresentBtnsPos);
}

void WebMainSceneUpButtonList::showUpMainButton() {
    for (const auto& function : openedFunctions()) addFunction(function);
    if (normBattleBtn()) addChild(normBattleBtn());
    for (const Prize prize : presents) prizes_->fill(prize, this);
    refreshActivityGlow();
}

Point WebMainSceneUpButtonList::cellPlace(int cell) const {
    // With a width of 650 and cells 65 wide there are 10 columns; cell 12 is then the third from
    // the right in the second row, at x = (10 - 1 - 2) * 65 = 455. The width must hold at least
    // one cell, or the division is by zero.
    const int columns = grid_.conWidth / grid_.gapsWidth;
    return {double((columns - 1 - cell % columns) * grid_.gapsWidth), double(cell / columns * grid_.gapsHeight)};
}

void WebMainSceneUpButtonList::insert(const OpenedFuncInfoData* function, bool direct) {
    if (busy_) return waiting_.push_back({function, direct});
    Button* button = addFunction(function);
    if (normBattleBtn()) addChild(normBattleBtn());
    // The new button already rests at its cell, so makeRoom leaves it alone; called after flyIn,
    // it would replace the flight.
    makeRoom(1);
    button && !direct ? flyIn(button, function, moveTime) : announceNext();
}

void WebMainSceneUpButtonList::delOneButton(const OpenedFuncInfoData& function) {
    // A number that holds no cell is ignored, so a repeated deletion cannot close the cells up
    // twice.
    if (!inRangeOf(Bar::Upper, function.num) || numbers_.erase(function.num) == 0) return;
    removeButton(function.num);
    PlayerDataLocator::HudSteps().delOneOpenMainButton(&function);
    checkNewButtonInfo(function.id);
    makeRoom(-1);
}

/// Moves everything to its new cell. A present that changes its row fades out of the old one.
void WebMainSceneUpButtonList::makeRoom(int cellsGained) {
    // Only moving function buttons make the list busy; rewards that move alone do not hold
    // insertions back.
    if (moveToCells(moveTime)) busy_ = true;
    if (normBattleBtn() && Tween::isTweening(normBattleBtn()) &&
        WebCoredGuideManager::getInstance()->index() == GuideType::GUIDE_TAN_PAN) {
        pointAtNegotiation();
    }
    int position = 0;
    for (IPrizeButton* present : prizes_->shown()) {
        // With 10 columns and 9 functions the first reward is in cell 9, at the left end of the
        // top row. A tenth function sends it to cell 10, so it fades while moving one more cell to
        // the left, and endMoves shows it again in the row below.
        const bool wraps = presentPlace(position++).y != present->y();
        Tween::to(present, moveTime)
            .x(present->x() - cellsGained * grid_.gapsWidth)
            .alpha(wraps ? 0 : 1)
            .ease(Ease::backOut);
    }
    // Changes in quick succession share one end, counted from the last of them.
    if (moves_) moves_->kill();
    moves_ = &Tween::delayedCall(moveTime, {this, &WebMainSceneUpButtonList::endMoves});
}

void WebMainSceneUpButtonList::endMoves() {
    setPresentBtnsPos();
    // Cleared before the loop, or insert would put each function back into the queue. The loop
    // stops as soon as an insertion sets buttons moving, and the rest wait for the next end.
    busy_ = false;
    while (!busy_ && !waiting_.empty()) {
        const auto [function, direct] = waiting_.front();
        waiting_.pop_front();
        insert(function, direct);
    }
}

Point WebMainSceneUpButtonList::presentPlace(int position) const {
    return cellPlace(int(numbers_.size()) + position) + Point{0, presentDrop};
}

void WebMainSceneUpButtonList::setPresentBtnsPos() {
    int position = 0;
    for (IPrizeButton* present : prizes_->shown()) {
        // A tween still running would pull the reward away from the place set here.
        Tween::killTweensOf(present);
        present->setAlpha(1);
        present->setPosition(presentPlace(position++));
    }
}

void WebMainSceneUpButtonList::pointAtNegotiation() {
    const Ref<const CompanyModel> company = CompanyModelLocator::getInstance()->getCompanyModel();
    if (!isCurrent() || !company || company->level != 1) return;
    for (const Entry& entry : allButtons()) {
        if (entry.info->id != MainFuncButtonType::MISSION_MAP) continue;
        // Taken from the cell and not from the button, so the pointer goes to where the button
        // will rest even while it moves.
        const Point place = placeOf(entry.info->num) + pointerOffset;
        WebCoredGuideManager* guide = WebCoredGuideManager::getInstance();
        guide->showCoredGuidePanel(GuideType::GUIDE_TAN_PAN, true, this, tr("click_to_battle"), place.x, place.y);
        guide->setYPos(pointerTextY);
    }
}
