#pragma once

namespace gc {
struct GC_SHOW_CITY_DLG;
}

/// `PANEL_ZONE_POINT`
class IZonePointInfoPanel {
public:
    virtual ~IZonePointInfoPanel() = default;
    /// Fills it with a lot of the page `page` of the district `sceneId`.
    virtual void setData(const gc::GC_SHOW_CITY_DLG& lot, int sceneId, int page) = 0;
};
