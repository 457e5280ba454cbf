#pragma once

#include "view/contracts/ScreenKeys.h"

/// How a screen is asked for, and what its opening does besides showing it. Every way into a screen (a button of
/// the HUD, a link code, a handler) hands its door one of these, so that what the ways do differently stays an
/// argument of the one door:
///
///     Doors::openByLink(PanelType::PANEL_BUZHEN, {.guide = MainFuncButtonType::BUZHEN});
///
/// What only one screen's ways ask for (a page, a tab, a district) is not here but the `Ways` of its named door
/// (`NamedDoor`).
struct Opening {
    /// Who asks: the server's answer (a handler), the HUD's button, a link code, a button of another screen, a screen
    /// that the player leaves for the door's screen as it was (its close or back button), or a battle's result that
    /// returns to a screen which asks for its data afresh as it comes back (the escort's lane).
    enum class By { Server, Button, Link, Screen, Back, Return };
    /// Whether the door asks the server for the screen's data, or shows what the client holds.
    enum class Data { Asked, Held };
    /// How a face comes on where the way in says (a way back, and the company's map): at once or sliding, as the
    /// player goes back or on.
    enum class Move { JumpBack, SlideBack, SlideOn, JumpOn };

    By by = By::Server;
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
        return {.by = By::Back, .data = Data::Held, .move = move};
    }
};
