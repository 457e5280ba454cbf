#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "components/GameImage.h"
#include "lang/Texts.h"
#include "net/message/s2c/JewelryallanceGCMessage.h"
#include "platform/Utf.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/StandInServer.h"
#include "support/Frames.h"
#include "support/Rig.h"
#include "support/ThreadTime.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/WebGallery.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "view/common/frame/BaseFace.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/jewelunion/JewelUnionScreens.h"
#include "view/jewelunion/JewelUnionView.h"

namespace {

using testing::IsEmpty;
using testing::StartsWith;

// The message that shows the information side with its buttons. `current` sets both the floor and
// the stage number, and `fight` and `refresh` decide which buttons appear.
gc::GC_OPEN_JEWELRYALLIANCE floor(int fight, int refresh, int stages = 4, int current = 3) {
    gc::GC_OPEN_JEWELRYALLIANCE open;
    for (int i = 0; i < stages; ++i) {
        // Tests lean on these two flags: the second hall alone has the first of them and is the
        // current stage, while the first hall alone has the second and is the passed one that can
        // be tapped.
        open.floors.push_back(
            {i + 1, "Hall " + std::to_string(i + 1), i == 1 ? 1 : 0, i == 0 ? 1 : 0, "Hall 1", 641 + i, ""});
    }
    // Floors below the current one are passed: with `current` 7, floors 1 to 6 carry 1 and floors
    // 7 to 12 carry 0.
    for (int i = 1; i <= 12; ++i) open.stages.push_back({i, i < current ? 1 : 0, ""});
    open.currentFloor = current;
    open.stageName = "Hall 2";
    open.stageNumber = current;
    open.opponentName = "Wu";
    open.fightButtonState = fight;
    open.refreshButtonState = refresh;
    open.nextStageHint = "Pass them all";
    return open;
}

// One fight's result. With `goesOn` 1 a shown screen asks for the next fight by itself, with 0 the
// run ends. An empty `gem` leaves the log nothing to write.
gc::GC_JEWELRYALLIANCE_BATTLE record(int floor, int goesOn, const std::string& gem = "Jade") {
    JewelryAllanceBattleLogInfoData won;
    won.stoneName = gem;
    won.stoneENatureColor = 2;
    return {floor, goesOn, floor, {won}, 0, 20, 2, 1, 0, ""};
}

/// The middle height, on the stage, of the line of a shown text that reads `line` whole; none without one.
std::optional<double> middleOfLine(const Player& player, const std::string& line) {
    for (const TextField* field : player.all<TextField>()) {
        // Offsets run through the whole text, so the newline that the split removes is added back
        // as one. In "Stage 47\nWu" the first line spans 0 to 8 and the second 9 to 11.
        int start = 0;
        for (const std::string& each : StringUtil::split(field->text(), '\n')) {
            const int end = start + Utf::length(each);
            // The first match in any field wins, so a caller must look for a text that stands on
            // one line of the screen only.
            if (each == line) return field->localToGlobal(field->rangeBounds(start, end).center()).y;
            start = end + 1;
        }
    }
    return std::nullopt;
}

class JewelUnion : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());

    // Leaves the list of sent messages empty, so a test's first check sees its own requests alone.
    // The check here is an EXPECT because a fatal one cannot stand in a function that returns a
    // value.
    JewelUnionView* open() {
        openFunction(player, MainFuncButtonType::JEWEL_UNION);
        tapFunction(player, MainFuncButtonType::JEWEL_UNION);
        EXPECT_EQ(player.sentIds(), std::vector<int>{8201});
        player.wait(1s);
        return player.all<JewelUnionView>().at(0);
    }

    // The choice counts only while the auto-sell box is ticked; the waits let the menu open and
    // close between the taps.
    void chooseAll(JewelUnionView* view) {
        player.tap(view->sellMenu->defaultButton);
        player.wait(300ms);
        player.tap("All");
        player.wait(300ms);
    }

    // The view's parent is a face with a back button on the phone only, so the cast must stay
    // inside that branch; on the tablet the view stands in a panel. Tests go on using `view` after
    // this, so leaving must not destroy it.
    void leave(JewelUnionView* view) {
        if (GameConfig::isPhone()) {
            player.tap(static_cast<BaseFace*>(view->parent())->backBtn);
        } else {
            PanelManager::getInstance()->closeCurrentPanel();
        }
        player.wait(1s);
    }
};
INSTANTIATE_TEST_SUITE_P(, JewelUnion, bothTrees);

