#pragma once

#include <type_traits>

#include "platform/Ref.h"
#include "view/contracts/NamedDoor.h"
#include "view/contracts/Opening.h"
#include "view/contracts/ScreenKeys.h"

class Node;

/// A class that is a node, which no lookup or opener of the frame hands out: a screen leaves the frame as a contract
/// (`PanelManager::getPanelByType`, `FaceManager::getFaceByType`), and what a test reads of it beyond that it reads
/// through the tests' own probe.
template <class T>
inline constexpr bool isNode = std::is_base_of_v<Node, std::remove_cv_t<T>>;

/// Refuses, as it builds, an opener's `T` that is a node: an opener (`Doors::shown`, `Screens::shown`,
/// `Doorway::open`, `Doorway::showPanel`, `PanelManager::showPromptPanel`) hands out the contract that declares what
/// its caller calls, since whoever held the screen as a node could put it on the stage or take it off behind the frame.
/// A `T` that is only declared is refused too: include its contract.
template <class T>
constexpr void handOut() {
    static_assert(!isNode<T>,
                  "an opener hands out a screen's contract, never a class that is a node: open it as the contract "
                  "(I<Screen>) that declares what you call");
}

/// How a face comes in as a door opens it by `Doorway::open`; a window only shows.
struct ScreenEntry {
    bool forward = true;
    bool immediate = false;
    /// Where the face's way back leads, a face or a window; none for its own.
    ScreenKey backTo;
};

class Doorway;
namespace Doors {
/// Opens the screen through its door (`Doors.h`).
void open(ScreenKey key, const Opening& opening = {});
}  // namespace Doors

/// What a door may do and nothing else: show a screen by its key. `Doors::open` hands its door one, and only it can
/// make one, so that a way into a screen that is not a door does not build: `FaceManager::showFace`,
/// `PanelManager::showPanel` and `Screens::open` are private, and this is their one friend outside the frame.
class Doorway {
public:
    Doorway(const Doorway&) = delete;
    Doorway& operator=(const Doorway&) = delete;

    /// What the plain door of a screen does, the one of every screen that its feature gives no door of its own:
    /// shows it as the opening says (`Opening::show`, `Opening::move`, `Opening::backTo`).
    void show(ScreenKey key, const Opening& opening) const;

    /// The running tree's screen by either key of a pair, left as it is where it shows (`Screens::open`); as `T`, its
    /// contract, for a door that hands the screen on.
    void open(FaceType key, ScreenEntry entry = {}) const;
    void open(PanelType key, ScreenEntry entry = {}) const;
    template <class T>
    Ref<T> open(FaceType key, ScreenEntry entry = {}) const;
    template <class T>
    Ref<T> open(PanelType key, ScreenEntry entry = {}) const;

    /// The face by its own key, as the opening moves it (`Opening::move`, `Opening::backTo`).
    void move(FaceType key, const Opening& opening) const;
    /// The window by its own key (`PanelManager`); as `T`, its contract.
    void showPanel(PanelType key) const;
    template <class T>
    Ref<T> showPanel(PanelType key) const;

private:
    Doorway() = default;
    friend void Doors::open(ScreenKey key, const Opening& opening);
    friend class NamedDoor;
};
