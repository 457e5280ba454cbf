#pragma once

#include <deque>

#include "view/hud/functions/PhoneFunctionBar.h"

class MainSceneUpBtnItemPage;
class ScaleBitmap;
class ViewScrollHolder;

/// The phone's upper bar: a panel of buttons by rising number, which turns into swiped pages beyond twelve.
class MainSceneUpButtonUI final : public PhoneFunctionBar {
public:
    static constexpr int PAGE_BTNS = 12;
    static constexpr double barWidth = 522;
    static inline Weak<MainSceneUpButtonUI> ins;

    MainSceneUpButtonUI();
    ~MainSceneUpButtonUI() override;

    /// Functions arrive one after another, each on the page that shows it.
    void insertUpButton(const OpenedFuncInfoData* function);
    void delOneButton(const OpenedFuncInfoData& function);
    /// Turns to the page of a button, and says whether it had to.
    bool turnTo(const Button* button);

private:
    void build() override;
    std::vector<Ref<Button>> sortedButtons() const;
    void layOut();
    void playArrival();
    void endArrival();

    Ref<ScaleBitmap> background_;
    Ref<ViewScrollHolder> pager_;
    std::vector<Ref<MainSceneUpBtnItemPage>> pages_;
    Entry awaitingPage_;
    bool arriving_ = false;
    std::deque<Ref<const OpenedFuncInfoData>> waiting_;
};
