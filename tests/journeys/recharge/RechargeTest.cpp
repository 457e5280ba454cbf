#include <fmt/format.h>

#include <functional>
#include <utility>

#include "components/Button.h"
#include "components/ButtonWithEffect.h"
#include "components/ButtonWithPopNum.h"
#include "components/ButtonWithTips.h"
#include "components/DeviceLook.h"
#include "components/FitLine.h"
#include "components/InputText.h"
#include "components/Names.h"
#include "components/PageNav.h"
#include "components/ProgressBar.h"
#include "components/TapBar.h"
#include "components/TapItem.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/AllactivityCGMessage.h"
#include "net/message/c2s/FirstrechargeCGMessage.h"
#include "net/message/c2s/RewardCGMessage.h"
#include "net/message/s2c/AddressbookGCMessage.h"
#include "net/message/s2c/AllactivityGCMessage.h"
#include "net/message/s2c/FirstrechargeGCMessage.h"
#include "net/message/s2c/MonthcardGCMessage.h"
#include "net/message/s2c/NewguycostGCMessage.h"
#include "net/message/s2c/RewardGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/HudEvents.h"
#include "shell/events/RewardEvents.h"
#include "standin/scripts/LoginScript.h"
#include "support/PlainFields.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/ShownNames.h"
#include "support/game/SwipedPages.h"
#include "utils/FilterUtil.h"
#include "utils/StringUtil.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ArrowViewScrollHolder.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/PromptPanel.h"
#include "view/recharge/ConsumeGuidePanel.h"
#include "view/recharge/DailyRechargeObtainRewardPanel.h"
#include "view/recharge/DailyRechargeView.h"
#include "view/recharge/FirstRechargeView.h"
#include "view/recharge/GetTiliSmallMsgPanel.h"
#include "view/recharge/MonthCardPanel.h"
#include "view/recharge/PropTipsItem.h"
#include "view/recharge/RechargeActivityBase.h"
#include "view/recharge/RechargeActivityMainPanel.h"
#include "view/recharge/RechargeActivityPresent.h"
#include "view/recharge/RechargeReturnGift.h"
#include "view/recharge/ScoreExchangeGift.h"
#include "view/recharge/ScoreReward.h"
#include "view/recharge/WebVIPMailListPanel.h"

namespace {

using namespace MainFuncButtonType;
using testing::ElementsAre;
using testing::IsEmpty;

/// The ids sent since the last call, of these screens' requests only.
std::vector<int> rechargeIds(Player& player) {
    std::vector<int> found;
    for (const int id : player.sentIds()) {
        if ((id >= 8801 && id <= 8804) || (id >= 9001 && id <= 9005) || (id >= 9401 && id <= 9408) ||
            (id >= 14201 && id <= 14219) || (id >= 14401 && id <= 14406) || (id >= 14601 && id <= 14602) ||
            id == 1818 || id == 9801 || id == 10801 || id == 5401)
            found.push_back(id);
    }
    return found;
}

class Recharge : public testing::TestWithParam<std::string> {
protected:
    template <class T>
    T* only() {
        const auto found = player.all<T>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }
    void open(int function) {
        openFunction(player, function);
        tapFunction(player, function);
        player.wait(500ms);
    }

    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, Recharge, bothTrees);

/// The texts of the rebate under none of its widgets (the caption, the tablet's rules, the column heads, the hint, the
/// tiers' amounts) and the safe's entries have no look of the screens' own: black on their paper, neither bold nor
/// centred, each held by its box. The safe's dates stay bold, as the entries give them.
TEST_P(Recharge, TheRebatesAndTheSafesTextsStandInBlackWithoutAWeight) {
    const auto plainTextsOf = [](const Node* node) {
        std::vector<const TextField*> found;
        const std::function<void(const Node*)> collect = [&](const Node* each) {
            if (dynamic_cast<const Button*>(each) || dynamic_cast<const ProgressBar*>(each) ||
                dynamic_cast<const RebateReward*>(each) || dynamic_cast<const ButtonWithPopNum*>(each) ||
                dynamic_cast<const PageNav*>(each))
                return;  // the widgets' own labels
            if (const auto* text = dynamic_cast<const TextField*>(each); text && text->visible() && text->length())
                found.push_back(text);
            if (const auto* sprite = dynamic_cast<const Sprite*>(each))
                for (const Node* child : sprite->children()) collect(child);
        };
        collect(node);
        return found;
    };
    const auto expectBlack = [](const TextField* field) {
        SCOPED_TRACE(field->text());
        EXPECT_EQ(field->defaultFormat().color, 0x000000u);
        EXPECT_FALSE(field->defaultFormat().bold);
        EXPECT_EQ(field->defaultFormat().align, Align::Left);
        EXPECT_TRUE(field->filters().empty());
        EXPECT_FALSE(field->overflows());
    };
    open(DAILY_RECHARGE);
    player.receive(gc::GC_REWARD_OVERTIME_HINT{"2 rewards go into the safe at midnight."});
    DailyRechargeView* rebate = only<DailyRechargeView>();
    ASSERT_TRUE(rebate);
    const auto texts = plainTextsOf(rebate);
    EXPECT_GE(texts.size(), 8u) << "the caption, the heads, the hint and the amounts";
    EXPECT_TRUE(std::ranges::find(texts, rebate->hint()) != texts.end());
    for (const TextField* field : texts) expectBlack(field);

    player.tap(rebate->box());
    auto* safe = only<DailyRechargeObtainRewardPanelBase>();
    ASSERT_TRUE(safe);
    player.wait(300ms);
    ASSERT_TRUE(player.sees("2026-12-20"));
    const auto entry = plainTextsOf(safe->entryRows()->row(0));
    ASSERT_EQ(entry.size(), 1u);
    expectBlack(entry.front());
    EXPECT_TRUE(entry.front()->formatAt(0).bold) << "the date";
}

/// The Super Event's captions, heads and amounts take no weight of their own (their inks stay for the dark ground,
/// on which black does not read); the tablet's address book stands in black on its paper, its fields typing in black.
TEST_P(Recharge, TheSuperEventStandsWithoutAWeightAndTheAddressBookInBlack) {
    const auto textsOf = [](const Node* node, bool empty) {
        std::vector<const TextField*> found;
        const std::function<void(const Node*)> collect = [&](const Node* each) {
            if (dynamic_cast<const Button*>(each) || dynamic_cast<const ProgressBar*>(each) ||
                dynamic_cast<const PropTipsItem*>(each) || dynamic_cast<const PageNav*>(each) ||
                dynamic_cast<const VipMailReward*>(each))
                return;  // the widgets' own labels, and the rewards' counts on their icons
            if (const auto* text = dynamic_cast<const TextField*>(each); text && (empty || text->length() > 0))
                found.push_back(text);
            if (const auto* sprite = dynamic_cast<const Sprite*>(each))
                for (const Node* child : sprite->children()) collect(child);
        };
        collect(node);
        return found;
    };
    openFunction(player, RECHARGE_ACTIVITY);
    tapFunction(player, RECHARGE_ACTIVITY);
    player.wait(500ms);
    const auto views = player.all<RechargeActivityBase>();
    ASSERT_FALSE(views.empty());
    std::size_t seen = 0;
    for (const RechargeActivityBase* view : views)
        for (const TextField* field : textsOf(view, false)) {
            EXPECT_FALSE(field->formatAt(0).bold) << field->text();
            ++seen;
        }
    EXPECT_GE(seen, 6u) << "the duration, the intro, the label, the heads and the amounts";
    if (GameConfig::isPhone()) return;  // the phone has no address book

    player.tap(player.all<BasePanel>().back()->closeBtn);
    open(VIP_MAIL_LIST);
    WebVIPMailListPanel* book = only<WebVIPMailListPanel>();
    ASSERT_TRUE(book);
    const auto texts = textsOf(book, true);
    EXPECT_GE(texts.size(), 5u) << "two captions, two fields and the note";
    for (const TextField* field : texts) {
        if (field->parent() == book && field->y() < 40) continue;  // the window's title
        SCOPED_TRACE(field->text());
        EXPECT_EQ(field->defaultFormat().color, 0x000000u);
        EXPECT_FALSE(field->defaultFormat().bold);
        EXPECT_FALSE(field->overflows());
    }
}

/// The rebate's tiers and safe as the stand-in fills them: eleven tiers, six kept rewards, 1200 of 3000 diamonds.
TEST_P(Recharge, TheRebateCollectsAReachedTierAndItsSafeAKeptReward) {
    open(DAILY_RECHARGE);
    EXPECT_THAT(rechargeIds(player), ElementsAre(9401));
    DailyRechargeView* rebate = only<DailyRechargeView>();
    ASSERT_TRUE(rebate);
    EXPECT_TRUE(player.sees("1200/3000"));
    EXPECT_EQ(rebate->tiers()->count(), 3) << "11 tiers, 5 a page on the phone and 4 on the tablet";
    EXPECT_EQ(rebate->box()->badgeText(), "6");
    DailyRechargeItem* first = rebate->tierRows()->row(0);
    DailyRechargeItem* second = rebate->tierRows()->row(1);
    EXPECT_FALSE(first->button()->visible()) << "collected before";
    EXPECT_TRUE(second->button()->enable());

    player.tap(second->button());
    EXPECT_EQ(player.sent(), frames({{9403, "00000002"}}));
    EXPECT_TRUE(second->button()->visible()) << "nothing changes before the next tiers";
    RewardCGMessage::CG_DAY_CHONG_REWARD();
    player.wait(300ms);
    EXPECT_FALSE(second->button()->visible());

    player.receive(gc::GC_REWARD_OVERTIME_HINT{"<b>Two rewards are kept at midnight</b>"});
    EXPECT_TRUE(player.sees("Two rewards are kept at midnight"));

    player.sent();
    player.tap(rebate->box());
    player.wait(300ms);
    EXPECT_THAT(rechargeIds(player), ElementsAre(9404));
    auto* safe = only<DailyRechargeObtainRewardPanelBase>();
    ASSERT_TRUE(safe);
    EXPECT_EQ(safe->entries()->count(), 2);
    EXPECT_TRUE(player.sees("2026-12-20"));
    player.tap(safe->entryRows()->row(0)->button());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{9406, "0006 'case-1'"}}));
    EXPECT_FALSE(player.sees("2026-12-20")) << "the next list has it no more";
    EXPECT_EQ(safe->entryRows()->count(), 4);

    player.tap("Back");
    player.wait(500ms);
    EXPECT_FALSE(safe->inShow());
    EXPECT_TRUE(rebate->visible());
    // The phone uncovers its face; the tablet opens its window again, which asks anew.
    EXPECT_THAT(rechargeIds(player), GameConfig::isPhone() ? std::vector<int>{} : std::vector<int>{9401});
}

