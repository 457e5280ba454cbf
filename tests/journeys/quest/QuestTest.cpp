/*
 * Plays the quest window through a simulated player on the phone and the tablet, checking what is
 * on screen, which frames go to the server and how the texts are styled. Tests on the Quest
 * fixture start from a newly entered game, open the window and then tap by caption or by row
 * position. Where tapping can't bring about a state, they edit the models directly or hand in a
 * server message with receive. The phone shows the list or the detail and the tablet shows both,
 * so some steps and expectations branch on GameConfig::isPhone(). A gallery also takes pictures of
 * the window in each tree and language.
 */
#include <functional>

#include "components/Button.h"
#include "components/SecretaryImageItem.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/ModelWriter.h"
#include "model/QuestModelLocator.h"
#include "net/MessageType.h"
#include "net/message/s2c/ItemGCMessage.h"
#include "net/message/s2c/QuestGCMessage.h"
#include "platform/text/TextField.h"
#include "resource/Effect.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/ReflectUtil.h"
#include "shell/Tree.h"
#include "shell/events/TutorialEvents.h"
#include "support/Legibility.h"
#include "support/game/Player.h"
#include "utils/ColorUtil.h"
#include "utils/StringUtil.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/LinkManager.h"
#include "view/common/tips/TipsPanel.h"
#include "view/quest/QuestInfo.h"
#include "view/quest/QuestItem.h"
#include "view/quest/QuestPanel.h"
#include "view/quest/RewardItem.h"

