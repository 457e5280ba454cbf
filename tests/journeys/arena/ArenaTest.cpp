#include <fmt/format.h>

#include "components/Button.h"
#include "components/Names.h"
#include "components/Scroller.h"
#include "components/TapBar.h"
#include "journeys/battle/Battle.h"
#include "lang/Texts.h"
#include "model/JingJiChangModelLocator.h"
#include "net/MessageType.h"
#include "net/message/s2c/ArenaGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/CDManager.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/ReflectUtil.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/HudEvents.h"
#include "shell/events/TutorialEvents.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/ShownNames.h"
#include "support/game/SwipedPages.h"
#include "support/game/WebGallery.h"
#include "view/arena/DuiShouList.h"
#include "view/arena/JingJiChangFace.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/contracts/INoticeTicker.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int arenaFace = int(FaceType::FACE_JINGJICHANG);

std::string longHex(s64 value) { return fmt::format("{:08x} {:08x}", u32(u64(value) >> 32), u32(value)); }

struct Arena : testing::TestWithParam<std::string>, Fighter {
    Arena() : Fighter(GetParam()) {}

    void open() {
        tapFunction(player, MainFuncButtonType::JINGJICHANG);
        player.wait(1s);
    }
    JingJiChangFaceBase* arena() const {
        return ScreenProbe::face<JingJiChangFaceBase>(FaceType::FACE_JINGJICHANG).get();
    }
    std::vector<int> ranksShown() const {
        std::vector<int> ranks;
        for (DuiShouBar* row : player.all<DuiShouBar>())
            ranks.push_back(
                JingJiChangModelLocator::getInstance()->getDuiShouList().at(std::size_t(row->index())).arenaRank);
        return ranks;
    }
    TextField* textStarting(const std::string& start) const {
        for (TextField* field : player.all<TextField>()) {
            if (field->text().starts_with(start)) return field;
        }
        return nullptr;
    }
    void tapLinkOf(TextField* field) { player.tapAt(field->localToGlobal(field->rangeBounds(0, 3).center())); }
    void tapTab(int index) { player.tap(tr(std::array{62, 212, 394}[std::size_t(index)])); }
};
INSTANTIATE_TEST_SUITE_P(, Arena, bothTrees);

TEST_P(Arena, TheHudButtonOpensItAndTheRecordsDrawTheStandingAndTheOpponentsBestFirst) {
    open();
    EXPECT_EQ(face(), FaceType::FACE_JINGJICHANG);
    EXPECT_EQ(std::ranges::count(player.sentIds(), 4601), 2);
    EXPECT_TRUE(player.sees("Alex"));
    const std::vector<int> ranks = ranksShown();
    ASSERT_EQ(ranks.size(), 5u);  // in view
    EXPECT_TRUE(std::ranges::is_sorted(ranks));
    EXPECT_EQ(ranks.front(), 6);
    EXPECT_TRUE(player.sees("Omar Haddad"));  // rank 6
    EXPECT_TRUE(player.sees("has climbed to rank 1"));
}

TEST_P(Arena, AChallengeSendsTheOpponentEmptiesTheNoticeAndTheFightReturnsHere) {
    open();
    ASSERT_TRUE(textStarting("Lina Rossi"));  // the notice names the player above
    const auto rows = player.all<DuiShouBar>();
    const s64 rivalId = 5000 + JingJiChangModelLocator::getInstance()->getDuiShouList().at(0).arenaRank;
    player.sent();
    player.tap(rows.at(0));
    EXPECT_EQ(player.sent(), frames({{4610, longHex(rivalId)}}));
    EXPECT_FALSE(textStarting("Lina Rossi"));
    waitForFace();
    player.tap(waitForResult()->confirmButton);
    player.wait(1s);
    EXPECT_EQ(face(), FaceType::FACE_JINGJICHANG);
    EXPECT_THAT(player.sentIds(), testing::Contains(4601));
}

TEST_P(Arena, RankAndReportTabsAskTheirListsAndAReportReplaysAndReturns) {
    open();
    player.sent();
    tapTab(1);
    EXPECT_EQ(player.sentIds(), std::vector<int>{4605});
    player.wait(1s);
    EXPECT_TRUE(player.sees("1."));
    EXPECT_TRUE(
        player.sees(GameConfig::isPhone() ? "Rank Rw:\n192,000 Gold  2,880 Repu." : "Rw:Gold192,000 Repu.2,880"));
    tapTab(1);
    EXPECT_THAT(player.sentIds(), IsEmpty()) << "the chosen tab again sends nothing";

    // A fight makes a report.
    tapTab(0);
    player.wait(1s);
    player.tap(player.all<DuiShouBar>().at(0));
    player.tap(waitForResult()->confirmButton);
    player.wait(1s);
    tapTab(2);
    player.wait(1s);
    player.sent();
    if (GameConfig::isPhone()) {
        TextField* link = nullptr;  // the row's, below the tab of the same name
        for (TextField* field : player.all<TextField>()) {
            if (field->text() == "Report" && (!link || field->localToGlobal().y > link->localToGlobal().y))
                link = field;
        }
        tapLinkOf(link);
    } else {
        player.tap("Check");
    }
    EXPECT_EQ(player.sent(), frames({{3401, longHex(460900) + fmt::format(" {:08x}", arenaFace)}}));
    waitForFace();
    player.tap(waitForResult()->confirmButton);
    player.wait(1s);
    EXPECT_EQ(face(), FaceType::FACE_JINGJICHANG);
}

TEST_P(Arena, ARankWithoutItsRewardShowsNoneAndTwentyRanksScroll) {
    open();
    player.server().replace(MessageType::CG_ARENA_TOP_RANK_LIST, [this](Request&) {
        std::vector<ArenaMemberData> ranking;
        for (int rank = 1; rank <= 20; ++rank) ranking.push_back({Long(u64(rank)), fmt::format("P{}", rank), 30, rank});
        player.server().push(gc::GC_ARENA_TOP_BONUS_LIST{{{1000, 10, 1}, {900, 9, 2}}});
        player.server().push(gc::GC_ARENA_TOP_RANK_LIST{ranking});
    });
    tapTab(1);
    player.wait(1s);
    const std::string second = GameConfig::isPhone() ? "Rank Rw:\n900 Gold  9 Repu." : "Rw:Gold900 Repu.9";
    EXPECT_TRUE(player.sees(second));
    int rewards = 0;
    for (TextField* field : player.all<TextField>())
        rewards += field->text().starts_with(GameConfig::isPhone() ? "Rank Rw:\n" : "Rw:");
    EXPECT_EQ(rewards, 2) << "only the first two ranks have a reward";
    EXPECT_FALSE(MaskLoading::inShowing());
}