/// The phone's rebate turns its pages by a swipe of more than 160 px across its rows, wherever on a row it starts, and
/// after the last page comes the first; a shorter swipe turns none, and a swipe that starts on a button taps nothing.
TEST(RechargeOnThePhone, TheRebateTurnsItsPagesBySwipesAcrossItsRows) {
    Player player = enterGame("android");
    openFunction(player, DAILY_RECHARGE);
    tapFunction(player, DAILY_RECHARGE);
    player.wait(500ms);
    const auto rebates = player.all<DailyRechargeView>();
    ASSERT_EQ(rebates.size(), 1u);
    DailyRechargeView* rebate = rebates.front();
    ASSERT_EQ(rebate->tiers()->count(), 3);
    // The row at `index` on the page in view, or its last when the page holds fewer.
    const auto row = [&](int index) {
        DailyRechargeItem* found = nullptr;
        for (const auto& shown : rebate->tierRows()->rows())
            if (shown->visible() && index-- >= 0) found = shown.get();
        EXPECT_TRUE(found) << "no tier on page " << rebate->tiers()->current();
        return found;
    };
    const auto button = [&] {
        for (const auto& shown : rebate->tierRows()->rows())
            if (shown->visible() && shown->button()->visible()) return shown->button()->stageBounds().center();
        ADD_FAILURE() << "no button on page " << rebate->tiers()->current();
        return Point{};
    };
    const auto reward = [&] {
        for (const auto& child : row(0)->children())
            if (dynamic_cast<RebateReward*>(child.get()) && child->visible()) return child->stageBounds().center();
        ADD_FAILURE() << "no reward on the first row";
        return Point{};
    };
    player.sent();
    // The fourth row too, not only the first.
    for (const int across : {0, 3})
        expectSwipesTurnPages(player, {.name = "the rebate",
                                       .page = [&] { return rebate->tiers()->current(); },
                                       .pages = rebate->tiers()->count(),
                                       .threshold = 160,
                                       .ground = [&] { return groundOf(row(across)); },
                                       .control = button});
    expectSwipesTurnPages(player, {.name = "the rebate, from a reward",
                                   .page = [&] { return rebate->tiers()->current(); },
                                   .pages = rebate->tiers()->count(),
                                   .threshold = 160,
                                   .ground = [&] { return groundOf(row(0)); },
                                   .control = reward});
    EXPECT_THAT(rechargeIds(player), IsEmpty()) << "no swipe collects";
}

/// The phone's Super Event keeps four tabs a page, and its pages of tabs turn by a swipe across them as by their
/// arrows, also from a tab, in a loop, and not by a shorter one.
TEST(RechargeOnThePhone, TheSuperEventsTabsTurnBySwipesAcrossThem) {
    Player player = enterGame("android");
    openFunction(player, RECHARGE_ACTIVITY);
    tapFunction(player, RECHARGE_ACTIVITY);
    player.wait(500ms);
    auto* window = dynamic_cast<RechargeActivityMainPanel*>(player.all<RechargeActivityMainPanelBase>().at(0));
    ASSERT_TRUE(window && window->pager()->visible());
    ViewScrollHolder* pages = window->pager()->holder();
    const auto tab = [&] {
        const auto bar = pages->page<Sprite>(pages->currentIndex());
        for (TapItem* item : player.all<TapItem>())
            if (bar->contains(item)) return item->stageBounds().center();
        ADD_FAILURE() << "no tab on page " << pages->currentIndex();
        return Point{};
    };
    expectSwipesTurnPages(player, {.name = "the Super Event's tabs",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = window->pageCount(),
                                   .threshold = 50,
                                   .ground = tab,  // the tabs fill their bar
                                   .control = tab});
    EXPECT_EQ(window->page(), pages->currentIndex());
}

/// The safe and the lists of the Super Event on the phone turn as the rebate does: by a swipe across a row's ground or
/// from its button, in a loop, and not by a short one.
TEST(RechargeOnThePhone, TheSafeAndTheSuperEventsListsTurnBySwipesAcrossTheirRows) {
    Player player = enterGame("android");
    struct List {
        const char* name;
        std::function<RowPager*()> pages;
        std::function<Sprite*()> row;
        std::function<Button*()> button;
        double threshold;
    };
    const auto check = [&](const List& list) {
        ASSERT_TRUE(list.pages()) << list.name;
        player.sent();
        expectSwipesTurnPages(player, {.name = list.name,
                                       .page = [&] { return list.pages()->current(); },
                                       .pages = list.pages()->count(),
                                       .threshold = list.threshold,
                                       .ground = [&] { return groundOf(list.row()); },
                                       .control =
                                           [&] {
                                               Button* button = list.button();
                                               EXPECT_TRUE(button && button->visible()) << list.name;
                                               return button ? button->stageBounds().center() : Point{};
                                           }});
    };

    openFunction(player, RECHARGE_ACTIVITY);
    tapFunction(player, RECHARGE_ACTIVITY);
    player.wait(500ms);
    const auto shown = [&] { return player.all<RechargeActivityMainPanelBase>().at(0)->shownView(); };
    const auto tiers = [&] { return dynamic_cast<RechargeReturnGift*>(shown()); };
    // The first tier whose button shows, on whichever page is in view.
    const auto withButton = [&]() -> ReturnGiftItem* {
        for (const auto& row : tiers()->tierRows()->rows())
            if (row->visible() && row->button()->visible()) return row.get();
        return nullptr;
    };
    ASSERT_TRUE(tiers());
    check({"the top-up bonus", [&] { return tiers()->tiers(); }, [&] { return tiers()->tierRows()->row(0); },
           [&] { return withButton() ? withButton()->button() : nullptr; }, 150});
    player.tap("Points Shop");
    player.wait(500ms);
    const auto shop = [&] { return dynamic_cast<ScoreExchangeGift*>(shown()); };
    ASSERT_TRUE(shop());
    check({"the points shop", [&] { return shop()->prizes(); }, [&] { return shop()->prizeRows()->row(0); },
           [&] { return shop()->prizeRows()->row(0)->button(); }, 150});
    player.tap(player.all<RechargeActivityMainPanelBase>().at(0)->closeBtn.get());
    player.wait(500ms);

    openFunction(player, DAILY_RECHARGE);
    tapFunction(player, DAILY_RECHARGE);
    player.wait(500ms);
    player.tap(player.all<DailyRechargeView>().at(0)->box());
    player.wait(500ms);
    const auto safe = [&] { return player.all<DailyRechargeObtainRewardPanelBase>().at(0); };
    check({"the safe", [&] { return safe()->entries(); }, [&] { return safe()->entryRows()->row(0); },
           [&] { return safe()->entryRows()->row(0)->button(); }, 158});
    EXPECT_THAT(rechargeIds(player), IsEmpty()) << "no swipe picks";
}

