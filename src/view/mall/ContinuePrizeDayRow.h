#pragma once

#include <optional>

#include "net/message/data/CommonItem.h"
#include "net/message/data/PrizeData.h"
#include "platform/display/Sprite.h"

class Button;
class TextField;
class TouchPicture;
struct Event;

/// A day of the login packs: its number, the pack, whose tooltip the phone shows on a tap and the tablet on a press,
/// and Pick. Both trees make it.
class ContinuePrizeDayRow final : public Sprite {
public:
    struct Look {
        Size size;
        const char* ground;
        Rect day, name;  // the name is the phone's
        Point pack;
        double packSide;
        Point button;
        const char* buttonSkin;
        int textSize;
        Color ink;
        bool tipOnPress;  // else on a tap
    };
    static const Look& look();

    void setData(int day, Ref<const CommonItem> pack);
    /// None: the day cannot be picked yet.
    void setMsg(std::optional<ContinuousLoginInfo> status);
    Ref<Button> getBtn() const { return button_; }

private:
    void build() override;
    void showTip(Event& event);
    void pick();

    int day_ = 0;
    Ref<const CommonItem> pack_;
    Ref<TextField> dayLabel_, name_;
    Ref<TouchPicture> picture_;
    Ref<Button> button_;
};
