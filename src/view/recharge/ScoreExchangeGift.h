/*
 * Declares a page that pairs a stored prize list with a pager and its rows, filled by setData and
 * refilled when the points change.
 */
#pragma once

#include "net/message/data/RechargeData.h"
#include "view/recharge/RechargeActivityBase.h"
#include "view/recharge/ScoreExchangeGiftItem.h"

/// The score exchange: prizes bought with the player's recharge points.
class ScoreExchangeGiftBase : public RechargeActivityBase {
public:
    void setData(const gc::GC_ACTIVITY_SCORE_PRIZE& page, int activityId) override;
    void setItemListData() override;
    HeldRowPager* prizes() const { return pages_; }
    RowList<ScoreExchangeGiftItem>* prizeRows() const { return rows_; }

private:
    void initUI() override;

    int activityId_ = 0;
    // The page's own copy of the list; its size must match the count that the pager holds.
    std::vector<ActivityChargeBondPrizeScoreInfoList> prizes_;
    Ref<RowList<ScoreExchangeGiftItem>> rows_;
    Ref<HeldRowPager> pages_;
};

class ScoreExchangeGift final : public ScoreExchangeGiftBase {};

class WebScoreExchangeGift final : public ScoreExchangeGiftBase {};
