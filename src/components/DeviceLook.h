#pragma once

#include <optional>

#include "platform/Geometry.h"
#include "shell/GameConfig.h"

/// What differs by the device beneath the trees' own tables, read as a screen reads its own `look()`: a screen
/// multiplies by what the look gives, `bgHeight = height * deviceLook().faceScale()`, and asks the device nothing. No
/// screen tells it by the stage's shape either; the stage's size stays the layout's (`StageManager::stageWidth()`).
struct DeviceLook {
    /// The shared text sizes of the tablet's tables, which "ipad" draws larger than "web".
    struct TextSizes {
        int info, content, label, panelTitle, roleName;
    };

    /// A new function's button flies to its place on the HUD, the effect and then the button's slow move, before the
    /// next one comes; "android" shows its hint at once instead.
    bool newFunctionFlies;
    /// The tutorial's message ends in a blank line, which its ground leaves mostly out.
    bool guideMessageBlankLine;
    /// The HUD's secretary carries the device's scale in her own: the tutorial takes it off while it lifts her over its
    /// layer, which is scaled, and gives it back after.
    bool secretaryScalesItself;
    /// A form that one types in stands higher on its page, without the page's title, and leaves room for the soft
    /// keyboard below it.
    bool formsClearTheKeyboard;
    /// A face's background picture is stretched over the whole stage, which the canvas as it is scaled leaves larger.
    bool backgroundsFillTheStage;
    /// The stage is taller than the phone's 960-high canvas, which the faces keep in the middle with as much above
    /// as below it: the scaled canvas of "android", and the iPhone 5.
    bool paddedAboveAndBelow;
    /// How far the HUD's secretary reaches beyond the stage's lower right corner.
    Point secretaryOverhang;
    /// How far a story's dialogue stands above the foot of the stage: half of what the iPhone 5 is taller.
    double talkLift;
    TextSizes text;

    /// The device's own factors from the 640-wide canvas to its screen, across and down, as start-up measures them
    /// (`GameConfig::DeviceScale`): what a screen or a widget lays out on the canvas at the screen's own size
    /// multiplies or divides by them, or scales a picture by them, as by the layout's scale, which is the width's where
    /// the canvas scales: `background->width() * deviceLook().widthScale()`.
    GameConfig::LayoutScale widthScale() const;
    GameConfig::LayoutScale heightScale() const;
    /// By how much a face laid out on the canvas is taller on the stage: the device's height factor where the canvas
    /// scales (as only "android" does: its screens multiply their places by `GameConfig::layoutScale()`), else 1.
    double faceScale() const;
    /// By how much the canvas as it is scaled is smaller than itself, on a screen narrower than it: 1 elsewhere.
    double shrinkScale() const;
    /// By how much a place laid out on the canvas moves in a piece that `GameConfig::resetRect` scales, so that it
    /// stands where the layout's scale puts it on the stage (`resetRect` scales a little more, to close the gaps
    /// between neighbours): 1 where the canvas does not scale.
    double inResetPiece() const;
    /// The scale of a picture that fills the stage's height at `fit`: `fit` where the canvas scales, where the face is
    /// padded above and below only as it grows, else 1.
    double heightFilling(double fit) const;
    /// By how much a background as high as the canvas grows to stand the whole height of a taller stage, where the
    /// canvas scales; none where it does not, or where the stage is no taller.
    std::optional<double> tallStageRise() const;
    /// The screen's width against the 480 of the narrow Android screen that a few places are given on, where the
    /// canvas scales: 1 elsewhere.
    double narrowScreenRatio() const;
    /// What the stage has below the 960-high canvas as it is scaled, where the canvas scales (a face in the middle
    /// has half of it above): 0 elsewhere.
    double spaceBelow() const;
    /// Where a story's dialogue stands with its foot: the canvas's foot where the canvas scales, else the stage's,
    /// `talkLift` higher.
    double talkFoot() const;
    /// At what scale the screen shows the stage's root: the retina iPad's large screen draws it smaller, on whatever
    /// tree, and 1 elsewhere. What the system draws over the stage in the screen's points (a web page, a typed field)
    /// multiplies its place by it.
    double rootScale() const;
    /// From a point of the stage to the root's own: a finger's point that the retina iPad takes to its root, and 1
    /// elsewhere.
    double pointerScale() const;
    /// The size of the letters of a field that the system draws over the stage, from the size that the page lays out:
    /// the retina iPad's own, small, since its screen's points are the root's scaled.
    int fieldTextSize(int laidOut) const;

private:
    /// Whether the screens are laid out on the 640-wide canvas and scaled to the device, as only "android" does. A
    /// screen reads what that makes it do, a field or a number above, and never forks on this.
    static bool scalesCanvas();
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
