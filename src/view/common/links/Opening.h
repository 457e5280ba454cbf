#pragma once

/// How a screen is asked for, and what its opening does besides showing it. Every way into a screen (a button of
/// the HUD, a link code, a handler) hands its door one of these, so that what the ways do differently stays an
/// argument of the one door:
///
///     openFormation({.by = Opening::By::Link, .from = 18, .guide = MainFuncButtonType::BUZHEN});
struct Opening {
    /// Who asks: the server's answer (a handler), the HUD's button, a link code, a button of another screen, or a
    /// screen that the player leaves for the door's screen as it was (its close or back button).
    enum class By { Server, Button, Link, Screen, Back };
    /// Whether a busy mask covers the screen until its data arrives, where the door has one.
    enum class Mask { None, Busy };
    /// Whether the door asks the server for the screen's data, or shows what the client holds.
    enum class Data { Asked, Held };
    /// How a face comes on where the way in says (a way back, and the company's map): at once or sliding, as the
    /// player goes back or on.
    enum class Move { JumpBack, SlideBack, SlideOn, JumpOn };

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
    Move move = Move::JumpBack;
};