TEST_P(JewelUnion, StartAndEveryFightCarryTheAutoSellMode) {
    JewelUnionView* view = open();
    EXPECT_TRUE(player.sees("Sapphire Hall"));
    ASSERT_TRUE(view->start->visible());
    chooseAll(view);
    EXPECT_EQ(view->sellJewelType(), 0) << "the box is not ticked";
    player.tap(view->autoSellBox);
    EXPECT_EQ(view->sellJewelType(), 2);
    // With no answer coming, the list below holds the one request, and no reply changes the screen
    // before the menu is used again.
    player.server().silence(MessageType::CG_BATTLE_JEWELRYALLIANCE);
    player.tap(view->start);
    // The body is the sell mode, 2 for All, as eight hex digits.
    EXPECT_EQ(player.sent(), frames({{8205, "00000002"}}));
    player.tap(view->sellMenu->defaultButton);
    player.wait(300ms);
    player.tap("Common");
    EXPECT_EQ(view->sellJewelType(), 1);
    player.tap(view->autoSellBox);
    EXPECT_EQ(view->sellJewelType(), 0);
}

TEST_P(JewelUnion, AnAutomaticRunGoesOnWhileShownAndStopsWhenTheServerSays) {
    JewelUnionView* view = open();
    // Fight state 2 is the one that shows the auto-challenge button.
    player.receive(floor(2, 1));
    player.tap(view->autoFight);
    player.wait(2s);
    const auto sent = player.sentIds();
    // The tap sends the first request, and the first and second records, which go on, send the
    // other two. The third record does not go on, so nothing follows it.
    EXPECT_EQ(sent, (std::vector<int>{8204, 8204, 8204})) << "the stand-in stops after three floors";
    EXPECT_FALSE(view->showsInformation());
    EXPECT_TRUE(player.sees("Already stopped auto-climbing tower"));
    EXPECT_FALSE(view->challenging->visible());
    ASSERT_EQ(view->battleRecords().size(), 3u);
    EXPECT_THAT(view->logText->text(), StartsWith("At Floor 5")) << "the newest first";

    player.server().silence(MessageType::CG_AUTO_BATTLE_JEWELRYALLIANCE);
    player.receive(record(6, 1, ""));
    EXPECT_EQ(view->battleRecords().size(), 3u) << "no gem, no practice: no block";
    EXPECT_EQ(player.sentIds(), std::vector<int>{8204}) << "one more fight for a record that goes on";
    leave(view);
    // This record goes on too, yet only a shown screen asks for the next fight. Its gem still
    // makes a block, so the count rises from 3 to 4.
    player.receive(record(7, 1));
    EXPECT_THAT(player.sentIds(), IsEmpty()) << "the screen was left";
    EXPECT_EQ(view->battleRecords().size(), 4u) << "and still writes the record";

    // A fresh opening message brings the information back and drops the records of the run before
    // it.
    player.receive(floor(2, 1));
    EXPECT_TRUE(view->showsInformation());
    EXPECT_THAT(view->battleRecords(), IsEmpty());
}

