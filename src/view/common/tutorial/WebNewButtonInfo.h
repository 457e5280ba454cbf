#pragma once

#include "platform/display/Sprite.h"

class GuideArrow;
class GuideTalkPanel;

/// The tablet's hint at the button of a newly opened function. Its bar places it.
class WebNewButtonInfo final : public Sprite {
public:
    /// The directions: where the button is.
    static constexpr int upperBar = 1, lowerBar = 2;

    WebNewButtonInfo();

    void setData(int buttonId, int direction, std::string_view text);
    int currentButtonId() const { return buttonId_; }

private:
    void build() override;

    Ref<GuideTalkPanel> talk_;
    Ref<GuideArrow> arrow_;
    int buttonId_ = 0;
};
