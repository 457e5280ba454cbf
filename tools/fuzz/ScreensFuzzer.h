#pragma once

// The client whole, in the game world with a screen open, hears each input as a message of its server: the first two
// bytes choose a message among those that the running tree handles, the third a registered screen to keep open (or
// the home face), and the others are the body. A body that decodes goes through the handler into the models and the
// screens, as it would from the server; one that does not decode is left out, since the decoders have fuzzers of
// their own. A failure that the event loop catches, a message that takes the main thread over a second of processor
// time, and anything that the sanitizers find, end the run.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "net/base/GameSocket.h"
#include "net/message/s2c/AllDecoders.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/device/Backends.h"
#include "platform/io/Files.h"
#include "standin/scripts/LoginScript.h"
#include "support/ThreadTime.h"
#include "support/game/Player.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

// The system's font library keeps what it loads for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace screensFuzzer {

using namespace std::chrono_literals;

// Of the main thread's processor time for one message and its frame: a stall, as the bounded hostile rounds hold it.
constexpr auto longestStep = 1s;

struct Kind {
    int id;
    bool (*decodes)(const ByteArray& body);
};

/// A screen to keep open, by the manager that shows it.
struct Screen {
    enum { Face, Panel, Prompt } manager;
    int key;
};

struct Game {
    std::unique_ptr<Player> player;
    std::vector<Kind> kinds;
    std::vector<Screen> screens;
    std::size_t shown = 0;
};

inline Game& game() {
    static Game one;
    return one;
}

inline void enter(Player& player) {
    for (int step = 0; step < 30 && !player.inGameWorld(); ++step) {
        try {
            if (Node* start = player.named("start")) {
                player.tap(start);
            } else {
                player.logIn(LoginScript::merged);
            }
        } catch (const std::exception&) {
            // A page of the login that is not yet there, or a prompt over it.
        }
        player.wait(1s);
    }
}

inline void open(const Screen& screen) {
    PanelManager* panels = PanelManager::getInstance();
    switch (screen.manager) {
        case Screen::Face: Doors::open(FaceType(screen.key), Opening::asHeld()); break;
        case Screen::Panel: Doors::open(PanelType(screen.key), Opening::asHeld()); break;
        case Screen::Prompt: panels->showPromptPanel(PanelType(screen.key)); break;
    }
}

/// Starts the client of one tree, and enters the game world.
inline void start(const std::string& platform) {
    Platform::start(Platform::Display::Offscreen);
    std::string folder = std::filesystem::temp_directory_path() / "brevo-fuzz-XXXXXX";
    Files::storage() = Folder(mkdtemp(folder.data()));
    Random::seed(1);
    Backend::audio.replace(nullptr);
    Backend::motion.replace(nullptr);
    Backend::secrets.replace(nullptr);
    Backend::web.replace(nullptr);
    Backend::browser = [](const std::string&) { return true; };
    Loop::failed().connect(forever, [](const std::string& what) {
        std::fprintf(stderr, "Caught by the loop: %s\n", what.c_str());
        std::abort();
    });
    Game& the = game();
    the.player = std::make_unique<Player>(platform);
    the.player->launch();
    enter(*the.player);
    if (!the.player->inGameWorld()) std::abort();
    AllDecoders::forEachMessage([&]<class Message>(const Message& message) {
        const int id = gc::idOf(message);
        if (!GameSocket::getInstance()->handles(id)) return;
        the.kinds.push_back({id, [](const ByteArray& body) {
                                 ByteArray copy = body;
                                 try {
                                     decodeBody<Message>(copy);
                                     return true;
                                 } catch (const std::out_of_range&) {
                                     return false;
                                 }
                             }});
    });
    the.screens.push_back({Screen::Face, int(FaceType::FACE_SubCompanyMap)});
    for (const FaceType key : FaceManager::getInstance()->registeredFaces())
        the.screens.push_back({Screen::Face, int(key)});
    for (const PanelType key : PanelManager::getInstance()->registeredPanels())
        the.screens.push_back({Screen::Panel, int(key)});
    for (const PanelType key : PanelManager::getInstance()->registeredPrompts())
        the.screens.push_back({Screen::Prompt, int(key)});
    the.player->sent();
}

inline int hear(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    Game& the = game();
    Player& player = *the.player;
    ByteArray input(std::span(data, size));
    const Kind& kind = the.kinds[input.read<u16>() % the.kinds.size()];
    const std::size_t screen = input.read<u8>() % the.screens.size();
    const ByteArray body(std::span(data + 3, size - 3));
    if (!kind.decodes(body)) return 0;
    if (screen != the.shown) {
        open(the.screens[screen]);
        player.wait(300ms);
        the.shown = screen;
    }
    const auto started = threadTime();
    player.server().push(kind.id, body);
    player.waitFrames(1);
    if (const auto took = threadTime() - started; took > longestStep) {
        std::fprintf(stderr, "Message %d took %lld ms of processor time\n", kind.id,
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
        std::abort();
    }
    // A message may end the connection or lead back to the login; the next input finds the game world again.
    if (!player.server().hasClient() || !player.inGameWorld()) {
        player.server().dropConnection();
        player.wait(6s);
        enter(player);
        if (!player.inGameWorld()) std::abort();
        the.shown = 0;
    }
    player.sent();
    return 0;
}

}  // namespace screensFuzzer
