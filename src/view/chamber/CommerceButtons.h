#pragma once

#include "components/Button.h"
#include "net/message/data/ChamberData.h"

/// One slot for each function that the server offers: a button where the function can be used now, empty where not.
using ButtonSlots = std::vector<Ref<Button>>;

/// Fills `slots` in place and answers it. Slot i keeps its button from the last call when function i can still be
/// used; its label follows the function's title and its index is i. `skins[i]`, when given, dresses a new button i.
ButtonSlots& getBtnsArr(const std::vector<CommerceFuncInfoData>& functions, const Button::Click& click,
                        ButtonSlots& slots, const std::vector<std::string>& skins = {});
ButtonSlots& getBtnsArr(const std::vector<CommerceMemberFuncInfoData>& functions, const Button::Click& click,
                        ButtonSlots& slots, const std::vector<std::string>& skins = {});

/// Asks the server to use a function of the chamber, or of a member.
void useCommerceFunction(const CommerceFuncInfoData& function);
void useCommerceFunction(const CommerceMemberFuncInfoData& function);

/// Where a screen puts the buttons of its functions. A function beyond the places gets a button after the last one,
/// `pitch` further on each time.
struct ButtonPlaces {
    std::vector<Point> at;
    Point pitch;
    double width = 0;  // of each button, 0 for its skin's
    Point operator[](std::size_t slot) const {
        if (slot < at.size()) return at[slot];
        return at.back() + pitch * double(slot - at.size() + 1);
    }
};

/// The buttons of one list of functions on a screen. A tap sends the function back to the server, which answers;
/// `afterTap` runs after the request.
template <class Function>
class FunctionButtons final : public Object {
public:
    FunctionButtons(Sprite* parent, ButtonPlaces places, std::vector<std::string> skins = {}, Callback<> afterTap = {})
        : parent_(parent), places_(std::move(places)), skins_(std::move(skins)), afterTap_(std::move(afterTap)) {}

    /// Takes off the buttons of the last list, then puts those of this one at their places.
    void show(const std::vector<Function>& functions) {
        takeOff();
        functions_ = functions;
        getBtnsArr(functions_, {this, &FunctionButtons::tap}, slots_, skins_);
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i]) continue;
            parent_->add(slots_[i], places_[i]);
            if (places_.width > 0) slots_[i]->setSize(places_.width, slots_[i]->height());
        }
    }
    void clear() {
        takeOff();
        functions_.clear();
    }
    const ButtonSlots& slots() const { return slots_; }
    const std::vector<Function>& functions() const { return functions_; }

private:
    void takeOff() {
        for (Button* button : slots_) {
            if (button) button->removeFromParent();
        }
    }
    void tap(Button* button) {
        const auto at = std::size_t(button->index);
        if (at >= functions_.size()) return;
        useCommerceFunction(functions_[at]);
        if (afterTap_) afterTap_();
    }

    Sprite* parent_;  // the owner of this object
    ButtonPlaces places_;
    std::vector<std::string> skins_;
    Callback<> afterTap_;
    std::vector<Function> functions_;
    ButtonSlots slots_;
};
