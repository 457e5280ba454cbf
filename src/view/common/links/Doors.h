#pragma once

#include <compare>
#include <span>
#include <string>
#include <vector>

#include "view/contracts/ScreenKeys.h"

/// How a screen is asked for, and what its opening does besides showing it. Every way into a screen (a button of
/// the HUD, a link code, a handler) hands its door one of these, so that what the ways do differently stays an
/// argument of the one door:
///
///     openFormation({.by = Opening::By::Link, .from = 18, .guide = MainFuncButtonType::BUZHEN});
struct Opening {
    enum class By { Server, Button, Link };
    /// Whether a busy mask covers the screen until its data arrives, where the door has one.
    enum class Mask { None, Busy };
    /// Whether the door asks the server for the screen's data, or shows what the client holds.
    enum class Data { Asked, Held };

    By by = By::Server;
    /// The function of the HUD's button, or the link's code; 0 for the server.
    int from = 0;
    Mask mask = Mask::None;
    /// The function whose tutorial the door asks for once the screen is open (`Doors::checkGuide`); 0 for none. The
    /// HUD's bar asks for its button's itself, after the door.
    int guide = 0;
    /// The screen's page to show, in its own numbering (a `StaffPage`, say); 0 for the one that it opens at.
    int page = 0;
    Data data = Data::Asked;
};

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
struct Door {
    ScreenKey key;
    void (*open)(const Opening& opening);
};

namespace Doors {

/// Adds a feature's doors as the program loads. A second door for a key is a fault of the program.
void add(std::span<const Door> doors);

/// Opens the screen through its door. A key without a door is a fault of the program.
void open(ScreenKey key, const Opening& opening = {});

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
