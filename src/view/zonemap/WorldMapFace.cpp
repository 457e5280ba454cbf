/*
 * Runs the phone's world map as a pager of three pages with six rows each. A page is built with
 * hidden rows, and a list from the server fills them: setData sorts the cities, gives each row its
 * picture and id, and shows it. Showing the face asks for page 1, and turning the pager asks for
 * the later pages. A tapped row tells the city window its number and then asks the server for the
 * city, whose answer comes back through pointArrived. Going back frees the rows' pictures.
 */
#include "view/zonemap/WorldMapFace.h"

#include <algorithm>

#include "components/Button.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/SceneCGMessage.h"
#include "net/message/s2c/SceneGCMessage.h"
#include "platform/display/Shape.h"
#include "resource/LoadingResource.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/NResponder.h"
#include "shell/events/MapEvents.h"
#include "shell/events/TutorialEvents.h"
#include "utils/FilterUtil.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/contracts/ZoneMapScreens.h"
#include "view/zonemap/IWorldMapPointInfoPanel.h"
#include "view/zonemap/WorldMapPointInfoPanel.h"

namespace {

constexpr int titleText = 10326;  // World Map
constexpr double pageWidth = 560, turnDistance = 186;
// The window holds the six rows and, in the 12 under them, the bar of dots; the back button stands below.
constexpr double windowHeight = 762, rowsHeight = WorldPage::rows * WorldPoint::height;
constexpr double dotsBar = windowHeight - rowsHeight;
constexpr double barFromFoot = 30;  // the holder lifts its bar this far from the foot of the pages
constexpr Rect window{0, 0, 560, windowHeight};
constexpr Point pagerAt{40, 100}, backAt{63, 880};

Ref<IWorldMapPointInfoPanel> pointPanel() {
    return PanelManager::getInstance()->getPanelByType<IWorldMapPointInfoPanel>(PanelType::PANEL_WORLD_POINT);
}

}  // namespace

void WorldPoint::build() {
    setTouchable(true);
    const auto hit = add(make<Shape>());
    // Filled with alpha 0: it can't be seen, but it gives the row its full 556 by 125 to touch,
    // whatever the picture covers.
    hit->graphics().beginFill(0, 0).drawRect(0, 0, width, height);
    picture_ = add(make<GameImage>(GameImageType::GAME_COMMON, true));
    // Hidden until setCity gives the row a city, so a page with four cities shows four rows.
    setVisible(false);
}

void WorldPoint::setIndex(int index) {
    index_ = index;
    picture_->setImagePath(PathProxy::getWorldMapPointPath(index));
}

void WorldPoint::setCity(const SceneInfoData& city) {
    id_ = city.id;
    setVisible(true);
}

void WorldPoint::freePicture() {
    // A row whose page was never filled has no path, and so nothing in the pool to let go.
    if (picture_->imagePath().empty()) return;
    // The pool finds the picture by its path, so this comes before the picture itself is disposed
    // of.
    LoadingResource::disposeCommonImageBitmapData(picture_->imagePath());
    picture_->dispose();
}

void WorldPoint::touchOnItem(Event&) { setFilters({FilterUtil::getButtonBrightnessFilter()}); }
void WorldPoint::touchOutItem(Event&) { setFilters({}); }

void WorldPoint::tapItem(Event&) {
    // The number goes to the window before the request, because the window's setData works out the
    // logo from it when the answer comes.
    if (const auto panel = pointPanel()) panel->setShowIndex(index_);
    SceneCGMessage::CG_CLICK_SCENE(id_);
}

void WorldPage::build() {
    for (int row = 0; row < rows; ++row) points_.push_back(add(make<WorldPoint>(), {0, WorldPoint::height * row}));
}

