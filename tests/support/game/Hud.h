#pragma once

#include "support/game/Player.h"

class Button;
struct OpenedFuncInfoData;

/// The HUD's button of a `MainFuncButtonType`; null while it has none.
Button* functionButton(int functionId);
/// Opens the phone's upper bar, scrolls or turns the bar to the button, and taps it. A function for which the HUD
/// shows no button throws: a player could not tap it.
void tapFunction(Player& player, int functionId);
/// On the phone, taps the title of the upper bar unless the bar already stands open, or folded; the tablet has no
/// such title.
void unfoldUpperBar(Player& player);
void foldUpperBar(Player& player);
/// The server opens a function that the role does not have yet, and the HUD gives it its button.
void openFunction(Player& player, int functionId);
Ref<OpenedFuncInfoData> openedFunction(int functionId, int number, std::string hint = {});
