#pragma once

#include <span>
#include <string>

#include "platform/ByteArray.h"
#include "platform/Callback.h"
#include "resource/FrameList.h"

/// Cuts the sheets of effects, skills, soldiers and walkers. A sheet is a PNG of frames in one row, followed by the
/// width and the height of a frame as big-endian s32.
namespace SpriteSheet {

/// The frame size comes from a download, so it is bounded; all cells together are bounded by `Image::mostPixels`.
inline constexpr int longestCellSide = 2048;
/// Cropping clears the pixels whose alpha is at most this.
inline constexpr int faintestAlpha = 16;

enum class Cells { Cropped, Whole };

/// The frames of a strip, all at the origin. A cell size that is not positive or beyond the limits gives none.
Ref<FrameList> cut(const Image& strip, int cellWidth, int cellHeight, Cells cells);

/// Decodes and cuts a sheet off the main thread, so `done` is called later, in the order of the calls. It gets
/// null for bytes that are no sheet. The name serves the log.
void parse(const ByteArray& sheet, const std::string& name, Cells cells, Callback<void(FrameList*)> done);

/// Gives the frames their offsets, in order. A frame without one stays at the origin.
void place(FrameList& list, std::span<const Point> offsets, std::span<const Point> mirrored = {});

}  // namespace SpriteSheet
