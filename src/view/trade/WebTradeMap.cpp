/*
 * Gives the common zone map the measures and background of trade, in two looks picked between when
 * the map is made, and numbers its points once the base has built.
 */
#include "view/trade/WebTradeMap.h"

#include "components/Pick.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"

namespace {

/// "web" has no trade background of its own, and draws the tablet's.
std::string tradeBackground() {
    const std::string own = PathProxy::getTradeMapBgPath();
    return own.empty() ? PathProxy::resourcePath() + "tradeDisputes/padTradeBg.jpg" : own;
}

const ZoneMapBase::Look webTradeLook{.size = {1024, 768},
                                     .placeholder = "map_zone_bg_icon",
                                     .background = &tradeBackground,
                                     .point = &ZonePoint::Look::tabletCentre,
                                     .anchors = &ZoneMapBase::tabletAnchors,
                                     .bySlot = true,
                                     .shift = {},
                                     .backgroundAt = {-12, -84},  // its pictures draw the lots where "ipad" puts them
                                     .areaAt = {98, 78}};

// Computed from webTradeLook, so a measure changed there can reach this look too. It must stay
// below, since the globals of one file are initialised from top to bottom.
const ZoneMapBase::Look ipadTradeLook = ZoneMapBase::onIpad(webTradeLook);

}  // namespace

WebTradeMap::WebTradeMap() : ZoneMapBase(pickByTablet(ipadTradeLook, webTradeLook)) {}

// The base goes first, as point(number) needs what it builds; numbers run from 1 to lots.
void WebTradeMap::build() {
    ZoneMapBase::build();
    for (int number = 1; number <= lots; ++number) point(number)->showNumber();
}