/// The rows of the Super Event on the phone stand 100 apart, three to a page, over a bar of dots 20 high that ends with
/// the list's ground, within the list's window.
TEST(RechargeOnThePhone, TheSuperEventsRowsStandOverABarOfDotsTwentyHigh) {
    Player player = enterGame("android");
    openFunction(player, RECHARGE_ACTIVITY);
    tapFunction(player, RECHARGE_ACTIVITY);
    player.wait(500ms);
    const auto shown = [&] { return player.all<RechargeActivityMainPanelBase>().at(0)->shownView(); };
    const auto check = [&](const char* name, RowPager* pages, auto* rows) {
        ASSERT_TRUE(pages && pages->strip() && pages->strip()->clipRect()) << name;
        const ViewScrollHolder* strip = pages->strip();
        const Node* bar = strip->childAt(1);
        EXPECT_EQ(bar->height(), 20) << name;
        expectDotsInSight(strip, name);
        const Rect window = strip->worldMatrix().mapRect(*strip->clipRect());
        // The list's ground ends at the foot of the view, 504 down.
        EXPECT_NEAR(window.bottom(), shown()->localToGlobal({0, 504}).y, 0.5) << name << ": the window and the ground";
        EXPECT_NEAR(bar->stageBounds().bottom(), window.bottom(), 0.5) << name;
        ASSERT_GE(rows->count(), 3) << name;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rows->row(i)->y(), 100 * i) << name << ", row " << i;
    };
    const auto tiers = dynamic_cast<RechargeReturnGift*>(shown());
    ASSERT_TRUE(tiers);
    check("the top-up bonus", tiers->tiers(), tiers->tierRows());
    player.tap("Points Shop");
    player.wait(500ms);
    const auto shop = dynamic_cast<ScoreExchangeGift*>(shown());
    ASSERT_TRUE(shop);
    check("the points shop", shop->prizes(), shop->prizeRows());
}

/// A table of the rebate's rules, pushed as the server would.
TEST_P(Recharge, TheRebateEnablesATierAtItsAmountAndCountsTheSafeUpToNine) {
    open(DAILY_RECHARGE);
    DailyRechargeView* rebate = only<DailyRechargeView>();
    ASSERT_TRUE(rebate);
    const auto tier = [](int id, int need, int hasGet) {
        return RewardInfo{.rewardId = id,
                          .needBond = need,
                          .hasGet = hasGet,
                          .rewardMaterials = {{501, 1, "a"}, {0, 5, "none"}, {502, 10001, "b"}}};
    };
    player.receive(gc::GC_DAY_CHONG_REWARD{9, 480, 0, {tier(1, 480, 0), tier(2, 481, 0), tier(3, 10, 2)}});
    EXPECT_EQ(rebate->box()->badgeText(), "9");
    EXPECT_TRUE(player.sees("0/0")) << "a goal of 0";
    EXPECT_EQ(rebate->tiers()->count(), 1);
    auto* rows = rebate->tierRows();
    EXPECT_TRUE(rows->row(0)->button()->enable());
    EXPECT_FALSE(rows->row(1)->button()->enable()) << "one diamond short";
    EXPECT_FALSE(rows->row(2)->button()->visible()) << "any state but 0 was collected";
    EXPECT_TRUE(player.sees("1W")) << "10001 counts in ten-thousands";
    int counts = 0;
    for (const TextField* count : player.all<TextField>()) {  // in bold, and no more
        if (!dynamic_cast<const RebateReward*>(count->parent()) || count->text() != "1W") continue;
        ++counts;
        EXPECT_TRUE(count->defaultFormat().bold);
        EXPECT_TRUE(count->filters().empty());
    }
    EXPECT_EQ(counts, 3);
    player.receive(gc::GC_DAY_CHONG_REWARD{10, 0, 100, {}});
    EXPECT_EQ(rebate->box()->badgeText(), "N");
    EXPECT_EQ(rows->count(), 0);
    EXPECT_EQ(rebate->tiers()->count(), 1) << "an empty list keeps one page";
    EXPECT_EQ(RebateReward::amountText(10000), "10000");
    EXPECT_EQ(RebateReward::amountText(20000), "2W");
}

/// The largest amount a tier can ask reads as a number beside the tier's diamond, clear of the diamond and the rewards.
TEST_P(Recharge, TheRebateShowsATenDigitAmountWholeBesideItsDiamond) {
    open(DAILY_RECHARGE);
    DailyRechargeView* rebate = only<DailyRechargeView>();
    ASSERT_TRUE(rebate);
    const RewardInfo tier{.rewardId = 1,
                          .needBond = 2147483647,
                          .hasGet = 0,
                          .rewardMaterials = {{501, 2, "a"}, {502, 3, "b"}, {503, 4, "c"}, {504, 5, "d"}}};
    player.receive(gc::GC_DAY_CHONG_REWARD{0, 0, 100, {tier}});
    player.wait(300ms);
    EXPECT_THAT(unreadableName(player, "2147483647"), IsEmpty());
    DailyRechargeItem* row = rebate->tierRows()->row(0);
    const TextField* amount = nullptr;
    std::vector<Rect> others;  // the diamond and the rewards, not the row's own card
    bool card = true;
    for (const Node* child : row->children()) {
        if (const auto* text = dynamic_cast<const TextField*>(child); text && text->text() == "2147483647")
            amount = text;
        else if (dynamic_cast<const Bitmap*>(child) && !std::exchange(card, false))
            others.push_back(child->stageBounds());
        else if (dynamic_cast<const RebateReward*>(child))
            others.push_back(child->stageBounds());
    }
    ASSERT_TRUE(amount);
    ASSERT_EQ(others.size(), 5u);
    for (const Rect& other : others) EXPECT_FALSE(amount->stageBounds().intersects(other));
}

TEST_P(Recharge, TheFirstTopUpGiftIsCollectedAndItsLogLeadsToAPlayer) {
    const auto glow = make<Sprite>();
    std::vector<int> glows;
    NResponder::add(ApplicationCMD::MAIN_SCENE_BUTTON_FIRSTRECHARGE_EFFECT, glow.get(),
                    [&](int on) { glows.push_back(on); });
    open(FIRST_RECHARGE);
    EXPECT_THAT(rechargeIds(player), ElementsAre(9001));
    FirstRechargeView* gift = only<FirstRechargeView>();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->state(), 1);
    EXPECT_TRUE(player.sees("Golden Briefcase"));
    EXPECT_TRUE(player.sees("Ann-Marie"));
    EXPECT_FALSE(player.sees("Mia")) << "five lines of six";

    player.receive(gc::GC_FIRST_RECHARGE_LOG_LIST{{"Lee topped up", "Kai topped up"}});
    EXPECT_TRUE(player.sees("Kai topped up"));
    EXPECT_TRUE(player.sees("Zhang-San")) << "the lines after the list keep what they showed";

    player.tap("Zhang-San");
    player.wait(300ms);
    player.tap("Info");
    EXPECT_EQ(player.sent().at(0), frames({{5227, "0004 '1b5b'"}}).at(0)) << "the whole name after the id";
    player.wait(300ms);
    PanelManager::getInstance()->closeCurrentPanel();  // the details of the player
    player.wait(300ms);
    // The menu's other entries ask by the name or by the text id; the flowers window comes last, over the gift.
    const struct {
        const char* entry;
        int message;
        const char* body;
    } entries[] = {{"Befriend", 5211, "0009 'Zhang-San'"},
                   {"Blacklist", 5226, "0009 'Zhang-San'"},
                   {"Flower", 8602, "0004 '1b5b'"}};
    for (const auto& one : entries) {
        SCOPED_TRACE(one.entry);
        if (!player.sees("Zhang-San")) open(FIRST_RECHARGE);  // the tablet's details took the gift's place
        player.sent();
        player.tap("Zhang-San");
        player.wait(300ms);
        player.tap(one.entry);
        const auto sent = player.sent();
        ASSERT_FALSE(sent.empty()) << one.entry;
        EXPECT_EQ(sent.at(0), frames({{one.message, one.body}}).at(0)) << one.entry;
        player.wait(300ms);
    }
    PanelManager::getInstance()->closeCurrentPanel();  // the flowers window
    player.wait(300ms);
    player.sent();

    player.receive(gc::GC_FIRST_RECHARGE{0, {}});
    player.tap(gift->button()->skin());
    EXPECT_TRUE(player.sent().empty()) << "nothing to collect before the top-up";
    FirstrechargeCGMessage::CG_FIRST_RECHARGE();
    player.wait(300ms);
    player.sent();
    player.tap(gift->button()->skin());
    player.wait(300ms);
    EXPECT_THAT(rechargeIds(player), ElementsAre(9003));
    if (!GameConfig::isPhone())
        EXPECT_FALSE(PanelManager::getInstance()->shows(PanelType::PANEL_FIRST_RECHARGE))
            << "the tablet's window closes";
    EXPECT_THAT(glows, ElementsAre(0));
}

