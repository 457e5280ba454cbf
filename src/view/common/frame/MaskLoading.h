#pragma once

#include <initializer_list>

#include "platform/Ref.h"
#include "shell/events/MaskKey.h"

class Sprite;

/// Each feature adds its own keys in its header of `shell/events`.
namespace MaskLoadingType {

/// What the frame waits for: the first showing of a face, and a lost connection.
inline constexpr MaskKey FACE_INIT_PROGRESS{"FACE_INIT_PROGRESS"};
inline constexpr MaskKey LOSSCONNECT_WAIT{"LOSSCONNECT_WAIT"};

}  // namespace MaskLoadingType

/// The busy mask: an invisible surface that takes every touch while any key is pending. A request raises it with the
/// replies that end the wait: the first of them to arrive lowers it, after its handler has run. A key that is
/// pending for five seconds without a further `show` is dropped, so a reply that never comes frees the screen too.
namespace MaskLoading {

inline Weak<Sprite> holder;

/// Until the first of the messages `replies` arrives (`MessageType` ids), or the key expires.
void awaitReply(MaskKey key, std::initializer_list<int> replies);
/// A wait of the client's own, which ends by `hide`. With the animation, it expires as above; without it, never.
void show(MaskKey key, bool animate = true);
/// Lowers one entry of the key.
void hide(MaskKey key);
void closeAllShow();
bool inShowing();

}  // namespace MaskLoading
