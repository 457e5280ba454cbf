#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/display/Filter.h"
#include "platform/text/TextFormat.h"

class Sprite;

/// Pops numbers, action flags and skill names up at a point of a container, and takes them down again. Without a
/// container nothing happens. A handler is called when its pop-up has been taken down.
namespace InfoMovie {

/// The game world's panel layer. Pop-ups do not use it.
inline Weak<Sprite> holder;

/// The format of skill names, and the dark edge that keeps them readable on a light ground.
TextFormat tf();
GlowFilter skillNameOutline();

/// A negative value is damage, any other a heal. Numbers ignore `duration` and `deltaY`.
void showNumberInfo(Sprite* container, int value, int duration, double fx, double fy, double deltaY,
                    Callback<> completedHandler = {});
/// "baoji", "gedang", "shanbi" and "fanji" have their own moves, and one crit shows at a time. Any other flag drifts
/// down by `deltaY` and fades within `duration` + 0.3 seconds. The direction is 1 for a figure that faces right.
void showActionFlag(Sprite* container, const std::string& id, int duration, double fx, double fy, double deltaY,
                    Callback<> completedHandler = {}, int direction = 1);
/// A name shows in one place at a time. The handler is never called.
void showSkillName(Sprite* container, const std::string& name, double x, double y, Callback<> completedHandler = {});

}  // namespace InfoMovie
