#include "bridge/login/ShareObjectManager.h"
#include "components/Button.h"
#include "components/ScrollView.h"
#include "lang/Texts.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/text/InputField.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "standin/scripts/LoginScript.h"
#include "support/game/Player.h"
#include "view/login/LoginPage.h"

namespace {

using namespace testing;

struct Screen {
    std::string platform;
    Size size;
    Language language;
};

std::string describe(const Rect& box) { return fmt::format("{}, {} {} x {}", box.x, box.y, box.width, box.height); }

bool within(const Rect& inner, const Rect& outer) {
    constexpr double tolerance = 1;
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.right() <= outer.right() + tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

bool contains(const Node* ancestor, const Node* node) {
    for (; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

Rect wholeScreen() { return {0, 0, StageManager::stageWidth(), StageManager::stageHeight()}; }

/// The stage that the tree lays out on lies in the middle of the screen, whatever part of the screen it fills.
std::vector<std::string> offTheMiddle() {
    const Stage& stage = *Stage::instance();
    const Rect shown{stage.origin().x, stage.origin().y, stage.size().width, stage.size().height};
    const Point gap = shown.center() - wholeScreen().center();
    if (std::abs(gap.x) <= 1 && std::abs(gap.y) <= 1) return {};
    return {fmt::format("off the middle by {}, {}", gap.x, gap.y)};
}

/// Buttons and inputs that lie off the screen, under something else or over each other.
std::vector<std::string> unreachableControls(const Player& player) {
    std::vector<std::string> found = offTheMiddle();
    std::vector<const Node*> controls;
    for (const Button* button : player.all<Button>()) controls.push_back(button);
    for (const InputField* input : player.all<InputField>()) controls.push_back(input);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Node* control = controls[i];
        const Rect place = control->stageBounds();
        const std::string name = describe(place);
        if (!within(place, wholeScreen())) found.push_back("off the screen: " + name);
        const auto* over = Stage::instance()->nodeAt(place.center());
        const auto* sprite = dynamic_cast<const Sprite*>(control);
        if (over != control && !(sprite && contains(sprite, over))) found.push_back("covered: " + name);
        for (std::size_t j = 0; j < i; ++j) {
            if (place.intersects(controls[j]->stageBounds())) found.push_back("overlapping: " + name);
        }
    }
    return found;
}

/// Plays every page of the login scene, and asks of each that it lie whole on the screen and be usable.
class LoginOnAScreen : public testing::TestWithParam<Screen> {
protected:
    /// What is wrong with the page that is shown: what lies off the screen, what covers a control, an input that lies
    /// outside its frame or takes no typing.
    std::vector<std::string> faults(bool typing = false) {
        const Rect screen = wholeScreen();
        std::vector<std::string> found;
        for (const LoginPage* page : player.all<LoginPage>()) {
            for (const auto& part : page->children()) {
                const Rect place = part->stageBounds();
                const bool across = place.x <= screen.x && place.right() >= screen.right();  // as a band may run
                if (part->visible() && !place.empty() && !across && !within(place, screen))
                    found.push_back("cut off: " + describe(place));
            }
        }
        const auto inputs = player.all<InputField>();
        std::ranges::move(unreachableControls(player), std::back_inserter(found));
        for (InputField* input : inputs) {
            const Rect place = input->stageBounds();
            const Point start = place.topLeft() + Point{2, 2};
            const auto frames = player.all<NineSlice>();
            if (std::ranges::none_of(frames, [&](const NineSlice* frame) {
                    const Rect box = frame->stageBounds();
                    return box.contains(start) && box.right() >= place.right() - 1;
                })) {
                found.push_back("out of its frame: " + describe(place));
            }
            if (!typing) continue;
            player.fill(input, "abc123");
            if (input->text() != "abc123") found.push_back("takes no typing: " + describe(place));
        }
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
        return found;
    }

    Player player{GetParam().platform, GetParam().language};
};

TEST_P(LoginOnAScreen, EveryPageIsWholeAndUsable) {
    ShareObjectManager::saveShareObject("player", "open-sesame");
    ShareObjectManager::saveUserName("Alex", "s1.brevo.example");
    player.deviceSize = GetParam().size;
    player.launch();
    player.wait(6s);
    EXPECT_THAT(faults(), IsEmpty()) << "the choice";
    player.tap(player.named(GameConfig::isPhone() ? "gameLoginButton" : "ipadAcountLoginbtn"));
    EXPECT_THAT(faults(true), IsEmpty()) << "the form";
    player.tap("s1-");
    EXPECT_THAT(faults(), IsEmpty()) << "the servers";
    player.tap(tr(65));   // Back
    player.tap(tr(406));  // Register
    EXPECT_THAT(faults(true), IsEmpty()) << "the registration";
    // Not part of `./dev gallery`; BREVO_GALLERY=folder keeps a picture of each screen.
    galleryShot(player.shotName(fmt::format("login-{}x{}", GetParam().size.width, GetParam().size.height)));
    player.tap(tr(65));
    player.server().replace(MessageType::CG_ENTER_SCENE, [] {});
    player.tap(tr(152));  // Enter Game
    player.receive(gc::GC_HUMAN_DETAIL_INFO{make<HumanInfoData>()});
    EXPECT_THAT(faults(), IsEmpty()) << "the progress";
}

/// Plays role creation and the choice of role, and asks of each that it lie whole on the screen, with texts large
/// enough to be read and, on the tablet, the form's texts on their panel.
class RolesOnAScreen : public testing::TestWithParam<Screen> {
protected:
    static constexpr double smallestText = 11;  // pixels of the stage

    void logIn(const std::string& account) {
        player.deviceSize = GetParam().size;
        player.launch();
        player.logIn(account);
        player.wait(1s);
    }

    std::vector<std::string> faults(const std::vector<std::string>& onThePanel) {
        std::vector<std::string> found = unreachableControls(player);
        for (const TextField* text : player.all<TextField>()) {
            if (text->text().empty()) continue;
            const Rect place = text->stageBounds();
            if (!within(place, wholeScreen())) found.push_back("cut off: " + text->text());
            const double size = text->formatAt(0).size * (text->localToGlobal({0, 1}) - text->localToGlobal()).y;
            if (size < smallestText) found.push_back(fmt::format("too small at {:.1f}: {}", size, text->text()));
        }
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
        if (GameConfig::isPhone()) return found;  // whose panel is part of the background
        const Node* panel = player.named("panel");
        if (!panel) found.push_back("no panel");
        for (const std::string& line : onThePanel) {
            const auto texts = player.all<TextField>();
            const auto text = std::ranges::find(texts, line, &TextField::text);
            if (text == texts.end()) {
                found.push_back("missing: " + line);
            } else if (panel && !within((*text)->stageBounds(), panel->stageBounds())) {
                found.push_back("off the panel: " + line);
            }
        }
        return found;
    }

    std::string shot(const char* scene) const {
        return player.shotName(fmt::format("{}-{}x{}", scene, GetParam().size.width, GetParam().size.height));
    }

    Player player{GetParam().platform, GetParam().language};
};

TEST_P(RolesOnAScreen, ARoleIsMadeOnAWholeForm) {
    logIn(LoginScript::newcomer);
    player.tap(player.named("dice"));
    EXPECT_FALSE(player.all<InputField>().at(0)->text().empty()) << "the dice gives a name";
    // Create a company, Name, Choose a secretary
    EXPECT_THAT(faults({tr(270), player.server().text("CEO Name", "CEO名称"), tr(537) + " "}), IsEmpty());
    galleryShot(shot("create-role"));
    const auto before = player.texts();
    player.tap(player.all<ScrollView>().at(0)->childAt(1));
    player.wait(500ms);
    EXPECT_NE(player.texts(), before) << "the carousel turns to another secretary";
    player.tap(player.named("start"));
    EXPECT_TRUE(player.inGameWorld());
}

TEST_P(RolesOnAScreen, ARoleIsChosenOnAWholeList) {
    logIn(LoginScript::merged);
    // Choose a character, Chief Secretary, All
    EXPECT_THAT(faults({tr("select_role"), tr("current_roles_first_sec"), tr("all_roles")}), IsEmpty());
    galleryShot(shot("choose-role"));
    player.tap(GetParam().language == Language::English ? "Blake" : "白鹏");  // the second role
    player.sent();
    player.tap(player.named("start"));
    EXPECT_EQ(player.sent().at(0), (Frame{1012, hexBytes("00000000 000003EA")}));
    EXPECT_TRUE(player.inGameWorld());
}

/// The phones' trees are upright; the tablet's tree runs in any window.
std::vector<Screen> screens() {
    std::vector<Screen> all;
    for (const Language language : {Language::English, Language::Chinese}) {
        for (const char* phone : {"android", "iphone"}) {
            for (const Size size : {Size{540, 960}, Size{768, 1024}}) all.push_back({phone, size, language});
        }
        for (const char* tablet : {"ipad", "web"}) {
            for (const Size size : {Size{540, 960}, Size{960, 540}, Size{1000, 600}, Size{1280, 720}, Size{768, 1024}})
                all.push_back({tablet, size, language});
        }
    }
    return all;
}

std::string nameOf(const testing::TestParamInfo<Screen>& info) {
    const Screen& screen = info.param;
    return fmt::format("{}_{}x{}_{}", screen.platform, screen.size.width, screen.size.height,
                       screen.language == Language::English ? "en" : "cn");
}

INSTANTIATE_TEST_SUITE_P(, LoginOnAScreen, ValuesIn(screens()), nameOf);
INSTANTIATE_TEST_SUITE_P(, RolesOnAScreen, ValuesIn(screens()), nameOf);

}  // namespace
