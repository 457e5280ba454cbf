#include "hardening/Harness.h"

#include <cxxabi.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/Feature.h"
#include "components/Button.h"
#include "lang/Texts.h"
#include "net/base/GameSocket.h"
#include "net/message/s2c/AllDecoders.h"
#include "platform/Clock.h"
#include "platform/ClockWaits.h"
#include "platform/Platform.h"
#include "platform/Ref.h"
#include "platform/Timer.h"
#include "platform/display/PictureDecoder.h"
#include "platform/text/InputField.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/touch/TouchContracts.h"
#include "standin/scripts/LoginScript.h"
#include "support/ScreenProbe.h"
#include "utils/CountDownTimer.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tips/TipsPanel.h"
#include "view/recharge/GetTiliSmallMsgPanel.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define BREVO_ALLOCATOR_OF_THE_SANITIZER
#endif
#endif

namespace {

constexpr std::size_t trailLength = 200;
constexpr int stepsHome = 40;    // taps; a person also waits, for a slow page or a battle that cannot be cut short
constexpr int waitsHome = 90;    // seconds
constexpr auto aWhile = 1500ms;  // for a screen to arrive, load and settle
constexpr int resamplings = 8;

// However long a loaded machine takes to finish what is on its way.
constexpr int restPatience = 60'000;

FaceManager& faces() { return *FaceManager::getInstance(); }
PanelManager& panels() { return *PanelManager::getInstance(); }

std::string nameOf(const Node* node) { return node->name().empty() ? typeid(*node).name() : node->name(); }

/// The visible windows that are open, from the bottom to the top.
std::vector<BasePanel*> openPanels(const Player& player) {
    auto shown = player.all<BasePanel>();
    std::erase_if(shown, [](const BasePanel* panel) { return !panel->inShow(); });
    return shown;
}

}  // namespace

std::string classOf(const Object* object) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(*object).name();
}

