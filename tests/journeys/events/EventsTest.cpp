#include <fmt/format.h>

#include "components/Button.h"
#include "components/Names.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "model/ActivityModelLocator.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/ActivityCGMessage.h"
#include "net/message/s2c/ActivityGCMessage.h"
#include "net/message/s2c/AllcomeGCMessage.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/game/Hud.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "view/boss/BossBattlePanel.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/events/Activity1111Panel.h"
#include "view/events/ActivityListPanel.h"
#include "view/events/ActivityModel.h"
#include "view/events/CommonActivePanel.h"
#include "view/events/WebCommonActivePresent.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The ids sent since the last call, of the server's events only.
std::vector<int> eventIds(Player& player) {
    std::vector<int> found;
    for (const int id : player.sentIds()) {
        if ((id >= 5801 && id <= 5806) || (id >= 11801 && id <= 11804)) found.push_back(id);
    }
    return found;
}

Ref<ActivityInfoData> event(s32 id, s32 state) {
    const auto one = make<ActivityInfoData>();
    one->activityId = id;
    one->name = "Event " + std::to_string(id);
    one->state = state;
    one->icon = id;
    return one;
}

gc::GC_ALL_COME_PANNEL donation(s32 cdTime, std::vector<CommerInfo> donors = {}) {
    return {.activityId = 9,
            .title = "Snowman",
            .buttonLabel = "Donate",
            .figureId = 1,
            .backgroundId = 1,
            .level = 2,
            .maxProgress = 100,
            .progress = 150,
            .cdTime = cdTime,
            .floatingText = "",
            .gained = 0,
            .effectName = "../../secret",
            .contributors = std::move(donors)};
}

class Events : public testing::TestWithParam<std::string> {
protected:
    ActivityListPanelBase* list() { return player.all<ActivityListPanelBase>().at(0); }
    CommonActivePanelBase* window() { return player.all<CommonActivePanelBase>().at(0); }

    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, Events, bothTrees);

TEST_P(Events, TheListShowsEveryStateJoinsAndFollowsUpdates) {
    openFunction(player, MainFuncButtonType::ACTIVITY);
    tapFunction(player, MainFuncButtonType::ACTIVITY);
    player.wait(300ms);
    EXPECT_THAT(eventIds(player), ElementsAre(5801));
    EXPECT_TRUE(player.sees("Snowman"));
    EXPECT_TRUE(player.sees("Not yet"));
    EXPECT_TRUE(player.sees("Ended"));
    EXPECT_EQ(list()->bars->row(4)->stateTxt->text(), "Closed") << "below the fold";
    EXPECT_TRUE(list()->bars->row(0)->joinBtn->visible());
    EXPECT_TRUE(list()->bars->row(1)->joinBtn->visible()) << "state 2 is open too";
    EXPECT_FALSE(list()->bars->row(2)->joinBtn->visible());

    player.receive(gc::GC_ACTIVITY_UPDATE{event(1, 3)});
    EXPECT_FALSE(list()->bars->row(1)->joinBtn->visible()) << "the update refills the list";
    EXPECT_FALSE(list()->bars->row(1)->glowing());

    player.tap(list()->bars->row(0)->joinBtn.get());
    player.wait(300ms);
    EXPECT_EQ(player.sent().at(0), frames({{5804, "00000009"}}).at(0));
    ASSERT_EQ(player.all<CommonActivePanelBase>().size(), 1u);

    player.receive(gc::GC_ACTIVITY_UPDATE{event(7, 3)});
    EXPECT_EQ(player.all<CommonActivePanelBase>().size(), 1u) << "the end of another event";
    player.receive(gc::GC_ACTIVITY_UPDATE{event(9, 3)});
    player.wait(600ms);
    EXPECT_TRUE(player.all<CommonActivePanelBase>().empty());

    player.receive(gc::GC_ACTIVITY_LIST{});
    Doors::shown<IActivityPanel>(PanelType::PANEL_ACTIVITY)->setData();
    player.wait(300ms);
    EXPECT_EQ(list()->bars->count(), 0) << "an empty list shows no bars";
}

