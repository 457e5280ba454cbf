#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Callback.h"
#include "platform/display/Image.h"

class QImage;
class QSize;

namespace Pixels {
class Decoding;
}

/// Decodes and scales pictures on threads of its own, so that no frame waits for one. The answers come on the main
/// thread, each an event of its own, in the order of the requests of all callers, and only while the callback's owner
/// lives. A request holds `Platform::Busy` until it is answered, so `Platform::settle` waits for it and tests stay
/// exact.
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

/// The picture smoothly scaled to that size and mirrored, as `Pixels::scaled` makes it. Null for a size that is not
/// sane or is empty.
void scale(const Image& source, int width, int height, bool flipX, bool flipY, Callback<void(Image*)> done);

/// Clear pixels of that size with transparency, over which `paint` paints on one of the threads: it must touch
/// nothing that the main thread may change meanwhile. Null for a size that is not sane or is empty.
void paint(QSize size, std::function<void(QImage& pixels)> paint, Callback<void(Image*)> done);

/// The colours of one picture under the transparency of another's red channel, as `Pixels::masked` makes them. Null
/// when either picture is empty.
void mask(const Image& colors, const Image& transparency, Callback<void(Image*)> done);

/// Decodes the pixels of a picture that is already shown by its size (`Image::decodeSoon`), unless the main thread
/// needs them first and decodes them itself; the answer, which tests wait for, says only that they are there.
void decodeSoon(std::shared_ptr<Pixels::Decoding> pixels, Callback<> done);

/// Lets the tasks under way end, unanswered, before the process ends: a task that ran on while the process took down
/// what decoding needs would break the exit.
void awaitTasks();

/// The processor time that the decoding threads have spent since the start, in milliseconds, the tasks under way as
/// far as they have come.
double processorMilliseconds();

}  // namespace PictureDecoder
