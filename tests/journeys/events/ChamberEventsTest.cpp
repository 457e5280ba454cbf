/*
 * Drives the chamber's event windows (event list, daily quest, help list, cat feeding and trade
 * congress) through a Player. A test opens a window by link, function button or chat link, taps or
 * swipes, then compares the frames sent with the texts, buttons and geometry on screen. Server
 * messages come as answers to those frames or are pushed with receive() to reach states that taps
 * do not. Reading the sent frames also clears them, so tests drop the opening traffic before an
 * exact comparison. ChamberEvents runs its tests on the phone and tablet trees, ChamberEventLooks
 * on both trees in both languages.
 */
#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <functional>

#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/GameImage.h"
#include "components/Names.h"
#include "components/PageNav.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "model/CommerceActivityModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/CommerceactivityCGMessage.h"
#include "net/message/c2s/CommercemeetingCGMessage.h"
#include "net/message/s2c/CommercemeetingGCMessage.h"
#include "net/message/s2c/CommercequestGCMessage.h"
#include "net/message/s2c/FeedcatGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/PictureNames.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "resource/Effect.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Contrast.h"
#include "support/game/Hud.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "support/game/SwipedPages.h"
#include "utils/ColorUtil.h"
#include "view/campaign/MissionMapFace.h"
#include "view/chamberevents/CommerceActivityListPanel.h"
#include "view/chamberevents/CommerceTaskHelpOtherPanel.h"
#include "view/chamberevents/CommerceTaskPanel.h"
#include "view/chamberevents/CommerceTaskStar.h"
#include "view/chamberevents/CommerceWeiYangPanel.h"
#include "view/chamberevents/CongressMember.h"
#include "view/chamberevents/TradeCongress.h"
#include "view/common/frame/BasePanel.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/ActivityBar.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/InfoSurePanel.h"
#include "view/hud/chat/ChatLink.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The ids sent since the last call, of the chamber's events only.
std::vector<int> eventIds(Player& player) {
    // Reading takes everything out of the player's record, so ids outside the ranges are lost as
    // well and a later sent() starts afresh. Some tests call this just to clear the record.
    std::vector<int> found;
    for (const int id : player.sentIds()) {
        // By the frames these tests expect, 74xx belongs to the congress, 76xx to the cat, 78xx to
        // the event list and 104xx to the quest with its help window.
        if ((id >= 7401 && id <= 7405) || (id >= 7601 && id <= 7604) || (id >= 7801 && id <= 7803) ||
            (id >= 10401 && id <= 10414))
            found.push_back(id);
    }
    return found;
}

// Builds a quest message with fixed texts, two stars and no cool-down, so that a test sets just
// the state and rewards it is about and changes other fields on the returned copy.
gc::GC_COMMORCE_QUEST questIn(int state, std::vector<MoneyBond> rewards = {{.currencyMoneyType = 2, .num = 500}}) {
    return {.stars = 2,
            .name = "Trade",
            .text = "Win",
            .refreshCdSeconds = 0,
            .quality = 2,
            .rewards = std::move(rewards),
            .state = state};
}

// The parameter names the tree to enter. The helpers look their window up at each call, because
// windows replace one another and a pointer kept over a change of window may be stale.
class ChamberEvents : public testing::TestWithParam<std::string> {
protected:
    // at(0) throws when no such window is shown, so a test that expected the window fails at this
    // point instead of reading through a bad pointer.
    CommerceTaskPanelBase* quest() { return player.all<CommerceTaskPanelBase>().at(0); }
    CommerceTaskHelpOtherBase* help() { return player.all<CommerceTaskHelpOtherBase>().at(0); }
    // The index counts rows of the page in view, not members: after a turn of the page row(0) is
    // another member.
    CommerceTaskHelpRow* row(int index) { return help()->rows->row(index); }
    void openQuest() {
        // The frames sent while the window opens are thrown away at the end, so that an exact
        // comparison in the test sees just what its own taps sent.
        LinkManager::link("30-1");
        player.wait(300ms);
        player.sent();
    }
    /// The phone's pages loop, so that a turn from the last comes back to the first.
    void turnHelpPage(bool back = false) {
        // The tablet turns with the arrows of its pager. The last PageNav found is taken, as the
        // phone's branch takes the last scroll holder.
        if (!GameConfig::isPhone())
            return back ? player.all<PageNav>().back()->clickLeft() : player.all<PageNav>().back()->clickRight();
        // The swipe starts at a point inside the strip, turned into stage coordinates. 300 to the
        // left brings the next page and 300 to the right the one before, well over the 164 that
        // the swipe test names as its threshold.
        const Point middle = player.all<ViewScrollHolder>().back()->localToGlobal(Point{235, 150});
        player.swipe(middle, middle + Point{back ? 300.0 : -300.0, 0}, 600ms);
        // The strip gets a second to come to rest before rows are read.
        player.wait(1s);
    }

    // The fixture is made anew for each test, so each one enters a fresh game and no quest state
    // or sent frame carries over from the test before.
    Player player = enterGame(GetParam());
};
// Runs every test of the suite once per tree. Where phone and tablet differ, the test asks
// GameConfig::isPhone().
INSTANTIATE_TEST_SUITE_P(, ChamberEvents, bothTrees);

TEST_P(ChamberEvents, TheListShowsTheServersLabelsAndJoinGlowsWhereAPrizeWaits) {
    openFunction(player, MainFuncButtonType::COMMERCE_ACTIVITY);
    tapFunction(player, MainFuncButtonType::COMMERCE_ACTIVITY);
    player.wait(300ms);
    // Opening the window asks for the list once and sends nothing else of the chamber's events.
    EXPECT_THAT(eventIds(player), ElementsAre(7801));
    auto* list = player.all<CommerceActivityListPanelBase>().at(0);
    EXPECT_TRUE(player.sees("Daily Quest"));
    EXPECT_EQ(list->bars->row(3)->joinBtn->label(), "Join") << "the chamber dice";
    EXPECT_EQ(list->bars->row(1)->joinBtn->label(), "Feed");
    EXPECT_TRUE(list->bars->row(0)->glowing()) << "the prize list of the entry names the quest";
    EXPECT_FALSE(list->bars->row(1)->glowing());
    {
        // The glow rings the button and stays on its bar.
        player.wait(500ms);
        const ActivityBar* first = list->bars->row(0);
        const auto glows = player.all<Effect>();
        // Several effects may be on the stage at once, so the glow is picked by its parent: the
        // one that hangs on the first bar itself.
        const auto glow = std::ranges::find_if(glows, [&](const Effect* one) { return one->parent() == first; });
        ASSERT_NE(glow, glows.end());
        // Both rectangles are in stage coordinates, so they can be compared although glow and
        // button hang on different parents.
        const Rect ring = (*glow)->stageBounds(), button = first->joinBtn->skin()->stageBounds();
        // The bar's first child is its ground picture. It is used as the bar's extent, as the
        // bar's own bounds could grow with the glow.
        const Rect ground = first->children().front()->stageBounds();
        EXPECT_NEAR(ring.center().x, button.center().x, 6);  // a frame may drop its clear edge
        EXPECT_NEAR(ring.center().y, button.center().y, 6);
        EXPECT_TRUE(ring.y >= ground.y && ring.bottom() <= ground.bottom() && ring.right() <= ground.right())
            << ring.y << "-" << ring.bottom() << " on a bar of " << ground.y << "-" << ground.bottom();
    }

    // A prize list that comes while the window is open changes no bar until the next list.
    player.receive(gc::GC_COMMERCE_MEMBER_HAS_PRIZE{});
    // The model takes the empty list at once, while the bar below still glows. Data and view part
    // here on purpose until the list is filled again.
    EXPECT_THAT(CommerceActivityModelLocator::getInstance()->chamberActivityEffectList, IsEmpty());
    EXPECT_TRUE(list->bars->row(0)->glowing());
    player.tap(list->bars->row(2)->joinBtn.get());
    player.wait(300ms);
    // Compares the first frame alone, since the congress that opens on the join may send frames of
    // its own. The third bar sends 3 as a four-byte number.
    EXPECT_EQ(player.sent().at(0), frames({{7803, "00000003"}}).at(0));
    EXPECT_TRUE(player.all<TradeCongressBase>().size() == 1) << "the congress answers the join";

    // Asks the server for the list as the window would. Its answer fills the bars again, and that
    // fill reads the prize list emptied above.
    CommerceactivityCGMessage::CG_COMMERCE_ACTIVITY_LIST();
    player.wait(300ms);
    list = player.all<CommerceActivityListPanelBase>().at(0);
    EXPECT_FALSE(list->bars->row(0)->glowing()) << "the empty prize list is read at this fill";
}

