#pragma once

#include "platform/Geometry.h"

class Bitmap;
class Effect;
struct FrameList;

/// An effect's pixel that a player sees over what lies beneath: more than faint.
inline constexpr int seenAlpha = 40;

/// How many points of the box, on the stage, some frame of the list would cover with a pixel that is seen, were it
/// shown where the effect shows its frame now. The frames of a glow all stand at one offset.
int pointsUnderFrames(const Effect& effect, const FrameList& frames, const Rect& box);

/// How many of the picture's pixels that are more than half opaque some frame of the list would cover so.
int pictureUnderFrames(const Effect& effect, const FrameList& frames, const Bitmap& picture);
