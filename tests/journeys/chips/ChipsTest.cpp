#include "components/TapBar.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Hud.h"
#include "view/chips/ChipFace.h"
#include "view/chips/WebChipPanel.h"
#include "view/common/frame/PanelManager.h"

namespace {

using testing::IsEmpty;

/// A player at the chip screen of the running tree.
struct Chipper {
    explicit Chipper(const std::string& platform, Language language = Language::English)
        : player(enterGame(platform, language)) {}

    /// Gives what it sent.
    std::vector<Frame> open() {
        player.sent();
        tapFunction(player, MainFuncButtonType::CHIP_INFO);
        player.wait(600ms);
        return player.sent();
    }
    ChipTabs* tabs() const {
        if (GameConfig::isPhone()) return player.all<ChipFace>().at(0)->tabs();
        return player.all<WebChipPanel>().at(0)->tabs();
    }
    void tab(int index) {
        player.tap(tabs()->tapBar()->itemList().at(std::size_t(index)));
        player.wait(300ms);
    }

    Player player;
};

struct ChipsGallery : testing::TestWithParam<TreeAndLanguage>, Chipper {
    ChipsGallery() : Chipper(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

    void shoot(const std::string& screen) {
        player.wait(300ms);
        galleryShot(player.shotName("chips-" + screen));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << screen;
    }
};

TEST_P(ChipsGallery, Screens) {
    open();
    shoot("inlay");
    tab(ChipTabs::synthTab);
    shoot("synth");
    tab(ChipTabs::convertTab);
    shoot("convert");
}

INSTANTIATE_TEST_SUITE_P(, ChipsGallery, bothTreesAndLanguages);

}  // namespace
