#pragma once

#include <optional>
#include <vector>

#include "platform/Callback.h"
#include "platform/display/Image.h"

/// Decodes pictures on threads of its own, so that no frame waits for one. The answers come on the main thread, each
/// an event of its own, in the order of the requests of all callers, and only while the callback's owner lives. A
/// request holds `Platform::Busy` until it is answered, so `Platform::settle` waits for it and tests stay exact.
namespace PictureDecoder {

/// Cells of one row, cut from the decoded strip as `Image::cutRow` cuts them.
struct Cells {
    int width = 0, height = 0;
    std::optional<int> trimAlpha;
};

/// Null for bytes that are no picture, empty ones included.
void decode(std::vector<u8> bytes, Callback<void(Image*)> done);
/// Null for bytes that are no picture; no cells for a cell size that `Image::cutRow` refuses.
void decodeCells(std::vector<u8> bytes, Cells cells, Callback<void(const std::vector<Ref<Image>>*)> done);

/// A smoothly scaled copy, mirrored as asked, as `Image::scaled` makes it. For the platform's own painting.
void scale(const QImage& source, int width, int height, bool flipX, bool flipY, Callback<void(const QImage&)> done);

/// The processor time that the decoding threads have spent since the start, in milliseconds.
double processorMilliseconds();

}  // namespace PictureDecoder
