/*
 * Keeps a bar's function buttons in cells ordered by number and reveals newly opened functions one
 * at a time. An announcement leads from the window through the flash to takeNext, which moves the
 * front function from the waiting queue to the opened ones and hands it to the subclass's insert.
 * The subclass makes room and starts the flight, and the landing shows the hint and announces the
 * next function. The lists share one queue, so announce and takeNext first ask nextIsMine.
 */
#include "view/hud/functions/WebFunctionList.h"

#include "model/GuideModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "platform/Tween.h"
#include "shell/StageManager.h"
#include "shell/events/HudEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/NewFunctionEffect.h"
#include "view/common/tutorial/WebNewButtonInfo.h"
#include "view/contracts/INewFunctionPanel.h"
#include "view/hud/PlayerHudSteps.h"

namespace {

constexpr double flightRise = 100;                           // a flight starts this far above the middle of the stage
constexpr Point hintBelow{-220, 70}, hintAbove{-220, -124};  // from the button

}  // namespace

WebFunctionList::WebFunctionList(Bar bar) : FunctionBar(bar, Look::tablet) {}

void WebFunctionList::build() {
    FunctionBar::build();
    NResponder::add(ApplicationCMD::GAMESCENE_ADD_NEW_FUNCTION, this, &WebFunctionList::announce);
}

WebFunctionList::~WebFunctionList() = default;

Point WebFunctionList::placeOf(int number) const {
    // The cell is the count of smaller numbers held: with 3, 7 and 12, number 7 gets cell 1, and
    // an added 5 would push it to cell 2.
    return cellPlace(int(std::distance(numbers_.begin(), numbers_.lower_bound(number))));
}

Button* WebFunctionList::addFunction(const OpenedFuncInfoData* function) {
    numbers_.insert(function->num);
    Button* button = buttonAt(function->num) ? nullptr : makeButton(function);
    if (button) add(Ref<Button>(button), placeOf(function->num));
    return button;
}

bool WebFunctionList::moveToCells(double seconds) {
    bool moves = false;
    for (const auto& [button, function] : allButtons()) {
        const Point place = placeOf(function->num);
        // A button can pass over its cell while a tween carries it elsewhere, so being there
        // counts only when nothing moves it.
        if (button->position() == place && !Tween::isTweening(button)) continue;
        Tween::to(button, seconds).position(place).ease(Ease::backOut).replace();
        moves = true;
    }
    return moves;
}

void WebFunctionList::flyIn(Button* button, const OpenedFuncInfoData* function, double seconds) {
    // The starting point is turned into the list's own coordinates: on a stage of 1000 by 600 with
    // the list at (100, 20), the flight starts at (400, 180).
    button->setPosition(Point{StageManager::stageWidth() / 2, StageManager::stageHeight() / 2 - flightRise} -
                        position());
    Tween::to(button, seconds).position(placeOf(function->num)).ease(Ease::backOut);
    // Not at the end of that move, which a removal may replace.
    const auto landed = [this, function = Ref<const OpenedFuncInfoData>(function)] {
        // The function may have been deleted during the flight; then there is no hint, but the
        // chain of announcements goes on.
        if (getButtonByData(*function)) showNewButtonInfo(*function);
        announceNext();
    };
    Tween::delayedCall(seconds, {this, landed});
}

bool WebFunctionList::nextIsMine() const {
    const auto& waiting = PlayerDataLocator::getInstance()->addOneMainButton();
    return isCurrent() && !waiting.empty() && inRangeOf(bar_, waiting.front()->num);
}

void WebFunctionList::announce() {
    if (!nextIsMine()) return;
    const auto flash = [this] {
        NewFunctionEffect::getInstance()->showNewFunctionEffect({this, [this] { takeNext(false); }});
    };
    if (const auto panel = Doors::shown<INewFunctionPanel>(PanelType::PANEL_NEWFUNCBTN)) panel->setData({this, flash});
}

void WebFunctionList::takeNext(bool direct) {
    // Asked again, since the queue or the current HUD may have changed while the window and the
    // flash ran.
    if (!nextIsMine()) return;
    PlayerDataLocator::HudSteps steps;
    // The function leaves the queue before insert, which may reach announceNext at once and would
    // otherwise announce the same function again.
    const Ref<OpenedFuncInfoData> function = steps.takeOneMainButton();
    steps.addOneOpenMainButton(function);
    insert(function, direct);
}

void WebFunctionList::announceNext() {
    if (PlayerDataLocator::getInstance()->getAddMainButtonLen() > 0) {
        NResponder::dispatch(ApplicationCMD::GAMESCENE_ADD_NEW_FUNCTION);
    }
}

void WebFunctionList::showNewButtonInfo(const OpenedFuncInfoData& function) {
    const bool upper = bar_ == Bar::Upper;
    if (!hint_) hint_ = make<WebNewButtonInfo>();
    add(hint_, placeOf(function.num) + (upper ? hintBelow : hintAbove));
    hint_->setData(function.id, upper ? WebNewButtonInfo::upperBar : WebNewButtonInfo::lowerBar, function.desc);
}

void WebFunctionList::removeNewButtonInfo() { removeChild(hint_); }

void WebFunctionList::checkNewButtonInfo(int functionId) {
    if (hint_ && hint_->currentButtonId() == functionId) removeNewButtonInfo();
}
