/*
 * Drives the chamber and server event windows into states beyond their first look and takes a
 * picture of each one, once for every pairing of tree and language. A test opens a window through
 * a link, a main function button or a client message, then moves it on by sending further client
 * messages or by handing the player a server message built here. The hand-built messages carry
 * very long names and numbers to strain the layout. Each state ends in the fixture's shoot, which
 * also fails the test if a text is clipped. The steps share one player, so a later picture depends
 * on what the earlier steps left behind.
 */
#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "lang/Texts.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "net/message/c2s/CommercemeetingCGMessage.h"
#include "net/message/c2s/CommercequestCGMessage.h"
#include "net/message/s2c/AllcomeGCMessage.h"
#include "net/message/s2c/CommercemeetingGCMessage.h"
#include "net/message/s2c/CommercequestGCMessage.h"
#include "net/message/s2c/FeedcatGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "view/chamberevents/CommerceTaskHelpOtherPanel.h"
#include "view/chamberevents/CommerceWeiYangPanel.h"
#include "view/chamberevents/CongressMember.h"
#include "view/chamberevents/TradeCongress.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/LinkManager.h"

namespace {

using testing::IsEmpty;

/// The states of the event windows that their first opening does not show.
class EventsGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    // The parameter is a tuple, which std::apply spreads over the arguments of enterGame. A
    // fixture is built for each case, so each gets its own Player.
    Player player = std::apply(enterGame, GetParam());

    // The wait gives answers and redraws time to settle, so callers may shoot right after sending
    // a message. The check is an EXPECT, so a clipped text fails the test but the remaining states
    // are still pictured.
    void shoot(const std::string& state) {
        player.wait(400ms);
        galleryShot(player.shotName("events-" + state));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << state;
    }
};
INSTANTIATE_TEST_SUITE_P(, EventsGallery, bothTreesAndLanguages);

TEST_P(EventsGallery, TheChamberEventsInTheirStates) {
    openFunction(player, MainFuncButtonType::COMMERCE_ACTIVITY);
    tapFunction(player, MainFuncButtonType::COMMERCE_ACTIVITY);
    player.wait(1s);  // the first bar's Join glows
    shoot("chamber-list");
    PanelManager::getInstance()->closeCurrentPanel();

    LinkManager::link("30-1");
    player.wait(300ms);
    CommercequestCGMessage::CG_COMMORCE_QUEST(1);
    player.wait(300ms);
    CommercequestCGMessage::CG_REFRASH_QUEST();
    shoot("quest-looked");
    CommercequestCGMessage::CG_COMMORCE_QUEST(2);  // accepted: its progress runs on over the hidden refresh
    shoot("quest-accepted");
    CommercequestCGMessage::CG_COMMORCE_QUEST(3);
    shoot("quest-finished");

    // The wait must come before the tap, because the row and its button are looked up at once and
    // at(0) needs the window to exist.
    CommercequestCGMessage::CG_REQUEST_REFRASH();
    player.wait(300ms);
    player.tap(player.all<CommerceTaskHelpOtherBase>().at(0)->rows->row(1)->helpBtn.get());
    shoot("help-waiting");
    CommercequestCGMessage::CG_HELP_REFRASH();
    shoot("help-others");

    LinkManager::link("30-2");
    player.wait(300ms);
    player.tap(player.all<CommerceWeiYangPanelBase>().at(0)->foodRows->row(1)->feedBtn.get());
    shoot("cat-fed");

    // No link is used here: sending this request is what brings the congress up.
    CommercemeetingCGMessage::CG_OPEN_COMMERCEMEETING();
    player.wait(300ms);
    player.tap(player.all<TradeCongressBase>().at(0)->seat(2)->button.get());
    shoot("congress-joined");
    // The five summons go out back to back, and the longer wait after them covers their answers
    // together.
    for (int summons = 0; summons < 5; ++summons) CommercemeetingCGMessage::CG_COMMERCEMEETING_CALL_MEMBERS_JOIN();
    player.wait(3s);
    shoot("congress-finished");
}

