#pragma once

#include <compare>
#include <span>
#include <string>
#include <vector>

#include "view/common/frame/PanelManager.h"
#include "view/common/links/Opening.h"
#include "view/contracts/ScreenKeys.h"

/// A screen's key, of a face or of a window.
struct ScreenKey {
    constexpr ScreenKey(FaceType face) : face(face) {}
    constexpr ScreenKey(PanelType panel) : panel(panel) {}
    FaceType face = FaceType::NONE;
    PanelType panel = PanelType::NONE;
    auto operator<=>(const ScreenKey&) const = default;
};

/// The one opener of a screen, declared by its feature beside the screen's registration row. A screen that the
/// phone shows as a face and the tablet as a window (`ScreenRows::pair`) has one door, under its window's key.
///
/// Every way in calls the door: showing its screen by the key anywhere else throws (`ScreenLocks`). A way that knows
/// its screen only by a key (a battle's back face, a window to reopen) goes through `Doors::back`.
struct Door {
    ScreenKey key;
    void (*open)(const Opening& opening);
};

namespace Doors {

/// Adds a feature's doors as the program loads. A second door for a key is a fault of the program.
void add(std::span<const Door> doors);

/// Opens the screen through its door. A key without a door is a fault of the program.
void open(ScreenKey key, const Opening& opening = {});

/// Opens the window through its door and gives it, as `T`, where it shows: for what a handler's answer brought,
/// as `Doors::shown<CEOBattleRigistrationPanelBase>(key, {.data = Opening::Data::Held})->setData(message)`.
template <class T>
Ref<T> shown(PanelType key, const Opening& opening) {
    open(key, opening);
    PanelManager& panels = *PanelManager::getInstance();
    return panels.currentShowPanelType() == key ? panels.getPanelByType<T>(key) : nullptr;
}

/// Goes back to a screen known by its key alone, as it was: a battle's or a report's back face, a window that a
/// prompt reopens, a face that shows itself as its data arrives. A key with a door goes through it
/// (`Opening::By::Back`, moving as `move` says); one without shows by the key.
void back(FaceType key, Opening::Move move = Opening::Move::JumpBack);
void back(PanelType key);

/// Shows a door's own face as the opening moves it (`Opening::move`), for a door to call.
void move(FaceType key, const Opening& opening);

/// Asks for the tutorial that the opening names, if any: a door calls it where its screen is open.
void checkGuide(const Opening& opening);

/// The keys that have doors, in order.
std::vector<ScreenKey> keys();

/// Opens the screen for a link code, with what else the code asks of the door.
void openByLink(ScreenKey key, int code, Opening opening = {});

/// A link code that leads through the screen's door and no further (a `LinkManager::Row`'s):
///
///     constexpr LinkManager::Row links[] = {{42, &Doors::follow<PanelType::PANEL_SHANGHUN, 42>}};
template <auto key, int code>
void follow(const std::vector<std::string>& /*arguments*/) {
    openByLink(key, code);
}

}  // namespace Doors
