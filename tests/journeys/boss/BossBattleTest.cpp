/*
 * Plays the boss event through a simulated player, once per tree, and checks what the window shows
 * and which frames go out. A test opens the window either through the link, where the wait comes
 * first, or by pushing a state built by fight(). Reading the sent frames uses them up, so a bare
 * call of bossSent() discards the earlier traffic and the next check sees only the step under
 * test.
 */
#include "components/ButtonWithTips.h"
#include "components/CheckBox.h"
#include "model/ActivityModelLocator.h"
#include "net/message/s2c/ActivityGCMessage.h"
#include "net/message/s2c/BosswarGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "view/boss/BloodBar.h"
#include "view/boss/BossBattlePanel.h"
#include "view/boss/BossBattlePresent.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/RowList.h"

namespace {

using testing::IsEmpty;

// Keeps the frames with ids 5601 to 5616, both ends included, in the order they were sent. The
// frames outside the range are read and dropped as well, so they cannot be looked up afterwards.
std::vector<Frame> bossSent(Player& player) {
    std::vector<Frame> found;
    for (const Frame& frame : player.sent()) {
        if (frame.id >= 5601 && frame.id <= 5616) found.push_back(frame);
    }
    return found;
}

// A running fight, by default at full health, with ten minutes left and no cool-down. Times are in
// milliseconds. The health is passed on unchecked, so a test can send more than the full 1000.
gc::GC_OPEN_BOSSWAR_DLG fight(s32 timeLeft = 600000, s32 coolDown = 0, s32 hp = 1000) {
    return {.status = 2,
            .timeLeft = timeLeft,
            .bossName = "Tycoon Grumble",
            .bossPhotoId = 3,
            .bossLevel = 40,
            .bossHp = hp,
            .bossMaxHp = 1000,
            .participants = 4,
            .canEncourage = 1,
            .canRevive = 1,
            .canAttack = 1,
            .reviveCdTime = coolDown};
}

class BossBattle : public testing::TestWithParam<std::string> {
protected:
    // Needs a window to exist: at(0) fails on an empty list, so check windowShown() first where
    // that is in doubt.
    BossBattlePanelBase& window() { return *player.all<BossBattlePanelBase>().at(0); }
    // Tells only that a window object is found, not that it is open; the event test asks inShow()
    // as well for that reason.
    bool windowShown() { return !player.all<BossBattlePanelBase>().empty(); }
    /// The server's answer to the player's look at the event.
    BossBattlePanelBase& receive(const gc::GC_OPEN_BOSSWAR_DLG& state) {
        player.receive(state);
        player.wait(100ms);
        return window();
    }

    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, BossBattle, bothTrees);

TEST_P(BossBattle, TheBossIsAwaitedThenFoughtAndAnAttackIsABattle) {
    LinkManager::link("43-3");
    player.wait(200ms);
    ASSERT_TRUE(windowShown());
    EXPECT_TRUE(player.sees("Will start soon:"));
    EXPECT_TRUE(player.sees("Arrival of BOSS:Daily 10:00,15:00"));
    // 1.2 s after the link one whole second has been counted off, hence 00:59.
    player.wait(1s);
    EXPECT_EQ(window().countdownText->text(), "00:59");

    // 61.2 s in total carry the window past the countdown into the fight. The time below leaves
    // out its last digit, so anything from 29:50 to 29:59 passes.
    player.wait(60s);
    EXPECT_FALSE(player.sees("Will start soon"));
    EXPECT_TRUE(player.sees("Time left: 29:5"));
    EXPECT_TRUE(player.sees("Mem.:4"));
    EXPECT_TRUE(player.sees("1.Morgan"));
    EXPECT_TRUE(player.sees("Damage made0 ( 0.0000% )"));
    EXPECT_TRUE(window().autoBox->visible()) << "the server offers it";
    bossSent(player);

    player.tap(window().attackButton.get());
    player.wait(3s);
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_BATTLE) << "the attack is replayed";
    EXPECT_EQ(bossSent(player), frames({{5608, ""}, {5603, ""}})) << "the switch closed the window, which says so";
}

