#pragma once

#include <string>

#include "utils/TextUtils.h"

class Button;

/// What the two learning zones have in common.
namespace LearnStyle {

inline constexpr Label phoneText{.size = 24, .color = 0xFFFFFF};
inline constexpr Label phoneHint{.size = 24, .color = 0x00B6FE};

/// One line of a server tip, as mark-up; empty when the tip or the line is missing.
std::string tipLine(int tipsId, int line);
/// The lettering of the tablet's buttons.
void gild(Button* button);

}  // namespace LearnStyle