// A top rank's number stands in its large lettering, not bold; on the phone the name lies on a name plate, from its
// left as a plain field stands, and within it, a long name too.
TEST_P(Arena, TheTopRanksNumberIsLargeAndTheNameOnAPlate) {
    open();
    const std::string longName = "Alexandra Whitfield-Q";
    player.server().replace(MessageType::CG_ARENA_TOP_RANK_LIST, [&](Request&) {
        player.server().push(gc::GC_ARENA_TOP_BONUS_LIST{{{1000, 10, 1}, {900, 9, 2}}});
        player.server().push(
            gc::GC_ARENA_TOP_RANK_LIST{{{Long(u64(1)), "P1", 30, 1}, {Long(u64(2)), longName, 30, 2}}});
    });
    tapTab(1);
    player.wait(1s);
    const bool phone = GameConfig::isPhone();
    for (const auto& [rank, name] : {std::pair{"1.", std::string("P1")}, std::pair{"2.", longName}}) {
        const TextField* number = textStarting(rank);
        ASSERT_TRUE(number) << rank;
        EXPECT_FALSE(number->formatAt(0).bold) << rank;
        EXPECT_EQ(number->formatAt(0).size, phone ? 34 : 14) << rank;
        const TextField* shown = nullptr;
        for (const TextField* field : player.all<TextField>())
            if (field->parent() == number->parent() && field->text() == name) shown = field;
        ASSERT_TRUE(shown) << name;
        const Bitmap* plate = nullptr;
        for (const Node* child : number->parent()->children())
            if (const auto* picture = dynamic_cast<const Bitmap*>(child);
                picture && picture->image() == EmbedResource::getEmbedResource("duiShouNamePlate").get())
                plate = picture;
        if (!phone) {
            EXPECT_FALSE(plate) << name;
            continue;
        }
        ASSERT_TRUE(plate) << name;
        const Rect under = plate->stageBounds(),
                   line = shown->worldMatrix().mapRect(shown->rangeBounds(0, shown->length()));
        EXPECT_EQ(shown->defaultFormat().align, Align::Left) << name;
        EXPECT_GE(line.x, under.x - 0.01) << name;
        EXPECT_LE(line.right(), under.right() + 0.01) << name;
        EXPECT_FALSE(shown->overflows()) << name;
    }
}

TEST_P(Arena, TheStandingsTextsWriteAtTheTextsOwnLookWhereNoneIsGiven) {
    open();
    const auto coolDown = make<CdQueueInfoData>();
    coolDown->cdTypeInt = CDType::ARENA_TIAOZHAN;
    coolDown->currTimeDiff = 3905 * 1000;
    coolDown->opened = 1;
    player.receive(gc::GC_HUMAN_CD_QUEUE_UPDATE{{coolDown}});
    player.wait(1100ms);
    const bool phone = GameConfig::isPhone();
    struct Case {
        std::string text;
        int at;  // the letter whose look is read
        int size;
        Color color;
    };
    // Where no look is given a text is the text field's own: 32 and black. The countdowns keep a size that holds
    // their line (22 on the phone), as every text of the tablets' corners and box (16); the figures on the plates
    // are 16. The captions and figures off the plates keep the white: they stand on the background's dark band (on
    // the tablets also on the box's dark foot), where black reads at 1.2 to 1.8 : 1 beside the white name and the
    // red times.
    constexpr Color white = 0xFFFFFF;
    const std::vector<Case> cases = phone ? std::vector<Case>{{"Alex", 0, 32, white},
                                                              {"Rank", 0, 32, white},
                                                              {"12", 0, 32, white},
                                                              {"Wins", 0, 32, white},
                                                              {"3", 0, 32, white},
                                                              {"Repu.", 0, 32, white},
                                                              {"4200", 0, 32, white},
                                                              {"Rank Rw", 0, 32, white},
                                                              {"1,560", 0, 32, white},
                                                              {"Chance 5", 0, 32, white},
                                                              {"Chance 5", 7, 32, 0xFF0000},
                                                              {"Next collection", 0, 22, white},
                                                              {"Next Challenge", 0, 22, white},
                                                              {"01:05:04", 0, 22, 0xFF2929}}
                                          : std::vector<Case>{{"Lv.32", 0, 16, white},
                                                              {"12", 0, 16, 0},
                                                              {"4200", 0, 16, 0},
                                                              {"Rank Rw:", 0, 16, white},
                                                              {"1,560", 0, 16, white},
                                                              {"Time before next collection:", 0, 16, white},
                                                              {"Time before next challenge:", 0, 16, white},
                                                              {"05:04", 0, 16, 0xFF2929},
                                                              {"Chance 5", 0, 16, white}};
    // The standing and the challenges, not the tabs and the lists.
    const TextField *name = textStarting("Alex"), *challenges = textStarting("Chance");
    ASSERT_TRUE(name && challenges);
    for (const Case& c : cases) {
        const TextField* shown = nullptr;
        for (const TextField* field : player.all<TextField>())
            if (field->text() == c.text && field->visible() &&
                (field->parent() == name->parent() || field->parent() == challenges->parent()))
                shown = field;
        ASSERT_TRUE(shown) << c.text;
        EXPECT_EQ(shown->formatAt(c.at).size, c.size) << c.text;
        EXPECT_EQ(shown->formatAt(c.at).color, c.color) << c.text;
        EXPECT_FALSE(shown->formatAt(c.at).bold) << c.text;
        EXPECT_FALSE(shown->overflows()) << c.text;
    }
}

TEST_P(Arena, TheListsWriteInTheTextsOwnInk) {
    open();
    const bool phone = GameConfig::isPhone();
    // No ink is given the lists' texts: theirs is the text field's own, black. The phone's level takes its size too;
    // every other keeps one that holds a long name or figure in its place.
    const auto expectInk = [&](const Node* row, const std::string& what, bool opponent = false) {
        int texts = 0;
        for (const TextField* field : player.all<TextField>()) {
            const Node* up = field;
            while (up && up != row) up = up->parent();
            if (!up || field->text().empty() || dynamic_cast<const Button*>(field->parent())) continue;
            ++texts;
            EXPECT_EQ(field->formatAt(0).color, 0u) << what << ": " << field->text();
            if (field->text().starts_with("Lv.") && opponent)
                EXPECT_EQ(field->formatAt(0).size, phone ? 32 : 13) << what << ": " << field->text();
            EXPECT_FALSE(field->overflows()) << what << ": " << field->text();
        }
        EXPECT_GE(texts, opponent ? 3 : 1) << what;
    };
    ASSERT_FALSE(player.all<DuiShouBar>().empty());
    expectInk(player.all<DuiShouBar>().at(0), "opponent", true);
    tapTab(1);
    player.wait(1s);
    const TextField* first = textStarting("1.");
    ASSERT_TRUE(first);
    expectInk(first->parent(), "top rank");
    // A fight makes a report.
    tapTab(0);
    player.wait(1s);
    player.tap(player.all<DuiShouBar>().at(0));
    player.tap(waitForResult()->confirmButton);
    player.wait(1s);
    tapTab(2);
    player.wait(1s);
    const Node* report = nullptr;  // the row of the replay's link or button, below the tab of the same name
    for (const TextField* field : player.all<TextField>())
        if (field->text() == (phone ? "Report" : "Check") &&
            (!report || field->localToGlobal().y > report->localToGlobal().y))
            report = field;
    ASSERT_TRUE(report);
    expectInk(phone ? report->parent() : report->parent()->parent(), "report");
}

