#pragma once

#include "view/contracts/ScreenKeys.h"

/// Whether a busy mask covers the souls' screens until their data arrives, where the screen has one: the ways of
/// the souls' door and of the hunt's.
enum class SoulsMask { None, Busy };
inline constexpr NamedDoor<SoulsMask> soulsDoor{PanelType::PANEL_SHANGHUN};
inline constexpr NamedDoor<SoulsMask> huntDoor{PanelType::PANEL_HUNTITEM};

/// `PANEL_SHANGHUN`
class IShanghunPanel {
public:
    virtual ~IShanghunPanel() = default;
    /// Shows the business souls of the current secretary, or of the first one.
    /// Follows `SECRETARY_NUM_CHANGED` for the secretaries that it lists.
    virtual void afterShow() = 0;
};