// While the window shows, a change of a boss event asks for that event again, and the event's end closes the window;
// a change of another event, or one after the window closed, asks nothing.
TEST_P(BossBattle, AChangeOfABossEventAsksForItAgainWhileTheWindowShows) {
    const auto event = [](s32 id, s32 state) {
        auto activity = make<ActivityInfoData>();
        activity->activityId = id;
        activity->name = "Boss";
        activity->state = state;
        return activity;
    };
    player.receive(gc::GC_ACTIVITY_LIST{{event(3, 2), event(4, 2), event(5, 2), event(6, 2)}});
    LinkManager::link("43-3");
    player.wait(200ms);
    ASSERT_TRUE(windowShown());
    // Reads 5804, which lies outside the range of bossSent(), and uses up the sent frames in the
    // same way.
    const auto eventAsks = [&] {
        std::vector<Frame> found;
        for (const Frame& frame : player.sent())
            if (frame.id == 5804) found.push_back(frame);
        return found;
    };
    // Drops the requests that the list and the opening caused, so each check below sees one change
    // only.
    eventAsks();
    const auto change = [&](s32 id, s32 state) {
        player.receive(gc::GC_ACTIVITY_UPDATE{event(id, state)});
        player.wait(200ms);
    };
    change(3, 2);
    // The body is the id of the changed event, padded to eight digits.
    EXPECT_EQ(eventAsks(), frames({{5804, "00000003"}}));
    ASSERT_TRUE(windowShown() && window().inShow()) << "asked again, it stays";
    change(6, 2);
    EXPECT_THAT(eventAsks(), IsEmpty()) << "the camp war is another event";
    ASSERT_TRUE(windowShown() && window().inShow());
    // State 3 ends the event. The request for it still goes out once, and the window closes as
    // well.
    change(5, 3);
    EXPECT_EQ(eventAsks(), frames({{5804, "00000005"}}));
    // A window that is gone and one that is merely no longer in show both count as closed.
    EXPECT_TRUE(!windowShown() || !window().inShow()) << "the event has ended";
    change(4, 2);
    EXPECT_THAT(eventAsks(), IsEmpty()) << "the window is closed";
}

TEST_P(BossBattle, TheAutomaticBoxAttacksAtOnceOrASecondAfterTheCoolDown) {
    LinkManager::link("43-3");
    player.wait(200ms);
    player.wait(61s);
    bossSent(player);
    player.tap(window().autoBox.get());
    EXPECT_TRUE(ActivityModelLocator::getInstance()->isAutoBossBattle());
    EXPECT_FALSE(window().attackButton->enable());
    // The report is not played: the window asks for its state, whose cool-down ends in an attack of its own.
    player.wait(500ms);
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_SubCompanyMap);
    EXPECT_EQ(bossSent(player), frames({{5608, ""}, {5601, ""}}));
    // Just under five seconds of cool-down count four ticks; the attack follows a second after them.
    player.wait(4s);
    EXPECT_THAT(bossSent(player), IsEmpty());
    // At 4.5 s after the tap nothing had gone out; by 5.5 s the next attack has. Four ticks and
    // one more second make five, which falls between the two checks.
    player.wait(1s);
    EXPECT_EQ(bossSent(player), frames({{5608, ""}, {5601, ""}}));

    // Closing while the attack after the next cool-down waits cancels it.
    for (int step = 0; step < 60 && window().reviveLine->visible(); ++step) player.wait(100ms);
    // The loop looks every 100 ms for at most six seconds, so the close below comes soon after the
    // cool-down ends, within the second before the next attack.
    ASSERT_FALSE(window().reviveLine->visible()) << "the cool-down has ended";
    EXPECT_THAT(bossSent(player), IsEmpty());
    player.tap(window().closeBtn.get());
    // Two seconds outlast the one-second delay, so a lone 5603 shows that the waiting attack was
    // dropped and not just late.
    player.wait(2s);
    EXPECT_EQ(bossSent(player), frames({{5603, ""}}));
    EXPECT_FALSE(ActivityModelLocator::getInstance()->isAutoBossBattle());
}

