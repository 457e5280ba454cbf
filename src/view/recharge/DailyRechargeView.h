#pragma once

#include "net/message/data/RechargeData.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/lists/RowList.h"
#include "view/common/lists/RowPager.h"
#include "view/recharge/DailyRechargeItem.h"

class ButtonWithPopNum;
class ProgressBar;
namespace gc {
struct GC_DAY_CHONG_REWARD;
}

/// The button of the rebate's safe, with the count badge of what waits in it: "N" from 10.
class RebateSafeBox final : public Sprite, public IComponentTouch, public ITips {
public:
    struct Look {
        const char* picture;
        Point badgePlace;
    };
    RebateSafeBox(Look&&) = delete;
    explicit RebateSafeBox(const Look& look) : look_(look) {}

    void setData(int count);
    std::string badgeText() const;
    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event& event) override;
    void showTips(Event& event) override;

private:
    void build() override;

    const Look& look_;
    Ref<ButtonWithPopNum> badge_;
};

/// What the phone's face and the tablet's window of the monthly rebate show: the month's total against the goal, the
/// tiers page by page, the safe and the hint of rewards about to be kept. It keeps the last tiers between showings.
class DailyRechargeView final : public Sprite {
public:
    struct Look {
        Rect caption;
        const char* captionKey;
        Rect bar;
        const char* rulesKey;  // null for none
        Rect rules;
        Rect heads[3];
        HeldRowPager::Look rows;
        Point rowsPlace;
        RebateSafeBox::Look box;
        Point boxPlace;
        Rect hint;
        int textSize;
    };

    DailyRechargeView(Look&&) = delete;
    explicit DailyRechargeView(const Look& look) : look_(look) {}

    void setData(const gc::GC_DAY_CHONG_REWARD& rebate);
    HeldRowPager* tiers() const { return tiers_; }
    RowList<DailyRechargeItem>* tierRows() const { return rows_; }
    RebateSafeBox* box() const { return box_; }
    ProgressBar* bar() const { return bar_; }
    TextField* hint() const { return hint_; }

private:
    void build() override;
    void fill(DailyRechargeItem& row, int index);

    const Look& look_;
    std::vector<RewardInfo> listData_;
    int mTodayRecharge_ = 0;
    Ref<ProgressBar> bar_;
    Ref<RowList<DailyRechargeItem>> rows_;
    Ref<HeldRowPager> tiers_;
    Ref<RebateSafeBox> box_;
    Ref<TextField> hint_;
};
