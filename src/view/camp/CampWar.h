#pragma once

#include <string>
#include <string_view>

#include "view/common/menus/PlayerDetails.h"

namespace gc {
struct GC_OPEN_CAMPWAR_PANEL;
}
class Button;
class ButtonWithEffect;
class CheckBox;
class CountDownTimer;
class MoneyItem;
class TextField;
struct Long;

/// What the camp war's two screens share.
namespace CampWar {

/// What a name link of the war's texts puts before the "-" and the name: "20000-<id in hexadecimal>", so that the
/// whole link is a player's link, "20000-<id>-<name>".
std::string linkId(const Long& id);
/// A player's name, as the war's records show it: a link to the player's menu, underlined in the names' colour. The
/// name is any text that a player chose; it is escaped here.
std::string nameLink(const Long& id, const std::string& name);
/// A leader's name of the ranks, underlined: a link to the player's menu. The name is escaped here.
std::string rankLink(const Long& id, const std::string& name);
/// The same link showing `shown`, the name cut to its box, which takes the whole name to the menu.
std::string rankLinkShowing(const Long& id, const std::string& name, std::string_view shown);
/// The menu of the player of a tapped link at the pointer: the name is all after the id, so a name that holds a "-"
/// reaches the menu whole. The player's details window goes `wayBack` when it closes.
void openPlayerMenu(const std::string& link, PlayerDetails::WayBack wayBack);
/// The countdown's seconds of a time left in milliseconds, rounded up.
int secondsLeft(int milliseconds);

/// The parts of the player's standing that both screens show.
struct StandingView {
    CountDownTimer& countdown;
    TextField& endTime;
    Button& stop;
    ButtonWithEffect& start;
    TextField &mostKill, &currentKill, &wins, &losses, &encourage;
    MoneyItem &honor, &gold;
    Button& inspire;
    CheckBox& automatic;
};
/// Draws the model's standing into `view` and returns it, or, while there is none, stops the countdown, empties the
/// end time and returns null. A time of nothing also stops an earlier count, which would write its stale time again.
const gc::GC_OPEN_CAMPWAR_PANEL* drawStanding(const StandingView& view);

}  // namespace CampWar
