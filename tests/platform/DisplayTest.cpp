#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <latch>
#include <numbers>
#include <semaphore>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "SampleScene.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/FilterPainter.h"
#include "platform/text/TextField.h"
#include "support/Rig.h"
#include "support/ThreadTime.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define BREVO_ALLOCATOR_OF_THE_SANITIZER
#endif
#endif
#ifndef BREVO_ALLOCATOR_OF_THE_SANITIZER
#include <malloc.h>
#endif

using testing::ElementsAre;

namespace {

Stage& stage() { return *Stage::instance(); }

Ref<Sprite> block(Size size, Color color = 0xFF0000, double alpha = 1) {
    auto sprite = make<Sprite>();
    sprite->graphics().beginFill(color, alpha).drawRect(0, 0, size.width, size.height);
    return sprite;
}

Color colorAt(int x, int y) { return stage().screenshot()->pixel(x, y) & 0xFFFFFF; }

/// The bound of what the filters keep for the next, and what the allocator may hold beside it for threads that ran.
constexpr std::size_t keptBound = 10 << 20, allocatorsOwn = 1 << 20;

const Filters longNoticeGlows{GlowFilter{0x0A1F00, 1, 2, 2, 40, 3}, GlowFilter{0x0A1F00, 0.7, 14, 14, 3, 2}};

/// Slanted strokes from column `from` to `to`, as the letters of a text lie in their box.
Ref<Image> strokesOf(int width, int height, int from, int to) {
    const auto picture = make<Image>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = from; x < to; ++x) {
            if ((x * 7 + y * 3) % 11 < 5) picture->setPixel(x, y, 0xFF33FF00);
        }
    }
    return picture;
}

/// The bytes that the program has allocated and not given back, on every thread.
std::size_t allocatedBytes() {
#ifdef BREVO_ALLOCATOR_OF_THE_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    // Blocks with pages of their own, as every large picture has, are not in the heaps' count.
    const auto heaps = mallinfo2();
    return heaps.uordblks + heaps.hblkhd;
#endif
}

/// The stage of 200 x 200 as the renderer paints it, against the same tree drawn whole; the edges of shapes at
/// fractions of a pixel may round one step apart when drawn in a smaller clip.
void paintsAsAPlainPainting(int round) {
    stage().paint();
    const auto screen = stage().screenshot();
    const auto plain = make<Image>(200, 200, false, 0xFF000000);
    plain->draw(stage());
    for (int i = 0; i < 200 * 200; ++i) {
        const Pixel shown = screen->pixel(i % 200, i / 200), drawn = plain->pixel(i % 200, i / 200);
        for (const int channel : {0, 8, 16})
            ASSERT_LE(std::abs(int((shown >> channel) & 0xFF) - int((drawn >> channel) & 0xFF)), 1)
                << round << " at " << i;
    }
}

TEST(Tree, ReAddingRaisesOrMovesAndStageEventsReachTheSubtreeOnce) {
    auto outer = make<Sprite>(), first = outer->add(make<Sprite>()), second = outer->add(make<Sprite>());
    std::string seen;
    first->on(EventType::AddedToStage).connect(forever, [&] { seen += "+"; });
    first->on(EventType::RemovedFromStage).connect(forever, [&] { seen += "-"; });
    stage().addChild(outer);
    outer->addChild(first);
    EXPECT_THAT(outer->children(), ElementsAre(second, first));
    second->addChild(first);
    outer->removeFromParent();
    EXPECT_EQ(seen, "+-+-");
    EXPECT_THROW(first->addChild(outer), std::logic_error);
}

TEST(Tree, BoundsAreLiveAndSizesWriteTheScale) {
    auto outer = make<Sprite>(), inner = outer->add(block({10, 20}), {5, 5});
    outer->add(make<Sprite>(), {900, 900});
    EXPECT_EQ(outer->localBounds(), (Rect{5, 5, 10, 20}));
    inner->setScaleX(-1);
    inner->setWidth(30);
    EXPECT_EQ(inner->boundsIn(outer), (Rect{-25, 5, 30, 20}));
    inner->setRotation(90);
    EXPECT_NEAR(outer->width(), 20, 1e-9);
    outer->setClipRect(Rect{2, 3, 7, 8});
    EXPECT_EQ(outer->stageBounds(), (Rect{0, 0, 7, 8}));
}

TEST(Input, HitTestsFollowFlagsFillsHolesAndMasks) {
    auto under = stage().add(block({200, 200}));
    auto group = stage().add(make<Sprite>());
    auto ring = group->add(make<Sprite>());
    ring->graphics().beginFill(0, 0).drawRect(0, 0, 100, 100).drawRect(40, 40, 20, 20);
    EXPECT_EQ(stage().nodeAt({10, 10}), ring);
    EXPECT_EQ(stage().nodeAt({50, 50}), under);
    group->setChildrenTouchable(false);
    EXPECT_EQ(stage().nodeAt({10, 10}), group);
    group->setMask(block({5, 5}));
    EXPECT_EQ(stage().nodeAt({10, 10}), under);
    group->setTouchable(false);
    EXPECT_EQ(stage().nodeAt({2, 2}), under);
    EXPECT_EQ(stage().nodeAt({300, 300}), &stage());
}

TEST(Input, EventsBubbleByPriorityAndOnlyTheFirstFingerIsThePointer) {
    auto box = stage().add(block({100, 100}));
    std::string seen;
    const auto note = [&](Node* node, EventType type, const char* mark, int priority = 0) {
        node->on(type).connect(
            forever,
            [&seen, mark](Event& event) {
                seen += mark;
                if (*mark == '!') event.stopImmediatePropagation();
            },
            priority);
    };
    note(&stage(), EventType::TouchBegin, "never");
    note(&stage(), EventType::TouchBegin, "!", 100);
    note(box, EventType::TouchBegin, "t");
    note(box, EventType::PointerDown, "p");
    note(box, EventType::Click, "c");
    note(box, EventType::DoubleClick, "d");
    stage().press({5, 5}, 1);
    stage().press({6, 6}, 2);
    stage().release({6, 6}, 2);
    stage().release({5, 5}, 1);
    EXPECT_EQ(std::exchange(seen, ""), "t!pt!c");
    Driver().tapAt({5, 5});
    Driver().tapAt({5, 5});
    EXPECT_EQ(std::exchange(seen, ""), "t!pcdt!pc");

    note(box, EventType::PointerOver, "<");
    note(box, EventType::PointerLeave, ">");
    for (double x : {5, 6, 500}) stage().hover({x, 5});
    EXPECT_EQ(seen, "<>");
}

TEST(Input, ADragKeepsItsGripAndItsBounds) {
    auto box = stage().add(block({50, 50}), {100, 100});
    box->on(EventType::PointerDown).connect(box, [&] { box->startDrag(Rect{0, 100, 300, 0}); });
    Driver().swipe({110, 110}, {210, 400});
    EXPECT_EQ(box->position(), (Point{200, 100}));
    box->stopDrag();
    stage().hover({0, 0});
    EXPECT_EQ(box->x(), 200);
}

TEST(Input, AButtonMayDestroyItsOwnScreenInItsTapAndACoveredOneIsNotTapped) {
    const int live = (stage(), Object::liveCount());
    Loop::run([] {
        auto screen = stage().add(make<Sprite>());
        auto label = screen->add(make<TextField>());
        label->setText("Close");
        label->on(EventType::TouchEnd).connect(screen, [self = screen.get()] {
            self->removeFromParent();
            self->setX(1);
        });
        stage().add(block({200, 200}, 0, 0.5));
    });
    EXPECT_THROW(Driver().tap("Close"), std::runtime_error);
    stage().removeChildAt(1);
    Driver().tap("Close");
    EXPECT_EQ(Object::liveCount(), live);
}

