#include "Bench.h"

#include <cxxabi.h>

#include <QPainter>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "platform/Clock.h"
#include "platform/display/PictureDecoder.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"

namespace {

constexpr int blitRounds = 200;

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// The process's time without the decoder's threads.
double frameProcessorMilliseconds() {
    return milliseconds(CLOCK_PROCESS_CPUTIME_ID) - PictureDecoder::processorMilliseconds();
}

}  // namespace

std::string className(const Object& object) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string plain = status == 0 ? name : typeid(object).name();
    std::free(name);
    return plain;
}

double processMilliseconds() { return milliseconds(CLOCK_PROCESS_CPUTIME_ID); }
double steadyMilliseconds() { return milliseconds(CLOCK_MONOTONIC); }

double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;  // given in kB
    }
    return 0;
}

Figures Figures::of(std::vector<double> samples) {
    if (samples.empty()) return {};
    std::ranges::sort(samples);
    const auto rank = [&](double share) {
        return samples[std::min(samples.size() - 1, std::size_t(std::ceil(share * double(samples.size()))) - 1)];
    };
    return {samples.size(), rank(0.5), rank(0.99), samples.back()};
}

FrameMeter::FrameMeter() {
    Clock::frameEnded().connect(&owner_, [this] { frameEnded(); });
}

void FrameMeter::start() {
    Stage::instance()->paint();
    frames_.clear();
    pixels_.clear();
    recording_ = true;
    last_ = frameProcessorMilliseconds();
    decodedAtStart_ = PictureDecoder::processorMilliseconds();
}

std::vector<double> FrameMeter::stop() {
    recording_ = false;
    decoded_ = PictureDecoder::processorMilliseconds() - decodedAtStart_;
    return std::move(frames_);
}

void FrameMeter::frameEnded() {
    const s64 painted = Stage::instance()->paint();
    const double now = frameProcessorMilliseconds();
    if (recording_) {
        // `BREVO_BENCH_FRAMES` prints each frame with the moment at which it ended, on the clock of `perf --time`, and
        // the pixels that it painted.
        static const bool each = std::getenv("BREVO_BENCH_FRAMES") != nullptr;
        if (each) fmt::print(stderr, "frame\t{:.3f}\t{:.3f}\t{}\n", steadyMilliseconds() / 1e3, now - last_, painted);
        frames_.push_back(now - last_);
        pixels_.push_back(double(painted));
    }
    last_ = now;
}

Bench::Bench(const std::string& tree, Language language) : player_(tree, language) {
    // The tablet's screen lies on its side.
    player_.deviceSize = tree == "ipad" ? Size{1280, 720} : Size{720, 1280};
    player_.launch();
    player_.logIn();
    if (!player_.inGameWorld()) throw std::runtime_error("The login did not reach the game world");
    player_.sent();
    // From here on a resource comes a frame after it was asked for, as over a network: the downloads of a loading
    // spread over as many frames as they take round trips, where without it they would all land in one.
    player_.server().answerResourcesAfter(1000.0 / Clock::frameRate());
    blit_ = fullScreenBlit();
    fmt::print("blit\t{}\t{:.3f}\n", tree, blit_);
}

Figures Bench::frames(const std::string& name, const std::function<void()>& steps) {
    meter_.start();
    steps();
    const Figures figures = Figures::of(meter_.stop());
    fmt::print("frames\t{}\t{}\t{}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.0f}\t{:.3f}\n", GameConfig::platform, name,
               figures.count, figures.median, figures.p99, figures.max, blit_, Figures::of(meter_.pixels()).median,
               meter_.decoded());
    std::fflush(stdout);
    return figures;
}

void Bench::drag(Point from, Point step, int count) {
    Stage& stage = *Stage::instance();
    stage.press(from);
    for (int i = 1; i <= count; ++i) {
        stage.move(from + step * i);
        player_.waitFrames(1);
    }
    stage.release(from + step * count);
}

double Bench::fullScreenBlit() {
    const QSize screen(720, 1280);
    QImage surface(screen, QImage::Format_RGB32);
    // Copying between addresses that are nearly a multiple of 4 KiB apart takes several times as long, so the picture
    // lies half a page from wherever the surface has been put.
    constexpr std::uintptr_t page = 4096;
    std::vector<uchar> bytes(std::size_t(surface.sizeInBytes()) + 2 * page);
    const auto apart =
        (reinterpret_cast<std::uintptr_t>(bytes.data()) - reinterpret_cast<std::uintptr_t>(surface.bits()));
    uchar* first = bytes.data() + (page + page / 2 - apart % page) % page;
    QImage picture(first, screen.width(), screen.height(), surface.bytesPerLine(), QImage::Format_RGB32);
    picture.fill(0x406080);
    std::vector<double> rounds;
    for (int i = 0; i < blitRounds; ++i) {
        const double start = processMilliseconds();
        // In one call: the toolkit copies the rows of a plain blit itself, however many there are.
        QPainter painter(&surface);
        painter.drawImage(0, 0, picture);
        painter.end();
        rounds.push_back(processMilliseconds() - start);
    }
    return Figures::of(rounds).median;
}
