#pragma once

/// `PANEL_WORLD_POINT`
class IWorldMapPointInfoPanel {
public:
    virtual ~IWorldMapPointInfoPanel() = default;
    /// The point of the world map that was tapped, 1 to 18.
    virtual void setShowIndex(int index) = 0;
};
