/*
 * Holds the measures and pictures of the tablet's district and hands them to ZoneMapBase in their
 * iPad or web form.
 */
#include "view/zonemap/WebZoneMap.h"

#include "components/Pick.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"

namespace {

const ZoneMapBase::Look webDistrictLook{
    .size = {1024, 768},
    .placeholder = "map_zone_bg_icon",
    .background = &PathProxy::getZoneMapPath,
    .point = &ZonePoint::Look::tabletLot,
    .anchors = &ZoneMapBase::tabletAnchors,
    .bySlot = false,
    .shift = {},
    .backgroundAt = {-12, -84},  // its pictures draw the lots where "ipad" puts them
    .areaAt = {98, 78}};

// Must stay below webDistrictLook, which it is built from: constants in a file are set up from top
// to bottom.
const ZoneMapBase::Look ipadDistrictLook = ZoneMapBase::onIpad(webDistrictLook);

}  // namespace

WebZoneMap::WebZoneMap() : ZoneMapBase(pickByTablet(ipadDistrictLook, webDistrictLook)) { ins = this; }
