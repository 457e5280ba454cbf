#pragma once

#include "view/contracts/NamedDoor.h"
#include "view/contracts/ScreenKeys.h"

/// The door of the business souls (`app/SoulsWiring.cpp`).
struct SoulsDoor : NamedDoor {
    static constexpr ScreenKey key = PanelType::PANEL_SHANGHUN;
    /// Back from the hunt; in; in under the busy mask until the souls arrive, where the screen has one.
    enum class Way { Back, Enter, EnterBusy };
    static void open(Way way, const Opening& opening = {});
};

/// The door of the hunt (`app/SoulsWiring.cpp`).
struct HuntDoor : NamedDoor {
    static constexpr ScreenKey key = PanelType::PANEL_HUNTITEM;
    /// Back from the exchange, as it was; shown with what the server's answer brought; in; in under the busy mask.
    enum class Way { Back, Answered, Enter, EnterBusy };
    static void open(Way way, const Opening& opening = {});
};

/// `PANEL_SHANGHUN`
class IShanghunPanel {
public:
    virtual ~IShanghunPanel() = default;
    /// Shows the business souls of the current secretary, or of the first one.
    /// Follows `SECRETARY_NUM_CHANGED` for the secretaries that it lists.
    virtual void afterShow() = 0;
};