TEST_P(ChamberEvents, TheQuestWalksItsStatesWithItsButtons) {
    // Walks one quest through look, accept and collect. All three go out as 10401 and differ in
    // the number sent: 1, 2 and 3.
    openQuest();
    EXPECT_TRUE(player.sees("Trade"));
    EXPECT_TRUE(player.sees("Green"));
    // Amounts from ten thousand up are shown in units of W, so 30000 reads 3W.
    EXPECT_TRUE(player.sees("3W")) << "30000 gold";
    EXPECT_TRUE(player.sees("Check"));
    // The type can be refreshed just between looking and accepting: the button is hidden here,
    // shown after Check and hidden again after Accept.
    EXPECT_FALSE(quest()->refreshTypeBtn->visible());
    player.tap("Check");
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{10401, "00000001"}}));
    EXPECT_TRUE(player.sees("Accept"));
    ASSERT_TRUE(quest()->refreshTypeBtn->visible());

    player.tap(quest()->refreshTypeBtn.get());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{10409, ""}}));
    // The answer carries 30 seconds of cool-down. The button shows them in place of its name and
    // counts down once a second.
    EXPECT_EQ(quest()->refreshTypeBtn->label(), "00:30");
    player.wait(1s);
    EXPECT_EQ(quest()->refreshTypeBtn->label(), "00:29");
    EXPECT_TRUE(quest()->refreshTypeBtn->enable()) << "the cool-down only labels it";

    // Two changes bring the quest to four stars, where the Change button goes away. The star strip
    // holds one child per star, hence the four children below.
    player.tap("Change");
    player.wait(300ms);
    player.tap("Change");
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{10408, ""}, {10408, ""}}));
    EXPECT_FALSE(quest()->nitianBtn->visible()) << "four stars";
    EXPECT_EQ(player.all<CommerceTaskStar>().at(0)->numChildren(), 4);

    player.tap("Accept");
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{10401, "00000002"}}));
    EXPECT_TRUE(player.sees("Quit"));
    EXPECT_TRUE(player.sees("Processing…"));
    EXPECT_FALSE(quest()->refreshTypeBtn->visible());

    // The quest's end is the server's decision, so it is pushed here instead of being reached by a
    // tap.
    player.receive(questIn(CommerceTaskPanelBase::STATE_END));
    player.tap("Collect");
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{10401, "00000003"}}));
    EXPECT_TRUE(player.sees("Daily quests finished!"));
    EXPECT_FALSE(quest()->opTaskBtn->visible());

    // With the window closed, the quest message alone brings it up again, and in the state it
    // carries: the finished text of the day before must not stay behind.
    PanelManager::getInstance()->closePanelByType(quest()->panelType());
    player.receive(questIn(CommerceTaskPanelBase::STATE_NO_LOOK));
    EXPECT_TRUE(player.sees("Check"));
    EXPECT_FALSE(player.sees("Daily quests finished!"));
}

TEST_P(ChamberEvents, RewardsAndStarsKeepToWhatTheWindowHolds) {
    openQuest();
    // Four rewards at the edges of the display: zero reads as two question marks, 9999 is the last
    // amount written out, 19999 is cut down to 1W and not rounded to 2W, and the fourth has no
    // place in the window.
    auto values = questIn(1, {{.currencyMoneyType = 2, .num = 0},
                              {.currencyMoneyType = 4, .num = 9999},
                              {.currencyMoneyType = 9, .num = 19999},
                              {.currencyMoneyType = 5, .num = 7}});
    // The count comes from the server, so the strip must bound it itself. Without the bound this
    // message would make a hundred thousand children.
    values.stars = 100000;
    // A grade beyond the known ones must still give a word and a colour. The window shows Black
    // for it.
    values.quality = 9;
    // 3725 seconds are one hour, two minutes and five seconds. The label keeps minutes and seconds
    // and drops the hour, so it reads 02:05.
    values.refreshCdSeconds = 3725;
    player.receive(values);
    EXPECT_TRUE(player.sees("？？"));
    EXPECT_TRUE(player.sees("9999"));
    EXPECT_TRUE(player.sees("1W"));
    EXPECT_FALSE(player.sees("7")) << "a fourth reward is not shown";
    EXPECT_TRUE(player.sees("Black"));
    EXPECT_EQ(quest()->refreshTypeBtn->label(), "02:05");
    EXPECT_EQ(player.all<CommerceTaskStar>().at(0)->numChildren(), CommerceTaskStar::mostDrawn)
        << "a server's count draws no more stars than the bound";

    // A second message to the same window must undo the first: no cool-down gives the button its
    // name back, and an empty reward list takes the old amounts away.
    values.refreshCdSeconds = 0;
    values.rewards.clear();
    player.receive(values);
    EXPECT_EQ(quest()->refreshTypeBtn->label(), "Refresh Type");
    EXPECT_FALSE(player.sees("9999"));
}

