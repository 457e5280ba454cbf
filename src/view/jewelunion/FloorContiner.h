#pragma once

#include <array>

#include "net/message/data/JewelAllianceData.h"
#include "platform/display/Sprite.h"

class Bitmap;
class GameImage;
class TextField;

/// The floor tower of the jewel alliance: one page of five floors in a zig-zag joined by stairs, the current floor
/// lit and the player's marker on it.
class FloorContiner final : public Sprite {
public:
    static constexpr int floorNum = 5;

    struct Look {
        const char *gate, *plate, *highToLow, *lowToHigh;
        std::array<double, floorNum> evenX, oddX, y;
        double stairX;
        std::array<double, 2> evenHighToLowY, evenLowToHighY;  // an odd page swaps them
        int nameSize;
    };

    /// One floor: its small gate, its lock and its name plate.
    class FloorItem final : public Sprite {
    public:
        explicit FloorItem(const Look& look) : look_(look) {}
        FloorItem(Look&&) = delete;
        void setData(const JewelryAllanceMapInfoData& floor);
        void setLit(bool lit);
        TextField* name() const { return name_; }
        Bitmap* lock() const { return lock_; }

    private:
        void build() override;

        const Look& look_;
        Ref<TextField> name_;
        Ref<Bitmap> lock_;
    };

    FloorContiner(Look&&) = delete;
    explicit FloorContiner(const Look& look) : look_(look) {}

    /// Shows the page that holds floor position `position` (from 1) of the list, lights it and puts the marker on it.
    /// A position below 1 changes nothing.
    void showFloor(const std::vector<JewelryAllanceMapInfoData>& floors, int position);
    FloorItem* place(int index) const { return places_.at(std::size_t(index)); }
    GameImage* marker() const { return marker_; }

private:
    void build() override;

    const Look& look_;
    std::array<Ref<FloorItem>, floorNum> places_;
    std::array<Ref<Bitmap>, 2> highToLow_, lowToHigh_;
    Ref<GameImage> marker_;
    int lit_ = -1;
};
