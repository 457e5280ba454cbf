#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "utils/ColorUtil.h"

class TextField;

/// A button whose label turns into a countdown while its action cools down. A tap then asks to end the cool-down.
class CDButton : public Sprite, public IComponentTouch {
public:
    /// With `startWithMinute` the countdown drops the hours.
    CDButton(std::string label, Callback<> onTap, Callback<> onKillCD, bool startWithMinute = false);
    ~CDButton() override;

    /// 0 or less ends the countdown and brings back the constructor's label.
    void setCDLeftTime(int seconds);
    // These two show a text until the next change; the label stays the constructor's.
    void resetLabel(const std::string& markup);
    void setLabelText(const std::string& text);
    /// Shows the label plain, in this colour.
    void setLabelColor(Color color);
    /// For the label and the countdown; 0 is the tree's usual size.
    void setLabelTextSize(int size);
    void setSkinClass(Image* picture);

    bool counting() const { return counting_; }
    bool enable() const { return enabled_; }
    void setEnable(bool enabled);

    void touchOnItem(Event& event) override;
    void touchOutItem(Event& event) override;
    void tapItem(Event& event) override;

    int cdIndex = 0;  // for the owner: the entry of the cool-down queue

private:
    void build() override;
    void fitLabel();

    const std::string label_;
    Callback<> onTap_, onKillCD_;
    const bool startWithMinute_;
    bool counting_ = false, enabled_ = true;
    int textSize_ = 0;
    Color color_ = ColorUtil::DefaultButtonTextColor;
    Ref<Bitmap> skin_;
    Ref<TextField> text_;
};
