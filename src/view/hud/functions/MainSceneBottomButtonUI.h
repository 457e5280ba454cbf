#pragma once

#include <set>

#include "view/hud/functions/PhoneFunctionBar.h"

class Scroller;

/// The phone's lower bar: a scrolling row of buttons by falling number.
class MainSceneBottomButtonUI final : public PhoneFunctionBar {
public:
    static constexpr int SHOW_NUMS = 4;  // slots that show whole
    static constexpr int slotWidth = 112;
    static constexpr double barHeight = 120;
    static inline Weak<MainSceneBottomButtonUI> ins;

    MainSceneBottomButtonUI();

    void insertDownButton(const OpenedFuncInfoData* function);
    int getScrollPosition() const;
    void setScrollPosition(int position);

private:
    void build() override;
    int slotOf(int number) const;
    int firstShownSlot() const { return getScrollPosition() / slotWidth; }
    int scrollPositionToShow(int newSlot) const;
    void layOut();
    void stepLeft();
    void stepRight();

    std::set<int> numbers_;  // each has a slot, with or without a button
    Ref<Sprite> row_;
    Ref<Scroller> scroller_;
};
