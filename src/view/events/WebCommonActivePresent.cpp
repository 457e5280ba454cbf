#include "view/events/WebCommonActivePresent.h"

#include "components/Pictures.h"
#include "lang/Texts.h"
#include "net/message/c2s/AllcomeCGMessage.h"
#include "platform/text/TextField.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr const char* strip = "mainButtonEffect";
constexpr Point glowPlace{32, 73};

}  // namespace

void WebCommonActivePresent::build() {
    const auto picture = addPicture(this, "webPresentImg");
    const auto caption = addLabel(this, tr(187), {}, {.size = 14, .color = 0xFFFFFF, .bold = true});  // Collect
    caption->setFilters(FilterUtil::getPureEdgeFilter());
    caption->setTouchable(false);
    caption->setY(picture->height() - caption->height());
    centerAt(caption.get(), picture->width() / 2);
    addGlow(strip, glowPlace);
}

void WebCommonActivePresent::tapItem(Event&) { AllcomeCGMessage::CG_GET_ALL_COME_PRIZE(); }
