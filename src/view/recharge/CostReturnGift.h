#pragma once

#include "view/recharge/RechargeReturnGift.h"

/// The return of the diamonds spent today, whose "Consume" leads to the mystery shop.
class CostReturnGift final : public ReturnGiftBase {
public:
    CostReturnGift();

private:
    void pick(int prizeId, int activityId) override;
};

class WebCostReturnGift final : public ReturnGiftBase {
public:
    WebCostReturnGift();

private:
    void pick(int prizeId, int activityId) override;
};