TEST(Painting, FiltersMasksAndTransformsGiveTheirPixels) {
    auto box = stage().add(block({40, 40}), {20, 20});
    box->setFilters({GlowFilter{0x00FF00, 1, 6, 6, 20}});
    EXPECT_EQ(colorAt(19, 40), 0x00FF00);
    EXPECT_EQ(colorAt(21, 40), 0xFF0000);
    box->setFilters({GlowFilter{0x00FF00, 1, 6, 6, 20, 1, true}, DropShadowFilter{10, 0, 0x0000FF, 1, 0, 0}});
    EXPECT_EQ(colorAt(21, 40), 0x00FF00);
    EXPECT_EQ(colorAt(65, 40), 0x0000FF);
    box->setFilters({});
    box->setColorTransform({.red = 0.2, .blueOffset = 16});
    EXPECT_EQ(colorAt(40, 40), 0x330010);
    auto mask = stage().add(make<Shape>());
    mask->graphics().beginFill(0, 0).drawCircle(40, 40, 20);
    box->setMask(mask);
    EXPECT_EQ(colorAt(40, 40), 0x330010);
    EXPECT_EQ(colorAt(21, 21), 0);
    mask->setPosition(-20, -20);
    EXPECT_EQ(colorAt(21, 21), 0x330010);
}

// A blur keeps alike rows and columns once. Dots far beyond the blur's reach make every row and column differ, so that
// near the shape nothing is shared, and the pixels there must be the same as where most is shared.
TEST(Painting, ABlurGivesTheSamePixelsWhetherRowsAndColumnsRepeatOrNot) {
    constexpr int side = 200, near = 70, dots = 130;
    for (const Pixel color : {0xFFFFFFFFu, 0xC0406080u}) {
        const auto plain = make<Image>(side, side), dotted = make<Image>(side, side);
        for (const auto& picture : {plain, dotted}) {
            for (int y = 10; y < 40; ++y) {
                for (int x = 10; x < 50; ++x) picture->setPixel(x, y, color);
            }
        }
        for (int i = 0; i < side; ++i) {
            const Pixel grey = Pixel(1 + i % 250) << 24 | 0x808080;
            dotted->setPixel(i, dots, grey);
            dotted->setPixel(dots, i, grey);
        }
        // An odd number of passes ends in the other of the two buffers that they go between.
        for (const int passes : {2, 3}) {
            std::vector<Ref<Image>> blurred;
            for (const auto& picture : {plain, dotted}) {
                const auto bitmap = make<Bitmap>(picture);
                bitmap->setFilters({BlurFilter{12, 12, passes}});
                blurred.push_back(make<Image>(side, side));
                blurred.back()->draw(*bitmap);
            }
            for (int i = 0; i < near * near; ++i)
                ASSERT_EQ(blurred[0]->pixel(i % near, i / near), blurred[1]->pixel(i % near, i / near)) << i;
            EXPECT_NE(blurred[0]->pixel(10, 10), blurred[0]->pixel(30, 25));  // it did blur
        }
    }
}

// The rasters of large layers take the space of those that went before them: nothing of what one showed may show
// in the next, here a tip of many lines after an opaque window's glow.
TEST(Painting, ALayerRasteredInTheSpaceOfOneThatWentShowsNothingOfIt) {
    stage().setScreenSize({720, 720});
    const auto lines = make<Image>(600, 500);
    for (int y = 20; y < 480; ++y) {
        for (int x = 20; x < 580; ++x) {
            if (y % 40 < 20 && (x * 7 + y) % 11 < 8) lines->setPixel(x, y, 0xFF33FF00);
        }
    }
    const Filters tip{GlowFilter{0x0A1F00, 1, 2, 2, 40, 3}, GlowFilter{0x0A1F00, 0.7, 14, 14, 3, 2}};
    const auto shown = stage().add(make<Bitmap>(lines), {60, 40});
    shown->setFilters(tip);
    stage().paint();
    const auto first = stage().screenshot();
    {
        const auto window = stage().add(make<Bitmap>(make<Image>(700, 700, true, 0xFFFF00FF)));
        window->setFilters({GlowFilter{0xFFFFFF, 1, 4, 4, 2, 1}});
        stage().paint();
        window->removeFromParent();
    }
    Object::collect();
    stage().paint();
    shown->setFilters({});
    shown->setFilters(tip);
    stage().paint();
    const auto again = stage().screenshot();
    int differ = 0, glowed = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 720; ++x) {
            differ += again->pixel(x, y) != first->pixel(x, y);
            glowed += (first->pixel(x, y) & 0xFFFFFF) != 0;
        }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(glowed, 600 * 500 / 3);
}

// Filters work only on the part of a layer that they can change, around what is not clear in it. Dots in two corners
// make that part the whole layer; near the shape the pixels must be the same either way, with passes of blurs that
// leave traces of rounding beyond their reach and a shadow thrown aside. A band across the whole layer makes the part
// whole rows of it, which are filtered where they lie.
TEST(Painting, FiltersGiveTheSamePixelsWhetherTheirShapeIsSmallInItsLayerOrNot) {
    const auto aroundAShapeFrom = [](int left) {
        constexpr int side = 240, from = 50, to = 190;
        const std::vector<Filters> chains{
            {GlowFilter{0xFFFA6E, 1, 2, 2, 7, 5}, DropShadowFilter{0, 0, 0xFF4200, 1, 5, 5, 3, 5}},
            {GlowFilter{0x000000, 1, 3, 3, 10, 3}},
            {DropShadowFilter{6, 45, 0x102030, 0.8, 4, 4, 2, 2}, GlowFilter{0xFFFFFF, 0.7, 4, 4, 3, 2, true}},
        };
        for (const Filters& filters : chains) {
            std::vector<Ref<Image>> shots;  // small, dotted, unfiltered
            for (const int kind : {0, 1, 2}) {
                const bool dotted = kind == 1;
                const auto picture = make<Image>(side, side);
                for (int y = 110; y < 126; ++y) {
                    for (int x = left; x < (left == 0 ? side : 141); ++x)
                        picture->setPixel(x, y, (x + y) % 3 ? 0xFFE0C040 : 0x80402010);
                }
                if (dotted) {
                    picture->setPixel(0, 0, 0x40FFFFFF);
                    picture->setPixel(side - 1, side - 1, 0x40FFFFFF);
                }
                const auto bitmap = make<Bitmap>(picture);
                bitmap->setScale(1.125);
                if (kind < 2) bitmap->setFilters(filters);
                shots.push_back(make<Image>(side * 9 / 8, side * 9 / 8));
                shots.back()->draw(*bitmap);
            }
            int differ = 0, filtered = 0;
            for (int y = from; y < to; ++y) {
                for (int x = from; x < to; ++x) {
                    differ += shots[0]->pixel(x, y) != shots[1]->pixel(x, y);
                    filtered += shots[0]->pixel(x, y) != shots[2]->pixel(x, y);
                }
            }
            EXPECT_EQ(differ, 0);
            EXPECT_GT(filtered, 500);  // the filters did change the picture
        }
    };
    for (const int left : {100, 0}) {
        SCOPED_TRACE(left == 0 ? "a band across the layer" : "a block");
        aroundAShapeFrom(left);
    }
}

