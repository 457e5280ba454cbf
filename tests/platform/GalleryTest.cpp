#include "platform/SampleScene.h"
#include "support/Rig.h"

TEST(Gallery, FiltersMasksAndMarkup) {
    showSampleScene();
    Driver driver;
    driver.tap(driver.all<InputField>().front());
    driver.type(" more");
    EXPECT_TRUE(driver.sees("Type 输入 more"));
    EXPECT_THAT(driver.clippedTexts(), testing::IsEmpty());
    galleryShot("platform-sample");
}
