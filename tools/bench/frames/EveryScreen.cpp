// Every screen updated with long texts from the server: each registered face, panel and prompt is opened, given its
// feature's messages with short texts, and then each of them again with long ones, and with the wild values of a broken
// or hostile server, whose frames are measured.

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Bench.h"
#include "app/Feature.h"
#include "net/base/Frame.h"
#include "net/base/GameSocket.h"
#include "net/base/WireBytes.h"
#include "net/message/s2c/AllDecoders.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "support/SampleWire.h"
#include "support/ScreenProbe.h"
#include "utils/StringUtil.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace {

constexpr int second = 24;  // frames
constexpr std::size_t rows = 8, longText = 600;
constexpr int unclosedTags = 200;
// Each gives every message other wild values, and some of them a list of hundreds or thousands: the first few, and the
// largest body that a frame holds of the rest, which has such a list where the message has any list.
constexpr u32 wildSeeds[] = {1, 2, 3};
constexpr u32 seedsForTheLargest = 32;

/// The texts of a message, all of one sort.
enum class Texts { Short, Chinese, Words, UnclosedTags };
constexpr const char* textNames[] = {"short", "Chinese", "words", "unclosed tags"};

std::string words(std::size_t length) {
    static constexpr const char* some[] = {"Golden",  "Dragon",  "Trading", "Company",  "of",       "the",
                                           "Eastern", "Harbour", "Grand",   "Merchant", "Holdings", "Prosperity"};
    std::string text;
    for (std::size_t i = 0; text.size() < length; ++i) text += std::string(some[i * 7 % std::size(some)]) + " ";
    text.resize(length);
    return text;
}

/// Fills a message as a server with long names and words might: small numbers, lists of eight and every text of one
/// sort. It counts the texts, so that a message without any is left out.
class LongTexts final : public Wire {
public:
    LongTexts(Texts texts, std::size_t rows) : texts_(texts), rows_(rows) {}

    bool filling() const override { return true; }
    std::size_t count(std::size_t, Count) override { return rows_; }
    int textsCarried() const { return textsCarried_; }

private:
    void carry(s8& value) override { value = s8(next()); }
    void carry(s16& value) override { value = s16(next()); }
    void carry(u16& value) override { value = u16(next()); }
    void carry(s32& value) override { value = next(); }
    void carry(f32& value) override { value = f32(next()); }
    void carry(Long& value) override { value = Long(u64(next())); }
    void carry(std::string& value) override {
        ++textsCarried_;
        switch (texts_) {
            case Texts::Short: value = "Cedar"; break;
            case Texts::Chinese: value = StringUtil::repeat("商会", int(longText / 2)); break;
            case Texts::Words: value = words(longText); break;
            case Texts::UnclosedTags:
                value = StringUtil::repeat("<font size='99'><a href='event:1'>", unclosedTags) + words(longText);
                break;
        }
    }
    s32 next() { return s32(1 + numbers_++ % 9); }

    Texts texts_;
    std::size_t rows_;
    int numbers_ = 0, textsCarried_ = 0;
};

/// A message that the running client handles, and a maker of its bodies.
struct Handled {
    int id;
    std::string_view name;
    ByteArray (*make)(Texts texts, std::size_t rows, int& textsCarried);
    ByteArray (*wild)(u32 seed);

    /// With lists of eight, or as many as a frame holds; none when a frame holds not even one.
    std::optional<ByteArray> sample(Texts texts, int& textsCarried) const {
        for (std::size_t count = rows; count > 0; count /= 2) {
            ByteArray body = make(texts, count, textsCarried);
            // The records go now, so that no frame that is measured pays for them.
            Object::collect();
            if (body.size() <= Frame::longestBody) return body;
        }
        return std::nullopt;
    }
};

std::map<int, Handled> handledMessages() {
    std::map<int, Handled> handled;
    AllDecoders::forEachMessage([&]<class Message>(const Message& message) {
        const int id = gc::idOf(message);
        if (!GameSocket::getInstance()->handles(id)) return;
        handled[id] = {
            id, MessageType::nameOf(id),
            [](Texts texts, std::size_t count, int& textsCarried) {
                Message sample{};
                LongTexts values(texts, count);
                sample.wire(values);
                textsCarried = values.textsCarried();
                return encodeBody(sample);
            },
            [](u32 seed) { return encodeBody(SampleWire(SampleWire::Values::Wild, seed).sample<Message>()); }};
    });
    return handled;
}

struct Screen {
    enum class Kind { Face, Panel, Prompt } kind;
    int key;
    const std::vector<int>* messages;

    std::string name() const {
        static constexpr const char* kinds[] = {"face", "panel", "prompt"};
        return fmt::format("{} {}", kinds[int(kind)], key);
    }
    void open() const {
        PanelManager& panels = *PanelManager::getInstance();
        switch (kind) {
            case Kind::Face: Doors::open(FaceType(key), Opening::asHeld()); return;
            case Kind::Panel: Doors::open(PanelType(key), Opening::asHeld()); return;
            case Kind::Prompt: panels.showPromptPanel(PanelType(key)); return;
        }
    }
    const Object* built() const {
        const FaceManager& faces = *FaceManager::getInstance();
        switch (kind) {
            case Kind::Face:
                return faces.isFaceHadInited(FaceType(key)) ? ScreenProbe::faceToRead(FaceType(key)) : nullptr;
            case Kind::Panel: return ScreenProbe::panelToRead(PanelType(key));
            case Kind::Prompt: return ScreenProbe::promptToRead(PanelType(key));
        }
        return nullptr;
    }
    bool shows() const {
        switch (kind) {
            case Kind::Face: return FaceManager::getInstance()->currentShowFaceType() == FaceType(key);
            case Kind::Panel: return PanelManager::getInstance()->shows(PanelType(key));
            case Kind::Prompt: return PanelManager::getInstance()->showsPrompt(PanelType(key));
        }
        return false;
    }
};

