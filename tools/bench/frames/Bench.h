#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/game/Player.h"

/// Milliseconds of processor time of the whole process since it began.
double processMilliseconds();
/// Milliseconds on the system's steady clock, which all processes share.
double steadyMilliseconds();
/// The class of an object, demangled.
std::string className(const Object& object);
/// The resident size of the whole process, in MiB.
double residentMiB();

struct Figures {
    std::size_t count = 0;
    double median = 0, p99 = 0, max = 0;

    /// The 99th percentile is the nearest rank.
    static Figures of(std::vector<double> samples);
};

/// The processor time of each frame: from the end of one frame's painting to the end of the next. That is all that the
/// process does for a frame: input, socket data, timers, the frame's listeners and the painting, which comes at the end
/// of the frame as in the window. The threads of `PictureDecoder` are left out, since no frame waits for them: their
/// time during a recording is counted apart.
class FrameMeter {
public:
    FrameMeter();
    FrameMeter(const FrameMeter&) = delete;

    void start();
    std::vector<double> stop();
    /// The pixels that the frames of the last recording painted, in order.
    const std::vector<double>& pixels() const { return pixels_; }
    /// The processor time of the picture decoder's threads during the last recording.
    double decoded() const { return decoded_; }

private:
    void frameEnded();

    Object owner_;
    bool recording_ = false;
    double last_ = 0, decodedAtStart_ = 0, decoded_ = 0;
    std::vector<double> frames_, pixels_;
};

/// A player on one tree whose frames are measured. Each measurement prints a line of figures.
class Bench {
public:
    explicit Bench(const std::string& tree, Language language = Language::English);

    Player& player() { return player_; }
    FrameMeter& meter() { return meter_; }

    /// Records the frames of `steps`, prints their figures under the name, and answers them.
    Figures frames(const std::string& name, const std::function<void()>& steps);
    /// One finger down, then moved by `step` in each of `count` frames, then up.
    void drag(Point from, Point step, int count);

    /// The processor time of one full-screen blit of an opaque picture, like the window's.
    static double fullScreenBlit();

private:
    Player player_;
    FrameMeter meter_;
    double blit_ = 0;
};

/// A measurement of a tree, in a few lines.
struct Scenario {
    const char* name;
    std::function<void(Bench&)> run;
};
/// Each registered screen, given its feature's messages with long texts from the server: a line for each, with the
/// longest frame of its updates.
void updateEveryScreenWithLongTexts(Bench& bench);
/// The line that tells what a hunter found, shown for the first time in the process, with the names of a soul and of a
/// hunter far longer than the screen holds, in the script of the player's language; the figure is its longest frame.
Figures showTheFirstFoundSoulLine(Bench& bench, Language language);
/// In the order in which they run, on the same player.
const std::vector<Scenario>& scenarios();
