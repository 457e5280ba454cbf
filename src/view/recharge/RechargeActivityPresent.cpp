/*
 * Tapping the gift sends a single request for the prizes; the two classes differ only in the look
 * they pass on.
 */
#include "view/recharge/RechargeActivityPresent.h"

#include "net/message/c2s/AllactivityCGMessage.h"

RechargeActivityPresent::RechargeActivityPresent() : RechargeActivityPresentBase(phoneEventGift) {}

WebRechargeActivityPresent::WebRechargeActivityPresent() : RechargeActivityPresentBase(tabletGiftInTheSwipe) {}

void RechargeActivityPresentBase::tapItem(Event&) { AllactivityCGMessage::CG_ACTIVITY_ALL_PRIZE(); }