// An automatic run has no end of its own. The cost of a record is measured by its shape rather than by a figure that
// follows the machine's load: the last hundred of a thousand records against the first hundred, each hundred in
// units of a fixed piece of work timed beside each of its records, so that a change of the load between the two
// weighs on both alike.
TEST_P(JewelUnion, ALongRunKeepsTheNewestBlocksAndEachRecordCostsTheSame) {
    JewelUnionView* view = open();
    constexpr int records = 1000, measured = 100;
    const std::string longName(200, 'J');
    std::vector<std::chrono::nanoseconds> took, gauged;
    for (int i = 1; i <= records; ++i) {
        // The number at the end of the name tells the records apart after the cut to the newest
        // ones. `goesOn` is 0, so no request is part of the measured time. Record 1000 is on floor
        // 1 + 1000 % 12 = 5, which the check of the log expects.
        auto one = record(1 + i % 12, 0, longName + std::to_string(i));
        one.exp = i;
        took.push_back(timeOf([&] { player.receive(one); }));
        // The gauge runs only beside the records that are summed, 1 to 100 and 901 to 1000. The
        // zeros between them keep both lists at the same index.
        gauged.push_back(i <= measured || i > records - measured ? gaugeWork() : std::chrono::nanoseconds{});
    }
    ASSERT_EQ(view->battleRecords().size(), JewelUnionView::recordsKept);
    EXPECT_THAT(view->logText->text(), StartsWith("At Floor 5, you got [" + longName + "1000]")) << "the newest first";
    // The list runs from oldest to newest, the reverse of the log's text, so its front is the
    // oldest record kept. If 50 were kept, that would be number 1000 + 1 - 50 = 951.
    EXPECT_THAT(view->battleRecords().front(),
                testing::HasSubstr(longName + std::to_string(records + 1 - int(JewelUnionView::recordsKept))));
    const auto sum = [](const auto& times, bool last) {
        const auto from = last ? times.end() - measured : times.begin();
        return std::accumulate(from, from + measured, std::chrono::nanoseconds{});
    };
    const auto first = sum(took, false), last = sum(took, true);
    const double firstInGauges = double(first.count()) / double(sum(gauged, false).count()),
                 lastInGauges = double(last.count()) / double(sum(gauged, true).count());
    // The factor leaves room for noise: if the first hundred cost 2 gauges a record, the last may
    // cost just under 6. A cost that grew with the number of records received would go past it.
    EXPECT_LT(lastInGauges, 3 * firstInGauges) << "the last hundred records against the first hundred";
    const auto us = [](std::chrono::nanoseconds took) {
        return std::chrono::duration_cast<std::chrono::microseconds>(took).count();
    };
    fmt::print(
        "records 1, 100 and 1000 took {}, {} and {} us; the first hundred {} us each, the last {} us; in the work of "
        "the gauge beside them {:.3f} and {:.3f}\n",
        us(took.front()), us(took[measured - 1]), us(took.back()), us(first) / measured, us(last) / measured,
        firstInGauges, lastInGauges);
}

// A name longer than any gem's is cut in the log with an ellipsis, however its characters are counted; one of the
// longest kept stays whole.
TEST_P(JewelUnion, AGemNamedInThousandsOfCharactersIsCutInTheLog) {
    JewelUnionView* view = open();
    const std::string whole(256, 'J');
    // The limit is a width of 256, in which a Chinese character counts as two, so 128 of them fit.
    // The tag is 16 characters long and fits 16 times; it must show as plain letters, not act as
    // markup.
    for (const auto& [name, shown] : std::initializer_list<std::pair<std::string, std::string>>{
             {whole, whole},
             {whole + std::string(3000, 'K'), whole + "…"},
             {StringUtil::repeat("玉", 3000), StringUtil::repeat("玉", 128) + "…"},
             {StringUtil::repeat("<font size='99'>", 400), StringUtil::repeat("<font size='99'>", 16) + "…"}}) {
        player.receive(record(3, 0, name));
        EXPECT_THAT(view->logText->text(), StartsWith("At Floor 3, you got [" + shown + "]")) << name.substr(0, 20);
    }
}

TEST_P(JewelUnion, TheButtonsAreTheServers) {
    JewelUnionView* view = open();
    // Fight state 1 shows Start, 2 Auto-challenge, 3 and 4 Next Stage, and 0 none of them. Refresh
    // depends on its own state alone and shows for anything but 0.
    const struct {
        int fight, refresh;
        bool start, autoFight, next, refreshShown;
    } cases[] = {
        {0, 1, false, false, false, true}, {1, 0, true, false, false, false}, {0, 0, false, false, false, false},
        {2, 2, false, true, false, true},  {3, 1, false, false, true, true},  {4, 1, false, false, true, true},
    };
    for (const auto& one : cases) {
        player.receive(floor(one.fight, one.refresh));
        EXPECT_EQ(view->start->visible(), one.start) << one.fight << one.refresh;
        EXPECT_EQ(view->autoFight->visible(), one.autoFight) << one.fight << one.refresh;
        EXPECT_EQ(view->next->visible(), one.next) << one.fight << one.refresh;
        EXPECT_EQ(view->refresh->visible(), one.refreshShown) << one.fight << one.refresh;
    }
    player.receive(floor(0, 1));
    const double alone = view->refresh->x();
    player.receive(floor(1, 1));
    EXPECT_GT(view->refresh->x(), alone) << "beside the fight button";
    EXPECT_LT(view->start->x(), view->refresh->x());

    player.receive(floor(4, 2));
    EXPECT_FALSE(view->next->enable());
    // Empties the list, so that the check after the tap speaks of the tap alone.
    player.sent();
    player.tap(view->next);
    EXPECT_THAT(player.sentIds(), IsEmpty()) << "greyed";
    EXPECT_TRUE(player.sees("Pass them all")) << "its tip is still the server's";
    player.receive(floor(3, 1));
    player.tap(view->next);
    player.tap(view->refresh);
    EXPECT_EQ(player.sentIds(), (std::vector<int>{8206, 8207}));
}

