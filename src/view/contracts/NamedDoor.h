#pragma once

#include "view/contracts/Opening.h"

class Doorway;

/// The base of a screen's named door: a struct of its contract's header that names the screen's key, its `Way`s (an
/// enum whose first value is the screen as a caller by its key alone opens it) and its one opener, which the
/// feature's wiring defines:
///
///     struct BagDoor : NamedDoor {
///         static constexpr ScreenKey key = PanelType::PANEL_BAG_EQUIP_UPGRADE;
///         enum class Way { AsItIs, Bag, Enhance };
///         static void open(Way way, const Opening& opening = {});  // app/BagWiring.cpp
///     };
///
/// A caller goes straight to the body, `BagDoor::open(BagDoor::Way::Enhance)`; another screen's ways do not build, a
/// door that no feature defines fails to link, and so does one defined twice.
class NamedDoor {
protected:
    /// What the body of every named door goes through, once: `show` is handed the way that shows screens by their
    /// keys, then the tutorial that the opening names is asked for (`Doors::checkGuide`). What the door asks of the
    /// server after the tutorial follows the call. Defined in `view/common/links/Doors.h`.
    template <class Show>
    static void enter(const Opening& opening, Show&& show);
};