// A glow or a shadow that pulses is laid around the same pixels frame after frame, and the blur of their alpha is kept
// for the next: what it gives must not follow what it was laid around before. Each round gives what it gives with
// nothing kept.
TEST(Painting, AGlowGivesTheSamePixelsWhateverItWasLaidAroundBefore) {
    static constexpr int width = 48, height = 40;
    const auto shape = [](Pixel color, int inset) {
        const auto picture = make<Image>(width, height);
        for (int y = 10 + inset; y < 30; ++y) {
            for (int x = 12; x < 36 - inset; ++x) picture->setPixel(x, y, color);
        }
        return picture;
    };
    const auto filtered = [](const Ref<Image>& picture, const Filter& filter) {
        const auto bitmap = make<Bitmap>(picture.get());
        bitmap->setFilters({filter});
        const auto shot = make<Image>(width, height);
        shot->draw(*bitmap);
        return shot;
    };
    const auto square = shape(0xFFE0C040, 0);
    const std::vector<std::pair<Ref<Image>, Filter>> rounds{
        {square, GlowFilter{0xFFFF00, 0.2, 5, 5, 4}},
        {square, GlowFilter{0xFFFF00, 0.9, 5, 5, 4}},                // only its opacity changed
        {shape(0xFF2060A0, 0), GlowFilter{0xFF00FF, 1, 5, 5, 2}},    // the same alpha in other colours
        {shape(0x80E0C040, 0), GlowFilter{0xFFFF00, 0.9, 5, 5, 4}},  // another alpha of the same size
        {shape(0xFFE0C040, 3), GlowFilter{0xFFFF00, 0.9, 5, 5, 4}},  // another shape
        {square, GlowFilter{0xFFFF00, 0.9, 8, 5, 4}},                // another blur
        {square, GlowFilter{0xFFFF00, 0.9, 5, 5, 4, 2}},             // more passes
        {square, DropShadowFilter{4, 45, 0x102030, 0.8, 5, 5, 4}},
        {square, GlowFilter{0x00FF00, 0.5, 5, 5, 4, 1, true}},
        {square, GlowFilter{0xFFFF00, 0.2, 5, 5, 4}},
    };
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const auto& [picture, filter] = rounds[i];
        const auto kept = filtered(picture, filter);
        FilterPainter::setKeeping(false);
        const auto fresh = filtered(picture, filter);
        FilterPainter::setKeeping(true);
        int differ = 0, glowed = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                differ += kept->pixel(x, y) != fresh->pixel(x, y);
                glowed += kept->pixel(x, y) != picture->pixel(x, y);
            }
        }
        EXPECT_EQ(differ, 0) << i;
        EXPECT_GT(glowed, 100) << i;
    }
}

// The blurs of large layers, as a tip of many lines, use the space of those before them again: what they give must
// not follow what was blurred before them, larger or smaller, nor how many passes it had. Each round gives what it
// gives with no space kept.
TEST(Painting, LargeGlowsGiveTheSamePixelsWhateverWasBlurredBefore) {
    const auto lines = [](int width, int height, int gap, Pixel color) {
        const auto picture = make<Image>(width, height);
        for (int y = 20; y < height - 20; ++y) {
            for (int x = 20; x < width - 20; ++x) {
                if (y % gap < gap / 2 && (x * 7 + y) % 11 < 8) picture->setPixel(x, y, color);
            }
        }
        return picture;
    };
    const auto filtered = [](const Ref<Image>& picture, const Filters& filters) {
        const auto bitmap = make<Bitmap>(picture.get());
        bitmap->setScale(1.125);
        bitmap->setFilters(filters);
        const auto shot = make<Image>(int(picture->width() * 1.125), int(picture->height() * 1.125));
        shot->draw(*bitmap);
        return shot;
    };
    const Filters tip{GlowFilter{0x0A1F00, 1, 2, 2, 40, 3}, GlowFilter{0x0A1F00, 0.7, 14, 14, 3, 2}};
    const std::vector<std::pair<Ref<Image>, Filters>> rounds{
        {lines(600, 500, 40, 0xFF33FF00), tip},
        {lines(400, 300, 30, 0xFF33FF00), tip},  // smaller, in space that holds values of the last
        {lines(640, 560, 36, 0xC0E0C040), {GlowFilter{0xFFFF00, 0.9, 6, 6, 4, 2}}},
        {lines(400, 300, 30, 0xFF33FF00), {DropShadowFilter{4, 45, 0x102030, 0.8, 5, 5, 4, 3}}},
        {lines(600, 500, 40, 0xFF33FF00), tip},
    };
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const auto& [picture, filters] = rounds[i];
        const auto kept = filtered(picture, filters);
        FilterPainter::setKeeping(false);
        const auto fresh = filtered(picture, filters);
        FilterPainter::setKeeping(true);
        int differ = 0, glowed = 0;
        for (int y = 0; y < kept->height(); ++y) {
            for (int x = 0; x < kept->width(); ++x) {
                differ += kept->pixel(x, y) != fresh->pixel(x, y);
                glowed += kept->pixel(x, y) != 0;
            }
        }
        EXPECT_EQ(differ, 0) << i;
        EXPECT_GT(glowed, kept->width() * kept->height() / 3) << i;
    }
}

// Where the processor works on eight reals at once, blurs and glows use that: the pixels must be those of four at a
// time and of one, and of values turned one by one rather than four by four, whatever the alpha and the colour, in a
// width that eight do not divide. `BlursGlowsAndShadowsGiveThePixelsOfPlainLoops` holds each way to plain loops.
TEST(Painting, GlowsGiveTheSamePixelsEightAtATimeOrFewer) {
    Random::seed(7);
    const auto picture = make<Image>(333, 257);
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            // Clear and opaque stretches as around letters, and every alpha between them.
            const int kind = Random::below(4);
            const int alpha = kind == 0 ? 0 : kind == 1 ? 255 : Random::below(256);
            const auto part = [&] { return Pixel(alpha == 0 ? 0 : Random::below(alpha + 1)); };
            picture->setPixel(x, y, Pixel(alpha) << 24 | part() << 16 | part() << 8 | part());
        }
    }
    const auto filtered = [&](const Filters& filters) {
        const auto bitmap = make<Bitmap>(picture.get());
        bitmap->setScale(1.125);
        bitmap->setFilters(filters);
        const auto shot = make<Image>(400, 300);
        shot->draw(*bitmap);
        return shot;
    };
    const std::vector<Filters> all{
        {GlowFilter{0x0A1F00, 1, 2, 2, 40, 3}, GlowFilter{0x0A1F00, 0.7, 14, 14, 3, 2}},
        {GlowFilter{0xFFFA6E, 0.55, 3, 7, 0.4, 2}},
        {GlowFilter{0x808080, 1, 5, 5, 300, 1}, GlowFilter{0x20FF20, 1, 1, 1, 2, 15}},
    };
    const auto plain = filtered({});
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto wide = filtered(all[i]);
        FilterPainter::setWideVectors(false);
        FilterPainter::setSquareTurns(false);
        const auto narrow = filtered(all[i]);
        FilterPainter::setWideVectors(true);
        FilterPainter::setSquareTurns(true);
        int differ = 0, glowed = 0;
        for (int y = 0; y < wide->height(); ++y) {
            for (int x = 0; x < wide->width(); ++x) {
                differ += wide->pixel(x, y) != narrow->pixel(x, y);
                glowed += wide->pixel(x, y) != plain->pixel(x, y);
            }
        }
        EXPECT_EQ(differ, 0) << i;
        EXPECT_GT(glowed, wide->width() * wide->height() / 4) << i;
    }
}

namespace {

int channelOf(Pixel pixel, int shift) { return int(pixel >> shift & 0xFF); }

/// A picture's pixel with its colour multiplied by its alpha, as pictures are kept: the way back from `Image::pixel`.
Pixel premultiplied(Pixel pixel) {
    const int alpha = channelOf(pixel, 24);
    Pixel kept = Pixel(alpha) << 24;
    for (const int shift : {0, 8, 16}) kept |= Pixel(std::lround(channelOf(pixel, shift) * alpha / 255.0)) << shift;
    return kept;
}

/// The filters as they are meant, in plain loops of doubles over premultiplied pixels, for the painter's own ways of
/// working to be held to. A blur moves a box of its size down each column and along each row, `quality` times each
/// way, with nothing beyond the edges; when the size is not whole, the two outermost pixels of the box count in part.
class PlainFilter {
public:
    PlainFilter(std::vector<Pixel> pixels, int width, int height)
        : pixels_(std::move(pixels)), width_(width), height_(height) {}

