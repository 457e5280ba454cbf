/*
 * Turns strips of frames into frame lists, at once from an image or later from the bytes of a
 * sheet, and gives the frames their offsets. Both ways check the frame size before anything is
 * cut, and a refused size is logged and yields no frames. Offsets are a separate step, which the
 * caller takes once it has the list.
 */
#include "resource/SpriteSheet.h"

#include "platform/display/PictureDecoder.h"
#include "platform/display/PictureNames.h"
#include "shell/LogManager.h"

namespace SpriteSheet {
namespace {

// Two s32 of four bytes each.
constexpr std::size_t trailerSize = 8;

bool isSaneSide(int side) { return side > 0 && side <= longestCellSide; }

std::optional<int> trimOf(Cells cells) { return cells == Cells::Cropped ? std::optional(faintestAlpha) : std::nullopt; }

void fill(FrameList& list, const std::vector<Ref<Image>>& cells) {
    for (const Ref<Image>& cell : cells) list.frames.push_back({cell});
}

}  // namespace

Ref<FrameList> cut(const Image& strip, int cellWidth, int cellHeight, Cells cells) {
    auto list = make<FrameList>();
    // The cells of one row cover at most the strip's width times the height of a cell, so a single
    // check bounds all of them together.
    if (!isSaneSide(cellWidth) || !isSaneSide(cellHeight) || !Image::isSaneSize(strip.width(), cellHeight)) {
        logDebug("Refused a frame size", cellWidth, cellHeight);
        return list;
    }
    fill(*list, strip.cutRow(cellWidth, cellHeight, trimOf(cells)));
    return list;
}

void parse(const ByteArray& sheet, const std::string& name, Cells cells, Callback<void(FrameList*)> done) {
    s32 width = 0, height = 0;  // a file too short to hold them is no picture either
    if (sheet.size() >= trailerSize) {
        // For frames of 64 by 96 the file ends in the bytes 00 00 00 40 00 00 00 60.
        ByteArray trailer(sheet.bytes().last(trailerSize));
        width = trailer.read<s32>();
        height = trailer.read<s32>();
    }
    if (!isSaneSide(width) || !isSaneSide(height)) {
        logDebug("Refused a frame size of", name, width, height);
        width = height = 0;  // which cuts no cells
    }
    // Decoded and cut off the main thread; the answer keeps to the owner of `done`.
    PictureDecoder::decodeCells({sheet.bytes().begin(), sheet.bytes().end()}, {width, height, trimOf(cells)},
                                {done.owner(), [done, name](const std::vector<Ref<Image>>* strip) {
                                     if (!strip) return done(nullptr);
                                     for (const Ref<Image>& cell : *strip) PictureNames::name(*cell, name);
                                     const auto list = make<FrameList>();
                                     fill(*list, *strip);
                                     // The list is held here only while done runs; a receiver that
                                     // wants it longer must take a reference, as SheetStore does.
                                     done(list);
                                 }});
}

void place(FrameList& list, std::span<const Point> offsets, std::span<const Point> mirrored) {
    const auto take = [](std::span<const Point>& row, double& x, double& y) {
        // Each call uses up one point. With 2 points and 3 frames, the third frame finds the row
        // empty and keeps the values it has.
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