namespace {

using testing::IsEmpty;

// The wait gives the window time to open and fill. Two frames after opening the loading mask can
// still be up, so rows looked up at once might not be there yet.
void openQuests(Player& player) {
    player.tap(player.all<SecretaryImageItem>().at(0));
    player.wait(500ms);
}

void tapRow(Player& player, std::size_t position) { player.tap(player.all<QuestRow>().at(position)); }
// Takes the first detail found, so one has to exist: the tests call this after tapping a row or a
// quest's title.
Button* actionButton(Player& player) { return player.all<QuestInfoBase>().at(0)->getRewardButton; }

class Quest : public testing::TestWithParam<std::string> {
protected:
    // GoogleTest builds a new fixture for each test and parameter, so every run enters the game
    // again, in the tree that the parameter names.
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, Quest, bothTrees);

TEST_P(Quest, AMainQuestIsCollected) {
    openQuests(player);
    // Opening the window must send nothing. Each call of sent() reports just the frames since the
    // call before: the second collection below expects quest 2's frame alone, without quest 1's.
    EXPECT_THAT(player.sent(), IsEmpty());
    player.tap("Collect");
    EXPECT_EQ(player.sent(), frames({{2807, "00000001"}}));
    EXPECT_FALSE(player.sees("First Profits"));
    EXPECT_EQ(player.all<QuestPanelBase>().size(), 1u);

    // Quest 1 has left the list, so position 0 now holds quest 2, which is why the next frame
    // carries 00000002.
    tapRow(player, 0);
    player.tap(actionButton(player));
    EXPECT_EQ(player.sent(), frames({{2807, "00000002"}}));
    EXPECT_EQ(player.all<QuestRow>().size(), 2u);
}

TEST_P(Quest, AMainQuestCannotBeCollectedEarly) {
    openQuests(player);
    player.tap("Room to Grow");
    EXPECT_TRUE(player.sees("10000"));
    EXPECT_TRUE(actionButton(player)->visible());
    EXPECT_FALSE(actionButton(player)->enable());
    EXPECT_FALSE(player.sees("Chance"));

    // The phone's detail stands in place of the list, so the next title can be tapped only after
    // going back.
    if (GameConfig::isPhone()) player.tap("Back");
    player.tap("Market Leader");
    // For this quest the phone hides the button and the tablet shows it greyed out. On both it has
    // to stay disabled.
    EXPECT_EQ(actionButton(player)->visible(), !GameConfig::isPhone());
    EXPECT_FALSE(actionButton(player)->enable());
}

TEST_P(Quest, ADailyQuestIsGivenUpAcceptedAndCollected) {
    openQuests(player);
    player.tap("Daily");
    EXPECT_EQ(player.sees("(Continuing)"), !GameConfig::isPhone());
    player.tap("Good Neighbours");
    EXPECT_TRUE(player.sees("Chance 10"));
    player.tap("Quit");
    player.tap("Morning Round");
    player.tap("Accept");
    // Collect is tapped six seconds after Accept; the test relies on the accepted quest being
    // ready to hand in by then.
    player.wait(6s);
    player.tap("Collect");
    // The frames stand in the order of the taps: quit, accept, collect. The last two share a
    // payload because they concern the same quest, while the first names the one given up.
    EXPECT_EQ(player.sent(), frames({{2812, "0002 6433"}, {2810, "0002 6431"}, {2813, "0002 6431"}}));
    tapRow(player, 0);
    EXPECT_TRUE(player.sees("Chance 9"));
}

TEST_P(Quest, TheDailyTabWaitsForItsLevelsAndIsRemembered) {
    // Set before the window opens, so that the tab is missing from the start.
    GameConfig::DAILY_TASK_SHOW_LEVEL = 99;
    openQuests(player);
    EXPECT_FALSE(player.sees("Daily"));

    GameConfig::DAILY_TASK_SHOW_LEVEL = 32;
    CompanyModelLocator::edit(ModelWriter())->getCompanyModel()->level = 2;
    // The level was written straight into the model, so an empty daily list follows to have the
    // open window take it up. The same pair of steps is repeated for level 3.
    player.receive(gc::GC_DAILY_QUEST_LIST{});
    player.tap("Daily");
    player.tap(player.all<QuestPanelBase>().at(0)->closeBtn);
    // Daily isn't tapped after this reopening. The unlock text can show only if the window
    // remembered the tab it was closed on.
    openQuests(player);
    EXPECT_TRUE(player.sees("Daily will unlock"));

    CompanyModelLocator::edit(ModelWriter())->getCompanyModel()->level = 3;
    player.receive(gc::GC_DAILY_QUEST_LIST{});
    EXPECT_FALSE(player.sees("Daily will unlock"));
    EXPECT_THAT(player.all<QuestRow>(), IsEmpty());
}

TEST_P(Quest, AListThatArrivesDuringTheFirstFillTakesItsPlace) {
    // Opened through the link and not with openQuests, whose 500 ms wait would let the first fill
    // finish. After two frames the mask is still up, so the new list arrives in the middle of the
    // fill.
    LinkManager::linkToQuestPanel();
    player.waitFrames(2);
    EXPECT_TRUE(MaskLoading::inShowing());
    player.receive(gc::GC_COMMON_QUEST_LIST{{QuestModelLocator::edit(ModelWriter())->getQuest(3)}});
    player.waitFrames(3);
    EXPECT_FALSE(MaskLoading::inShowing());
    // Exactly one row proves that the interrupted fill added none of its own rows beside quest
    // 3's.
    EXPECT_EQ(player.all<QuestRow>().size(), 1u);
    EXPECT_TRUE(player.sees("A Right Hand"));
}

TEST_P(Quest, TheGoalLinksIntoTheGameAndARewardAsksForItsTooltip) {
    // The goal text is replaced before the window opens, so the detail is built with the link
    // already in it.
    QuestModelLocator::edit(ModelWriter())->getQuest(1)->desc =
        "<a href='event:12-7'>Fight the rival company, which waits for you downtown</a>";
    QuestModelLocator::edit(ModelWriter())->getQuest(1)->info = "";
    openQuests(player);
    tapRow(player, 0);
    // Both requests go unanswered, so no reply changes the screen between the two taps and the
    // check sees only what was asked.
    player.server().silence(MessageType::CG_GET_ENEMY_ROUTE);
    player.server().silence(MessageType::CG_GET_ITEM_INFO_TIPS);
    player.tap(player.all<RewardItem>().at(0));
    // Taps the middle of the first five characters, "Fight", converted to stage coordinates. The
    // centre of the whole field might miss the letters that carry the link.
    for (TextField* field : player.all<TextField>()) {
        if (field->text().starts_with("Fight the rival"))
            player.tapAt(field->localToGlobal(field->rangeBounds(0, 5).center()));
    }
    // The reward was tapped first, so its frame leads: 0x251c is 9500, the templateId that the
    // tooltip test gives its gift. The 7 after the dash in event:12-7 becomes the payload
    // 00000007.
    EXPECT_EQ(player.sent(), frames({{2232, "0000251c 0000"}, {MessageType::CG_GET_ENEMY_ROUTE, "00000007"}}));
}

/// The tablet detail gives the goal text its brown and nothing else a look: the headings, the tips and the chances are
/// plain fields in black, not bold. (The phone's detail stands on a dark ground, where black would not read.)
TEST_P(Quest, TheTabletDetailsHeadingsTipsAndChancesStandPlain) {
    if (GameConfig::isPhone()) GTEST_SKIP() << "the phone's detail is on a dark ground";
    openQuests(player);
    player.tap("Daily");
    player.tap("Good Neighbours");
    // Matches the whole text, not a part of it. A missing text is recorded as a failure and gives
    // null, so the caller must check the pointer but can go on to the remaining texts.
    const auto field = [&](const std::string& text) -> const TextField* {
        for (const TextField* one : player.all<TextField>())
            if (one->text() == text) return one;
        ADD_FAILURE() << text;
        return nullptr;
    };
    for (const std::string text :
         {"Details:", "Tips:", "Reward:", "A company that keeps moving keeps earning.", "Chance 10"}) {
        const TextField* one = field(text);
        if (!one) continue;
        EXPECT_EQ(one->formatAt(0).color, 0x000000u) << text;
        EXPECT_FALSE(one->formatAt(0).bold) << text;
        EXPECT_FALSE(one->overflows()) << text;
    }
    if (const TextField* goal = field("Help a friend's company (Go)"))
        EXPECT_EQ(goal->formatAt(0).color, 0x6D2C0Bu) << "the goal's own font";
    // The goal's brown and the server's green link in it both read, on the white laid under the goal.
    std::vector<double> goal;
    // A text in two inks is measured once for each, so the same goal string is expected twice. Any
    // other count stops the test before the ratios are compared.
    for (const InkOnGround& one : measureInks())
        if (one.text == "Help a friend's company (Go)") goal.push_back(one.ratio);
    ASSERT_EQ(goal.size(), 2u) << "the brown and the green";
    for (const double ratio : goal) EXPECT_GE(ratio, leastContrast);
}

/// The list's rows and the detail give no text a weight or an alignment of its own. The phone rows' titles and
/// summaries and the tablet's "(Continuing)" stand in black on their light rows; the tablet's titles keep the label
/// colour, or the green of a quest to hand in. The phone's detail keeps its inks on its dark ground, its title line a
/// plain field's 32.
TEST_P(Quest, TheListsRowsAndTheDetailStandInNoWeightAndTheRowsInBlack) {
    // Walks the tree below a node and gathers the text fields that are visible and not empty. A
    // button ends its branch, so captions inside it are left out. The walker is a std::function
    // because it has to call itself.
    const auto textsOf = [](const Node* node) {
        std::vector<const TextField*> found;
        const std::function<void(const Node*)> collect = [&](const Node* each) {
            if (dynamic_cast<const Button*>(each)) return;  // the buttons' own labels
            if (const auto* text = dynamic_cast<const TextField*>(each); text && text->visible() && text->length())
                found.push_back(text);
            if (const auto* sprite = dynamic_cast<const Sprite*>(each))
                for (const Node* child : sprite->children()) collect(child);
        };
        collect(node);
        return found;
    };
    openQuests(player);
    player.tap("Daily");
    player.wait(500ms);
    // Without rows the loops below would check nothing and still pass.
    ASSERT_FALSE(player.all<QuestRow>().empty());
    // Counts the text fields checked, not the rows, so the minimum of 2 further down can be met by
    // a single row with a title and a summary.
    std::size_t rows = 0;
    for (const QuestRow* row : player.all<QuestRow>())
        for (const TextField* field : textsOf(row)) {
            SCOPED_TRACE(field->text());
            const Color ink = field->formatAt(0).color;
            const bool tabletTitle = !GameConfig::isPhone() && field->text().starts_with("•");
            if (tabletTitle)  // the label colour, or the green of a quest to hand in
                EXPECT_TRUE(ink == ColorUtil::TitleLableColor || ink == 0x298202u) << std::hex << ink;
            else
                EXPECT_EQ(ink, 0x000000u);
            EXPECT_FALSE(field->formatAt(0).bold);
            EXPECT_EQ(field->defaultFormat().align, Align::Left);
            ++rows;
        }
    EXPECT_GE(rows, 2u);
    player.tap("Good Neighbours");
    ASSERT_FALSE(player.all<QuestInfoBase>().empty());
    std::size_t detail = 0;
    for (const TextField* field : textsOf(player.all<QuestInfoBase>().at(0))) {
        SCOPED_TRACE(field->text());
        EXPECT_FALSE(field->formatAt(0).bold);
        EXPECT_EQ(field->defaultFormat().align, Align::Left);
        EXPECT_FALSE(field->overflows());
        // Applies only to a field whose whole text is the quest's name; other fields in the detail
        // may have another size.
        if (field->text() == "Good Neighbours") EXPECT_EQ(field->defaultFormat().size, 32);
        ++detail;
    }
    EXPECT_GE(detail, 6u) << "the headings, the goal, the tips, the chances and the amounts";
}

TEST_P(Quest, TheEffectOfAFinishedQuestOpensNothingAndEnds) {
    player.receive(gc::GC_FINISH_QUEST{});
    EXPECT_THAT(player.all<QuestPanelBase>(), IsEmpty());
    openQuests(player);
    // Lets the first message's effect run out before counting. Were it still in the baseline, it
    // would end during the second wait and the final count would come out one too low.
    player.wait(2s);
    const auto others = player.all<Effect>().size();
    player.receive(gc::GC_FINISH_QUEST{});
    EXPECT_EQ(player.all<Effect>().size(), others + 1);
    player.wait(2s);
    EXPECT_EQ(player.all<Effect>().size(), others);
}

TEST(PhoneQuest, TheTutorialHearsOfEachSwitchAndReachesTheButtons) {
    Player player = enterGame("android");
    openQuests(player);
    int completions = 0;
    // Registered after the window has opened, so only completions from then on are counted. The
    // local reference keeps the listener alive while NResponder holds its raw pointer.
    const auto listener = make<Sprite>();
    NResponder::add(ApplicationCMD::TWEEN_COMPLETED, listener.get(), [&] { ++completions; });
    // Resolves a dotted path at run time, as text. The compiler can't notice when a member in such
    // a path is renamed, so these two checks have to.
    const auto reach = [](const char* path) { return cast<Button>(std::get<Ref<Object>>(ReflectUtil::eval(path))); };
    EXPECT_TRUE(reach("QuestListPanel.ins.firstItem.getRewardBtn")->shown());

    tapRow(player, 0);
    player.wait(400ms);
    // A single tap on a row is expected to bring two completions within the 400 ms.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(reach("QuestInfoPanel.ins.getRewardButton")->shown());
}

class QuestGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, QuestGallery, bothTreesAndLanguages);

