#pragma once

namespace gc {
struct GC_SHOW_CITY_SCENE_DLG;
}

/// `PANEL_WORLD_POINT`
class IWorldMapPointInfoPanel {
public:
    virtual ~IWorldMapPointInfoPanel() = default;
    virtual void setData(const gc::GC_SHOW_CITY_SCENE_DLG& city) = 0;
    /// The point of the world map that was tapped, 1 to 18.
    virtual void setShowIndex(int index) = 0;
};