TEST_P(Arena, BuyingChallengesFollowsTheOfferAndItsAnswer) {
    open();
    Button* buy = arena()->buyButton();
    EXPECT_TRUE(buy->visible() && buy->enable());
    player.sent();
    player.tap(buy);
    EXPECT_EQ(player.sentIds(), std::vector<int>{4603});
    player.wait(300ms);
    EXPECT_TRUE(player.sees("Chance 6"));

    gc::GC_SHOW_ARENA_PANEL offer{3, 10, 1, 0, {Long(u64(1001)), "Alex", 32, 12, 101, 3}, {}};
    player.receive(offer);
    EXPECT_TRUE(player.sees("Chance 3"));
    EXPECT_TRUE(buy->visible());
    EXPECT_FALSE(buy->enable());
    player.receive(gc::GC_BUY_CHALLENGE_TIME{7, 10});
    EXPECT_TRUE(player.sees("Chance 7"));
    EXPECT_FALSE(buy->enable()) << "a purchase keeps the offer of the last record";
    offer.showBuyChallengeTimes = 0;
    offer.canBuyChallengeTimes = 1;
    player.receive(offer);
    EXPECT_FALSE(buy->visible());
    EXPECT_THAT(player.all<DuiShouBar>(), IsEmpty());
}

TEST_P(Arena, TheCoolDownRowThatComesAfterTheFaceIsFollowedAndCleared) {
    open();
    player.sent();
    const auto record = make<CdQueueInfoData>();
    record->cdTypeInt = CDType::ARENA_TIAOZHAN;
    record->index = 3;
    record->currTimeDiff = 3905000;
    record->opened = 1;
    player.receive(gc::GC_HUMAN_CD_QUEUE_UPDATE{{record}});
    player.wait(1100ms);
    if (GameConfig::isWeb()) {
        EXPECT_FALSE(player.sees(tr(482) + ":")) << "web has no queue";
        return;
    }
    EXPECT_TRUE(player.sees(GameConfig::isPhone() ? "01:05:04" : "05:04"));
    Button* speedUp = arena()->speedUpButton();
    ASSERT_TRUE(speedUp->visible());
    player.server().silence(MessageType::CG_KILL_CD_TIME);
    player.tap(speedUp);
    EXPECT_EQ(player.sent(), frames({{1808, "00000006 00000003"}}));
    record->currTimeDiff = 0;
    player.receive(gc::GC_HUMAN_CD_QUEUE_UPDATE{{record}});
    player.wait(1100ms);
    EXPECT_FALSE(speedUp->visible());
    EXPECT_FALSE(player.sees(GameConfig::isPhone() ? "01:05:0" : "05:0"));
}

TEST_P(Arena, ARewardDueWithinASecondCountsOneSecondThenOffersTheGift) {
    open();
    player.server().silence(MessageType::CG_OPEN_RANK_BONUS);
    const auto giftShown = [this] { return arena()->giftButton()->visible(); };
    player.receive(gc::GC_ARENA_BONUS{Long(u64(1)), {5000, 70, 12}, 500});
    EXPECT_FALSE(giftShown());
    player.wait(1100ms);
    EXPECT_TRUE(giftShown());
    player.receive(gc::GC_ARENA_BONUS{Long(u64(1)), {5000, 70, 12}, 3661000});
    player.wait(1050ms);
    EXPECT_TRUE(player.sees("01:01:00"));
    EXPECT_FALSE(giftShown());
    player.receive(gc::GC_ARENA_BONUS{Long(u64(1)), {5000, 70, 12}, 0});
    EXPECT_TRUE(giftShown());
    player.sent();
    player.tap(arena()->giftButton());
    EXPECT_EQ(player.sentIds(), std::vector<int>{4613});
}

TEST_P(Arena, ANoticeNameThatHoldsADashReachesTheMenuWhole) {
    open();
    player.receive(gc::GC_UPDATE_NOTICE{"<a href='event:20000-77-Ann-Marie'>Ann-Marie</a> beat you."});
    player.wait(1s);
    TextField* notice = textStarting("Ann-Marie");
    ASSERT_TRUE(notice);
    player.sent();
    tapLinkOf(notice);
    player.tap(tr(133));                                                                          // Befriend
    EXPECT_EQ(player.sent(), frames({{MessageType::CG_ADD_FRIEND, "0009 416e6e2d4d61726965"}}));  // "Ann-Marie"
}

/// The notice line is white and bold, at 24 on the phone and in white of 16 on the tablet, whose line sets its text in
/// that size; a notice that the line holds stands whole at its size.
TEST_P(Arena, TheNoticeLineTakesItsTreesLook) {
    open();
    TextField* notice = textStarting("Lina Rossi");
    ASSERT_TRUE(notice);
    const TextFormat& look = notice->formatAt(0);
    EXPECT_EQ(look.size, GameConfig::isPhone() ? 24 : 16);
    EXPECT_EQ(look.color, Color(0xFFFFFF));
    EXPECT_TRUE(look.bold);
    EXPECT_EQ(notice->letterScale(), 1);
    EXPECT_FALSE(notice->overflows());
}

// The reward's countdown and the challenge's cool-down stand in red #ff2929 alone, without an outline.
TEST_P(Arena, TheCountdownsStandInRedAlone) {
    open();
    player.receive(gc::GC_ARENA_BONUS{Long(u64(1)), {5000, 70, 12}, 90 * 1000});
    const auto coolDown = make<CdQueueInfoData>();
    coolDown->cdTypeInt = CDType::ARENA_TIAOZHAN;
    coolDown->currTimeDiff = 99 * 3600 * 1000;
    coolDown->opened = 1;
    player.receive(gc::GC_HUMAN_CD_QUEUE_UPDATE{{coolDown}});
    player.wait(1s);
    int counts = 0;
    for (const TextField* field : player.all<TextField>()) {
        if (field->text().empty() || field->formatAt(0).color != 0xFF2929) continue;
        ++counts;
        EXPECT_THAT(field->filters(), IsEmpty()) << field->text();
        EXPECT_NE(field->text().find(':'), std::string::npos) << field->text();
    }
    EXPECT_EQ(counts, 2) << "the reward's countdown and the cool-down";
}

TEST_P(Arena, NewsAndNoticesThatComeWhileAwayAreLostButTheBadgeCounts) {
    player.receive(gc::GC_UPDATE_NOTICE{"Lost notice"});
    int badge = 0;
    const auto listener = make<Sprite>();
    NResponder::add(ApplicationCMD::JING_JI_CHANG_NUM_CHANGE, listener.get(), [&](int count) { badge = count; });
    player.receive(gc::GC_ARENA_NUM_SHOW{4});
    EXPECT_EQ(badge, 4);
    open();
    EXPECT_FALSE(player.sees("Lost notice"));
}

