#pragma once

struct DeviceLook;
class GuideModelLocator;

/// The questions of the device beyond its tree: whether it lays the screens out on the 640-wide canvas and scales
/// them, whether it is the iPhone 5, and whether its screen is the retina iPad's. The screens and the widgets never
/// ask them: the device's look (`components/DeviceLook.h`), which `deviceLook()` picks, answers them in its fields and
/// its numbers, and the tutorial's steps, which the model fits to the scaled screen as they come, are the one other
/// asker.
class DeviceQuestions {
public:
    /// The scale at which the retina iPad's screen shows the stage's root.
    static constexpr double retinaIpadScale = 0.488;

private:
    friend const DeviceLook& deviceLook();
    friend struct DeviceLook;
    friend class GuideModelLocator;

    /// Whether screens are laid out on the 640-wide canvas and scaled to the device, as only "android" does.
    static bool scalesToDevice();
    /// Whether the iPhone's screen is the 640 x 1136 of the iPhone 5, taller than the 960 of the canvas.
    static bool isIphone5();
    /// Whether the screen is the retina iPad's 2048 x 1536, on which the root is drawn at `retinaIpadScale`.
    static bool isIpad3_4();
};
