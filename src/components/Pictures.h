#pragma once

#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

// The short forms in which screens and widgets place their fixed pictures.

Ref<Bitmap> addPicture(Sprite* parent, const std::string& key, Point place = {});
/// Stretched by nine slices.
Ref<NineSlice> addFrame(Sprite* parent, const std::string& key, const Rect& box);
