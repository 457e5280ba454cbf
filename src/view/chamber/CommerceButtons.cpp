#include "view/chamber/CommerceButtons.h"

#include "shell/GameConfig.h"

namespace {

constexpr int phoneLabelSize = 20;

template <class Function>
ButtonSlots& build(const std::vector<Function>& functions, const Button::Click& click, ButtonSlots& slots,
                   const std::vector<std::string>& skins) {
    slots.resize(functions.size());
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const Function& function = functions[i];
        Ref<Button>& slot = slots[i];
        if (!function.available.empty()) {
            slot = nullptr;
            continue;
        }
        if (!slot) {
            const std::string skin = i < skins.size()        ? skins[i]
                                     : GameConfig::isPhone() ? "huhangstartbtn"
                                                             : "webButtonRed";
            slot = Button::create(
                function.title, click,
                {.skin = skin, .size = GameConfig::isPhone() ? phoneLabelSize : 0, .color = 0xFFFFFF, .index = int(i)});
        }
        slot->index = int(i);
        slot->setLabel(function.title);
    }
    return slots;
}

}  // namespace

ButtonSlots& getBtnsArr(const std::vector<CommerceFuncInfoData>& functions, const Button::Click& click,
                        ButtonSlots& slots, const std::vector<std::string>& skins) {
    return build(functions, click, slots, skins);
}

ButtonSlots& getBtnsArr(const std::vector<CommerceMemberFuncInfoData>& functions, const Button::Click& click,
                        ButtonSlots& slots, const std::vector<std::string>& skins) {
    return build(functions, click, slots, skins);
}