TEST_P(ChamberEvents, AnAskWaitsOnTheAskedMembersRowOnly) {
    openQuest();
    // Members can be asked once the quest has been looked at, which is why the tests that use SOS
    // Refresh tap Check first.
    player.tap("Check");
    player.wait(300ms);
    player.tap("SOS Refresh");
    player.wait(300ms);
    // 10401 is the look and 10403 the request for the members to ask, in the order of the two
    // taps.
    EXPECT_THAT(eventIds(player), ElementsAre(10401, 10403));
    ASSERT_EQ(player.all<CommerceTaskHelpOtherBase>().size(), 1u);
    EXPECT_TRUE(player.all<CommerceTaskPanelBase>().empty()) << "one window at a time";
    // The rows follow the members' stars and not their ids: 9101 leads, and 9102 stands in the
    // third row.
    EXPECT_EQ(row(0)->roleId(), "9101") << "the most stars first";
    EXPECT_EQ(row(2)->roleId(), "9102");

    player.tap(row(0)->helpBtn.get());
    player.wait(300ms);
    EXPECT_THAT(eventIds(player), ElementsAre(10410));
    // The wait is 90 seconds. It is on the row before the first second has passed, so the label is
    // written with the answer and not at the first tick.
    EXPECT_TRUE(player.sees("01:30")) << "at once";
    // The asked row trades its button for the time, while the other rows keep theirs, greyed.
    // Hidden and disabled are two different states here.
    EXPECT_FALSE(row(0)->helpBtn->visible());
    EXPECT_TRUE(row(1)->helpBtn->visible());
    EXPECT_FALSE(row(1)->helpBtn->enable()) << "no second ask during the wait";
    player.wait(1s);
    EXPECT_TRUE(player.sees("01:29"));

    // The member waited for is on the first page: the second shows no time, and the reused row its button.
    turnHelpPage();
    // A page holds three members, so the fourth opens the second page.
    EXPECT_EQ(row(0)->roleId(), "9104");
    // Rows are used again for the next page's members. If the time were tied to the row and not to
    // the member, 9104 would show the wait of 9101.
    EXPECT_FALSE(row(0)->showsTime());
    EXPECT_TRUE(row(0)->helpBtn->visible());
    EXPECT_FALSE(row(1)->showsTime());
    // Turning back must find the running wait again, so it has to be kept apart from the rows that
    // show it.
    turnHelpPage(true);
    EXPECT_EQ(row(0)->roleId(), "9101");
    EXPECT_TRUE(row(0)->showsTime());

    // More than the rest of the 90 seconds: the asked member's button comes back, and the others
    // can be pressed again.
    player.wait(90s);
    EXPECT_TRUE(row(0)->helpBtn->visible());
    EXPECT_TRUE(row(1)->helpBtn->enable());
}

/// The window is kept: asked for again after Back, the phone's strip keeps its page while the count stays, with that
/// page's members on it, and the tablet starts again from the first page.
TEST_P(ChamberEvents, AListThatComesAgainShowsOnThePageInView) {
    openQuest();
    player.tap("Check");
    player.wait(300ms);
    player.tap("SOS Refresh");
    player.wait(300ms);
    turnHelpPage();
    ASSERT_EQ(row(0)->roleId(), "9104");
    // Back leads to the quest, from where SOS Refresh asks for the list a second time. The same
    // number of members comes, which is the case where the phone keeps its page.
    player.tap("Back");
    player.wait(300ms);
    player.tap("SOS Refresh");
    player.wait(300ms);
    ASSERT_TRUE(help()->inShow());
    if (GameConfig::isPhone()) {
        ViewScrollHolder* pages = swipedPagesOf(player, help());
        // Indexes of the strip count from 0, so 1 is the second page. The tablet's pager below
        // counts from 1, so its 1 is the first page.
        EXPECT_EQ(pages->currentIndex(), 1);
        EXPECT_EQ(row(0)->roleId(), "9104");
        // The right members alone would not prove it: rows filled correctly but left hanging on
        // the first page would be out of sight.
        EXPECT_TRUE(pages->page<Sprite>(1)->contains(row(0))) << "the rows are on the page in view";
    } else {
        EXPECT_EQ(player.all<PageNav>().back()->currentPage(), 1);
        EXPECT_EQ(row(0)->roleId(), "9101");
    }
}

/// On the phone the members to ask turn by a swipe across a row, also from its button, in a loop, and not by a short
/// one; no swipe asks a member.
class ChamberEventsOnThePhone : public ChamberEvents {};
// An instantiation belongs to the suite it names, so the derived suite needs its own. It gives the
// phone tree alone, and the inherited tests do not run again under it.
INSTANTIATE_TEST_SUITE_P(, ChamberEventsOnThePhone, testing::Values<std::string>("android"));

TEST_P(ChamberEventsOnThePhone, TheMembersToAskTurnBySwipesAcrossTheirRows) {
    openQuest();
    player.tap("Check");
    player.wait(300ms);
    player.tap("SOS Refresh");
    player.wait(300ms);
    // Called for its clearing alone, so that the last check sees just the frames sent during the
    // swipes.
    eventIds(player);
    ViewScrollHolder* pages = swipedPagesOf(player, help());
    ASSERT_TRUE(pages);
    // Page, ground and control are functions because the rows move to the page in view: a pointer
    // or point taken before the first swipe would be wrong after it.
    expectSwipesTurnPages(player, {.name = "the members to ask",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 164,
                                   .ground = [&] { return groundOf(row(0)); },
                                   .control = [&] { return row(0)->helpBtn->stageBounds().center(); }});
    EXPECT_THAT(eventIds(player), IsEmpty()) << "no swipe asks";
}

TEST_P(ChamberEvents, HelpRedrawsTheRowAndTheCountAndBackShowsTheQuest) {
    openQuest();
    // Assist is the other side of SOS Refresh: here the player refreshes the quests of other
    // members. It needs no Check first.
    player.tap("Assist");
    player.wait(300ms);
    EXPECT_THAT(eventIds(player), ElementsAre(10406));
    EXPECT_TRUE(player.sees("Help Refresh"));
    EXPECT_EQ(row(0)->roleId(), "9100");
    EXPECT_TRUE(player.sees("0/5"));
    player.tap(row(0)->helpBtn.get());
    player.wait(300ms);
    // Just the id of the first frame is compared; the effect of the help is read from the row's
    // count, which goes from 0/5 to 1/5.
    EXPECT_EQ(player.sent().at(0).id, 10411);
    EXPECT_TRUE(player.sees("1/5"));
    // The two trees word this line differently, and the number stands in it without blanks around
    // it.
    EXPECT_TRUE(player.sees(GameConfig::isPhone() ? "*Every day can help others refresh quest5time(s)."
                                                  : "*Every day you can help chamber members refresh quest5time(s)."));

    player.tap("Back");
    player.wait(300ms);
    // 10413 is sent on the way back, and the quest window stands in place of the help window
    // again.
    EXPECT_EQ(player.sent(), frames({{10413, ""}}));
    EXPECT_EQ(player.all<CommerceTaskPanelBase>().size(), 1u);
}

