#include "components/DeviceLook.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"

namespace {

struct Device {
    const char* platform;
    Size screen;
    bool scalesCanvas, paddedAboveAndBelow;
    double talkLift;
    int infoText, roleName;
};

// The iPhone 5 is the iPhone's look but for its height, which pads the canvas and lifts a story's dialogue.
TEST(DeviceLook, EachDeviceReadsItsOwn) {
    const Device devices[] = {
        {"android", {720, 1280}, true, true, 0, 12, 14},  {"iphone", {640, 960}, false, false, 0, 12, 14},
        {"iphone", {640, 1136}, false, true, 88, 12, 14}, {"ipad", {1024, 768}, false, false, 0, 14, 16},
        {"web", {1000, 600}, false, false, 0, 12, 14},
    };
    for (const Device& device : devices) {
        SCOPED_TRACE(std::string(device.platform) + " " + std::to_string(int(device.screen.height)));
        GameConfig::platform = device.platform;
        Stage::instance()->setScreenSize(device.screen);
        const auto root = make<Sprite>();
        StageManager::init(root);
        const DeviceLook& look = deviceLook();
        EXPECT_EQ(look.scalesCanvas, device.scalesCanvas);
        EXPECT_EQ(look.paddedAboveAndBelow, device.paddedAboveAndBelow);
        EXPECT_EQ(look.talkLift, device.talkLift);
        EXPECT_EQ(look.text.info, device.infoText);
        EXPECT_EQ(look.text.roleName, device.roleName);
        // A table names a shared size, and reads the running device's.
        EXPECT_EQ(TextStyle::TextSize(TextStyle::WEB_INFO_TEXT_SIZE)(), device.infoText);
        EXPECT_EQ(TextStyle::TextSize(20)(), 20);
    }
}

}  // namespace