TEST_P(Events, ThePhoneKeepsOnlyItsEvents) {
    player.receive(gc::GC_ACTIVITY_LIST{{event(5, 1), event(10, 1), event(9, 1)}});
    EXPECT_EQ(ActivityModelLocator::getInstance()->activityArr().size(), GameConfig::isPhone() ? 1u : 3u);
}

TEST_P(Events, TheDiscountFestivalShowsTwentyOffersThatLeadOn) {
    openFunction(player, MainFuncButtonType::ACTIVITY_1111);
    tapFunction(player, MainFuncButtonType::ACTIVITY_1111);
    player.wait(300ms);
    EXPECT_THAT(eventIds(player), ElementsAre(5805));
    auto* offers = player.all<Activity1111PanelBase>().at(0);
    EXPECT_EQ(offers->rows->count(), 20);
    EXPECT_TRUE(player.sees("Discount Festival"));
    DiscountRow* first = offers->rows->row(0);
    DiscountRow* bare = offers->rows->row(3);
    if (GameConfig::isPhone()) {
        EXPECT_FALSE(bare->goBtn->visible()) << "no place to go";
        player.tap(first->goBtn.get());
    } else {
        EXPECT_EQ(bare->linkTxt->text(), "");
        player.tap("Go");  // the link of the first row
    }
    player.wait(300ms);
    EXPECT_EQ(player.sent().at(0), frames({{5804, "00000009"}}).at(0)) << "the link value, whole";
}

TEST(DiscountLinks, AQuoteInTheValueStaysInTheLink) {
    auto field = Stage::instance()->add(make<TextField>());
    field->setWidth(300);
    field->setMarkup(ActivityModel::createLinkTxt("Go", ActivityModel::ACTIVITY_1111_LINK, "-", {"3-a\"b-'c"}));
    std::vector<std::string> links;
    field->linkActivated.connect(forever, [&](const std::string& link) { links.push_back(link); });
    Driver().tap("Go");
    EXPECT_THAT(links, ElementsAre("ACTIVITY_1111_LINK-3-a\"b-'c"));
}

