#pragma once

#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "view/common/frame/Doorway.h"
#include "view/common/frame/Screens.h"
#include "view/contracts/NamedDoor.h"
#include "view/contracts/Opening.h"
#include "view/contracts/ScreenKeys.h"

/// The one opener of a screen, declared by its feature beside the screen's registration row. A screen that the
/// phone shows as a face and the tablet as a window (`ScreenRows::pair`) has one door, under its window's key. Every
/// other screen of the rows opens through its plain door, which only shows it (`Doorway::show`).
///
/// Every way in calls the door: only a door is handed the `Doorway` that shows a screen by its key, so a way in that
/// is not a door does not build. A way that knows its screen only by a key (a battle's back face, a window to reopen)
/// goes through `Doors::back`.
///
/// A screen whose ways ask for more than the `Opening` (a page, a tab) has a named door (`NamedDoor`), which its
/// callers call by name; its row here, `Doors::named<TheDoor>()`, serves the callers that know only its key.
struct Door {
    ScreenKey key;
    void (*open)(const Doorway& way, const Opening& opening) = nullptr;
    /// A named door at the way that a caller by key alone asks for; null for a door that is not named.
    void (*named)(const Opening& opening) = nullptr;
};

namespace Doors {

/// The row of a named door, for the callers that know only its key: they open it at its first way, `Way{}`, or at
/// `held` where they ask for nothing (`Opening::Data::Held`: a picture of every screen).
///
///     constexpr Door doors[] = {Doors::named<SecretaryDoor, SecretaryDoor::Way::AsHeld>()};
template <class Named, typename Named::Way held = typename Named::Way{}>
constexpr Door named() {
    static_assert(std::is_base_of_v<NamedDoor, Named>, "a named door derives from NamedDoor");
    return {.key = Named::key, .named = [](const Opening& opening) {
                Named::open(opening.data == Opening::Data::Held ? held : typename Named::Way{}, opening);
            }};
}

/// Adds a feature's doors as the program loads. A second door for a key is a fault of the program.
void add(std::span<const Door> doors);

// `Doors::open(key, opening)`, declared beside `Doorway`, opens the screen through its door: the feature's own, the
// door of its pair's window for a pair's face, or else the plain one.

/// Opens the screen through its door and gives it, as `T`, its contract, where it shows and does not hold back
/// (`Screens::shown`): for what a handler's answer brought, as
/// `if (const auto window = Doors::shown<IMonthCardPanel>(PanelType::PANEL_MONTH_CARD)) window->setData(message)`.
/// A door that only opens is `Doors::open`.
template <class T>
Ref<T> shown(ScreenKey key, const Opening& opening = {}) {
    open(key, opening);
    return Screens::shown<T>(key, opening.show);
}

/// The same through a named door at `way`: `Doors::shown<BagDoor, IBagPanel>(BagDoor::Way::AsItIs, opening)`.
template <class Named, class T>
requires std::is_base_of_v<NamedDoor, Named> Ref<T> shown(typename Named::Way way, const Opening& opening = {}) {
    Named::open(way, opening);
    return Screens::shown<T>(Named::key, opening.show);
}

/// The opener of a row that leads through a door and does no more, as a HUD button's (`FunctionRow::open`).
template <auto key>
void to(const Opening& opening) {
    open(key, opening);
}
/// The same for a face that comes on as `move` says, whoever asks: `&Doors::to<FaceType::FACE_TRADE_MAP,
/// Opening::Move::JumpOn>`.
template <auto key, Opening::Move move>
void to(const Opening& opening) {
    Opening moved = opening;
    moved.move = move;
    open(key, moved);
}

void checkGuide(const Opening& opening);

/// The opener of a HUD button whose request's answer opens the screen; the button's tutorial follows the request.
template <void (*send)()>
void request(const Opening& opening) {
    send();
    checkGuide(opening);
}

/// Goes back to a screen known by its key alone, as it was: a battle's or a report's back face, a window that a
/// prompt reopens, a face that shows itself as its data arrives. A key with a door goes through it
/// (`Opening::WayBack::AsItWas`, moving as `move` says); one without shows by the key.
void back(FaceType key, Opening::Move move = Opening::Move::JumpBack);
void back(PanelType key);

/// Goes home, to the company's map that every screen leads back to, through its door: at once by default.
void home(Opening::Move move = Opening::Move::JumpBack);

/// Asks for the tutorial that the opening names, if any. `Doors::open` and a named door's `NamedDoor::enter` ask once
/// the door has shown its screen and before what the door asks of the server after it, so no door does.
void checkGuide(const Opening& opening);

/// The keys that have doors, in order.
std::vector<ScreenKey> keys();

/// A link code that leads through the screen's door and no further (a `LinkManager::Row`'s):
///
///     constexpr LinkManager::Row links[] = {{.code = 27, .follow = &Doors::follow<PanelType::PANEL_GEM_EMBED>}};
template <auto key>
void follow(const std::vector<std::string>& /*arguments*/) {
    open(key);
}

}  // namespace Doors

template <class Show>
void NamedDoor::enter(const Opening& opening, Show&& show) {
    const Doorway way;
    show(way);
    Doors::checkGuide(opening);
}