/// An opponent's name reads as a name on its card, whole when of the length that servers use, on one line where one
/// holds it at `readableScale` of its size, else on lines of whole words and of about one length: the stand-in's "Omar
/// Haddad", and each of `ordinaryNames`, five at a time.
TEST_P(Arena, AnOpponentsNameOfOrdinaryLengthReadsWholeAsLargeAsTheOthers) {
    open();
    const auto sizes = [&] {
        std::vector<double> shown;
        for (DuiShouBar* card : player.all<DuiShouBar>()) {
            const std::string& name =
                JingJiChangModelLocator::getInstance()->getDuiShouList().at(std::size_t(card->index())).name;
            for (const TextField* field : player.all<TextField>())
                if (showsWhole(field, name)) shown.push_back(field->letterScale() * field->scaleX());
        }
        return shown;
    };
    EXPECT_THAT(unreadableOrCutName(player, "Omar Haddad"), IsEmpty());
    EXPECT_THAT(shownLines(player, "Omar Haddad"), testing::ElementsAre("Omar Haddad")) << "one line holds it";
    EXPECT_THAT(sizes(), testing::Each(testing::Ge(readableScale)));
    auto opponents = JingJiChangModelLocator::getInstance()->getDuiShouList();
    constexpr std::size_t cards = 5;
    ASSERT_GE(opponents.size(), cards);
    for (std::size_t first = 0; first < ordinaryNames.size(); first += cards) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < cards && first + i < ordinaryNames.size(); ++i) {
            opponents[i].name = ordinaryNames[first + i];
            names.push_back(opponents[i].name);
        }
        player.receive(gc::GC_SHOW_ARENA_PANEL{5, 15, 1, 0, {}, opponents});
        player.wait(500ms);
        for (const std::string& name : names) EXPECT_THAT(unreadableOrCutName(player, name), IsEmpty()) << name;
        EXPECT_THAT(sizes(), testing::Each(testing::Ge(readableScale)));
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

TEST_P(Arena, AnEmptyLadderBuildsOnceAndPointsAtNothing) {
    player.server().replace(MessageType::CG_SHOW_ARENA_PANEL, [this](Request&) {
        player.server().push(gc::GC_SHOW_ARENA_PANEL{0, 10, 0, 0, {Long(u64(1001)), "Alex", 32, 200, 101, 0}, {}});
    });
    int got = 0;
    const auto listener = make<Sprite>();
    NResponder::add(ApplicationCMD::DATA_GOT, listener.get(), [&] { ++got; });
    open();
    EXPECT_THAT(player.all<DuiShouBar>(), IsEmpty());
    EXPECT_FALSE(MaskLoading::inShowing());
    if (GameConfig::isPhone()) {
        EXPECT_EQ(got, 1) << "the first fill and the answer during it make one build";
        EXPECT_TRUE(DuiShouList::ins->dataGot());
        EXPECT_FALSE(DuiShouList::ins->LastItem());
    } else {
        EXPECT_FALSE(WebDuiShouList::ins->LastItem());
    }
}

TEST_P(Arena, TheTutorialReachesTheLastOpponent) {
    open();
    const char* path = GameConfig::isPhone() ? "DuiShouList.ins.LastItem" : "WebDuiShouList.ins.LastItem";
    EXPECT_TRUE(std::get<Ref<Object>>(ReflectUtil::eval(path)));

    // Of a ladder longer than the window holds, the last is brought into sight.
    auto opponents = JingJiChangModelLocator::getInstance()->getDuiShouList();
    for (int rank = 30; rank < 60; ++rank) opponents.push_back({Long(u64(rank)), fmt::format("P{}", rank), 30, rank});
    player.receive(gc::GC_SHOW_ARENA_PANEL{5, 10, 1, 0, {Long(u64(1001)), "Alex", 32, 12, 101, 3}, opponents});
    player.wait(500ms);
    const auto value = ReflectUtil::eval(path);
    const auto* found = std::get_if<Ref<Object>>(&value);
    ASSERT_TRUE(found && *found) << "the last opponent";
    const auto last = cast<Node>(*found);
    ASSERT_TRUE(last);
    player.wait(1s);
    const auto rows = player.all<DuiShouBar>();
    const auto row = std::ranges::find_if(rows, [&](const DuiShouBar* one) { return one->contains(last); });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ((*row)->index(), int(opponents.size()) - 1);
    Rect window;
    if (GameConfig::isPhone()) {
        const Scroller* scroller = player.all<Scroller>().at(0);
        window = scroller->worldMatrix().mapRect({0, 0, scroller->width(), scroller->height()});
    } else {
        const ViewScrollHolder* pages = player.all<ViewScrollHolder>().at(0);
        window = pages->worldMatrix().mapRect(*pages->clipRect());
    }
    const Rect shown = last->stageBounds();
    EXPECT_EQ(window.inflated(0.5, 0.5).united(shown), window.inflated(0.5, 0.5)) << "in sight, at " << shown.y;
}

/// The tablet's opponents as a player meets them: five cards a page, 99 apart, on pages that a swipe of more than 120
/// turns and one of less leaves, the last on to the first, with a dot a page under them that opens its page when
/// tapped. The first page shows first, and the tutorial's last opponent opens the last.
TEST(ArenaTabletOpponents, StandFiveAPageOnSwipedPagesThatLoopWithADotEach) {
    Player player = enterGame("ipad");
    tapFunction(player, MainFuncButtonType::JINGJICHANG);
    player.wait(1s);
    ViewScrollHolder* pages = swipedPagesOf(player, player.all<DuiShouListBase>().at(0));
    ASSERT_TRUE(pages) << "the opponents lie on one strip";
    // The opponents of the page in view, by their place in the list, at their places on the page.
    const auto onPage = [&] {
        std::vector<std::pair<int, double>> cards;
        const auto page = pages->page<Sprite>(pages->currentIndex());
        for (DuiShouBar* card : player.all<DuiShouBar>())
            if (page && page->contains(card)) cards.emplace_back(card->index(), card->x());
        return cards;
    };
    using Card = std::pair<int, double>;
    EXPECT_EQ(pages->pageCount(), 2) << "the stand-in's eight";
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_THAT(onPage(), ElementsAre(Card{0, 0}, Card{1, 99}, Card{2, 198}, Card{3, 297}, Card{4, 396}));
    expectDotsInSight(pages, "the opponents' pages");

    auto opponents = JingJiChangModelLocator::getInstance()->getDuiShouList();
    const auto offer = [&](std::size_t count) {
        std::vector<ArenaMemberData> shown;
        for (std::size_t i = 0; i < count; ++i) {
            ArenaMemberData one = opponents.at(i % opponents.size());
            one.arenaRank = 20 + int(i);
            shown.push_back(one);
        }
        player.receive(gc::GC_SHOW_ARENA_PANEL{5, 10, 1, 0, {Long(u64(1001)), "Alex", 32, 12, 101, 3}, shown});
        player.wait(500ms);
    };
    offer(13);
    ASSERT_EQ(pages->pageCount(), 3);
    // A finger presses the page between the last two cards in view: a card itself takes its touch.
    const auto between = [&] {
        const auto page = pages->page<Sprite>(pages->currentIndex());
        std::vector<const DuiShouBar*> cards;
        for (const DuiShouBar* card : player.all<DuiShouBar>())
            if (page && page->contains(card)) cards.push_back(card);
        const Rect left = cards.at(cards.size() - 2)->stageBounds(), right = cards.back()->stageBounds();
        return Point{(left.right() + right.x) / 2, left.y + 30};
    };
    expectSwipesTurnPages(player, {.name = "the opponents",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = 3,
                                   .threshold = 120,
                                   .ground = between});
    // The bar and then a dot for each page, in their order.
    ASSERT_EQ(pages->children().size(), 2u + 3u) << "a dot a page";
    for (int page : {2, 0, 1}) {
        player.tap(pages->children().at(2 + std::size_t(page)).get());
        player.wait(800ms);
        EXPECT_EQ(pages->currentIndex(), page) << "the dot of page " << page;
    }
    EXPECT_THAT(onPage(), ElementsAre(Card{5, 0}, Card{6, 99}, Card{7, 198}, Card{8, 297}, Card{9, 396}));
    const Ref<Node> last = WebDuiShouList::ins->LastItem();
    player.wait(800ms);
    EXPECT_EQ(pages->currentIndex(), 2) << "the last opponent's page";
    EXPECT_THAT(onPage(), ElementsAre(Card{10, 0}, Card{11, 99}, Card{12, 198}));
    ASSERT_TRUE(last);
    EXPECT_TRUE(pages->page<Sprite>(2)->contains(last));

    // Fewer: one page of the three, on the first page again, and the cards beyond are not seen.
    offer(3);
    EXPECT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_THAT(onPage(), ElementsAre(Card{0, 0}, Card{1, 99}, Card{2, 198}));
    EXPECT_EQ(player.all<DuiShouBar>().size(), 3u);
}