void WorldMapFace::initFace() {
    initBg();
    setTitle(tr(titleText));  // World Map
    pager_ = add(ViewScrollHolder::create({.pageWidth = pageWidth,
                                           .dots = true,
                                           .onPage = {this, &WorldMapFace::changeScene},
                                           .slipWidth = turnDistance,
                                           .window = window}),
                 pagerAt);
    // The bar's offset and height are set before resetList makes the pages.
    pager_->buttomBarPostionYOffset = barFromFoot;
    pager_->setButtomBarHeight(dotsBar);
    pager_->resetList({pageNum, {this, &WorldMapFace::makePage}});
    showBackBtn({this, &WorldMapFace::goBack})->setPosition(backAt);
    GameConfig::resetRect(this);
    showFaceUpDown();
    using namespace ApplicationCMD;
    NResponder::add(WORLD_MAP_LIST_INFO, this, [this](const gc::GC_SHOW_SCENE_LIST& list) { setData(list.cities, 1); });
    NResponder::add(SEC_WORLD_MAP_LIST_INFO, this,
                    [this](const gc::GC_SHOW_SCENE_LIST_PAGEING& list) { setData(list.cities, list.page); });
    NResponder::add(WORLD_MAP_POINT_INFO, this, &WorldMapFace::pointArrived);
}

Ref<Node> WorldMapFace::makePage(int) { return make<WorldPage>(); }

std::vector<Ref<WorldPage>> WorldMapFace::mapList() const {
    std::vector<Ref<WorldPage>> pages;
    for (int page = 0; page < pageNum; ++page) pages.push_back(pager_->page<WorldPage>(page));
    return pages;
}

void WorldMapFace::afterShow() {
    // goBack disposes of the backgrounds, so each show sets them up again.
    initBg();
    BaseFace::afterShow();
    // The wait names the reply that ends it, so it must match the request sent next; changeScene
    // waits for the paged reply instead.
    MaskLoading::awaitReply(MaskLoadingType::WORLD_MAP_FACE_DATA, {MessageType::GC_SHOW_SCENE_LIST});
    SceneCGMessage::CG_SHOW_SCENE_LIST();
}

// Takes the list by value, so that sorting and cutting it leave the server's message as it was.
void WorldMapFace::setData(std::vector<SceneInfoData> cities, int page) {
    // An empty list changes no row and sends no DATA_GOT.
    if (cities.empty()) return;
    if (page < 1 || page > pageNum) {
        LogManager::getInstance()->printLog(LogLevel::WARN, "world map page", page, "lies outside 1 to 3; left out");
        return;
    }
    // Sorted before the cut below, so the cities left out are those with the highest ids. Equal
    // ids keep the server's order.
    std::ranges::stable_sort(cities, {}, &SceneInfoData::id);
    if (std::ssize(cities) > WorldPage::rows) {
        LogManager::getInstance()->printLog(LogLevel::WARN, "world map page", page, "holds", cities.size(),
                                            "cities; those after the sixth are left out");
        cities.resize(WorldPage::rows);
    }
    const int index = page - 1;
    const auto shown = pager_->page<WorldPage>(index);
    for (int row = 0; row < std::ssize(cities); ++row) {
        WorldPoint* point = shown->point(row);
        // Numbers run from 1 to 18 over the three pages: the first row of page 2 is 0 + 1 + 6 = 7,
        // the last of page 3 is 5 + 1 + 12 = 18. The number picks the row's picture.
        point->setIndex(row + 1 + WorldPage::rows * index);
        point->setCity(cities[row]);
    }
    // The list of page 1 brings the pager back when it was left on another page; lists of pages 2
    // and 3 don't move it.
    if (index == 0 && pager_->currentIndex() != 0) pager_->gotoPageByIdx(0);
    NResponder::dispatch(ApplicationCMD::DATA_GOT);
}

void WorldMapFace::changeScene(int page) {
    // The first page is asked for by afterShow, so turning to it sends nothing.
    if (page < 1) return;
    MaskLoading::awaitReply(MaskLoadingType::WORLD_MAP_FACE_DATA, {MessageType::GC_SHOW_SCENE_LIST_PAGEING});
    // The pager counts pages from 0, the server from 1.
    SceneCGMessage::CG_SHOW_SCENE_LIST_PAGEING(page + 1);
}

void WorldMapFace::pointArrived(const gc::GC_SHOW_CITY_SCENE_DLG& city) {
    if (const auto panel = Doors::shown<IWorldMapPointInfoPanel>(PanelType::PANEL_WORLD_POINT)) {
        panel->setData(city);
    }
}

void WorldMapFace::goBack() {
    ZoneMapDoor::open(ZoneMapDoor::Way::Back);
    disposeAllPanelBg();
    // The pages stay and only the pictures go; setIndex sets a row's path again when its list next
    // arrives.
    for (const auto& page : mapList()) {
        for (const auto& point : page->points()) point->freePicture();
    }
}
