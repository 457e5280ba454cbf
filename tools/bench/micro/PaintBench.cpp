#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/FilterPainter.h"
#include "platform/display/PaintingAhead.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace {

constexpr double scale = 1.125;
constexpr int spriteCount = 200, spriteSide = 64;

/// 200 sprites over a background, on a screen of 720 x 1280.
Sprite& scene() {
    static const Ref<Sprite> root = [] {
        Random::seed(1);
        auto made = Stage::instance()->add(make<Sprite>());
        made->setScale(scale);
        made->add(make<Bitmap>(make<Image>(640, 1138, false, 0x406080)));
        for (int i = 0; i < spriteCount; ++i) {
            const auto picture = make<Image>(spriteSide, spriteSide, true, 0xC0000000 | u32(Random::below(0xFFFFFF)));
            made->add(make<Bitmap>(picture), {Random::real() * 570, Random::real() * 1070});
        }
        return made;
    }();
    Stage::instance()->paint();
    return *root;
}

/// Runs the frames and also reports how many pixels each painted.
template <class Change>
void paintFrames(benchmark::State& state, Change change) {
    scene();
    s64 pixels = 0;
    for (auto _ : state) {
        change();
        pixels += Stage::instance()->paint();
    }
    state.counters["pixels"] = {double(pixels), benchmark::Counter::kAvgIterations};
}

void bareBlits(benchmark::State& state) {
    std::vector<std::pair<QPoint, QImage>> blits;
    for (const auto& child : scene().children()) {
        const Rect area = child->stageBounds();
        blits.emplace_back(QPoint(int(area.x), int(area.y)),
                           cast<Bitmap>(child)->image()->pixels().scaled(int(area.width), int(area.height)));
    }
    QImage surface(720, 1280, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&surface);
        for (const auto& [place, pixels] : blits) painter.drawImage(place, pixels);
    }
}

void fullRepaint(benchmark::State& state) {
    paintFrames(state, [] { Stage::instance()->repaintAll(); });
}

void oneMovingSprite(benchmark::State& state) {
    Node* sprite = scene().childAt(spriteCount / 2);
    paintFrames(state, [=] { sprite->setX(std::fmod(sprite->x() + 3, 570)); });
}

void stillFrame(benchmark::State& state) {
    paintFrames(state, [] {});
}

/// The blurred white mask behind a loading window, over the whole screen.
void loadingMaskBlur(benchmark::State& state) {
    const auto root = make<Sprite>();
    const auto mask = root->add(make<Bitmap>(make<Image>(640, 1138, false, 0xFFFFFF)));
    root->setScale(scale);
    const auto screen = make<Image>(720, 1280, false, 0);
    for (auto _ : state) {
        mask->setFilters({});  // so that nothing of the last round is kept
        mask->setFilters({BlurFilter{30, 30}});
        screen->draw(*root);
    }
}

/// A ring of the size of a chosen cell, with the glow and the shadow that mark it, as a face's first frame rasters it.
void chosenCellGlow(benchmark::State& state) {
    const auto root = make<Sprite>();
    QImage ring(160, 100, QImage::Format_ARGB32_Premultiplied);
    ring.fill(0);
    {
        QPainter painter(&ring);
        painter.setPen(QPen(QColor(255, 220, 120), 3));
        painter.drawRoundedRect(QRectF(2, 2, 156, 96), 8, 8);
    }
    const auto cell = root->add(make<Bitmap>(make<Image>(ring)));
    root->setScale(scale);
    const auto screen = make<Image>(240, 160, false, 0);
    for (auto _ : state) {
        cell->setFilters({});  // so that nothing of the last round is kept
        cell->setFilters({GlowFilter{0xFFFA6E, 1, 2, 2, 7, 5}, DropShadowFilter{0, 0, 0xFF4200, 1, 5, 5, 3, 5}});
        screen->draw(*root);
    }
}

/// A countdown's label with the outline that labels have, as the home shows it, rastered again for each second.
void countdownOutline(benchmark::State& state) {
    const auto root = make<Sprite>();
    const auto label = root->add(make<TextField>());
    label->setDefaultFormat({.size = 24, .color = 0xFFFFFF, .align = Align::Center});
    label->setWidth(100);
    label->setHeight(32);
    label->setFilters({GlowFilter{0x14213D, 1, 2, 2, 10, 3}});
    root->setScale(scale);
    const auto screen = make<Image>(140, 60, false, 0);
    int second = 0;
    for (auto _ : state) {
        second = (second + 1) % 50;
        label->setText("00:" + std::to_string(10 + second));
        screen->draw(*root);
    }
}

