/*
 * Checks the queue of cooldowns as the player meets it: its rows and labels, the countdown, what a
 * tap on a row sends and which waiting slot is named as the soonest. Waiter enters the game and
 * brings the queue into view; its start has the server's script begin a wait, while update hands
 * slot records straight to the client. CoolDown joins Waiter to the test parameter for the cases
 * that run on both trees, and the tests near the end build a Waiter for the tree or language that
 * they need.
 */
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/CoolDownModel.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/events/HudEvents.h"
#include "standin/scripts/CoolDownScript.h"
#include "support/game/Player.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/hud/cooldown/CDItem.h"
#include "view/hud/cooldown/CDQueneModule.h"
#include "view/hud/cooldown/CdQueueButtonInfo.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace CDType;

// One slot of the queue as the server describes it. Slots of the same kind are told apart by
// index, and left is in milliseconds, with 0 for a slot that isn't waiting.
Ref<CdQueueInfoData> slot(int kind, int index, int left, bool open = true) {
    const auto record = make<CdQueueInfoData>();
    record->cdTypeInt = kind;
    record->index = index;
    record->currTimeDiff = left;
    record->opened = open;
    return record;
}

/// A player with the queue in view.
struct Waiter {
    explicit Waiter(const std::string& platform, Language language = Language::English)
        : player(enterGame(platform, language)) {
        player.wait(1500ms);  // the button may be shaking
        // The phone shows its rows only after a tap on this button; on the tablet they are on the
        // stage from the start.
        if (GameConfig::isPhone()) player.tap(player.all<CdQueueButtonInfo>().at(0));
    }

    void start(int kind, int milliseconds) {
        player.server().script<CoolDownScript>()->start(kind, milliseconds);
        player.waitFrames(1);
    }
    void update(std::vector<Ref<CdQueueInfoData>> records) {
        player.receive(gc::GC_HUMAN_CD_QUEUE_UPDATE{std::move(records)});
    }
    static ICDQueueModule& queue() { return *CDManager::cdQueneModule.get(); }

    /// The labels from the top down.
    std::vector<std::string> labels() const {
        std::vector<std::string> result;
        for (const auto& child : player.all<CDItemBase>().at(0)->parent()->children()) {
            const auto row = cast<CDItemBase>(child);
            // The number of rows read so far gives the place of this one: the third has to stand
            // at 2 * 80 = 160 on the phone and 2 * 22 = 44 on the tablet. A gap or an overlap
            // fails here.
            EXPECT_EQ(row->y(), double(result.size()) * (GameConfig::isPhone() ? 80 : 22));
            // The label is the first text field among the row's children, so each row must have
            // one, placed before any other text.
            const auto label =
                std::ranges::find_if(row->children(), [](const auto& part) { return bool(cast<TextField>(part)); });
            result.push_back(cast<TextField>(*label)->text());
        }
        return result;
    }

    Player player;
};

struct CoolDown : testing::TestWithParam<std::string>, Waiter {
    CoolDown() : Waiter(GetParam()) {}
};

TEST_P(CoolDown, CountsToItsEnd) {
    std::vector<int> told, ended;
    queue().companyTakeGoldCD()->changed.connect(forever, [&](int left) {
        told.push_back(left);
        // Looks at the screen from within the signal, so the row must already show the new time
        // when listeners are told of it.
        if (left == 2000) EXPECT_TRUE(player.sees("00:00:02") && player.sees("In CD"));
    });
    NResponder::add(ApplicationCMD::CD_ITEM_COUNT_OVER, forever, [&](int kind) { ended.push_back(kind); });
    start(COMPANY_TAKE_GOLD, 3000);
    // Stops between the step to 1000 and the end, where no end may have been told yet. The further
    // 3 s go well past it and show that it is told once only.
    player.wait(2500ms);
    EXPECT_THAT(ended, IsEmpty());
    player.wait(3s);
    EXPECT_EQ(told, (std::vector{3000, 2000, 1000, 0}));
    EXPECT_THAT(ended, ElementsAre(COMPANY_TAKE_GOLD));
    EXPECT_TRUE(player.sees("Collect Revenue"));
    EXPECT_FALSE(player.sees("00:00:"));
}

TEST_P(CoolDown, TapsEndAWaitOpenASlotOrLeadToTheFeature) {
    start(EQUIP_UPGRADE, 90000);
    player.tap("Enhance CD");
    EXPECT_EQ(player.sent(), frames({{1808, "00000004 00000000"}}));
    player.tap("1 more Enhance Queue");
    EXPECT_EQ(player.sent(), frames({{1809, "0004 0001"}}));
    EXPECT_FALSE(player.sees("1 more Enhance Queue"));
    player.tap("Able to enhance");
    // Compares just the first request, since the feature that opens may send more of its own.
    EXPECT_EQ(player.sent().at(0), frames({{2216, ""}}).at(0));
}