// Start, Auto-challenge, Next Stage and Refresh are plain buttons: the button's dark brown, bold, at the tree's size
// but for the tablets' fight buttons at 14, where no wider button fits the pair's places, each whole at 0.82 or more,
// and the pair that stands side by side keeps apart.
TEST_P(JewelUnion, TheButtonsWriteInTheButtonsOwnLook) {
    JewelUnionView* view = open();
    // Pairs each fight state with the button it brings up; Refresh is shown beside it every time.
    for (const auto& [fight, shown] :
         {std::pair<int, const Button*>{1, view->start.get()}, {2, view->autoFight.get()}, {3, view->next.get()}}) {
        player.receive(floor(fight, 1));
        for (const Button* button : {shown, static_cast<const Button*>(view->refresh.get())}) {
            ASSERT_TRUE(button->visible() && button->getLabel()) << button->label();
            const TextFormat& look = button->getLabel()->formatAt(0);
            EXPECT_EQ(look.color, ColorUtil::DefaultButtonTextColor) << button->label();
            EXPECT_EQ(look.size, GameConfig::isPhone() ? 24 : button == shown ? 14 : 16) << button->label();
            EXPECT_TRUE(look.bold) << button->label();
            EXPECT_FALSE(button->getLabel()->overflows()) << button->label();
            // A label can be narrowed in two ways at once, so the product counts: 0.9 by 0.9 gives
            // 0.81 and fails.
            EXPECT_GE(button->getLabel()->letterScale() * button->getLabel()->scaleX(), 0.82) << button->label();
        }
        EXPECT_LE(shown->stageBounds().right(), view->refresh->stageBounds().x) << shown->label();
    }
}

TEST_P(JewelUnion, TheStageBarAndTheFloorTowerFollowTheLists) {
    JewelUnionView* view = open();
    player.receive(floor(1, 1, 4, 6));
    EXPECT_EQ(view->stageBar->shown(), 4);
    player.receive(floor(1, 1, 2, 6));
    EXPECT_EQ(view->stageBar->shown(), 2);
    EXPECT_FALSE(view->stageBar->item(2)) << "a shrinking list takes the icons away";
    EXPECT_THAT(view->stageBar->item(1)->tip(), StartsWith("Hall 2 stage 6")) << "the current stage";

    FloorContiner* tower = view->floors;
    // Pages count from zero and the second begins at stage 6, so floor 6 stands at place 0 of page
    // 1, an odd page. Floor 1 below is on page 0, an even one, where the places run the other way.
    EXPECT_EQ(tower->place(0)->name()->text(), "Stage 6") << "the second page";
    EXPECT_LT(tower->place(0)->x(), tower->place(1)->x()) << "an odd page starts on the left";
    EXPECT_TRUE(tower->place(1)->lock()->visible()) << "not passed";
    EXPECT_FALSE(tower->place(0)->lock()->visible()) << "the current floor";
    player.receive(floor(1, 1, 2, 1));
    EXPECT_GT(tower->place(0)->x(), tower->place(1)->x()) << "an even page starts on the right";
    EXPECT_EQ(tower->marker()->position(), (tower->place(0)->position() + Point{10, -10}));

    player.tap(view->stageBar->item(0));
    player.wait(300ms);
    EXPECT_TRUE(PanelManager::getInstance()->shows(PanelType::PANEL_EXCHANGE_GEM))
        << "a passed stage leads to the gem exchange";
}

