#pragma once

#include "platform/text/InputField.h"
#include "shell/touch/TouchContracts.h"

/// A white field for a short typed value. It is a component so that a touch on it neither taps nor swipes its parent.
class InputText : public InputField, public IComponentTouch {
public:
    /// The pattern is that of `allowed`, where brackets stand for themselves: digits are "0-9".
    InputText(double width, double height, std::string pattern) {
        InputField::setWidth(width);
        InputField::setHeight(height);
        allowed = std::move(pattern);
        setDefaultFormat({.size = 28, .color = 0xFFFFFF});
    }

    void touchOnItem(Event&) override {}
    void touchOutItem(Event&) override {}
    void tapItem(Event&) override {}
};