TEST_P(CoolDown, ANewSlotJoinsItsKindAndAnOmittedOneStays) {
    PlayerDataLocator::edit(ModelWriter())->cDSecretaryTrainData->info.set("(1/2)");
    // Names only the new slot 7. It has to come after the other slots of its kind, not at the end
    // of the queue, and the rows that the update leaves out have to stay.
    update({slot(EQUIP_UPGRADE, 7, 5000)});
    EXPECT_THAT(labels(), ElementsAre("Collect Revenue", "Train(1/2)", "Able to enhance", "1 more Enhance Queue",
                                      "Enhance CD", "Upg. Queue", "1 more Upg. Queue"));
}

TEST_P(CoolDown, NamesTheSoonestSlotOnlyWhileAllAreBusy) {
    // Slot 0 is still free, so no slot is named: -1 and null. Once it waits for 40 s as well, all
    // are busy and slot 4 with its 30 s is the soonest.
    update({slot(SUBCOMPANY_UPDATE, 4, 30000), slot(SUBCOMPANY_UPDATE, 5, 50000)});
    EXPECT_EQ(queue().getFastIndex(), -1);
    EXPECT_EQ(queue().getLatestSubCompanyUpgradeCDItem(), nullptr);
    update({slot(SUBCOMPANY_UPDATE, 0, 40000)});
    EXPECT_EQ(queue().getFastIndex(), 4);
    EXPECT_NEAR(queue().getLatestSubCompanyUpgradeCDItem()->left(), 30000, 1000);
}

TEST_P(CoolDown, WithoutCollectionsOnlyThePhoneHoldsTheCountdown) {
    CompanyModelLocator::edit(ModelWriter())->setWithdrawModel({0, 10});
    start(COMPANY_TAKE_GOLD, 90000);
    player.wait(3s);
    EXPECT_TRUE(player.sees("Chances up"));
    // Three seconds into 90 s the tablet shows about 00:01:27 and goes on counting. The phone
    // shows no time and its count stays at 90000.
    EXPECT_EQ(player.sees("00:01:"), !GameConfig::isPhone());
    EXPECT_EQ(queue().companyTakeGoldCD()->left() < 90000, !GameConfig::isPhone());
}

TEST_P(CoolDown, TheLongestWaitDoesNotWrapRound) {
    // 2147483647 ms are 596 hours, 31 minutes and 23 seconds. Any sum with it in signed 32 bits
    // would overflow.
    update({slot(COMPANY_TAKE_GOLD, 0, INT32_MAX)});
    player.wait(1500ms);
    EXPECT_TRUE(player.sees("596:31:"));
}

TEST_P(CoolDown, AnotherRoleBringsItsOwnRows) {
    const auto other = make<HumanInfoData>();
    other->UUID.set(Long(4242));
    player.receive(gc::GC_HUMAN_DETAIL_INFO{other, {slot(EQUIP_UPGRADE, 3, 0), slot(SUBCOMPANY_UPDATE, 2, 60000)}});
    // After the change of role the phone's queue has to be opened again before its rows can be
    // read.
    if (GameConfig::isPhone()) Doors::open(PanelType::PANEL_CD_QUEUEMODULE);
    EXPECT_THAT(labels(),
                ElementsAre("Collect Revenue", testing::StartsWith("Train"), "Able to enhance", "Upgrade CD"));
    // Slot 2 is the new role's only upgrade slot and it is waiting, so all are busy and it is the
    // one named.
    EXPECT_EQ(queue().getFastIndex(), 2);
}

INSTANTIATE_TEST_SUITE_P(, CoolDown, bothTrees);

TEST(PhoneCoolDown, TheButtonShakesAfterAnUpdate) {
    Waiter waiter("android");
    const auto button = waiter.player.all<CdQueueButtonInfo>().at(0)->childAt(0);
    waiter.start(ARENA_TIAOZHAN, 5000);
    waiter.player.wait(1s);
    EXPECT_FALSE(button->visible());
    galleryShot("cooldown-shake");
    waiter.player.wait(500ms);
    EXPECT_TRUE(button->visible());
}

TEST(TabletCoolDown, TheStripSlidesInAndOut) {
    Waiter waiter("ipad");
    // The strip starts in view: the first tap moves it out to -245, the second brings it back to
    // 0.
    for (const double x : {-245, 0}) {
        waiter.player.tap(waiter.player.named("queueToggle"));
        EXPECT_EQ(waiter.player.all<WebCDQueneModule>().at(0)->x(), x);
    }
}

struct CoolDownGallery : testing::TestWithParam<TreeAndLanguage> {};

TEST_P(CoolDownGallery, Queue) {
    Waiter waiter(std::get<0>(GetParam()), std::get<1>(GetParam()));
    // 754000 ms are 12 minutes and 34 seconds, so the picture shows different digits for minutes
    // and seconds.
    waiter.start(EQUIP_UPGRADE, 754000);
    waiter.player.wait(2s);
    galleryShot(waiter.player.shotName("cooldown-queue"));
    EXPECT_THAT(waiter.player.clippedTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, CoolDownGallery, bothTreesAndLanguages);

}  // namespace
