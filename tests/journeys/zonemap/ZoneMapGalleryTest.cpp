/*
 * Walks one player through the district map, its lot windows and the world map, taking a named
 * picture at each stop and checking that no text is clipped there. The steps form one chain: each
 * starts from the screen the step before left open, so moving or dropping one changes what later
 * pictures show. The first pictures use the data that the game's own requests bring; the test then
 * pushes messages with long names, large numbers and many pages to strain the same layouts. The
 * world map part splits by device, since the phone turns pages by swipes and the others by a
 * button.
 */
#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/s2c/DistrictGCMessage.h"
#include "net/message/s2c/SceneGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/maps/ZoneMap.h"
#include "view/zonemap/WebWorldMap.h"
#include "view/zonemap/WebWorldMapFace.h"
#include "view/zonemap/WorldMapFace.h"
#include "view/zonemap/ZoneMapFace.h"

namespace {

using testing::IsEmpty;

const std::string longName = "Maximilian Grunewald";  // 20 characters

class ZoneMapGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    // Every picture is also a check: a clipped text fails the test but does not stop it, so the
    // later pictures are still taken.
    void shot(const std::string& name) {
        galleryShot(player.shotName("zonemap-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
    }
    void closeWindow(PanelType key) {
        player.tap(ScreenProbe::panelToRead(key)->closeBtn.get());
        player.wait(300ms);
    }
    ZoneMapFaceBase& face() const { return *ScreenProbe::face<ZoneMapFaceBase>(FaceType::FACE_ZONE_MAP); }

    // The parameter holds a tree and a language, which std::apply unpacks into the arguments of
    // enterGame.
    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, ZoneMapGallery, bothTreesAndLanguages);

TEST_P(ZoneMapGallery, DistrictsLotsAndTheWorld) {
    openFunction(player, MainFuncButtonType::ZONE_MAP);
    tapFunction(player, MainFuncButtonType::ZONE_MAP);
    player.wait(1s);
    shot("district");
    const Rect back = face().backBtn->stageBounds();
    EXPECT_LE(back.bottom(), StageManager::stageHeight()) << "the screen's edge cuts the back button";
    player.tap(face().map()->point(4));  // protected
    player.wait(1s);
    shot("lot");
    closeWindow(PanelType::PANEL_ZONE_POINT);
    player.tap(face().map()->point(5));  // the player's own
    player.wait(500ms);
    shot("own-lot");

    // Long names, a large bonus and many pages.
    std::vector<CityInfoData> lots;
    // Odd places are free lots with a ten-digit bonus, even ones are held under the long name.
    // Place 2 gets holder id 902 and photo 3; place 10 wraps round to photo 1, so photos stay
    // within 1 to 10.
    for (int pos = 1; pos <= 16; ++pos) {
        lots.push_back(
            pos % 2 ? CityInfoData{.isSpace = 1, .pos = pos, .incomeRate = 1234567890}
                    : CityInfoData{
                          .humanUUId = Long(u64(900 + pos)), .humanName = longName, .photo = pos % 10 + 1, .pos = pos});
    }
    player.receive(gc::GC_SHOW_DISTRICT{
        .sceneId = 9, .name = "Greater Silicon Valley", .page = 120, .pageCount = 9999, .lots = lots});
    player.receive(gc::GC_DISTRICT_UPDATE_LOG{
        {longName + " seized a lot in the Greater Silicon Valley District.", longName + " gave up a lot."}});
    // The window of the player's own lot was not closed, so this data arrives while it is open.
    player.receive(
        gc::GC_SHOW_CITY_DLG{.holderName = longName,
                             .logo = "3",
                             .leaveWord = std::string(80, 'W'),
                             .pos = 2,
                             .protectionTime = 3599000,
                             .incomeRate = 1234567890,
                             .functions = {{.title = "Seize", .typeId = 102, .index = 1, .isAvailable = 1},
                                           {.title = "Visit", .typeId = 103, .index = 2, .isAvailable = 1}}});
    player.wait(1s);
    shot("long-lot");
    closeWindow(PanelType::PANEL_ZONE_POINT);
    shot("long-district");

    player.tap(face().worldMapButton.get());
    player.wait(1s);
    shot("world");
    if (GameConfig::isPhone()) {
        // The pages turn in a loop, and the third turn comes back to the first.
        for (const std::string page : {"world-2", "world-3", ""}) {
            player.swipe({500, 500}, {100, 500});
            player.wait(800ms);
            if (!page.empty()) shot(page);
        }
        // Three turns have brought the first page back, so list 0 is the one on screen.
        player.tap(static_cast<Node*>(player.all<WorldMapFace>().at(0)->mapList().at(0)->point(0)));
    } else {
        // Looked up by text id, because the label differs with the language of the run.
        player.tap(tr(10304));  // New Area
        player.wait(800ms);
        shot("world-2");
        player.tap(tr(10304));
        player.wait(800ms);
        shot("world-3");
        const TextField* name = player.all<WebWorldMapFace>().at(0)->map()->pointArr().at(2)->nameText();
        player.tapAt(name->localToGlobal({name->width() / 2, -30}));  // the city drawn over its name
    }
    player.wait(800ms);
    shot("city");
}

}  // namespace