    std::vector<Pixel> operator()(const GlowFilter& glow) const {
        const std::vector<double> spread = blurred(channel(24), glow.blurX, glow.blurY, glow.quality);
        return each([&](Pixel pixel, std::size_t at) {
            const double alpha = unit((glow.inner ? 1 - spread[at] : spread[at]) * glow.strength) * unit(glow.alpha);
            return glow.inner ? inside(pixel, glow.color, alpha) : behind(pixel, glow.color, alpha);
        });
    }
    std::vector<Pixel> operator()(const DropShadowFilter& shadow) const {
        const std::vector<double> spread = blurred(channel(24), shadow.blurX, shadow.blurY, shadow.quality);
        const double angle = shadow.angle * std::numbers::pi / 180;
        const int dx = int(std::floor(shadow.distance * std::cos(angle) + 0.5)),
                  dy = int(std::floor(shadow.distance * std::sin(angle) + 0.5));
        return each([&](Pixel pixel, std::size_t at) {
            const int x = int(at % std::size_t(width_)) - dx, y = int(at / std::size_t(width_)) - dy;
            const bool within = x >= 0 && y >= 0 && x < width_ && y < height_;
            const double near = within ? spread[std::size_t(y) * std::size_t(width_) + std::size_t(x)] : 0;
            return behind(pixel, shadow.color, unit(near * shadow.strength) * unit(shadow.alpha));
        });
    }
    std::vector<Pixel> operator()(const BlurFilter& blur) const {
        std::array<std::vector<double>, 4> planes;
        for (int c = 0; c < 4; ++c) planes[c] = blurred(channel(8 * c), blur.blurX, blur.blurY, blur.quality);
        return each([&](Pixel, std::size_t at) {
            Pixel pixel = 0;
            for (int c = 0; c < 4; ++c) pixel |= Pixel(rounded(planes[c][at] * 255)) << 8 * c;
            return pixel;
        });
    }
    template <class Other>
    std::vector<Pixel> operator()(const Other&) const {
        ADD_FAILURE() << "no plain form of this filter";
        return pixels_;
    }

private:
    static double unit(double value) { return std::clamp(value, 0.0, 1.0); }
    static int rounded(double value) { return int(std::lround(std::clamp(value, 0.0, 255.0))); }

    std::vector<double> channel(int shift) const {
        std::vector<double> values;
        for (const Pixel pixel : pixels_) values.push_back(channelOf(pixel, shift) / 255.0);
        return values;
    }

    std::vector<double> blurred(std::vector<double> values, double blurX, double blurY, int quality) const {
        const auto box = [](double size) { return size > 1 ? std::min(size, 255.0) : 1.0; };
        for (int pass = 0; pass < std::clamp(quality, 0, 15); ++pass) {
            values = boxed(values, box(blurY), 0, 1);
            values = boxed(values, box(blurX), 1, 0);
        }
        return values;
    }

    /// One pass of a box along (dx, dy).
    std::vector<double> boxed(const std::vector<double>& values, double box, int dx, int dy) const {
        if (box <= 1) return values;
        const int radius = int((box - 1) / 2);
        const double edge = (box - 1) / 2 - radius;
        const auto at = [&](int x, int y) {
            return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0.0
                                                                 : values[std::size_t(y) * std::size_t(width_) + x];
        };
        std::vector<double> out(values.size());
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                double sum = 0;
                for (int d = -radius; d <= radius; ++d) sum += at(x + d * dx, y + d * dy);
                const int far = radius + 1;
                sum += edge * (at(x - far * dx, y - far * dy) + at(x + far * dx, y + far * dy));
                out[std::size_t(y) * std::size_t(width_) + x] = sum / box;
            }
        }
        return out;
    }

    static Pixel mixed(Pixel pixel, double kept, Color color, double added) {
        Pixel out = 0;
        for (const int shift : {0, 8, 16, 24}) {
            const int other = shift == 24 ? 255 : channelOf(color, shift);
            out |= Pixel(rounded(channelOf(pixel, shift) * kept + other * added)) << shift;
        }
        return out;
    }
    static Pixel behind(Pixel pixel, Color color, double alpha) {
        const int own = channelOf(pixel, 24);
        return alpha <= 0 || own == 255 ? pixel : mixed(pixel, 1, color, alpha * (1 - own / 255.0));
    }
    static Pixel inside(Pixel pixel, Color color, double alpha) {
        return alpha <= 0 ? pixel : mixed(pixel, 1 - alpha, color, alpha * channelOf(pixel, 24) / 255.0);
    }

    template <class Change>
    std::vector<Pixel> each(Change change) const {
        std::vector<Pixel> out;
        for (std::size_t at = 0; at < pixels_.size(); ++at) out.push_back(change(pixels_[at], at));
        return out;
    }

    std::vector<Pixel> pixels_;
    int width_, height_;
};

/// The premultiplied pixels of a picture, a row after another.
std::vector<Pixel> keptPixels(const Image& picture) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) pixels.push_back(premultiplied(picture.pixel(x, y)));
    }
    return pixels;
}

}  // namespace

// Blurs, glows and shadows give the pixels of plain loops over doubles, by every way of working that the painter has
// (eight reals at once or four, values turned four by four or one by one), on pixels whose rows and columns all differ
// and on lines whose rows and columns repeat, in widths that eight do not divide, large, and small enough for the
// blurs of glows to be kept; boxes of whole and of fractional sizes. A clear margin keeps the shapes beyond the
// filters' reach of the edges. The plain loops round apart from the painter's reals only where a value lies at a half.
TEST(Painting, BlursGlowsAndShadowsGiveThePixelsOfPlainLoops) {
    constexpr int margin = 32;
    Random::seed(11);
    const auto noise = [](int width, int height) {
        const auto picture = make<Image>(width + 2 * margin, height + 2 * margin);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Clear and opaque stretches as around letters, and every alpha between them.
                const int kind = Random::below(4);
                const int alpha = kind == 0 ? 0 : kind == 1 ? 255 : Random::below(256);
                const auto part = [] { return Pixel(Random::below(256)); };
                picture->setPixel(x + margin, y + margin, Pixel(alpha) << 24 | part() << 16 | part() << 8 | part());
            }
        }
        return picture;
    };
    const auto lines = make<Image>(301, 181);
    for (int y = margin; y < 181 - margin; ++y) {
        for (int x = margin; x < 301 - margin; ++x) {
            if (y % 20 < 10 && (x * 7 + y) % 11 < 8) lines->setPixel(x, y, 0xFF33FF00);
        }
    }
    const std::vector<std::pair<std::string, Ref<Image>>> pictures{
        {"noise", noise(269, 193)}, {"lines", lines}, {"small noise", noise(86, 60)}};
    const std::vector<Filter> filters{
        GlowFilter{0x0A1F00, 1, 2.25, 2.25, 40, 3},
        GlowFilter{0x0A1F00, 0.7, 15.75, 15.75, 3, 2},
        GlowFilter{0xFFFA6E, 0.55, 3, 7, 0.4, 2},
        GlowFilter{0x20FF20, 0.5, 5.625, 5.625, 4, 1, true},
        DropShadowFilter{7, 45, 0x102030, 0.8, 4.5, 4.5, 2, 2},
        BlurFilter{12, 12, 2},
        BlurFilter{5.625, 3.375, 3},
    };
    for (const auto& [name, picture] : pictures) {
        const std::vector<Pixel> given = keptPixels(*picture);
        for (std::size_t f = 0; f < filters.size(); ++f) {
            const std::vector<Pixel> plain =
                std::visit(PlainFilter(given, picture->width(), picture->height()), filters[f]);
            int changed = 0;
            for (std::size_t at = 0; at < given.size(); ++at) changed += plain[at] != given[at];
            EXPECT_GT(changed, int(given.size() / 10)) << name << ", filter " << f;
            for (const bool wide : {true, false}) {
                for (const bool squares : {true, false}) {
                    const std::string how = name + ", filter " + std::to_string(f) + (wide ? ", wide" : ", narrow") +
                                            (squares ? ", four by four" : ", one by one");
                    FilterPainter::setWideVectors(wide);
                    FilterPainter::setSquareTurns(squares);
                    const auto bitmap = make<Bitmap>(picture.get());
                    bitmap->setFilters({filters[f]});
                    const auto shot = make<Image>(picture->width(), picture->height());
                    shot->draw(*bitmap);
                    const std::vector<Pixel> painted = keptPixels(*shot);
                    int apart = 0, farApart = 0;
                    for (std::size_t at = 0; at < given.size(); ++at) {
                        int most = 0;
                        for (const int shift : {0, 8, 16, 24})
                            most =
                                std::max(most, std::abs(channelOf(painted[at], shift) - channelOf(plain[at], shift)));
                        apart += most > 0;
                        farApart += most > 1;
                    }
                    EXPECT_EQ(farApart, 0) << how;
                    EXPECT_LE(apart, int(given.size() / 100)) << how;
                }
            }
            FilterPainter::setWideVectors(true);
            FilterPainter::setSquareTurns(true);
        }
    }
}

