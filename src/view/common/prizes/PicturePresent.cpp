/*
 * Builds a reward button from a constant table: one picture, an optional "Collect" caption on its
 * plate, and the glow. `build()` places the caption before it asks for the plate, because the
 * plate takes its shape from the caption. The base class keeps both above the glow each time it
 * starts.
 */
#include "view/common/prizes/PicturePresent.h"

#include "components/Pictures.h"
#include "lang/Texts.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"
#include "view/common/prizes/CaptionPlate.h"

const PicturePresent::Look PicturePresent::phoneGift{.picture = "presentImg",
                                                     .strip = "phoneMainButtonEffect",
                                                     .glowPlace = {52, 111},
                                                     .captionSize = 20,
                                                     .centred = true,
                                                     .endsTouch = true};
// Matches `phoneGift` in all but the caption's weight, so a change of picture, glow or size there
// has to be made here too.
const PicturePresent::Look PicturePresent::phoneEventGift{.picture = "presentImg",
                                                          .strip = "phoneMainButtonEffect",
                                                          .glowPlace = {52, 111},
                                                          .captionSize = 20,
                                                          .centred = true,
                                                          .endsTouch = true,
                                                          .boldCaption = false};
const PicturePresent::Look PicturePresent::tabletGift{.picture = "webPresentImg",
                                                      .strip = "mainButtonEffect",
                                                      .glowPlace = {32, 73},
                                                      .captionSize = 14,
                                                      .centred = false,
                                                      .endsTouch = true};
// Matches `tabletGift` in all but `endsTouch`; the two have to be kept in step.
const PicturePresent::Look PicturePresent::tabletGiftInTheSwipe{.picture = "webPresentImg",
                                                                .strip = "mainButtonEffect",
                                                                .glowPlace = {32, 73},
                                                                .captionSize = 14,
                                                                .centred = false,
                                                                .endsTouch = false};

void PicturePresent::build() {
    const Look& look = look_;
    const auto picture = addPicture(this, look.picture);
    // With a size of 0 neither caption nor plate is made, and nothing is registered to stay over
    // the glow.
    if (look.captionSize > 0) {
        const auto caption = addLabel(this, tr(187), {},  // Collect
                                      {.size = look.captionSize,
                                       .color = 0xFFFFFF,
                                       .align = look.centred ? Align::Center : Align::Left,
                                       .bold = look.boldCaption});
        caption->setFilters(FilterUtil::getPureEdgeFilter());
        caption->setTouchable(false);
        // The caption's box ends at the picture's foot: a picture 100 high and a caption 24 high
        // give y = 76. The height is read after the text and size are set.
        caption->setY(picture->height() - caption->height());
        if (look.centred) centerAt(caption.get(), picture->width() / 2);
        // The plate does not follow the caption: moving the caption or changing its text later
        // needs `CaptionPlate::fit` again. It is registered before the caption so that the letters
        // end on top.
        keepOverGlow(CaptionPlate::add(this, caption.get()).get());
        keepOverGlow(caption.get());
    }
    addGlow(look.strip, look.glowPlace);
}