TEST_P(BossBattle, ReviveIsRefusedForThreeTicksOfALongCoolDown) {
    BossBattlePanelBase& panel = receive(fight(600000, 0));
    EXPECT_TRUE(panel.attackButton->enable());
    EXPECT_FALSE(panel.reviveButton->enable()) << "no cool-down: nothing to revive from, whatever the flag says";

    // Ten seconds of cool-down show the line but lock the button at first: the tap is answered
    // with a notice and sends nothing.
    receive(fight(600000, 10000));
    bossSent(player);
    EXPECT_TRUE(panel.reviveLine->visible());
    player.tap(panel.reviveButton.get());
    EXPECT_TRUE(player.sees("Revival CD: 3sec. Please wait."));
    EXPECT_THAT(bossSent(player), IsEmpty());
    // Three ticks end the lock and leave seven of the ten seconds, so the same tap now sends 5607.
    player.wait(3s);
    EXPECT_EQ(panel.reviveLine->text(), "In Recovery CD 00:07");
    player.tap(panel.reviveButton.get());
    EXPECT_EQ(bossSent(player), frames({{5607, ""}}));

    // 2999 ms is just under three seconds, and the tap goes through at once.
    receive(fight(600000, 2999));
    player.tap(panel.reviveButton.get());
    EXPECT_EQ(bossSent(player), frames({{5607, ""}})) << "a short cool-down is not locked";
}

TEST_P(BossBattle, OneKeyInspireRaisesTheBonusUntilItIsUsedUp) {
    BossBattlePanelBase& panel = receive(fight());
    bossSent(player);
    player.tap(panel.oneKeyButton.get());
    player.wait(300ms);
    EXPECT_EQ(bossSent(player), frames({{5616, ""}}));
    EXPECT_TRUE(player.sees("Effect 10%")) << "the stand-in's answer";
    EXPECT_TRUE(panel.oneKeyButton->enable());
    // The message brings the new rate and clears canEncourage together, so the text changes and
    // the button goes off.
    player.receive(gc::GC_WAR_ENCOURAGE{.encourageRate = 50, .canEncourage = 0});
    player.wait(100ms);
    EXPECT_TRUE(player.sees("Effect 50%"));
    EXPECT_FALSE(panel.oneKeyButton->enable());
}

TEST_P(BossBattle, NoTimeLeftStopsTheCountAtZero) {
    BossBattlePanelBase& panel = receive(fight(90000));
    // 90 s less two ticks is 88 s, shown as 01:28.
    player.wait(2s);
    EXPECT_TRUE(player.sees("Time left: 01:28"));
    receive(fight(0));
    EXPECT_TRUE(player.sees("Time left: 00:00"));
    // Long enough for the count started from 90 s to tick three more times, had the new state not
    // ended it.
    player.wait(3s);
    EXPECT_TRUE(player.sees("Time left: 00:00")) << "the earlier count writes no stale time";
    receive(fight(500));
    player.wait(1s);
    EXPECT_TRUE(panel.timeLine->text().ends_with("00:00")) << "half a second counts one";
}

TEST_P(BossBattle, TheFrontLayerJumpsAndTheTrailingOneDrains) {
    BossBattlePanelBase& panel = receive(fight());
    const BloodBarBase& bar = *panel.bloodBar;
    // One message can carry several values, and the bar takes the lowest: 700 here, where it comes
    // first, and 0 in the message below, where it comes last.
    player.receive(gc::GC_BOSS_BLOOD{{700, 800, 900}});
    // Few enough frames that the trailing layer is still more than 20 wider than the front one.
    player.waitFrames(3);
    EXPECT_EQ(bar.label->text(), "700/1000");
    const double front = bar.frontLayer()->width();
    EXPECT_GT(bar.trailingLayer()->width(), front + 20);
    // The widths are compared exactly: the drain has to stop on the front layer's width, neither
    // short of it nor past it.
    player.wait(10s);
    EXPECT_EQ(bar.trailingLayer()->width(), front);

    // At zero both layers are hidden within 200 ms; the trailing one does not drain first.
    player.receive(gc::GC_BOSS_BLOOD{{900, 800, 0}});
    player.wait(200ms);
    EXPECT_EQ(bar.label->text(), "0/1000");
    EXPECT_FALSE(bar.frontLayer()->visible());
    EXPECT_FALSE(bar.trailingLayer()->visible());

    receive(fight(600000, 0, 1500));
    EXPECT_EQ(bar.label->text(), "1000/1000") << "beyond the full value";
    auto empty = fight();
    // With a full value of zero there is no share to draw, so both layers hide although bossHp is
    // still 1000.
    empty.bossMaxHp = 0;
    receive(empty);
    EXPECT_FALSE(bar.frontLayer()->visible());
    EXPECT_FALSE(bar.trailingLayer()->visible());
}

