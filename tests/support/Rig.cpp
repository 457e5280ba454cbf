#include "support/Rig.h"

#include <fmt/format.h>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "lang/LocalManager.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/device/Backends.h"
#include "platform/display/PictureDecoder.h"
#include "platform/io/Files.h"
#include "resource/EmbedResource.h"
#include "support/Legibility.h"

namespace {

ExpectedFailures* expecting = nullptr;

void onFailure(const std::string& what) {
    if (expecting) return expecting->caught.push_back(what);
    ADD_FAILURE() << "Caught by the loop: " << what;
}

/// Keeps a test away from the user's sound, keychain and browser.
void unplugDevice() {
    Backend::audio.replace(nullptr);
    Backend::motion.replace(nullptr);
    Backend::secrets.replace(nullptr);
    Backend::web.replace(nullptr);
    Backend::browser = [](const std::string&) { return true; };
}

int runEachInItsOwnProcess(const std::string& program) {
    int failed = 0;
    const auto& tests = *testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        const auto& suite = *tests.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const auto& test = *suite.GetTestInfo(j);
            const auto command =
                fmt::format("'{}' --gtest_brief=1 '--gtest_filter={}.{}'", program, suite.name(), test.name());
            if (test.should_run() && std::system(command.c_str()) != 0) ++failed;
        }
    }
    return failed;
}

/// Singletons are never reset, so a process runs one test only; asked for several, it starts itself for each.
class OneTestAProcess : public testing::EmptyTestEventListener {
public:
    explicit OneTestAProcess(std::string program) : program_(std::move(program)) {}

    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() > 1) std::exit(runEachInItsOwnProcess(program_) == 0 ? 0 : 1);
        Platform::start(Platform::Display::Offscreen);
        std::string folder = std::filesystem::temp_directory_path() / "brevo-test-XXXXXX";
        storage_ = mkdtemp(folder.data());
        Files::storage() = Folder(storage_);
        Random::seed(1);
        unplugDevice();
        Loop::failed().connect(forever, &onFailure);
        LocalManager::textMissing().connect(forever, [](const std::string& key) { onFailure("No text " + key); });
        EmbedResource::pictureMissing().connect(forever,
                                                [](const std::string& key) { onFailure("No picture " + key); });
    }

    void OnTestProgramEnd(const testing::UnitTest&) override {
        PictureDecoder::awaitTasks();
        Object::collect();
        std::filesystem::remove_all(storage_);
    }

private:
    std::string program_, storage_;
};

