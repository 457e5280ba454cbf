/*
 * Cuts strips into frames, then loads effect sheets through a queue and checks who is answered and
 * when. The cutting tests work on images in memory, while the effect tests offer sheet files on a
 * local server and collect the callers' names in calls. A request only joins the queue, and settle
 * lets the transfers finish, so files must be offered before it. Sheets are kept by name, and a
 * later request for a kept one is answered without another fetch.
 */
#include "platform/Platform.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/PathProxy.h"
#include "resource/SpriteSheet.h"
#include "support/ResourceServer.h"
#include "support/Rig.h"

namespace {

using SpriteSheet::Cells;
using testing::ElementsAre;

TEST(SpriteSheet, CropsEachCellToThePixelsAboveAlpha16) {
    // Two cells of 10 fit into 25 columns, and the remaining 5 give no frame.
    Image strip(25, 10);
    strip.setPixel(1, 1, 0x10FFFFFF);
    strip.setPixel(3, 2, 0x11FFFFFF);
    strip.setPixel(4, 3, 0x10FFFFFF);
    strip.setPixel(6, 4, 0xFFFF0000);
    strip.setPixel(12, 5, 0x10FFFFFF);
    const auto list = SpriteSheet::cut(strip, 10, 10, Cells::Cropped);
    ASSERT_EQ(list->size(), 2);
    const Image &first = *list->frames[0].data, &blank = *list->frames[1].data;
    // The pixels with alpha above 16 lie at (3, 2) and (6, 4), which makes a box of 4 by 3. The
    // faint ones at (1, 1) and (4, 3) do not widen it, and the one inside the box comes out as 0
    // at (1, 1).
    EXPECT_EQ(first.rect(), (Rect{0, 0, 4, 3}));
    EXPECT_THAT((std::array{first.pixel(0, 0), first.pixel(1, 1), first.pixel(3, 2), blank.pixel(0, 0)}),
                ElementsAre(0x11FFFFFF, 0, 0xFFFF0000, 0));
    // A cell without any visible pixel becomes a single transparent pixel, so the frame keeps its
    // index and has a usable image.
    EXPECT_EQ(blank.rect(), (Rect{0, 0, 1, 1}));

    // The cell is 12 high and the strip only 10, so rows 10 and 11 are filled with opaque white.
    // Whole cells also keep the faint pixels that cropping drops.
    const auto whole = SpriteSheet::cut(strip, 10, 12, Cells::Whole);
    EXPECT_EQ(whole->frames[0].data->alphaAt(1, 1), 0x10);
    EXPECT_EQ(whole->frames[1].data->pixel(9, 11), 0xFFFFFFFF) << "below the strip";

    // The lists need not match the frame count. The third point has no frame and is ignored, and
    // the second frame, which has no right point, keeps 0.
    SpriteSheet::place(*list, std::vector<Point>{{1, 2}, {3, 4}, {5, 6}}, std::vector<Point>{{7, 8}});
    EXPECT_EQ(std::tuple(list->frames[1].x, list->frames[1].y, list->frames[0].rightY, list->frames[1].rightX),
              std::tuple(3, 4, 8, 0));
}

TEST(SpriteSheet, AnAbsurdFrameSizeGivesNoFrames) {
    const Image strip(Image::longestSide, 1);
    for (const auto& [width, height] : {std::pair{0, 1},
                                        {-4, 1},
                                        {4, -1},
                                        {4, 2'000'000'000},
                                        {20000, 1},
                                        {4, SpriteSheet::longestCellSide + 1},
                                        {2048, 2048}}) {
        EXPECT_EQ(SpriteSheet::cut(strip, width, height, Cells::Cropped)->size(), 0) << width << " x " << height;
    }
}

struct CommonEffects : WithResourceServer {
    // The strip is 12 wide, so a frame width of 4 gives three frames, 6 gives two and -1 gives
    // none.
    static std::string sheet(int frameWidth) { return sheetFile(Image(12, 4, true, 0xFF0000FF), frameWidth, 4); }
    void offer(const std::string& name, std::string file) { serve(PathProxy::getCommonEffectPath(name), file); }
    void request(const std::string& name, const std::string& caller) {
        // The callbacks run after request has returned, so they copy the caller's name instead of
        // referring to it.
        CommonEffectPngResource::loadEffectResource(name, {forever, [=, this] { calls.push_back(caller); }},
                                                    {forever, [=, this] { calls.push_back(caller + " failed"); }});
    }

    std::vector<std::string> calls;
};

TEST_F(CommonEffects, EachSheetIsFetchedOnceInTurnAndItsCallersAnsweredInOrder) {
    offer("missionBossEffect", sheet(4));
    offer("empty", sheet(-1));
    request("missionBossEffect", "1");
    request("empty", "2");
    // A request without callbacks joins the same fetch and must not upset the callers around it.
    CommonEffectPngResource::loadEffectResource("missionBossEffect");
    request("missionBossEffect", "3");
    EXPECT_FALSE(CommonEffectPngResource::getEffect("missionBossEffect"));
    settle();
    request("empty", "4");
    // Caller 3 comes before 2 because it waits for the sheet already at the head of the queue.
    // Caller 4 is answered without a further settle: a sheet with no frames still counts as
    // loaded.
    EXPECT_THAT(calls, ElementsAre("1", "3", "2", "4"));
    EXPECT_EQ(server.requestedPaths.size(), 2u);
    const SourceData last = CommonEffectPngResource::getEffect("missionBossEffect")->frames.at(2);
    EXPECT_EQ((Point{last.x, last.y}), (Point{-26, -146}));
    EXPECT_EQ(CommonEffectPngResource::getEffect("empty")->size(), 0);
}

TEST_F(CommonEffects, AFailureCallsOnlyTheFailureCallbackAndIsTriedAgain) {
    offer("short", "abc");
    offer("good", sheet(4));
    for (const char* name : {"missing", "short", "good"}) request(name, name);
    settle();
    offer("missing", sheet(4));
    request("missing", "again");
    settle();
    // Both failures let the queue move on to "good". "missing" succeeds the second time, so a
    // failure is not remembered.
    EXPECT_THAT(calls, ElementsAre("missing failed", "short failed", "good", "again"));
    EXPECT_FALSE(CommonEffectPngResource::getEffect("short"));
}

TEST_F(CommonEffects, ASheetHandedInAnswersItsCallersButDoesNotMoveTheQueue) {
    // The stalled answer holds "slow" at the head of the queue, with "ride" waiting behind it.
    server.serve("/", {.fault = LoopbackHttpServer::Response::Fault::Stall});
    for (const char* name : {"slow", "ride"}) request(name, name);
    CommonEffectPngResource::parsePngData(ByteArray(sheet(6)), "ride");
    // This waits for a second request that should not come. Handing in "ride" answers its caller,
    // but "slow" is still under way, so nothing new may start.
    Platform::pumpUntil([&] { return server.requestedPaths.size() > 1; }, 200);
    EXPECT_THAT(calls, ElementsAre("ride"));
    EXPECT_THAT(server.requestedPaths, testing::Each(testing::EndsWith("/slow.png")));
    EXPECT_EQ(CommonEffectPngResource::getEffect("ride")->size(), 2);
}

}  // namespace