TEST_P(JewelUnion, EachValueStandsOnTheLineOfItsCaption) {
    open();
    gc::GC_OPEN_JEWELRYALLIANCE stage = floor(1, 1);
    // Each value is a number or name found nowhere else on the screen, since the search takes the
    // first line that matches.
    stage.stageNumber = 47;
    stage.opponentName = "Jeweller Wu";
    stage.bagSpaceLeft = 2613;
    stage.rawStones = 1207;
    player.receive(stage);
    const bool phone = GameConfig::isPhone();
    const std::pair<const char*, const char*> rows[] = {{phone ? "Location" : "Current Position", "Stage 47"},
                                                        {phone ? "NPC" : "Current NPC", "Jeweller Wu"},
                                                        {phone ? "Bag" : "Gem Bag", "2613"},
                                                        {"Stones", "1207"}};
    for (const auto& [caption, value] : rows) {
        const auto captionAt = middleOfLine(player, caption), valueAt = middleOfLine(player, value);
        // Must be fatal, as both values are dereferenced next.
        ASSERT_TRUE(captionAt && valueAt) << caption << " on a line of its own, and " << value;
        EXPECT_NEAR(*captionAt, *valueAt, 2) << caption;
    }
}

/// The records view's gem bag count has no ink of its own: it stands in the plain field's black on the window's light
/// ground, at the screen's text size, 24 on the phone and 13 on the tablet.
TEST_P(JewelUnion, TheGemBagCountStandsInThePlainInk) {
    JewelUnionView* view = open();
    player.receive(floor(2, 1, 4, 7));
    // The bag count belongs to the records side, which shows only once a run has begun.
    player.tap(view->autoFight);
    player.wait(2s);
    ASSERT_TRUE(view->bagCount->visible() && !view->bagCount->text().empty());
    const TextFormat look = view->bagCount->formatAt(0);
    EXPECT_EQ(look.color, 0x000000u);
    EXPECT_EQ(look.size, GameConfig::isPhone() ? 24 : 13);
    EXPECT_FALSE(look.bold);
    EXPECT_FALSE(view->bagCount->overflows());
}

/// The current stage's name heads the information box at the title's size, 32 on the phone and 18 on the tablet, above
/// the screen's other texts, and stands whole above the first caption.
TEST_P(JewelUnion, TheStagesNameHeadsTheBoxAtTheTitlesSize) {
    JewelUnionView* view = open();
    ASSERT_EQ(view->stageName->text(), "Sapphire Hall");
    EXPECT_EQ(view->stageName->formatAt(0).size, GameConfig::isPhone() ? 32 : 18);
    // A scale of 1 means the name was not shrunk to fit its field.
    EXPECT_EQ(view->stageName->letterScale(), 1);
    EXPECT_FALSE(view->stageName->overflows());
    const std::optional<double> location = middleOfLine(player, GameConfig::isPhone() ? tr(10321) : "Current Position");
    ASSERT_TRUE(location);
    EXPECT_LT(view->stageName->stageBounds().bottom(), *location);
}

TEST_P(JewelUnion, ANewRoleBuildsThePhoneFaceAnewAndKeepsTheWindow) {
    JewelUnionView* view = open();
    // The menu is left at its first choice, so ticking the box gives mode 1.
    player.tap(view->autoSellBox);
    player.receive(record(4, 0));
    leave(view);
    // Destroys the phone's faces and the view in them, so `view` must not be used past this point.
    // The tablet's window is no face and survives with its box still ticked, hence 1 there and 0
    // on the phone.
    FaceManager::getInstance()->clearAllFace();
    JewelUnionView* again = open();
    EXPECT_EQ(again->sellJewelType(), GameConfig::isPhone() ? 0 : 1);
}

}  // namespace

namespace {

class JewelUnionGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, JewelUnionGallery, bothTreesAndLanguages);
// The prefix keeps this second set apart from the one above, as two sets of one suite may not
// share a name.
INSTANTIATE_TEST_SUITE_P(Web, JewelUnionGallery, webTreeAndLanguages);

TEST_P(JewelUnionGallery, Screens) {
    // Spreads the pair of tree and language over the arguments of `enterGame`.
    Player player = std::apply(enterGame, GetParam());
    openFunction(player, MainFuncButtonType::JEWEL_UNION);
    openFunctionOnAnyTree(player, MainFuncButtonType::JEWEL_UNION);
    player.wait(1s);
    const auto view = player.all<JewelUnionView>().at(0);
    player.tap(view->stageBar->item(2));
    galleryShot(player.shotName("jewelunion-stage-tip"));
    player.receive(floor(2, 1, 4, 7));
    player.tap(view->autoFight);
    player.wait(2s);
    galleryShot(player.shotName("jewelunion-records"));
    // Checked once, with the records on screen.
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

}  // namespace