/// Twelve donors with long names (twenty letters, or nineteen wide characters for the first) and ten-digit growths:
/// each text stays whole or cut within its column, the rows scroll inside the donors' box rather than run past it, and
/// the phone's top donor line stays in the window.
TEST_P(Events, TheDonorsOfLongNamesStayInTheirColumnsAndTheirBox) {
    LinkManager::link("43-9");
    player.wait(300ms);
    gc::GC_ALL_COME_PANNEL values = donation(0);
    for (int i = 0; i < 12; ++i) values.contributors.push_back({1 + i, "Maximilian Grunewald", 1999999999 - i});
    values.contributors[0].name = "上海外滩国际贸易发展有限公司董事会主席";  // the top donor
    player.receive(values);
    CommonActivePanelBase* window = this->window();
    if (GameConfig::isPhone()) {
        EXPECT_LE(window->topDonorTxt->stageBounds().right(), window->localToGlobal({0, 0}).x + window->bgWidth)
            << "the top donor line";
        player.tap("Don.Rank");
        player.wait(300ms);
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    RowList<DonorRow>& rows = *window->donors;
    ASSERT_TRUE(rows.scroller()) << "the rows scroll";
    const Rect view = rows.scroller()->stageBounds();
    EXPECT_LE(view.bottom(),
              GameConfig::isPhone() ? window->backBtn->stageBounds().y : window->donateBtn->stageBounds().y);
    for (int i = rows.firstShown(); i < rows.endShown(); ++i) {
        const DonorRow& row = *rows.row(i);
        EXPECT_LE(row.texts[0]->stageBounds().right(), row.texts[1]->stageBounds().x) << "row " << i;
        EXPECT_LE(row.texts[1]->stageBounds().right(), row.texts[2]->stageBounds().x) << "row " << i;
        EXPECT_LE(row.texts[2]->stageBounds().right(), view.right()) << "row " << i;
    }
}

/// The first three donors stand out in yellow, blue and green, the others white, the rows that the list moves to other
/// donors as it scrolls too.
TEST_P(Events, TheFirstThreeDonorsTakeTheirColoursAsTheListScrolls) {
    LinkManager::link("43-9");
    player.wait(300ms);
    gc::GC_ALL_COME_PANNEL values = donation(0);
    for (int i = 0; i < 40; ++i) values.contributors.push_back({1 + i, "D" + std::to_string(i), 1000 - i});
    player.receive(values);
    if (GameConfig::isPhone()) {
        player.tap("Don.Rank");
        player.wait(300ms);
    }
    RowList<DonorRow>& rows = *window()->donors;
    const auto coloursFollowPlaces = [&](const char* where) {
        ASSERT_LT(rows.firstShown(), rows.endShown()) << where;
        for (int i = rows.firstShown(); i < rows.endShown(); ++i) {
            const Color ink = i == 0 ? 0xFFF100 : i == 1 ? 0x00B6FE : i == 2 ? 0x22AB37 : 0xFFFFFF;
            for (const auto& text : rows.row(i)->texts) EXPECT_EQ(text->formatAt(0).color, ink) << where << " " << i;
        }
    };
    rows.scrollTo(39);
    player.wait(100ms);
    coloursFollowPlaces("at the end");
    rows.scrollTo(0);
    player.wait(100ms);
    coloursFollowPlaces("back at the start");
}

TEST_P(Events, TheDonationCountsDownAndEachRoleFollowsItsOwnValues) {
    LinkManager::link("43-9");
    player.wait(300ms);
    player.sent();
    EXPECT_TRUE(window()->donateBtn->enable());
    player.tap("Donate");
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{11802, "00000009"}}));
    EXPECT_FALSE(window()->donateBtn->enable());
    EXPECT_TRUE(window()->countDownTxt->visible());
    EXPECT_EQ(window()->countDownTxt->text(), "CD 00:05");

    // Another role's values without a cool-down: its Donate is free, and the old countdown is stopped.
    player.receive(donation(1));
    EXPECT_TRUE(window()->donateBtn->enable());
    EXPECT_FALSE(window()->countDownTxt->visible());
    player.wait(2s);
    EXPECT_TRUE(window()->donateBtn->enable());

    player.receive(donation(1001, {{3, "C", 1}, {1, "A", 3}, {2, "B", 2}}));
    EXPECT_EQ(window()->countDownTxt->text(), "CD 00:02");
    player.wait(1s);
    EXPECT_EQ(window()->countDownTxt->text(), "CD 00:01");
    player.wait(1s);
    EXPECT_TRUE(window()->donateBtn->enable());
    EXPECT_FALSE(window()->countDownTxt->visible());
    if (GameConfig::isPhone()) {
        EXPECT_TRUE(player.sees("Mostly from: A"));
        EXPECT_TRUE(player.sees("Progress 150/100"));
        player.tap("Don.Rank");
        player.wait(300ms);
    }
    EXPECT_EQ(window()->donors->row(0)->texts[1]->text(), "A");
    EXPECT_EQ(window()->donors->row(2)->texts[1]->text(), "C");
}

TEST_P(Events, AClosedWindowsCoolDownStopsTickingAndShowsWhereTheTimeBroughtItWhenItOpens) {
    LinkManager::link("43-9");
    player.wait(300ms);
    player.receive(donation(10'000));
    // Held as the window goes out of sight.
    const Ref<CommonActivePanelBase> window = this->window();
    player.wait(1s);
    ASSERT_EQ(window->countDownTxt->text(), "CD 00:09");
    player.tap(window->closeBtn.get());
    player.wait(5s);
    EXPECT_EQ(window->countDownTxt->text(), "CD 00:09");

    Doors::open(PanelType::PANEL_COMMON_ACTIVE);
    EXPECT_EQ(window->countDownTxt->text(), "CD 00:04");
    player.wait(1s);
    EXPECT_EQ(window->countDownTxt->text(), "CD 00:03");
    PanelManager::getInstance()->closePanelByType(window->panelType());
    player.wait(10s);
    EXPECT_FALSE(window->donateBtn->enable());
    Doors::open(PanelType::PANEL_COMMON_ACTIVE);
    EXPECT_TRUE(window->donateBtn->enable()) << "the cool-down ran out while it was closed";
    EXPECT_FALSE(window->countDownTxt->visible());

    // A change of role forgets the cool-down of the role before.
    player.receive(donation(10'000));
    PanelManager::getInstance()->closePanelByType(window->panelType());
    PanelManager::getInstance()->clearAllPanel();
    Doors::open(PanelType::PANEL_COMMON_ACTIVE);
    player.wait(2s);
    EXPECT_TRUE(window->donateBtn->enable());
    EXPECT_FALSE(window->countDownTxt->visible());
}

TEST_P(Events, AStripThatNamesNoFileLoadsNothingAndDonateStillSends) {
    LinkManager::link("43-9");
    player.wait(300ms);
    player.sent();
    testing::internal::CaptureStderr();
    player.receive(donation(0));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(GameConfig::isPhone() ? "" : "donation strip is not a file name,../../secret"));
    player.tap("Donate");
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{11802, "00000009"}}));
}

