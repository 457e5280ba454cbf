/*
 * Holds the picture work done on threads to what the same work gives without them. Most tests make
 * a result twice, once through `PictureDecoder` or painting ahead and once by a plain path, and
 * compare the pixels. Answers arrive while the loop runs, so `Platform::settle` stands between a
 * request and a look at its result. The stage is shared: a test that uses it sets the screen size
 * first and takes its nodes off again, so that they do not show in later pictures. `Loop::run` and
 * `Clock` decide whether a change comes from an event or from a frame.
 */
#include <fmt/format.h>

#include <cmath>
#include <string>

#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PaintingAhead.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/ResourceServer.h"
#include "support/Rig.h"

namespace {

using testing::ElementsAre;

std::vector<u8> bytesOf(const std::string& file) { return {file.begin(), file.end()}; }

// The large picture is asked for first and must still answer first, though the small ones after it
// take less work. Input that cannot be decoded answers with null and keeps its turn.
TEST(PictureDecoder, AnswersAfterTheCallInTheOrderOfTheRequestsWhileTheOwnerLives) {
    std::vector<std::string> calls;
    const auto picture = [&](const std::string& name) {
        return Callback<void(Image*)>{
            forever, [&calls, name](Image* decoded) {
                calls.push_back(decoded ? fmt::format("{} {}x{}", name, decoded->width(), decoded->height())
                                        : name + " none");
            }};
    };
    // The strip is cut into cells 10 wide, each trimmed to what is more opaque than 16. The pixel
    // at (1, 1) has an alpha of exactly 16 and does not count, so the first cell shrinks to the
    // one at (6, 4), 1x1. The five columns left over at the right give no cell.
    Image strip(25, 10);
    strip.setPixel(1, 1, 0x10FFFFFF);
    strip.setPixel(6, 4, 0xFFFF0000);
    strip.setPixel(17, 2, 0x80FFFFFF);
    auto leaving = make<Object>();

    PictureDecoder::decode(bytesOf(pngFile(900, 700)), picture("large"));
    PictureDecoder::decode(bytesOf("junk"), picture("junk"));
    PictureDecoder::decodeCells(bytesOf(pngFile(strip)), {10, 10, 16},
                                {forever, [&](const std::vector<Ref<Image>>* cells) {
                                     for (const Ref<Image>& cell : *cells)
                                         calls.push_back(fmt::format("cell {}x{}", cell->width(), cell->height()));
                                 }});
    PictureDecoder::decode(bytesOf(pngFile(1, 1)), {leaving, [&](Image*) { calls.push_back("after its owner left"); }});
    PictureDecoder::decode({}, picture("empty"));
    // No callback may run inside the call that asked for it, not even for input that fails at
    // once.
    EXPECT_TRUE(calls.empty());
    // The owner goes after its request was made and before the answer, which must then be dropped.
    leaving = nullptr;
    Object::collect();

    ASSERT_TRUE(Platform::settle());
    EXPECT_THAT(calls, ElementsAre("large 900x700", "junk none", "cell 1x1", "cell 1x1", "empty none"));
    EXPECT_GT(PictureDecoder::processorMilliseconds(), 0);
}

TEST(PictureDecoder, CutsCellsAsTheMainThreadDoes) {
    Image strip(30, 8);
    // One pixel in each column, stepping down a row at a time, gives the trimmed cells different
    // bounds: the first two cover rows 0 to 7, the third starts at x = 20, row 4. The column
    // number in the red tells the cells apart.
    for (int x = 0; x < 30; ++x) strip.setPixel(x, x % 8, 0xC0000000 | Pixel(x) << 16 | 0x3377);
    const auto here = strip.cutRow(10, 8, 16);
    std::vector<Ref<Image>> there;
    PictureDecoder::decodeCells(bytesOf(pngFile(strip)), {10, 8, 16},
                                {forever, [&](const std::vector<Ref<Image>>* cells) { there = *cells; }});
    ASSERT_TRUE(Platform::settle());
    ASSERT_EQ(there.size(), here.size());
    for (std::size_t i = 0; i < here.size(); ++i) {
        ASSERT_EQ(there[i]->rect(), here[i]->rect());
        for (int y = 0; y < here[i]->height(); ++y) {
            for (int x = 0; x < here[i]->width(); ++x) EXPECT_EQ(there[i]->pixel(x, y), here[i]->pixel(x, y));
        }
    }
}

// The branch map's decoration: the threads give the pixels that copying the colours and then the mask's red gives.
TEST(PictureDecoder, MasksAsCopyingTheColoursAndTheRedChannelDoes) {
    // The mask is larger by a column and a row, so the loop below also writes colours at x = 5 and
    // y = 3, past the picture's edge, where they must have no effect.
    const auto colors = make<Image>(5, 3, true);
    const auto mask = make<Image>(6, 4, false);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            colors->setPixel(x, y, Pixel(0x30 + 40 * x) << 24 | Pixel(x * 977 + y * 1237) % 0xFFFFFF);
            mask->setPixel(x, y, Pixel((x * 51 + y * 13) % 256) << 16 | 0x00FF11);
        }
    }
    const auto copied = make<Image>(6, 4);
    copied->copyPixels(*colors, colors->rect(), {});
    // The channel comes after the colours, because copying the colours writes the alpha too and
    // would undo it.
    copied->copyChannel(*mask, mask->rect(), {}, Image::Channel::Red, Image::Channel::Alpha);
    std::vector<Ref<Image>> masked;
    const auto keep = [&](Image* picture) { masked.emplace_back(picture); };
    PictureDecoder::mask(*colors, *mask, {forever, keep});
    // A mask without any width still gets an answer, a null picture, in its turn after the first.
    PictureDecoder::mask(*colors, Image(0, 4), {forever, keep});
    ASSERT_TRUE(Platform::settle());
    ASSERT_EQ(masked.size(), 2u);
    ASSERT_TRUE(masked[0]);
    EXPECT_FALSE(masked[1]);
    ASSERT_EQ(masked[0]->rect(), copied->rect());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) EXPECT_EQ(masked[0]->pixel(x, y), copied->pixel(x, y)) << x << ", " << y;
    }
    // The mask's red at (5, 1) is 5 * 51 + 13 = 268, which wraps to 12 and becomes the alpha.
    EXPECT_EQ(masked[0]->pixel(5, 1), Pixel(12) << 24);  // beyond the colours: black
}

