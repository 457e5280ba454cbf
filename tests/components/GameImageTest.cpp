/*
 * Sets picture paths on image components and reads the outcome mostly from their widths, since an
 * icon's number is its width. The fixture serves the pictures, a test sets paths, settle()
 * delivers the replies, and sizes, callbacks or requests are then compared. A picture present
 * before settle() can only come from the shared pool, and two tests rest on that difference. The
 * last test turns to the secretary's picture, which takes touches by its pixels.
 */
#include "components/GameImage.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "components/SecretaryImageItem.h"
#include "platform/Clock.h"
#include "resource/PathProxy.h"
#include "support/ResourceServer.h"
#include "support/Rig.h"

namespace {

using enum GameImageType;

/// The width of an icon's picture is its name; the default is 9 wide.
struct GameImages : WithResourceServer {
    GameImages() {
        for (const int width : {1, 2}) serve(icon(width), pngFile(width, 4));
        serve(PathProxy::getItemIcon("Default"), pngFile(9, 4));
    }
    static std::string icon(int name) { return PathProxy::getItemIcon(std::to_string(name)); }
    // Returns without settling: a pooled picture is there at once, one from the server only after
    // the caller's settle().
    static Ref<GameImage> asking(GameImageType type, bool cache, int name) {
        auto image = make<GameImage>(type, cache);
        image->setImagePath(icon(name));
        return image;
    }
};

TEST_F(GameImages, KeepsItsSizeAndCallsBackOnceAPicture) {
    int calls = 0;
    const auto image = make<GameImage>(NO_CACHE, false, Callback<>{forever, [&] { ++calls; }});
    image->setWidth(120);
    // The repeated 1 is no new picture, so three settings make two calls. The width keeps the 120
    // set by hand, while the height, left unset, is the picture's own 4.
    for (const int name : {1, 1, 2}) {
        image->setImagePath(icon(name));
        settle();
        EXPECT_EQ(std::pair(image->width(), image->height()), std::pair(120.0, 4.0));
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(GameImages, TheNewestPathWinsFromThePoolOrNot) {
    for (const bool pooled : {false, true}) {
        const auto image = asking(ITEM_ICON, true, 2);
        // Replaces icon 2 before its reply is handled, so that reply must not win later. The first
        // round leaves icon 1 in the pool, and the second finds it there before settle().
        image->setImagePath(icon(1));
        EXPECT_EQ(image->image() != nullptr, pooled);
        settle();
        EXPECT_EQ(image->image()->width(), 1);
    }
}

TEST_F(GameImages, FallsBackToTheFoldersDefaultOnlyOnce) {
    // This reply arrives but is no picture, while icon 7 is not served at all: both failures lead
    // to the default.
    serve(icon(8), "an error page");
    const auto missing = asking(ITEM_ICON, true, 7), damaged = asking(ITEM_ICON, true, 8);
    settle();
    EXPECT_EQ(std::pair(missing->width(), damaged->width()), std::pair(9.0, 9.0));
    // The fallback is already used, so after icon 1 the missing icon 6 leaves the shown picture
    // standing: width 1 both times, not 9.
    for (const int name : {1, 6}) {
        missing->setImagePath(icon(name));
        settle();
        EXPECT_EQ(missing->width(), 1);
    }
}

// A list refreshed every second over an icon that the server lacks, with rows made again and a row kept: the icon is
// asked for again only after a minute of the game's clock, and shows in the rows made then once the server has it.
TEST_F(GameImages, APathThatFailedIsAskedForAgainOnlyAfterAMinute) {
    const auto askedFor = [&](int name) { return std::ranges::count(server.requestedPaths, "/" + icon(name)); };
    const auto kept = make<GameImage>(ITEM_ICON, true);
    std::vector<Ref<GameImage>> rows;
    const auto refresh = [&] {
        kept->setImagePath(icon(7));
        rows = {asking(ITEM_ICON, true, 7), asking(ITEM_ICON, false, 7)};
        settle();
    };
    for (int second = 0; second < 59; ++second) {
        refresh();
        Clock::advance(1000);
    }
    // Fifty-nine refreshes leave three requests, as many as the images in a single refresh, so the
    // rows made later did not ask again.
    EXPECT_EQ(askedFor(7), 3);
    EXPECT_EQ(std::tuple(kept->width(), rows[0]->width(), rows[1]->width()), std::tuple(9.0, 9.0, 9.0));

    serve(icon(7), pngFile(7, 4));
    // The loop moved the clock by 59 x 1000 ms, and this step completes the minute. Two requests
    // are added, as many as the rows made again.
    Clock::advance(1000);
    refresh();
    EXPECT_EQ(askedFor(7), 5);
    EXPECT_EQ(std::pair(rows[0]->width(), rows[1]->width()), std::pair(7.0, 7.0));
}

TEST_F(GameImages, OnlyCachingImagesOfPooledTypesShareAndOnlyTheCommonPoolForgets) {
    struct Case {
        GameImageType type;
        bool cache, shared, sharedAfterDispose;
    };
    for (const Case& one : {Case{ITEM_ICON, false, false, false}, Case{ITEM_ICON, true, true, true},
                            Case{GAME_COMMON, true, true, false}, Case{SECRETARY_HEAD_SMALL, true, false, false}}) {
        const auto first = asking(one.type, one.cache, 1);
        settle();
        // Asked with caching off and read without settle(): sharing depends on what the first
        // image put in the pool, not on the second one's flag.
        EXPECT_EQ(asking(one.type, false, 1)->image() == first->image(), one.shared);
        first->dispose();
        EXPECT_FALSE(first->image());
        EXPECT_EQ(asking(one.type, false, 1)->image() != nullptr, one.sharedAfterDispose);
    }
}

// A map's picture of a megapixel replaces the one shown only once the copy at its painted size is made, so that the
// frame in which it comes does not scale it as it draws it; a picture asked meanwhile wins.
TEST_F(GameImages, ALargePictureReplacesTheShownOneOnceItsScaledCopyIsMade) {
    serve("map.png", pngFile(1000, 1000));
    serve("other.png", pngFile(1000, 1000, 0xFF0000FF));
    std::vector<bool> copied;  // at each picture that shows
    Ref<GameImage> image;
    image = Stage::instance()->add(make<GameImage>(
        NO_CACHE, false,
        Callback<>{forever, [&] {
                       Image& shown = *image->image();
                       // The small icon shown first calls back too and is left out. For the map,
                       // the answer tells whether the copy was there when the picture came to
                       // show.
                       if (shown.width() < 1000) return;
                       copied.push_back(shown.scaledSoon(1200, 1200, false, false, Callback<>{forever, [] {}}));
                   }}));
    image->replaceWhenScaled();
    image->setSize(1200, 1200);
    image->setImagePath(icon(1));
    settle();
    image->setImagePath("map.png");
    settle();
    EXPECT_EQ(image->imagePath(), "map.png");
    EXPECT_EQ(std::pair(image->width(), image->height()), std::pair(1200.0, 1200.0));
    EXPECT_EQ(copied, std::vector<bool>{true});

    image->setImagePath("other.png");
    image->setImagePath(icon(2));
    settle();
    EXPECT_EQ(image->image()->width(), 2);
}

TEST_F(GameImages, TheSecretaryAnswersOnlyOnHerVisiblePixels) {
    Image body(40, 40);
    body.fill({0, 0, 20, 40}, 0x01FFFFFF);
    serve("body.png", pngFile(body));
    int opened = 0;
    SecretaryImageItem::questPanelRequested.connect(forever, [&] { ++opened; });
    const auto secretary = Stage::instance()->add(make<SecretaryImageItem>(), {100, 0});
    // The tap comes last because it takes the ring off again. The secretary stands at x = 100, so
    // 110 is her column 10, in the faintly filled half, 130 is the unfilled column 30, and 200
    // lies beyond her 40.
    const auto ringsAt = [&](double x) {
        Event touch{.stagePoint = {x, 5}};
        secretary->touchOnItem(touch);
        const bool ringed = !secretary->filters().empty();
        secretary->tapItem(touch);
        return ringed;
    };
    secretary->setImagePath("body.png");
    EXPECT_FALSE(ringsAt(110));
    settle();
    EXPECT_FALSE(ringsAt(130) || ringsAt(200));
    EXPECT_TRUE(ringsAt(110));
    // Four touches each ended in a tap, but only the one on a filled pixel of the loaded picture
    // counts.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(secretary->filters().empty());
}

}  // namespace
