/*
 * Plays the floating numbers, action flags and skill names over a figure and checks where, when
 * and how they end. A pop-up is added to a container, the driver runs frames until it has removed
 * itself, and its last position and alpha are then read. The container and the counting callback
 * belong to the fixture, so calls adds up over all pop-ups of one test. Movers are pooled, which
 * is why repeated showings and showings from inside a callback have tests of their own.
 */
#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "resource/popups/GraphicNumber.h"
#include "resource/popups/InfoMovie.h"
#include "resource/popups/PopUpMover.h"
#include "support/Rig.h"

namespace {

struct PopUps : testing::Test {
    /// Runs until the container is empty, and gives the seconds that took.
    double runOut() {
        int frames = 0;
        // The limit of 100 frames lets a pop-up that never leaves fail its time check instead of
        // hanging the test.
        for (; figure->numChildren() > 0 && frames < 100; ++frames) driver.waitFrames(1);
        // A second has 24 frames, so 18 frames give 0.75.
        return frames / 24.0;
    }

    Driver driver;
    Ref<Sprite> figure = make<Sprite>();
    int calls = 0;
    Callback<> count{forever, [this] { ++calls; }};
};

TEST_F(PopUps, ANumberReusesItsGlyphsAndStandsThemOnALine) {
    const auto number = make<GraphicNumber>();
    const auto expectGlyphs = [&](int value, std::vector<std::string> names) {
        number->setValue(value);
        ASSERT_EQ(number->numChildren(), int(names.size()));
        double left = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto glyph = cast<Bitmap>(number->children()[i]);
            EXPECT_EQ(glyph->image(), EmbedResource::getEmbedResource(names[i])) << names[i];
            // A glyph advances the line by 0.7 of its image width, so a 10 pixel image puts the
            // next one at 7. The bottom edges all rest on y = 20, whatever the height.
            EXPECT_NEAR(glyph->x(), left, 1e-6);
            EXPECT_NEAR(glyph->y() + glyph->height(), 20, 1e-6);
            left += glyph->image()->width() * 0.7;
        }
    };
    // The most negative int has no positive counterpart in an int, so its digits cannot be had by
    // negating it first. The sign is a glyph of its own and is also part of every digit's name.
    expectGlyphs(INT_MIN, {"-", "-2", "-1", "-4", "-7", "-4", "-8", "-3", "-6", "-4", "-8"});
    // Zero takes the plus glyphs. The same number object shrinks here from eleven glyphs to two
    // and then grows to four, so leftovers of a longer value would show in the child count.
    expectGlyphs(0, {"+", "+0"});
    expectGlyphs(-123, {"-", "-1", "-2", "-3"});
}

TEST_F(PopUps, EachKindEndsAtItsPlaceAfterItsTime) {
    const auto expectRun = [&](const std::string& what, Point end, double seconds) {
        // The reference keeps the pop-up alive after it has left the container, so that its final
        // state can still be read.
        const Ref<Node> popUp = figure->childAt(0);
        // The accepted time runs from 0.01 below the nominal one to 0.21 above it: for 0.7 seconds
        // that is 17 to 21 frames.
        EXPECT_NEAR(runOut(), seconds + 0.1, 0.11) << what;  // each stage ends on a frame
        EXPECT_NEAR((popUp->position() - Point{100, 200} - end).length(), 0, 1e-6) << what;
        EXPECT_NEAR(popUp->alpha(), 0, 0.01) << what;
    };
    for (const auto& [value, rise, seconds] : {std::tuple{-5, -48.0, 0.7}, {0, -46, 1.1}, {-7, -48, 0.7}}) {
        InfoMovie::showNumberInfo(figure, value, 2, 100, 200, 10, count);
        expectRun(std::to_string(value), {0, rise}, seconds);
    }
    // The direction mirrors the sideways movement: "shanbi" ends at -61 for 1 and at 61 for -1,
    // and for "fanji" 0 counts as the other side. An unknown flag still runs, sinks by 10 and
    // calls back.
    const std::tuple<const char*, int, Point, double> flags[] = {
        {"baoji", 1, {0, -10}, 1},    {"gedang", -1, {0, -10}, 1.1}, {"shanbi", 1, {-61, 0}, 0.7},
        {"shanbi", -1, {61, 0}, 0.7}, {"fanji", 1, {-37, -12}, 1},   {"fanji", 0, {37, -12}, 1},
        {"unknown", 1, {0, 10}, 2.3}};
    for (const auto& [flag, direction, end, seconds] : flags) {
        InfoMovie::showActionFlag(figure, flag, 2, 100, 200, 10, count, direction);
        expectRun(flag, end, seconds);
    }
    InfoMovie::showSkillName(figure, "Takeover", 100, 200, count);
    expectRun("skill name", {-29, -39}, 1.1);
    // Three numbers and seven flags make ten.
    EXPECT_EQ(calls, 10) << "each but the skill name's";
}

TEST_F(PopUps, ACritOrANameShownAgainMovesAndStartsOver) {
    const auto first = make<Sprite>();
    for (Sprite* container : {first, figure}) {
        InfoMovie::showActionFlag(container, "baoji", 2, 0, 0, 10, count);
        InfoMovie::showSkillName(container, "Takeover", 0, 0);
        driver.wait(600ms);
    }
    // The second container has now had 800 ms and the first showing began 1400 ms ago. A crit
    // lasts 1 second and a name 1.1, so both would be gone if the second showing had not restarted
    // them.
    driver.wait(200ms);
    EXPECT_EQ(std::tuple(first->numChildren(), figure->numChildren(), calls), std::tuple(0, 2, 0));
    // A single child shows that the second showing replaced the old content instead of adding to
    // it.
    EXPECT_EQ(cast<Sprite>(figure->childAt(0))->numChildren(), 1);
    runOut();
    // The crit was given the callback twice, but the interrupted showing never reports.
    EXPECT_EQ(calls, 1);
}

TEST_F(PopUps, AHandlerMayShowTheNextNumberWithThePooledMover) {
    InfoMovie::showNumberInfo(figure, -1, 2, 0, 0, 10,
                              {figure, [&] { InfoMovie::showNumberInfo(figure, -2, 2, 0, 0, 10, count); }});
    const Ref<PopUpMover> mover = cast<PopUpMover>(figure->childAt(0));
    driver.wait(1s);
    ASSERT_TRUE(mover->parent() && mover->numChildren() == 1);
    EXPECT_EQ(cast<GraphicNumber>(mover->content())->value(), -2);
    runOut();
    EXPECT_EQ(calls, 1);
}

}  // namespace
