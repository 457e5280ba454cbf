#include "view/recharge/RechargeActivityPresent.h"

#include "lang/Texts.h"
#include "net/message/c2s/AllactivityCGMessage.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr RechargeActivityPresentBase::Look phoneLook{.picture = "presentImg",
                                                      .effect = "phoneMainButtonEffect",
                                                      .effectPlace = {52, 111},
                                                      .captionSize = 20,
                                                      .centred = true,
                                                      .eventTerminator = true};
constexpr RechargeActivityPresentBase::Look tabletLook{.picture = "webPresentImg",
                                                       .effect = "mainButtonEffect",
                                                       .effectPlace = {32, 73},
                                                       .captionSize = 14,
                                                       .centred = false,
                                                       .eventTerminator = false};

constexpr int collectText = 187;  // Collect

}  // namespace

RechargeActivityPresent::RechargeActivityPresent() : RechargeActivityPresentBase(phoneLook) {}

WebRechargeActivityPresent::WebRechargeActivityPresent() : RechargeActivityPresentBase(tabletLook) {}

void RechargeActivityPresentBase::build() {
    const auto picture = addPicture(this, look_.picture);
    const auto caption = addLabel(this, tr(collectText), {},
                                  {.size = look_.captionSize,
                                   .color = 0xFFFFFF,
                                   .align = look_.centred ? Align::Center : Align::Left,
                                   .bold = true});
    caption->setFilters(FilterUtil::getPureEdgeFilter());
    caption->setY(picture->height() - caption->height());
    if (look_.centred) centerAt(caption.get(), picture->width() / 2);
    addGlow(look_.effect, look_.effectPlace);
}

void RechargeActivityPresentBase::tapItem(Event&) { AllactivityCGMessage::CG_ACTIVITY_ALL_PRIZE(); }