TEST_P(QuestGallery, Window) {
    // The parameter is a tuple of tree and language, which std::apply spreads over enterGame's
    // arguments.
    Player player = std::apply(enterGame, GetParam());
    const auto shot = [&](const std::string& name) {
        galleryShot(player.shotName("quest-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty());
    };
    openQuests(player);
    shot("main");
    if (GameConfig::isPhone()) {  // the tablet shows the detail beside the list
        tapRow(player, 0);
        shot("detail");
        // Captions are looked up by text id here because the run's language decides what is on
        // screen; an English literal would match in one language only.
        player.tap(tr(20301));  // Back
    }
    player.tap(tr(256));
    tapRow(player, 0);
    shot("daily");
}

}  // namespace

/// The tablet's rows write their titles plain: a finished quest's in green, the others' in the label colour.
TEST(QuestOnTheTablet, TheRowsTitlesStandPlainInTheirColour) {
    Player player = enterGame("ipad");
    openQuests(player);
    std::vector<std::pair<std::string, Color>> titles;
    for (const QuestRow* row : player.all<QuestRow>()) {
        for (const TextField* field : player.all<TextField>()) {
            // Keeps only fields placed directly in this row, since the inner loop goes through
            // every text field on screen.
            if (field->parent() != row || !field->text().starts_with("•")) continue;
            EXPECT_FALSE(field->formatAt(0).bold) << field->text();
            EXPECT_TRUE(field->filters().empty()) << field->text();
            titles.emplace_back(field->text(), field->formatAt(0).color);
        }
    }
    EXPECT_THAT(titles, testing::Contains(std::pair<std::string, Color>("•First Profits", 0x298202)));
    EXPECT_THAT(titles, testing::Contains(std::pair<std::string, Color>("•Room to Grow", ColorUtil::TitleLableColor)));
}

/// A reward's name stands plain in its quality's colour, followed by its count in white, at the tree's size.
TEST_P(Quest, ARewardsNameStandsPlainInItsQualitysColour) {
    openQuests(player);
    tapRow(player, 0);
    // Relies on matching order: row 0 shows quest 1, and the first RewardItem shows the first
    // entry of its itemBonus.
    const QuestBonusItemData& bonus = QuestModelLocator::getInstance()->getQuest(1)->itemBonus.at(0);
    const RewardItem* reward = player.all<RewardItem>().at(0);
    const TextField* line = nullptr;
    for (const TextField* field : player.all<TextField>())
        if (field->parent() == reward) line = field;
    ASSERT_TRUE(line);
    const std::string count = "×" + std::to_string(bonus.count);
    ASSERT_EQ(line->text(), bonus.name + count);
    EXPECT_TRUE(line->filters().empty());
    EXPECT_FALSE(line->formatAt(0).bold);
    // Called with the dummy name "x" only to learn the quality's colour from the markup. The six
    // hex digits after the # are parsed in base 16, so #ff6a3d would give 0xff6a3d.
    const std::string coloured = StringUtil::getMingGeQualityName(bonus.rarity, "x", 24);
    const std::size_t hash = coloured.find('#');
    ASSERT_NE(hash, std::string::npos) << coloured;
    EXPECT_EQ(line->formatAt(0).color, Color(std::stoul(coloured.substr(hash + 1, 6), nullptr, 16)));
    // The count's format is read where its text begins: for a name of three ASCII letters and a
    // count of 5, the line ends in ×5 and the position is 3.
    const int at = int(line->text().find(count));
    EXPECT_EQ(line->formatAt(at).color, Color(0xFFFFFF)) << "the count";
    if (GameConfig::isPhone()) EXPECT_EQ(line->formatAt(at).size, 24);
}

TEST_P(Quest, ARewardsTooltipOpensWhereItWasAskedAndNotOnceItsWindowHasClosed) {
    openQuests(player);
    tapRow(player, 0);
    // With the server silent, the test itself decides when the answer arrives: once with the
    // window open, once after it has closed.
    player.server().silence(MessageType::CG_GET_ITEM_INFO_TIPS);
    const auto gift = make<CommonItem>();
    gift->templateId = 9500;
    gift->name = "Quest Gift";
    gift->itemCatalogue = 15;
    TipsPanel* tips = TipsPanel::getInstance();

    player.tap(player.all<RewardItem>().at(0));
    player.receive(gc::GC_GET_ITEM_INFO_TIPS{gift});
    EXPECT_TRUE(tips->onStage());
    // Asks again so that a request is still open when the window closes. The late answer must then
    // leave the tooltip off the stage.
    player.tap(player.all<RewardItem>().at(0));
    player.tap(player.all<QuestPanelBase>().at(0)->closeBtn);
    EXPECT_FALSE(tips->onStage());
    player.receive(gc::GC_GET_ITEM_INFO_TIPS{gift});
    EXPECT_FALSE(tips->onStage()) << "the answer to a closed window's ask";
}