/// Names of twenty characters and long quest names in the help list and the congress, and ten-digit chances.
TEST_P(EventsGallery, TheChamberWindowsWithLongValues) {
    const bool chinese = std::get<1>(GetParam()) == Language::Chinese;
    const std::string name = chinese ? "上海外滩国际贸易发展有限公司董事会主席" : "Maximilian Grunewald";
    const std::string type = chinese ? "国际贸易谈判" : "Negotiation";
    LinkManager::link("30-1");
    player.wait(300ms);
    // Ten digits, yet still below 2147483647, the largest signed 32-bit value.
    gc::GC_HELP_REFRASH help{.maxTimes = 2000000000, .curTimes = 1999999999};
    // The remainders vary the rows: questSate runs 0 to 5 and returns to 0 on the seventh, while
    // roleOnline alternates between 0 and 1.
    for (int i = 0; i < 7; ++i)
        help.requests.push_back({.name = name,
                                 .roleUUID = Long(0, 9100 + u32(i)),
                                 .questType = type,
                                 .questNature = 1 + i % 5,
                                 .maxTimes = 5,
                                 .curTimes = 3,
                                 .questSate = i % 6,
                                 .roleOnline = i % 2});
    player.receive(help);
    shoot("help-long");

    gc::GC_COMMERCEMEETING_LIST congress{.membersNeeded = 2000000000, .emptySeatButton = 1};
    for (int i = 0; i < 5; ++i) congress.members.push_back({Long(0, 77 + u32(i)), 1, name, i % 3});
    player.receive(congress);
    shoot("congress-long");

    // Five foods of long names and ten-digit amounts, the later ones scrolled into view, and a ten-digit level.
    LinkManager::link("30-2");
    player.wait(300ms);
    gc::GC_FEED_CAT_PANNEL_CONTENT cat{2000000000, 1999999999, 2000000000, 5, 0, {}, {}};
    // Each record is a link around the name; the first one's event text starts with 20000-9100-.
    for (int i = 0; i < 5; ++i)
        cat.records.push_back("<a href='event:20000-" + std::to_string(9100 + i) + "-" + name + "'>" + name + "</a>");
    for (int i = 0; i < 5; ++i)
        cat.foods.push_back({.name = name,
                             .bless = 1000000000,
                             .honor = 2000000000,
                             .cost = 1234567890,
                             .moneyType = 2,
                             .isLighted = i % 2,
                             .foodType = i + 1,
                             .picId = 1 + i % 4});
    player.receive(cat);
    // Index 4 is the last of the five foods, so this must follow the message that brings them.
    player.all<CommerceWeiYangPanelBase>().at(0)->foodRows->scrollTo(4);
    shoot("cat-long");
}

/// The donation window with donors of twenty-character names and ten-digit growths.
TEST_P(EventsGallery, TheDonationWindowWithLongValues) {
    const bool chinese = std::get<1>(GetParam()) == Language::Chinese;
    const std::string name = chinese ? "上海外滩国际贸易发展有限公司董事会主席" : "Maximilian Grunewald";
    LinkManager::link("43-9");
    player.wait(300ms);
    // The cool-down is in milliseconds: 3'599'000 is 3599 seconds, or 59:59, the widest minutes
    // and seconds below an hour.
    gc::GC_ALL_COME_PANNEL values{.activityId = 9,
                                  .title = player.server().text("Snowman", "雪人"),
                                  .buttonLabel = player.server().text("Donate", "捐献"),
                                  .figureId = 1,
                                  .backgroundId = 1,
                                  .level = 2000000000,
                                  .maxProgress = 2000000000,
                                  .progress = 1999999999,
                                  .cdTime = 3'599'000};
    // Growths fall by one per rank, from 1999999999 to 1999999988, so all keep ten digits and
    // agree with the rank order.
    for (int i = 0; i < 12; ++i)
        values.contributors.push_back({.rankIndex = 1 + i, .name = name, .evateExp = 1999999999 - i});
    player.receive(values);
    // The phone shows its donors in a view of their own behind this tap, so it needs two pictures
    // where the tablet needs one.
    if (GameConfig::isPhone()) {
        shoot("donation-long");
        player.tap(tr(20341));  // Don.Rank
    }
    shoot(GameConfig::isPhone() ? "donation-long-rank" : "donation-long");
}

TEST_P(EventsGallery, TheServersEventsInTheirStates) {
    LinkManager::link("43-9");
    player.wait(300ms);
    // The button's label comes from the server's message, so it is looked up in the server's texts
    // and not through tr.
    player.tap(player.server().text("Donate", "捐献"));
    player.wait(300ms);
    shoot("donation-cooling");
    if (GameConfig::isPhone()) {
        player.tap(tr(20341));  // Don.Rank
        shoot("donation-rank");
    }
    PanelManager::getInstance()->closeCurrentPanel();
    // A count of 1 brings up the tablet's reward button; the phone shows none.
    player.receive(gc::GC_ALL_COME_PRIZE{1});
    shoot("donation-reward");
}

}  // namespace
