#pragma once

#include "shell/GameConfig.h"

/// The device's factors from the canvas to its screen as start-up measures them (`GameConfig::DeviceScale`), for a test
/// that lays a screen out for a device that it does not start.
struct MeasuredDevice {
    static void measure(double across, double down) { GameConfig::DeviceScale::measured(across, down); }
    /// The width's factor alone, the height's staying as it is.
    static void measureAcross(double across) { measure(across, GameConfig::DeviceScale::down_); }
    static double across() { return GameConfig::DeviceScale::across_; }
    /// The screen against the narrow Android screen (`GameConfig::NarrowScreen`).
    static void measureNarrowScreen(double across, double down) { GameConfig::NarrowScreen::measured(across, down); }
};