// What the filters keep for the next stays under one bound as a whole, whatever came before: small glows whose blurs
// are kept, a long notice's glows (whose space is the usual largest, kept for the next), a blur of four channels and a
// layer far larger than any of them.
TEST(Painting, TheSpaceKeptForFiltersStaysUnderOneBoundWhateverWasFiltered) {
    const std::vector<std::tuple<std::string, Ref<Image>, Filters>> rounds{
        {"a small glow", strokesOf(130, 90, 10, 120), {GlowFilter{0xFFFF00, 1, 5, 5, 4}}},
        {"another", strokesOf(140, 80, 10, 130), {GlowFilter{0xFFFF00, 1, 4, 4, 4}}},
        {"a third", strokesOf(120, 100, 10, 110), {GlowFilter{0xFFFF00, 1, 3, 3, 4}}},
        {"a fourth", strokesOf(90, 90, 10, 80), {GlowFilter{0xFFFF00, 1, 6, 6, 4}}},
        {"a long notice", strokesOf(800, 740, 70, 680), longNoticeGlows},
        {"a blur of four channels", strokesOf(680, 620, 0, 680), {BlurFilter{12, 12, 2}}},
        {"a layer larger than any", strokesOf(2700, 1800, 0, 2700), {GlowFilter{0x0A1F00, 1, 2, 2, 40, 1}}},
        {"a long notice again", strokesOf(800, 740, 70, 680), longNoticeGlows},
    };
    for (const auto& [name, picture, filters] : rounds) {
        const auto bitmap = make<Bitmap>(picture.get());
        bitmap->setScale(1.125);
        bitmap->setFilters(filters);
        make<Image>(int(picture->width() * 1.125), int(picture->height() * 1.125))->draw(*bitmap);
        const std::size_t kept = FilterPainter::keptSpace();
        EXPECT_LE(kept, keptBound) << "after " << name;
        // The usual largest stays for the next, which would otherwise take new pages.
        if (name.starts_with("a long notice")) EXPECT_GT(kept, std::size_t(6) << 20) << "after " << name;
    }
}

// The bound is the program's, however many threads filter. Once a long notice has been painted, eight threads that
// each paint small glows and a long notice, one after another, and then stay, as the toolkit's pool keeps its threads
// between tasks, keep nothing more between them.
TEST(Painting, ThreadsThatFilterKeepOneBoundTogether) {
    constexpr int threads = 8;
    const auto small = strokesOf(130, 90, 10, 120), notice = strokesOf(800, 740, 70, 680);
    const auto paint = [&](int round) {
        for (const auto& [picture, filters] : {std::pair{small, Filters{GlowFilter{0xFFFF00, 1, 4.0 + round, 4, 4}}},
                                               std::pair{notice, longNoticeGlows}}) {
            const auto bitmap = make<Bitmap>(picture.get());
            bitmap->setScale(1.125);
            bitmap->setFilters(filters);
            make<Image>(int(picture->width() * 1.125), int(picture->height() * 1.125))->draw(*bitmap);
        }
    };
    paint(0);
    Object::collect();
    const std::size_t before = allocatedBytes();
    std::binary_semaphore painted(0);
    std::latch measured(1);
    std::vector<std::jthread> stayed;
    for (int round = 1; round <= threads; ++round) {
        stayed.emplace_back([&, round] {
            paint(round);
            painted.release();
            measured.wait();
        });
        painted.acquire();
        Object::collect();  // as the loop does between events
    }
    const std::size_t more = allocatedBytes() - before;
    measured.count_down();
    EXPECT_LE(FilterPainter::keptSpace(), keptBound);
    EXPECT_LE(more, allocatorsOwn) << "bytes kept by " << threads << " threads beside what one kept";
}

TEST(Painting, RepaintingOnlyWhatChangedEqualsRepaintingAll) {
    stage().setScreenSize({200, 200});
    const auto picture = make<Image>(24, 18, true, 0xC02080F0);
    std::vector<Ref<Sprite>> nodes{&stage()};
    for (int i = 0; i < 14; ++i) {
        nodes.push_back(
            nodes[std::size_t(Random::below(i + 1))]->add(block({20, 30}, Color(Random::below(0xFFFFFF)), 0.8)));
        nodes.back()->add(make<Bitmap>(picture), {12, 9});
    }
    for (int round = 0; round < 400; ++round) {
        Sprite* node = nodes[1 + std::size_t(Random::below(14))];
        Sprite* other = nodes[std::size_t(Random::below(15))];
        const bool on = Random::below(3) == 0;
        switch (Random::below(9)) {
            case 0: node->setVisible(!on); break;
            case 1: node->setScale(on ? -1.3 : 1); break;
            case 2: node->setAlpha(on ? 0.5 : 1); break;
            case 3: node->setFilters(on ? Filters{GlowFilter{}} : Filters{}); break;
            case 4: node->setClipRect(on ? std::optional(Rect{5, 5, 50, 40}) : std::nullopt); break;
            case 5: node->contains(other) ? node->removeFromParent() : other->addChild(node); break;
            case 6: picture->fill({0, 0, 5, 5}, 0xFF000000 | Pixel(round * 999)); break;
            default: node->setPosition(Random::real() * 70, Random::real() * 70);
        }
        const auto partly = stage().screenshot();
        ASSERT_EQ(stage().paint(), 0);
        stage().repaintAll();
        const auto wholly = stage().screenshot();
        for (int i = 0; i < 200 * 200; ++i)
            ASSERT_EQ(partly->pixel(i % 200, i / 200), wholly->pixel(i % 200, i / 200)) << round;
    }
}

/// A square that counts the times that it is painted.
class CountedSquare final : public Sprite {
public:
    mutable int paints = 0;
    CountedSquare() { graphics().beginFill(0x4080C0, 0.6).drawRect(0, 0, 40, 40); }

protected:
    void paintContent(QPainter& painter) const override {
        ++paints;
        Sprite::paintContent(painter);
    }
};

