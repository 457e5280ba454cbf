/*
 * Shows the tablet's world map one page at a time, with the server's replies deciding which page
 * that is. Showing the face asks for the first list, and the two buttons ask for a neighbouring
 * page. A list that arrives goes to the map and then through showMap, which sets the page number
 * and the next-map button. A city's details take another path, straight to the city window.
 */
#include "view/zonemap/WebWorldMapFace.h"

#include "components/Button.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/c2s/SceneCGMessage.h"
#include "net/message/s2c/SceneGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/StageManager.h"
#include "shell/events/MapEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/contracts/ZoneMapScreens.h"
#include "view/zonemap/IWorldMapPointInfoPanel.h"
#include "view/zonemap/WebWorldMap.h"

namespace {

constexpr int newAreaText = 10304;  // New Area
constexpr double margin = 12, ipadMargin = 4, buttonHeight = 50;

struct Look {
    double bottomMargin;  // below the buttons
};
constexpr Look ipadLook{.bottomMargin = ipadMargin}, webLook{.bottomMargin = margin};
const Look& look() { return pickByTablet(ipadLook, webLook); }

}  // namespace

void WebWorldMapFace::initFace() {
    map_ = add(make<WebWorldMap>());
    // The top edge of both buttons: 62 above the stage's foot with the web look (12 + 50), 54 with
    // the iPad look (4 + 50).
    const double bottom = StageManager::stageHeight() - look().bottomMargin - buttonHeight;
    showBackBtn({this, &WebWorldMapFace::goBack})->setPosition(margin, bottom);
    newArea_ = add(Button::create(tr(newAreaText), {this, &WebWorldMapFace::nextMap},  // New Area
                                  {.skin = "word_map_button_web"}));
    newArea_->setPosition(StageManager::stageWidth() - margin - newArea_->width(), bottom);
    using namespace ApplicationCMD;
    NResponder::add(WORLD_MAP_LIST_INFO, this, [this](const gc::GC_SHOW_SCENE_LIST& list) {
        map_->setData(list.cities, 1);
        showMap(1);
    });
    NResponder::add(SEC_WORLD_MAP_LIST_INFO, this, [this](const gc::GC_SHOW_SCENE_LIST_PAGEING& list) {
        map_->setData(list.cities, list.page);
        showMap(list.page);
    });
    NResponder::add(WORLD_MAP_POINT_INFO, this, &WebWorldMapFace::pointArrived);
}

void WebWorldMapFace::afterShow() {
    BaseFace::afterShow();
    SceneCGMessage::CG_SHOW_SCENE_LIST();
}

void WebWorldMapFace::showMap(int page) {
    // Map 3 is the last, so there is no next one to offer.
    newArea_->setVisible(page != MAX_PAGE);
    currentPage_ = page;
}

// Counts on before asking; the reply sets the number again through showMap.
void WebWorldMapFace::nextMap() { SceneCGMessage::CG_SHOW_SCENE_LIST_PAGEING(++currentPage_); }

void WebWorldMapFace::goBack() {
    // The number stays until the reply comes: from map 2 this asks for map 1, and once that has
    // arrived, back leads to the district.
    if (currentPage_ >= 2) return SceneCGMessage::CG_SHOW_SCENE_LIST_PAGEING(currentPage_ - 1);
    ZoneMapDoor::open(ZoneMapDoor::Way::Back);
}

void WebWorldMapFace::pointArrived(const gc::GC_SHOW_CITY_SCENE_DLG& city) {
    // An answer that finds no city window shown is dropped.
    if (const auto panel = Doors::shown<IWorldMapPointInfoPanel>(PanelType::PANEL_WORLD_POINT)) {
        panel->setData(city);
    }
}