// The copy made ahead on the threads is the one that painting uses, so a first frame and a later one look alike.
TEST(PictureDecoder, APictureScaledAheadPaintsAsOneScaledAtPaintingAndAChangeMeanwhileIsKept) {
    Stage& stage = *Stage::instance();
    stage.setScreenSize({300, 300});
    // Shows a picture on the stage and returns the screen. `meanwhile` runs before the first
    // painting, while a copy that it asked for may still be in the making.
    const auto shot = [&](const Ref<Image>& picture, const std::function<void(Bitmap&)>& meanwhile) {
        const auto bitmap = stage.add(make<Bitmap>(picture), {10, 290});
        bitmap->setScaleX(1.3);
        bitmap->setScaleY(-1.2);  // upside down
        meanwhile(*bitmap);
        // A copy that the first painting asks for comes a moment later.
        EXPECT_TRUE(Platform::settle());
        // Without a copy made ahead, this painting is the one that asks for it. Settling again
        // before the screenshot lets both ways end with the copy on the screen.
        stage.paint();
        EXPECT_TRUE(Platform::settle());
        const Ref<Image> screen = stage.screenshot();
        bitmap->removeFromParent();
        return screen;
    };
    const auto pattern = [] {
        auto picture = make<Image>(600, 600);  // large enough for its copy to be made on the threads
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 600; ++x) picture->setPixel(x, y, 0x80000000u | Pixel(x * 1237 + y * 977) % 0xFFFFFF);
        }
        return picture;
    };
    const auto expectAlike = [](const Image& one, const Image& other) {
        int differ = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) differ += one.pixel(x, y) != other.pixel(x, y);
        }
        EXPECT_EQ(differ, 0);
    };
    const auto asIs = [](Bitmap&) {};
    // Changes the picture in place, so a copy made from the earlier pixels is out of date and must
    // not be shown.
    const auto green = [](Bitmap& bitmap) { bitmap.image()->fill({0, 0, 100, 100}, 0xFF00FF00); };

    const Ref<Image> plain = shot(pattern(), asIs);
    // The processor time must grow below, which shows that the threads did work for the picture
    // prepared ahead.
    const double before = PictureDecoder::processorMilliseconds();
    expectAlike(*shot(pattern(), [](Bitmap& bitmap) { bitmap.preparePainting(); }), *plain);
    EXPECT_GT(PictureDecoder::processorMilliseconds(), before);
    const Ref<Image> changed = shot(pattern(), green);
    expectAlike(*shot(pattern(),
                      [&](Bitmap& bitmap) {
                          bitmap.preparePainting();
                          green(bitmap);
                      }),
                *changed);
}

