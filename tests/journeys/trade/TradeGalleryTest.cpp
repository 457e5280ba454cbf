/*
 * Takes pictures of the trade map and of a centre's window by tree and language, first with the
 * server's own data and then with long names and large numbers, and checks at each picture that no
 * text is clipped. One test walks the screens in a fixed order. The open map and window carry over
 * from step to step, so moving or removing a step changes the pictures after it.
 */
#include "components/Button.h"
#include "net/message/s2c/SilveroreGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/StageManager.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/maps/ZoneMap.h"
#include "view/trade/TradeDisputesFace.h"
#include "view/trade/TradePointPanel.h"

namespace {

using testing::IsEmpty;

const std::string longName = "Maximilian Grunewald";  // 20 characters

class TradeGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    // The check does not end the test, so after a clipped text the later screens are still shot.
    void shot(const std::string& name) {
        galleryShot(player.shotName("trade-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
    }
    TradeDisputesFaceBase& face() const { return *ScreenProbe::face<TradeDisputesFaceBase>(FaceType::FACE_TRADE_MAP); }

    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, TradeGallery, bothTreesAndLanguages);

TEST_P(TradeGallery, CentresAndTheirWindows) {
    openFunction(player, MainFuncButtonType::TRADEDISPUTE);
    tapFunction(player, MainFuncButtonType::TRADEDISPUTE);
    player.wait(1s);
    shot("map");
    const Rect back = face().backBtn->stageBounds();
    EXPECT_LE(back.bottom(), StageManager::stageHeight()) << "the screen's edge cuts the back button";
    player.tap(face().map()->point(1));
    player.wait(1s);
    shot("attack");
    {
        // The occupier's level stays whole on a line, however its name wraps: "Lv." never stands apart from "13".
        const TextField& occupy = *ScreenProbe::panel<TradePointPanelBase>(PanelType::PANEL_TRADE_INFO)->occupyLine();
        const std::string text = occupy.text();
        // Counts the bytes that begin a character, as UTF-8 continuation bytes have 10 as their
        // top bits. An "é", C3 A9, counts once: C3 & C0 is C0, but A9 & C0 is 80.
        const auto units = [&](std::size_t bytes) {  // UTF-16 units before that byte; all these signs are in the BMP
            return int(std::ranges::count_if(text.substr(0, bytes), [](char c) { return (c & 0xC0) != 0x80; }));
        };
        // The text ends in the level's digits, so its last byte is a whole character. For an empty
        // text size() - 1 would wrap round, but the assertion below stops the test first, as "Lv."
        // is not found.
        const std::size_t level = text.find("Lv."), last = text.size() - 1;
        ASSERT_NE(level, std::string::npos) << text;
        EXPECT_EQ(occupy.rangeBounds(units(level), units(level) + 1).y,
                  occupy.rangeBounds(units(last), units(last) + 1).y)
            << text;
    }
    player.tap(ScreenProbe::panelToRead(PanelType::PANEL_TRADE_INFO)->closeBtn.get());
    player.wait(300ms);
    player.tap(face().map()->point(3));  // the player's own, under a rush harvest
    player.wait(1s);
    shot("own");

    std::vector<SilveroreInfoData> centres;
    // Slots 5, 10 and 15 are the player's own and 3, 6, 9, 12 and 15 are rushing, so slot 15 has
    // both at once.
    for (int slot = 1; slot <= 16; ++slot) {
        centres.push_back({.silveroreIndex = s16(slot),
                           .isMine = s8(slot % 5 == 0),
                           .isRushing = s8(slot % 3 == 0),
                           .humanName = longName,
                           .silveroreImage = "tower",
                           .canShowHumanName = 1});
    }
    player.receive(gc::GC_SHOW_SILVERORE_LIST{
        .sceneId = 9, .title = "Greater Silicon Valley", .page = 120, .pageCount = 9999, .centres = centres});
    player.tap(ScreenProbe::panelToRead(PanelType::PANEL_TRADE_INFO)->closeBtn.get());
    player.swipe({600, 600}, {100, 600});  // the east of the phone's map
    player.wait(1s);
    shot("long-map");
    player.receive(gc::GC_SHOW_SILVERORE_DLG{
        .sceneId = 9,
        .page = 120,
        .silveroreIndex = 16,
        .output = 32000,
        .timeLeft = 2000000000,
        .occupierName = longName,
        .occupierLevel = 999,
        .icon = "tower",
        .hint = "Occupy this business center to earn a great deal of gold every hour of the day",
        .buttons = {{.title = "Rush", .isAvailable = 0, .desc = "Harvest twice as fast"}, {.title = "Give Up"}}});
    // The time left is first written after a second, so a shorter wait would picture the window
    // without it.
    player.wait(1200ms);
    shot("long-centre");
}

}  // namespace
