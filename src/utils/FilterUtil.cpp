/*
 * Builds filter values from fixed settings and the colours passed in, and returns each by value,
 * so nothing is kept between calls. The lettering lists share one helper that pairs a two-colour
 * bevel with a black edge, and the map cell lists share one inner fill. A change to a helper
 * therefore reaches every list built on it.
 */
#include "utils/FilterUtil.h"

namespace FilterUtil {
namespace {

GlowFilter blackEdge(double blur) { return {0x000000, 1, blur, blur, 20, 3}; }
GlowFilter innerFill(Color color) { return {color, 1, 100, 100, 1, 1, true}; }
Filters lettering(Color top, Color bottom, double edgeBlur) {
    return {getGradientBevelFilter(top, bottom), blackEdge(edgeBlur)};
}

}  // namespace

GradientBevelFilter getGradientBevelFilter(Color top, Color bottom, double angle) {
    // Colours, alphas and ratios run in parallel, one of each per colour, and the ratios 0 and 255
    // put the two colours at the ends of the gradient.
    return {-4, angle, {top, bottom}, {1, 1}, {0, 255}, 16, 16, 10, 3};
}

GradientBevelFilter getGradientThreeFilter(Color top, Color middle, Color bottom, double angle) {
    return {-4, angle, {top, middle, bottom}, {1, 1, 1}, {0, 125, 255}, 16, 16, 10, 3};
}

ColorMatrixFilter getButtonGrayFilter() {
    constexpr double r = 0.2886, g = 0.2886, b = 0.4228;
    // Each row of five makes one output channel from red, green, blue, alpha and an offset. Three
    // equal rows give gray, and as 0.2886 + 0.2886 + 0.4228 = 1, white stays white; pure red, 255,
    // becomes about 74.
    return {{r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0}};
}

ColorMatrixFilter getButtonBrightnessFilter() {
    return {{1, 0, 0, 0, 30, 0, 1, 0, 0, 40, 0, 0, 1, 0, 30, 0, 0, 0, 1, 0}};
}

Filters getTargetSelectedFilterArray() {
    return {GlowFilter{0xFFFA6E, 1, 2, 2, 7, 5}, DropShadowFilter{0, 0, 0xFF4200, 1, 5, 5, 3, 5}};
}
// With a distance of 0 the shadow is not shifted, so it shows evenly all round the shape.
Filters getPureEdgeFilter(Color color) { return {DropShadowFilter{0, 0, color, 1, 2, 2, 255, 1}}; }

Filters getWorldForceViewCellFilterArray(Color edge, Color fill) {
    return {innerFill(fill), GlowFilter{edge, 1, 1, 1, 20, 1}};
}
Filters getWorldForceViewCellLineFilterArray(Color color) { return {innerFill(color)}; }

Filters getGGTextFieldFilterArray() {
    return {GradientBevelFilter{-3, 90, {0xFFFFFF, 0xFFFFFF, 0xD89A28}, {0, 0.26, 0.52}, {0, 128, 255}, 5, 5, 10, 1},
            blackEdge(3), DropShadowFilter{0, 0, 0x000000, 1, 2, 2, 2, 1}};
}

Filters getCreatePlayerInputTextFieldFilterArray() { return lettering(0xFFFFFF, 0x737373, 3); }
Filters getBattleSkillNameTextFieldFilterArray() { return lettering(0xFEF6C7, 0xBF9944, 1); }
Filters getBattleBloodGeneralLevelTextFieldFilterArray() { return lettering(0xFFFFFF, 0xFFBC62, 2); }
Filters getBattleRoundNumTextFieldFilterArray() { return lettering(0xFFFFFF, 0xFFBD65, 2); }
Filters getBattleEndResultDropOutTextFieldFilterArray() { return lettering(0xFDE87D, 0xFD7517, 1); }
Filters getBattleEndResultTroopTextFieldFilterArray() { return lettering(0xFDE87D, 0xFD7517, 3); }
Filters getBattleLoadingTextFieldFilterArray() { return lettering(0xFFFFFF, 0xFFF8CA, 3); }
Filters getPanelTitleTextFieldFilterArray() { return lettering(0xFFFFFF, 0xF9A535, 3); }

}  // namespace FilterUtil
