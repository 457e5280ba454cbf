#pragma once

#include "support/game/Player.h"

class Button;
struct OpenedFuncInfoData;

/// The HUD's button of a `MainFuncButtonType`; null while it has none.
Button* functionButton(int functionId);
/// Scrolls or turns the bar to the button, and taps it. A function that the server has not opened is opened first.
void tapFunction(Player& player, int functionId);
Ref<OpenedFuncInfoData> openedFunction(int functionId, int number, std::string hint = {});
