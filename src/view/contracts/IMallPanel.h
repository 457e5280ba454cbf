#pragma once

#include <vector>

#include "view/contracts/NamedDoor.h"
#include "view/contracts/ScreenKeys.h"

struct UserPrizeInfoData;

/// The door of the mall (`app/MallWiring.cpp`).
struct MallDoor : NamedDoor {
    static constexpr ScreenKey key = PanelType::PANEL_CHARGE;
    /// The mall at the tab that it shows; at the VIP tab or the packs, in the mall's own numbering
    /// (`IMallPanel::setCurrentTapIndex`); at the VIP page unless it is chosen, as a text's link asks for it.
    enum class Way { AsItIs, VipTab, PacksTab, Vip };
    static void open(Way way, const Opening& opening = {});
};

/// `PANEL_CHARGE`
class IMallPanel {
public:
    virtual ~IMallPanel() = default;
    /// Tab 1 is the VIP page, tab 2 the packs; each asks for its data as it is chosen. Does nothing while the bar has
    /// neither tab.
    virtual void setCurrentTapIndex(int index) = 0;
    /// Chooses the VIP tab unless it is chosen.
    virtual void showVipPanel() = 0;
    virtual void showPresentList(const std::vector<UserPrizeInfoData>& list) = 0;
};
