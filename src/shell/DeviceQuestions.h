#pragma once

struct DeviceLook;
class GuideModelLocator;

/// The two questions of the device beyond its tree: whether it lays the screens out on the 640-wide canvas and scales
/// them, and whether it is the iPhone 5. The screens and the widgets never ask them: the device's look
/// (`components/DeviceLook.h`), which `deviceLook()` picks, answers them in its fields, and the tutorial's steps, which
/// the model fits to the scaled screen as they come, are the one other asker.
class DeviceQuestions {
    friend const DeviceLook& deviceLook();
    friend class GuideModelLocator;

    /// Whether screens are laid out on the 640-wide canvas and scaled to the device, as only "android" does.
    static bool scalesToDevice();
    /// Whether the iPhone's screen is the 640 x 1136 of the iPhone 5, taller than the 960 of the canvas.
    static bool isIphone5();
};
