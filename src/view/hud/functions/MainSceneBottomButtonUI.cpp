/*
 * Shows the lower bar as a scrolling row in which each opened number holds a slot, the highest at
 * the left. numbers_ decides the slots, and layOut() places the buttons from it, so it has to run
 * after a change to the set. insertDownButton() adds a number, scrolls to it and presents its
 * button.
 */
#include "view/hud/functions/MainSceneBottomButtonUI.h"

#include "components/Scroller.h"
#include "view/common/Labels.h"

namespace {

constexpr Point backgroundPlace{0, 36}, leftArrowPlace{3, 56}, rightArrowPlace{604, 56};
constexpr Rect window{48, -40, 544, 170};
constexpr double buttonY = 50, flightTargetY = 30;

}  // namespace

MainSceneBottomButtonUI::MainSceneBottomButtonUI() : PhoneFunctionBar(Bar::Lower) { ins = this; }

void MainSceneBottomButtonUI::build() {
    PhoneFunctionBar::build();
    addPicture(this, "mainUI_buttom", backgroundPlace);
    add(Button::create("", {this, &MainSceneBottomButtonUI::stepLeft}, {.skin = "commonLeftArrow", .index = 1}),
        leftArrowPlace);
    add(Button::create("", {this, &MainSceneBottomButtonUI::stepRight}, {.skin = "commonRightArrow", .index = 1}),
        rightArrowPlace);
    row_ = make<Sprite>();
    scroller_ = add(make<Scroller>(window.size(), DirectionType::HORIZOTAL, row_), window.topLeft());

    for (const auto& function : openedFunctions()) {
        numbers_.insert(function->num);
        // Numbers rise through this loop, so adding at index 0 gives the children the slots'
        // left-to-right order.
        if (Button* button = makeButton(function)) row_->addChildAt(button, 0);
    }
    layOut();
    // Needs the bag button, so it comes after the loop that makes it.
    refreshBagFull();
}

// Counts the numbers above this one, which need not be in the set itself: with {3, 7, 19}, 19 has
// slot 0, 7 has slot 1, and a new 5 would get slot 2.
int MainSceneBottomButtonUI::slotOf(int number) const {
    return int(std::distance(numbers_.upper_bound(number), numbers_.end()));
}

void MainSceneBottomButtonUI::layOut() {
    for (const auto& [button, function] : allButtons()) button->setPosition(slotOf(function->num) * slotWidth, buttonY);
    scroller_->update();
}

/// Brings the slot before a new one into view.
int MainSceneBottomButtonUI::scrollPositionToShow(int newSlot) const {
    const int before = newSlot - 1, first = firstShownSlot();
    if (int(numbers_.size()) < SHOW_NUMS || before < 0 || (before == 0 && numbers_.contains(lastLowerNumber))) return 0;
    // With slot 0 first in view and a new slot 6, the slot before is 5, past the four shown; the
    // result is (6 - 4) * 112 = 224, which shows slots 2 to 5.
    if (before >= first + SHOW_NUMS) return (newSlot - SHOW_NUMS) * slotWidth;
    return before < first ? newSlot * slotWidth : getScrollPosition();
}

void MainSceneBottomButtonUI::insertDownButton(const OpenedFuncInfoData* function) {
    // The scroll position is worked out from the slots as they are before the new number joins the
    // set.
    const int slot = slotOf(function->num), position = scrollPositionToShow(slot);
    if (!numbers_.insert(function->num).second) return;
    Button* button = makeButton(function);
    if (button) row_->addChild(button);
    layOut();
    setScrollPosition(position);
    if (button) present(button, function, {x() + window.x + slot * slotWidth, y() + flightTargetY});
}

int MainSceneBottomButtonUI::getScrollPosition() const { return toInt(scroller_->horizontalScrollPosition()); }
void MainSceneBottomButtonUI::setScrollPosition(int position) { scroller_->setHorizontalScrollPosition(position); }

// firstShownSlot() rounds down: from position 300 it is slot 2, so a step goes to slot 1 at 112.
void MainSceneBottomButtonUI::stepLeft() { setScrollPosition(std::max(0, firstShownSlot() - 1) * slotWidth); }

void MainSceneBottomButtonUI::stepRight() {
    const int first = firstShownSlot();
    if (first + SHOW_NUMS + 1 < int(numbers_.size())) setScrollPosition((first + 1) * slotWidth);
}
