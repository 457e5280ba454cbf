#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "utils/TextUtils.h"

// The short forms in which screens lay out their fixed pieces.

/// A label in a fixed box; the box gives the label's width and height.
Ref<TextField> addLabel(Sprite* parent, std::string_view text, const Rect& box, Label look);
Ref<Bitmap> addPicture(Sprite* parent, const std::string& key, Point place);
/// Stretched by nine slices.
Ref<NineSlice> addFrame(Sprite* parent, const std::string& key, const Rect& box);
/// Moves a node across so that its middle lies at `x`.
void centerAt(Node* node, double x);

/// Mark-up in a colour.
std::string colored(std::string_view markup, Color color);
/// A plain text as mark-up, in the colour of a quality counted from 1.
std::string inQualityColor(std::string_view text, int quality);