TEST_P(Recharge, TheMonthCardIsUsedThenCollectedAsTheServerEnablesItsButtons) {
    const auto glow = make<Sprite>();
    std::vector<bool> glows;
    NResponder::add(ApplicationCMD::MAINSCENE_EFFECT_SHOW, glow.get(), [&](MainSceneEffect effect, bool on) {
        if (effect == MainSceneEffect::MonthCard) glows.push_back(on);
    });
    open(MONTH_CARD);
    EXPECT_THAT(rechargeIds(player), ElementsAre(14405));
    MonthCardPanelBase* card = only<MonthCardPanelBase>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->useButton()->enable());
    EXPECT_FALSE(card->collectButton()->enable());
    EXPECT_TRUE(player.sees("Not in use"));
    player.tap(card->useButton()->skin());
    player.wait(300ms);
    EXPECT_THAT(rechargeIds(player), ElementsAre(14402));
    EXPECT_FALSE(card->useButton()->enable());
    EXPECT_TRUE(card->collectButton()->enable());
    EXPECT_TRUE(player.sees("29 days left"));
    player.tap(card->collectButton()->skin());
    player.wait(300ms);
    EXPECT_THAT(rechargeIds(player), ElementsAre(14403));
    EXPECT_FALSE(card->collectButton()->enable());
    EXPECT_THAT(glows, ElementsAre(false));
    player.receive(gc::GC_MONTH_CARD_HAS_TASK{2});
    player.receive(gc::GC_MONTH_CARD_HAS_TASK{1});
    EXPECT_THAT(glows, ElementsAre(false, false, true)) << "only 1 glows";
}

/// Each kind of offer leads where it is spent; the first kind opens the strength prompt over the guide.
TEST_P(Recharge, TheSpendingGuideLeadsEachOfferWhereItIsSpent) {
    open(CONSUME_GUIDE);
    EXPECT_THAT(rechargeIds(player), ElementsAre(14601));
    ConsumeGuidePanelBase* guide = only<ConsumeGuidePanelBase>();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(player.sees("Strength"));
    EXPECT_TRUE(player.sees("Bag cells"));
    player.tap(guide->card(0)->goButton());
    player.wait(300ms);
    EXPECT_TRUE(player.sees("80/200"));
    player.tap(GetTiliSmallMsgPanelBase::instance()->plusButton());
    player.wait(300ms);
    EXPECT_THAT(rechargeIds(player), ElementsAre(1818));
    EXPECT_FALSE(GetTiliSmallMsgPanelBase::instance()->inShow());
    EXPECT_TRUE(guide->inShow()) << "the guide stays open beneath";

    struct Case {
        int kind;
        std::vector<int> sent;
        PanelType opens;
    };
    const Case cases[] = {
        {3, {9801}, PanelType::PANEL_SECRETARY},
        {4, {}, PanelType::PANEL_EMPLOYEE},
        {5, {10801}, PanelType::NONE},
        {6, {5401}, PanelType::NONE},
        {9, {}, PanelType::NONE},
    };
    for (const Case& one : cases) {
        player.receive(gc::GC_NEW_GUY_COST_PANEL{2, "Day two", {{one.kind, "Offer", "", "", 501}}});
        player.wait(300ms);
        player.sent();
        ASSERT_TRUE(guide->inShow());
        player.tap(guide->card(0)->goButton());
        player.wait(300ms);
        std::vector<int> sent;
        for (const int id : rechargeIds(player))
            if (id == 9801 || id == 10801 || id == 5401) sent.push_back(id);
        EXPECT_EQ(sent, one.sent) << one.kind;
        if (one.opens != PanelType::NONE) {
            EXPECT_FALSE(guide->inShow()) << one.kind;
            EXPECT_TRUE(PanelManager::getInstance()->shows(one.opens)) << one.kind;
        } else if (one.kind == 9) {
            EXPECT_TRUE(guide->inShow()) << "an unknown kind does nothing";
        }
        PanelManager::getInstance()->closeCurrentPanel();
        player.wait(300ms);
    }
}

/// The screens' buttons read at their tree's size in each language, the guide's offers one above the other.
class RechargeInEachLanguage : public testing::TestWithParam<TreeAndLanguage> {
protected:
    void until(const std::function<bool()>& done) {
        for (int frames = 0; frames < 600 && !done(); ++frames) player.waitFrames(1);
        ASSERT_TRUE(done());
    }
    /// The visible button of that label (a label of two characters is spread by blanks); null when none shows it.
    Button* button(const std::string& label) const {
        const auto bare = [](std::string text) {
            std::erase(text, ' ');
            return text;
        };
        for (Button* one : player.all<Button>())
            if (bare(one->label()) == bare(label)) return one;
        return nullptr;
    }
    /// Within a pixel, for the fractions of a scaled canvas.
    static bool inside(const Rect& outer, const Rect& inner) {
        return !inner.empty() && inner.x >= outer.x - 1 && inner.y >= outer.y - 1 &&
               inner.right() <= outer.right() + 1 && inner.bottom() <= outer.bottom() + 1;
    }
    static void expectReadsWhole(const Button* button) {
        ASSERT_TRUE(button);
        const TextField* label = button->getLabel();
        ASSERT_TRUE(label);
        EXPECT_GE(label->letterScale(), readableScale) << label->text();
        EXPECT_FALSE(label->overflows()) << label->text();
        EXPECT_TRUE(inside(button->skin()->stageBounds(), label->stageBounds())) << label->text();
    }

    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, RechargeInEachLanguage, bothTreesAndLanguages);

/// The safe's count is the count badge's own, white and bold at the badge's size; "Picked" has no look of the tier's.
TEST_P(RechargeInEachLanguage, TheRebatesSafeCountIsTheCountBadgeAndPickedStandsPlain) {
    openFunction(player, DAILY_RECHARGE);
    tapFunction(player, DAILY_RECHARGE);
    const auto rebates = [&] { return player.all<DailyRechargeView>(); };
    until([&] { return !rebates().empty() && rebates().front()->box()->badgeText() == "6"; });
    DailyRechargeView* rebate = rebates().front();
    const TextField* count = nullptr;
    for (const TextField* field : player.all<TextField>())
        if (rebate->box()->contains(field) && field->text() == "6") count = field;
    ASSERT_TRUE(count);
    const TextFormat format = count->formatAt(0);
    EXPECT_EQ(format.color, 0xFFFFFFu);
    EXPECT_TRUE(format.bold);
    EXPECT_EQ(format.size, GameConfig::isPhone() ? std::min(28, toInt(20 * deviceLook().widthScale())) : 14);
    EXPECT_TRUE(count->filters().empty());
    DailyRechargeItem* first = rebate->tierRows()->row(0);
    ASSERT_TRUE(first->picked()->visible()) << "collected before";
    expectAPlainField(*first->picked());
    EXPECT_LE(first->picked()->stageBounds().right(), first->stageBounds().right()) << "within its row";
}

class MonthCardOnThePhone : public testing::TestWithParam<Language> {};
INSTANTIATE_TEST_SUITE_P(, MonthCardOnThePhone, testing::Values(Language::English, Language::Chinese));

/// The days left and the note have no look of the window's own, and the phone's paper holds them as plain fields,
/// above the buttons.
TEST_P(MonthCardOnThePhone, TheDaysLeftAndTheNoteStandPlain) {
    Player player = enterGame("android", GetParam());
    openFunction(player, MONTH_CARD);
    tapFunction(player, MONTH_CARD);
    player.wait(500ms);
    const auto cards = player.all<MonthCardPanelBase>();
    ASSERT_EQ(cards.size(), 1u);
    const MonthCardPanelBase* card = cards.front();
    int lines = 0;
    for (const TextField* field : player.all<TextField>()) {
        if (field->parent() != card || field->text().empty() || field->text() == tr("month_card_title")) continue;
        ++lines;
        expectAPlainField(*field);
        for (const Button* button : std::initializer_list<const Button*>{card->useButton(), card->collectButton()})
            EXPECT_LE(field->stageBounds().bottom(), button->skin()->stageBounds().y + 1) << field->text();
    }
    EXPECT_EQ(lines, 2) << "the days left and the note";
}

