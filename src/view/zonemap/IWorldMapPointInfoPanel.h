#pragma once

namespace gc {
struct GC_SHOW_CITY_SCENE_DLG;
}

/// `PANEL_WORLD_POINT`
class IWorldMapPointInfoPanel {
public:
    virtual ~IWorldMapPointInfoPanel() = default;
    virtual void setData(const gc::GC_SHOW_CITY_SCENE_DLG& city) = 0;
};
