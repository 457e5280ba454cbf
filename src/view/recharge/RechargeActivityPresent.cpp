#include "view/recharge/RechargeActivityPresent.h"

#include "net/message/c2s/AllactivityCGMessage.h"

namespace {

constexpr PicturePresent::Look phoneLook{.picture = "presentImg",
                                         .strip = "phoneMainButtonEffect",
                                         .glowPlace = {52, 111},
                                         .captionSize = 20,
                                         .centred = true,
                                         .endsTouch = true};
constexpr PicturePresent::Look tabletLook{.picture = "webPresentImg",
                                          .strip = "mainButtonEffect",
                                          .glowPlace = {32, 73},
                                          .captionSize = 14,
                                          .centred = false,
                                          .endsTouch = false};

}  // namespace

RechargeActivityPresent::RechargeActivityPresent() : RechargeActivityPresentBase(phoneLook) {}

WebRechargeActivityPresent::WebRechargeActivityPresent() : RechargeActivityPresentBase(tabletLook) {}

void RechargeActivityPresentBase::tapItem(Event&) { AllactivityCGMessage::CG_ACTIVITY_ALL_PRIZE(); }
