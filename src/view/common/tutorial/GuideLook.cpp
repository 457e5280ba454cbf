/*
 * Builds the message ground and the skip button for the guide overlays, taking text size and label
 * offset from the look that fits the running tree.
 */
#include "view/common/tutorial/GuideLook.h"

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"

namespace {

struct Look {
    TextStyle::TextSize skipSize;
    Point skipLabelOffset;
};
constexpr Look phoneLook{.skipSize = 28, .skipLabelOffset = {20, 1}};
constexpr Look tabletLook{.skipSize = TextStyle::WEB_CONTENT_TEXT_SIZE, .skipLabelOffset = {8, 1}};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

Ref<NineSlice> GuideLook::messageGround() {
    // The rectangle is the part that stretches, from 30 to 98 across and 40 to 88 down; the
    // corners outside it keep their size when the ground is resized.
    return make<NineSlice>(EmbedResource::getEmbedResource("guideMsgBox"), Rect{30, 40, 68, 48});
}

Ref<Button> GuideLook::skipButton(Button::Click onSkip) {
    auto button =
        Button::create(tr(321), std::move(onSkip),  // Skip Guide
                       {.skin = "webguide_skipBtn", .size = look().skipSize(), .color = 0xE8CA7C, .index = 1});
    button->labelOffset = look().skipLabelOffset;
    return button;
}
