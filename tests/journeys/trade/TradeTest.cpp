/*
 * Drives the trade map, a centre's window and the way back from a trade battle as a simulated
 * player, in both trees, and compares requests down to their bytes. A test opens the map, taps a
 * centre, which asks the server for its window, and goes on through the window's buttons or
 * through messages handed to receive(). Requests are built from the scene and page of the last
 * list received, so the order of the lists matters. sent() and sentIds() empty the list they
 * return, which is why a bare sent() often stands just before the tap being checked.
 */
#include <algorithm>

#include "components/Button.h"
#include "net/MessageType.h"
#include "net/message/s2c/SilveroreGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/StageManager.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/ButtonLabels.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/ShownNames.h"
#include "view/battle/BattleResultPanel.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/maps/ZoneMap.h"
#include "view/common/maps/ZonePageNav.h"
#include "view/common/prompts/InfoSurePanel.h"
#include "view/trade/TradeDisputesFace.h"
#include "view/trade/TradePointPanel.h"

namespace {

using testing::IsEmpty;
using Action = TradePointPanelBase::Action;

FaceType shownFace() { return FaceManager::getInstance()->currentShowFaceType(); }

class Trade : public testing::TestWithParam<std::string> {
protected:
    TradeDisputesFaceBase& face() const { return *ScreenProbe::face<TradeDisputesFaceBase>(FaceType::FACE_TRADE_MAP); }
    TradePointPanelBase& panel() const { return *ScreenProbe::panel<TradePointPanelBase>(PanelType::PANEL_TRADE_INFO); }
    void openTrade() {
        openFunction(player, MainFuncButtonType::TRADEDISPUTE);
        tapFunction(player, MainFuncButtonType::TRADEDISPUTE);
        player.wait(600ms);
    }
    // at(0) throws when no question is up, which fails the test at that point.
    InfoSurePanelBase* prompt() const { return player.all<InfoSurePanelBase>().at(0); }
    // The wait lets the server's answer fill the window, so a message handed to receive()
    // afterwards replaces that answer and is not overwritten by it.
    void tapCentre(int slot) {
        player.tap(face().map()->point(slot));
        player.wait(300ms);
    }

    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, Trade, bothTrees);

TEST_P(Trade, TheTradeButtonDrawsTheServersPageAndPagesOnWithItsScene) {
    openTrade();
    EXPECT_EQ(shownFace(), FaceType::FACE_TRADE_MAP);
    // Opening may send other messages too, hence Contains. Both numbers are 0, as no list has
    // given a scene or page yet.
    EXPECT_THAT(player.sent(), testing::Contains(frames({{6201, "00000000 00000000"}}).at(0)));
    EXPECT_TRUE(player.sees("Business Centres 1"));
    EXPECT_TRUE(player.sees("(More revenu)"));
    EXPECT_TRUE(face().map()->point(4)->ownMarked());
    EXPECT_TRUE(face().map()->point(3)->ownMarked());
    EXPECT_FALSE(face().map()->point(1)->ownMarked());
    EXPECT_EQ(face().pageNav()->currentPage(), 1);

    // Names that the server hides are left out, and a later page removes the notice of the rush.
    player.receive(gc::GC_SHOW_SILVERORE_LIST{
        .sceneId = 40,
        .title = "Harbour Centres",
        .page = 3,
        .pageCount = 5,
        .centres = {{.silveroreIndex = 3, .humanName = "Hidden Hal", .silveroreImage = "bank"},
                    {.silveroreIndex = 5, .humanName = "Shown Sam", .silveroreImage = "../../x", .canShowHumanName = 1},
                    {.silveroreIndex = 0, .humanName = "Nowhere"}}});
    EXPECT_FALSE(player.sees("Hidden Hal"));
    EXPECT_TRUE(player.sees("Shown Sam"));
    EXPECT_FALSE(player.sees("(More revenu)"));
    // Slot 3 was the player's on the page before. This list does not set isMine for it, so the
    // mark has to go.
    EXPECT_FALSE(face().map()->point(3)->ownMarked());
    player.sent();
    player.tap(face().pageNav()->leftArrow());
    // 0x28 is the scene, 40, and the page asked for is one below the 3 just shown.
    EXPECT_EQ(player.sent(), frames({{6201, "00000028 00000002"}}));
    player.wait(600ms);
    tapCentre(5);
    // 0x20 is 32: the scene now comes from the server's answer for page 2 and no longer from the
    // 40 given by hand above.
    EXPECT_EQ(player.sent(), frames({{6203, "00000020 0002 0005"}}));
}

/// The holders' names on the map's centres and in a centre's window read as names do: no smaller than `readableScale`
/// of their size, inside their boxes, and a long one cut in its middle.
TEST_P(Trade, TheHoldersNamesReadAsNamesOnTheMapAndInTheWindow) {
    openTrade();
    for (const std::string& name : longNames) {
        // The same name goes to slots 1 to 16, so a box that is too narrow at one place on the map
        // cannot go unnoticed.
        std::vector<SilveroreInfoData> centres;
        for (int slot = 1; slot <= 16; ++slot)
            centres.push_back({.silveroreIndex = s16(slot), .humanName = name, .canShowHumanName = 1});
        player.receive(gc::GC_SHOW_SILVERORE_LIST{.sceneId = 31, .page = 0, .pageCount = 1, .centres = centres});
        EXPECT_THAT(unreadableName(player, name), IsEmpty()) << "on the map";
        tapCentre(2);
        // Comes after the answer to the tap and puts the long name into the window that is already
        // open.
        player.receive(gc::GC_SHOW_SILVERORE_DLG{
            .sceneId = 31, .page = 0, .silveroreIndex = 2, .occupierName = name, .occupierLevel = 999});
        player.wait(300ms);
        ASSERT_TRUE(panel().inShow());
        EXPECT_THAT(unreadableName(player, name), IsEmpty()) << "in the window";
        // Closed so that the next name is checked on the map without the window in front of it.
        player.tap(panel().closeBtn.get());
        player.wait(300ms);
    }
}

/// The centre's window has no look of its own: its holder (centred under the building), captions, values and tip are
/// plain fields in black, the tip left-aligned; none runs out of its box.
TEST_P(Trade, TheCentresWindowStandsPlainInBlack) {
    openTrade();
    tapCentre(2);
    player.receive(gc::GC_SHOW_SILVERORE_DLG{.sceneId = 31,
                                             .page = 0,
                                             .silveroreIndex = 2,
                                             .output = 32767,
                                             .timeLeft = 3600000,
                                             .occupierName = "Alex",
                                             .occupierLevel = 22,
                                             .hint = "Occupy this business center to earn gold"});
    // The time stays blank until a second has passed; without this wait its empty text would stop
    // the test below.
    player.wait(1100ms);
    ASSERT_TRUE(panel().inShow());
    std::vector<const TextField*> fields{panel().holderName(), panel().outputLine(), panel().timeLine(),
                                         panel().occupyLine(), panel().tipLine()};
    const std::vector<TextField*> shown = player.all<TextField>();
    // The captions are found by their text, which ends in either an ASCII or a full-width colon.
    for (const std::string caption : {"Output", "Time", "Occupy"}) {
        const auto found = std::ranges::find_if(shown, [&](const TextField* field) {
            return field->text() == caption + ":" || field->text() == caption + "：";
        });
        // Stops the test before the end iterator could be dereferenced.
        ASSERT_NE(found, shown.end()) << caption;
        fields.push_back(*found);
    }
    for (const TextField* field : fields) {
        ASSERT_FALSE(field->text().empty());
        EXPECT_EQ(field->formatAt(0).color, 0x000000u) << field->text();
        EXPECT_FALSE(field->formatAt(0).bold) << field->text();
        EXPECT_TRUE(field->filters().empty()) << field->text();
        EXPECT_FALSE(field->overflows()) << field->text();
    }
    EXPECT_EQ(panel().holderName()->defaultFormat().align, Align::Center);
    EXPECT_EQ(panel().tipLine()->defaultFormat().align, Align::Left);
}

/// The scene's name titles the map as the district's does: white and centred, not bold, at the text field's own 32 on
/// the phone and at 18 on the tablet's narrower plate.
TEST_P(Trade, TheTitleIsWhiteAndCentredAtTheTextsOwnSizeWhereItsPlateHoldsIt) {
    openTrade();
    player.receive(
        gc::GC_SHOW_SILVERORE_LIST{.sceneId = 40, .title = "Greater Silicon Valley", .page = 1, .pageCount = 2});
    const TextField& title = *face().titleText();
    EXPECT_EQ(title.text(), "Greater Silicon Valley");
    EXPECT_EQ(title.formatAt(0).size, GameConfig::isPhone() ? 32 : 18);
    EXPECT_EQ(title.formatAt(0).color, 0xFFFFFFu);
    EXPECT_FALSE(title.formatAt(0).bold);
    EXPECT_EQ(title.defaultFormat().align, Align::Center);
    EXPECT_FALSE(title.overflows());
}

TEST_P(Trade, AnotherPlayersCentreIsAttacked) {
    openTrade();
    player.sent();
    tapCentre(1);
    // Scene 31 (0x1F) in four bytes, then page 1 and slot 1 in two bytes each.
    EXPECT_EQ(player.sent(), frames({{6203, "0000001F 0001 0001"}}));
    ASSERT_TRUE(panel().inShow());
    EXPECT_EQ(panel().outputLine()->text(), "135");
    EXPECT_EQ(panel().timeLine()->text(), "");
    EXPECT_TRUE(panel().button(Action::ATTACK)->visible());
    EXPECT_FALSE(panel().button(Action::GIVE_UP)->visible());
    player.tap("Attack");
    // The attack carries page and slot alone, without the scene that the request for the window
    // has.
    EXPECT_EQ(player.sent(), frames({{6205, "0001 0001"}}));
    EXPECT_FALSE(panel().inShow());
}

TEST_P(Trade, AnOwnCentreRushesOrIsGivenUpAfterAQuestion) {
    openTrade();
    tapCentre(3);  // already rushing
    // U+2060 is a word joiner: it has no width and forbids a line break between "Lv." and the
    // number.
    EXPECT_EQ(panel().occupyLine()->text(), "Alex Lv.\u206019");
    EXPECT_FALSE(panel().button(Action::RUSH_HARVEST)->enable());
    EXPECT_FALSE(panel().button(Action::ATTACK)->visible());
    player.wait(1s);
    // tapCentre's 300 ms and the second above make 1.3 s, which is one tick: 3600 - 1 leaves 3599
    // seconds.
    EXPECT_EQ(panel().timeLine()->text(), "00:59:59");

    player.sent();
    player.tap("Give Up");
    EXPECT_FALSE(panel().inShow());
    ASSERT_TRUE(player.sees("Really want to quit this center?"));
    // The window has closed before the question is answered, and turning the question down must
    // send nothing.
    player.tap(prompt()->cancelButton.get());
    EXPECT_THAT(player.sent(), IsEmpty());

    // Slot 4 is the player's too but is not rushing yet, so its button can be pressed.
    tapCentre(4);
    ASSERT_TRUE(panel().button(Action::RUSH_HARVEST)->enable());
    player.sent();
    player.tap("Rush");
    EXPECT_EQ(player.sent(), frames({{6207, "0001 0004"}}));
    EXPECT_FALSE(panel().inShow());
    player.wait(600ms);
    EXPECT_TRUE(player.sees("(More revenu)"));

    // Rush closed the window, so it is opened again to try Give Up with a yes.
    tapCentre(4);
    player.sent();
    player.tap("Give Up");
    player.tap(prompt()->okButton.get());
    EXPECT_EQ(player.sent(), frames({{6206, "0001 0004"}}));
}

TEST_P(Trade, AClosedWindowsTimeStopsTickingAndAChangeOfRoleForgetsIt) {
    openTrade();
    tapCentre(3);  // an hour left
    EXPECT_EQ(panel().timeLine()->text(), "");
    player.wait(1s);
    ASSERT_EQ(panel().timeLine()->text(), "00:59:59");
    player.tap(panel().closeBtn.get());
    // Ten more ticks would bring a running clock to 00:59:49.
    player.wait(10s);
    EXPECT_EQ(panel().timeLine()->text(), "00:59:59");

    PanelManager::getInstance()->clearAllPanel();
    // Opened without a centre being tapped, so a time kept from before would show itself within
    // the next two seconds.
    Doors::open(PanelType::PANEL_TRADE_INFO);
    player.wait(2s);
    EXPECT_EQ(panel().timeLine()->text(), "");
}

TEST_P(Trade, DataForAnotherRoleBringsTheFaceThatRoleNeverOpened) {
    openTrade();
    player.tap(face().backBtn.get());
    player.wait(600ms);
    player.returnAsAnotherRole();
    // Drops what the change of role has sent, so that the last check covers the time after the
    // list alone.
    player.sent();

    player.receive(gc::GC_SHOW_SILVERORE_LIST{.sceneId = 5, .title = "Harbour Centres", .page = 1, .pageCount = 1});
    player.wait(300ms);
    EXPECT_EQ(shownFace(), FaceType::FACE_TRADE_MAP);
    EXPECT_TRUE(player.sees("Harbour Centres"));
    // The face came up with its data in hand, so it must not ask for the page again; other
    // messages are allowed.
    EXPECT_THAT(player.sentIds(), testing::Not(testing::Contains(6201)));
}

TEST_P(Trade, DataOnTheHomeMapBringsTheFaceAndATradeBattleReturnsToIt) {
    openTrade();
    player.tap(face().backBtn.get());
    player.wait(600ms);
    // Fixes the starting point: with the trade map still shown, the check that data brings it up
    // would prove nothing.
    ASSERT_EQ(shownFace(), FaceType::FACE_SubCompanyMap);
    player.sent();
    player.receive(gc::GC_SHOW_SILVERORE_LIST{.sceneId = 3, .title = "Quiet Centres", .page = 1, .pageCount = 1});
    player.wait(300ms);
    EXPECT_EQ(shownFace(), FaceType::FACE_TRADE_MAP);
    EXPECT_TRUE(player.sees("Quiet Centres"));
    EXPECT_THAT(player.sent(), IsEmpty());

    tapCentre(1);
    player.tap("Attack");
    // Looks every 100 ms for up to 10 s and goes on as soon as the battle is shown. The loop ends
    // quietly at its limit too, so the assertion after it decides.
    for (int step = 0; step < 100 && shownFace() != FaceType::FACE_BATTLE; ++step) player.wait(100ms);
    ASSERT_EQ(shownFace(), FaceType::FACE_BATTLE);
    BattleResultPanelBase* result = nullptr;
    // The battle has to play out first, so this waits up to 90 s, 900 steps of 100 ms. If several
    // result panels are found, the last one listed is taken.
    for (int step = 0; step < 900 && !result; ++step) {
        player.wait(100ms);
        const auto shown = player.all<BattleResultPanelBase>();
        if (!shown.empty()) result = shown.back();
    }
    ASSERT_TRUE(result);
    // Drops the messages sent during the battle, so that a 6201 found below belongs to the return.
    player.sent();
    player.tap(result->confirmButton.get());
    player.wait(800ms);
    EXPECT_EQ(shownFace(), FaceType::FACE_TRADE_MAP);
    EXPECT_THAT(player.sentIds(), testing::Contains(6201));
}

/// The phone's navigator stands in the middle of the bar across the bottom of the screen; the tablet's "Go" reads as
/// its button gives it.
TEST_P(Trade, TheNavigatorStandsCentredOverItsBar) {
    openTrade();
    const ZonePageNav& nav = *face().pageNav();
    // The cast gives null for the phone's navigator, which goes on to the measurements below; the
    // tablet's check ends here with its button's label.
    if (const auto* web = dynamic_cast<const WebZonePageNav*>(&nav)) return expectTheButtonsOwnLabel(*web->goButton());
    const Rect drawn = nav.stageBounds();
    // At a scale of 1 a position worked out without the scale would pass as well, so the run needs
    // a stage that is scaled.
    EXPECT_NE(nav.scaleX(), 1) << "a device whose stage the layout scales";
    EXPECT_NEAR(drawn.x + drawn.width / 2, StageManager::stageWidth() / 2, 0.5);
    // The bar's middle lies 40 unscaled units above the bottom edge; at a scale of 0.5 that is 20
    // on the stage.
    EXPECT_NEAR(drawn.y + drawn.height / 2, StageManager::stageHeight() - 40 * nav.scaleY(), 0.5);
}

}  // namespace
