#include "bridge/login/ShareObjectManager.h"
#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/text/InputField.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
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

/// Plays every page of the login scene, and asks of each that it lie whole on the screen and be usable.
class LoginOnAScreen : public testing::TestWithParam<Screen> {
protected:
    /// What is wrong with the page that is shown: what lies off the screen, what covers a control, an input that lies
    /// outside its frame or takes no typing.
    std::vector<std::string> faults(bool typing = false) {
        const Rect screen{0, 0, StageManager::stageWidth(), StageManager::stageHeight()};
        std::vector<std::string> found;
        for (const LoginPage* page : player.all<LoginPage>()) {
            for (const auto& part : page->children()) {
                const Rect place = part->stageBounds();
                const bool across = place.x <= screen.x && place.right() >= screen.right();  // as a band may run
                if (part->visible() && !place.empty() && !across && !within(place, screen))
                    found.push_back("cut off: " + describe(place));
            }
        }
        std::vector<const Node*> controls;
        for (const Button* button : player.all<Button>()) controls.push_back(button);
        const auto inputs = player.all<InputField>();
        controls.insert(controls.end(), inputs.begin(), inputs.end());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Node* control = controls[i];
            const Rect place = control->stageBounds();
            const std::string name = describe(place);
            if (!within(place, screen)) found.push_back("off the screen: " + name);
            const auto* over = Stage::instance()->nodeAt(place.center());
            const auto* sprite = dynamic_cast<const Sprite*>(control);
            if (over != control && !(sprite && contains(sprite, over))) found.push_back("covered: " + name);
            for (std::size_t j = 0; j < i; ++j) {
                if (place.intersects(controls[j]->stageBounds())) found.push_back("overlapping: " + name);
            }
        }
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

INSTANTIATE_TEST_SUITE_P(, LoginOnAScreen, ValuesIn(screens()), [](const auto& info) {
    const Screen& screen = info.param;
    return fmt::format("{}_{}x{}_{}", screen.platform, screen.size.width, screen.size.height,
                       screen.language == Language::English ? "en" : "cn");
});

}  // namespace