/// What each window of the chamber's quest and congress draws its buttons with, and the letters of their texts, where
/// a text's letters are its own size times the scales between it and its window.
TEST_P(ChamberEvents, TheQuestsWindowsAndTheCongressTakeTheirSkinsAndLetters) {
    const bool phone = GameConfig::isPhone();
    // Multiplies the text's own size by the scale of each node from its parent up to the window,
    // the window itself left out. A size of 12 in a parent scaled by 2 gives 24. The g format
    // keeps six significant digits, so tiny errors of the product do not break the comparison of
    // strings.
    const auto size = [](const TextField* text) {
        double scale = 1;
        for (const Node* node = text->parent(); node && !dynamic_cast<const BasePanel*>(node); node = node->parent())
            scale *= node->scaleY();
        return fmt::format("{:g}", text->formatAt(0).size * scale);
    };
    // One property with its expected value on each tree. The value is a function, so it is read
    // when the row is checked and not when the table is built.
    struct Case {
        const char* what;
        std::function<std::string()> shown;
        std::string phone, tablet;
    };
    // Gives back the label's own words when it is shrunk or cut, so that a failure names the text
    // that did not fit.
    const auto readsWhole = [](const TextField* label) -> std::string {
        return label->letterScale() >= readableScale && !label->overflows() ? "whole" : label->text() + " shrunk";
    };
    openQuest();
    player.tap("Check");
    player.wait(300ms);
    std::vector<Case> cases{
        {"the quest's Change", [&] { return quest()->nitianBtn->skinKey(); }, "huhangbtnBg", "button"},
        // The default look, wide enough for their longer words.
        {"the quest's Refresh Type", [&] { return quest()->refreshTypeBtn->skinKey(); }, "commerceTaskHelpBtn",
         "webCommerceTaskHelpBtn"},
        {"the quest's SOS Refresh", [&] { return quest()->helpRefreshBtn->skinKey(); }, "commerceTaskHelpBtn",
         "webCommerceTaskHelpBtn"},
        {"the SOS Refresh's letters", [&] { return readsWhole(quest()->helpRefreshBtn->getLabel()); }, "whole",
         "whole"},
    };
    for (const Case& one : cases) EXPECT_EQ(one.shown(), phone ? one.phone : one.tablet) << one.what;

    player.tap("Assist");
    player.wait(300ms);
    // The second member's quest is looked at, not yet picked.
    const auto questText = [&]() -> const TextField* {
        for (const TextField* text : player.all<TextField>()) {
            if (text->parent() == row(1) && text->text().starts_with("Trade")) return text;
        }
        return nullptr;
    };
    // Checked before the table uses it, as size() reads through the pointer.
    ASSERT_NE(questText(), nullptr);
    // The table is replaced and not extended: the quest window is gone by now, and its functions
    // would look for it and throw.
    cases = {
        {"a helped member's quest type", [&] { return size(questText()); }, "24", "14"},
    };
    for (const Case& one : cases) EXPECT_EQ(one.shown(), phone ? one.phone : one.tablet) << one.what;

    ChatLink::activate("40000", nullptr, {});
    player.wait(300ms);
    auto* congress = player.all<TradeCongressBase>().at(0);
    // The seats stand for three cases: the first is taken, the second also carries the assist
    // mark, and the third is empty and offers Join.
    cases = {
        {"a seated member's name", [&] { return size(congress->seat(0)->nameTxt.get()); }, "24", "16"},
        {"an empty seat's Join", [&] { return size(congress->seat(2)->button->getLabel()); }, "24", "16"},
        {"the congress's Summon", [&] { return size(congress->summonBtn->getLabel()); }, "24", "16"},
        {"the Summon's skin", [&] { return congress->summonBtn->skinKey(); }, "huhangbtnBg", ""},
    };
    for (const Case& one : cases) EXPECT_EQ(one.shown(), phone ? one.phone : one.tablet) << one.what;
    // The seat's mark is red, and no more.
    const TextField* mark = congress->seat(1)->assistMark.get();
    ASSERT_TRUE(mark->visible());
    // Colour, weight and filters are checked one by one, because a bold or outlined red would
    // still pass a check of the colour.
    EXPECT_EQ(mark->formatAt(0).color, Color(0xFF0000));
    EXPECT_FALSE(mark->formatAt(0).bold);
    EXPECT_TRUE(mark->filters().empty());
    // Where it reads: on the tablet on the paper under the name, on the phone on a light plate over the portrait.
    const CongressMember* seat = congress->seat(1);
    if (phone) {
        ASSERT_TRUE(seat->markGround && seat->markGround->visible());
        const Image* plate = seat->markGround->image();
        // Measures the red against the plate's middle pixel as a contrast ratio. The colour is
        // written with full alpha because the pixel carries one too.
        EXPECT_GE(contrast(0xFFFF0000, plate->pixel(plate->width() / 2, plate->height() / 2)), 3);
        const Rect under = seat->markGround->stageBounds(), letters = mark->stageBounds();
        // The plate must cover the letters from top to bottom, with one unit of play for rounding
        // at either edge.
        EXPECT_LE(under.y, letters.y + 1);
        EXPECT_GE(under.bottom(), letters.bottom() - 1);
    } else {
        EXPECT_GE(mark->stageBounds().y, seat->nameTxt->stageBounds().bottom() - 1) << "under the name";
    }
}

// Eight long names under seats side by side are cut so that a blank that reads parts each from the next.
TEST_P(ChamberEvents, TheSeatsLongNamesStandApart) {
    ChatLink::activate("40000", nullptr, {});
    player.wait(300ms);
    gc::GC_COMMERCEMEETING_LIST congress{.membersNeeded = 0, .emptySeatButton = 1};
    // Both names are twenty characters long. The row of W is about the widest such a name can be,
    // the other is ordinary, and they alternate so that each gap lies between a wide and a normal
    // one.
    for (int i = 0; i < 8; ++i)
        congress.members.push_back(
            {Long(0, 77 + u32(i)), 1, i % 2 ? "Maximilian Greenwald" : "WWWWWWWWWWWWWWWWWWWW", 1});
    player.receive(congress);
    auto* window = player.all<TradeCongressBase>().at(0);
    // Gives the stage rectangle of the letters themselves and not of their field, whose box may be
    // wider. The end of the range lies far beyond any name, so the whole text is taken. Both
    // corners are converted, so scales on the way are included.
    const auto drawn = [&](int seat) {
        const TextField* name = window->seat(seat)->nameTxt.get();
        const Rect box = name->rangeBounds(0, 1 << 20);
        const Point from = name->localToGlobal(box.topLeft()), to = name->localToGlobal({box.right(), box.bottom()});
        return Rect{from.x, from.y, to.x - from.x, to.y - from.y};
    };
    // The stage length of one window unit. Dividing by it makes the limits hold at any screen
    // size: at a scale of 1.5 a gap of 12 on the stage counts as 8.
    const double scale = window->localToGlobal({1, 0}).x - window->localToGlobal({0, 0}).x;
    const int inRow = GameConfig::isPhone() ? 4 : 8;
    for (int seat = 0; seat + 1 < 8; ++seat) {
        // The last seat of a row has no neighbour to its right. With four in a row this skips seat
        // 3, whose successor starts the next row; with eight in a row the loop ends before it
        // matters.
        if ((seat + 1) % inRow == 0) continue;
        const Rect left = drawn(seat), right = drawn(seat + 1);
        // The ellipsis proves that the name was cut. Without it, the gap could also come from
        // names that are short enough by themselves.
        ASSERT_NE(window->seat(seat)->nameTxt->text().find("…"), std::string::npos) << seat;
        EXPECT_GE((right.x - left.right()) / scale, 8) << "between seats " << seat << " and " << seat + 1;
        // A name may not win its gap by shrinking: it keeps at least 82 percent of its size and
        // loses letters instead.
        EXPECT_GE(window->seat(seat)->nameTxt->letterScale(), 0.82) << seat;
    }
    for (int seat = 0; seat < 8; ++seat) {
        const CongressMember* member = window->seat(seat);
        // The middle of the seat's frame, taken through the seat's own coordinates, since the name
        // is centred on the frame and not on the seat's whole bounds.
        const double frameCentre = member->localToGlobal({member->frameWidth() / 2, 0}).x;
        EXPECT_NEAR(drawn(seat).center().x, frameCentre, 1.5 * scale) << "centred under its seat " << seat;
    }
}

