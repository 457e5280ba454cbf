#include "view/common/tutorial/GuideLook.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "resource/EmbedResource.h"
#include "utils/TextStyle.h"

Ref<NineSlice> GuideLook::messageGround() {
    return make<NineSlice>(EmbedResource::getEmbedResource("guideMsgBox"), Rect{30, 40, 68, 48});
}

Ref<Button> GuideLook::skipButton(Button::Click onSkip) {
    const bool phone = GameConfig::isPhone();
    const int size = phone ? 28 : TextStyle::WEB_CONTENT_TEXT_SIZE();
    auto button = Button::create(tr(321), std::move(onSkip),  // Skip Guide
                                 {.skin = "webguide_skipBtn", .size = size, .color = 0xE8CA7C, .index = 1});
    button->labelOffset = phone ? Point{20, 1} : Point{8, 1};
    return button;
}