/// The tablet's opponents as the server offers them, from the stand-in's own, ranked from `firstRank` on.
void offerOpponents(Player& player, std::size_t count, int firstRank = 20) {
    static const std::vector<ArenaMemberData> theStandIns = JingJiChangModelLocator::getInstance()->getDuiShouList();
    std::vector<ArenaMemberData> offered;
    for (std::size_t i = 0; i < count; ++i) {
        ArenaMemberData one = theStandIns.at(i % theStandIns.size());
        one.arenaRank = firstRank + int(i);
        one.roleUUID = Long(u64(7000 + i));
        offered.push_back(one);
    }
    player.receive(gc::GC_SHOW_ARENA_PANEL{5, 10, 1, 0, {Long(u64(1001)), "Alex", 32, 12, 101, 3}, offered});
    player.wait(500ms);
}

/// The holder of the tablet's opponents' pages, shown or not.
const ViewScrollHolder* opponentsPages() {
    const DuiShouListBase* list = WebDuiShouList::ins.lock().get();
    if (!list) return nullptr;
    for (const auto& child : list->children())
        if (const auto* pages = dynamic_cast<const ViewScrollHolder*>(child)) return pages;
    return nullptr;
}

/// What a player sees of the tablet's opponents: the cards in the window, and the dots under them with their bar.
struct OpponentsInSight {
    int cards = 0, dots = 0;
    bool bar = false;
    bool operator==(const OpponentsInSight&) const = default;
};
std::ostream& operator<<(std::ostream& out, const OpponentsInSight& seen) {
    return out << seen.cards << " cards, " << seen.dots << " dots" << (seen.bar ? " on their bar" : ", no bar");
}
OpponentsInSight opponentsInSight(Player& player) {
    OpponentsInSight seen;
    seen.cards = int(player.all<DuiShouBar>().size());
    const ViewScrollHolder* pages = opponentsPages();
    if (!pages) return seen;
    const auto nodes = player.all<Node>();
    // The holder's first child is its strip of pages, the next the dots' bar, and the dots follow.
    for (std::size_t i = 1; i < pages->children().size(); ++i) {
        if (std::ranges::find(nodes, pages->children()[i]) == nodes.end()) continue;
        if (i == 1) {
            seen.bar = true;
        } else {
            ++seen.dots;
        }
    }
    return seen;
}

/// A ladder without opponents leaves no page and no dot under the empty window, on the iPad reached by the HUD's
/// button and on the web, whose page holds the HUD, by its link; a list that comes back shows its pages and dots again.
TEST(ArenaTabletOpponents, NobodyToFightLeavesNoPageAndNoDotAndTheNextListShowsThemAgain) {
    for (const std::string platform : {"ipad", "web"}) {
        SCOPED_TRACE(platform);
        Player player = enterGame(platform);
        if (platform == "ipad") {
            tapFunction(player, MainFuncButtonType::JINGJICHANG);
        } else {
            LinkManager::link("20");
        }
        player.wait(1s);
        EXPECT_EQ(opponentsInSight(player), (OpponentsInSight{5, 2, true})) << "the stand-in's eight";
        offerOpponents(player, 0);
        EXPECT_EQ(opponentsInSight(player), (OpponentsInSight{0, 0, false})) << "nobody";
        offerOpponents(player, 13);
        EXPECT_EQ(opponentsInSight(player), (OpponentsInSight{5, 3, true})) << "thirteen";
        offerOpponents(player, 0);
        offerOpponents(player, 4);
        EXPECT_EQ(opponentsInSight(player), (OpponentsInSight{4, 1, true})) << "four";
    }
}

/// A press on a tablet opponent's card is the card's: a drag that starts on its head, its name, its rank or its level
/// turns no page and challenges nobody, while one between two cards, or beside the last of a page that is not full,
/// turns the page as before.
TEST(ArenaTabletOpponents, ADragFromACardTurnsNoPageAndOneBetweenOrBesideTheCardsDoes) {
    Player player = enterGame("ipad");
    tapFunction(player, MainFuncButtonType::JINGJICHANG);
    player.wait(1s);
    offerOpponents(player, 13);
    const ViewScrollHolder* pages = opponentsPages();
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 3);
    const auto cardsInView = [&] {
        std::vector<DuiShouBar*> cards;
        const auto page = pages->madePage<Sprite>(pages->currentIndex());
        for (DuiShouBar* card : player.all<DuiShouBar>())
            if (page && page->contains(card)) cards.push_back(card);
        std::ranges::sort(cards, {}, &DuiShouBar::index);
        return cards;
    };
    const auto partOf = [&](DuiShouBar* card, std::string_view part) {
        const ArenaMemberData& opponent =
            JingJiChangModelLocator::getInstance()->getDuiShouList().at(std::size_t(card->index()));
        if (part == "head") return card->headBackground()->stageBounds().center();
        for (const auto& child : card->children()) {
            const auto* field = dynamic_cast<const TextField*>(child.get());
            if (!field) continue;
            if ((part == "name" && field->text() == opponent.name) ||
                (part == "rank" && field->text() == std::to_string(opponent.arenaRank)) ||
                (part == "level" && field->text().starts_with("Lv.")))
                return field->stageBounds().center();
        }
        ADD_FAILURE() << "a card without its " << part;
        return Point{};
    };
    player.sent();
    for (const std::string_view part : {"head", "name", "rank", "level"}) {
        for (const double by : {-250.0, 250.0}) {
            const Point from = partOf(cardsInView().at(1), part);
            player.swipe(from, from + Point{by, 0});
            player.wait(800ms);
            EXPECT_EQ(pages->currentIndex(), 0) << "a drag of " << by << " from a card's " << part;
        }
    }
    EXPECT_THAT(player.sentIds(), IsEmpty()) << "a drag challenges nobody";

    for (const int page : {1, 2}) {
        const auto cards = cardsInView();
        const Rect left = cards.at(0)->stageBounds(), right = cards.at(1)->stageBounds();
        const Point between{(left.right() + right.x) / 2, left.y + 30};
        player.swipe(between, between + Point{-250, 0});
        player.wait(800ms);
        EXPECT_EQ(pages->currentIndex(), page) << "a drag between two cards";
    }
    const Rect last = cardsInView().back()->stageBounds();
    ASSERT_EQ(cardsInView().size(), 3u);
    const Point beside{last.right() + 60, last.y + 30};
    player.swipe(beside, beside + Point{-250, 0});
    player.wait(800ms);
    EXPECT_EQ(pages->currentIndex(), 0) << "a drag beside the last card, round to the first page";
}