TEST_P(ChamberEvents, TheCatIsFedAndItsBlessingShowsOnTheMap) {
    LinkManager::link("30-2");
    player.wait(300ms);
    player.sent();
    auto* cat = player.all<CommerceWeiYangPanelBase>().at(0);
    EXPECT_TRUE(player.sees("Lv3"));
    EXPECT_TRUE(player.sees("40/100"));
    EXPECT_EQ(cat->foodRows->row(0)->costLine()->text(),
              GameConfig::isPhone() ? "Cost 1000 Gold" : "1000 Gold will be cost");
    // The first food sends 7603 with a 1. The answer raises the spirit from 40 to 50 of 100 and
    // brings the blessing, which is kept in PlayerDataLocator and not in the window.
    player.tap(cat->foodRows->row(0)->feedBtn.get());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{7603, "00000001"}}));
    EXPECT_TRUE(player.sees("50/100"));
    ASSERT_TRUE(PlayerDataLocator::getInstance()->zhuFuMessage);
    EXPECT_EQ(PlayerDataLocator::getInstance()->zhuFuMessage->num, 3);

    // The fourth food is not lit: its row is shown all the same, with a Feed that cannot be
    // pressed.
    CatFoodRow* unlit = cat->foodRows->row(3);
    EXPECT_FALSE(unlit->feedBtn->enable());
    EXPECT_EQ(unlit->feedBtn->tipsId, 0) << "a fourth food has no tooltip";

    // The last two lists are the records and the foods. Both empty means that the window must drop
    // the rows it already shows.
    player.receive(gc::GC_FEED_CAT_PANNEL_CONTENT{4, 0, 100, 5, 0, {}, {}});
    EXPECT_EQ(cat->foodRows->count(), 0);

    // The window is closed before the map is opened, so the icon found there draws on the stored
    // blessing and not on anything the cat window still holds.
    PanelManager::getInstance()->closeCurrentPanel();
    player.wait(600ms);
    tapFunction(player, MainFuncButtonType::MISSION_MAP);
    player.wait(1s);
    EXPECT_TRUE(player.all<MissionMapFaceBase>().at(0)->blessingIcon()->shown()) << "the blessing shows on the map";
}

// Each food lies on the same dark box, and its letters take its position's colour, the fourth and later black; its
// Feed has its position's tooltip. A row that the list moves to another food as it scrolls takes that one's.
TEST_P(ChamberEvents, EachFoodLiesOnTheDarkBoxInItsPositionsColour) {
    LinkManager::link("30-2");
    player.wait(300ms);
    // Fourteen foods with ten-digit amounts: enough rows to make the list scroll and use rows
    // again, and numbers long enough to press on the Feed button.
    gc::GC_FEED_CAT_PANNEL_CONTENT content{3, 40, 100, 5, 0, {}, {}};
    for (int i = 0; i < 14; ++i)
        content.foods.push_back({.name = "Golden Caviar Platter",
                                 .bless = 1000000000,
                                 .honor = 2000000000,
                                 .cost = 1234567890,
                                 .moneyType = 2,
                                 .isLighted = 1,
                                 .foodType = i + 1,
                                 .picId = 1 + i % 4});
    player.receive(content);
    auto* cat = player.all<CommerceWeiYangPanelBase>().at(0);
    // The picture is compared by pointer, so it must be the very image of the embedded resource,
    // shared by the rows, and not one that looks alike.
    const Image* darkBox =
        EmbedResource::getEmbedResource(GameConfig::isPhone() ? "blackRectBg" : "webBlackRectBg").get();
    // The cost line has an ink of its own, because on the second and third foods it differs from
    // the other lines.
    struct Case {
        int position;
        Color ink, costInk;
        int tip;
    };
    // The tooltips depend on the configuration: without showVip the first three foods have none
    // either, and 0 stands for none.
    const bool tips = GameConfig::showVip != 0;
    const Case first{0, 0xFFFFFF, 0xFFFFFF, tips ? 7505 : 0}, second{1, 0x00B6FE, 0xFF6500, tips ? 7506 : 0},
        third{2, 0xFFF100, 0xFF6500, tips ? 7507 : 0};
    const auto later = [](int position) { return Case{position, 0x000000, 0x000000, 0}; };
    // Goes down to the last food, one step back and then to the top again. A row that was black
    // for a late food must then turn white for the first, which fails if colours and tooltips are
    // set just when a row is made.
    for (const Case& one : {first, second, third, later(3), later(4), later(13), later(12), first, second, third}) {
        // Rows exist for the part in view, so the list is scrolled before the row is asked for.
        cat->foodRows->scrollTo(one.position);
        const CatFoodRow* row = cat->foodRows->row(one.position);
        ASSERT_NE(row, nullptr) << one.position;
        EXPECT_EQ(row->ground()->image(), darkBox) << "food " << one.position << " on the dark box";
        // Counted so that the checks inside the loop cannot pass on a row without texts: four
        // lines must have been looked at.
        int lines = 0;
        for (const Node* child : row->children()) {
            const auto* line = dynamic_cast<const TextField*>(child);
            // Empty fields carry no letters to judge. Feed's label is not among these lines, as it
            // hangs on the button and not on the row.
            if (!line || line->text().empty() || line->parent() != row) continue;
            ++lines;
            const Color ink = line == row->costLine() ? one.costInk : one.ink;
            EXPECT_EQ(line->formatAt(0).color, ink) << one.position << " " << line->text();
            EXPECT_FALSE(line->formatAt(0).bold) << one.position << " " << line->text();
            EXPECT_TRUE(line->filters().empty()) << one.position << " " << line->text();
            EXPECT_GE(line->letterScale(), 0.82) << "ten-digit amounts stand near their size: " << line->text();
            EXPECT_FALSE(line->hitTestNode(row->feedBtn.get())) << "clear of Feed: " << line->text();
        }
        EXPECT_EQ(lines, 4) << one.position;
        EXPECT_EQ(row->feedBtn->tipsId, one.tip) << one.position;
        // The position's colour must stop at the lines; the button's label keeps the default.
        EXPECT_EQ(row->feedBtn->getLabel()->formatAt(0).color, ColorUtil::DefaultButtonTextColor) << "a plain label";
    }
}

