/*
 * Sets up the return gift for consumption on phone and tablet: each class hands its Look to the
 * shared base and answers pick with the same prize request.
 */
#include "view/recharge/CostReturnGift.h"

#include "net/message/c2s/AllactivityCGMessage.h"

namespace {

const ReturnGiftBase::Look phoneLook{
    .barCaptionKey = "activity_cn_11",  // Daily Consumption
    .amountHeadId = 20068,              // Cost
    .amountHead = nullptr,
    .updateToFirst = false,
    .consumeButton = true,
};
// The amount's heading comes by text key here, with the id left at 0, the reverse of the phone's
// Look.
const ReturnGiftBase::Look tabletLook{
    .barCaptionKey = "activity_cn_9",  // DM consumed
    .amountHeadId = 0,
    .amountHead = "consume_amount_head",  // Amount spent
    .updateToFirst = false,
    .consumeButton = true,
};

}  // namespace

CostReturnGift::CostReturnGift() : ReturnGiftBase(phoneLook) {}
WebCostReturnGift::WebCostReturnGift() : ReturnGiftBase(tabletLook) {}

void CostReturnGift::pick(int prizeId, int activityId) {
    AllactivityCGMessage::CG_ACTIVITY_CONSUME_PRIZE(prizeId, activityId);
}
void WebCostReturnGift::pick(int prizeId, int activityId) {
    AllactivityCGMessage::CG_ACTIVITY_CONSUME_PRIZE(prizeId, activityId);
}
