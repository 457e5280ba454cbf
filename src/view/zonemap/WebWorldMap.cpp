/*
 * Shows a world map with six city points and finds which of them a touch means. setData picks the
 * background and the places for a page and gives each point its city, its position and its label.
 * Touch and mouse events reach a single point, but it passes the stage position to the map, where
 * lightAt tests all the points and lights those that are hit; tapLit then acts on the lit ones. A
 * point counts as hit where a separate hit picture is white.
 */
#include "view/zonemap/WebWorldMap.h"

#include <algorithm>
#include <array>

#include "components/DeviceLook.h"
#include "components/GameImage.h"
#include "components/Pick.h"
#include "net/message/c2s/SceneCGMessage.h"
#include "net/message/data/WorldMapData.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/StageManager.h"
#include "shell/events/TutorialEvents.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"
#include "view/common/frame/PanelManager.h"
#include "view/zonemap/IWorldMapPointInfoPanel.h"
#include "view/zonemap/WorldMapPointInfoPanel.h"

namespace {

constexpr int cities = 6, maps = 3;
// Order of creation, and so of the children; pointArr sorts by index for the use in setData.
constexpr std::array<int, cities> madeOrder{1, 6, 2, 4, 3, 5};
constexpr double descriptionBelow = 20, labelWidth = 160;
constexpr Pixel white = 0xFFFFFFFF;

struct Place {
    Point web, webLabel, ipad, ipadLabel;
};
// Pointers to members choose the pair of fields, so setData reads the same table for both layouts.
struct Places {
    Point Place::*point;
    Point Place::*label;
};
constexpr Places ipadPlaces{.point = &Place::ipad, .label = &Place::ipadLabel},
    webPlaces{.point = &Place::web, .label = &Place::webLabel};
const Places& placesLook() { return pickByTablet(ipadPlaces, webPlaces); }
/// By map and by (index - 1) mod 6.
constexpr std::array<std::array<Place, cities>, maps> places{{
    {{{.web = {0, 222}, .webLabel = {72, 456}, .ipad = {0, 298}, .ipadLabel = {82, 586}},
      {.web = {154, 299}, .webLabel = {346, 513}, .ipad = {157, 392}, .ipadLabel = {357, 652}},
      {.web = {113, 0}, .webLabel = {288, 151}, .ipad = {116, 7}, .ipadLabel = {297, 215}},
      {.web = {554, 430}, .webLabel = {722, 506}, .ipad = {569, 553}, .ipadLabel = {744, 645}},
      {.web = {433, 97}, .webLabel = {608, 341}, .ipad = {440, 153}, .ipadLabel = {620, 446}},
      {.web = {0, 0}, .webLabel = {142, 236}, .ipad = {0, 0}, .ipadLabel = {141, 319}}}},
    {{{.web = {215, 132}, .webLabel = {340, 322}, .ipad = {220, 187}, .ipadLabel = {346, 417}},
      {.web = {92, 431}, .webLabel = {253, 560}, .ipad = {94, 550}, .ipadLabel = {257, 706}},
      {.web = {664, 215}, .webLabel = {813, 452}, .ipad = {680, 288}, .ipadLabel = {832, 576}},
      {.web = {697, 0}, .webLabel = {912, 67}, .ipad = {714, 0}, .ipadLabel = {933, 107}},
      {.web = {508, 0}, .webLabel = {737, 102}, .ipad = {520, 1}, .ipadLabel = {753, 150}},
      {.web = {467, 297}, .webLabel = {517, 491}, .ipad = {456, 387}, .ipadLabel = {531, 624}}}},
    {{{.web = {285, 0}, .webLabel = {515, 93}, .ipad = {292, 0}, .ipadLabel = {553, 68}},
      {.web = {0, 0}, .webLabel = {101, 203}, .ipad = {0, 55}, .ipadLabel = {209, 215}},
      {.web = {0, 389}, .webLabel = {172, 477}, .ipad = {0, 484}, .ipadLabel = {321, 676}},
      {.web = {465, 347}, .webLabel = {738, 517}, .ipad = {476, 441}, .ipadLabel = {787, 628}},
      {.web = {567, 0}, .webLabel = {844, 165}, .ipad = {580, 81}, .ipadLabel = {881, 247}},
      {.web = {175, 201}, .webLabel = {492, 342}, .ipad = {179, 292}, .ipadLabel = {476, 450}}}},
}};

// Pages 1 and 2 have their own map, and each other value, such as 0 or 7, gives map 3.
int mapOf(int page) { return page == 1 || page == 2 ? page : maps; }
// Turns an index into a row from 0 to 5: 7 gives 0 and 12 gives 5. The second step keeps zero and
// negative indexes in range, as -1 % 6 is -1 in C++: index 0 gives 5.
int rowOf(int index) { return (((index - 1) % cities) + cities) % cities; }
double pointScale() { return deviceLook().rootScale(); }

// Null when the point has no parent or one of another type; the event handlers then do nothing.
WebWorldMap* mapOfPoint(Node* point) { return dynamic_cast<WebWorldMap*>(point->parent()); }

}  // namespace

void WebWorldPoint::build() {
    setTouchable(true);
    picture_ = add(make<GameImage>());
    // Not added as a child, so it is not drawn; hits reads its pixels.
    hitPicture_ = make<GameImage>(GameImageType::GAME_COMMON, true, Callback<>{this, &WebWorldPoint::hitPictureLoaded});
    // The name in the text field's own ink and weight, which read on the open ground the cities stand on. The
    // description keeps a light ink: the text field's black under its drop shadow blurs into a blot at this size. The
    // sizes are ours: the description stands 20 px under the name, which a name at the field's own 32 would run into.
    // The name starts at its place, and the description is centred on the name's letters.
    name_ = addLabel(this, "", {0, 0, labelWidth, 20}, {.size = 14});
    description_ = addLabel(this, "", {0, descriptionBelow, labelWidth, 18},
                            {.size = 11, .color = 0xFFF4C0, .align = Align::Center});
    description_->setFilters({FilterUtil::dropShadow});
}