namespace {

bool reachable(const Player& player, const Node* node) {
    if (!node || !node->shown()) return false;
    const auto nodes = player.all<Node>();
    if (std::ranges::find(nodes, node) == nodes.end()) return false;
    const Node* target = Stage::instance()->nodeAt(node->stageBounds().center());
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return target == node || (sprite && sprite->contains(target));
}

/// From the login scene or the choice of roles into the game world.
bool enterAgain(Player& player, int attempt, Trail& trail) {
    if (Node* start = player.named("start"); reachable(player, start)) {
        trail.add("way home: start");
        player.tap(start);
        return true;
    }
    const char* account = GameConfig::isPhone() ? "gameLoginButton" : "ipadAcountLoginbtn";
    const bool form = !player.all<InputField>().empty();
    // Other pages, such as the registration, have fields too.
    if (form ? player.sees(tr(152)) : reachable(player, player.named(account))) {  // Enter Game
        trail.add("way home: log in");
        player.logIn(LoginScript::merged);
        return true;
    }
    // Some other page or prompt of the login: a person tries its buttons.
    std::vector<Button*> buttons;
    for (Button* button : player.all<Button>()) {
        if (reachable(player, button)) buttons.push_back(button);
    }
    trail.add(fmt::format("way home: on the login scene, seeing {}", fmt::join(player.texts(), " | ")).substr(0, 300));
    if (buttons.empty() || attempt % 3 == 0) {
        player.wait(2s);
        return false;
    }
    player.tap(buttons.at(std::size_t(attempt) % buttons.size()));
    return true;
}

/// What a person reads as the close of a window: its close button, or a button of its own that wears a cross, as the
/// friends window's list and chat each do.
const Button* closeOf(const Player& player, const BasePanel* panel) {
    if (reachable(player, panel->closeBtn)) return panel->closeBtn.get();
    for (Button* button : player.all<Button>()) {
        std::string skin = button->skinKey();
        std::ranges::transform(skin, skin.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (skin.find("close") != std::string::npos && panel->contains(button) && reachable(player, button))
            return button;
    }
    return nullptr;
}

/// A window goes by its close, by a tap beside it, or by one of its buttons, each in turn.
bool closeTopPanel(Player& player, BasePanel* panel, int attempt, Trail& trail) {
    if (const Button* close = closeOf(player, panel)) {
        trail.add("way home: close " + nameOf(panel));
        player.tap(close);
        return true;
    }
    if (attempt % 2 == 0) {
        trail.add("way home: tap beside " + nameOf(panel));
        player.tapAt({2, 2});
        return true;
    }
    std::vector<Button*> buttons;
    for (Button* button : player.all<Button>()) {
        if (panel->contains(button) && reachable(player, button)) buttons.push_back(button);
    }
    if (buttons.empty()) {
        trail.add("way home: wait on " + nameOf(panel));
        player.wait(1s);
        return false;
    }
    // Each of a window in turn, whatever came between: a replay and its end would otherwise bring back the same
    // button, and windows that bring each other back would try only some of each other's buttons.
    static std::map<PanelType, std::size_t> tried;
    trail.add("way home: a button of " + nameOf(panel));
    player.tap(buttons.at(tried[panel->panelType()]++ % buttons.size()));
    return true;
}

/// Where a person taps a tooltip away: on it, unless what lies under it would show a tooltip again at the press (a
/// car that drives on under its own), else just beside it on the stage.
Point tapAway(const TipsPanel& tip) {
    const Rect box = tip.stageBounds(), stage{0, 0, Stage::instance()->size().width, Stage::instance()->size().height};
    const Point middle = box.center();
    for (const Point point : {middle, Point{middle.x, box.y - 12}, Point{middle.x, box.bottom() + 12},
                              Point{box.x - 12, middle.y}, Point{box.right() + 12, middle.y}}) {
        if (stage.contains(point) && !cast<ITips>(Stage::instance()->nodeAt(point))) return point;
    }
    return middle;
}

/// Each step answers whether it did something rather than wait; `attempt` counts both.
bool takeStepHome(Player& player, int attempt, Trail& trail) {
    if (!player.inGameWorld()) return enterAgain(player, attempt, trail);
    if (const auto open = openPanels(player); !open.empty()) return closeTopPanel(player, open.back(), attempt, trail);
    // A tooltip stays until the next press, and may lie over the way back.
    if (const TipsPanel* tip = TipsPanel::getInstance(); tip->parent()) {
        trail.add("way home: tap the tooltip away");
        player.tapAt(tapAway(*tip));
        return true;
    }
    const BaseFace* face = ScreenProbe::faceToRead(faces().currentShowFaceType());
    if (face && reachable(player, face->backBtn)) {
        trail.add("way home: back from " + nameOf(face));
        player.tap(face->backBtn);
        return true;
    }
    // A replay may take half a minute; a person ends it rather than waiting.
    if (Node* stop = player.named("stopBattle"); reachable(player, stop)) {
        trail.add("way home: end the battle");
        player.tap(stop);
        return true;
    }
    trail.add(fmt::format("way home: wait (face {}, moving {}, busy {})", face ? nameOf(face) : "none",
                          BaseFace::inMoving, MaskLoading::inShowing()));
    player.wait(1s);
    return false;
}

}  // namespace

int figure(const char* variable, int bounded) {
    const char* value = std::getenv(variable);
    return value && *value ? std::stoi(value) : bounded;
}

std::chrono::milliseconds longestStep() {
    constexpr int bounded = 1000;
    return std::chrono::milliseconds(figure("BREVO_LONGEST_STEP_MS", bounded));
}

/// The gauge's thread: while a step is timed it takes turn after turn of the gauge's work, with a pause after each
/// that keeps it to a small share of a core, and notes each turn's processor time.
class StepLimit::Beside {
public:
    explicit Beside(Gauge gauge) : gauge_(std::move(gauge)), thread_([this] { run(); }) {}
    ~Beside() {
        {
            const std::scoped_lock lock(mutex_);
            ending_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    /// The turns taken at once, as many as are asked, with no step beside them.
    std::vector<std::chrono::nanoseconds> turns(int count) {
        std::vector<std::chrono::nanoseconds> taken;
        for (int turn = 0; turn < count; ++turn) taken.push_back(gauge_());
        return taken;
    }
    /// The turns that the gauge took while the step ran; the turn under way as it ended is waited for. A step that
    /// throws ends the turns as well.
    std::vector<std::chrono::nanoseconds> beside(const std::function<void()>& step) {
        {
            const std::scoped_lock lock(mutex_);
            taken_.clear();
            measuring_ = true;
        }
        changed_.notify_all();
        try {
            step();
        } catch (...) {
            stop();
            throw;
        }
        return stop();
    }

private:
    static constexpr auto pause = std::chrono::milliseconds(1);

    std::vector<std::chrono::nanoseconds> stop() {
        std::unique_lock lock(mutex_);
        measuring_ = false;
        changed_.wait(lock, [this] { return !inTurn_; });
        return std::exchange(taken_, {});
    }

    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return measuring_ || ending_; });
            if (ending_) return;
            inTurn_ = true;
            lock.unlock();
            const auto took = gauge_();
            lock.lock();
            taken_.push_back(took);
            inTurn_ = false;
            changed_.notify_all();
            changed_.wait_for(lock, pause, [this] { return ending_; });
        }
    }

    Gauge gauge_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool measuring_ = false, inTurn_ = false, ending_ = false;
    std::vector<std::chrono::nanoseconds> taken_;
    std::thread thread_;  // last, so that it starts once the rest is made
};

