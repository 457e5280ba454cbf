/*
 * Pins down how the display helpers place, reparent, size and tint objects, by comparing exact
 * positions, bounds and filters. Within a test the steps build on one another: a position or
 * filter left by one call is the starting point of the next, so reordering them changes the
 * expected numbers.
 */
#include "support/Rig.h"
#include "utils/BitmapUtil.h"
#include "utils/ColorUtil.h"
#include "utils/DisplayUtils.h"
#include "utils/ScaleBitmap.h"
#include "utils/TextUtils.h"

namespace {

Ref<Sprite> block(double width, double height) { return GeometricModelUtil::getMaskSprite(width, height, 0, 1); }

TEST(DisplayUtils, LayoutsCutWhereTheyShould) {
    using namespace DisplayUtils;
    const std::vector items{block(50.6, 10), block(70, 30), block(20, 20)};
    // The tallest item, 30 high, sets the row, so the one 10 high sits at 100 + (30 - 10) / 2 =
    // 110. The second starts at 50.6 + 4 = 54.6, cut to 54.
    lineup(items, 4, 0, 100, MIDDLE);
    EXPECT_EQ(items[0]->position(), (Point{0, 110}));
    EXPECT_EQ(items[1]->position(), (Point{54, 100}));
    matrixLayout(items, 2, 100, 80, 5);
    EXPECT_EQ(items[2]->position(), (Point{5, 80}));
    // The grid left the first item at (5, 0), so this gives 5 + 50.6 + 5 = 60.6, cut to 60.
    toRightOf(items[0], items[2], 5);
    EXPECT_EQ(items[2]->position(), (Point{60, 0}));
    // Only y comes from the other item: its top 0, less the height 20, less 2. x stays the item's
    // own, 60 + 1.
    outterAlign(items[1], items[2], TOP, 1, -2);
    EXPECT_EQ(items[2]->position(), (Point{61, -22}));
    corner(block(640, 960), items[2], BOTTOMRIGHT, -10, -10);
    EXPECT_EQ(items[2]->position(), (Point{610, 930}));
}

TEST(DisplayUtils, StrangersAndBadPlacesChangeNothing) {
    const auto outer = make<Sprite>(), inner = outer->add(make<Sprite>()), leaf = inner->add(make<Sprite>());
    DisplayUtils::removeChild(leaf, outer);
    // Place 2 lies beyond the single child that outer has, so leaf must stay where it is.
    DisplayUtils::addChildAt(leaf, outer, 2);
    DisplayUtils::addChildBefore(leaf, leaf, outer);
    EXPECT_EQ(leaf->parent(), inner);
    EXPECT_FALSE(DisplayUtils::isInDisplayTree(outer, outer));
    DisplayUtils::removeAllLevelChild(outer);
    EXPECT_EQ(inner->numChildren() + outer->numChildren(), 0);
}

TEST(TextUtils, TheSizesGivenDecideHowALabelGrows) {
    const std::string text = "several words of text";
    const auto natural = TextUtils::createTextField(text, {.align = Align::Center, .multiline = true});
    const double center = natural->stageBounds().center().x;
    EXPECT_EQ(natural->x(), 0);
    EXPECT_EQ(natural->numLines(), 1);
    // A label without a given width shrinks around its centre, not towards its left edge.
    natural->setText("x");
    EXPECT_EQ(natural->stageBounds().center().x, center);

    const auto wrapped = TextUtils::createTextField(text, {.width = 150});
    EXPECT_GT(wrapped->height(), 70);
    const auto fixed = TextUtils::createTextField(text, {.width = 250, .height = 40});
    EXPECT_EQ(fixed->stageBounds(), (Rect{0, 0, 250, 40}));
    EXPECT_FALSE(fixed->overflows());
    EXPECT_EQ(TextUtils::getTextFieldBitmap("a", 13), TextUtils::getTextFieldBitmap("a", 13));
}

TEST(Pictures, AFrameKeepsItsBordersAndAMaskFollowsOpaquePixels) {
    const auto picture = make<Image>(30, 30, true, 0x80000000);
    picture->fill({5, 6, 10, 10}, 0xFF000000);
    const auto frame = make<ScaleBitmap>(picture, Rect{10, 10, 10, 10});
    // Two borders of 10 keep the width at 20 although 5 is asked for; the height loses its
    // fraction.
    frame->setSize(5, 100.9);
    EXPECT_EQ(frame->stageBounds().size(), (Size{20, 100}));
    EXPECT_EQ(BitmapUtil::drawToBitmap(frame)->opaqueBounds(200).topLeft(), (Point{5, 6}));
    // The grid would end at 10 + 21 = 31, past the picture's 30.
    EXPECT_THROW(frame->setScale9Grid(Rect{10, 10, 21, 10}), std::invalid_argument);
    // A grid that ends at 20 cannot fit a picture of 8, so it is dropped and the new picture's own
    // size holds.
    frame->setBitmapData(make<Image>(8, 8));
    EXPECT_FALSE(frame->scale9Grid());
    EXPECT_EQ(frame->width(), 8);
    EXPECT_EQ(BitmapUtil::getMask(picture, 1)->localBounds(), (Rect{5, 6, 10, 10}));
}

TEST(ColorUtil, GreyingIsNeverDoubledAndLeavesOtherFilters) {
    const auto node = block(5, 5);
    ColorUtil::addShadow(node);
    ColorUtil::fadeColor(node);
    ColorUtil::fadeColor(node);
    // The shadow and one grey filter: the second fade added nothing.
    EXPECT_EQ(node->filters().size(), 2u);
    ColorUtil::deFadeColor(node);
    EXPECT_TRUE(std::holds_alternative<DropShadowFilter>(node->filters().at(0)));
    EXPECT_EQ(node->colorTransform(), ColorTransform{});
}

}  // namespace
