/*
 * Checks a contest reward button on both platforms: when it glows, what a tap sends, and what a
 * derived reward can override. The helper present builds the class that fits the running platform
 * and puts it on the stage, so FrameBench has to be constructed for that platform first.
 */
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/Tree.h"
#include "view/common/FrameBench.h"
#include "view/contest/CeoBattleRankPresent.h"

namespace {

/// A reward that keeps the picture of its base but hides the caption and asks for nothing.
template <class Base>
class Quiet final : public Base {
    bool getVisible() const override { return false; }
    void tapItem(Event&) override {}
};

struct Presents : testing::TestWithParam<std::string>, FrameBench {
    Presents() : FrameBench(GetParam()) {}

    template <class Phone, class Web>
    static Ref<CeoBattlePresentBase> forTree() {
        // The phone and web classes share just a base, and the choice falls at run time because
        // the platform is a test parameter.
        if (GameConfig::isPhone()) return make<Phone>();
        return make<Web>();
    }

    Ref<CeoBattlePresentBase> present(bool quiet = false) {
        const auto made = quiet ? forTree<Quiet<CeoBattlePresent>, Quiet<WebCeoBattlePresent>>()
                                : forTree<CeoBattleRankPresent, WebCeoBattleRankPresent>();
        Stage::instance()->addChild(made);
        made->setPosition({300, 300});
        return made;
    }
};
INSTANTIATE_TEST_SUITE_P(, Presents, testing::Values("android", "ipad"), [](const auto& info) { return info.param; });

TEST_P(Presents, TheGlowWaitsForItsStripAndEachTapAsksAgain) {
    const auto button = present();
    button->show();
    // The strip has not arrived yet. Once it has, hiding and showing again brings the glow back
    // without a wait, as the last checks confirm.
    EXPECT_FALSE(button->glowing());
    wait(500ms);
    EXPECT_TRUE(button->glowing());
    EXPECT_TRUE(sees("Collect"));
    tap(button.get());
    wait(600ms);
    tap(button.get());
    EXPECT_EQ(sent(), frames({{10024, ""}, {10024, ""}}));
    button->hide();
    EXPECT_FALSE(button->glowing());
    button->show();
    EXPECT_TRUE(button->glowing());
    EXPECT_EQ(button->isEventTerminator(), GameConfig::isPhone());
}

TEST_P(Presents, ADerivedRewardHidesTheCaptionAndOwnsTheTap) {
    const auto button = present(true);
    EXPECT_FALSE(sees("Collect"));
    tap(button.get());
    EXPECT_TRUE(sent().empty());
}

}  // namespace
