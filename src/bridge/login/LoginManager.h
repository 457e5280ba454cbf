#pragma once

#include <string>

#include "shell/Long.h"

/// Opens the connection to the chosen server and sends the login request.
namespace LoginManager {

/// Logs in with a name and a password, which are held for a repeated request.
void init(const std::string& userName, const std::string& password);
/// Logs in with the cookie that is held.
void init();
/// Sends the request: whenever the connection opens, and when the server asks for it again. False when there was
/// nothing to send it with.
bool login();
/// Whether the last `init` was given a name and a password.
bool usesPassword();

// A cookie serves one request.
void setcookie(const std::string& channelUserId);
void setFacebookCookie(const std::string& token);

/// Sends `CG_PLAYER_ENTER`.
void enterRole(Long roleId);
/// Whether the role of the last `enterRole` is another than the one that entered before it.
bool entersAnotherRole();

}  // namespace LoginManager