// The nine-slices that an event puts on the stage are painted on the threads before the frame, with the pixels that the
// frame paints; what changes before the frame (the picture, its pixels in place, the size) is painted as it is then.
TEST(PictureDecoder, NineSlicesThatAnEventPlacesArePaintedAheadAsTheFramePaintsThemUnlessTheyChangeMeanwhile) {
    Stage& stage = *Stage::instance();
    stage.setScreenSize({320, 320});
    const auto noisy = [](int side, Pixel salt) {
        auto picture = make<Image>(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                picture->setPixel(x, y, 0x90000000u | (Pixel(x * 1237 + y * 977) ^ salt) % 0xFFFFFF);
        }
        return picture;
    };
    // Kept as a file, so that each placing decodes it anew and can find it unfinished.
    const std::string decoded = pngFile(*noisy(40, 0x123456));
    struct Placed {
        Ref<Sprite> layer;
        Ref<Image> picture;
        std::vector<Ref<NineSlice>> slices;
    };
    // Two large enough to be painted ahead, one of them still being decoded, and a small one that the frame paints.
    const auto place = [&] {
        // The new nodes and a new picture come from here at each call, so a change made to one
        // placing does not reach the next.
        Placed placed{make<Sprite>(), noisy(60, 0)};
        placed.layer->setScale(1.125);
        placed.layer->setPosition(3.5, 2.25);
        const auto add = [&](Image* picture, std::optional<Rect> grid, Point at, Size size) {
            placed.slices.push_back(placed.layer->add(make<NineSlice>(picture, grid), at));
            placed.slices.back()->setSize(size.width, size.height);
        };
        add(placed.picture, Rect{15, 15, 30, 30}, {10, 10}, {150, 120});
        add(Image::decodeSoon(bytesOf(decoded)), {}, {150, 20.5}, {120, 140});
        add(placed.picture, Rect{15, 15, 30, 30}, {20, 180}, {60, 40});
        stage.add(placed.layer);
        return placed;
    };
    const auto shot = [&](const Placed& placed) {
        const Ref<Image> screen = stage.screenshot();
        placed.layer->removeFromParent();
        return screen;
    };
    const auto differing = [](const Image& one, const Image& other) {
        int differ = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) differ += one.pixel(x, y) != other.pixel(x, y);
        }
        return differ;
    };
    const Ref<Image> other = noisy(50, 0x5A5A5A);
    const std::vector<std::pair<std::string, std::function<void(const Placed&)>>> changes{
        {"nothing", [](const Placed&) {}},
        {"another picture", [&](const Placed& placed) { placed.slices[0]->setImage(other); }},
        {"its pixels",
         [](const Placed& placed) {
             // This picture belongs to the first and the third slice. The columns 20 to 39 lie in
             // the stretched middle, so the change shows over much of both.
             placed.picture->fill({20, 0, 20, 60}, 0xFF0000FF);
         }},
        {"the size", [](const Placed& placed) { placed.slices[1]->setWidth(90); }},
    };
    // From here `make` is the change to apply and hides the function that makes objects; `place`
    // was written before the loop and still calls that function.
    for (const auto& [change, make] : changes) {
        // Placed outside an event, as nothing in play is, they are painted by the frame.
        const Placed plain = place();
        make(plain);
        const Ref<Image> asPainted = shot(plain);

        const s64 taken = PaintingAhead::taken();
        Placed placed;
        // Placing inside `Loop::run` counts as an event, after which the slices are painted ahead.
        Loop::run([&] { placed = place(); });
        ASSERT_TRUE(Platform::settle());
        make(placed);
        EXPECT_EQ(differing(*shot(placed), *asPainted), 0) << change;
        // With no change the frame takes both large slices. Each change spoils one of them, 2 - 1
        // = 1: the first by its picture or pixels, the second by its width. The small one is not
        // painted ahead and does not count.
        EXPECT_EQ(PaintingAhead::taken() - taken, change == "nothing" ? 2 : 1) << change;

        // Changed before the threads have answered.
        Loop::run([&] { placed = place(); });
        // The answers now arrive for slices that no longer look like that. Just the pixels are
        // compared here, not how many answers were taken.
        make(placed);
        ASSERT_TRUE(Platform::settle());
        EXPECT_EQ(differing(*shot(placed), *asPainted), 0) << change << ", meanwhile";
    }
}

