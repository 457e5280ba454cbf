#pragma once

#include "platform/Callback.h"
#include "platform/Geometry.h"

class Button;
class NineSlice;

/// The pieces that the tutorials and the hints have in common.
namespace GuideLook {

inline constexpr Color outline = 0x351300;

/// The phone's message ground, to be sized.
Ref<NineSlice> messageGround();
/// In the size of the running tree. It belongs in the top left corner of the screen.
Ref<Button> skipButton(Callback<void(Button*)> onSkip);

}  // namespace GuideLook
