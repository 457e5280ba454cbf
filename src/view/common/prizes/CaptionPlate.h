#pragma once

#include "platform/display/Shape.h"

class Sprite;
class TextField;

/// The dark plate that a caption of the HUD's reward buttons lies on, so that it reads on whatever part of the city
/// lies under the button: a label of the map, a road, a car. It lies under the caption, around its letters, and lets
/// the touches through to the button.
namespace CaptionPlate {

/// Puts the plate under the caption, a child of the same button.
Ref<Shape> add(Sprite* button, TextField* caption);
/// Fits the plate to the caption's letters again after its text changed; an empty caption leaves it empty.
void fit(Shape* plate, const TextField* caption);

}  // namespace CaptionPlate