void WebWorldPoint::setIndex(int index) {
    index_ = index;
    picture_->setImagePath(PathProxy::getWorldMapPointPath(index));
    // Cleared before the new path is set, so that a load that finishes during that call is not
    // forgotten and the old picture no longer decides hits.
    hitLoaded_ = false;
    hitPicture_->setImagePath(PathProxy::getWorldMapPointParserPath(index));
}

void WebWorldPoint::hitPictureLoaded() { hitLoaded_ = hitPicture_->image() != nullptr; }

void WebWorldPoint::setCity(const SceneInfoData& city) {
    id_ = city.id;
    name_->setText(city.name);
    description_->setText(city.mpaTips);
}

// Converts through the point's own position, so the point must be placed first, and measures the
// name's letters, so setCity must come first as well. If the letters' middle lies 30 from the
// name's left, the description, 160 wide, starts 30 - 80 = -50 from there.
void WebWorldPoint::placeLabel(Point stagePoint) {
    const double scale = pointScale();
    const Point local = globalToLocal({stagePoint.x * scale, stagePoint.y * scale});
    name_->setPosition(local.x, local.y);
    const double nameMiddle = name_->rangeBounds(0, name_->length()).center().x;
    description_->setPosition(local.x + nameMiddle - labelWidth / 2, local.y + descriptionBelow);
}

bool WebWorldPoint::hits(Point stagePoint) const {
    const Point local = globalToLocal(stagePoint);
    const Rect bounds = picture_->image() ? picture_->image()->rect() : Rect{};
    if (!bounds.contains(local)) return false;
    const Image* map = hitPicture_->image();
    // Until the hit picture is there, the whole rectangle of the visible picture counts.
    if (!hitLoaded_ || !map) return true;
    const int x = int(local.x), y = int(local.y);
    // The hit picture may be smaller than the visible one, so the pixel is read only inside its
    // size.
    return x < map->width() && y < map->height() && map->pixel(x, y) == white;
}

void WebWorldPoint::light(bool on) {
    lit_ = on;
    on ? setFilters({FilterUtil::getButtonBrightnessFilter()}) : setFilters({});
}

void WebWorldPoint::touchOnItem(Event& event) {
    if (const auto map = mapOfPoint(this)) map->lightAt(event.stagePoint);
}
void WebWorldPoint::mouseOver(Event& event) {
    if (const auto map = mapOfPoint(this)) map->lightAt(event.stagePoint);
}
void WebWorldPoint::mouseOut(Event& event) {
    if (const auto map = mapOfPoint(this)) map->lightAt(event.stagePoint);
}
void WebWorldPoint::tapItem(Event& event) {
    if (const auto map = mapOfPoint(this)) {
        // Lights again before acting, so the tap goes by its own position and not by an earlier
        // one.
        map->lightAt(event.stagePoint);
        map->tapLit();
    }
}

void WebWorldMap::build() {
    picture_ = add(make<GameImage>());
    picture_->setBuiltInImage("webWorldMapHolder");
    picture_->setWidth(StageManager::stageWidth());
    picture_->setHeight(StageManager::stageHeight());
    picture_->setImagePath(PathProxy::getWorldMapPath());
    for (const int index : madeOrder) points_.push_back(add(make<WebWorldPoint>(index)));
}

std::vector<Ref<WebWorldPoint>> WebWorldMap::pointArr() const {
    std::vector<Ref<WebWorldPoint>> sorted = points_;
    std::ranges::stable_sort(sorted, {}, &WebWorldPoint::index);
    return sorted;
}

void WebWorldMap::setData(const std::vector<SceneInfoData>& list, int page) {
    const int map = mapOf(page);
    // Taken before the loop, because setIndex changes the key of the sort. With a list in index
    // order each point keeps its rank, so the one made for 6 gets 12 on the next page.
    const auto order = pointArr();
    for (int i = 0; i < std::min<int>(std::ssize(list), cities); ++i) {
        const SceneInfoData& city = list[i];
        const Place& place = places[map - 1][rowOf(city.index)];
        WebWorldPoint& point = *order[i];
        point.setIndex(city.index);
        point.setCity(city);
        point.setPosition(place.*placesLook().point);
        point.placeLabel(place.*placesLook().label);
    }
    picture_->setImagePath(map == 1   ? PathProxy::getWorldMapPath()
                           : map == 2 ? PathProxy::getSecWorldMapPath()
                                      : PathProxy::getThirdWorldMapPath());
    // Comes last, when the points already hold the new page.
    NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

void WebWorldMap::lightAt(Point stagePoint) {
    // Also turns off the points that are not hit, so a position off the cities clears the light.
    for (const auto& point : points_) point->light(point->hits(stagePoint));
}

void WebWorldMap::tapLit() {
    const auto panel =
        PanelManager::getInstance()->getPanelByType<IWorldMapPointInfoPanel>(PanelType::PANEL_WORLD_POINT);
    for (const auto& point : points_) {
        if (!point->lit()) continue;
        if (panel) panel->setShowIndex(point->index());
        // Sent also when the panel is absent, and once for each lit point.
        SceneCGMessage::CG_CLICK_SCENE(point->id());
    }
}
