#include "resource/SpriteSheet.h"

#include "resource/loading/ByteDecoder.h"
#include "shell/LogManager.h"

namespace SpriteSheet {
namespace {

constexpr std::size_t trailerSize = 8;
constexpr Pixel opaqueWhite = 0xFFFFFFFF;

bool isSaneSide(int side) { return side > 0 && side <= longestCellSide; }

Ref<Image> cropped(Image& cell) {
    cell.clearFaintPixels(faintestAlpha);
    const Rect visible = cell.opaqueBounds();
    if (visible.empty()) return make<Image>(1, 1);
    auto frame = make<Image>(toInt(visible.width), toInt(visible.height));
    frame->copyPixels(cell, visible, {});
    return frame;
}

}  // namespace

Ref<FrameList> cut(const Image& strip, int cellWidth, int cellHeight, Cells cells) {
    auto list = make<FrameList>();
    if (!isSaneSide(cellWidth) || !isSaneSide(cellHeight) || !Image::isSaneSize(strip.width(), cellHeight)) {
        logDebug("Refused a frame size", cellWidth, cellHeight);
        return list;
    }
    Image cell(cellWidth, cellHeight);
    for (int left = 0; left + cellWidth <= strip.width(); left += cellWidth) {
        cell.fill(cell.rect(), opaqueWhite);
        cell.copyPixels(strip, cell.rect().moved({double(left), 0}), {});
        list->frames.push_back({cells == Cells::Cropped ? cropped(cell) : cell.clone()});
    }
    return list;
}

void parse(const ByteArray& sheet, const std::string& name, Cells cells, Callback<void(FrameList*)> done) {
    s32 width = 0, height = 0;  // a file too short to hold them is no picture either
    if (sheet.size() >= trailerSize) {
        ByteArray trailer(sheet.bytes().last(trailerSize));
        width = trailer.read<s32>();
        height = trailer.read<s32>();
    }
    const auto decoder = make<ByteDecoder>();
    decoder->complete = {decoder, [=](const ByteDecoder& strip) {
                             done(strip.content ? cut(*strip.content, width, height, cells) : nullptr);
                         }};
    decoder->add(sheet, name);
}

void place(FrameList& list, std::span<const Point> offsets, std::span<const Point> mirrored) {
    const auto take = [](std::span<const Point>& row, double& x, double& y) {
        if (row.empty()) return;
        x = row.front().x;
        y = row.front().y;
        row = row.subspan(1);
    };
    for (SourceData& frame : list.frames) {
        take(offsets, frame.x, frame.y);
        take(mirrored, frame.rightX, frame.rightY);
    }
}

}  // namespace SpriteSheet
