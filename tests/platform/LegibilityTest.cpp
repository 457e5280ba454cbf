/*
 * Checks measureInks on a single scene that is built in full before anything is measured: texts on
 * a light upper half and a dark lower half, some outlined, veiled, hidden or partly covered.
 * measuredOf picks results by exact wording, so each label needs wording of its own. Screenshots
 * taken before and after are compared, because measuring must leave the stage looking as it was.
 */
#include <optional>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/Legibility.h"
#include "support/Rig.h"

namespace {

Stage& stage() { return *Stage::instance(); }

// What is added later is drawn on top: added before a text this is its ground, added after it with
// an alpha below 1 it is a veil.
Ref<Sprite> ground(Color color, Size size, double alpha = 1) {
    auto sprite = make<Sprite>();
    sprite->graphics().beginFill(color, alpha).drawRect(0, 0, size.width, size.height);
    return sprite;
}

Ref<TextField> label(const std::string& text, Color ink) {
    auto field = make<TextField>();
    TextFormat look;
    look.size = 24;
    look.color = ink;
    field->setDefaultFormat(look);
    field->setAutoSize(AutoSize::Left);
    field->setText(text);
    return field;
}

// Measures the whole stage anew on each call and keeps the order of measureInks, on which the
// checks of the two-coloured text rely.
std::vector<InkOnGround> measuredOf(const std::string& text) {
    std::vector<InkOnGround> found;
    for (InkOnGround& one : measureInks()) {
        if (one.text == text) found.push_back(std::move(one));
    }
    return found;
}

}  // namespace

// The old dusk sky of the arena, beneath a countdown in #ff2929, and the night that now lies under it.
TEST(Legibility, EachColourOfATextReadsOnThePixelsBeneathItsLettersOrOnItsEdge) {
    stage().setScreenSize({400, 300});
    stage().add(ground(0x877F83, {400, 150}));
    stage().add(ground(0x101830, {400, 150}), {0, 150});
    stage().add(label("on the sky", 0xFF2929), {10, 10});
    stage().add(label("at night", 0xFF2929), {10, 160});
    auto twoInks = stage().add(label("red white", 0xFF2929), {10, 50});
    // The end is exclusive: letters 4 to 8 are "white", so one field holds two inks.
    twoInks->applyFormat([](TextFormat& look) { look.color = 0xFFFFFF; }, 4, 9);
    auto edged = stage().add(label("edged", 0xFF2929), {200, 10});
    edged->setFilters({GlowFilter{0x000000, 1, 2, 2, 10, 1}});
    stage().add(label("veiled", 0xFF2929), {200, 60});
    stage().add(ground(0x000000, {150, 40}, 0.6), {190, 55});
    stage().add(label("hidden", 0xFF2929), {200, 200})->setVisible(false);
    // A menu opened over the end of a row's level, as a member list's menu is: past the nine points that would call
    // the text covered, over the last of its letters, which show faintly through its edge.
    auto level = stage().add(label("202", 0x808080), {10, 240});
    const Rect letters = level->worldMatrix().mapRect(level->rangeBounds(0, 3));
    // Starting at 0.88 of the letters' width, the cover hides about their last eighth and reaches
    // 5 beyond them above and below.
    stage().add(ground(0xF9AD5D, {60, letters.height + 10}, 0.9), {letters.x + letters.width * 0.88, letters.y - 5});
    const auto before = stage().screenshot();

    const auto sky = measuredOf("on the sky");
    ASSERT_EQ(sky.size(), 1u);
    // By the WCAG formula the luminances are about 0.230 and 0.220, and 0.280 / 0.270 gives 1.04,
    // barely above the 1 of equal colours.
    EXPECT_NEAR(sky[0].ratio, 1.04, 0.02);
    EXPECT_EQ(sky[0].ground, 0x877F83u);
    const auto night = measuredOf("at night");
    ASSERT_EQ(night.size(), 1u);
    EXPECT_GE(night[0].ratio, leastContrast);

    const auto stretches = measuredOf("red white");
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_EQ(stretches[0].ink, 0xFF2929u);
    EXPECT_LT(stretches[0].ratio, leastContrast);
    EXPECT_EQ(stretches[1].ink, 0xFFFFFFu);
    EXPECT_GE(stretches[1].ratio, leastContrast);

    const auto edge = measuredOf("edged");
    ASSERT_EQ(edge.size(), 1u);
    EXPECT_TRUE(edge[0].onItsFilter);
    EXPECT_EQ(edge[0].ground, 0u);
    EXPECT_GE(edge[0].ratio, leastContrast);

    EXPECT_THAT(measuredOf("veiled"), testing::IsEmpty()) << "a text under a veil is not read";
    EXPECT_THAT(measuredOf("hidden"), testing::IsEmpty());
    const auto underTheMenu = measuredOf("202");
    ASSERT_EQ(underTheMenu.size(), 1u);
    EXPECT_EQ(underTheMenu[0].ground, 0x101830u) << "the menu is no ground of the letters it lies over";

    const auto after = stage().screenshot();
    for (int y = 0; y < before->height(); y += 3) {
        for (int x = 0; x < before->width(); x += 3)
            ASSERT_EQ(before->pixel(x, y), after->pixel(x, y)) << x << ", " << y;
    }
}