/// A notice of 600 Chinese characters from the server, wrapped at the phone's width into a tip of many lines, with the
/// tip's dark edge and soft shadow, rastered as it comes up over the lower half of the screen; `keptMB` is the space
/// that the filters keep for the next.
void longNoticeGlow(benchmark::State& state) {
    const auto root = make<Sprite>();
    const auto tip = root->add(make<TextField>());
    tip->setDefaultFormat({.size = 32, .color = 0x33FF00, .align = Align::Center});
    tip->setWordWrap(true);
    tip->setWidth(640);
    std::string notice;
    for (int i = 0; i < 300; ++i) notice += "商会";
    tip->setMarkup(notice);
    tip->setAutoSize(AutoSize::Center);
    tip->setY(480);
    root->setScale(scale);
    const auto screen = make<Image>(720, 1280, false, 0);
    for (auto _ : state) {
        tip->setFilters({});  // so that nothing of the last round is kept
        tip->setFilters({GlowFilter{0x0A1F00, 1, 2, 2, 40, 3}, GlowFilter{0x0A1F00, 0.7, 14, 14, 3, 2}});
        screen->draw(*root);
    }
    // What the filters keep for the next notice, under their bound.
    state.counters["keptMB"] = double(FilterPainter::keptSpace()) / 1e6;
}

/// The glows of that tip alone, on the pixels of its letters: what the filters take of it.
void longNoticeGlowsAlone(benchmark::State& state) {
    QImage letters(720, 740, QImage::Format_ARGB32_Premultiplied);
    letters.fill(Qt::transparent);
    {
        QPainter painter(&letters);
        QFont font;
        font.setPixelSize(36);
        painter.setFont(font);
        painter.setPen(QColor(0x33, 0xFF, 0x00));
        QString notice;
        for (int i = 0; i < 300; ++i) notice += QString::fromUtf8("商会");
        painter.drawText(QRect(24, 4, 672, 732), Qt::AlignHCenter | Qt::TextWrapAnywhere, notice);
    }
    const Filters glows{GlowFilter{0x0A1F00, 1, 2, 2, 40, 3}, GlowFilter{0x0A1F00, 0.7, 14, 14, 3, 2}};
    QImage pixels = letters.copy();
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(pixels.bits(), letters.constBits(), std::size_t(letters.sizeInBytes()));
        state.ResumeTiming();
        FilterPainter::apply(pixels, glows, scale);
    }
}

/// A bar over the 200 sprites that a listener of the frame stretches, as a tween stretches the loading screen's,
/// painted at the frame's end as the window paints it. Between frames the event loop turns and the threads finish what
/// they were handed, so that the time of all threads counts what each frame cost them; `paintedAhead` counts what was
/// handed to them.
void barStretchedEveryFrame(benchmark::State& state) {
    scene();
    const auto bar =
        Stage::instance()->add(make<NineSlice>(make<Image>(60, 40, true, 0xC0306090), Rect{20, 10, 20, 20}), {20, 600});
    bar->setSize(400, 60);
    const auto owner = make<Sprite>();
    double width = 400;
    Clock::frame().connect(owner, [&] {
        width = 400 + std::fmod(width + 7 - 400, 240);
        bar->setWidth(width);
    });
    Clock::frameEnded().connect(owner, [] { Stage::instance()->paint(); });
    const s64 asked = PaintingAhead::asked();
    for (auto _ : state) {
        Clock::advanceFrames(1);
        PictureDecoder::awaitTasks();
        QCoreApplication::processEvents();
    }
    state.counters["paintedAhead"] = {double(PaintingAhead::asked() - asked), benchmark::Counter::kAvgIterations};
    bar->removeFromParent();
}

BENCHMARK(bareBlits)->Unit(benchmark::kMicrosecond);
BENCHMARK(fullRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(oneMovingSprite)->Unit(benchmark::kMicrosecond);
BENCHMARK(stillFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(loadingMaskBlur)->Unit(benchmark::kMillisecond);
BENCHMARK(chosenCellGlow)->Unit(benchmark::kMicrosecond);
BENCHMARK(countdownOutline)->Unit(benchmark::kMicrosecond);
BENCHMARK(longNoticeGlow)->Unit(benchmark::kMillisecond);
BENCHMARK(longNoticeGlowsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(barStretchedEveryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(barStretchedEveryFrame)
    ->Name("barStretchedEveryFrame/allThreads")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
