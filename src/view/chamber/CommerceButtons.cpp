/*
 * Turns a list of the server's functions into a list of buttons with the same indices, and sends a
 * tapped function back as a request. Chamber and member functions pass through one template, so
 * both follow the same slot rules. The caller owns the slots and hands them in again with the next
 * list, which lets a button outlive a refresh. A tap carries the button's index, by which the
 * caller finds the function to give to useCommerceFunction.
 */
#include "view/chamber/CommerceButtons.h"

#include "components/Pick.h"
#include "net/message/c2s/CommerceCGMessage.h"
#include "shell/GameConfig.h"

namespace {

// A button that no skin is given for.
struct Look {
    const char* skin;
    int labelSize;       // 0 for the skin's own
    bool swipesItsPage;  // a swipe that starts on a row's button turns the page of the row
};

constexpr Look phoneLook{.skin = "huhangstartbtn", .labelSize = 20, .swipesItsPage = true};
constexpr Look tabletLook{.skin = "webButtonRed", .labelSize = 0, .swipesItsPage = false};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

template <class Function>
ButtonSlots& build(const std::vector<Function>& functions, const Button::Click& click, ButtonSlots& slots,
                   const std::vector<std::string>& skins) {
    // A shorter list drops the references of the surplus slots without taking their buttons off
    // the screen, so FunctionButtons::show takes them off before it calls.
    slots.resize(functions.size());
    for (std::size_t i = 0; i < functions.size(); ++i) {
        const Function& function = functions[i];
        Ref<Button>& slot = slots[i];
        if (!function.available.empty()) {
            slot = nullptr;
            continue;
        }
        // A kept button gets the new title but stays with the click and the skin it was made with,
        // so a caller passes the same ones for the same slots.
        if (!slot) {
            const Look& own = look();
            const std::string skin = i < skins.size() ? skins[i] : own.skin;
            slot = Button::create(function.title, click,
                                  {.skin = skin,
                                   .size = own.labelSize,
                                   .color = 0xFFFFFF,
                                   .index = int(i),
                                   .swipesItsPage = own.swipesItsPage});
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

void useCommerceFunction(const CommerceFuncInfoData& function) {
    CommerceCGMessage::CG_CLICK_COMMERCE_FUNC(function.commUuid, function.typeId);
}

void useCommerceFunction(const CommerceMemberFuncInfoData& function) {
    CommerceCGMessage::CG_CLICK_COMMERCE_MEMBER_FUNC(function.memUuid, function.typeId);
}