std::chrono::nanoseconds StepLimit::gaugeBeside() {
    // A walk along a cycle through the words in an order of their own, so that each step waits for the last, with
    // a little arithmetic at each.
    static const std::vector<u32> next = [] {
        constexpr std::size_t words = 1 << 16;
        std::vector<u32> order(words), cycle(words);
        std::iota(order.begin(), order.end(), 0u);
        std::ranges::shuffle(order, std::mt19937(7));
        for (std::size_t i = 0; i < words; ++i) cycle[order[i]] = order[(i + 1) % words];
        return cycle;
    }();
    return timeOf([] {
        u32 at = 0, sum = 0;
        for (int step = 0; step < 100'000; ++step) {
            at = next[at];
            sum = sum * 31 + at;
        }
        volatile u32 kept = sum;
        (void)kept;
    });
}

StepLimit::StepLimit(std::chrono::milliseconds limit, Gauge gauge)
    : limit_(limit), beside_(std::make_unique<Beside>(std::move(gauge))) {
    constexpr int turns = 9;
    for (const auto turn : beside_->turns(turns)) quickest_ = std::min(quickest_, turn);
}

StepLimit::~StepLimit() = default;

StepLimit::Step StepLimit::time(const std::function<void()>& step) {
    std::chrono::nanoseconds took{};
    std::vector<std::chrono::nanoseconds> turns = beside_->beside([&] { took = timeOf(step); });
    if (turns.empty()) return {took, 1};
    std::ranges::sort(turns);
    quickest_ = std::min(quickest_, turns.front());
    // The middle turn, as a turn under way as the load came or went counts for one.
    return {took, std::max(1.0, double(turns[turns.size() / 2].count()) / double(quickest_.count()))};
}

bool StepLimit::slow(const Step& step, std::string_view name) {
    if (step.took < limit_) return false;
    const double allowed = std::min(step.stretch, mostStretch);
    const auto stretched = std::chrono::duration_cast<std::chrono::nanoseconds>(limit_ * allowed);
    const auto ms = [](std::chrono::nanoseconds time) { return double(time.count()) / 1e6; };
    lastOver_ = fmt::format(
        "{:.1f} ms against a limit of {} ms, which the load during the step stretched {:.2f} times{} to {:.1f} ms",
        ms(step.took), limit_.count(), step.stretch,
        step.stretch > mostStretch ? fmt::format(" (held to {:.2f})", mostStretch) : std::string(), ms(stretched));
    mostStretch_ = std::max(mostStretch_, step.stretch);
    if (step.took >= stretched) return true;
    excused_.push_back(fmt::format("{}: {}", name, lastOver_));
    return false;
}

std::string StepLimit::str() const {
    std::string all =
        fmt::format("{} steps over {} ms within what the load during them stretched it to (at most {:.2f} times)",
                    excused_.size(), limit_.count(), mostStretch_);
    for (const std::string& step : excused_) all += "\n  " + step;
    return all;
}

u32 seedOf(u32 bounded) { return u32(figure("BREVO_SEED", int(bounded))); }

u32 seedOf(u32 first, const std::string& platform) {
    static const std::string trees[] = {"android", "ipad", "iphone", "web"};
    return seedOf(first + u32(std::ranges::find(trees, platform) - std::begin(trees)));
}

std::string replayHint(u32 seed) { return fmt::format("seed {}: BREVO_SEED={} replays this round", seed, seed); }

void Trail::add(std::string step) {
    steps_.push_back(std::move(step));
    if (steps_.size() > trailLength) steps_.pop_front();
}

