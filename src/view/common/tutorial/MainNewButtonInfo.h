#pragma once

#include "platform/display/Sprite.h"

class TextField;

/// The phone's hint at the button of a newly opened function. It lays itself out in stage coordinates.
class MainNewButtonInfo final : public Sprite {
public:
    static MainNewButtonInfo* getInstance() { return singleton<MainNewButtonInfo>(); }
    MainNewButtonInfo();

    /// `below` is for a button of the upper bar. The caller makes the hint visible.
    void setData(int buttonId, std::string_view text, const Rect& buttonRect, bool below);
    int currentButtonId() const { return buttonId_; }
    void setVisible(bool visible) override;

private:
    void build() override;
    void bob(double homeY, double by);

    Ref<Sprite> box_, pen_;
    Ref<TextField> text_;
    int buttonId_ = 0;
};
