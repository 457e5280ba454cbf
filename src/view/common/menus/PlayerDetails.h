#pragma once

#include <string>

#include "shell/Long.h"
#include "view/contracts/IFriendCheckPanel.h"
#include "view/contracts/ScreenKeys.h"

/// Another player's details window (`PANEL_FRIEND_CHECK`) opens only with the server's answer. The screen that asks
/// for a player hands the window its way back as the request goes, a callback that ends with the screen, so that the
/// close shows the asker again, and nothing once the asker has gone:
///
///     PlayerDetails::ask(id, PlayerDetails::backTo(this, PanelType::PANEL_RANK));
namespace PlayerDetails {

using WayBack = IFriendCheckPanel::WayBack;

/// Shows the window `key` again, while `asker` lives. A key that the running tree does not register shows nothing.
WayBack backTo(const Object* asker, PanelType key, bool byBackToo = false);
/// How the server is asked for a player, by the id or by its text: the requests of the details window's feature, which
/// it hands in as the game is prepared (`FriendRequests::offer`). Until then `ask` asks nothing.
struct Request {
    void (*byId)(Long id) = nullptr;
    void (*byText)(const std::string& idText) = nullptr;
};
void askWith(Request request);
/// Before a request that the server may answer with the window.
void expect(WayBack back);
/// Asks for the player by the id, or by its text when a link carries it so.
void ask(Long id, WayBack back);
void ask(const std::string& idText, WayBack back);

}  // namespace PlayerDetails
