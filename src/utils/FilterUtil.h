/*
 * Gives the filter settings in two forms: constants for the fixed glows, and functions that build
 * a new value on each call. A single filter comes back as its own type, and the functions for a
 * ready set return a `Filters` list.
 */
#pragma once

#include "platform/display/Filter.h"

/// The shared filter settings.
namespace FilterUtil {

inline constexpr GlowFilter Panel_Bg_Filter{0xFFFFFF, 1, 2, 2, 100, 1};
inline constexpr GlowFilter dropShadow{0x000000, 1, 2, 2, 10, 1};
inline constexpr GlowFilter dropShadowTwo{0x4C140D, 1, 2, 2, 10, 2};

GradientBevelFilter getGradientBevelFilter(Color top, Color bottom, double angle = 90);
GradientBevelFilter getGradientThreeFilter(Color top, Color middle, Color bottom, double angle = 90);
ColorMatrixFilter getButtonGrayFilter();
ColorMatrixFilter getButtonBrightnessFilter();
/// The selection ring.
Filters getTargetSelectedFilterArray();
/// A hard outline.
Filters getPureEdgeFilter(Color color = 0x1F1F1F);

// The cell list is the inner fill plus an edge; the line list has the fill alone, so its `color`
// plays the part of `fill`.
Filters getWorldForceViewCellFilterArray(Color edge, Color fill);
Filters getWorldForceViewCellLineFilterArray(Color color);
Filters getGGTextFieldFilterArray();
// From here down each list is a bevel and a black edge, with an edge blur of 1 to 3.
Filters getCreatePlayerInputTextFieldFilterArray();
Filters getBattleSkillNameTextFieldFilterArray();
Filters getBattleBloodGeneralLevelTextFieldFilterArray();
Filters getBattleRoundNumTextFieldFilterArray();
Filters getBattleEndResultDropOutTextFieldFilterArray();
Filters getBattleEndResultTroopTextFieldFilterArray();
Filters getBattleLoadingTextFieldFilterArray();
Filters getPanelTitleTextFieldFilterArray();

}  // namespace FilterUtil
