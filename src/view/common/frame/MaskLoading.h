#pragma once

#include "platform/Ref.h"
#include "shell/events/MaskKey.h"

class Sprite;

/// Each feature adds its own keys in its header of `shell/events`.
namespace MaskLoadingType {

/// What the frame waits for: the first showing of a face, and a lost connection.
inline constexpr MaskKey FACE_INIT_PROGRESS{"FACE_INIT_PROGRESS"};
inline constexpr MaskKey LOSSCONNECT_WAIT{"LOSSCONNECT_WAIT"};

}  // namespace MaskLoadingType

/// The busy mask: an invisible surface that takes every touch while any key is pending.
namespace MaskLoading {

inline Weak<Sprite> holder;

/// With the animation, the oldest key is dropped after five seconds without a further `show`; without it, never.
void show(MaskKey key, bool animate = true);
/// Lowers one entry of the key.
void hide(MaskKey key);
void closeAllShow();
bool inShowing();

}  // namespace MaskLoading
