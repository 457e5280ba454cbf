#pragma once

#include <array>
#include <string>
#include <vector>

#include "net/message/data/DiceData.h"
#include "platform/display/Sprite.h"

class Bitmap;

/// Six dice on a tray, as a dice game shows its roll: the first six values, and face one where a value is missing.
class DotResult final : public Sprite {
public:
    static constexpr int dice = 6;

    struct Look {
        const char* tray;
        const char* face;  // followed by the face's number
        std::array<Point, dice> places;
    };
    /// The tray of the personal and the chamber dice on each tree.
    static constexpr Look phoneLook{.tray = "treasureFaceResultBotton",
                                    .face = "treasureFaceResult",
                                    .places = {{{30, 30}, {110, 30}, {190, 30}, {30, 100}, {110, 100}, {190, 100}}}};
    static constexpr Look webLook{.tray = "webTreasuresResultBotton",
                                  .face = "webTreasureResult",
                                  .places = {{{14, 14}, {54, 14}, {94, 14}, {14, 50}, {54, 50}, {94, 50}}}};

    explicit DotResult(const Look& look) : look_(look) {}
    DotResult(Look&&) = delete;

    void setData(const std::vector<Die>& dice);
    Bitmap* die(int index) const { return dice_.at(std::size_t(index)); }
    const std::vector<int>& shown() const { return shown_; }

    /// The faces that picture a roll, so that every picture of it shows the same.
    static std::vector<int> faces(const std::vector<Die>& dice);
    /// The picture of a face: `prefix` and its number.
    static std::string facePicture(const char* prefix, int value);

private:
    void build() override;

    const Look& look_;
    std::array<Ref<Bitmap>, dice> dice_;
    std::vector<int> shown_;
};
