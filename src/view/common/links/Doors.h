#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "view/common/frame/Doorway.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Opening.h"
#include "view/contracts/ScreenKeys.h"

/// The one opener of a screen, declared by its feature beside the screen's registration row. A screen that the
/// phone shows as a face and the tablet as a window (`ScreenRows::pair`) has one door, under its window's key. Every
/// other screen of the rows opens through its plain door, which only shows it (`Doorway::show`).
///
/// Every way in calls the door: only a door is handed the `Doorway` that shows a screen by its key, so a way in that
/// is not a door does not build. A way that knows its screen only by a key (a battle's back face, a window to reopen)
/// goes through `Doors::back`.
///
/// A screen whose ways ask for more than the `Opening` (a page, a tab) has a named door, whose row `Doors::named`
/// makes from the door's opener with its `Ways`.
struct Door {
    ScreenKey key;
    void (*open)(const Doorway& way, const Opening& opening);
    /// A named door's opener, handed its `Ways` by address; null for a door that takes none.
    void (*openWith)(const Doorway& way, const Opening& opening, const void* ways) = nullptr;
    /// Which `Ways` the named door's opener takes (`Doors::waysTag`).
    const void* ways = nullptr;
    /// What the door asks of the server once the screen is open and its tutorial asked for, in that order; null for
    /// nothing.
    void (*thenAsk)(const Opening& opening) = nullptr;
};

namespace Doors {

/// Tells one `Ways` from another without run-time type information.
template <class Ways>
inline constexpr char waysTag = 0;

/// The row of a named door, from its opener, which takes the screen's `Ways` after the opening:
///
///     void openSecretaries(const Doorway& way, const Opening& opening, StaffPage page);
///     constexpr Door doors[] = {Doors::named<&openSecretaries>(secretaryDoor)};
///
/// A caller by key alone opens it at `Ways{}`.
template <auto opener, class Ways>
constexpr Door named(NamedDoor<Ways> door, void (*thenAsk)(const Opening& opening) = nullptr) {
    static_assert(std::is_same_v<decltype(opener), void (*)(const Doorway&, const Opening&, Ways)>,
                  "a named door's opener takes the way, the opening and the door's own Ways");
    return {.key = door.key,
            .open = [](const Doorway& way, const Opening& opening) { opener(way, opening, Ways{}); },
            .openWith = [](const Doorway& way, const Opening& opening,
                           const void* ways) { opener(way, opening, *static_cast<const Ways*>(ways)); },
            .ways = &waysTag<Ways>,
            .thenAsk = thenAsk};
}

/// Opens the screen of a named door with its ways: the one way for every caller that knows the door.
template <class Ways>
void open(NamedDoor<Ways> door, Ways ways, const Opening& opening = {}) {
    openWith(door.key, &waysTag<Ways>, &ways, opening);
}
/// The named door at its first ways, `Ways{}`: a way back, the server's answer.
template <class Ways>
void open(NamedDoor<Ways> door, const Opening& opening = {}) {
    open(door, Ways{}, opening);
}

/// Whether the named door is filled with an opener that takes its `Ways`.
bool filledWith(ScreenKey key, const void* waysTag);
template <class Ways>
bool isFilled(NamedDoor<Ways> door) {
    return filledWith(door.key, &waysTag<Ways>);
}

/// Adds a feature's doors as the program loads. A second door for a key is a fault of the program.
void add(std::span<const Door> doors);

// `Doors::open(key, opening)`, declared beside `Doorway`, opens the screen through its door: the feature's own, the
// door of its pair's window for a pair's face, or else the plain one.

/// Opens the screen through its door and gives it, as `T`, where it shows and does not hold back (`Screens::shown`):
/// for what a handler's answer brought, as
/// `Doors::shown<CEOBattleRigistrationPanelBase>(key, {.data = Opening::Data::Held})->setData(message)`.
template <class T = Sprite>
Ref<T> shown(ScreenKey key, const Opening& opening = {}) {
    open(key, opening);
    return Screens::shown<T>(key, opening.show);
}

template <class T = Sprite, class Ways>
Ref<T> shown(NamedDoor<Ways> door, const Opening& opening = {}) {
    open(door, opening);
    return Screens::shown<T>(door.key, opening.show);
}

/// The opener of a row that leads through a door and does no more, as a HUD button's (`FunctionRow::open`): by the
/// door's key, or by a named door and its ways (`Doors::to<secretaryDoor, StaffPage::Hire>`).
template <auto key>
void to(const Opening& opening) {
    open(key, opening);
}
template <auto door, auto ways>
void to(const Opening& opening) {
    open(door, ways, opening);
}

/// Goes back to a screen known by its key alone, as it was: a battle's or a report's back face, a window that a
/// prompt reopens, a face that shows itself as its data arrives. A key with a door goes through it
/// (`Opening::By::Back`, moving as `move` says); one without shows by the key.
void back(FaceType key, Opening::Move move = Opening::Move::JumpBack);
void back(PanelType key);

/// Goes home, to the company's map that every screen leads back to, through its door: at once by default.
void home(Opening::Move move = Opening::Move::JumpBack);

/// Asks for the tutorial that the opening names, if any. `Doors::open` asks once the door has run and before the
/// door's own requests (`Door::thenAsk`), so no door does; the HUD's button asks once its opener has run.
void checkGuide(const Opening& opening);

/// The keys that have doors, in order.
std::vector<ScreenKey> keys();

/// Opens the screen for a link code, with what else the code asks of the door.
void openByLink(ScreenKey key, Opening opening = {});
template <class Ways>
void openByLink(NamedDoor<Ways> door, Ways ways, Opening opening = {}) {
    opening.by = Opening::By::Link;
    open(door, ways, opening);
}

/// A link code that leads through the screen's door and no further (a `LinkManager::Row`'s):
///
///     constexpr LinkManager::Row links[] = {{.code = 27, .follow = &Doors::follow<PanelType::PANEL_GEM_EMBED>}};
template <auto key>
void follow(const std::vector<std::string>& /*arguments*/) {
    openByLink(key);
}

}  // namespace Doors
