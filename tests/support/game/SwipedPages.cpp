#include "support/game/SwipedPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "shell/touch/TouchContracts.h"
#include "support/game/Player.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/tips/TipsPanel.h"

using namespace std::chrono_literals;

Point groundOf(const Sprite* row) {
    // What the clips around the row leave in sight: a finger finds no row beyond its pages' window.
    Rect bounds = row->stageBounds();
    for (const Node* around = row; around; around = around->parent())
        if (around->clipRect()) bounds = bounds.intersected(around->worldMatrix().mapRect(*around->clipRect()));
    for (double x = bounds.right() - 4; x > bounds.x; x -= 4) {
        const Point at{x, bounds.center().y};
        // The row itself, a part of it that takes no touch of its own, or the page beneath it.
        const Node* target = Stage::instance()->nodeAt(at);
        bool ground = true;
        for (const Node* part = target; ground && part && part != row; part = part->parent())
            ground = !dynamic_cast<const IComponentTouch*>(part);
        if (ground && row->contains(target)) return at;
        for (const Node* below = row->parent(); below; below = below->parent())
            if (target == below) return at;
    }
    ADD_FAILURE() << "a row covered by its controls";
    return bounds.center();
}

void expectSwipesTurnPages(Player& player, const SwipedList& list) {
    ASSERT_GE(list.pages, 2) << list.name;
    ASSERT_GT(list.threshold, 0) << list.name;
    struct Swipe {
        std::string what;
        bool onControl;
        double by;
        int turns;
    };
    // A quick finger a little past the threshold, as a player turns a page, and a long sweep.
    const double past = list.threshold + 30, long_ = std::max(420.0, list.threshold + 100);
    std::vector<Swipe> swipes;
    // Forward through every page, so that one of them goes from the last to the first.
    for (int i = 0; i < list.pages; ++i) {
        const bool onControl = list.control && i % 2 == 1;
        const bool quick = i % 2 == 0;
        swipes.push_back({std::string(quick ? "just past the threshold" : "a long way") +
                              (onControl ? ", forward from a row's control" : ", forward across a row"),
                          onControl, quick ? -past : -long_, 1});
    }
    swipes.push_back({"back, just past the threshold across a row", false, past, -1});
    if (list.control) swipes.push_back({"back, from a row's control", true, long_, -1});
    swipes.push_back({"just short of the threshold", false, -(list.threshold - 10), 0});
    swipes.push_back({"just short of the threshold, back", false, list.threshold - 10, 0});

    int expected = list.page();
    for (const Swipe& swipe : swipes) {
        const Point from = swipe.onControl ? list.control() : list.ground();
        player.swipe(from, from + Point{swipe.by, 0}, swipe.onControl ? list.controlSwipe : 250ms);
        player.wait(800ms);
        expected = (expected + swipe.turns + list.pages) % list.pages;
        EXPECT_EQ(list.page(), expected) << list.name << ": " << swipe.what << " (" << swipe.by << " px)";
        if (swipe.turns != 0)
            EXPECT_FALSE(TipsPanel::getInstance()->onStage())
                << list.name << ": a tooltip is left after " << swipe.what;
    }
}

void expectDotsInSight(const ViewScrollHolder* pages, const char* name) {
    ASSERT_TRUE(pages && pages->clipRect()) << name;
    const Rect window = pages->worldMatrix().mapRect(*pages->clipRect());
    const double scale = pages->worldMatrix().mapRect({0, 0, 1, 1}).width;
    // The first child is the strip of pages; the bar and its dots follow it. The bar shows whole across the window,
    // and so does each dot's disc at its grown size (its ring of taps is clear).
    constexpr double grownDot = 4 * 1.3 + 0.5;
    int dots = 0;
    for (std::size_t i = 1; i < pages->children().size(); ++i, ++dots) {
        const Rect part = pages->children()[i]->stageBounds();
        const double reach = i == 1 ? part.width / 2 : grownDot * scale;
        const Point centre = part.center();
        EXPECT_TRUE(window.contains(centre) && centre.x - reach >= window.x - 0.5 &&
                    centre.x + reach <= window.right() + 0.5)
            << name << ": " << (i == 1 ? "the bar" : "a dot") << " from " << centre.x - reach << " to "
            << centre.x + reach << " at " << centre.y << " runs out of the pages' window, " << window.x << " to "
            << window.right();
    }
    EXPECT_GT(dots, 0) << name << " has no dots";
}

ViewScrollHolder* swipedPagesOf(Player& player, const Node* screen) {
    for (ViewScrollHolder* pages : player.all<ViewScrollHolder>()) {
        for (const Node* node = pages; node; node = node->parent())
            if (node == screen) return pages;
    }
    return nullptr;
}
