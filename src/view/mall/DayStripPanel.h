#pragma once

#include "components/Button.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "shell/NResponder.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/lists/RowList.h"

/// Where a window of days puts them, and the size of its texts, which stand in a plain field's black.
struct DayStripLook {
    const char* background;
    RowLook days;
    Point daysPlace;
    int textSize;
    bool raisesDataGot;  // each fill of the days tells the tutorial
    bool stepArrows;     // arrows beside the strip move it by one day
    Point leftArrow, rightArrow;
};

/// The strips of each tree, before their days are placed.
inline constexpr DayStripLook phoneDayStrip{.background = "panel520_660Bg",
                                            .days = {},
                                            .daysPlace = {},
                                            .textSize = 20,
                                            .raisesDataGot = true,
                                            .stepArrows = false,
                                            .leftArrow = {},
                                            .rightArrow = {}};
inline constexpr DayStripLook tabletDayStrip{.background = "web760_460PanelBg",
                                             .days = {},
                                             .daysPlace = {},
                                             .textSize = 14,
                                             .raisesDataGot = false,
                                             .stepArrows = true,
                                             .leftArrow = {4, 0},
                                             .rightArrow = {736, 0}};

/// A strip of days `step` apart in a window of `view` at `place`, and its arrows, if it has them, at the height
/// `arrows`.
constexpr DayStripLook placed(DayStripLook look, Point step, Size view, Point place, double arrows = 0) {
    look.days.step = step;
    look.days.view = view;
    look.daysPlace = place;
    look.leftArrow.y = look.rightArrow.y = arrows;
    return look;
}

/// A window of the days of a login cycle, the sign-in's or the login packs': its texts above a strip of days, one
/// `Day` row each, and on the tablet the arrows that move the strip by a day. The server sends the days whenever they
/// change; the window asks for nothing.
template <class Day>
class DayStripPanel : public BasePanel {
public:
    using Look = DayStripLook;

protected:
    DayStripPanel(PanelType type, int titleId, Look&&) = delete;
    DayStripPanel(PanelType type, int titleId, const Look& look)
        : BasePanel(type, false), titleId_(titleId), strip_(look) {}

    /// The texts above the strip.
    virtual void addHead() = 0;
    virtual Ref<Day> makeDay() = 0;
    virtual void fillDay(Day& day, int index) = 0;

    void showDays(int count) { dayList_->setCount(count); }
    /// Empty before the first days.
    Ref<Button> firstDayButton() const {
        const Day* first = dayList_->row(0);
        return first ? first->getBtn() : nullptr;
    }

private:
    void initPanel() final {
        const Look& look = strip_;
        initBackground(look.background);
        setTitle(tr(titleId_));
        showCloseBtn();
        addHead();
        dayList_ = add(RowList<Day>::create(look.days, {.make = {this, [this] { return makeDay(); }},
                                                        .fill = {this, [this](Day& day, int i) { fillDay(day, i); }},
                                                        .filled = {this, &DayStripPanel::filled}}),
                       look.daysPlace);
        if (look.stepArrows) {
            add(Button::create("", {this, [this] { stepDays(-1); }}, {.skin = "webLeftArrow", .index = 1}),
                look.leftArrow);
            add(Button::create("", {this, [this] { stepDays(1); }}, {.skin = "webRightArrow", .index = 2}),
                look.rightArrow);
        }
    }

    void stepDays(int by) {
        Scroller* strip = dayList_->scroller();
        strip->setHorizontalScrollPosition(strip->horizontalScrollPosition() + by * strip_.days.step.x);
    }

    void filled() {
        if (strip_.raisesDataGot) NResponder::dispatch(ApplicationCMD::DATA_GOT);
    }

    const int titleId_;
    const Look& strip_;
    Ref<RowList<Day>> dayList_;
};
