#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <random>
#include <string_view>

#include "support/SampleWire.h"
#include "support/game/Player.h"

enum class FaceType;
enum class PanelType;

/// The size of a round: the environment variable when it is set (`./dev break` sets them), else the bounded figure
/// of the suite.
int figure(const char* variable, int bounded);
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
/// Opens each registered screen in turn, lets it run a while and closes it again; comes home at the end.
void openEveryScreen(Player& player, Trail& trail);

/// A message of `AllDecoders` whose id leads to a handler in the running client, and a maker of its samples.
struct BoundMessage {
    int id;
    std::string_view name;
    ByteArray (*sample)(SampleWire& values);
};
std::vector<BoundMessage> boundMessages();
/// A sample's body, made again a few times while it is too long for a frame, which no server could send; none when
/// it stays too long.
std::optional<ByteArray> frameSample(const BoundMessage& message, SampleWire& values);

/// The processor time that this thread has taken, which the client's main loop runs on. A step measured by it takes
/// as long on a busy machine as on an idle one, where the wall clock would follow the load.
std::chrono::nanoseconds threadTime();

/// Bytes that the allocator has handed out and not yet taken back.
std::size_t allocatedBytes();
