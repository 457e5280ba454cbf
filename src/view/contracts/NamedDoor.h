#pragma once

#include "view/contracts/Opening.h"

class Doorway;

/// The base of a screen's named door: a struct of its contract's header (in view/contracts, and nowhere else) that
/// names the screen's key, its `Way`s (an enum whose first value is the screen as a caller by its key alone opens it)
/// and its one opener, which the feature's wiring defines:
///
///     struct BagDoor : NamedDoor {
///         static constexpr ScreenKey key = PanelType::PANEL_BAG_EQUIP_UPGRADE;
///         enum class Way { AsItIs, Bag, Enhance };
///         static void open(Way way, const Opening& opening = {});  // app/BagWiring.cpp
///     };
///
/// A caller goes straight to the body, `BagDoor::open(BagDoor::Way::Enhance)`; another screen's ways do not build, and
/// a door that no feature defines fails to link. A body outside its feature's wiring, or a second one, fails
/// tools/rules/doors.py.
class NamedDoor {
    /// What the body of every named door goes through, once: `show` is handed the way that shows screens by their
    /// keys, then the tutorial that the opening names is asked for (`Doors::checkGuide`). What the door asks of the
    /// server after the tutorial follows the call. Defined in `view/common/links/Doors.h`.
    ///
    /// Only the doors below reach it, each from its one body: another struct derived from this one does not build
    /// its way in. A new door is a line here beside its contract.
    template <class Show>
    static void enter(const Opening& opening, Show&& show);

    friend struct BagDoor;               // IBagPanel.h
    friend struct BranchesDoor;          // CompanyScreens.h
    friend struct CompanyDoor;           // CompanyScreens.h
    friend struct ContestDoor;           // ContestScreens.h
    friend struct HuntDoor;              // IShanghunPanel.h
    friend struct MallDoor;              // IMallPanel.h
    friend struct SecretaryDetailsDoor;  // StaffScreens.h
    friend struct SecretaryDoor;         // StaffScreens.h
    friend struct SoulsDoor;             // IShanghunPanel.h
    friend struct StaffDoor;             // StaffScreens.h
    friend struct ZoneMapDoor;           // ZoneMapScreens.h
};
