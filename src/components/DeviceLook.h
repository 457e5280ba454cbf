#pragma once

#include "components/DeviceLook.h"
#include "platform/Geometry.h"

/// What differs by the device beneath the trees' own tables, read as a screen reads its own `look()`:
/// `deviceLook().scalesCanvas`. No screen asks the device itself, nor tells it by the stage's shape; the stage's size
/// stays the layout's (`StageManager::stageWidth()`).
struct DeviceLook {
    /// The shared text sizes of the tablet's tables, which "ipad" draws larger than "web".
    struct TextSizes {
        int info, content, label, panelTitle, roleName;
    };

    /// Lays the screens out on the 640-wide canvas and scales them to the device, as only "android" does: a screen
    /// multiplies its positions by `GameConfig::layoutScale()`, and what else it does for that reads this.
    bool scalesCanvas;
    /// The stage is taller than the phone's 960-high canvas, which the faces keep in the middle with as much above
    /// as below it: the scaled canvas of "android", and the iPhone 5.
    bool paddedAboveAndBelow;
    /// How far the HUD's secretary reaches beyond the stage's lower right corner.
    Point secretaryOverhang;
    /// How far a story's dialogue stands above the foot of the stage: half of what the iPhone 5 is taller.
    double talkLift;
    TextSizes text;
};

/// The running device's look: "android", "iphone" (or the iPhone 5), "ipad" or "web".
const DeviceLook& deviceLook();

namespace TextStyle {

// The shared sizes as a table names them, `.textSize = TextStyle::WEB_INFO_TEXT_SIZE`; a call reads the running
// device's, `deviceLook().text.info`.
inline constexpr int DeviceLook::TextSizes::*WEB_INFO_TEXT_SIZE = &DeviceLook::TextSizes::info;
inline constexpr int DeviceLook::TextSizes::*WEB_CONTENT_TEXT_SIZE = &DeviceLook::TextSizes::content;
inline constexpr int DeviceLook::TextSizes::*WEB_LABEL_TEXT_SIZE = &DeviceLook::TextSizes::label;
inline constexpr int DeviceLook::TextSizes::*WEB_PANEL_TITLE_SIZE = &DeviceLook::TextSizes::panelTitle;
inline constexpr int DeviceLook::TextSizes::*ROLE_NAME = &DeviceLook::TextSizes::roleName;

/// A text size as a layout table states it: a number, one of the shared sizes above, named by its function
/// (`.textSize = TextStyle::WEB_INFO_TEXT_SIZE`), or a function that works it out. A call reads it where the text is
/// made, `look.textSize()`, so that the table stays a constant.
class TextSize {
public:
    constexpr TextSize(int points) : points_(points) {}
    constexpr TextSize(int DeviceLook::TextSizes::*shared) : shared_(shared) {}
    constexpr TextSize(int (*worked)()) : worked_(worked) {}
    int operator()() const { return shared_ ? deviceLook().text.*shared_ : worked_ ? worked_() : points_; }

private:
    int points_ = 0;
    int DeviceLook::TextSizes::*shared_ = nullptr;
    int (*worked_)() = nullptr;
};

}  // namespace TextStyle
