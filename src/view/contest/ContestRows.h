#pragma once

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

/// The thin white rule under a row of the contest's lists.
Ref<Shape> addRowRule(Sprite* parent, Point at, double length);