std::string Trail::str() const {
    std::string all = "the last steps:";
    for (const std::string& step : steps_) all += "\n  " + step;
    return all;
}

Player enterWithTwoRoles(const std::string& platform) {
    Player player(platform);
    player.launch();
    player.logIn(LoginScript::merged);
    player.tap(player.named("start"));
    if (!player.inGameWorld()) throw std::runtime_error("The login did not reach the game world");
    player.sent();
    return player;
}

Player enterWithTwoRolesOverANetwork(const std::string& platform) {
    Player player = enterWithTwoRoles(platform);
    player.server().answerResourcesAfter(1000.0 / Clock::frameRate());
    player.server().answerGameAfter(1000.0 / Clock::frameRate());
    return player;
}

bool logInAgain(Player& player, Trail& trail, const std::string& role) {
    player.server().dropConnection();
    player.wait(6s);
    for (int step = 0; step < stepsHome && !reachable(player, player.named("start")); ++step) {
        try {
            enterAgain(player, step, trail);
        } catch (const Driver::StillBusy&) {
            throw;
        } catch (const std::exception& refused) {
            trail.add(std::string("way in: ") + refused.what());
            player.wait(1s);
        }
    }
    player.sent();
    try {
        if (!role.empty()) player.tap(role);
        player.tap(player.named("start"));
        player.wait(1s);
    } catch (const Driver::StillBusy&) {
        throw;
    } catch (const std::exception& refused) {
        trail.add(std::string("way in: ") + refused.what());
    }
    if (!player.inGameWorld()) {
        trail.add(fmt::format("way in: not in the game world, having sent {}, seeing {}",
                              fmt::join(player.sentIds(), " "), fmt::join(player.texts(), " | ")));
    }
    return player.inGameWorld();
}

bool changeRole(Player& player, Trail& trail) {
    static const std::string roles[] = {"Alex", "Blake"};
    static std::size_t next = 1;
    trail.add("change of role");
    return logInAgain(player, trail, roles[std::exchange(next, 1 - next)]);
}

bool atHome(const Player& player) {
    constexpr FaceType home = FaceType::FACE_SubCompanyMap;
    if (!player.inGameWorld() || BaseFace::inMoving || MaskLoading::inShowing()) return false;
    if (faces().currentShowFaceType() != home || !faces().isFaceHadInited(home)) return false;
    return ScreenProbe::faceToRead(home)->isShow() && openPanels(player).empty();
}

bool findWayHome(Player& player, Trail& trail) {
    for (int step = 0, waits = 0; step < stepsHome && waits < waitsHome;) {
        if (atHome(player)) return true;
        try {
            takeStepHome(player, step + waits, trail) ? ++step : ++waits;
        } catch (const Driver::StillBusy&) {
            throw;
        } catch (const std::exception& refused) {
            // What a person could not do, such as tapping a button under a mask or filling a form that is not there.
            trail.add(std::string("way home: ") + refused.what());
            player.wait(1s);
            ++step;
        }
    }
    return atHome(player);
}

std::vector<FaceType> registeredFaces() { return faces().registeredFaces(); }
std::vector<PanelType> registeredPanels() { return panels().registeredPanels(); }
std::vector<PanelType> registeredPrompts() { return panels().registeredPrompts(); }

std::vector<RoundScreen> roundScreens() {
    using enum RoundScreen::Kind;
    std::map<int, std::vector<int>> faceKinds, panelKinds;
    for (const FeatureReach& reach : Feature::reaches()) {
        for (const FaceType key : reach.faces) faceKinds[int(key)] = reach.messages;
        for (const auto& keys : {reach.panels, reach.prompts}) {
            for (const PanelType key : keys) panelKinds[int(key)] = reach.messages;
        }
    }
    std::vector<RoundScreen> screens;
    for (const FaceType key : registeredFaces()) {
        screens.push_back({Face, fmt::format("face {}", int(key)),
                           [key] { Doors::open(key, Opening::asHeld(Opening::Move::SlideOn)); },
                           [] { Doors::home(Opening::Move::SlideBack); }, faceKinds[int(key)]});
    }
    for (const PanelType key : registeredPanels()) {
        screens.push_back({Panel, fmt::format("panel {}", int(key)), [key] { Doors::open(key, Opening::asHeld()); },
                           [] { panels().closeCurrentPanel(); }, panelKinds[int(key)]});
    }
    for (const PanelType key : registeredPrompts()) {
        screens.push_back({Prompt, fmt::format("prompt {}", int(key)), [key] { panels().showPromptPanel(key); },
                           [] { panels().closePromptPanel(); }, panelKinds[int(key)]});
    }
    // It opens as the spending guide opens it, and shows what the player's own record holds.
    screens.push_back(
        {Unregistered, "the stamina prompt", &GetTiliSmallMsgPanelBase::open, &GetTiliSmallMsgPanelBase::shut});
    return screens;
}

