/*
 * Drives the district map on phone and tablet. The shared base makes the world button, subscribes
 * to the server's messages and sends the requests; the two faces supply the map, the page
 * navigator and the layout. A district reply sets the face's page and then fills the map, a lot
 * reply goes to the lot's window, and a log reply goes to the ticker. layOut needs the world
 * button and, on the phone, the navigator to exist already, and it makes the ticker, so it must
 * run before a log arrives.
 */
#include "view/zonemap/ZoneMapFace.h"

#include <algorithm>

#include "components/Button.h"
#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "components/Pictures.h"
#include "components/TextRollComponents.h"
#include "lang/Texts.h"
#include "net/MessageType.h"
#include "net/message/c2s/DistrictCGMessage.h"
#include "net/message/s2c/DistrictGCMessage.h"
#include "platform/display/Bitmap.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/StageManager.h"
#include "shell/events/MapEvents.h"
#include "utils/ColorUtil.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/maps/ZoneMap.h"
#include "view/common/maps/ZonePageNav.h"
#include "view/zonemap/IZonePointInfoPanel.h"
#include "view/zonemap/WebZoneMap.h"

namespace {

constexpr int areaMapText = 245, worldText = 576;  // Area Map, World
constexpr int tickerLines = 2;
constexpr double barHeight = 80, phoneMapStart = -300;

constexpr ZoneMapFaceBase::Look phoneLook{
    .page = {.titlePlate = "zone_map_title", .titleSize = 32, .titleText = areaMapText, .bottomGap = 0},
    .worldSkin = "word_map_button_ios",
    .worldInk = 0xFFFFFF,
    .worldAtOnce = false};
constexpr ZoneMapFaceBase::Look tabletLook{.page = {.titlePlate = "webZoneMapTopTitle",
                                                    .titleSize = 18,
                                                    .titleText = areaMapText,
                                                    .bottomGap = PagedMapFace::webBottomGap},
                                           .worldSkin = "word_map_button_web",
                                           .worldInk = ColorUtil::DefaultButtonTextColor,
                                           .worldAtOnce = true};

// Takes the look by value and changes that copy, so tabletLook keeps its own gap. The iPad look
// differs in nothing else.
constexpr ZoneMapFaceBase::Look onIpad(ZoneMapFaceBase::Look web) {
    web.page.bottomGap = PagedMapFace::ipadBottomGap;
    return web;
}
constexpr ZoneMapFaceBase::Look ipadLook = onIpad(tabletLook);

namespace tablet {
constexpr Rect tickerBox{10, 10, 370, 60};
}  // namespace tablet

}  // namespace

// Only makes the button; layOut places it, since its position depends on the device.
void ZoneMapFaceBase::addControls() {
    worldMapButton = add(Button::create(tr(worldText), {this, &ZoneMapFaceBase::goWorld},  // World
                                        {.skin = look_.worldSkin, .color = look_.worldInk}));
}

void ZoneMapFaceBase::subscribe() {
    using namespace ApplicationCMD;
    // These three are the ways in for server data: the page of lots, one lot, and the district's
    // log.
    NResponder::add(ZONE_MAP_INFO, this, &ZoneMapFaceBase::districtArrived);
    NResponder::add(ZONE_MAP_CITY_INFO, this, &ZoneMapFaceBase::lotArrived);
    NResponder::add(ZONE_MAP_CITY_LOG_INFO, this, &ZoneMapFaceBase::logArrived);
}

void ZoneMapFaceBase::ask(int sceneId, int page) {
    // Starts the wait before sending, and names the reply that ends it. That reply reaches
    // districtArrived.
    MaskLoading::awaitReply(MaskLoadingType::ZONE_MAP_INFO_PROGRESS, {MessageType::GC_SHOW_DISTRICT});
    DistrictCGMessage::CG_SHOW_DISTRICT(sceneId, page);
}

void ZoneMapFaceBase::askLot(int number) {
    MaskLoading::awaitReply(MaskLoadingType::ZONE_MAP_CITY_INFO_PROGRESS, {MessageType::GC_SHOW_CITY_DLG});
    // A lot is known by its scene, its page and its number there. The first two come from the map,
    // so they are those of the lots last filled in.
    DistrictCGMessage::CG_SHOW_DISTRICT_CITY(map()->sceneId(), map()->page(), number);
    // The window opens without waiting for the reply; lotArrived fills it later.
    Doors::open(PanelType::PANEL_ZONE_POINT);
}

void ZoneMapFaceBase::districtArrived(const gc::GC_SHOW_DISTRICT& district) {
    // The face takes the new scene and page before the map is filled. lotArrived passes these on
    // to the lot's window.
    takePage(district.sceneId, district.page, district.pageCount, district.name);
    map()->setData(district.sceneId, district.page, district.lots);
}