// A bar that a listener of the frame stretches, as a tween does, is painted by that frame before the threads could
// answer, and so is one that a timer stretches in the frame's turn: neither is painted ahead. One that a timer
// stretches between frames still is, and the frame takes it. The screen shows what painting it whole shows.
TEST(PictureDecoder, ABarStretchedAsTheFrameComesIsPaintedByTheFrameAndNotAhead) {
    Stage& stage = *Stage::instance();
    stage.setScreenSize({720, 320});
    auto picture = make<Image>(60, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) picture->setPixel(x, y, 0xC0000000u | Pixel(x * 1237 + y * 977) % 0xFFFFFF);
    }
    const auto bar = stage.add(make<NineSlice>(picture, Rect{20, 10, 20, 20}), {10.5, 100.25});
    bar->setSize(400, 60);
    const auto owner = make<Sprite>();
    // With this, `Clock::advanceFrames` also paints, after the listeners of the frame have run.
    Clock::frameEnded().connect(owner, [&stage] { stage.paint(); });  // as the window does
    double width = 400;
    const auto stretch = [&] {
        // The width grows by 37 and wraps within 400 to 700, so it differs at each call: 400, 437
        // and so on to 696, then 433.
        width = 400 + std::fmod(width + 37 - 400, 300);
        bar->setWidth(width);
    };
    const auto shownAsWhole = [&](const std::string& how) {
        // The first screenshot holds what the partial repaints left and the second a full repaint.
        // A strip that was missed when the bar shrank or grew would differ between them.
        const Ref<Image> shown = stage.screenshot();
        stage.repaintAll();
        const Ref<Image> whole = stage.screenshot();
        int differ = 0;
        for (int y = 0; y < whole->height(); ++y) {
            for (int x = 0; x < whole->width(); ++x) differ += shown->pixel(x, y) != whole->pixel(x, y);
        }
        EXPECT_EQ(differ, 0) << how;
    };
    // The bar's first painting is done before the counters are read, so that it does not count as
    // a stretch.
    Clock::advanceFrames(1);
    ASSERT_TRUE(Platform::settle());

    const s64 asked = PaintingAhead::asked(), taken = PaintingAhead::taken();
    Clock::frame().connect(owner, [&] { stretch(); });
    for (int frame = 0; frame < 5; ++frame) {
        Clock::advanceFrames(1);
        ASSERT_TRUE(Platform::settle());
    }
    // Otherwise the frame's listener would go on stretching the bar in the timer rounds below.
    Clock::frame().disconnect(owner.get());
    EXPECT_EQ(PaintingAhead::asked(), asked) << "stretched by the frame";
    shownAsWhole("stretched by the frame");

    for (int frame = 0; frame < 3; ++frame) {
        // The delay is the time left until the next frame, so the timer falls due in the same turn
        // as the frame.
        Clock::setTimeout(double(Clock::nextDue() - Clock::now()), {owner, [&] { stretch(); }});
        Clock::advanceFrames(1);
        ASSERT_TRUE(Platform::settle());
    }
    EXPECT_EQ(PaintingAhead::asked(), asked) << "stretched in the frame's turn";
    shownAsWhole("stretched in the frame's turn");

    for (int frame = 0; frame < 3; ++frame) {
        Clock::setTimeout(10, {owner, [&] { stretch(); }});
        // The timer fires here without a frame, and settling lets the threads finish before the
        // frame that takes their work.
        Clock::advance(10);
        ASSERT_TRUE(Platform::settle());
        Clock::advanceFrames(1);
        ASSERT_TRUE(Platform::settle());
    }
    // `asked` was read before all the rounds. The first two kinds added nothing to it, so the
    // three requests are those of this loop.
    EXPECT_EQ(PaintingAhead::asked() - asked, 3) << "stretched between frames";
    EXPECT_EQ(PaintingAhead::taken() - taken, 3) << "stretched between frames";
    shownAsWhole("stretched between frames");
    bar->removeFromParent();
}

