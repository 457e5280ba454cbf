#include "components/DeviceLook.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "support/MeasuredDevice.h"

namespace {

struct Device {
    const char* platform;
    Size screen;
    bool scalesCanvas, paddedAboveAndBelow;
    double talkLift;  // from the stage's foot, where the canvas does not scale
    int infoText, roleName;
    double faceScale = 1, spaceBelow = 0, rootScale = 1;
    int fieldText = 20;  // of a field that the page lays out at 20
};

// The iPhone 5 is the iPhone's look but for its height, which pads the canvas and lifts a story's dialogue. Only the
// scaled canvas enlarges a face and leaves space below it, here at 1.5 and a stage of 1600 (960 x 1.5 = 1440); the
// retina iPad's large screen draws the root at its scale on whatever tree, and its typed fields small.
TEST(DeviceLook, EachDeviceReadsItsOwn) {
    const Device devices[] = {
        {"android", {720, 1280}, true, true, 0, 12, 14, 1.5, 160},
        {"iphone", {640, 960}, false, false, 0, 12, 14},
        {"iphone", {640, 1136}, false, true, 88, 12, 14},
        {"ipad", {1024, 768}, false, false, 0, 14, 16},
        {"web", {1000, 600}, false, false, 0, 12, 14},
        {"ipad", {2048, 1536}, false, false, 0, 14, 16, 1, 0, 0.488, 9},
        {"web", {1536, 2048}, false, false, 0, 12, 14, 1, 0, 0.488, 9},
    };
    for (const Device& device : devices) {
        SCOPED_TRACE(std::string(device.platform) + " " + std::to_string(int(device.screen.height)));
        GameConfig::platform = device.platform;
        Stage::instance()->setScreenSize(device.screen);
        const auto root = make<Sprite>();
        StageManager::init(root);
        // As the start-up sets them on "android", and as no other device reads them.
        MeasuredDevice::measure(1.5, 1.5);
        MeasuredDevice::measureNarrowScreen(1.5, 1);
        if (device.scalesCanvas) StageManager::setStageWidHei(960, 1600);
        const DeviceLook& look = deviceLook();
        EXPECT_EQ(look.paddedAboveAndBelow, device.paddedAboveAndBelow);
        EXPECT_EQ(look.talkFoot(), device.scalesCanvas ? 960 : StageManager::stageHeight() - device.talkLift);
        EXPECT_EQ(look.faceScale(), device.faceScale);
        EXPECT_EQ(look.spaceBelow(), device.spaceBelow);
        EXPECT_EQ(look.rootScale(), device.rootScale);
        EXPECT_DOUBLE_EQ(look.pointerScale() * device.rootScale, 1);
        EXPECT_EQ(look.fieldTextSize(20), device.fieldText);
        EXPECT_EQ(look.text.info, device.infoText);
        EXPECT_EQ(look.text.roleName, device.roleName);
        // A table names a shared size, and reads the running device's.
        EXPECT_EQ(TextStyle::TextSize(TextStyle::WEB_INFO_TEXT_SIZE)(), device.infoText);
        EXPECT_EQ(TextStyle::TextSize(20)(), 20);

        // What the scaled canvas does otherwise, and only it.
        EXPECT_EQ(look.newFunctionFlies, !device.scalesCanvas);
        EXPECT_EQ(look.guideMessageBlankLine, device.scalesCanvas);
        EXPECT_EQ(look.secretaryScalesItself, device.scalesCanvas);
        EXPECT_EQ(look.formsClearTheKeyboard, device.scalesCanvas);
        EXPECT_EQ(look.backgroundsFillTheStage, device.scalesCanvas);
        // Its numbers: 1600 is 960 x 5 / 3, and the narrow screen's width 1.5 times 480.
        EXPECT_EQ(look.tallStageRise(), device.scalesCanvas ? std::optional(5.0 / 3) : std::nullopt);
        EXPECT_EQ(look.narrowScreenRatio(), device.scalesCanvas ? 1.5 : 1);
        EXPECT_DOUBLE_EQ(look.inResetPiece(), device.scalesCanvas ? 1.5 / 1.51 : 1);
        EXPECT_EQ(look.shrinkScale(), 1);
        // A picture that fills the height at 0.8 or 1.2: the scaled canvas takes either, a padded face only the larger.
        EXPECT_EQ(look.heightFilling(0.8), device.scalesCanvas ? 0.8 : 1);
        EXPECT_EQ(look.heightFilling(1.2), device.scalesCanvas || device.paddedAboveAndBelow ? 1.2 : 1);
    }
}

// A screen narrower than the canvas scales it down, and what must cover the stage whole divides by that; the stage no
// taller than the canvas leaves a background as it is.
TEST(DeviceLook, ANarrowAndLowAndroidScreen) {
    GameConfig::platform = "android";
    const auto root = make<Sprite>();
    StageManager::init(root);
    MeasuredDevice::measure(0.75, 0.75);
    StageManager::setStageWidHei(480, 720);
    EXPECT_EQ(deviceLook().shrinkScale(), 0.75);
    EXPECT_EQ(deviceLook().tallStageRise(), std::nullopt);
}

}  // namespace