TEST_P(BossBattle, ASliverOfHealthStillShowsOnTheBar) {
    // 5 of 1000 is half a percent; the front layer must keep some width while the boss lives.
    BossBattlePanelBase& panel = receive(fight(600000, 0, 5));
    const BloodBarBase& bar = *panel.bloodBar;
    EXPECT_EQ(bar.label->text(), "5/1000");
    EXPECT_TRUE(bar.frontLayer()->visible());
    EXPECT_GT(bar.frontLayer()->width(), 0);

    // Fills the bar again, so the trailing layer has nearly its whole length to drain.
    receive(fight());
    player.receive(gc::GC_BOSS_BLOOD{{3}});
    player.wait(25s);  // a pixel a frame
    EXPECT_EQ(bar.label->text(), "3/1000");
    EXPECT_TRUE(bar.frontLayer()->visible() && bar.frontLayer()->width() > 0);
    EXPECT_TRUE(bar.trailingLayer()->visible()) << "it drains to the sliver and stays";
    EXPECT_EQ(bar.trailingLayer()->width(), bar.frontLayer()->width());
}

TEST_P(BossBattle, TheRankKeepsItsOwnLineAndReusesItsRows) {
    receive(fight());
    // Makes entries P0, P1 and so on with damage 100 - i, which drops below zero from i = 101; the
    // long rank is therefore checked by name only. The share 0.00004 prints as 0.0000% with four
    // decimals, and 12.3 as 12.3000%, so the value is already a percentage.
    const auto rank = [](int count) {
        gc::GC_BOSS_RANK message{.ownDamage = 1200, .ownPercentage = 12.3f};
        for (int i = 0; i < count; ++i) message.ranking.push_back({"P" + std::to_string(i), 100 - i, 0.00004f});
        return message;
    };
    player.receive(rank(12));
    EXPECT_TRUE(player.sees("Damage made 1200 ( 12.3000% )"));
    EXPECT_TRUE(player.sees("7.P6"));
    EXPECT_TRUE(player.sees("Damage  100 ( 0.0000% )"));
    // A shorter rank has to take away the rows left from the longer one, here places 6 to 12.
    player.receive(rank(5));
    EXPECT_TRUE(player.sees("5.P4"));
    EXPECT_FALSE(player.sees("6.P5"));
    // An empty rank clears the list, while the player's own line stays because it comes from the
    // message's own fields.
    player.receive(rank(0));
    EXPECT_FALSE(player.sees("1.P0"));
    EXPECT_TRUE(player.sees("Damage made 1200"));
    // Every entry of a long rank is there, further down the list.
    player.receive(rank(1500));
    auto* window = player.all<BossBattlePanelBase>().at(0);
    ASSERT_EQ(window->rankRows()->count(), 1500);
    // The index counts from zero, so 1499 is the row labelled 1500.
    window->rankRows()->scrollTo(1499);
    player.wait(100ms);
    EXPECT_TRUE(player.sees("1500.P1499"));
    // A row that the list made for another place takes this place's number and colour.
    for (const TextField* line : player.all<TextField>()) {
        const std::string& text = line->text();
        if (!text.starts_with("1499.") && !text.starts_with("1500.")) continue;
        // The whole text is compared, so a reused row that kept part of its former entry would
        // fail.
        EXPECT_EQ(text, text.starts_with("1500.") ? "1500.P1499" : "1499.P1498");
        EXPECT_EQ(line->formatAt(0).color, Color(0xFFFFFF)) << text;
    }
    EXPECT_TRUE(player.sees("1499.P1498"));
    // Going back checks the other direction: the row for the first place must be yellow again,
    // whichever place it showed before.
    window->rankRows()->scrollTo(0);
    player.wait(100ms);
    EXPECT_TRUE(player.sees("1.P0"));
    for (const TextField* line : player.all<TextField>()) {
        if (line->text() == "1.P0") EXPECT_EQ(line->formatAt(0).color, Color(0xFFF100)) << "the first place's yellow";
    }
}

