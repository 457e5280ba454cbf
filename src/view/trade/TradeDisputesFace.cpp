/*
 * Connects the paged map to the trade messages: a request for a page or a lot goes out through ask
 * and askLot, and the replies come back through NResponder to pageArrived and centreArrived. A
 * page fills the map, and a centre fills the trade window and then opens it. The phone's and the
 * tablet's classes differ in their look, their map, their page navigation and the way they lay
 * these out.
 */
#include "view/trade/TradeDisputesFace.h"

#include "components/Pick.h"
#include "net/MessageType.h"
#include "net/message/c2s/SilveroreCGMessage.h"
#include "net/message/s2c/SilveroreGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/MapEvents.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/maps/ZoneMap.h"
#include "view/common/maps/ZonePageNav.h"
#include "view/trade/ITradePointPanel.h"
#include "view/trade/TradePointPanel.h"
#include "view/trade/WebTradeMap.h"

namespace {

// The x at which the phone's map begins, so its first 300 px lie off the left edge.
constexpr double phoneMapStart = -300;

// The title at the text field's own size where the plate holds it; the tablet's plate, 260 wide, holds a scene's
// name only at 18.
constexpr PagedMapFace::Look phoneLook{.titlePlate = "zone_map_title", .titleSize = 32, .titleText = 0, .bottomGap = 0};
constexpr PagedMapFace::Look tabletLook{
    .titlePlate = "webZoneMapTopTitle", .titleSize = 18, .titleText = 0, .bottomGap = PagedMapFace::webBottomGap};

// Takes the tablet's look by value and changes the bottom gap alone, so a later change to the
// title reaches the iPad too.
constexpr PagedMapFace::Look onIpad(PagedMapFace::Look web) {
    web.bottomGap = PagedMapFace::ipadBottomGap;
    return web;
}
constexpr PagedMapFace::Look ipadLook = onIpad(tabletLook);

}  // namespace

void TradeDisputesFaceBase::subscribe() {
    using namespace ApplicationCMD;
    NResponder::add(TRADE_MAP_INFO, this, &TradeDisputesFaceBase::pageArrived);
    NResponder::add(TRADE_MAP_CITY_INFO, this, &TradeDisputesFaceBase::centreArrived);
}

void TradeDisputesFaceBase::ask(int sceneId, int page) {
    MaskLoading::awaitReply(MaskLoadingType::ZONE_MAP_INFO_PROGRESS, {MessageType::GC_SHOW_SILVERORE_LIST});
    SilveroreCGMessage::CG_SHOW_SILVERORE_LIST(sceneId, page);
}

// A lot's number counts within one page, so the scene and the page are read from the map, where
// pageArrived put them.
void TradeDisputesFaceBase::askLot(int number) {
    MaskLoading::awaitReply(MaskLoadingType::ZONE_MAP_CITY_INFO_PROGRESS, {MessageType::GC_SHOW_SILVERORE_DLG});
    SilveroreCGMessage::CG_SHOW_SILVERORE_DLG(map()->sceneId(), s16(map()->page()), s16(number));
}

void TradeDisputesFaceBase::pageArrived(const gc::GC_SHOW_SILVERORE_LIST& page) {
    takePage(page.sceneId, page.page, page.pageCount, page.title);
    map()->setData(page.sceneId, page.page, page.centres);
}

void TradeDisputesFaceBase::centreArrived(const gc::GC_SHOW_SILVERORE_DLG& centre) {
    // With no such panel to be had, the reply is dropped. The window is filled before it opens, so
    // it never appears with the centre shown before.
    if (const auto panel = PanelManager::getInstance()->getPanelByType<ITradePointPanel>(PanelType::PANEL_TRADE_INFO)) {
        panel->setData(centre);
        Doors::open(PanelType::PANEL_TRADE_INFO);
    }
}

// The weak `ins` points to the latest phone face; the web face does not set it.
TradeDisputesFace::TradeDisputesFace() : TradeDisputesFaceBase(phoneLook) { ins = this; }

Ref<ZoneMapBase> TradeDisputesFace::makeMap() {
    const auto map = make<ZoneMap>(ZoneMap::trade);
    map->setX(phoneMapStart);
    return map;
}

Ref<ZonePageNav> TradeDisputesFace::makePageNav() {
    return make<ZonePageNav>(ZonePageNav::Handler{this, &TradeDisputesFace::turnTo});
}

void TradeDisputesFace::layOut() { layOutPhoneBar({}); }

// Both looks are constants of this file, as the base keeps only a reference.
WebTradeDisputesFace::WebTradeDisputesFace() : TradeDisputesFaceBase(pickByTablet(ipadLook, tabletLook)) {}

Ref<ZoneMapBase> WebTradeDisputesFace::makeMap() { return make<WebTradeMap>(); }

Ref<ZonePageNav> WebTradeDisputesFace::makePageNav() {
    return make<WebZonePageNav>(ZonePageNav::Handler{this, &WebTradeDisputesFace::turnTo});
}

void WebTradeDisputesFace::layOut() { layOutTabletRow(); }
