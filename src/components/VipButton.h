#pragma once

#include "components/ButtonWithTips.h"

/// Shows a label that is set later exactly as given, so that level 10 does not read "1  0".
class VipButton : public Button {
public:
    using Button::Button;

    void setLabel(std::string_view text) override {
        const std::string exact(text);  // `text` may be the label that is being replaced
        Button::setLabel(exact);
        showLabel(exact);
    }
};

class VipButtonWithTips : public WithTips<VipButton> {
public:
    using WithTips::WithTips;
};