/// A ladder of a thousand opponents stands on 200 pages, of which only those beside the page in view are made, and
/// a page made before an update shows that update's opponents when it comes into view.
TEST(ArenaTabletOpponents, AThousandOpponentsMakeOnlyThePagesBesideTheOneInView) {
    Player player = enterGame("ipad");
    tapFunction(player, MainFuncButtonType::JINGJICHANG);
    player.wait(1s);
    offerOpponents(player, 1000);
    const ViewScrollHolder* pages = opponentsPages();
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 200);
    const auto made = [&] {
        std::vector<int> found;
        for (int page = 0; page < pages->pageCount(); ++page)
            if (pages->madePage(page)) found.push_back(page);
        return found;
    };
    // The ranks that the cards of the page in view show.
    const auto ranksInView = [&] {
        std::vector<int> ranks;
        const auto page = pages->madePage<Sprite>(pages->currentIndex());
        for (DuiShouBar* card : player.all<DuiShouBar>()) {
            if (!page || !page->contains(card)) continue;
            for (const auto& child : card->children()) {
                const auto* field = dynamic_cast<const TextField*>(child.get());
                if (field && !field->text().empty() && std::ranges::all_of(field->text(), ::isdigit))
                    ranks.push_back(std::stoi(field->text()));
            }
        }
        return ranks;
    };
    EXPECT_THAT(made(), ElementsAre(0, 1, 199));
    EXPECT_THAT(ranksInView(), ElementsAre(20, 21, 22, 23, 24));
    const Point between = [&] {
        const auto cards = player.all<DuiShouBar>();
        const Rect left = cards.at(0)->stageBounds(), right = cards.at(1)->stageBounds();
        return Point{(left.right() + right.x) / 2, left.y + 30};
    }();
    const auto swipe = [&](double by) {
        player.swipe(between, between + Point{by, 0});
        player.wait(800ms);
    };
    swipe(250);
    EXPECT_EQ(pages->currentIndex(), 199);
    EXPECT_THAT(ranksInView(), ElementsAre(1015, 1016, 1017, 1018, 1019));
    EXPECT_THAT(made(), ElementsAre(0, 1, 198, 199));

    offerOpponents(player, 1000, 5000);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_THAT(ranksInView(), ElementsAre(5000, 5001, 5002, 5003, 5004));
    swipe(250);
    EXPECT_THAT(ranksInView(), ElementsAre(5995, 5996, 5997, 5998, 5999)) << "the last page, made before the update";
    swipe(250);
    EXPECT_THAT(ranksInView(), ElementsAre(5990, 5991, 5992, 5993, 5994)) << "the one before it, made before too";
    EXPECT_LE(made().size(), 6u);
}

// The tablet's box holds the tab bar at its top, a list's window under it and the challenges line on its bottom row:
// the opponents' 467 x 220, with a divider at its foot, the ranking's and the reports' 475 x 224, each clear of both.
TEST(ArenaTabletLists, EachWindowLiesBetweenTheTabsAndTheChallengesLine) {
    Player player = enterGame("ipad");
    tapFunction(player, MainFuncButtonType::JINGJICHANG);
    player.wait(1s);
    const auto bars = player.all<TapBar>();
    ASSERT_EQ(bars.size(), 1u);
    const double tabsFoot = bars[0]->stageBounds().bottom();
    const TextField* challenges = nullptr;
    for (const TextField* field : player.all<TextField>())
        if (field->text().starts_with("Chance")) challenges = field;
    ASSERT_TRUE(challenges);
    const double lineTop = challenges->stageBounds().y;
    struct Case {
        int tab;
        Size window;
    };
    for (const Case& one : {Case{62, {467, 220}}, Case{212, {475, 224}}, Case{394, {475, 224}}}) {
        player.tap(tr(one.tab));
        player.wait(1s);
        Rect window;
        if (const auto pages = player.all<ViewScrollHolder>(); !pages.empty()) {
            window = pages[0]->worldMatrix().mapRect(*pages[0]->clipRect());
            const auto dividers = player.all<Bitmap>();
            EXPECT_TRUE(std::ranges::any_of(dividers, [&](const Bitmap* line) {
                const Rect at = line->stageBounds();
                const auto near = [](double a, double b) { return std::abs(a - b) < 0.5; };
                return near(at.x, window.x) && near(at.width, window.width) && near(at.bottom(), window.bottom());
            })) << "a divider across the foot of the opponents' window";
        } else {
            const auto scrollers = player.all<Scroller>();
            ASSERT_EQ(scrollers.size(), 1u) << tr(one.tab);
            const Point corner = scrollers[0]->localToGlobal();
            window = {corner.x, corner.y, scrollers[0]->width(), scrollers[0]->height()};
        }
        EXPECT_EQ(window.width, one.window.width) << tr(one.tab);
        EXPECT_EQ(window.height, one.window.height) << tr(one.tab);
        EXPECT_GE(window.y, tabsFoot) << tr(one.tab) << ": under the tabs";
        EXPECT_LE(window.bottom(), lineTop) << tr(one.tab) << ": over the challenges line";
    }
}

struct PhoneScreen {
    std::string platform;
    Size size;
};
class ArenaNewsRow : public testing::TestWithParam<PhoneScreen> {
protected:
    // In the arena with a news line and the gift due, while the longest challenge cool-down and a long notice of the
    // news that run over every screen run.
    void SetUp() override {
        player.deviceSize = GetParam().size;
        player.launch();
        player.logIn();
        player.wait(1s);
        tapFunction(player, MainFuncButtonType::JINGJICHANG);
        player.wait(1s);
        player.receive(gc::GC_ARENA_GLOBAL_MESSAGE{"Alexandra Richardson has climbed to rank 1 of the arena!"});
        player.receive(gc::GC_ARENA_BONUS{Long(u64(1)), {5000, 70, 12}, 0});
        const auto coolDown = make<CdQueueInfoData>();
        coolDown->cdTypeInt = CDType::ARENA_TIAOZHAN;
        coolDown->currTimeDiff = 99 * 3600 * 1000;  // the widest time that it shows, as far as the speed-up reaches
        coolDown->opened = 1;
        player.receive(gc::GC_HUMAN_CD_QUEUE_UPDATE{{coolDown}});
        std::string notice;
        for (int i = 0; i < 8; ++i) notice += "The markets are open. ";
        PromptInfo::showSystemMessage(notice);
        player.wait(500ms);
    }
    const JingJiChangFaceBase* arena() const {
        return ScreenProbe::face<JingJiChangFaceBase>(FaceType::FACE_JINGJICHANG).get();
    }
    /// The close button of the news that run over every screen, while they run.
    const Button* tickersClose() const {
        const auto tickers = player.all<INoticeTicker>();
        if (tickers.size() != 1) return nullptr;
        for (const Button* button : player.all<Button>()) {
            if (tickers[0]->contains(button)) return button;
        }
        return nullptr;
    }

