#pragma once

#include "view/contracts/ScreenKeys.h"

struct Opening;

/// The screens that only their doors open (`Doors::add` locks each door's key, and the face that a pair shows on the
/// phone). `FaceManager::showFace` and `PanelManager::showPanel` of a locked key outside a door's call are a fault of
/// the program and throw, so that a way in that opens the screen by itself fails where a journey or the gallery
/// takes it.
namespace ScreenLocks {

void lock(FaceType face);
void lock(PanelType panel);
/// The phone's face of a window's screen (`Screens::pair`): locked with the window.
void pair(FaceType face, PanelType panel);
/// The window whose screen the phone shows as the face, or `NONE`.
PanelType panelOf(FaceType face);
/// A door's opener, which a HUD's row may call as its own (`FunctionRow::tap`).
void door(void (*open)(const Opening&));
bool isDoor(void (*open)(const Opening&));

/// Throws `std::logic_error` for a locked key while no `Open` lives.
void check(FaceType face);
void check(PanelType panel);

/// While it lives, the locked screens open: a door's call, and a test that shows screens by their keys. `open`
/// false opens nothing, for a call that may or may not be a door's.
class Open {
public:
    explicit Open(bool open = true);
    ~Open();
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;

private:
    bool open_;
};

}  // namespace ScreenLocks