TEST(Painting, AStillSpriteMovedShowsWhatAPlainPaintingShowsAndDrawsOnlyWhatMoves) {
    stage().setScreenSize({200, 200});
    const auto frame = stage().add(make<Sprite>());
    const auto city = frame->add(block({260, 230}, 0x306020));
    city->setStill(true);
    const auto square = city->add(make<CountedSquare>(), {150, 150});
    const auto car = city->add(block({30, 20}, 0xF0C000, 0.9), {20, 30});
    car->setMoving(true);
    const auto tree = city->add(block({50, 50}, 0x108040, 0.6), {30, 20});  // over the car
    tree->add(make<Bitmap>(make<Image>(24, 18, true, 0xC02080F0)), {12, 9});
    const auto lot = city->add(make<Sprite>(), {90, 60});
    const auto bubble = lot->add(block({16, 16}, 0xE02040, 0.7));  // moves inside what is still
    bubble->setMoving(true);
    // Over the city, as a game's bars are.
    const auto bar = stage().add(block({120, 16}, 0x202080, 0.8), {40, 170});
    const auto icon = bar->add(block({12, 12}, 0xF0F0F0), {4, 2});
    for (int round = 0; round < 300; ++round) {
        const double along = Random::real();
        switch (Random::below(15)) {
            case 0: car->setPosition(along * 120, Random::real() * 60); break;
            case 1: bubble->setY(along * 30); break;
            case 2: tree->setX(10 + along * 40); break;
            case 3: lot->setVisible(!lot->visible()); break;
            case 4: bubble->setMoving(!bubble->moving()); break;
            case 5: car->contains(bubble) ? lot->addChild(bubble) : car->addChild(bubble); break;
            case 6: city->setPosition(-std::round(along * 60), -std::round(Random::real() * 30)); break;
            case 7: bar->setPosition(along * 100, 150 + Random::real() * 40); break;
            case 8: icon->setVisible(!icon->visible()); break;
            case 9: bar->parent() ? bar->removeFromParent() : stage().addChild(bar); break;
            case 10:
                frame->setClipRect(frame->clipRect() ? std::nullopt : std::optional(Rect{10, 20, 170, 150}));
                break;
            case 11: city->setAlpha(city->alpha() < 1 ? 1 : 0.8); break;
            case 12: bubble->setAlpha(bubble->alpha() < 1 ? 1 : 0.6); break;
            default:  // a drag, in steps that are not whole pixels
                city->setPosition(std::clamp(city->x() + along * 5 - 2.5, -60.0, 0.0),
                                  std::clamp(city->y() + Random::real() * 3 - 1.5, -30.0, 0.0));
        }
        paintsAsAPlainPainting(round);
        if (HasFatalFailure()) return;
    }

    // Once it has moved, moving it again and moving what moves in it paint nothing of the rest anew.
    frame->setClipRect({});
    city->setAlpha(1);
    if (!bar->parent()) stage().addChild(bar);
    city->setPosition(0, 0);
    stage().paint();
    city->setPosition(-1, 0);
    stage().paint();
    const int painted = square->paints;
    for (int step = 2; step < 30; ++step) {
        city->setPosition(-step, -step / 2);
        car->setX(step * 3);
        bubble->setY(step % 5);
        stage().paint();
    }
    EXPECT_EQ(square->paints, painted);
    tree->setX(33);  // a change of what is still draws it again at the next move
    city->setPosition(-4, -4);
    stage().paint();
    EXPECT_EQ(square->paints, painted + 1);
    paintsAsAPlainPainting(-1);

    // After a pause, the first frame of a move already keeps them anew, and the next ones draw from them.
    tree->setX(34);
    stage().paint();
    const int paused = square->paints;
    for (const int step : {5, 6, 7}) {
        city->setPosition(-step, -step);
        stage().paint();
    }
    EXPECT_EQ(square->paints, paused + 1);
    paintsAsAPlainPainting(-2);

    // What moves above all that lies where it is, here over the square, is drawn alone over the kept pixels.
    const auto flag = city->add(block({20, 20}, 0xF04000, 0.8), {160, 150});
    flag->setMoving(true);
    flag->setAlpha(0.7);
    city->setPosition(-8, -8);
    stage().paint();
    const int beneath = square->paints;
    for (const int step : {1, 2, 3, 4}) {
        flag->setY(150 + step * 3);
        city->setPosition(-8 - step, -8);
        stage().paint();
    }
    EXPECT_EQ(square->paints, beneath);
    paintsAsAPlainPainting(-3);
}

TEST(Painting, WhatMovesIsDrawnAloneAroundEachThingThatHidesItAndUnderWhatMovesOverIt) {
    stage().setScreenSize({200, 200});
    const auto city = stage().add(block({260, 230}, 0x306020));
    city->setStill(true);
    const auto square = city->add(make<CountedSquare>(), {60, 60});
    // A brightened lot over the square, with its label and its bar at two far corners, and a bubble over it.
    const auto lot = city->add(block({100, 100}, 0xF0C000, 0.8), {30, 30});
    lot->setMoving(true);
    city->add(block({20, 10}, 0x2040F0, 0.7), {30, 30});
    city->add(block({20, 10}, 0xF02040, 0.7), {110, 120});
    const auto bubble = city->add(block({20, 20}, 0xE0E0E0, 0.6), {70, 70});
    bubble->setMoving(true);
    stage().add(block({200, 20}, 0x202080, 0.8), {0, 180});
    city->setPosition(0, 0);
    stage().paint();
    city->setPosition(-1, 0);
    stage().paint();
    int repainted = 0;
    for (int step = 2; step < 12; ++step) {
        city->setPosition(-step, -step / 2);
        lot->setAlpha(step % 2 ? 0.9 : 1);
        bubble->setY(70 + step % 4);
        const int before = square->paints;
        stage().paint();
        repainted += square->paints - before;
        paintsAsAPlainPainting(step);
        if (HasFatalFailure()) return;
    }
    // Neither the label, nor the bar, nor the bubble lies over the square: all that is drawn there is the lot alone.
    EXPECT_EQ(repainted, 0);
}

TEST(Painting, WhatMovesShowsOverAStillSpriteThatWasKeptWhileItWasHidden) {
    stage().setScreenSize({200, 200});
    const auto city = stage().add(block({260, 230}, 0x306020));
    city->setStill(true);
    const auto lot = city->add(make<Sprite>(), {40, 40});
    const auto bubble = lot->add(block({30, 30}, 0xE02040, 0.8));
    bubble->setMoving(true);
    const auto flag = city->add(block({20, 20}, 0xF0C000));
    flag->setMoving(true);
    // Each time the picture is kept anew (the lot's move drops it) while one of them is hidden or clear.
    const std::vector<std::function<void(bool)>> hides{[&](bool on) { bubble->setVisible(!on); },
                                                       [&](bool on) { flag->setVisible(!on); },
                                                       [&](bool on) { bubble->setAlpha(on ? 0 : 1); }};
    for (std::size_t round = 0; round < hides.size(); ++round) {
        hides[round](true);
        lot->setX(40 + double(round));
        stage().paint();
        city->setPosition(-1 - double(round), 0);
        stage().paint();
        hides[round](false);
        city->setPosition(-2 - double(round), -1);
        paintsAsAPlainPainting(int(round));
        if (HasFatalFailure()) return;
    }
}

// A line of thousands of glowing characters reaches far beyond the screen: only what shows is rastered and blurred,
// and as it moves, what comes into view shows as it would uncut.
TEST(Painting, ALayerFarWiderThanTheScreenRastersWhatShowsAndShowsAllOfItAsItMoves) {
    stage().setScreenSize({200, 200});
    const auto row = [](int blocks) {
        auto sprite = make<Sprite>();
        for (int i = 0; i < blocks; ++i)
            sprite->add(block({40, 30}, Color((0x204080 + i * 0x0B1307) & 0xFFFFFF)), {i * 50.0, 0});
        sprite->setFilters({GlowFilter{0x00FF00, 1, 8, 8, 4}, GlowFilter{0x0A1F00, 0.7, 14, 14, 3, 2}});
        return sprite;
    };
    const auto painted = [&](int blocks) {
        return [&, blocks] {
            const auto shown = stage().add(row(blocks), {0, 80});
            const auto took = timeOf([] { stage().paint(); });
            shown->removeFromParent();
            stage().paint();
            return took;
        };
    };
    // A hundred times the screen's width, which cost some eighty times as much when all of it was rastered; the two
    // by turns, so that the machine's load weighs on both alike. Walking the hundred times as many blocks costs the
    // wider some times the narrower's, the more so as the glows get quicker.
    const auto [farWider, narrow] = quickestByTurns(5, painted(400), painted(4));
    EXPECT_LT(farWider, 20 * narrow);

    const auto wide = stage().add(row(400), {0, 80});
    constexpr int around = 1000;  // the uncut pixels are drawn this far beyond the screen's edges
    for (int step = 0; step < 30; ++step) {
        // Small moves use what was rastered, and long ones go past it.
        const double x = -(step % 2 ? step * 11 : step * step * 23);
        wide->setX(x);
        stage().paint();
        const auto screen = stage().screenshot();
        const auto uncut = make<Image>(200 + 2 * around, 200, false, 0xFF000000);
        uncut->draw(*row(400), Matrix::translation(around + x, 80));
        for (int i = 0; i < 200 * 200; ++i)
            ASSERT_EQ(screen->pixel(i % 200, i / 200) & 0xFFFFFF, uncut->pixel(around + i % 200, i / 200) & 0xFFFFFF)
                << "at " << x << ", pixel " << i;
    }
}

