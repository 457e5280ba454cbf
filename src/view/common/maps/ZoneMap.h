#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Callback.h"
#include "platform/display/Sprite.h"
#include "shell/touch/TouchContracts.h"
#include "view/common/maps/ZonePoint.h"

class Shape;
class GameImage;
struct CityInfoData;
struct SilveroreInfoData;

/// A page of 16 lots over its background, as a business district or the trade map draws it. The lots lie in four
/// diagonal rows from lower left to upper right, and are stacked in the order of `slotOrder`, so that the rows in front
/// cover those behind. A tap on a lot asks the server for it, as the face that shows the map says.
class ZoneMapBase : public Sprite {
public:
    static constexpr int lots = 16;
    /// The lot of each slot, from the back row to the front.
    static constexpr std::array<int, lots> slotOrder{7, 8, 9, 13, 3, 1, 5, 15, 14, 4, 2, 6, 16, 10, 11, 12};
    /// The anchors of the lots by number, on the phone's 1280 x 960 and on the tablet's 1024 x 768.
    static const std::array<Point, lots> phoneAnchors, tabletAnchors;

    struct Look {
        Size size;
        const char* placeholder;      // a built-in picture until the background has come
        std::string (*background)();  // its path; empty for none
        const ZonePoint::Look* point;
        const std::array<Point, lots>* anchors;
        bool bySlot;  // lot k at the anchor of slot k, rather than at its own
        Point shift;  // how far the lots stand from their anchors
        Point backgroundAt;
        Point areaAt;
    };
    /// The tablet's table as "ipad" lays it out: its pictures draw the lots where "ipad" puts them, 12 right and 84
    /// down of the anchors, where "web" moves the pictures to the lots instead.
    static Look onIpad(Look web);

    /// A district's lots, or the trade map's centres. A record outside 1 to 16 is logged and left out.
    void setData(int sceneId, int page, const std::vector<CityInfoData>& lots);
    void setData(int sceneId, int page, const std::vector<SilveroreInfoData>& centres);
    /// Lot `number`, 1 to 16.
    ZonePoint* point(int number) const;
    int sceneId() const { return sceneId_; }
    int page() const { return page_; }

    /// What a tap on lot `number` asks for: the face's request (`PagedMapFace::askLot`).
    Callback<void(int number)> lotTapped;

protected:
    explicit ZoneMapBase(const Look& look) : look_(look) {}
    ZoneMapBase(Look&&) = delete;
    void build() override;

    const Look& look_;
    Ref<GameImage> background_;
    Ref<Shape> area_;

private:
    void tapped(int number);
    bool inRange(int number, const char* what) const;

    std::vector<Ref<ZonePoint>> points_;  // by number
    int sceneId_ = 0, page_ = 0;
};

/// The phone's map, wider than the screen, which the finger drags sideways. It serves a district and the trade map.
class ZoneMap final : public ZoneMapBase, public ISlip {
public:
    static inline Weak<ZoneMap> ins;
    static const Look district, trade;

    explicit ZoneMap(const Look& look) : ZoneMapBase(look) { ins = this; }
    ZoneMap(Look&&) = delete;

    /// A mark at the left edge of the part of the map in sight, for the tutorial.
    Shape* area() const;
    double scale() const { return scale_; }
    double leftBound() const { return leftBound_; }

    void slipStart() override;
    void slowMove(int touchId, Point start, Point current) override;
    void slipEnd(Flick, Flick) override {}

private:
    void build() override;

    double scale_ = 1, leftBound_ = 0, dragOrigin_ = 0;
};
