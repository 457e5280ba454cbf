#pragma once

#include <string>

#include "platform/Geometry.h"

class QWidget;

/// The one window: it shows the stage, as large as fits with its shape kept, and feeds it input.
namespace Window {

/// The room that the desktop has for a window.
Size availableSize();
/// Gives the stage a screen of that size and shows it.
void open(const std::string& title, Size deviceSize);

// For the platform's own widgets that lie over the stage.

/// Null until the window is open.
QWidget* nativeWidget();
Rect toWidget(const Rect& stageRect);

}  // namespace Window
