#include "view/zonemap/WebZoneMap.h"

#include "resource/PathProxy.h"

namespace {

const ZoneMapBase::Look webDistrictLook{.size = {1024, 768},
                                        .placeholder = "map_zone_bg_icon",
                                        .background = &PathProxy::getZoneMapPath,
                                        .point = &ZonePoint::Look::tabletLot,
                                        .anchors = &ZoneMapBase::tabletAnchors,
                                        .bySlot = false,
                                        .ipadShift = true,
                                        .centres = false,
                                        .areaAt = {98, 78}};

}  // namespace

WebZoneMap::WebZoneMap() : ZoneMapBase(webDistrictLook) { ins = this; }
