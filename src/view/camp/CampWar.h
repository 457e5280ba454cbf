#pragma once

#include <string>

struct Long;

/// What the camp war's two screens share.
namespace CampWar {

/// What a name link of the war's texts puts before the "-" and the name: "20000-<id in hexadecimal>", so that the
/// whole link is a player's link, "20000-<id>-<name>".
std::string linkId(const Long& id);
/// The menu of the player of a tapped link at the pointer: the name is all after the id, so a name that holds a "-"
/// reaches the menu whole. The player's details window brings back the window of `comeBack` when it closes, or none
/// for -1.
void openPlayerMenu(const std::string& link, int comeBack);
/// The countdown's seconds of a time left in milliseconds, rounded up.
int secondsLeft(int milliseconds);

}  // namespace CampWar