// A glowing layer larger than any raster that is kept, as a notice of thousands of words that wraps into a column
// far taller than the screen: the screen is painted in passes of 64 rows, and each must show the glow as a layer of
// only the shapes near it shows it, where the shapes lie across the passes' edges too; as it rises a little at a time,
// as a notice does, what was rastered is used again.
// A glowing layer larger than any raster that is kept, as a notice of thousands of words that wraps into a column
// far taller than the screen: the screen is painted in passes of 64 rows, and each must show the glow as a layer of
// only the shapes near it shows it, also where a shape lies across a pass's edge or the screen's; and so it must as
// the layer rises by fractions of a pixel, as a notice does, which use what was rastered, and as it leaps past that.
TEST(Painting, ALayerLargerThanAnyKeptRasterShowsItsGlowWholeAcrossThePassesAndAsItRises) {
    stage().setScreenSize({200, 200});
    constexpr int rows = 120, pitch = 50;
    const auto column = [](int from, int to) {
        auto sprite = make<Sprite>();
        for (int i = from; i < to; ++i)
            sprite->add(block({990, 30}, Color((0x204080 + i * 0x0B1307) & 0xFFFFFF)), {0, double(i * pitch)});
        sprite->setFilters({GlowFilter{0x00FF00, 1, 8, 8, 4}, GlowFilter{0x0A1F00, 0.7, 14, 14, 3, 2}});
        return sprite;
    };
    const auto tall = stage().add(column(0, rows), {-300, 0});
    for (int step = 0; step < 24; ++step) {
        const double y = step == 12 ? -3000 : -1000 - step * 1.45 - (step > 12 ? 2000 : 0);
        tall->setY(y);
        stage().paint();
        const auto screen = stage().screenshot();
        const int near = int(-y) / pitch;
        const auto nearOnly = make<Image>(200, 200, false, 0xFF000000);
        nearOnly->draw(*column(std::max(0, near - 2), std::min(rows, near + 200 / pitch + 2)),
                       Matrix::translation(-300, y));
        for (int i = 0; i < 200 * 200; ++i)
            ASSERT_EQ(screen->pixel(i % 200, i / 200) & 0xFFFFFF, nearOnly->pixel(i % 200, i / 200) & 0xFFFFFF)
                << "at " << y << ", pixel " << i;
    }
    tall->removeFromParent();
}

TEST(Painting, WhatAnOpaquePictureOrFillCoversIsNotDrawnAndTheScreenShowsWhatAPlainPaintingShows) {
    stage().setScreenSize({200, 200});
    // Beneath: a square that counts its paintings, a layer, a still sprite that moves and a translucent veil.
    const auto square = stage().add(make<CountedSquare>(), {60, 60});
    const auto glowing = stage().add(block({30, 30}, 0x20A0F0), {70, 80});
    glowing->setFilters({GlowFilter{0x00FF00, 1, 6, 6, 20}});
    const auto city = stage().add(block({90, 90}, 0x306020), {40, 40});
    city->setStill(true);
    city->add(block({20, 20}, 0xF0C000, 0.8), {30, 30})->setMoving(true);
    const auto veil = stage().add(block({200, 200}, 0, 0.5));
    // The covers: a picture whose edge is clear and whose inside is opaque, shown larger, and an opaque fill.
    const auto picture = make<Image>(80, 70, true, 0);
    picture->fill({5, 5, 70, 60}, 0xFF8040C0);
    picture->fill({0, 30, 5, 10}, 0x80FFFFFF);
    const auto panel = stage().add(make<Bitmap>(picture), {30, 30});
    panel->setScale(1.5);
    const auto sheet = stage().add(block({50, 40}, 0x6080A0), {120, 20});
    // Above: a row that moves over both, as in a list.
    const auto row = stage().add(block({60, 24}, 0xE02040, 0.7), {50, 60});
    row->add(make<Bitmap>(make<Image>(24, 18, true, 0xC02080F0)), {12, 3});
    for (int round = 0; round < 150; ++round) {
        const double along = Random::real();
        switch (Random::below(9)) {
            case 0: panel->setVisible(!panel->visible()); break;
            case 1: panel->setAlpha(panel->alpha() < 1 ? 1 : 0.6); break;
            case 2: panel->setScale(0.5 + along * 1.5); break;
            case 3: panel->setPosition(along * 60, Random::real() * 60); break;
            case 4: sheet->setPosition(along * 150, Random::real() * 150); break;
            case 5: city->setPosition(20 + std::round(along * 40), 40); break;
            case 6: picture->fill({5 + along * 60, 10, 4, 4}, 0x40FFFFFF); break;
            default: row->setPosition(along * 140, Random::real() * 170);
        }
        paintsAsAPlainPainting(round);
        if (HasFatalFailure()) return;
    }

    // A change that only the cover's inside shows paints nothing beneath it; one beside it does.
    picture->fill({5, 5, 70, 60}, 0xFF8040C0);
    panel->setVisible(true);
    panel->setAlpha(1);
    panel->setScale(1.5);
    panel->setPosition(30, 30);
    row->setPosition(150, 150);
    stage().paint();
    const int painted = square->paints;
    for (int step = 0; step < 10; ++step) {
        row->setPosition(55 + step, 60 + step * 2);
        stage().paint();
    }
    EXPECT_EQ(square->paints, painted);
    row->setPosition(20, 60);  // across the cover's edge, over the veil and what lies beneath it
    square->setX(25);
    stage().paint();
    EXPECT_GT(square->paints, painted);
    paintsAsAPlainPainting(-1);
}

TEST(Painting, ACoverBeyondWhatAnIntHoldsHidesWhatLiesBeneathItAndTheScreenShowsWhatAPlainPaintingShows) {
    // A bar that a wild value stretched to ten billion pixels, and a picture scaled as far; a row moves over each.
    stage().setScreenSize({200, 200});
    const auto square = stage().add(make<CountedSquare>(), {60, 60});
    const auto bar = stage().add(block({1e10, 80}, 0x306020), {-1e5, 20});
    const auto row = stage().add(block({60, 24}, 0xE02040, 0.7), {50, 40});
    stage().paint();
    const int painted = square->paints;
    for (int step = 0; step < 5; ++step) {
        row->setPosition(40 + step * 3, 40 + step);
        stage().paint();
    }
    EXPECT_EQ(square->paints, painted);
    paintsAsAPlainPainting(-1);

    bar->removeFromParent();
    const auto scaled = stage().add(block({10, 10}, 0x6080A0), {-5e4, -5e4});
    scaled->setScale(1e9);
    for (int step = 0; step < 5; ++step) {
        row->setPosition(30 + step * 7, 100 - step);
        stage().paint();
        paintsAsAPlainPainting(step);
    }
}

TEST(Painting, AHoleAMillionPixelsWideShowsItsEdgeWhereTheCircleLiesAtTheCostOfASmallOne) {
    // A tutorial's dimming with the hole that the server placed: a circle whose edge crosses the screen, in a picture
    // that may be turned.
    stage().setScreenSize({200, 200});
    stage().add(block({200, 200}, 0xFFFFFF));
    const auto dimming = stage().add(make<Sprite>(), {100, 100});
    const auto holed = [&](double radius, double degrees) {
        dimming->setRotation(degrees);
        dimming->graphics().clear().beginFill(0, 0.5).drawRect(-300, -300, 600, 600);
        dimming->graphics().drawCircle(20 - radius, 0, radius).endFill();  // the edge 20 px right of the middle
    };
    // Against the circle's equation: a pixel whose middle lies more than a pixel inside the edge shows what lies
    // beneath, one more than a pixel outside it is dimmed.
    for (const double degrees : {0.0, 30.0}) {
        for (const double radius : {100.0, 5e4, 1e6}) {
            holed(radius, degrees);
            const Point centre = dimming->localToGlobal({20 - radius, 0});
            stage().paint();
            const auto screen = stage().screenshot();
            int wrong = 0;
            double farthest = 0;
            for (int y = 0; y < 200; ++y) {
                for (int x = 0; x < 200; ++x) {
                    const double off = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y) - radius;
                    if (std::abs(off) <= 1) continue;
                    if ((screen->pixel(x, y) & 0xFFFFFF) != (off < 0 ? 0xFFFFFF : 0x7F7F7F)) {
                        ++wrong;
                        farthest = std::max(farthest, std::abs(off));
                    }
                }
            }
            EXPECT_EQ(wrong, 0) << "radius " << radius << ", turned " << degrees << "°: up to " << farthest
                                << " px from the edge";
        }
    }

    // The small hole and the large one by turns, so that the machine's load weighs on both alike.
    const auto painted = [&](double radius) {
        return [&, radius] {
            holed(radius, 30);
            return timeOf([] { stage().paint(); });
        };
    };
    const auto [small, large] = quickestByTurns(5, painted(100), painted(1e6));
    EXPECT_LT(large, 4 * small + std::chrono::milliseconds(5));  // it took seconds
}

