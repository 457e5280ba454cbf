/*
 * Two tests of what the stage shows. One taps and types in the first input field of the sample
 * scene and takes a shot of the result. The other builds pictures and text fields by hand, paints,
 * and reads back the layout that Driver::describe gives as text. lineWith picks one line out of
 * that text, so an expectation can match its ending and ignore what stands before it.
 */
#include <sstream>
#include <string>

#include "platform/SampleScene.h"
#include "platform/display/PictureNames.h"
#include "support/Rig.h"

TEST(Gallery, FiltersMasksAndMarkup) {
    showSampleScene();
    Driver driver;
    // front() needs at least one input field on the stage, so the scene has to be shown first.
    driver.tap(driver.all<InputField>().front());
    driver.type(" more");
    EXPECT_TRUE(driver.sees("Type 输入 more"));
    EXPECT_THAT(driver.clippedTexts(), testing::IsEmpty());
    galleryShot("platform-sample");
}

namespace {

/// The line of the layout that holds these words.
std::string lineWith(const std::string& layout, const std::string& words) {
    std::istringstream lines(layout);
    for (std::string line; std::getline(lines, line);) {
        // The first match wins, so the words must single out one line; the tests pass a position
        // or the quoted text.
        if (line.find(words) != std::string::npos) return line;
    }
    // No expected ending matches this text, so a missing line fails with the searched words in the
    // message.
    return "(no line with " + words + ")";
}

}  // namespace

TEST(Gallery, TheLayoutNamesEachPicturesKeyAndEachTextsRunsAndFilters) {
    Stage& stage = *Stage::instance();
    auto skin = make<Image>(30, 30, true, 0xFF3060A0);
    // The name is given before clone() below, so that the copy has one to carry.
    PictureNames::name(*skin, "webBlueRect");
    stage.add(make<Bitmap>(skin), {10, 10});
    stage.add(make<NineSlice>(skin->clone()), {50, 10})->setSize(90, 40);
    stage.add(make<Bitmap>(make<Image>(8, 8, true, 0xFF000000)), {150, 10});
    const auto title = stage.add(make<TextField>(), {10, 60});
    title->setDefaultFormat({.size = 20, .color = 0xFFFFFF});
    title->setFixedSize({300, 40});
    // Without its tags the text is "Gold lost": bold covers 0-4, the space 4-5 and the red word
    // 5-9, each end exclusive.
    title->setMarkup("<b>Gold</b> <font color='#FF0000' size='24'>lost</font>");
    title->setFilters({GlowFilter{.color = 0x4A2A00, .alpha = 0.5, .blurX = 2, .strength = 4},
                       GradientBevelFilter{3, 90, {0xFFFFFF, 0x000000}, {1, 1}, {0, 255}}});
    title->setBackground(0x202020);
    const auto plain = stage.add(make<TextField>(), {10, 110});
    // The whole text has this one format, so its line in the layout ends at the quoted text, with
    // no runs.
    plain->setDefaultFormat({.size = 16, .color = 0x491B00, .bold = true, .align = Align::Center});
    plain->setFixedSize({300, 30});
    plain->setText("Plain");
    stage.paint();

    const std::string layout = Driver().describe();
    EXPECT_THAT(lineWith(layout, "Bitmap at (10.0, 10.0)"), testing::EndsWith(" picture webBlueRect"));
    // A copy of a named picture, stretched by nine slices, keeps its name.
    EXPECT_THAT(lineWith(layout, "NineSlice at (50.0, 10.0)"), testing::EndsWith(" picture webBlueRect"));
    EXPECT_THAT(lineWith(layout, "Bitmap at (150.0, 10.0)"), testing::EndsWith(" picture drawn"));
    // The line as it was, then each stretch of another look than the field's own, then the field's ground.
    EXPECT_THAT(lineWith(layout, "\"Gold lost\""),
                testing::EndsWith(" glow=4A2A00/2/4 alpha 0.50 filter bevel=3/90 FFFFFF 000000 text size 20 color "
                                  "FFFFFF left letters 1.00 lines 1 \"Gold lost\" runs 0-4 size 20 color FFFFFF bold "
                                  "left | 4-5 size 20 color FFFFFF left | 5-9 size 24 color FF0000 left background "
                                  "202020"));
    EXPECT_THAT(lineWith(layout, "\"Plain\""),
                testing::EndsWith(" text size 16 color 491B00 bold center letters 1.00 lines 1 \"Plain\""));
}
