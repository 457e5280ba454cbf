/*
 * Draws one bracket line as a path of a horizontal stroke and, for three of the kinds, a vertical
 * one from its end. The lengths come from the phone's or the tablet's look and from the kind,
 * which is fixed at construction. The path is drawn on build and again when the colour changes.
 */
#include "view/contest/CEOBattleLine.h"

#include "components/Pick.h"
#include "model/CEOBattleModel.h"
#include "platform/display/Graphics.h"
#include "shell/GameConfig.h"
#include "view/contest/ContestTexts.h"

namespace {

constexpr double thickness = 4;

constexpr CEOBattleLine::Look phoneLook{.across1 = 48,
                                        .across2 = 41,
                                        .down2 = 113,
                                        .across4 = 37,
                                        .down4 = 55,
                                        .across8 = 44,
                                        .down8 = 26.5,
                                        .fadesIdle = false};
constexpr CEOBattleLine::Look tabletLook{.across1 = 78,
                                         .across2 = 82,
                                         .down2 = 76,
                                         .across4 = 78,
                                         .down4 = 36,
                                         .across8 = 76,
                                         .down8 = 17,
                                         .fadesIdle = true};

const CEOBattleLine::Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void CEOBattleLine::build() {
    // A scale of -1 flips the path about its origin, so draw needs no directions: an across of 48
    // then ends at -48.
    setScaleX(mirror_.x);
    setScaleY(mirror_.y);
    setTouchable(false);
    draw();
}

void CEOBattleLine::setLineColorType(int colorKind) {
    // An unchanged colour costs no redraw.
    if (colorKind == colorKind_) return;
    colorKind_ = colorKind;
    draw();
}

void CEOBattleLine::draw() {
    using namespace CEOBattleModel;
    const Look& style = look();
    // A kind not listed gets a down of 0 and so a single horizontal stroke.
    const auto [across, down] = [&]() -> std::pair<double, double> {
        switch (kind_) {
            case LAYER_TYPE_2: return {style.across2, style.down2};
            case LAYER_TYPE_4: return {style.across4, style.down4};
            case LAYER_TYPE_8: return {style.across8, style.down8};
            default: return {style.across1, 0};
        }
    }();
    // Relies on the colour constants being consecutive from red to white. A value outside them is
    // drawn at full alpha, even where idle lines fade.
    const bool known = colorKind_ >= LINE_COLOR_RED && colorKind_ <= LINE_COLOR_WHITE;
    const double alpha = style.fadesIdle && known ? ContestTexts::getLineAlpha(colorKind_) : 1;
    Graphics& pen = graphics();
    // Without the clear, the strokes in the former colour would stay under the new ones.
    pen.clear().lineStyle(thickness, ContestTexts::getLineColor(colorKind_), alpha).moveTo(0, 0).lineTo(across, 0);
    // Kind LAYER_TYPE_4 on the phone runs from (0, 0) to (37, 0) and on to (37, 55).
    if (down > 0) pen.lineTo(across, down);
}