TEST(Painting, SmallChangesInManyPlacesFarApartRepaintOnlyThosePlaces) {
    // As a city's bubbles, cars and walkers move under a window whose list scrolls: some 25 places at once.
    stage().setScreenSize({200, 200});
    stage().add(block({200, 200}, 0x304050));
    std::vector<Ref<Sprite>> marks;
    for (int i = 0; i < 28; ++i)
        marks.push_back(stage().add(block({6, 6}, 0xF0C000), {4.0 + i % 7 * 28, 4.0 + i / 7 * 50}));
    stage().paint();
    marks.front()->setY(marks.front()->y() + 1);
    const s64 one = stage().paint();
    ASSERT_GT(one, 0);
    for (int step = 0; step < 3; ++step) {
        for (const auto& mark : marks) mark->setY(mark->y() + 1);
        EXPECT_LE(stage().paint(), s64(marks.size()) * one) << step;
    }
    paintsAsAPlainPainting(-1);
}

TEST(Painting, AFullScreenInPassesEqualsOnePaintingOfTheTree) {
    showSampleScene();
    const auto once = make<Image>(720, 1280, false, 0xFF000000);
    once->draw(stage());
    stage().repaintAll();
    const auto screen = stage().screenshot();
    for (int i = 0; i < 720 * 1280; ++i) ASSERT_EQ(screen->pixel(i % 720, i / 720), once->pixel(i % 720, i / 720)) << i;
}

TEST(Painting, ALargeScaledCopyComesFromTheDecoderAndIsDrawnScaledUntilThen) {
    stage().setScreenSize({700, 700});
    const auto picture = make<Image>(500, 500, false, 0xFF2080F0);
    picture->fill({250, 0, 250, 500}, 0xFFF08020);
    const auto shown = stage().add(make<Bitmap>(picture), {650, 20});
    shown->setScaleX(-1.2);  // mirrored: the orange half on the left
    shown->setScaleY(1.2);
    const auto large = [&] { return picture->scaledSoon(600, 600, true, false, {forever, [] {}}); };

    ASSERT_GT(stage().paint(), 0);
    EXPECT_EQ(colorAt(100, 300), 0xF08020u) << "drawn at once";
    EXPECT_EQ(colorAt(500, 300), 0x2080F0u);
    ASSERT_TRUE(Platform::settle());
    EXPECT_GT(stage().paint(), 0) << "the copy has come and is shown";
    EXPECT_TRUE(large());
    EXPECT_EQ(colorAt(100, 300), 0xF08020u);
    EXPECT_EQ(colorAt(500, 300), 0x2080F0u);

    // A copy asked for before a change is not kept.
    shown->setScaleY(1.25);
    stage().paint();
    picture->fill({0, 0, 500, 500}, 0xFF30C040);
    ASSERT_TRUE(Platform::settle());
    stage().paint();
    ASSERT_TRUE(Platform::settle());
    stage().paint();
    EXPECT_EQ(colorAt(100, 300), 0x30C040u);
    EXPECT_EQ(colorAt(500, 300), 0x30C040u);

    // Pictures drawn into a picture that is kept do not wait.
    const auto kept = make<Image>(700, 700, false, 0xFF000000);
    kept->draw(*shown, shown->matrix());
    EXPECT_EQ(kept->pixel(300, 300) & 0xFFFFFF, 0x30C040u);
}

TEST(Pictures, CopyDrawCropAndSlice) {
    const auto picture = make<Image>(9, 9);
    picture->draw(*block({3, 2}, 0x00FF00), Matrix::translation(4, 5));
    picture->setPixel(0, 0, 0x10FFFFFF);
    EXPECT_EQ(picture->opaqueBounds(16), (Rect{4, 5, 3, 2}));
    picture->copyPixels(*picture, {4, 5, 20, 20}, {0, 0});
    EXPECT_EQ(picture->pixel(0, 0), 0xFF00FF00);
    picture->copyChannel(*picture, {0, 0, 1, 1}, {1, 0}, Image::Channel::Green, Image::Channel::Red);
    EXPECT_EQ(picture->pixel(1, 0), 0xFFFFFF00);
    const auto sliced = picture->nineSliced({3, 3, 1, 1}, 90, 90);
    EXPECT_EQ(sliced->pixel(2, 1), 0xFF00FF00);
    EXPECT_EQ(sliced->opaqueBounds().bottom(), 88);
    EXPECT_THROW(make<Image>(10000, 10000), std::length_error);
}

// The slices are drawn through a buffer kept from one nine-slice to the next: a larger one before leaves nothing
// behind.
TEST(Pictures, ANineSliceShowsItsSlicedPictureWhateverWasSlicedBefore) {
    const auto picture = make<Image>(9, 9);
    picture->draw(*block({5, 3}, 0x2060A0, 0.5), Matrix::translation(2, 1));
    picture->setPixel(8, 8, 0xFF00FF00);
    const Matrix scale = Matrix::scaling(1.5, 1.5);
    const auto shot = [&](const Node& node) {
        const auto target = make<Image>(150, 150);
        target->draw(node, scale);
        return target;
    };
    const auto large = make<NineSlice>(make<Image>(6, 6, false, 0xFFFF0000).get());
    large->setWidth(100);
    large->setHeight(100);
    shot(*large);
    const auto small = make<NineSlice>(picture.get(), Rect{3, 3, 1, 1});
    small->setWidth(60);
    small->setHeight(40);
    const auto sliced = shot(*small);
    const auto expected = shot(*make<Bitmap>(picture->nineSliced({3, 3, 1, 1}, 60, 40).get()));
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 150; ++x) ASSERT_EQ(sliced->pixel(x, y), expected->pixel(x, y)) << x << ", " << y;
    }
    EXPECT_EQ(sliced->pixel(0, 0), 0u);
}

// A picture that is all clear, as one that only gives a touch its area, is not drawn; once something is painted into
// it, that shows at once.
TEST(Pictures, AClearPictureLeavesWhatLiesBeneathUntilSomethingIsPaintedIntoIt) {
    stage().add(block({40, 40}), {20, 20});
    const auto picture = make<Image>(30, 30);
    stage().add(make<Bitmap>(picture.get()), {25, 25});
    EXPECT_EQ(colorAt(30, 30), 0xFF0000);
    picture->setPixel(5, 5, 0xFF00FF00);
    EXPECT_EQ(colorAt(30, 30), 0x00FF00);
    EXPECT_EQ(colorAt(31, 30), 0xFF0000);
    picture->setPixel(5, 5, 0);
    EXPECT_EQ(colorAt(30, 30), 0xFF0000);
}

// The home map's decoration: the colours of one picture, the transparency of another's red.
TEST(Pictures, AChannelCopiedPastTheEdgeKeepsTheOtherChannels) {
    const auto mask = make<Image>(4, 4, false, 0xFF000000);
    mask->fill({0, 0, 4, 4}, 0xFF800000);
    const auto overlay = make<Image>(3, 3, true, 0xFF2040C0);
    overlay->copyChannel(*mask, mask->rect(), {1, 1}, Image::Channel::Red, Image::Channel::Alpha);
    EXPECT_EQ(overlay->pixel(0, 0), 0xFF2040C0);
    EXPECT_EQ(overlay->pixel(0, 2), 0xFF2040C0);
    EXPECT_EQ(overlay->alphaAt(1, 1), 0x80);
    EXPECT_EQ(overlay->alphaAt(2, 2), 0x80);
    EXPECT_NEAR(int(overlay->pixel(2, 2) >> 8 & 0xFF), 0x40, 1);  // premultiplied, and back
    overlay->copyChannel(*mask, mask->rect(), {5, 5}, Image::Channel::Red, Image::Channel::Alpha);
    EXPECT_EQ(overlay->alphaAt(2, 2), 0x80);
}

}  // namespace
