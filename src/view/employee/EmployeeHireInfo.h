#pragma once

#include <array>

#include "components/DeviceLook.h"
#include "components/RadioItemGroup.h"
#include "platform/display/Sprite.h"
#include "utils/CountDownTimer.h"
#include "utils/TextStyle.h"

class Button;
class CandidateCard;
class TextField;
namespace gc {
struct GC_EMPLOYEE_CAN_TRADE;
}

/// Up to three candidates, the ways to get others, and the time until others come for free. The time counts whether
/// or not the page or its window shows, also after the window has closed, and asks for the new candidates as it runs
/// out.
class HireInfoBase : public Sprite {
public:
    virtual void setData(const gc::GC_EMPLOYEE_CAN_TRADE& offer);
    /// Forgets the time of the last player's candidates.
    void forgetCount();

    std::vector<Ref<CandidateCard>> items;  // empty until the first offer
    Ref<Button> hireButton;

    struct Look {
        TextStyle::TextSize textSize;
        Point firstCard;
        double cardPitch;
        Rect countdown, vipStrip;
        Point hire, firstRefresh;
        double refreshPitch;
        std::array<int, 3> tipsWidths;
    };

protected:
    explicit HireInfoBase(const Look& look);
    void build() override;

    virtual Ref<CandidateCard> makeCard(int slot) const = 0;
    virtual void tick(int secondsLeft) = 0;
    virtual void timeUp() = 0;
    virtual void hireRequested() {}
    void showCountdown(const std::string& markup, int secondsLeft);

private:
    void addRefreshButtons();
    void addCards();
    void hire();

    Look look_;
    RadioItemGroup choice_;
    std::vector<int> sites_;  // the server's place number of each card's candidate
    Ref<CountDownTimer> countDown_;
    Ref<TextField> nextRefresh_;
};

/// The phone's hiring page, which asks for new candidates at the tick of 0 and again as its count ends.
class EmployeeHireInfo final : public HireInfoBase {
public:
    static inline Weak<EmployeeHireInfo> ins;
    EmployeeHireInfo();

private:
    Ref<CandidateCard> makeCard(int slot) const override;
    void tick(int secondsLeft) override;
    void timeUp() override;
};

class WebEmployeeHireInfo final : public HireInfoBase {
public:
    WebEmployeeHireInfo();
    void setData(const gc::GC_EMPLOYEE_CAN_TRADE& offer) override;

    bool isShow = true;  // false while an employee's details stand in its place

private:
    Ref<CandidateCard> makeCard(int slot) const override;
    void tick(int secondsLeft) override;
    void timeUp() override;
    void hireRequested() override;

    bool waitForFresh_ = false;  // it has counted unseen
};