void ZoneMapFaceBase::lotArrived(const gc::GC_SHOW_CITY_DLG& lot) {
    // If the lot's window is not shown when the reply comes, the reply is dropped.
    if (const auto panel = Doors::shown<IZonePointInfoPanel>(PanelType::PANEL_ZONE_POINT)) {
        panel->setData(lot, sceneId(), page());
    }
}

void ZoneMapFaceBase::logArrived(const gc::GC_DISTRICT_UPDATE_LOG& log) {
    // Takes no more lines than the ticker has: from five lines the first two, from one line that
    // one, and from an empty log none.
    const auto end = log.lines.begin() + std::min<std::ptrdiff_t>(std::ssize(log.lines), tickerLines);
    ticker_->StartShowInfo({log.lines.begin(), end});
}

void ZoneMapFaceBase::goWorld() {
    // The phone slides to the world map, the tablet jumps to it; worldAtOnce in the look decides.
    Doors::open(FaceType::FACE_WORLD_MAP, {.move = look_.worldAtOnce ? Opening::Move::JumpOn : Opening::Move::SlideOn});
}

ZoneMapFace::ZoneMapFace() : ZoneMapFaceBase(phoneLook) { ins = this; }

Ref<ZoneMapBase> ZoneMapFace::makeMap() {
    const auto map = make<ZoneMap>(ZoneMap::district);
    // The phone's district starts 300 to the left of the face's own left edge.
    map->setX(phoneMapStart);
    return map;
}

Ref<ZonePageNav> ZoneMapFace::makePageNav() {
    return make<ZonePageNav>(ZonePageNav::Handler{this, &ZoneMapFace::turnTo});
}

/// The world button stands right of the navigator on the bar, the log in a box above the bar's left half.
void ZoneMapFace::layOut() {
    const auto scaleX = deviceLook().widthScale(), scaleY = deviceLook().heightScale();
    const double width = StageManager::stageWidth();
    // The upper edge of the bar; the button is placed below it and the log's box above it.
    const double top = layOutPhoneBar({worldMapButton.get()});
    worldMapButton->setPosition(pageNav_->x() + pageNav_->width() + 20 * scaleX,
                                top + (barHeight * scaleY - worldMapButton->height()) / 2);

    // One and a half bars high: 120 at scale 1. The box starts this far above the bar, so its foot
    // meets the bar's upper edge.
    const double boxHeight = 1.5 * barHeight * scaleY;
    const auto box = addPicture(this, "promptPanelBg", {0, top - boxHeight});
    box->setWidth(width / 2);
    box->setHeight(boxHeight);
    // Two lines share the box less 8 above and below: at scale 1, (120 - 16) / 2 = 52 each. The
    // width leaves the same 8 at either side.
    const double lineHeight = (boxHeight - 16 * scaleY) / tickerLines;
    ticker_ = add(make<TextRollComponents>(RollLook{.lines = tickerLines,
                                                    .size = int(17 * scaleX),
                                                    .color = 0xFFFFFF,
                                                    .width = width / 2 - 16 * scaleX,
                                                    .height = lineHeight,
                                                    .edge = std::nullopt}),
                  {8 * scaleX, top - boxHeight + 8 * scaleY});
}

WebZoneMapFace::WebZoneMapFace() : ZoneMapFaceBase(pickByTablet(ipadLook, tabletLook)) { ins = this; }

Ref<ZoneMapBase> WebZoneMapFace::makeMap() { return make<WebZoneMap>(); }

Ref<ZonePageNav> WebZoneMapFace::makePageNav() {
    return make<WebZonePageNav>(ZonePageNav::Handler{this, &WebZoneMapFace::turnTo});
}

void WebZoneMapFace::layOut() {
    const double width = StageManager::stageWidth(), height = StageManager::stageHeight();
    // The row reports the gap it leaves at the foot, and the world button below uses it too, so
    // that the two stay in line.
    const double gap = layOutTabletRow();
    const auto box = addPicture(this, "promptPanelBg", tablet::tickerBox.topLeft());
    box->setWidth(tablet::tickerBox.width);
    box->setHeight(tablet::tickerBox.height);
    // The ticker keeps 6 from the box at the sides and 4 above and below, so it is 370 - 12 = 358
    // wide and each line is (60 - 8) / 2 = 26 high.
    ticker_ = add(make<TextRollComponents>(RollLook{.lines = tickerLines,
                                                    .size = 12,
                                                    .color = 0xFFFFFF,
                                                    .width = tablet::tickerBox.width - 12,
                                                    .height = (tablet::tickerBox.height - 8) / tickerLines,
                                                    .edge = std::nullopt}),
                  {tablet::tickerBox.x + 6, tablet::tickerBox.y + 4});
    // Placed from the lower right corner by the button's own size, so its right edge stays 12 from
    // the stage's edge whatever the label's length.
    worldMapButton->setPosition(width - 12 - worldMapButton->width(), height - gap - worldMapButton->height());
}