// A large picture shown at one scale keeps only its copy of the painted size, and the screen does not change.
TEST(PictureDecoder, APictureHeldOnlyAtItsPaintedSizePaintsAsBeforeAndLetsTheOriginalGo) {
    Stage& stage = *Stage::instance();
    stage.setScreenSize({400, 400});
    const auto layer = stage.add(make<Sprite>(), {-30.5, 7});
    layer->setScaleX(1.125);
    layer->setScaleY(1.125);
    auto original = make<Image>(600, 500, false);
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 600; ++x) original->setPixel(x, y, 0xFF000000u | Pixel(x * 1237 + y * 977) % 0xFFFFFF);
    }
    const auto bitmap = layer->add(make<Bitmap>(original));
    // The layer's scale of 1.125 makes 560 x 480 into 630 x 540 on the screen, the size of the
    // copy expected below.
    bitmap->setSize(560, 480);
    const auto painted = [&] {
        // The first painting may ask for a scaled copy; the second, after settling, shows it.
        stage.paint();
        EXPECT_TRUE(Platform::settle());
        stage.paint();
        return stage.screenshot();
    };
    const Ref<Image> before = painted();

    const Weak<Image> left = original;
    // Once the test gives up its own reference, the bitmap's is the one left to keep the picture
    // alive, and the weak one shows whether it let go.
    original = nullptr;
    bitmap->holdOnlyThePaintedSize();
    EXPECT_TRUE(Platform::settle());
    Object::collect();
    EXPECT_FALSE(left.get()) << "the picture of the file's size is let go";
    ASSERT_TRUE(bitmap->image());
    EXPECT_EQ(bitmap->image()->rect(), (Rect{0, 0, 630, 540}));
    // The bitmap keeps its size in its parent's units although its picture now has other
    // dimensions, so a layout around it does not move.
    EXPECT_EQ(bitmap->width(), 560);
    EXPECT_EQ(bitmap->height(), 480);
    const Ref<Image> after = painted();
    int differ = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) differ += before->pixel(x, y) != after->pixel(x, y);
    }
    EXPECT_EQ(differ, 0);

    // One already at its painted size stays as it is.
    const Image* fitted = bitmap->image();
    bitmap->holdOnlyThePaintedSize();
    EXPECT_TRUE(Platform::settle());
    // The same object, not just an equal one: a second call must not make a copy of the copy.
    EXPECT_EQ(bitmap->image(), fitted);
    layer->removeFromParent();
}

TEST(PictureDecoder, APictureDecodedSoonHasItsSizeAtOnceAndItsPixelsWheneverTheyAreRead) {
    Image original(40, 30);
    original.setPixel(3, 4, 0x80FF8000);
    const std::string file = pngFile(original);
    std::vector<Ref<Image>> pictures;
    // Several at once, so that reading the first below is likely to come before the threads are
    // through with them all.
    for (int i = 0; i < 8; ++i) pictures.push_back(Image::decodeSoon(bytesOf(file)));
    for (const auto& picture : pictures) EXPECT_EQ(picture->rect(), (Rect{0, 0, 40, 30}));
    // Read at once, while the threads may still decode them, or after they have.
    EXPECT_EQ(pictures[0]->pixel(3, 4), original.pixel(3, 4));
    ASSERT_TRUE(Platform::settle());
    for (const auto& picture : pictures) EXPECT_EQ(picture->pixel(3, 4), original.pixel(3, 4));

    // Without a readable header there is no size to give, so the answer is null at once and not a
    // clear picture.
    EXPECT_FALSE(Image::decodeSoon(bytesOf("junk")));
    // A PNG ends with a closing chunk of 12 bytes, so leaving off 20 also cuts into the chunk
    // before it, while the size at the front stays readable.
    const auto cut = Image::decodeSoon(bytesOf(file.substr(0, file.size() - 20)));
    ASSERT_TRUE(cut) << "the header is whole";
    EXPECT_EQ(cut->width(), 40);
    EXPECT_EQ(cut->pixel(3, 4), 0u) << "a picture cut short stays clear";
    // Lets work that is still under way for the cut picture end within this test.
    ASSERT_TRUE(Platform::settle());
}

}  // namespace