/// Texts whose screen gives both their colour and what lies beneath them, or whose colour the server writes into
/// them, so that no picture of ours can make them read: by a part of the shot's name, a part of the text, its colour,
/// and the class that holds it.
struct GivenLook {
    const char* shot;
    const char* text;
    Color ink;
    const char* holder = "";
};
const std::vector<GivenLook> givenLooks{
    // The fortune cat's fourth and later foods: black letters on the same dark box as every food.
    {.shot = "cat-", .text = "", .ink = 0x000000, .holder = "CatFoodRow"},
    // A chip's white count inside the selection ring's yellow glow.
    {.shot = "chips-", .text = "1", .ink = 0xFFFFFF},
    // The web's navigation lines in their dark brown, where the web draws nothing under them.
    {.shot = "escort-", .text = "", .ink = 0x351300, .holder = "WebNavigateBtn"},
    // The phone gem reset's grey "not yet" on its dark rectangle.
    {.shot = "gems-reset-android", .text = "Unactivated", .ink = 0x696969},
    {.shot = "gems-reset-android", .text = "未激活", .ink = 0x696969},
    {.shot = "GemSuccinctPanel-android", .text = "", .ink = 0x696969, .holder = "GemSuccinctItem"},
    // Skill names and pop-ups: white in a glow that turns between orange and white.
    {.shot = "battle-", .text = "路怒", .ink = 0xFFFFFF},
    {.shot = "battle-", .text = "Road Rage", .ink = 0xFFFFFF},
    {.shot = "battle-", .text = "并购", .ink = 0xFFFFFF},
    {.shot = "battle-", .text = "Merger", .ink = 0xFFFFFF},
    {.shot = "battle-", .text = "游说", .ink = 0xFFFFFF},
    {.shot = "battle-", .text = "Lobbying", .ink = 0xFFFFFF},
    {.shot = "battle-", .text = "审计", .ink = 0xFFFFFF},
    {.shot = "battle-", .text = "Audit", .ink = 0xFFFFFF},
    {.shot = "battle-", .text = "黄金交易", .ink = 0xFFFFFF},
    {.shot = "battle-", .text = "Golden Deal", .ink = 0xFFFFFF},
    {.shot = "battle-", .text = "Flash Sale", .ink = 0xFFFFFF},
    {.shot = "figures-popups", .text = "Buyout", .ink = 0xFFFFFF},
    {.shot = "GroupBattle", .text = "Lobbying", .ink = 0xFFFFFF},
    {.shot = "GroupBattle", .text = "游说", .ink = 0xFFFFFF},
    {.shot = "cars-trained", .text = "EXP +300", .ink = 0xFFFFFF},
    {.shot = "cars-trained", .text = "经验 +300", .ink = 0xFFFFFF},
    // The rebate's hint in the colour that the server writes into it: the line's own ink is black, and no ground lets
    // both black and every colour a server may send read.
    {.shot = "recharge-rebate", .text = "", .ink = 0xFF6A3D, .holder = "DailyRechargeView"},
    // The tablet mystery shop's purchase log in its brown-orange on the window's own background.
    {.shot = "mall-mystery", .text = "", .ink = 0xD2691E, .holder = "MysteryShopView"},
    {.shot = "WebMysticalShopPanel", .text = "", .ink = 0xD2691E, .holder = "MysteryShopView"},
};

bool isGiven(const std::string& shot, const InkOnGround& one) {
    return std::ranges::any_of(givenLooks, [&](const GivenLook& given) {
        return given.ink == one.ink && shot.find(given.shot) != std::string::npos &&
               one.text.find(given.text) != std::string::npos && one.holder.find(given.holder) != std::string::npos;
    });
}

}  // namespace

void expectTextsRead(const std::string& shot) {
    const char* setting = std::getenv("BREVO_GALLERY_INKS");
    for (InkOnGround& one : measureInks()) {
        // A line each, for reading them by script.
        std::ranges::replace(one.text, '\n', ' ');
        if (setting && std::string_view(setting) == "all")
            fmt::print("{}: \"{}\" in #{:06X} reads {:.2f} : 1 on #{:06X}\n", shot, one.text, one.ink, one.ratio,
                       one.ground);
        if (one.ratio < leastContrast && !isGiven(shot, one))
            ADD_FAILURE() << fmt::format("{}: \"{}\" in #{:06X} reads {:.2f} : 1 on {} #{:06X}, in a {}", shot,
                                         one.text, one.ink, one.ratio, one.onItsFilter ? "its edge" : "the ground",
                                         one.ground, one.holder);
    }
}

ExpectedFailures::ExpectedFailures() { expecting = this; }
ExpectedFailures::~ExpectedFailures() { expecting = nullptr; }

void galleryShot(const std::string& name) {
    Stage::instance()->paint();
    // The server chooser names each server in its own language.
    const bool inOneLanguage = !name.starts_with("login-servers");
    if (inOneLanguage && LocalManager::languageType() == LocalManager::english)
        EXPECT_THAT(Driver().chineseTexts(), testing::IsEmpty()) << name << " shows Chinese in the English client";
    expectTextsRead(name);
    if (const char* folder = std::getenv("BREVO_GALLERY")) {
        Driver().screenshot(fmt::format("{}/{}.png", folder, name));
        // The layout in words beside the shot, for holding its places and looks against a table of them.
        if (std::getenv("BREVO_GALLERY_TREES"))
            std::ofstream(fmt::format("{}/{}.txt", folder, name)) << Driver().describe();
    }
}

/// The sanitizers misread the size of some thread-local blocks of loaded libraries, and the leak check then crashes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
/// Fontconfig keeps its patterns by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new OneTestAProcess(argv[0]));
    return RUN_ALL_TESTS();
}
