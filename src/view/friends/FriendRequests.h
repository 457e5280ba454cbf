#pragma once

/// The friends' requests that the player menus and the details window of view/common make: the feature hands them in
/// as the game is prepared, so that a menu's "Befriend" or "Flower" leaves from here.
namespace FriendRequests {

void offer();

}  // namespace FriendRequests
