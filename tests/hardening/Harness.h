#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "support/SampleWire.h"
#include "support/ThreadTime.h"
#include "support/game/Player.h"

enum class FaceType;
enum class PanelType;

/// The size of a round: the environment variable when it is set (`./dev break` sets them), else the bounded figure
/// of the suite.
int figure(const char* variable, int bounded);
/// The most of the main thread's processor time that one message may take, with the sanitizers too:
/// BREVO_LONGEST_STEP_MS, which the long rounds hold to a quarter of a second; the bounded rounds, which run beside
/// the whole suite, allow a second, so that only a stall fails them.
std::chrono::milliseconds longestStep();

/// The verdict on one step's share of the main thread. The limit is a quiet machine's, and a thread's processor time
/// grows with the load too, since cores and caches are shared: a step over the limit is held to the limit stretched as
/// far as the load stretched a gauge's fixed work during the step itself, against the quickest that the round has seen
/// of it, but never past `mostStretch` times the limit. A step that is slow in itself stays over that; one that only
/// met a busy machine does not; and one that no load explains, as a stall, fails however busy the machine is.
///
/// The step is judged as it was first handled, as a player meets it: taken again, the same message would meet a client
/// that has already built its screen, shaped its labels, found its fonts and kept its blurs. So the gauge's work runs
/// on a thread of its own beside the step (`time`), in short turns with pauses between them, and the load that it
/// measures is the load that the step met, not the load of the moment after it.
class StepLimit {
public:
    /// The most that a load may stretch the limit. The loads of the suite beside the other builds stretched the gauge
    /// some 1.05 times.
    static constexpr double mostStretch = 2;
    /// The processor time of one turn of a fixed piece of work, taken on a thread beside the step, so it touches
    /// nothing of the client's.
    using Gauge = std::function<std::chrono::nanoseconds()>;
    /// A step's processor time on the thread that took it, and how far the load stretched the gauge's turns meanwhile
    /// (1 where it took none).
    struct Step {
        std::chrono::nanoseconds took;
        double stretch;
    };
    explicit StepLimit(std::chrono::milliseconds limit = longestStep(), Gauge gauge = &gaugeBeside);
    ~StepLimit();
    StepLimit(const StepLimit&) = delete;
    StepLimit& operator=(const StepLimit&) = delete;
    /// Takes the step on this thread, with the gauge's turns beside it.
    Step time(const std::function<void()>& step);
    /// Whether the step is slow in itself: over the limit as far as the load that it met stretches it. A step over the
    /// plain limit that the load excuses is named in the report (`str`).
    bool slow(const Step& step, std::string_view name);
    /// The figures of the last step over the plain limit, for the report of a failure.
    const std::string& lastOver() const { return lastOver_; }
    /// How many steps over the plain limit the load accounted for, each named with its figures, and the most that it
    /// stretched the gauge.
    std::string str() const;
    /// A fixed piece of arithmetic over a quarter of a mebibyte, some tenths of a millisecond: what shared cores and
    /// caches stretch of the client's work, they stretch of this.
    static std::chrono::nanoseconds gaugeBeside();

private:
    class Beside;

    std::chrono::milliseconds limit_;
    std::unique_ptr<Beside> beside_;
    std::chrono::nanoseconds quickest_ = std::chrono::nanoseconds::max();
    std::string lastOver_;
    std::vector<std::string> excused_;
    double mostStretch_ = 1;
};
/// BREVO_SEED when it is set, else the suite's own seed. A failure prints it, and setting it replays the round.
u32 seedOf(u32 bounded);
std::string replayHint(u32 seed);
/// The suite's seed of a tree: the first for "android", the next for "ipad", then "iphone" and "web".
u32 seedOf(u32 first, const std::string& platform);

/// What a round did last, for the report of a failure.
class Trail {
public:
    void add(std::string step);
    std::string str() const;

private:
    std::deque<std::string> steps_;
};

/// The account whose two roles let a round change role; it enters with the first.
Player enterWithTwoRoles(const std::string& platform);
/// The same, with each resource and each answer on the game's connection coming a frame after it was asked for, as
/// over a network, for the rounds that time their steps. A loading asks for its downloads one after another, and an
/// automatic fight asks for the next battle as each one ends, so with answers at once the whole chain landed in the
/// step that began it (the 39 of a battle's loading in one frame, a third of a second with the sanitizers; four
/// battles of the jewel alliance); spread over the frames of their round trips, a step holds what the client does in
/// one frame, as in play.
Player enterWithTwoRolesOverANetwork(const std::string& platform);
/// Drops the connection, logs in again and enters with the role of that name, or with the one chosen first, by
/// touches. False when the game world is not reached.
bool logInAgain(Player& player, Trail& trail, const std::string& role = {});
/// The same with the other role.
bool changeRole(Player& player, Trail& trail);

/// The home face on the screen, with no window, prompt or busy mask over it.
bool atHome(const Player& player);
/// Goes home by touches alone, as a person would: closes windows and prompts, goes back, logs in again. False when
/// it cannot; the trail then tells what it saw.
bool findWayHome(Player& player, Trail& trail);

/// Every face, panel and prompt that the running tree registers.
std::vector<FaceType> registeredFaces();
std::vector<PanelType> registeredPanels();
std::vector<PanelType> registeredPrompts();

/// A screen that the rounds open: each face, panel and prompt that the running tree registers, then those that belong
/// to no registry and open over another screen (the spending guide's stamina prompt).
struct RoundScreen {
    enum class Kind { Face, Panel, Prompt, Unregistered };
    Kind kind;
    std::string name;
    std::function<void()> open, close;
    std::vector<int> ownKinds;  // the messages of its feature's families, which bring its data
};
std::vector<RoundScreen> roundScreens();
/// Hands the screen what its feature's messages bring, each kind once with tame values and times that last
/// (`SampleWire::Values::Lasting`), as the server does once it has opened. What a screen starts with its data (a
/// countdown, a refresh that asks the server again) must end with its close or a change of role.
void giveOwnData(Player& player, const RoundScreen& screen);
/// Opens each screen of `roundScreens` in turn, lets it run a while and closes it again; comes home at the end.
/// `whileShown` is called with each screen's place among them while it shows.
void openEveryScreen(Player& player, Trail& trail, const std::function<void(std::size_t)>& whileShown = {});
/// Pumps until nothing is on its way, however long the machine takes to do it, and ends the decoding threads, whose
/// caches of memory would otherwise count as in use. False when something is still on its way after a minute.
bool restFully();
/// The class of an object, demangled.
std::string classOf(const Object* object);
/// What goes on running: the timers and waiting calls, by the class of their owner (for a timer, of what hears its
/// ticks), and the listeners of the frame, with their counts.
std::map<std::string, int> runningTimers();

/// A message of `AllDecoders` whose id leads to a handler in the running client, and a maker of its samples.
struct BoundMessage {
    int id;
    std::string_view name;
    ByteArray (*sample)(SampleWire& values);
};
std::vector<BoundMessage> boundMessages();
/// A sample's body, made again a few times while it is too long for a frame, which no server could send; none when
/// it stays too long. The samples' own records are destroyed before it returns, so that no timed step pays for them.
std::optional<ByteArray> frameSample(const BoundMessage& message, SampleWire& values);

/// Whether the bytes in use can tell a leak: under the sanitizers the allocator keeps freed blocks in its quarantine
/// and the bytes swing by tens of megabytes from round to round, where LeakSanitizer finds what is never freed.
bool bytesTellLeaks();

/// Bytes that the allocator has handed out and not yet taken back.
std::size_t allocatedBytes();