void giveOwnData(Player& player, const RoundScreen& screen) {
    static std::map<int, const BoundMessage*> bound;
    static const auto messages = boundMessages();
    if (bound.empty()) {
        for (const BoundMessage& message : messages) bound[message.id] = &message;
    }
    SampleWire values(SampleWire::Values::Lasting);
    for (const int id : screen.ownKinds) {
        const auto found = bound.find(id);
        if (found == bound.end()) continue;
        if (const auto body = frameSample(*found->second, values)) player.server().push(id, *body);
        player.waitFrames(1);
    }
}

void openEveryScreen(Player& player, Trail& trail, const std::function<void(std::size_t)>& whileShown) {
    std::size_t place = 0;
    for (const RoundScreen& screen : roundScreens()) {
        trail.add(screen.name);
        screen.open();
        player.wait(aWhile);
        if (whileShown) whileShown(place);
        ++place;
        screen.close();
        if (screen.kind == RoundScreen::Kind::Face) player.wait(aWhile);
    }
    player.wait(aWhile);
}

bool restFully() {
    const bool rests = Platform::settle(restPatience);
    PictureDecoder::awaitTasks();
    return rests && Platform::settle(restPatience);
}

std::map<std::string, int> runningTimers() {
    std::map<std::string, int> running;
    for (const Object* owner : Clock::waitingOwners()) {
        const auto* timer = dynamic_cast<const Timer*>(owner);
        if (!timer) {
            ++running["a call of " + classOf(owner)];
            continue;
        }
        std::string hearer = "nobody";
        timer->ticked.each([&](const CallbackBase& listener) {
            if (listener.owner()) hearer = classOf(listener.owner());
            return !listener.owner();
        });
        // A countdown hears its own ticks, for the screen that it counts for.
        if (const auto* countDown = dynamic_cast<const CountDownTimer*>(timer); countDown) {
            if (const Object* counted = countDown->timerEventFun.owner()) hearer += " of " + classOf(counted);
        }
        ++running["a timer of " + hearer];
    }
    for (const Signal<>* signal : {&Clock::frame(), &Clock::frameEnded()}) {
        signal->each([&](const CallbackBase& listener) {
            if (listener.owner()) ++running["a listener of the frame of " + classOf(listener.owner())];
            return true;
        });
    }
    return running;
}

std::vector<BoundMessage> boundMessages() {
    std::vector<BoundMessage> bound;
    AllDecoders::forEachMessage([&]<class Message>(const Message& message) {
        const int id = gc::idOf(message);
        if (!GameSocket::getInstance()->handles(id)) return;
        bound.push_back(
            {id, MessageType::nameOf(id), [](SampleWire& values) { return encodeBody(values.sample<Message>()); }});
    });
    return bound;
}

std::optional<ByteArray> frameSample(const BoundMessage& message, SampleWire& values) {
    ByteArray body = message.sample(values);
    for (int attempt = 0; attempt < resamplings && body.size() > Frame::longestBody; ++attempt) {
        body = message.sample(values);
    }
    // The samples' items and records go when nothing holds them, after the current event: they would otherwise go in
    // the next frame, and the step that is timed would pay for values that the client never saw.
    Object::collect();
    if (body.size() > Frame::longestBody) return std::nullopt;
    return body;
}

bool bytesTellLeaks() {
#ifdef BREVO_ALLOCATOR_OF_THE_SANITIZER
    return false;
#else
    return true;
#endif
}

std::size_t allocatedBytes() {
#ifdef BREVO_ALLOCATOR_OF_THE_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    // Blocks with pages of their own, as every large picture has, are not in the heaps' count.
    const auto heaps = mallinfo2();
    return heaps.uordblks + heaps.hblkhd;
#endif
}