    Player player{GetParam().platform};
};
INSTANTIATE_TEST_SUITE_P(, ArenaNewsRow,
                         testing::Values(PhoneScreen{"android", {640, 960}}, PhoneScreen{"android", {720, 1280}},
                                         PhoneScreen{"android", {1080, 1920}}, PhoneScreen{"iphone", {640, 960}},
                                         PhoneScreen{"iphone", {640, 1136}}));

// The phone's news line is one line of 580 x 36, and the gift stands at the right end of its row: after the line, so
// that a long line runs under nothing, and clear of the close button of the news that run over every screen, which
// stands over the right end of that row.
TEST_P(ArenaNewsRow, TheLineIs580WideAndTheGiftEndsItsRowClearOfTheTickersClose) {
    const TextField* line = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (field->text().starts_with("Alexandra Richardson has")) line = field;
    }
    ASSERT_TRUE(line);
    EXPECT_EQ(line->width(), 580);
    EXPECT_EQ(line->height(), 36);
    const Button* gift = arena()->giftButton();
    ASSERT_TRUE(gift->shown());
    const Rect row = line->stageBounds(), ends = gift->skin()->stageBounds();
    EXPECT_GE(ends.x, row.right() - 0.5) << "the line runs under the gift";
    EXPECT_LE(ends.right(), StageManager::stageWidth());
    EXPECT_GT(ends.center().y, row.y);
    EXPECT_LT(ends.center().y, row.bottom());

    const Button* close = tickersClose();
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->stageBounds().intersects(gift->stageBounds()))
        << "the close button's reach from " << close->stageBounds().y << " covers the gift's down to "
        << gift->stageBounds().bottom();
    player.sent();
    player.tap(gift);
    EXPECT_EQ(player.sentIds(), std::vector<int>{MessageType::CG_OPEN_RANK_BONUS});
}

// The gift takes a finger's touch over a box as tall as the close button's reach below it, across the room from the
// speed-up to the screen's edge. A tap at any edge of that box collects once, and the news run on.
TEST_P(ArenaNewsRow, TapsAtTheEdgesOfTheGiftsBoxCollectOnceAndLeaveTheNewsRunning) {
    const Button* gift = arena()->giftButton();
    const Button* speedUp = arena()->speedUpButton();
    ASSERT_TRUE(gift->shown());
    ASSERT_TRUE(speedUp->shown());
    const Button* close = tickersClose();
    ASSERT_TRUE(close);
    const Rect reach = close->stageBounds();
    const Rect box = gift->stageBounds().intersected({0, 0, StageManager::stageWidth(), StageManager::stageHeight()});
    EXPECT_GE(box.height, reach.height - 0.5) << "as tall as the close button's reach";
    EXPECT_LE(box.x, speedUp->stageBounds().right() + 0.5) << "across the room that the speed-up leaves";
    EXPECT_GE(box.right(), StageManager::stageWidth() - 0.5);
    EXPECT_FALSE(box.intersects(speedUp->stageBounds()));
    EXPECT_LE(box.bottom(), reach.y) << "clear of the close button's reach";

    player.server().silence(MessageType::CG_OPEN_RANK_BONUS);  // the gift stays
    player.sent();
    constexpr double in = 1;  // a stage pixel inside the edge
    const double left = box.x + in, right = box.right() - in, top = box.y + in, bottom = box.bottom() - in;
    const double middleX = box.center().x, middleY = box.center().y;
    for (const Point at : {Point{left, top},
                           {middleX, top},
                           {right, top},
                           {right, middleY},
                           {right, bottom},
                           {middleX, bottom},
                           {left, bottom},
                           {left, middleY}}) {
        ASSERT_TRUE(tickersClose()) << "the notice still runs";
        player.tapAt(at);
        EXPECT_EQ(player.sentIds(), std::vector<int>{MessageType::CG_OPEN_RANK_BONUS}) << at.x << ", " << at.y;
        EXPECT_EQ(player.all<INoticeTicker>().size(), 1U) << "a tap at " << at.x << ", " << at.y << " closed the news";
    }
}

// On the tablet the news of the arena and those that run over every screen lie over the left part of the reward's
// block: the gift stands clear of their strips and of their close buttons, and a tap at any edge of it collects once.
// (The web's face is the same, and has no HUD to open it by.)
TEST(ArenaTabletGift, StandsClearOfBothNewsAndCollectsAtItsEdges) {
    Player player = enterGame("ipad");
    tapFunction(player, MainFuncButtonType::JINGJICHANG);
    player.wait(1s);
    player.receive(gc::GC_ARENA_GLOBAL_MESSAGE{"Alexandra Richardson has climbed to rank 1 of the arena!"});
    player.receive(gc::GC_ARENA_BONUS{Long(u64(1)), {5000, 70, 12}, 0});
    std::string notice;
    for (int i = 0; i < 8; ++i) notice += "The markets are open. ";
    PromptInfo::showSystemMessage(notice);
    player.wait(500ms);

    const Button* gift = ScreenProbe::face<JingJiChangFaceBase>(FaceType::FACE_JINGJICHANG)->giftButton();
    ASSERT_TRUE(gift->shown());
    const Rect box = gift->stageBounds();
    EXPECT_GE(box.width, 44);
    EXPECT_GE(box.height, 44);
    const auto tickers = player.all<INoticeTicker>();
    ASSERT_EQ(tickers.size(), 2U) << "both news run";
    std::vector<const Node*> over{player.named("tickerGround")};
    for (const Node* node : player.all<Node>()) {
        const bool ticker =
            std::ranges::any_of(tickers, [node](const INoticeTicker* one) { return one->contains(node); });
        if (ticker && (dynamic_cast<const NineSlice*>(node) || dynamic_cast<const Button*>(node))) over.push_back(node);
    }
    ASSERT_GE(over.size(), 5U) << "the arena's ground, and each news' strip and close button";
    for (const Node* node : over) {
        EXPECT_FALSE(node->stageBounds().intersects(box)) << "a part of the news at " << node->stageBounds().x << ", "
                                                          << node->stageBounds().y << " lies over the gift";
    }

    player.server().silence(MessageType::CG_OPEN_RANK_BONUS);
    player.sent();
    for (const Point at : {Point{box.x + 1, box.y + 1},
                           {box.right() - 1, box.y + 1},
                           {box.right() - 1, box.bottom() - 1},
                           {box.x + 1, box.bottom() - 1}}) {
        player.tapAt(at);
        EXPECT_EQ(player.sentIds(), std::vector<int>{MessageType::CG_OPEN_RANK_BONUS}) << at.x << ", " << at.y;
        EXPECT_EQ(player.all<INoticeTicker>().size(), 2U) << "a tap at " << at.x << ", " << at.y << " closed news";
    }
}