// The tablet shows the cat's level on a black patch, the patch under the whole of it.
TEST_P(ChamberEvents, TheTabletsLevelStandsOnABlackPatch) {
    if (GameConfig::isPhone()) return;  // the phone's level stands in its line
    LinkManager::link("30-2");
    player.wait(300ms);
    auto* cat = player.all<CommerceWeiYangPanelBase>().at(0);
    // The longest level is sent on purpose: the patch has to grow with the text, and must still
    // end before the record box.
    player.receive(gc::GC_FEED_CAT_PANNEL_CONTENT{2000000000, 40, 100, 5, 0, {}, {}});
    ASSERT_TRUE(player.sees("Lv2000000000"));
    ASSERT_TRUE(cat->levelPatch);
    EXPECT_EQ(cat->levelPatch->parent(), cat->levelTxt->parent());
    // Children with a lower index are drawn first, so the patch has to come before the text or it
    // would cover it.
    EXPECT_LT(cat->levelPatch->parent()->childIndex(cat->levelPatch.get()),
              cat->levelTxt->parent()->childIndex(cat->levelTxt.get()))
        << "under the text";
    const TextField* level = cat->levelTxt.get();
    // The bounds of the letters and not of the field, converted to the stage by both corners, so
    // that the patch is compared with what is really drawn.
    const Rect letters = level->rangeBounds(0, 1 << 20);
    const Point from = level->localToGlobal(letters.topLeft()),
                to = level->localToGlobal({letters.right(), letters.bottom()});
    const Rect patch = cat->levelPatch->stageBounds(), text{from.x, from.y, to.x - from.x, to.y - from.y};
    const Rect box = player.all<CommerceWeiYangPanelBase>().at(0)->recordRows->stageBounds();
    EXPECT_LT(patch.right(), box.x) << "clear of the record box";
    EXPECT_LE(patch.x, text.x);
    EXPECT_GE(patch.right(), text.right());
    EXPECT_LE(patch.y, text.y + 1);
    EXPECT_GE(patch.bottom(), text.bottom() - 1);
    const Image* picture = cat->levelPatch->image();
    // The middle pixel stands for the whole patch. Its three colour channels must each be at most
    // 0x30; alpha is left out of this check.
    const Pixel middle = picture->pixel(picture->width() / 2, picture->height() / 2);
    EXPECT_LE(std::max({(middle >> 16) & 0xFF, (middle >> 8) & 0xFF, middle & 0xFF}), 0x30u) << "black";
    // The text's colour has no alpha part, so full alpha is added to make it comparable with the
    // pixel.
    EXPECT_GE(contrast(cat->levelTxt->formatAt(0).color | 0xFF000000, middle), 7) << "and the level reads on it";
}

TEST_P(ChamberEvents, ARecordsNameIsAllAfterTheSecondDash) {
    if (GameConfig::isPhone()) return;  // the phone shows no records
    LinkManager::link("30-2");
    player.wait(300ms);
    // The link holds two fields and then the name, parted by dashes. The name Li-Na has a dash
    // itself, so splitting at every dash would leave just Li.
    player.all<CommerceWeiYangPanelBase>().at(0)->recordLinked("20000-3e9-Li-Na");
    player.wait(300ms);
    // Clears what the link sent, so that the one frame checked below is the one of Befriend.
    player.sent();
    player.tap("Befriend");
    player.wait(300ms);
    const auto sent = player.sent();
    ASSERT_EQ(sent.size(), 1u);
    // Five letters of Li-Na and two bytes besides. A name cut at its own dash would make four
    // bytes in all.
    EXPECT_EQ(sent[0].body.bytes().size(), 2u + 5u) << "the whole name";
}

// The server may send any number of records: they scroll inside their box, which makes the lines in view only.
TEST_P(ChamberEvents, ALongRecordListScrollsInsideItsBox) {
    if (GameConfig::isPhone()) return;  // the phone shows no records
    LinkManager::link("30-2");
    player.wait(300ms);
    // Five thousand records and no foods. Making a line for each would be slow, so the count must
    // be known to the list while most lines do not exist.
    player.receive(gc::GC_FEED_CAT_PANNEL_CONTENT{4, 0, 100, 5, 0, std::vector<std::string>(5000, "Fed"), {}});
    auto* cat = player.all<CommerceWeiYangPanelBase>().at(0);
    ASSERT_EQ(cat->recordRows->count(), 5000);
    ASSERT_NE(cat->recordRows->row(0), nullptr);
    EXPECT_EQ(cat->recordRows->row(4999), nullptr) << "a line far out of view is not made";
    // Scrolling to a line is what makes it: the same row that was null before is there afterwards
    // with its text.
    cat->recordRows->scrollTo(4999);
    ASSERT_NE(cat->recordRows->row(4999), nullptr);
    EXPECT_EQ(cat->recordRows->row(4999)->text(), "Fed");
}

TEST_P(ChamberEvents, ASeatGivenTheBossShowsTheBossInPlaceOfTheMembersHead) {
    ChatLink::activate("40000", nullptr, {});
    player.wait(300ms);
    CongressMember* seat = player.all<TradeCongressBase>().at(0)->seat(1);
    // The seat's picture is its first child of type GameImage. It is looked up at each call, so
    // the check also holds if the seat replaces the child instead of its image.
    const auto portrait = [seat] {
        for (Node* child : seat->children()) {
            if (auto* picture = dynamic_cast<GameImage*>(child)) return picture->image();
        }
        // The cast gives both returns the same type, which a lambda without a declared return type
        // needs.
        return static_cast<Image*>(nullptr);
    };
    ASSERT_NE(portrait(), nullptr) << "the member's head";
    // Sets the data on a seat that already shows a member, so the test covers the change of the
    // picture and not the first drawing.
    seat->setData({Long(0, 77), 0, "Boss", 0});
    player.wait(300ms);
    EXPECT_EQ(portrait(), EmbedResource::getEmbedResource("tradeboss_headImg"));
}

