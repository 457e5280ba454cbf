#pragma once

#include <string>

/// What the camp war's two screens share.
namespace CampWar {

/// The menu of the player of a tapped link, "<id in hexadecimal>-<name>", at the pointer: the name is all after the
/// first "-", so a name that holds one reaches the menu whole. The player's details window brings back the window of
/// `comeBack` when it closes, or none for -1.
void openPlayerMenu(const std::string& link, int comeBack);
/// The countdown's seconds of a time left in milliseconds, rounded up.
int secondsLeft(int milliseconds);

}  // namespace CampWar
