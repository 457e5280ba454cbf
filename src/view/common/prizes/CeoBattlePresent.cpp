/*
 * Builds the reward button of the CEO contest from one of two tables, for phone or web. Each
 * constructor hands its table to the base, which keeps a reference, so a table must outlive the
 * buttons made from it. `build()` then lays the picture, caption and plate in turn and registers
 * the last two to stay above the glow, which starts only with `show()`.
 */
#include "view/common/prizes/CeoBattlePresent.h"

#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"
#include "view/common/prizes/CaptionPlate.h"

namespace {

constexpr double pictureTop = -6;
// Measured from the picture's foot up to the caption's top: a picture 100 high puts the caption at
// -6 + 100 - 30 = 64.
constexpr double captionAboveFoot = 30;

constexpr CeoBattlePresentBase::Look phoneLook{.picture = "ceoBattleReward",
                                               .strip = "phoneMainButtonEffect",
                                               .glowPlace = {52, 111},
                                               .captionSize = 20,
                                               .captionAtFoot = true,
                                               .captionPlace = {},
                                               .endsTouch = true};
constexpr CeoBattlePresentBase::Look webLook{.picture = "webCeoBattleReward",
                                             .strip = "mainButtonEffect",
                                             .glowPlace = {32, 73},
                                             .captionSize = 14,
                                             .captionAtFoot = false,
                                             .captionPlace = {0, 50},
                                             .endsTouch = false};

}  // namespace

CeoBattlePresent::CeoBattlePresent() : CeoBattlePresentBase(phoneLook) {}

WebCeoBattlePresent::WebCeoBattlePresent() : CeoBattlePresentBase(webLook) {}

std::string CeoBattlePresentBase::getTxt() const { return tr(187); }  // Collect

void CeoBattlePresentBase::build() {
    const Look& look = look_;
    const auto picture = addPicture(this, getBg(), {0, pictureTop});
    addGlow(look.strip, look.glowPlace);
    const auto caption = addLabel(this, getTxt(), {look.captionPlace.x, look.captionPlace.y},
                                  {.size = look.captionSize, .color = 0xFFFFFF, .bold = true});
    caption->setFilters(FilterUtil::getPureEdgeFilter());
    caption->setTouchable(false);
    if (look.captionAtFoot) {
        caption->setY(pictureTop + picture->height() - captionAboveFoot);
        centerAt(caption.get(), picture->width() / 2);
    }
    caption->setVisible(getVisible());
    // The plate is drawn from the caption's matrix and letters, so the caption must have its text
    // and final place by now.
    const auto plate = CaptionPlate::add(this, caption.get());
    // The plate is a sibling of the caption, not its child, so it has to be hidden separately.
    plate->setVisible(caption->visible());
    // The plate goes first: `show()` lifts these children in the order they were registered, and
    // the last one ends on top.
    keepOverGlow(plate.get());
    keepOverGlow(caption.get());
}