std::vector<Screen> screensOf(const std::vector<FeatureReach>& reaches) {
    std::vector<Screen> screens;
    for (const FeatureReach& reach : reaches) {
        for (const FaceType key : reach.faces) screens.push_back({Screen::Kind::Face, int(key), &reach.messages});
        for (const PanelType key : reach.panels) screens.push_back({Screen::Kind::Panel, int(key), &reach.messages});
        for (const PanelType key : reach.prompts) screens.push_back({Screen::Kind::Prompt, int(key), &reach.messages});
    }
    return screens;
}

/// The way back to the home face, with nothing over it.
void goHome(Player& player) {
    PanelManager::getInstance()->closePromptPanel();
    PanelManager::getInstance()->closeCurrentPanel();
    FaceManager& faces = *FaceManager::getInstance();
    if (faces.currentShowFaceType() != FaceType::FACE_SubCompanyMap) Doors::home();
    player.wait(1s);
}

/// Back into the game world when a message led out of it.
bool stillIn(Player& player) {
    if (player.server().hasClient() && player.inGameWorld()) return true;
    player.server().dropConnection();
    player.wait(6s);
    try {
        player.logIn();
        player.wait(2s);
    } catch (const std::exception&) {
    }
    player.sent();
    return player.inGameWorld();
}

/// As the first openings do, for each update.
void tellPerf(const char* command) {
    const char* pipe = std::getenv("BREVO_BENCH_PERF");
    if (!pipe || !*pipe) return;
    std::ofstream(pipe) << command << '\n' << std::flush;
}

/// `BREVO_BENCH_SCREENS` limits the run to the screens that it lists, as "panel 135,face 1025".
bool chosen(const Screen& screen) {
    const char* only = std::getenv("BREVO_BENCH_SCREENS");
    if (!only || !*only) return true;
    return (std::string(",") + only + ",").find("," + screen.name() + ",") != std::string::npos;
}

/// The answer to it leads into the game world again, which is no update of a screen.
bool entersAgain(int id) { return id == int(MessageType::GC_HANDSHAKE2); }

}  // namespace

void updateEveryScreenWithLongTexts(Bench& bench) {
    Player& player = bench.player();
    const auto reaches = Feature::reaches();
    const auto handled = handledMessages();
    for (const Screen& screen : screensOf(reaches)) {
        if (!chosen(screen)) continue;
        double longest = 0;
        std::string slowest;
        int updates = 0;
        screen.open();
        player.wait(1s);
        // The short texts first, then the measured body, on the screen as it shows.
        const auto measure = [&](int id, const ByteArray& tame, const ByteArray& body, const std::string& what) {
            player.server().push(id, tame);
            player.waitFrames(second / 2);
            tellPerf("enable");
            bench.meter().start();
            player.server().push(id, body);
            player.waitFrames(2);
            const Figures figures = Figures::of(bench.meter().stop());
            tellPerf("disable");
            const std::string_view name = handled.at(id).name;
            if (std::getenv("BREVO_BENCH_FRAMES"))
                fmt::print(stderr, "update\t{}\t{}\t{:.3f}\n", name, what, figures.max);
            ++updates;
            if (figures.max > longest) {
                longest = figures.max;
                slowest = fmt::format("{} ({})", name, what);
            }
        };
        const auto onScreen = [&] {
            if (!stillIn(player)) return false;
            if (!screen.shows()) {
                screen.open();
                player.wait(1s);
            }
            return true;
        };
        // The long texts of every message first, so that they meet the screen as the wild values of none has left it.
        for (const bool wild : {false, true}) {
            for (const int id : *screen.messages) {
                const auto found = handled.find(id);
                if (found == handled.end() || entersAgain(id)) continue;
                int textsCarried = 0;
                const auto tame = found->second.sample(Texts::Short, textsCarried);
                if (!tame) continue;
                for (const Texts texts : {Texts::Chinese, Texts::Words, Texts::UnclosedTags}) {
                    if (wild || textsCarried == 0) break;
                    if (!onScreen()) return;
                    const auto body = found->second.sample(texts, textsCarried);
                    if (body) measure(id, *tame, *body, textNames[int(texts)]);
                }
                if (!wild) continue;
                std::vector<u32> seeds(std::begin(wildSeeds), std::end(wildSeeds));
                std::size_t largest = 0;
                u32 largestSeed = 0;
                for (u32 seed = std::size(wildSeeds) + 1; seed <= seedsForTheLargest; ++seed) {
                    const std::size_t size = found->second.wild(seed).size();
                    if (size > largest && size <= Frame::longestBody) largest = size, largestSeed = seed;
                }
                Object::collect();
                if (largestSeed != 0) seeds.push_back(largestSeed);
                for (const u32 seed : seeds) {
                    const ByteArray body = found->second.wild(seed);
                    Object::collect();
                    if (body.size() > Frame::longestBody) continue;
                    if (!onScreen()) return;
                    measure(id, *tame, body, fmt::format("wild body {}, {:.1f} kB", seed, double(body.size()) / 1000));
                }
            }
        }
        if (updates > 0) {
            const Object* built = screen.built();
            fmt::print("screen\t{}\t{}\t{}\t{:.3f}\t{}\t{}\n", GameConfig::platform, screen.name(),
                       built ? className(*built) : "nothing", longest, slowest, updates);
            std::fflush(stdout);
        }
        if (!stillIn(player)) return;
        goHome(player);
    }
}
