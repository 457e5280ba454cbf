/*
 * Holds one constant table of layout differences for each kind of device, and works out the
 * factors that depend on the running screen. deviceLook() picks the table; the methods combine its
 * fields with the measured scales and the stage's height. Most of them fork on scalesCanvas() and
 * fall back to a neutral value where the canvas is not scaled. The retina iPad is asked for
 * separately, whatever table is in use.
 */
#include "components/DeviceLook.h"

#include <algorithm>

#include "components/Pick.h"
#include "shell/DeviceQuestions.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"

namespace {

constexpr DeviceLook::TextSizes smallText{.info = 12, .content = 13, .label = 14, .panelTitle = 20, .roleName = 14};
constexpr DeviceLook androidLook{.newFunctionFlies = false,
                                 .guideMessageBlankLine = true,
                                 .secretaryScalesItself = true,
                                 .formsClearTheKeyboard = true,
                                 .backgroundsFillTheStage = true,
                                 .paddedAboveAndBelow = true,
                                 .secretaryOverhang = {50, 40},
                                 .talkLift = 0,
                                 .text = smallText};
constexpr DeviceLook iphoneLook{.newFunctionFlies = true,
                                .guideMessageBlankLine = false,
                                .secretaryScalesItself = false,
                                .formsClearTheKeyboard = false,
                                .backgroundsFillTheStage = false,
                                .paddedAboveAndBelow = false,
                                .secretaryOverhang = {70, 0},
                                .talkLift = 0,
                                .text = smallText};
/// The iPhone 5 lays out as the iPhone, its faces padded above and below and its dialogue lifted by the taller screen.
constexpr DeviceLook paddedIphone(DeviceLook look, decltype(DeviceLook::talkLift) talkLift) {
    // The look is a copy, so iphoneLook itself stays as it is and the result can still be a
    // compile-time constant.
    look.paddedAboveAndBelow = true;
    look.talkLift = talkLift;
    return look;
}
constexpr DeviceLook iphone5Look = paddedIphone(iphoneLook, 88);
constexpr DeviceLook ipadLook{.newFunctionFlies = true,
                              .guideMessageBlankLine = false,
                              .secretaryScalesItself = false,
                              .formsClearTheKeyboard = false,
                              .backgroundsFillTheStage = false,
                              .paddedAboveAndBelow = false,
                              .secretaryOverhang = {},
                              .talkLift = 0,
                              .text = {.info = 14, .content = 16, .label = 18, .panelTitle = 22, .roleName = 16}};
/// The web lays out as the iPad, with the phones' smaller text.
constexpr DeviceLook withText(DeviceLook look, const DeviceLook::TextSizes& text) {
    look.text = text;
    return look;
}
constexpr DeviceLook webLook = withText(ipadLook, smallText);

constexpr double canvasHeight = 960;  // of the phone's canvas
constexpr int retinaFieldTextSize = 9;

}  // namespace

const DeviceLook& deviceLook() {
    // Both sides of the conditional are constants of one type, so it yields the constant itself
    // and not a temporary that the returned reference would outlive.
    return pickByDevice(androidLook, DeviceQuestions::isIphone5() ? iphone5Look : iphoneLook, ipadLook, webLook);
}

bool DeviceLook::scalesCanvas() { return DeviceQuestions::scalesToDevice(); }

// Read at each call and not stored in the tables, which are compile-time constants while the scale
// is measured at run time.
GameConfig::LayoutScale DeviceLook::widthScale() const {
    return GameConfig::LayoutScale(GameConfig::DeviceScale::across_);
}

GameConfig::LayoutScale DeviceLook::heightScale() const {
    return GameConfig::LayoutScale(GameConfig::DeviceScale::down_);
}

double DeviceLook::faceScale() const { return scalesCanvas() ? GameConfig::DeviceScale::down_ : 1; }

// A factor of 0.75 stays 0.75, and 1.5 gives 1: this never enlarges.
double DeviceLook::shrinkScale() const { return std::min(1.0, GameConfig::layoutScale().factor_); }

double DeviceLook::inResetPiece() const {
    const double scale = GameConfig::DeviceScale::across_;
    // Cancels the overlap in the piece's own scale. At a scale of 1.5, a place at 100 becomes 100
    // * 1.5 / (1.5 + overlap), which the piece, scaled by 1.5 + overlap, brings to 150.
    return scalesCanvas() ? scale / (scale + GameConfig::resetOverlap) : 1;
}

double DeviceLook::heightFilling(double fit) const {
    // The canvas test must come first, since the Android look is padded too and would otherwise
    // lose a fit below 1. A fit of 0.9 stays 0.9 there and becomes 1 on the iPhone 5; a fit of 1.2
    // is kept on both.
    return scalesCanvas() ? fit : paddedAboveAndBelow ? std::max(fit, 1.0) : 1;
}

std::optional<double> DeviceLook::tallStageRise() const {
    const double height = StageManager::stageHeight();
    // A stage of exactly 960 gives no value, and one of 1200 gives 1.25, so a result is above 1
    // whenever there is one.
    if (!scalesCanvas() || height <= canvasHeight) return std::nullopt;
    return height / canvasHeight;
}

double DeviceLook::narrowScreenRatio() const {
    return scalesCanvas() ? GameConfig::NarrowScreen::Read::ratios().across : 1;
}

double DeviceLook::spaceBelow() const {
    // With a stage of 1200 and a scale of 1.125 the canvas takes 1080 and leaves 120. A canvas
    // taller than the stage gives 0, not a negative space.
    return scalesCanvas() ? std::max(0.0, StageManager::stageHeight() - canvasHeight * GameConfig::layoutScale()) : 0;
}

// On a stage of 1136 with a lift of 88 the foot is at 1048, which is where a 960-high canvas ends
// when it has 88 above it.
double DeviceLook::talkFoot() const { return scalesCanvas() ? canvasHeight : StageManager::stageHeight() - talkLift; }

double DeviceLook::rootScale() const { return DeviceQuestions::isIpad3_4() ? DeviceQuestions::retinaIpadScale : 1; }

// The reciprocal of rootScale(): the two must change together, or touches miss what is drawn.
double DeviceLook::pointerScale() const {
    return DeviceQuestions::isIpad3_4() ? 1 / DeviceQuestions::retinaIpadScale : 1;
}

// On the retina iPad the laid-out size is ignored, so fields of different sizes all get the same
// letters there.
int DeviceLook::fieldTextSize(int laidOut) const {
    return DeviceQuestions::isIpad3_4() ? retinaFieldTextSize : laidOut;
}