TEST_P(RechargeInEachLanguage, TheGuidesFirstOfferIsTheUpperCardAndTheSecondTheLower) {
    openFunction(player, CONSUME_GUIDE);
    tapFunction(player, CONSUME_GUIDE);
    ConsumeGuidePanelBase* guide = nullptr;
    until([&] {
        const auto shown = player.all<ConsumeGuidePanelBase>();
        guide = shown.empty() ? nullptr : shown.front();
        return guide && guide->card(1)->visible();
    });
    ASSERT_TRUE(guide);
    const Rect window = guide->stageBounds();
    const Rect upper = guide->card(0)->stageBounds(), lower = guide->card(1)->stageBounds();
    EXPECT_EQ(upper.x, lower.x);
    EXPECT_GE(lower.y, upper.y + upper.height) << "the second card under the first";
    for (const Rect& card : {upper, lower}) EXPECT_TRUE(inside(window, card)) << "within the window";
    EXPECT_TRUE(player.sees(player.server().text("Strength", "体力")));
    const auto stood = [&](const std::string& name) {
        for (const TextField* field : player.all<TextField>())
            if (field->text() == name) return field->stageBounds();
        return Rect{};
    };
    EXPECT_TRUE(inside(upper, stood(player.server().text("Strength", "体力")))) << "the first offer above";
    EXPECT_TRUE(inside(lower, stood(player.server().text("Bag cells", "背包格")))) << "the second below";
    for (int card : {0, 1}) expectReadsWhole(guide->card(card)->goButton());
}

TEST_P(RechargeInEachLanguage, TheSuperEventsConsumeAndDrawPrizeReadWhole) {
    openFunction(player, RECHARGE_ACTIVITY);
    tapFunction(player, RECHARGE_ACTIVITY);
    const std::pair<const char*, const char*> tabs[] = {{"Spend & Win", "消费返利"}, {"Lucky Wheel", "积分抽奖"}};
    const std::string labels[] = {GameConfig::isPhone() ? "" : tr("activity_cn_8"), tr("activity_cn_5")};
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        const std::string tab = player.server().text(tabs[i].first, tabs[i].second);
        until([&] { return bool(player.sees(tab)); });
        player.tap(tab);
        if (labels[i].empty()) continue;  // the phone's consumption button has no label
        until([&] { return button(labels[i]) != nullptr; });
        expectReadsWhole(button(labels[i]));
    }
}

/// The first top-up's prize names stand plain in the yellow of quality 7.
TEST_P(RechargeInEachLanguage, TheFirstTopUpsPrizeNamesStandPlainInYellow) {
    openFunction(player, FIRST_RECHARGE);
    tapFunction(player, FIRST_RECHARGE);
    const std::string name = player.server().text("Bank Note", "钞票");
    const auto shown = [&]() -> const TextField* {
        for (const TextField* field : player.all<TextField>())
            if (field->text() == name) return field;
        return nullptr;
    };
    until([&] { return shown() != nullptr; });
    const TextField* field = shown();
    ASSERT_TRUE(field);
    const std::string coloured = StringUtil::getMingGeQualityName(7, "x", 16);
    const std::size_t hash = coloured.find('#');
    ASSERT_NE(hash, std::string::npos) << coloured;
    EXPECT_EQ(field->formatAt(0).color, Color(std::stoul(coloured.substr(hash + 1, 6), nullptr, 16)));
    EXPECT_FALSE(field->formatAt(0).bold);
    EXPECT_TRUE(field->filters().empty());
}

/// The strength prompt's OK is a picture without a word, which closes the prompt over the guide; its first line stands
/// from the left, whole, where only the second line is centred.
TEST_P(RechargeInEachLanguage, TheStrengthPromptsOKIsAPictureThatClosesIt) {
    openFunction(player, CONSUME_GUIDE);
    tapFunction(player, CONSUME_GUIDE);
    until([&] { return !player.all<ConsumeGuidePanelBase>().empty(); });
    ConsumeGuidePanelBase* guide = player.all<ConsumeGuidePanelBase>().front();
    until([&] { return guide->card(0)->visible(); });
    player.tap(guide->card(0)->goButton());
    GetTiliSmallMsgPanelBase* prompt = GetTiliSmallMsgPanelBase::instance();
    until([&] { return prompt->inShow(); });
    Button* ok = nullptr;
    for (Button* one : player.all<Button>())
        if (prompt->contains(one) && one != prompt->plusButton()) ok = one;
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->label(), "");
    EXPECT_TRUE(!ok->getLabel() || ok->getLabel()->text().empty());
    const TextField* first = nullptr;
    for (const TextField* field : player.all<TextField>())
        if (field->parent() == prompt && field->text() == tr(20186)) first = field;  // Click + on the top
    ASSERT_TRUE(first);
    EXPECT_EQ(first->defaultFormat().align, Align::Left);
    EXPECT_FALSE(first->overflows());
    EXPECT_GT(first->x(), 0) << "clear of the prompt's rim";
    player.tap(ok);
    until([&] { return !prompt->inShow(); });
    EXPECT_TRUE(guide->inShow());
}

/// The lottery's "Recharge Pts" and the player's points stand plain in green.
TEST_P(RechargeInEachLanguage, TheLotterysPointsStandPlainInGreen) {
    openFunction(player, RECHARGE_ACTIVITY);
    tapFunction(player, RECHARGE_ACTIVITY);
    const std::string tab = player.server().text("Lucky Wheel", "积分抽奖");
    until([&] { return bool(player.sees(tab)); });
    player.tap(tab);
    const std::string points = std::to_string(PlayerDataLocator::getInstance()->humanInfo->score);
    const auto shown = [&](const std::string& text) -> const TextField* {
        for (const TextField* field : player.all<TextField>())
            if (field->text() == text) return field;
        return nullptr;
    };
    until([&] { return shown(points) && shown(tr("activity_cn_6")); });
    for (const std::string& text : {tr("activity_cn_6"), points}) {  // Recharge Pts
        const TextField* field = shown(text);
        ASSERT_TRUE(field) << text;
        EXPECT_EQ(field->formatAt(0).color, Color(0x33FF00)) << text;
        EXPECT_FALSE(field->formatAt(0).bold) << text;
        EXPECT_TRUE(field->filters().empty()) << text;
    }
}

/// The prizes' counts of the lucky wheel stand at their tree's size, in white, which reads on the item slots where
/// black does not, and from the left with no edge, as a plain field stands.
TEST_P(RechargeInEachLanguage, ThePrizesCountsStandPlainInWhite) {
    openFunction(player, RECHARGE_ACTIVITY);
    tapFunction(player, RECHARGE_ACTIVITY);
    const std::string tab = player.server().text("Lucky Wheel", "积分抽奖");
    until([&] { return bool(player.sees(tab)); });
    player.tap(tab);
    until([&] { return !player.all<PropTipsItem>().empty(); });
    for (const PropTipsItem* prize : player.all<PropTipsItem>()) {
        const TextField* count = prize->count();
        ASSERT_FALSE(count->text().empty());
        const TextFormat format = count->formatAt(0);
        EXPECT_EQ(format.size, GameConfig::isPhone() ? 24 : 12) << count->text();
        EXPECT_EQ(format.color, Color(0xFFFFFF)) << count->text();
        EXPECT_FALSE(format.bold) << count->text();
        EXPECT_EQ(count->defaultFormat().align, Align::Left) << count->text();
        EXPECT_TRUE(count->filters().empty()) << count->text();
    }
}

