/*
 * Draws a map page of 16 lots over a background, passes taps on, and lets the phone's map be
 * dragged sideways. A constant Look table decides pictures, anchors and offsets; build makes the
 * points from it, and setData then fills them by lot number. The map holds the table by reference,
 * so a table must outlive its maps. ZoneMap adds the scale to the stage's height and the limit of
 * the drag, both worked out in build before slowMove or area use them.
 */
#include "view/common/maps/ZoneMap.h"

#include <algorithm>

#include "components/GameImage.h"
#include "net/message/data/MapPointData.h"
#include "net/message/data/WorldMapData.h"
#include "platform/Tween.h"
#include "platform/display/Shape.h"
#include "resource/PathProxy.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"

namespace {

constexpr double phoneHeight = 960, dragTime = 0.1;  // seconds
constexpr Point ipadShift{12, 84};

}  // namespace

// Index 0 is lot 1. The pairs are looked up by lot number, also when bySlot hands the place to
// another lot.
const std::array<Point, ZoneMapBase::lots> ZoneMapBase::phoneAnchors{{{447, 386},
                                                                      {593, 458},
                                                                      {298, 459},
                                                                      {447, 535},
                                                                      {602, 308},
                                                                      {749, 385},
                                                                      {146, 386},
                                                                      {297, 312},
                                                                      {449, 235},
                                                                      {598, 612},
                                                                      {744, 535},
                                                                      {901, 461},
                                                                      {145, 540},
                                                                      {290, 611},
                                                                      {755, 232},
                                                                      {897, 306}}};
const std::array<Point, ZoneMapBase::lots> ZoneMapBase::tabletAnchors{{{342, 264},
                                                                       {460, 322},
                                                                       {222, 324},
                                                                       {343, 385},
                                                                       {463, 203},
                                                                       {583, 262},
                                                                       {100, 264},
                                                                       {221, 203},
                                                                       {343, 142},
                                                                       {463, 445},
                                                                       {583, 385},
                                                                       {706, 324},
                                                                       {98, 387},
                                                                       {216, 445},
                                                                       {589, 141},
                                                                       {703, 200}}};

const ZoneMap::Look ZoneMap::district{.size = {1280, 960},
                                      .placeholder = "map_zone_bg_icon",
                                      .background = &PathProxy::getZoneMapPath,
                                      .point = &ZonePoint::Look::phoneLot,
                                      .anchors = &ZoneMapBase::phoneAnchors,
                                      .bySlot = false,
                                      .shift = {},
                                      .backgroundAt = {},
                                      .areaAt = {0, 140}};
// Differs from district only in the look of its points.
const ZoneMap::Look ZoneMap::trade{.size = {1280, 960},
                                   .placeholder = "map_zone_bg_icon",
                                   .background = &PathProxy::getZoneMapPath,
                                   .point = &ZonePoint::Look::phoneCentre,
                                   .anchors = &ZoneMapBase::phoneAnchors,
                                   .bySlot = false,
                                   .shift = {},
                                   .backgroundAt = {},
                                   .areaAt = {0, 140}};

void ZoneMapBase::build() {
    const Look& look = look_;
    background_ = add(make<GameImage>());
    background_->setBuiltInImage(look.placeholder);
    background_->setWidth(look.size.width);
    background_->setHeight(look.size.height);
    const Point shift = look.shift;
    background_->setPosition(look.backgroundAt);
    if (const std::string path = look.background(); !path.empty()) background_->setImagePath(path);
    area_ = add(make<Shape>(), look.areaAt);
    area_->graphics().beginFill(0, 0).drawRect(0, 0, 1, 1);

    points_.resize(lots);
    for (int slot = 1; slot <= lots; ++slot) {
        // Slot 1 names lot 7, so lot 7 is added first and stands at {146, 386} on the phone; later
        // slots cover earlier ones. With bySlot, lot 1 would stand there instead. slotOrder must
        // name each lot once, or an entry of points_ stays empty.
        const int number = look.bySlot ? slot : slotOrder[slot - 1];
        const Point anchor = (*look.anchors)[slotOrder[slot - 1] - 1];
        points_[number - 1] = add(make<ZonePoint>(*look.point, number, Callback<void(int)>{this, &ZoneMapBase::tapped}),
                                  {anchor.x + shift.x, anchor.y + shift.y});
    }
}

ZoneMapBase::Look ZoneMapBase::onIpad(Look web) {
    // Lots and background move by the same amount, so they keep their places relative to each
    // other: a shift of {0, 0} becomes {12, 84}.
    web.shift = {web.shift.x + ipadShift.x, web.shift.y + ipadShift.y};
    web.backgroundAt = {web.backgroundAt.x + ipadShift.x, web.backgroundAt.y + ipadShift.y};
    return web;
}

ZonePoint* ZoneMapBase::point(int number) const {
    return number >= 1 && number <= lots ? points_[number - 1].get() : nullptr;
}

// Guards the index into points_ in both setData: a record numbered 0 would otherwise reach before
// the first point.
bool ZoneMapBase::inRange(int number, const char* what) const {
    if (number >= 1 && number <= lots) return true;
    LogManager::getInstance()->printLog(LogLevel::WARN, what, number, "lies outside 1 to 16; left out");
    return false;
}

void ZoneMapBase::setData(int sceneId, int page, const std::vector<CityInfoData>& lots) {
    sceneId_ = sceneId;
    page_ = page;
    // Only the lots named in the records are touched; the others keep what they last got.
    for (const CityInfoData& lot : lots) {
        if (inRange(lot.pos, "A lot")) points_[lot.pos - 1]->setData(lot);
    }
}

void ZoneMapBase::setData(int sceneId, int page, const std::vector<SilveroreInfoData>& centres) {
    sceneId_ = sceneId;
    page_ = page;
    for (const SilveroreInfoData& centre : centres) {
        if (inRange(centre.silveroreIndex, "A business centre")) points_[centre.silveroreIndex - 1]->setData(centre);
    }
}

void ZoneMapBase::tapped(int number) {
    // A tap before the face has set lotTapped does nothing.
    if (lotTapped) lotTapped(number);
}

void ZoneMap::build() {
    ZoneMapBase::build();
    const double height = StageManager::stageHeight();
    // A stage 1200 high gives 1.25, and one of 960 or less keeps 1.
    if (height > phoneHeight) scale_ = height / phoneHeight;
    setScaleX(scale_);
    setScaleY(scale_);
    // At scale 1.25 the map is 1600 wide, so a stage 720 wide gives -880. A stage wider than the
    // map gives 0, which holds the map still and keeps the limits of the clamp in slowMove in
    // order.
    leftBound_ = std::min(0.0, StageManager::stageWidth() - look_.size.width * scale_);
}

Shape* ZoneMap::area() const {
    // Turns the left edge in sight into the map's own units: at x -250 and scale 1.25 it is 200.
    // The mark is moved by this call, not by the drag, so ask again after the map has moved.
    area_->setX(-x() / scale_);
    return area_.get();
}

void ZoneMap::slipStart() { dragOrigin_ = x(); }

void ZoneMap::slowMove(int, Point start, Point current) {
    Tween::killTweensOf(this);
    // Measured from where the drag began, so slipStart must have run. From -100, a pull of 150 to
    // the right would give 50 and stops at 0.
    Tween::to(this, dragTime).x(std::clamp(dragOrigin_ + current.x - start.x, leftBound_, 0.0));
}