// The server's count of members needed, ten digits long, stands near its size on one line, clear of Summon and above
// the seats.
TEST_P(ChamberEvents, ATenDigitCountOfMembersNeededReadsClearOfSummon) {
    ChatLink::activate("40000", nullptr, {});
    player.wait(300ms);
    auto* congress = player.all<TradeCongressBase>().at(0);
    // No members are sent, so all seats are empty while the count is near the largest that a
    // signed 32-bit number holds.
    player.receive(gc::GC_COMMERCEMEETING_LIST{.membersNeeded = 2000000000, .emptySeatButton = 1});
    ASSERT_TRUE(player.sees("2000000000 more member(s) needed"));
    const TextField* needed = nullptr;
    for (const TextField* field : player.all<TextField>())
        if (field->text() == "2000000000 more member(s) needed") needed = field;
    ASSERT_NE(needed, nullptr);
    EXPECT_GE(needed->letterScale(), 0.82);
    // Size and line count are checked together, as a long text could otherwise pass by wrapping to
    // a second line or by shrinking.
    EXPECT_EQ(needed->numLines(), 1);
    // Field boxes may overlap without harm, so the distance to Summon and to the seats is measured
    // from the drawn letters.
    const Rect letters = needed->rangeBounds(0, 1 << 20);
    const Point from = needed->localToGlobal(letters.topLeft()),
                to = needed->localToGlobal({letters.right(), letters.bottom()});
    const Rect text{from.x, from.y, to.x - from.x, to.y - from.y};
    EXPECT_FALSE(text.intersects(congress->summonBtn->stageBounds())) << "clear of Summon";
    EXPECT_LT(text.bottom(), congress->seat(0)->stageBounds().y) << "above the seats";
    EXPECT_LT(text.right(), congress->stageBounds().right());
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

TEST_P(ChamberEvents, TheCongressSeatsEightAndEndsInThePrompt) {
    ChatLink::activate("40000", nullptr, {});  // the chat's invitation
    player.wait(300ms);
    EXPECT_THAT(eventIds(player), ElementsAre(7401));
    auto* congress = player.all<TradeCongressBase>().at(0);
    EXPECT_TRUE(congress->seat(0)->nameTxt->visible());
    EXPECT_EQ(congress->seat(0)->nameTxt->defaultFormat().color, Color(0xFF0000)) << "the boss's seat";
    EXPECT_TRUE(congress->seat(1)->assistMark->visible());
    EXPECT_TRUE(congress->seat(2)->button->visible());
    EXPECT_EQ(congress->seat(2)->button->label(), "Join");
    EXPECT_TRUE(player.sees("6")) << "the server's count of members needed";

    // The seat's button sends 7402. The answer seats the player, Alex, in the second seat, and
    // from then on the empty seats offer to summon others instead of Join.
    player.tap(congress->seat(2)->button.get());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{7402, "00000001"}}));
    EXPECT_EQ(congress->seat(1)->nameTxt->text(), "Alex");
    EXPECT_EQ(congress->seat(1)->nameTxt->defaultFormat().color, Color(0xCC3300)) << "the player's own seat";
    EXPECT_EQ(congress->seat(3)->button->label(), "SUM.");

    // Each press sends one 7404. The short wait between them lets a press be handled before the
    // next one comes.
    for (int summons = 0; summons < 5; ++summons) {
        player.tap("Summon");
        player.wait(200ms);
    }
    // Leaves time for the congress to end and for whatever plays before the prompt, which must be
    // there exactly once and not once per summons.
    player.wait(3s);
    EXPECT_THAT(eventIds(player), ElementsAre(7404, 7404, 7404, 7404, 7404));
    EXPECT_EQ(congress->getHonor(), 120);
    ASSERT_EQ(player.all<InfoSurePanelBase>().size(), 1u) << "the strip, if any, has run";
    EXPECT_TRUE(player.sees(GameConfig::isPhone() ? "Congress ended. You got" : "Congress is over. You got"));
    player.tap(player.all<InfoSurePanelBase>().at(0)->okButton.get());
    // The prompt and the congress need a moment to close, so both are looked for after it.
    player.wait(600ms);
    EXPECT_TRUE(player.all<InfoSurePanelBase>().empty());
    EXPECT_TRUE(player.all<TradeCongressBase>().empty()) << "OK closes both";
}

/// The chamber's event windows in either language.
class ChamberEventLooks : public testing::TestWithParam<TreeAndLanguage> {
protected:
    // The parameter is a pair of tree and language, and std::apply hands its parts to enterGame as
    // separate arguments.
    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, ChamberEventLooks, bothTreesAndLanguages);

/// The quest window's captions and values, whose colours no rule gives, stand in the plain field's ink at the window's
/// text size, from the left of their boxes, each whole on its line ("Processing…" too); the quality word alone wears
/// its grade's colour, and the description alone is centred.
TEST_P(ChamberEventLooks, TheQuestsCaptionsAndValuesStandInThePlainInk) {
    LinkManager::link("30-1");
    player.wait(300ms);
    auto* quest = player.all<CommerceTaskPanelBase>().at(0);
    // Quality 0 makes the window write None in place of a grade, so the quality has no colour of
    // its own and can be held to the plain ink with the rest.
    gc::GC_COMMORCE_QUEST accepted =
        questIn(2, {{.currencyMoneyType = 2, .num = 30000}, {.currencyMoneyType = 4, .num = 80}});
    accepted.quality = 0;
    player.receive(accepted);
    const std::string plain = fmt::format("{} 0x000000", GameConfig::isPhone() ? 24 : 16);
    // Filled by two readings: Processing shows just while the quest is accepted, and the finished
    // text just at its end. Ten entries come from the first state and one is added by the second.
    std::map<std::string, std::string> shown;  // the words, and how they are drawn
    const auto read = [&] {
        const auto texts = plainTexts(quest);
        for (const std::string& words :
             {tr(10254), tr(10256), tr(10260), tr(10263), std::string("Trade"), tr(10269), std::string("Win"),
              tr(10273), std::string("3W"), std::string("80"), tr(10265)}) {
            const auto found = texts.find(words);
            // Texts that the present state does not show are passed over here. The count of eleven
            // after both readings makes sure that none was missing in both.
            if (found == texts.end() || !found->second->visible()) continue;
            const Align align = found->second->formatAt(0).align;
            // Left is the expected side and adds nothing, so a text that stands otherwise shows up
            // as a different look.
            shown[words] = drawnLook(found->second) + (align == Align::Left     ? ""
                                                       : align == Align::Center ? " centred"
                                                                                : " right");
        }
    };
    read();
    player.receive(questIn(4));
    read();
    ASSERT_EQ(shown.size(), 11u) << "Luck, Type, Quality, Reward, the type, Processing, the description, None, the two "
                                    "amounts, and at the end Daily quests finished";
    // The description alone is centred, as its rule gives.
    for (const auto& [words, look] : shown) EXPECT_EQ(look, words == "Win" ? plain + " centred" : plain) << words;
}

/// The quality's colour stands on a dark plate of ours, which goes with "None" in the plain black.
TEST_P(ChamberEventLooks, TheQuestsQualityColourStandsOnADarkPlate) {
    LinkManager::link("30-1");
    player.wait(300ms);
    auto* quest = player.all<CommerceTaskPanelBase>().at(0);
    gc::GC_COMMORCE_QUEST accepted = questIn(2);
    // The third grade is the one drawn in 0x00B6FE, the colour looked for below.
    accepted.quality = 3;
    player.receive(accepted);
    // Names the picture behind a field: the first visible nine-slice on the window itself that
    // holds the field's whole box, or an empty name if there is none. The far corner is taken one
    // unit inward, so a box that ends flush with the plate still counts as on it.
    const auto groundOf = [&](const TextField* field) -> std::string {
        const Rect box = field->boundsIn(quest);
        for (const NineSlice* ground : player.all<NineSlice>()) {
            const Rect under = ground->boundsIn(quest);
            if (ground->parent() == quest && ground->visible() && ground->image() && under.contains({box.x, box.y}) &&
                under.contains({box.right() - 1, box.bottom() - 1}))
                return PictureNames::of(*ground->image());
        }
        return "";
    };
    std::map<Color, std::string> grounds;
    // Looks through the letters of each text on the window, as the coloured word need not fill its
    // field. The map compared below must have this one entry, so the colour has to be found and
    // has to stand on the plate.
    for (const TextField* field : player.all<TextField>()) {
        if (field->parent() != quest || !field->visible()) continue;
        for (int i = 0; i < int(field->text().size()); ++i)
            if (const Color ink = field->formatAt(i).color; ink == 0x00B6FE) grounds[ink] = groundOf(field);
    }
    EXPECT_EQ(grounds, (std::map<Color, std::string>{{0x00B6FE, "commerceTaskQualityPlate"}}));
    // The same window gets a quest without a grade: the plate shown a moment ago must be gone, or
    // black letters would stand on dark.
    accepted.quality = 0;
    player.receive(accepted);
    const auto texts = plainTexts(quest);
    const auto none = texts.find(tr(10273));
    ASSERT_NE(none, texts.end());
    EXPECT_EQ(groundOf(none->second), "") << "None in black on the paper";
}

