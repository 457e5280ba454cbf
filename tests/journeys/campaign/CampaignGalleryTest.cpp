#include "components/Button.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/campaign/MissionMapFace.h"

namespace {

using testing::IsEmpty;

class CampaignGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, CampaignGallery, bothTreesAndLanguages);

TEST_P(CampaignGallery, Maps) {
    Player player = std::apply(enterGame, GetParam());
    const auto shot = [&](const std::string& name) {
        galleryShot(player.shotName("campaign-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
    };
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(2s);
    shot("map");
    player.tap(player.all<MissionMapFaceBase>().at(0)->backBtn.get());
    tapFunction(player, MainFuncButtonType::JINGYING_MAP);
    player.wait(2s);
    shot("elite");
}

}  // namespace