// On the tablet the arena's news run through a window of 665 x 55 at (168, 96), and a name in the notice under them
// still opens its menu where the window reaches over it.
TEST(ArenaTabletNews, RunThroughTheirWindowAndLeaveTheNoticeItsTaps) {
    Player player = enterGame("ipad");
    tapFunction(player, MainFuncButtonType::JINGJICHANG);
    player.wait(1s);
    player.receive(gc::GC_ARENA_GLOBAL_MESSAGE{"Alexandra Richardson has climbed to rank 1 of the arena!"});
    player.wait(500ms);
    const INoticeTicker* news = nullptr;
    for (const INoticeTicker* ticker : player.all<INoticeTicker>())
        if (ticker->mask()) news = ticker;
    ASSERT_TRUE(news);
    const Rect window = news->mask()->stageBounds();
    EXPECT_EQ(window, (Rect{168, 96, 665, 55}));
    TextField* notice = nullptr;
    for (TextField* field : player.all<TextField>())
        if (field->text().starts_with("Lina Rossi")) notice = field;
    ASSERT_TRUE(notice);
    const Rect name = notice->rangeBounds(0, 10);
    const Point top = notice->localToGlobal(name.topLeft()), middle = notice->localToGlobal(name.center());
    ASSERT_LT(top.y, window.bottom()) << "the window reaches over the notice's first line";
    player.sent();
    player.tapAt({middle.x, (top.y + window.bottom()) / 2});
    EXPECT_TRUE(player.sees(tr(133))) << "the player's menu";  // Befriend
}

class ArenaGallery : public testing::TestWithParam<TreeAndLanguage> {
protected:
    Player player = std::apply(enterGame, GetParam());
};
INSTANTIATE_TEST_SUITE_P(, ArenaGallery, bothTreesAndLanguages);
INSTANTIATE_TEST_SUITE_P(Web, ArenaGallery, webTreeAndLanguages);

TEST_P(ArenaGallery, EveryTab) {
    openFunctionOnAnyTree(player, MainFuncButtonType::JINGJICHANG);
    player.wait(1500ms);
    galleryShot(player.shotName("arena-opponents"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    if (const auto tickers = player.all<INoticeTicker>(); !GameConfig::isPhone()) {
        ASSERT_TRUE(player.named("tickerGround") && player.named("tickerGround")->visible());
        tickers.at(0)->close();
        player.wait(100ms);
        EXPECT_EQ(player.named("tickerGround"), nullptr) << "no empty frame is left";
    }
    if (!GameConfig::isPhone()) {
        // The tablet's cards stand side by side in a window 467 wide: the fifth ends within it.
        const double right = player.all<DuiShouListBase>().at(0)->localToGlobal({467, 0}).x;
        for (const DuiShouBar* card : player.all<DuiShouBar>()) {
            if (card->stageBounds().x < right) EXPECT_LE(card->stageBounds().right(), right + 0.5);
        }
    }
    for (const auto& [tab, name] : {std::pair{212, "arena-ranks"}, {394, "arena-reports"}}) {
        player.tap(tr(tab));
        player.wait(1500ms);
        galleryShot(player.shotName(name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << name;
    }
    player.tap(tr(62));  // Enemy
    player.wait(1500ms);
    // Names of the length that servers use, and a long one.
    auto opponents = JingJiChangModelLocator::getInstance()->getDuiShouList();
    const std::string names[] = {
        "Spring Festival", player.server().text("Superchallenge", "周末充值大优惠"),
        "Fe\u0302te Cre\u0300me Noe\u0308l", "🎉 Gala Night 🎉",
        player.server().text("Maximilian Grunewald", "欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙")};
    for (std::size_t i = 0; i < std::min(opponents.size(), std::size(names)); ++i) opponents[i].name = names[i];
    const auto& me = *JingJiChangModelLocator::getInstance()->getMyInfo();
    player.receive(gc::GC_SHOW_ARENA_PANEL{
        s16(me.challengeTimes),
        s16(me.maxChallengeTimes),
        s16(me.showBuyChallengeTimes),
        s16(me.canBuyChallengeTimes),
        {.name = me.name, .level = me.level, .arenaRank = me.arenaRank, .cwinTimes = me.liansheng},
        opponents});
    player.wait(500ms);
    galleryShot(player.shotName("arena-opponents-names"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());

    // Many opponents of twenty-character names, at the end of the list: on the tablet the last of eight pages, which
    // holds three.
    std::vector<ArenaMemberData> many;
    for (int i = 0; i < 38; ++i) {
        ArenaMemberData one = opponents.at(std::size_t(i) % opponents.size());
        one.arenaRank = 20 + i;
        one.name = player.server().text("Alexandra Richardson", "欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙");
        many.push_back(one);
    }
    player.receive(gc::GC_SHOW_ARENA_PANEL{5, 10, 1, 0, {.name = me.name, .arenaRank = me.arenaRank}, many});
    player.wait(500ms);
    if (GameConfig::isPhone()) {
        DuiShouList::ins->LastItem();
    } else {
        WebDuiShouList::ins->LastItem();
    }
    player.wait(1s);
    galleryShot(player.shotName("arena-opponents-pages"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());

    // Nobody to fight.
    player.receive(gc::GC_SHOW_ARENA_PANEL{5, 10, 1, 0, {.name = me.name, .arenaRank = me.arenaRank}, {}});
    player.wait(500ms);
    galleryShot(player.shotName("arena-opponents-none"));
}

// A news line of a twenty-character name with accents and an emoji, and the gift that is due beside the speed-up of
// the longest cool-down, while the news run over every screen.
TEST_P(ArenaGallery, ALongNewsLineAndTheGift) {
    openFunctionOnAnyTree(player, MainFuncButtonType::JINGJICHANG);
    player.wait(1500ms);
    player.receive(gc::GC_ARENA_GLOBAL_MESSAGE{
        player.server().text("<font color='#fff100'>Renée Öberg-Ångström</font> 🏆 has climbed to rank 1!",
                             "<font color='#fff100'>欧阳明月集团董事长兼首席执行官之女大小姐</font>🏆登上第一名！")});
    player.receive(gc::GC_ARENA_BONUS{Long(u64(1)), {5000, 70, 12}, 0});
    const auto coolDown = make<CdQueueInfoData>();
    coolDown->cdTypeInt = CDType::ARENA_TIAOZHAN;
    coolDown->currTimeDiff = 99 * 3600 * 1000;
    coolDown->opened = 1;
    player.receive(gc::GC_HUMAN_CD_QUEUE_UPDATE{{coolDown}});
    PromptInfo::showSystemMessage(player.server().text("The markets are open", "市场开盘了"));
    player.wait(1s);
    galleryShot(player.shotName("arena-news-long"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

}  // namespace