/// The cat window's captions and numbers stand in the plain field's ink, on the phone at its size too (the tablet's
/// lines, 26 apart, keep the window's 14); the tablet's level stays white on its black patch.
TEST_P(ChamberEventLooks, TheCatsCaptionsAndNumbersStandInThePlainInk) {
    LinkManager::link("30-2");
    player.wait(300ms);
    auto* cat = player.all<CommerceWeiYangPanelBase>().at(0);
    const bool phone = GameConfig::isPhone();
    const auto texts = plainTexts(cat);
    // The caption Fortune Cat (after the phone's level, before the tablet's), Spirit, and the stand-in's numbers.
    std::vector<std::string> plain{tr("ling_qi") + ":", phone ? tr("wealth_cat") : tr("wealth_cat") + ":", "40/100"};
    // The level belongs to the plain texts on the phone alone; on the tablet it is white on its
    // patch and is checked at the end.
    if (phone) plain.push_back(cat->levelTxt->text());
    for (const std::string& words : plain) {
        ASSERT_TRUE(texts.contains(words)) << words;
        EXPECT_EQ(texts.at(words)->formatAt(0).color, 0x000000u) << words;
        EXPECT_EQ(texts.at(words)->formatAt(0).size, phone ? 32 : 14) << words;
        // A text can carry the right size and still be shrunk to fit, so the scale it is drawn
        // with is checked as well.
        EXPECT_GE(texts.at(words)->letterScale(), readableScale) << words;
    }
    EXPECT_EQ(cat->levelTxt->formatAt(0).color, phone ? 0x000000u : 0xFFFFFFu);
}

/// The help window's count of chances stands in the plain field's ink on the cream.
TEST_P(ChamberEventLooks, TheHelpWindowsCountStandsInThePlainInk) {
    LinkManager::link("30-1");
    player.wait(300ms);
    player.tap(player.all<CommerceTaskPanelBase>().at(0)->assistBtn.get());
    player.wait(300ms);
    const TextField* count = nullptr;
    // The line is found by its leading asterisk, which it has on both trees and which does not
    // depend on the language.
    for (const auto& [words, field] : plainTexts(player.all<CommerceTaskHelpOtherBase>().at(0))) {
        if (words.starts_with("*")) count = field;
    }
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->formatAt(0).color, 0x000000u) << count->text();
}

/// A member's row on the dark list: the name in white at the window's size, the count and the time of the wait in white
/// at the plain field's size, which they hold on the phone's rows (the tablet's, 33 apart, keep the window's 14).
TEST_P(ChamberEventLooks, AMembersCountAndWaitStandAtThePlainFieldsSize) {
    LinkManager::link("30-1");
    player.wait(300ms);
    auto* quest = player.all<CommerceTaskPanelBase>().at(0);
    // Tapped through the button and not by its word, because the word changes with the language.
    player.tap(quest->opTaskBtn.get());  // looked at: members can be asked
    player.wait(300ms);
    player.tap(quest->helpRefreshBtn.get());
    player.wait(300ms);
    CommerceTaskHelpRow* first = player.all<CommerceTaskHelpOtherBase>().at(0)->rows->row(0);
    player.tap(first->helpBtn.get());  // asked: the wait shows on the row
    // Less than a second, so the row still shows the full 01:30 that the texts are told apart by.
    player.wait(300ms);
    std::map<std::string, std::string> shown;  // what, and how it is drawn
    for (const auto& [words, field] : plainTexts(first)) {
        if (!field->visible()) continue;
        // The three texts are told apart by their content: the wait by its exact time, the count
        // by its slash, and what is left is the name.
        const std::string what = words == "01:30"                       ? "the wait"
                                 : words.find('/') != std::string::npos ? "the count"
                                                                        : "the name";
        shown[what] = drawnLook(field);
    }
    const std::string white = GameConfig::isPhone() ? "32 0xFFFFFF" : "14 0xFFFFFF";
    EXPECT_EQ(shown,
              (std::map<std::string, std::string>{{"the count", white},
                                                  {"the name", GameConfig::isPhone() ? "20 0xFFFFFF" : "14 0xFFFFFF"},
                                                  {"the wait", white}}));
}

/// Every button of the quest, help, cat and event list windows labels itself as the widget does, whole on one line,
/// and the help window's page number is a pager's.
TEST_P(ChamberEventLooks, TheButtonsAndThePageNumberTakeTheWidgetsLooks) {
    // A list and not a map, so that two buttons with the same words, such as those of the event
    // list, are both kept. Looks are stored as strings because the windows close before the
    // comparison at the end.
    std::vector<std::pair<std::string, std::string>> shown;  // what, and how it is drawn
    const auto read = [&](std::string what, const Button* button) {
        shown.emplace_back(what + " \"" + (button ? button->label() : "") + "\"", drawnLook(button));
    };
    LinkManager::link("30-1");
    player.wait(300ms);
    auto* quest = player.all<CommerceTaskPanelBase>().at(0);
    player.tap(quest->opTaskBtn.get());  // the quest is looked at: every button shows
    player.wait(300ms);
    for (const Button* button : {quest->nitianBtn.get(), quest->refreshTypeBtn.get(), quest->helpRefreshBtn.get(),
                                 quest->assistBtn.get(), quest->opTaskBtn.get()})
        read("the quest's", button);
    player.tap(quest->assistBtn.get());
    player.wait(300ms);
    auto* help = player.all<CommerceTaskHelpOtherBase>().at(0);
    read("the help window's", help->backBtn.get());
    read("a member's", help->rows->row(0)->helpBtn.get());
    std::string pageNumber = "no pager";
    // The phone turns its pages by swipes and has no pager, so there is a number to read on the
    // tablet alone.
    if (!GameConfig::isPhone()) pageNumber = drawnLook(player.all<PageNav>().back()->pageField());
    EXPECT_EQ(pageNumber, GameConfig::isPhone() ? "no pager" : "14 0x351300") << "brown on the cream, not bold";

    LinkManager::link("30-2");
    player.wait(300ms);
    read("the cat's", player.all<CommerceWeiYangPanelBase>().at(0)->foodRows->row(0)->feedBtn.get());
    // The cat window is closed first, so that the function button that opens the event list can be
    // reached.
    PanelManager::getInstance()->closeCurrentPanel();
    player.wait(600ms);

    openFunction(player, MainFuncButtonType::COMMERCE_ACTIVITY);
    tapFunction(player, MainFuncButtonType::COMMERCE_ACTIVITY);
    player.wait(300ms);
    auto* events = player.all<CommerceActivityListPanelBase>().at(0);
    read("an event's", events->bars->row(1)->joinBtn.get());
    read("an event's", events->bars->row(3)->joinBtn.get());

    // One look serves for all buttons read above, in every window, tree and language: what the
    // widget gives by default.
    for (const auto& [what, look] : shown) EXPECT_EQ(look, defaultButtonLook()) << what;
}

}  // namespace
