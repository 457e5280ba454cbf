/*
 * Takes pictures of the recharge screens in each tree and language and checks after every picture
 * that no text is clipped. A test opens a screen through its function code, feeds it server
 * messages to bring it into the wanted state, and calls shoot with a name for that state. Messages
 * build on the window already open, so the order of the steps decides what each picture shows.
 */
#include "components/Button.h"
#include "net/message/c2s/AllactivityCGMessage.h"
#include "net/message/s2c/AllactivityGCMessage.h"
#include "net/message/s2c/FirstrechargeGCMessage.h"
#include "net/message/s2c/RewardGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/recharge/ConsumeGuidePanel.h"
#include "view/recharge/DailyRechargeView.h"
#include "view/recharge/RechargeActivityMainPanel.h"

namespace {

using namespace MainFuncButtonType;
using testing::IsEmpty;

/// The recharge screens in their states, also with long names and large amounts.
class RechargeGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    Player player = std::apply(enterGame, GetParam());

    // Waits before the picture so that a message or tap just made can take effect. The state also
    // labels the failure if a text is clipped.
    void shoot(const std::string& state) {
        player.wait(400ms);
        galleryShot(player.shotName("recharge-" + state));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << state;
    }
    void open(int function) {
        openFunction(player, function);
        tapFunction(player, function);
        // Together with shoot's own 400 ms, the window has a full second before its first picture.
        player.wait(600ms);
    }
    // Closes the current panel only, so it is called after each window that has to go.
    void closeWindows() {
        PanelManager::getInstance()->closeCurrentPanel();
        player.wait(300ms);
    }
};
INSTANTIATE_TEST_SUITE_P(, RechargeGallery, bothTreesAndLanguages);

TEST_P(RechargeGallery, TheRebateAndItsSafe) {
    open(DAILY_RECHARGE);
    player.receive(gc::GC_REWARD_OVERTIME_HINT{"<font color='#ff6a3d'>2 rewards go into the safe at midnight.</font>"});
    shoot("rebate");
    // The amounts of up to 2000000000 have ten digits yet still fit a signed 32-bit integer, whose
    // limit is 2147483647. Four materials with counts from one to ten digits test the width of
    // each cell.
    RewardInfo big{.rewardId = 1,
                   .needBond = 2000000000,
                   .hasGet = 0,
                   .rewardMaterials = {{501, 1999999999, "x"}, {502, 10000, "y"}, {503, 2, "z"}, {504, 9, "w"}}};
    player.receive(gc::GC_DAY_CHONG_REWARD{250, 1999999999, 2000000000, std::vector<RewardInfo>(23, big)});
    shoot("rebate-long");
    player.tap(player.all<DailyRechargeView>().at(0)->box());
    player.wait(300ms);
    shoot("safe");
}

TEST_P(RechargeGallery, TheFirstTopUpTheMonthCardAndTheGuide) {
    open(FIRST_RECHARGE);
    shoot("first-recharge");
    player.receive(gc::GC_FIRST_RECHARGE{0, {}});
    shoot("first-recharge-empty");
    // The two trees leave this window differently: the phone goes home through Doors, the tablet
    // closes the panel.
    if (GameConfig::isPhone()) {
        Doors::home();
        player.wait(600ms);
    } else {
        closeWindows();
    }
    open(MONTH_CARD);
    shoot("month-card");
    closeWindows();
    open(CONSUME_GUIDE);
    shoot("guide");
    player.tap(player.all<ConsumeGuidePanelBase>().at(0)->card(0)->goButton());
    shoot("strength");
}

TEST_P(RechargeGallery, TheSuperEventInEachKind) {
    open(RECHARGE_ACTIVITY);
    shoot("event-recharge");
    // The titles come from the server, so each tab is found by its English or Chinese name. The
    // two arrays are matched by index: shots needs an entry for every tab.
    const std::pair<const char*, const char*> tabs[] = {
        {"Spend & Win", "消费返利"}, {"Points Shop", "积分兑换"}, {"Lucky Wheel", "积分抽奖"}};
    const char* shots[] = {"event-consume", "event-exchange", "event-lottery"};
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        player.tap(player.server().text(tabs[i].first, tabs[i].second));
        shoot(shots[i]);
    }
    // Both names are 20 characters long, so each language gets the same length in its own script.
    const std::string longest =
        player.server().text("Abcdefghijklmnopqrst", "欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙");
    // Hard cases for measuring a title: 20 wide capitals, ten emoji made of two code points each,
    // and letters followed by combining accents. The numbers beside them cover none, one digit and
    // two digits.
    player.receive(gc::GC_ALL_ACTIVITY_LIST{
        {{101, longest, 2, ""},
         {102, player.server().text("MAXIMILIANWOLFGANGER", "司马上官"), 12, ""},
         {103, "👍🏻👍🏼👍🏽👍🏾👍🏿👍🏻👍🏼👍🏽👍🏾👍🏿", 0, ""},
         {104, "Zoe\u0308 Rene\u0301e He\u0301le\u0300ne No\u0308el", 1, ""}}});
    shoot("event-long");
    // Titles of the length that servers use, with rewards waiting on every tab.
    player.receive(gc::GC_ALL_ACTIVITY_LIST{{{201, "Spring Festival", 2, ""},
                                             {202, player.server().text("Superchallenge", "周末充值大优惠"), 12, ""},
                                             {203, "Fe\u0302te Cre\u0300me Noe\u0308l", 1, ""},
                                             {204, "🎉 Gala Night 🎉", 3, ""}}});
    shoot("event-titles");
}

TEST_P(RechargeGallery, TheRewardButtonAmongTheHudsPrizes) {
    // Sent with no window open, because the button being pictured belongs to the HUD.
    player.receive(gc::GC_ACTIVITY_ALL_PRIZE{1, 0});
    shoot("reward-button");
}

TEST_P(RechargeGallery, TheAddressBook) {
    if (GameConfig::isPhone()) GTEST_SKIP() << "the phone has no address book";
    open(VIP_MAIL_LIST);
    shoot("address-book");
}

}  // namespace