TEST_P(Recharge, TheAddressBookAsksAtEveryOpeningAndSendsWhatWasConfirmed) {
    if (GameConfig::isPhone()) GTEST_SKIP() << "the phone has no address book";
    open(VIP_MAIL_LIST);
    EXPECT_THAT(rechargeIds(player), ElementsAre(8801));
    WebVIPMailListPanel* book = only<WebVIPMailListPanel>();
    ASSERT_TRUE(book);
    EXPECT_TRUE(player.sees("Merger Scroll"));
    int counts = 0;
    for (const TextField* count : player.all<TextField>()) {  // right-aligned over the icon's foot, and no more
        if (!dynamic_cast<const VipMailReward*>(count->parent()) || count->text() != "10") continue;
        ++counts;
        EXPECT_EQ(count->defaultFormat().align, Align::Right);
        EXPECT_TRUE(count->filters().empty());
    }
    EXPECT_EQ(counts, 1);
    // Each name under its icon, from the icon's left as a text field stands, whole and clear of the next slot.
    int names = 0;
    for (const TextField* name : player.all<TextField>()) {
        const auto* slot = dynamic_cast<const VipMailReward*>(name->parent());
        if (!slot || name->text().empty() || name->y() < slot->height() / 2 || !slot->visible()) continue;
        ++names;
        SCOPED_TRACE(name->text());
        EXPECT_EQ(name->defaultFormat().align, Align::Left);
        EXPECT_NEAR(name->stageBounds().x, slot->stageBounds().x, 0.5);
        EXPECT_FALSE(name->overflows());
    }
    EXPECT_GE(names, 1);
    player.tap("Tips");
    player.wait(300ms);
    EXPECT_FALSE(player.sees("Please confirm the information below.")) << "both fields empty";

    player.fill(book->qqField(), "12a3-45");
    EXPECT_EQ(book->qqField()->text(), "12345") << "digits only";
    player.tap("Tips");
    player.wait(300ms);
    EXPECT_TRUE(player.sees("Please confirm the information below."));
    player.tap(player.all<PromptPanel>().at(0)->cancelButton);
    player.wait(300ms);
    EXPECT_THAT(rechargeIds(player), IsEmpty());
    EXPECT_EQ(book->qqField()->text(), "12345") << "Cancel keeps the numbers";

    player.tap("Tips");
    player.wait(300ms);
    player.tap(player.all<PromptPanel>().at(0)->okButton);
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{8803, "0005 '12345' 0000"}})) << "a field may stay empty";
    EXPECT_TRUE(book->inShow()) << "the stand-in refuses half a form, which leaves the window";

    player.fill(book->mobileField(), "12345678901234567");
    EXPECT_EQ(book->mobileField()->text(), "1234567890123456") << "sixteen at most";
    player.tap("Tips");
    player.wait(300ms);
    player.tap(player.all<PromptPanel>().at(0)->okButton);
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{8803, "0005 '12345' 0010 '1234567890123456'"}}));
    EXPECT_FALSE(book->inShow()) << "accepted";
    open(VIP_MAIL_LIST);
    EXPECT_THAT(rechargeIds(player), ElementsAre(8801)) << "every opening asks";
    EXPECT_EQ(book->qqField()->text(), "") << "the close emptied the fields";
}

/// The stand-in's five events: two recharge returns, a consumption return, a score exchange and a lottery.
TEST_P(Recharge, TheSuperEventPagesItsTabsAndShowsEachKindOfEvent) {
    open(RECHARGE_ACTIVITY);
    EXPECT_EQ(player.sent(), frames({{14201, ""}, {14202, "00000065"}}));
    auto* window = only<RechargeActivityMainPanelBase>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->pageCount(), 2);
    auto* recharge = dynamic_cast<ReturnGiftBase*>(window->shownView());
    ASSERT_TRUE(recharge);
    EXPECT_EQ(recharge->tiers()->count(), 2) << "four tiers, three a page";
    ReturnGiftItem* collected = recharge->tierRows()->row(0);
    ReturnGiftItem* ready = recharge->tierRows()->row(1);
    EXPECT_TRUE(collected->button()->visible());
    EXPECT_FALSE(collected->button()->enable()) << "state 2 is collected";
    EXPECT_TRUE(ready->button()->enable());
    EXPECT_TRUE(player.sees("1,000/2,000") || player.sees("1200/2000"));
    player.tap(ready->button());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{14206, "000003F3 00000065"}}));
    EXPECT_FALSE(ready->button()->enable()) << "the update";

    player.tap("Spend & Win");
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{14202, "00000066"}}));
    player.tap("Spend & Win");
    EXPECT_TRUE(player.sent().empty()) << "the chosen tab again";
    ASSERT_NE(window->shownView(), recharge);
    auto* spending = dynamic_cast<ReturnGiftBase*>(window->shownView());
    ASSERT_TRUE(spending);
    player.tap(spending->tierRows()->row(1)->button());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{14209, "000003FD 00000066"}})) << "the spending return's own request";
    EXPECT_FALSE(spending->tierRows()->row(1)->button()->enable()) << "the update";
    player.tap("Consume");
    player.wait(300ms);
    EXPECT_THAT(rechargeIds(player), ElementsAre(10801));
    Doors::open(PanelType::PANEL_RECHARGE_ACTIVITY);
    AllactivityCGMessage::CG_ALL_ACTIVITY_LIST();
    player.wait(300ms);

    player.tap("Points Shop");
    player.wait(300ms);
    auto* exchange = dynamic_cast<ScoreExchangeGiftBase*>(window->shownView());
    ASSERT_TRUE(exchange);
    EXPECT_TRUE(player.sees("900")) << "the points";
    ASSERT_EQ(exchange->prizeRows()->count(), 3);
    EXPECT_TRUE(exchange->prizeRows()->row(2)->button()->enable()) << "900 points buy the prize of 900";
    player.sent();
    player.tap(exchange->prizeRows()->row(2)->button());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{14212, "0000012E 00000067"}}));
    EXPECT_FALSE(exchange->prizeRows()->row(0)->button()->enable()) << "the points are spent";

    player.tap("Lucky Wheel");
    player.wait(300ms);
    EXPECT_THAT(rechargeIds(player), ElementsAre(14202));
    auto* lottery = dynamic_cast<ScoreRewardBase*>(window->shownView());
    ASSERT_TRUE(lottery);
    EXPECT_FALSE(lottery->drawButton()->enable()) << "no 300 points are left";
    player.server().add(&SamplePlayer::score, 600);
    player.wait(300ms);
    EXPECT_TRUE(lottery->drawButton()->enable()) << "it follows the points";
    player.tap(lottery->drawButton());
    player.wait(100ms);
    EXPECT_EQ(player.sent(), frames({{14215, "00000068"}}));
    EXPECT_TRUE(lottery->running());
    EXPECT_TRUE(MaskLoading::inShowing());
    player.wait(8s);
    EXPECT_FALSE(lottery->running());
    EXPECT_FALSE(MaskLoading::inShowing());
    EXPECT_EQ(lottery->highlight(), 7);
    EXPECT_TRUE(player.sees("You won prize 8!"));

    player.receive(gc::GC_ALL_ACTIVITY_PRIZE_NUM_UPDATE{104, 12});
    player.receive(gc::GC_ACTIVITY_ALL_CHANGE{});
    player.wait(300ms);
    EXPECT_THAT(rechargeIds(player), ElementsAre(14201, 14202)) << "the list again, and its first event";
    player.receive(gc::GC_ALL_ACTIVITY_LIST{});
    player.wait(500ms);
    EXPECT_FALSE(window->inShow()) << "no events close the window";
}

TEST_P(Recharge, TheSecondPageOfTabsAsksForItsFirstEvent) {
    open(RECHARGE_ACTIVITY);
    auto* window = only<RechargeActivityMainPanelBase>();
    ASSERT_TRUE(window);
    player.sent();
    if (auto* phone = dynamic_cast<RechargeActivityMainPanel*>(window)) {
        EXPECT_FALSE(phone->singleBar()->visible());
        const Point middle = phone->pager()->stageBounds().center();
        player.swipe(middle + Point{150, 0}, middle - Point{150, 0});
    } else {
        auto* nav = dynamic_cast<WebRechargeActivityMainPanel*>(window)->nav();
        EXPECT_TRUE(nav->visible());
        nav->clickRight();
    }
    player.wait(800ms);
    EXPECT_EQ(window->page(), 1);
    EXPECT_EQ(player.sent(), frames({{14202, "00000069"}}));
    EXPECT_EQ(window->currentActivityId(), 105);
}

/// A second result during a run turns it to the new prize, and the one mask goes as it stops.
/// What of a node the clips around it leave in sight, on the stage.
Rect inSight(const Node* node) {
    Rect seen = node->stageBounds();
    for (const Node* around = node; around; around = around->parent())
        if (around->clipRect()) seen = seen.intersected(around->worldMatrix().mapRect(*around->clipRect()));
    return seen;
}

/// The part of a label's box that its centred text covers, on the stage; a text that shrinks to fit fills it.
Rect inkOf(const TextField& label) {
    const Rect box = label.stageBounds();
    const double width = std::min(label.textWidth() * box.width / label.width(), box.width);
    return {box.center().x - width / 2, box.y, width, box.height};
}