TEST_P(Events, TheTabletsRewardButtonCollectsUntilNoneIsLeft) {
    player.receive(gc::GC_ALL_COME_PRIZE{1});
    const auto buttons = player.all<WebCommonActivePresent>();
    if (GameConfig::isPhone()) {
        EXPECT_THAT(buttons, IsEmpty());
        return;
    }
    ASSERT_EQ(buttons.size(), 1u);
    player.wait(1s);
    EXPECT_TRUE(buttons[0]->glowing());
    player.tap(buttons[0]);
    player.wait(300ms);
    EXPECT_EQ(player.sent().at(0), frames({{11804, ""}}).at(0));
    player.receive(gc::GC_ALL_COME_PRIZE{0});
    EXPECT_THAT(player.all<WebCommonActivePresent>(), IsEmpty());
    EXPECT_EQ(PlayerDataLocator::getInstance()->commonActivePresent, 0);
}

}  // namespace

namespace {

/// The boss window asks for itself again at each change of its event while it shows, and closes at its end.
TEST_P(Events, ABossEventsChangeReachesItsWindowOnlyWhileItShows) {
    player.receive(gc::GC_ACTIVITY_UPDATE{event(3, 1)});
    EXPECT_THAT(eventIds(player), IsEmpty()) << "no boss window";
    LinkManager::link("43-3");
    player.wait(300ms);
    ASSERT_EQ(player.all<BossBattlePanelBase>().size(), 1u);
    player.sent();
    player.receive(gc::GC_ACTIVITY_UPDATE{event(4, 3)});
    player.wait(600ms);
    EXPECT_EQ(player.sent().at(0), frames({{5804, "00000004"}}).at(0));
    EXPECT_TRUE(player.all<BossBattlePanelBase>().empty());
    player.receive(gc::GC_ACTIVITY_UPDATE{event(3, 1)});
    EXPECT_THAT(eventIds(player), IsEmpty()) << "the closed window keeps the current key, and asks for nothing";
}

/// The server's event windows in either language.
class EventLooks : public testing::TestWithParam<TreeAndLanguage> {
protected:
    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, EventLooks, bothTreesAndLanguages);

/// The buttons of the event list, the discount festival and the donation label themselves as the widget does, whole
/// on one line.
TEST_P(EventLooks, TheButtonsTakeTheWidgetsLabel) {
    std::vector<std::pair<std::string, std::string>> shown;  // what, and how it is drawn
    const auto read = [&](std::string what, const Button* button) {
        shown.emplace_back(what + " \"" + (button ? button->label() : "") + "\"", drawnLook(button));
    };
    openFunction(player, MainFuncButtonType::ACTIVITY);
    tapFunction(player, MainFuncButtonType::ACTIVITY);
    player.wait(300ms);
    auto* list = player.all<ActivityListPanelBase>().at(0);
    read("an event's", list->bars->row(0)->joinBtn.get());
    player.tap(list->bars->row(0)->joinBtn.get());  // the donation
    player.wait(300ms);
    auto* donation = player.all<CommonActivePanelBase>().at(0);
    for (const Button* button : {donation->donateBtn.get(), donation->rankBtn.get(), donation->backBtn.get()}) {
        if (button) read("the donation's", button);
    }
    // Bold but for the buttons: the frame's title and the tablet bar's own label alone; the level and the rank's
    // heading are plain.
    EXPECT_EQ(boldTexts(donation).size(), GameConfig::isPhone() ? 1u : 2u)
        << (boldTexts(donation).empty() ? "" : boldTexts(donation).back());
    PanelManager::getInstance()->closeCurrentPanel();
    player.wait(600ms);
    if (GameConfig::isPhone()) {
        openFunction(player, MainFuncButtonType::ACTIVITY_1111);
        tapFunction(player, MainFuncButtonType::ACTIVITY_1111);
        player.wait(300ms);
        read("an offer's", player.all<Activity1111PanelBase>().at(0)->rows->row(0)->goBtn.get());
    }
    for (const auto& [what, look] : shown) EXPECT_EQ(look, defaultButtonLook()) << what;
    EXPECT_EQ(shown.size(), GameConfig::isPhone() ? 5u : 2u);
}

/// An offer's name takes the look its row gives it; the phone's description after it stands in the plain field's size
/// and ink, which it holds on the row's plate (the tablet's one line keeps the row's 12, in white on the dark frame).
TEST_P(EventLooks, TheOffersDescriptionFollowsItsNameInThePlainField) {
    openFunction(player, MainFuncButtonType::ACTIVITY_1111);
    tapFunction(player, MainFuncButtonType::ACTIVITY_1111);
    player.wait(300ms);
    const TextField* text = player.all<Activity1111PanelBase>().at(0)->rows->row(0)->text.get();
    const auto lookAt = [text](int at) {
        const TextFormat format = text->formatAt(at);
        return fmt::format("{:g} 0x{:06X}{}", format.size, format.color, format.bold ? " bold" : "");
    };
    const bool phone = GameConfig::isPhone();
    EXPECT_EQ(lookAt(0), phone ? "20 0x351300 bold" : "12 0xFFFF00") << text->text();
    EXPECT_EQ(lookAt(text->length() - 1), phone ? "32 0x000000" : "12 0xFFFFFF") << text->text();
    EXPECT_GE(text->letterScale(), readableScale) << text->text();
}

/// The donation's own texts, whose colours no rule gives, stand in the plain field's ink: the cool-down, the
/// progress, the phone's level, top donor and rank heading (the tablet's level stands on the event's picture, in
/// white).
TEST_P(EventLooks, TheDonationsTextsStandInThePlainInk) {
    LinkManager::link("43-9");
    player.wait(300ms);
    auto* donation = player.all<CommonActivePanelBase>().at(0);
    player.tap(donation->donateBtn.get());  // which starts the cool-down
    player.wait(300ms);
    const bool phone = GameConfig::isPhone();
    // Each with its size: the phone's level, cool-down and rank heading at the plain field's, which they hold; the
    // progress and the top donor at the window's.
    std::vector<std::pair<const TextField*, int>> plain{{donation->countDownTxt.get(), phone ? 32 : 14},
                                                        {donation->progressTxt.get(), phone ? 22 : 14}};
    // The tablet's level on the event's picture keeps its white, at the plain field's size, which it holds.
    EXPECT_EQ(drawnLook(donation->levelTxt.get()), phone ? "32 0x000000" : "32 0xFFFFFF") << donation->levelTxt->text();
    if (phone) {
        plain.emplace_back(donation->topDonorTxt.get(), 22);
        const auto texts = plainTexts(donation);
        ASSERT_TRUE(texts.contains(tr(20344)));  // Don.Rank, the rank view's heading
        plain.emplace_back(texts.at(tr(20344)), 32);
    }
    for (const auto& [text, size] : plain) {
        ASSERT_FALSE(text->text().empty());
        EXPECT_EQ(text->formatAt(0).color, 0x000000u) << text->text();
        EXPECT_EQ(text->formatAt(0).size, size) << text->text();
        EXPECT_EQ(text->formatAt(0).align, Align::Left) << text->text();
        EXPECT_GE(text->letterScale(), readableScale) << text->text();
    }
}

}  // namespace
