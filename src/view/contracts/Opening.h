#pragma once

#include "view/contracts/ScreenKeys.h"

/// How a screen is asked for, and what its opening does besides showing it. Every way into a screen (a button of
/// the HUD, a link code, a handler) hands its door one of these, so that what the ways do differently stays an
/// argument of the one door:
///
///     Doors::open(PanelType::PANEL_BUZHEN, {.guide = MainFuncButtonType::BUZHEN});
///
/// What only one screen's ways ask for (a page, a tab, a district) is not here but the `Ways` of its named door
/// (`NamedDoor`).
struct Opening {
    /// Whether the opening is a way back to a screen that the player left, and how it comes back: as it was (the close
    /// or back button of the screen that the player leaves for it), or afresh, asking for its data as it comes back (a
    /// battle's result that returns to the escort's lane). A way in is none: what a caller wants of a screen is a way
    /// of its named door, and who asks is no door's question.
    enum class WayBack { None, AsItWas, Afresh };
    /// Whether the door asks the server for the screen's data, or shows what the client holds.
    enum class Data { Asked, Held };
    /// How a face comes on where the way in says (a way back, and the company's map): at once or sliding, as the
    /// player goes back or on.
    enum class Move { JumpBack, SlideBack, SlideOn, JumpOn };

    WayBack wayBack = WayBack::None;
    /// The function whose tutorial is asked for once the door has opened the screen (`Doors::checkGuide`); 0 for
    /// none. No door asks for it itself.
    int guide = 0;
    Data data = Data::Asked;
    Move move = Move::JumpBack;
    /// Where the face's way back leads, a face or a window; none for its own.
    ScreenKey backTo;
    /// How a screen's plain door shows it (`Doorway::show`): by the key's own manager, which switches to a face anew
    /// (setting its way back) and shows nothing of a key that the running tree does not register; or as the running
    /// tree has the screen, by either key of a pair, leaving a screen that shows as it is, and opening nothing while
    /// it holds back (`opensNow`), as a server's answer opens its screen.
    enum class Show { ByKey, InTree };
    Show show = Show::ByKey;

    /// The screen as a server's answer opens it: the running tree's, sliding on by default (`Show::InTree`).
    static constexpr Opening answered(Move move = Move::SlideOn) { return {.move = move, .show = Show::InTree}; }

    /// The screen as the client holds it, asking for nothing, coming on at once by default: a way back, and a picture
    /// of every screen.
    static constexpr Opening asHeld(Move move = Move::JumpOn) {
        return {.wayBack = WayBack::AsItWas, .data = Data::Held, .move = move};
    }
};