/// The child of a tab of that class.
template <class T>
const T* childOf(const TapItem* tab) {
    for (const auto& child : tab->children()) {
        if (const auto* found = dynamic_cast<const T*>(child)) return found;
    }
    return nullptr;
}
const ButtonWithPopNum* badgeOf(const TapItem* tab) { return childOf<ButtonWithPopNum>(tab); }
const TextField* labelOf(const TapItem* tab) { return childOf<TextField>(tab); }

TEST_P(Recharge, TheSuperEventsTabBadgesShowWholeAndClearOfTheirLabels) {
    open(RECHARGE_ACTIVITY);
    int badges = 0;
    for (TapItem* tab : player.all<TapItem>()) {
        const ButtonWithPopNum* badge = badgeOf(tab);
        const TextField* label = labelOf(tab);
        if (!badge || !badge->hasPrize() || inSight(tab).empty()) continue;
        ++badges;
        const Rect bounds = badge->stageBounds();
        const Rect seen = inSight(badge);
        EXPECT_NEAR(seen.width * seen.height, bounds.width * bounds.height, 1) << tab->label() << ": a window cuts it";
        ASSERT_TRUE(label);
        const Rect ink = inkOf(*label);
        EXPECT_FALSE(bounds.intersects(ink)) << tab->label() << ": it covers the label";
    }
    EXPECT_EQ(badges, 2) << "the stand-in's first two events have rewards waiting";
}

