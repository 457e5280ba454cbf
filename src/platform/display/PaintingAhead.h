#pragma once

#include "platform/Numbers.h"

class Node;

/// What an event puts on the stage, or changes there, is painted in the next frame. Once the outermost event has ended,
/// the decoder's threads paint the kept pixels of the content of each such node that they can paint
/// (`Node::paintingForThreads`) where it stands then, and the frame takes them if they have come and still fit, or
/// paints them itself, with the same pixels. What an event changes just before the frame paints (`Clock::paintsNext`),
/// as a bar that a frame's tween stretches, the frame paints itself: their answer could only come after it.
namespace PaintingAhead {

/// Notes a node whose content, kept as pixels, came onto the stage or changed there.
void placed(const Node& node);
/// How many paintings have been handed to the threads so far.
s64 asked();
/// For the renderer, which hands one to them.
void askedOne();
/// How many of the pixels painted so the paintings have taken, so far.
s64 taken();
/// For the painting, which has taken such pixels.
void tookOne();

}  // namespace PaintingAhead
