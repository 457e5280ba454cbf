#pragma once

#include "net/message/data/RechargeData.h"
#include "view/recharge/RechargeActivityBase.h"
#include "view/recharge/ReturnGiftItem.h"

/// A return of the day's diamonds: the day's total against the goal, and the tiers with their prizes.
class ReturnGiftBase : public RechargeActivityBase {
public:
    struct Look {
        const char* barCaptionKey;
        int amountHeadId;  // or, with 0, the text of `amountHead`
        const char* amountHead;
        bool updateToFirst;  // an update shows the first page again
        bool consumeButton;  // "Consume" leads to the mystery shop
    };

    void setData(const gc::ReturnEventPage& page, int activityId) override;
    void upDate(int prizeId, int prizeButtonType) override;
    HeldRowPager* tiers() const { return tiers_; }
    RowList<ReturnGiftItem>* tierRows() const { return rows_; }

protected:
    ReturnGiftBase(Look&&) = delete;
    explicit ReturnGiftBase(const Look& look) : look_(look) {}
    /// Asks for the tier's prize.
    virtual void pick(int prizeId, int activityId) = 0;

private:
    void initUI() override;
    void onRechargeBtnClickHander() override;

    const Look& look_;
    int activityId_ = 0;
    std::vector<Ref<ActivityChargeBondPrizeInfoList>> tierList_;
    Ref<RowList<ReturnGiftItem>> rows_;
    Ref<HeldRowPager> tiers_;
};

class RechargeReturnGift final : public ReturnGiftBase {
public:
    RechargeReturnGift();

private:
    void pick(int prizeId, int activityId) override;
};

class WebRechargeReturnGift final : public ReturnGiftBase {
public:
    WebRechargeReturnGift();

private:
    void pick(int prizeId, int activityId) override;
};
