#include <string>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "net/message/s2c/CleanmissionGCMessage.h"
#include "platform/Utf.h"
#include "platform/text/TextField.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Hud.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "view/campaign/MissionMap.h"
#include "view/campaign/MissionMapFace.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/RowList.h"
#include "view/continuousbattle/ContinuousBattlePanel.h"
#include "view/continuousbattle/HookDetailItem.h"

namespace {

using testing::IsEmpty;

class ContinuousBattleGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    void shot(const std::string& name) {
        galleryShot(player.shotName("continuousbattle-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
    }
    ContinuousBattlePanelBase& window() { return *player.all<ContinuousBattlePanelBase>().at(0); }

    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, ContinuousBattleGallery, bothTreesAndLanguages);

TEST_P(ContinuousBattleGallery, SweepSetUpRunAndEnd) {
    openFunction(player, MainFuncButtonType::JINGYING_MAP);
    tapFunction(player, MainFuncButtonType::JINGYING_MAP);
    player.wait(1s);
    player.tap(player.server().text("Sweep", "扫荡"));
    player.wait(500ms);
    shot("sweep");
    player.tap(window().closeBtn.get());
    Doors::home();
    player.wait(500ms);

    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    player.tap(player.all<MissionMapFaceBase>().at(0)->map()->saoDangBar.get());
    player.wait(500ms);
    shot("setup");

    window().autoSell->setSelected(true);
    player.tap(window().startButton.get());
    player.wait(100s);  // four rounds have ended, the third with a blessing; the second and the fourth won a drop
    shot("running");

    player.tap(window().finishButton.get());
    player.wait(500ms);
    shot("ended");
}

/// Start, Stop and Finish label themselves as the widget does, whole on one line; the phone's in white, as its window
/// gives them.
TEST_P(ContinuousBattleGallery, TheButtonsTakeTheWidgetsLabel) {
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    player.tap(player.all<MissionMapFaceBase>().at(0)->map()->saoDangBar.get());
    player.wait(500ms);
    const std::string buttonLook = GameConfig::isPhone() ? "24 0xFFFFFF bold" : defaultButtonLook();
    EXPECT_EQ(drawnLook(window().startButton.get()), buttonLook) << "Start";
    // The check boxes at the box's own size where they hold their boxes, in white on the dark.
    const auto labelOf = [](const CheckBox* box) -> const TextField* {
        for (const Node* child : box->children()) {
            if (const auto* label = dynamic_cast<const TextField*>(child)) return label;
        }
        return nullptr;
    };
    const std::string checkLook = GameConfig::isPhone() ? "24 0xFFFFFF" : "13 0xFFFFFF";
    EXPECT_EQ(drawnLook(labelOf(window().allStrength.get())), checkLook) << "Use all strength";
    EXPECT_EQ(drawnLook(labelOf(window().autoSell.get())), checkLook) << "Auto-sell";
    // Bold but for the buttons: the title alone.
    EXPECT_EQ(boldTexts(&window()).size(), 1u) << (boldTexts(&window()).empty() ? "" : boldTexts(&window()).back());
    player.tap(window().startButton.get());
    player.wait(1s);
    EXPECT_EQ(drawnLook(window().stopButton.get()), buttonLook) << "Stop";
    EXPECT_EQ(drawnLook(window().finishButton.get()), buttonLook) << "Finish";
}

/// The tips, which their window shows before a first run, take the plain field's size, which holds them within the
/// log's box; white, as the field's black does not read on the box's dark ground.
TEST_P(ContinuousBattleGallery, TheTipsWriteAtThePlainFieldsSizeWithinTheLogsBox) {
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    player.tap(player.all<MissionMapFaceBase>().at(0)->map()->saoDangBar.get());
    player.wait(500ms);
    const TextField& tips = *window().tips;
    ASSERT_TRUE(tips.visible());
    EXPECT_EQ(drawnLook(&tips), "32 0xFFFFFF at 1.00 on lines");
    const double logHeight = GameConfig::isPhone() ? 224 : 320;
    EXPECT_LE(tips.y() + tips.textHeight(), window().logRows->y() + logHeight) << tips.text();
    EXPECT_LE(tips.textWidth(), tips.width()) << tips.text();
}

/// While a run goes on, the rounds left take the plain field's size, which holds a two-figure count before the
/// buttons; white, as on the tips' box.
TEST_P(ContinuousBattleGallery, TheRoundsLeftWriteAtThePlainFieldsSize) {
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    player.tap(player.all<MissionMapFaceBase>().at(0)->map()->saoDangBar.get());
    player.wait(500ms);
    player.tap(window().startButton.get());
    player.wait(1s);
    player.receive(gc::GC_DOING_CLEAN_MISSION_DLG{
        .kind = 1, .stageName = "Tea House", .timeLeft = 60000, .roundsLeft = 99, .nextStageIndex = 0});
    player.wait(100ms);
    const TextField& rounds = *window().roundsLeft;
    ASSERT_TRUE(rounds.visible());
    const auto count = rounds.text().find("99");
    ASSERT_NE(count, std::string::npos) << rounds.text();
    EXPECT_EQ(drawnLook(&rounds), "32 0xFFFFFF");
    const TextFormat& figure = rounds.formatAt(int(Utf::toUtf16(rounds.text().substr(0, count)).size()));
    EXPECT_EQ(fmt::format("{:g} {:06x} {}", figure.size, figure.color, figure.bold),
              GameConfig::isPhone() ? "32 33ff00 false" : "32 33ff00 true")
        << "the count in its words' own green, and bold on the tablet";
    EXPECT_LE(rounds.textWidth(), rounds.width()) << rounds.text();
    EXPECT_LE(rounds.y() + rounds.textHeight(), window().stopButton->y()) << rounds.text();
}

}  // namespace
