#pragma once

#include <optional>
#include <string>

#include "platform/Callback.h"
#include "platform/Geometry.h"

class INoticeTicker;
class Sprite;

/// Short texts over everything else on the screen.
namespace PromptInfo {

/// The information layer.
inline Weak<Sprite> holder;
/// Makes the HUD's ticker, on the first notice. Without it notices are dropped.
inline Callback<Ref<INoticeTicker>()> makeTicker;
/// Notices are dropped while a tutorial step is current.
inline Callback<bool()> tutorialRunning;

/// A floating line of mark-up that stands for some seconds and then drifts away. A width of 0 fits the text. It stands
/// in the middle of the screen, or centred on a stage point that a screen keeps clear for it.
void showContent(const std::string& markup, int seconds = 2, double width = 0, std::optional<Point> centre = {});

/// A notice for the ticker.
void showSystemMessage(const std::string& markup, int priority = 0);
void hideSystemMessage();
void reopenSystemMsg();

}  // namespace PromptInfo