/// The automatic box that the server offers before the window was ever made shows in the fight that opens it.
TEST_P(BossBattle, AnOfferBeforeTheWindowShowsInItsFight) {
    player.receive(gc::GC_BOSS_JOIN{1});
    player.wait(100ms);
    ASSERT_FALSE(windowShown());
    // The offer came while there was no window to take it, so it has to be kept until this fight
    // opens one.
    EXPECT_TRUE(receive(fight()).autoBox->visible());
}

/// The auto-join box's label is the check box's own.
TEST_P(BossBattle, TheAutoJoinBoxTakesTheCheckBoxsLabel) {
    LinkManager::link("43-3");
    player.wait(61s);
    ASSERT_TRUE(window().autoBox->visible());
    const TextField* label = nullptr;
    // Looks at the box's direct children only and keeps the last text field among them.
    for (const Node* child : window().autoBox->children()) {
        if (const auto* text = dynamic_cast<const TextField*>(child)) label = text;
    }
    EXPECT_EQ(drawnLook(label), "24 0x6D2C0B");
}

/// The boss's name and the large countdown stand in their inks alone, neither bold nor outlined.
TEST_P(BossBattle, TheNameAndTheCountdownAreInTheirInksAlone) {
    LinkManager::link("43-3");
    player.wait(200ms);
    const TextField* name = nullptr;
    // The name is matched by its beginning, so text after it does no harm.
    for (const TextField* text : player.all<TextField>()) {
        if (text->text().starts_with("Tycoon Grumble")) name = text;
    }
    // Must stop the test here, since weight() reads through the pointer.
    ASSERT_NE(name, nullptr);
    // Joins both traits into one word, so "plain" passes only if the first character is not bold
    // and the field has no filters.
    const auto weight = [](const TextField* text) {
        return std::string(text->formatAt(0).bold ? "bold" : "plain") + (text->filters().empty() ? "" : " outlined");
    };
    EXPECT_EQ(weight(name), "plain") << "the name";
    EXPECT_EQ(weight(window().countdownText.get()), "plain") << "the countdown";
    EXPECT_EQ(window().countdownText->formatAt(0).color, Color(0xFFF100));
}

/// A ranking that came before the window was ever made stands in the fight that opens it.
TEST_P(BossBattle, ARankingBeforeTheWindowStandsInItsFight) {
    gc::GC_BOSS_RANK rank{.ownDamage = 1200, .ownPercentage = 12.3f};
    rank.ranking.push_back({"Quinn", 900, 0.5f});
    player.receive(rank);
    player.wait(100ms);
    ASSERT_FALSE(windowShown());
    // Quinn is named only in the message above, so the row proves that the ranking was kept until
    // the window opened.
    receive(fight());
    EXPECT_TRUE(player.sees("Damage made 1200 ( 12.3000% )"));
    EXPECT_TRUE(player.sees("1.Quinn"));
}

TEST_P(BossBattle, TheRewardButtonShowsWhileTheRewardWaits) {
    player.receive(gc::GC_IS_DRAW_REWARD{1});
    player.wait(1s);
    ASSERT_EQ(player.all<BossBattlePresentBase>().size(), 1u);
    BossBattlePresentBase& present = *player.all<BossBattlePresentBase>().at(0);
    EXPECT_TRUE(present.glowing());
    bossSent(player);
    // A tap sends 5610 but leaves the button in place, so a second tap sends it again. Only the
    // value 2 from the server takes the button away, and the reference must not be used after
    // that.
    player.tap(&present);
    player.wait(600ms);
    player.tap(&present);
    EXPECT_EQ(bossSent(player), frames({{5610, ""}, {5610, ""}}));
    player.receive(gc::GC_IS_DRAW_REWARD{2});
    player.wait(200ms);
    EXPECT_THAT(player.all<BossBattlePresentBase>(), IsEmpty());
}

}  // namespace
