#pragma once

#include "view/contracts/ScreenKeys.h"

/// The mall's tab that its door turns to, in the mall's own numbering (`IMallPanel::setCurrentTapIndex`); the one
/// that it shows for `AsItIs`.
enum class MallTab { AsItIs, Vip, Packs };
inline constexpr NamedDoor<MallTab> mallDoor{PanelType::PANEL_CHARGE};

/// `PANEL_CHARGE`
class IMallPanel {
public:
    virtual ~IMallPanel() = default;
    /// Tab 1 is the VIP page, tab 2 the packs; each asks for its data as it is chosen. Does nothing while the bar has
    /// neither tab.
    virtual void setCurrentTapIndex(int index) = 0;
    /// Chooses the VIP tab unless it is chosen.
    virtual void showVipPanel() = 0;
};
