#include "components/Button.h"
#include "model/TuiTuModelLocator.h"
#include "net/message/s2c/MissionGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/BattleEvents.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/WebGallery.h"
#include "view/campaign/GuanQiaSlipContent.h"
#include "view/campaign/MapPoint.h"
#include "view/campaign/MissionMap.h"
#include "view/campaign/MissionMapFace.h"
#include "view/campaign/StagePlan.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/Doors.h"

namespace {

using testing::IsEmpty;

class CampaignGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    void shot(const std::string& name) {
        galleryShot(player.shotName("campaign-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
    }
    MissionMapBase& open(int function) {
        openFunction(player, function);
        openFunctionOnAnyTree(player, function);
        player.wait(2s);
        return *player.all<MissionMapFaceBase>().at(0)->map();
    }
    /// Walks to the stage, wins it and comes back to the map.
    void win(MissionMapBase& map, int stage) {
        player.tapAt(map.mapPoints.at(std::size_t(stage))
                         ->localToGlobal(GameConfig::isPhone() ? StagePlan::phone::stand : StagePlan::tablet::stand));
        player.wait(4s);
        player.tap(map.startBar.get());
        player.wait(500ms);
        MaskLoading::hide(MaskLoadingType::BATTLE_GET_REPORT_PROGRESS);
        Doors::home();
        player.wait(500ms);
        open(MainFuncButtonType::MISSION_MAP);
    }

    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, CampaignGallery, bothTreesAndLanguages);
INSTANTIATE_TEST_SUITE_P(Web, CampaignGallery, webTreeAndLanguages);

TEST_P(CampaignGallery, Maps) {
    MissionMapBase& map = open(MainFuncButtonType::MISSION_MAP);
    shot("map");
    // Drops of long names in the colours of every quality, the dark green and red among them.
    GuanQiaSlipContentBase* pane = player.all<MissionMapFaceBase>().at(0)->slipContent();
    std::vector<DropItemInfo> drops;
    for (const s16 quality : {2, 6, 4, 3, 1, 5, 7})
        drops.push_back({"Golden Business Card", 1, quality, std::to_string(500 + quality), 9500 + quality, ""});
    MissionEnemyInfoData details;
    details.enemyDes = "Win Tea House over to your company's side.";
    pane->setData(details, drops);
    player.wait(500ms);
    shot("drops-long");
    player.tap(player.all<MissionMapFaceBase>().at(0)->backBtn.get());
    MissionMapBase& elite = open(MainFuncButtonType::JINGYING_MAP);
    shot("elite");
    // A short map between two others, the last of which is not yet built.
    std::vector<MissionEnemyInfoData> stages = elite.stages();
    stages.resize(2);
    player.receive(gc::GC_ENTER_MISSION_STAGE{
        .stage = *TuiTuModelLocator::getInstance()->currentMapData,
        .stagesBefore = {{.stateId = 49, .name = "Elite Harbour", .opened = 1, .missionType = 1}},
        .enemies = stages});
    player.wait(1s);
    shot("elite-short");
    // Names of twenty letters, of the stages and of the ways to the maps on either side.
    stages = elite.stages();
    for (MissionEnemyInfoData& stage : stages) stage.enemyName = "Abcdefghijklmnopqrst";
    player.receive(gc::GC_ENTER_MISSION_STAGE{
        .stage = *TuiTuModelLocator::getInstance()->currentMapData,
        .stagesBefore = {{.stateId = 49, .name = "Abcdefghijklmnopqrst", .opened = 1, .missionType = 1}},
        .stagesAfter = {{.stateId = 51, .name = "Abcdefghijklmnopqrst", .opened = 1, .missionType = 1}},
        .enemies = stages});
    player.wait(1s);
    shot("elite-long");
    if (GameConfig::isWeb()) return;  // the way on to the next map is the phone's
    player.tap(player.all<MissionMapFaceBase>().at(0)->backBtn.get());
    open(MainFuncButtonType::MISSION_MAP);
    win(map, 4);
    win(map, 5);
    shot("finished");  // on the phone, the way on to the next map
}

}  // namespace