/// A tab's label is the server's title of its event, and reads as a name does: its letters no smaller than
/// `readableScale` of their size and never narrowed, inside the tab and clear of its badge, a title of four Chinese
/// characters whole and a longer one cut in its middle.
TEST_P(Recharge, TheSuperEventsTabsReadTheirTitlesAsNamesAndCutALongOne) {
    open(RECHARGE_ACTIVITY);
    const struct {
        std::string title, start, end;  // of a long one, as it shows
    } events[] = {
        {"充值返利"},
        {"Abcdefghijklmnopqrstuvwxyz Abcdefghijklmnopqrst", "Abc", "rst"},
        {"欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙", "欧", "孙"},
        {"👍🏻👍🏼👍🏽👍🏾👍🏿👍🏻👍🏼👍🏽👍🏾👍🏿"
         "👍🏻👍🏼👍🏽👍🏾👍🏿👍🏻👍🏼👍🏽👍🏾👍🏿",
         "👍🏻", "👍🏿"},
        {"Zoe\u0308 Rene\u0301e He\u0301le\u0300ne Noe\u0308l Zoe\u0308 Rene\u0301e He\u0301le\u0300ne", "Zoe\u0308",
         "ne"},
    };
    for (const auto& event : events) {
        player.receive(gc::GC_ALL_ACTIVITY_LIST{{{101, event.title, 12, ""}}});
        player.wait(300ms);
        const auto tabs = player.all<TapItem>();
        ASSERT_EQ(tabs.size(), 1u) << event.title;
        TapItem* tab = tabs[0];
        EXPECT_EQ(tab->label(), event.title);
        const TextField* label = labelOf(tab);
        ASSERT_TRUE(label);
        const std::string shown = label->text();
        EXPECT_FALSE(label->overflows()) << shown;
        EXPECT_GE(label->letterScale() * label->scaleX(), readableScale) << shown;
        const Rect face = childOf<Bitmap>(tab)->stageBounds(), line = inkOf(*label);
        EXPECT_TRUE(line.x >= face.x && line.right() <= face.right()) << shown;
        EXPECT_FALSE(badgeOf(tab)->stageBounds().intersects(line)) << shown << ": the badge covers it";
        if (event.start.empty()) {
            EXPECT_EQ(shown, event.title);
        } else {
            EXPECT_THAT(shown, testing::AllOf(testing::StartsWith(event.start), testing::HasSubstr("…"),
                                              testing::EndsWith(event.end)));
        }
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The lines of each tab's label in sight, by its title, where the title shows whole.
std::vector<std::string> tabLines(Player& player, const std::string& title) { return shownLines(player, title); }

/// A title that one line of its tab's label holds at `readableScale` of its size: "on N lines" where it shows on more.
std::vector<std::string> moreLinesThanOne(Player& player) {
    std::vector<std::string> faults;
    for (TapItem* tab : player.all<TapItem>()) {
        const TextField* label = labelOf(tab);
        const auto* bar = dynamic_cast<const TapBar*>(tab->parent());
        if (!label || !bar || inSight(tab).empty()) continue;
        const TabOptions& options = bar->options();
        const auto probe = make<TextField>();
        probe->setDefaultFormat(label->defaultFormat());
        probe->setWidth(1000);
        probe->setText(tab->label());
        const double line = fitLineRoom(options.labelWidth > 0 ? options.labelWidth : options.width);
        if (probe->textWidth() * readableScale + 2 * TextField::gutter <= line && label->numLines() > 1)
            faults.push_back(fmt::format("{}: on {} lines", tab->label(), label->numLines()));
    }
    return faults;
}

/// Titles that servers use beside `ordinaryNames`, in both languages: words of up to ten Latin letters that a tab holds
/// whole, and Chinese ones of four to seven characters.
const std::vector<std::string> ordinaryTitles{
    "Top-up Bonus",     "Spend & Win",      "Points Shop", "Lucky Wheel", "Harbour Deal", "Weekend Bonus",
    "Grand Masquerade", "Festival Jackpot", "充值返利",    "新春狂欢节",  "限时积分商城", "周末充值大优惠",
};

/// A title of the length that servers use reads whole on its tab at `readableScale` of its size or more: on one line
/// where one line holds it so, else on the fewest lines, its words whole and the lines of about one length. The
/// stand-in's own, on the first page and on the second as a player turns to it, and each of `ordinaryNames` and
/// `ordinaryTitles`, four to a page with rewards waiting on every tab.
TEST_P(Recharge, TheSuperEventsTabsShowATitleOfOrdinaryLengthWhole) {
    open(RECHARGE_ACTIVITY);
    for (const std::string title : {"Top-up Bonus", "Spend & Win", "Points Shop", "Lucky Wheel"})
        EXPECT_THAT(unreadableOrCutName(player, title), IsEmpty()) << title;
    EXPECT_THAT(moreLinesThanOne(player), IsEmpty());
    auto* window = only<RechargeActivityMainPanelBase>();
    ASSERT_TRUE(window);
    if (auto* phone = dynamic_cast<RechargeActivityMainPanel*>(window)) {
        const Point middle = phone->pager()->stageBounds().center();
        player.swipe(middle + Point{150, 0}, middle - Point{150, 0});
    } else {
        dynamic_cast<WebRechargeActivityMainPanel*>(window)->nav()->clickRight();
    }
    player.wait(800ms);
    ASSERT_EQ(window->page(), 1);
    EXPECT_THAT(unreadableOrCutName(player, "Weekend Bonus"), IsEmpty());
    EXPECT_THAT(moreLinesThanOne(player), IsEmpty());

    std::vector<std::string> titles = ordinaryNames;
    titles.insert(titles.end(), ordinaryTitles.begin(), ordinaryTitles.end());
    for (std::size_t first = 0; first < titles.size(); first += 4) {
        std::vector<AllActivityInfoList> events;
        for (std::size_t i = first; i < std::min(titles.size(), first + 4); ++i)
            events.push_back({int(i) + 1, titles[i], 12, ""});
        player.receive(gc::GC_ALL_ACTIVITY_LIST{events});
        player.wait(300ms);
        for (const auto& event : events) EXPECT_THAT(unreadableOrCutName(player, event.name), IsEmpty()) << event.name;
        EXPECT_THAT(moreLinesThanOne(player), IsEmpty());
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// Where one line does not hold a title, its lines as they show on the tab: whole words, as even as they go, on two
/// lines where two hold them at `readableScale` of their size.
TEST_P(Recharge, TheSuperEventsTabsBreakATitleBetweenWordsIntoEvenLines) {
    open(RECHARGE_ACTIVITY);
    const struct {
        std::string title;
        std::vector<std::string> phone, tablet;  // its lines; none for one
    } cases[] = {
        {"Weekend Jackpot", {"Weekend", "Jackpot"}, {"Weekend", "Jackpot"}},
        {"周末充值大优惠", {"周末充值", "大优惠"}, {}},
        {"🎉 Gala Night 🎉", {"🎉 Gala", "Night 🎉"}, {"🎉 Gala", "Night 🎉"}},
        {"Grand Masquerade", {"Grand", "Masquerade"}, {"Grand", "Masquerade"}},
        {"Spring Festival", {"Spring", "Festival"}, {}},
    };
    std::vector<AllActivityInfoList> events;
    for (const auto& one : cases) events.push_back({int(events.size()) + 1, one.title, 3, ""});
    for (std::size_t first = 0; first < events.size(); first += 4) {
        player.receive(gc::GC_ALL_ACTIVITY_LIST{{events.begin() + std::ptrdiff_t(first),
                                                 events.begin() + std::ptrdiff_t(std::min(events.size(), first + 4))}});
        player.wait(300ms);
        for (std::size_t i = first; i < std::min(events.size(), first + 4); ++i) {
            const auto& one = cases[i];
            const auto& lines = GameConfig::isPhone() ? one.phone : one.tablet;
            EXPECT_EQ(tabLines(player, one.title), lines.empty() ? std::vector{one.title} : lines) << one.title;
        }
    }
}

/// Whether the tab is drawn above the other one of its bar.
bool drawnAbove(const TapItem* tab, const TapItem* other) {
    const auto& children = dynamic_cast<const Sprite*>(tab->parent())->children();
    const auto at = [&](const TapItem* one) {
        return std::ranges::find_if(children, [&](const auto& child) { return child == one; });
    };
    return at(tab) > at(other);
}

/// The tab's badge stands where the tab bar puts it, (85, -18) from the tab's top left corner on the phone and (93, -5)
/// on the tablet, whole, covers no letter of any tab's label and lies under no tab drawn above its own, the selected
/// one among them: of the stand-in's titles, with the first tab selected and the second, and of titles of the length
/// that servers use with rewards waiting on every tab, on the pages of the phone's pager and its single bar.
TEST_P(Recharge, TheSuperEventsTabBadgesStandAtTheirPlaceAndCoverNoLetter) {
    open(RECHARGE_ACTIVITY);
    const Point place = GameConfig::isPhone() ? Point{85, -18} : Point{93, -5};
    const auto check = [&](const std::string& when, int expected) {
        int badges = 0;
        const auto tabs = player.all<TapItem>();
        for (TapItem* tab : tabs) {
            const ButtonWithPopNum* badge = badgeOf(tab);
            if (!badge || !badge->hasPrize() || inSight(tab).empty()) continue;
            ++badges;
            const Rect bounds = badge->stageBounds();
            const Rect at = tab->worldMatrix().mapRect({place.x, place.y, 1, 1});
            EXPECT_NEAR(bounds.x, at.x, 1) << when << ", " << tab->label();
            EXPECT_NEAR(bounds.y, at.y, 1) << when << ", " << tab->label();
            const Rect seen = inSight(badge);
            EXPECT_NEAR(seen.width * seen.height, bounds.width * bounds.height, 1)
                << when << ", " << tab->label() << ": a window cuts it";
            for (TapItem* other : tabs) {
                if (inSight(other).empty()) continue;
                EXPECT_FALSE(bounds.intersects(inkOf(*labelOf(other))))
                    << when << ": the badge of " << tab->label() << " covers " << other->label();
                if (other != tab && other->parent() == tab->parent() && drawnAbove(other, tab))
                    EXPECT_FALSE(bounds.intersects(childOf<Bitmap>(other)->stageBounds()))
                        << when << ": " << other->label() << " covers the badge of " << tab->label();
            }
        }
        EXPECT_EQ(badges, expected) << when;
    };
    check("the stand-in's", 2);
    player.tap("Spend & Win");
    check("the second tab selected", 2);
    std::vector<AllActivityInfoList> events;
    for (const std::string& title : ordinaryNames) events.push_back({int(events.size()) + 1, title, 12, ""});
    player.receive(gc::GC_ALL_ACTIVITY_LIST{events});
    player.wait(300ms);
    check("a page of ordinary titles", 4);
    events.resize(4);
    player.receive(gc::GC_ALL_ACTIVITY_LIST{events});
    player.wait(300ms);
    check("one bar of ordinary titles", 4);
}

TEST_P(Recharge, TheLotteryRunsToItsPrizeAndASecondResultOnlyRetargetsIt) {
    open(RECHARGE_ACTIVITY);
    player.tap("Lucky Wheel");
    player.wait(300ms);
    auto* window = only<RechargeActivityMainPanelBase>();
    ASSERT_TRUE(window);
    auto* lottery = dynamic_cast<ScoreRewardBase*>(window->shownView());
    ASSERT_TRUE(lottery);
    player.receive(gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE{405, 0, "Prize five"});
    player.waitFrames(30);
    EXPECT_TRUE(lottery->running());
    player.receive(gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE{999, 0, "Not on the ring"});
    player.wait(4500ms);  // 101 frames of the phone's 24 a second or of the web's 30
    EXPECT_FALSE(lottery->running());
    EXPECT_FALSE(MaskLoading::inShowing()) << "every touch works again";
    EXPECT_EQ(lottery->highlight(), 0) << "a prize that is not on the ring stops on cell 0";
    EXPECT_TRUE(player.sees("Not on the ring"));
    player.sent();
    player.tap("Points Shop");
    player.wait(300ms);
    EXPECT_THAT(rechargeIds(player), ElementsAre(14202));
}

TEST_P(Recharge, TheRewardButtonShowsWhileRewardsWaitAndAsksForThem) {
    EXPECT_TRUE(player.all<RechargeActivityPresentBase>().empty());
    player.receive(gc::GC_ACTIVITY_ALL_PRIZE{0, 0});
    EXPECT_TRUE(player.all<RechargeActivityPresentBase>().empty()) << "0 while it is hidden changes nothing";
    player.receive(gc::GC_ACTIVITY_ALL_PRIZE{1, 0});
    auto buttons = player.all<RechargeActivityPresentBase>();
    ASSERT_EQ(buttons.size(), 1u);
    if (GameConfig::isPhone()) {  // its caption: "Collect", white with an edge, and no more
        const TextField* caption = nullptr;
        for (const TextField* field : player.all<TextField>())
            if (field->parent() == buttons[0] && field->text() == "Collect") caption = field;
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->formatAt(0).color, 0xFFFFFFu);
        EXPECT_EQ(caption->filters(), FilterUtil::getPureEdgeFilter());
        EXPECT_FALSE(caption->defaultFormat().bold);
        EXPECT_FALSE(caption->formatAt(0).bold);
    }
    player.sent();
    player.tap(buttons[0]);
    player.wait(300ms);
    EXPECT_THAT(rechargeIds(player), ElementsAre(14218));
    EXPECT_FALSE(buttons[0]->visible());
    player.receive(gc::GC_ACTIVITY_ALL_PRIZE{0, 0});
    EXPECT_FALSE(buttons[0]->visible());
}

/// Another role drops every screen: the next ones ask anew, and a lottery cut short by it leaves no mask behind.
TEST_P(Recharge, AnotherRoleFindsTheScreensAnewAndNoRunLeftBehind) {
    open(RECHARGE_ACTIVITY);
    player.tap("Lucky Wheel");
    player.wait(300ms);
    player.receive(gc::GC_ACTIVITY_SCORE_LOTTERY_PRIZE_UPDATE{405, 0, "Prize five"});
    EXPECT_TRUE(MaskLoading::inShowing());
    FaceManager::getInstance()->clearAllFace();
    PanelManager::getInstance()->clearAllPanel();
    player.wait(300ms);
    EXPECT_TRUE(player.all<ScoreRewardBase>().empty());
    EXPECT_FALSE(MaskLoading::inShowing()) << "the run went with its window";

    player.sent();
    open(DAILY_RECHARGE);
    EXPECT_THAT(rechargeIds(player), ElementsAre(9401));
    EXPECT_TRUE(player.sees("1200/3000"));
}

/// The stand-in's patron has every button of these rewards, lit, and its reward waiting.
class RechargePatron : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, RechargePatron, bothTrees);

TEST_P(RechargePatron, FindsEveryButtonOpenedAndTheRewardWaiting) {
    Player player(GetParam());
    player.launch();
    player.logIn(LoginScript::patron);
    player.wait(20s);  // the new functions are revealed one after another
    ASSERT_TRUE(player.inGameWorld());
    for (const int function : {FIRST_RECHARGE, MONTH_CARD, CONSUME_GUIDE, RECHARGE_ACTIVITY, DAILY_RECHARGE})
        EXPECT_NE(functionButton(function), nullptr) << function;
    EXPECT_EQ(functionButton(VIP_MAIL_LIST) != nullptr, !GameConfig::isPhone()) << "the tablet's alone";
    EXPECT_EQ(player.all<RechargeActivityPresentBase>().size(), 1u);
}

}  // namespace
