/*
 * Plays the inheritance between two secretaries: choosing the giver and the receiver, the terms
 * and costs, the start and the way back to the list. Some cases tap their way in and let the
 * server answer; others fix the staff with setStaff and push the lists with offer, so that names
 * and levels are known. In both, pick chooses a receiver before any terms are looked at. Requests
 * are read with player.sent(), which empties the list, so bare calls to it set the starting point
 * for the next expectation.
 */
#include <algorithm>

#include "Staff.h"
#include "components/CheckBox.h"
#include "components/DropDownMenu.h"
#include "lang/Texts.h"
#include "net/message/c2s/HeritageCGMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PictureNames.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/ThreadTime.h"
#include "support/game/Hud.h"
#include "utils/ColorUtil.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/heritage/HeritageInfo.h"
#include "view/heritage/HeritagePanel.h"
#include "view/secretary/SecretaryInfoBar.h"

using testing::IsEmpty;

namespace {

// The values are the places of the two drop-downs among the stage's DropDownMenu nodes. pick uses
// them as an index, so their order has to follow that of the panel.
enum Chooser { heritager, receiver };

void openHeritage(Player& player) {
    // Asks for the list directly instead of tapping through the secretaries; the answer opens the
    // panel. The requests made on the way are dropped at the end.
    HeritageCGMessage::CG_HERITAGE_SECRETARY_LIST(secretaryAt(0)->id);
    player.wait(1s);
    player.sent();
}

/// Of `setStaff`: all may give and receive.
void offer(Player& player, int heritagerId, int receiverId = 0) {
    const std::vector<SecretaryGeneral> all{{Long(1), "Ann1", 1}, {Long(2), "Ann2", 2}, {Long(3), "Ann3", 3}};
    // A receiverId of 0 offers the list with no receiver preselected.
    player.receive(gc::GC_HERITAGE_SECRETARY_LIST{all, all, 1, 100, 50, Long(heritagerId), Long(receiverId)});
    player.wait(1s);
}

void pick(Player& player, Chooser chooser, const std::string& row) {
    player.tap(player.all<DropDownMenu>().at(chooser)->defaultButton);
    player.tap(row);
}

std::string rowOf(int position) {
    // Name, four blanks and level, just as the chooser writes its rows, because pick finds a row
    // by its text: "Ann2    2".
    return secretaryAt(position)->name + "    " + std::to_string(secretaryAt(position)->level);
}

// Takes the last check box on the stage, so it holds only while the panel's option comes after all
// others.
void tapOption(Player& player) { player.tap(player.all<CheckBox>().back()); }

class Inheriting : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, Inheriting, bothTrees);

TEST_P(Inheriting, OneSecretaryInheritsFromAnother) {
    Player player = enterGame(GetParam());
    tapFunction(player, MainFuncButtonType::SECRETARY);
    player.wait(1s);
    player.tap(player.all<SecretaryBarBase>().at(0));
    player.wait(1s);
    player.sent();
    player.tap("Inherit");
    player.wait(1s);
    EXPECT_EQ(player.sent(), frames({{9803, wireId(0)}}));
    const std::string pair = wireId(0) + wireId(1);
    // The heir and the level to reach are noted before the start, since the inheritance changes
    // the model that secretaryAt reads.
    const auto heir = secretaryAt(1);
    const int levelToReach = secretaryAt(0)->level;
    pick(player, receiver, rowOf(1));
    {
        // The option's orange label stands on a dark plate of ours, shown with it.
        const CheckBox* option = player.all<CheckBox>().back();
        const Node* panel = option->parent();
        const TextField* label = nullptr;
        for (const TextField* field : player.all<TextField>())
            if (field->parent() == option && field->visible()) label = field;
        ASSERT_TRUE(option->visible() && label);
        const Rect box = label->boundsIn(panel);
        int under = 0;
        for (const NineSlice* plate : player.all<NineSlice>()) {
            const Rect ground = plate->boundsIn(panel);
            // The far corner is tested one unit inside the label's box, so a plate that ends
            // exactly with the label still counts as lying under it.
            if (plate->parent() == panel && plate->visible() && plate->image() &&
                PictureNames::of(*plate->image()) == "heritageOptionPlate" && ground.contains({box.x, box.y}) &&
                ground.contains({box.right() - 1, box.bottom() - 1}))
                ++under;
        }
        EXPECT_EQ(under, 1);
    }
    tapOption(player);
    player.tap("Start");
    // The pick asks for the terms with the option off, the tap on the option asks again with it
    // on, and Start sends the same pair with the option as it stands.
    EXPECT_EQ(player.sent(), frames({{9806, pair + "00000000"}, {9806, pair + "00000001"}, {9808, pair + "00000001"}}));
    EXPECT_EQ(SecretaryModelLocator::getInstance()->getSecretary(heir->id)->level, levelToReach);

    // The inheritance is done, so another Start without a new pick must send nothing.
    player.wait(2s);
    player.tap("Start");
    EXPECT_THAT(player.sent(), IsEmpty());
    player.tap(player.all<HeritagePanelBase>().at(0)->closeBtn);
    player.wait(1s);
    // Looks for this one request among others; the next case compares the whole list for each
    // tree.
    EXPECT_THAT(player.sentIds(), testing::Contains(9801));
    EXPECT_EQ(PanelManager::getInstance()->currentShowPanelType(), PanelType::PANEL_SECRETARY);
    openHeritage(player);
    // The option was on at the start, and a panel opened anew must not carry that over.
    EXPECT_FALSE(player.all<CheckBox>().back()->selected());
}

/// The close goes back to the list as it shows it, and asks once for what the list shows: the tablet's details for the
/// secretary's certificate, then the heritage's state.
TEST_P(Inheriting, TheCloseGoesBackToTheListAndAsksEachOnce) {
    Player player = enterGame(GetParam());
    tapFunction(player, MainFuncButtonType::SECRETARY);
    player.wait(1s);
    player.tap(player.all<SecretaryBarBase>().at(0));
    player.wait(1s);
    player.tap("Inherit");
    player.wait(1s);
    player.sent();
    player.tap(player.all<HeritagePanelBase>().at(0)->closeBtn);
    player.wait(1s);
    EXPECT_EQ(PanelManager::getInstance()->currentShowPanelType(), PanelType::PANEL_SECRETARY);
    if (GameConfig::isPhone()) {
        EXPECT_EQ(player.sent(), frames({{9801, ""}}));
    } else {
        EXPECT_EQ(player.sent(), frames({{2415, wireId(0)}, {9801, ""}}));
    }
}

TEST_P(Inheriting, StartNeedsAReceiverWhoWasPickedAndIsStillHired) {
    Player player = enterGame(GetParam());
    // Taps the option as well as Start. With a picked receiver both would send, so silence from
    // both shows that the panel holds no valid pair.
    const auto expectNobodyChosen = [&](const char* when) {
        player.sent();
        tapOption(player);
        player.tap("Start");
        EXPECT_THAT(player.sent(), IsEmpty()) << when;
    };
    // Hires two, while the offer below names three. Ann3 can therefore be chosen in the list
    // without being on the staff.
    setStaff(2);
    offer(player, 1, 2);
    EXPECT_TRUE(player.sees("Ann2"));
    expectNobodyChosen("only preselected");

    // A valid pick comes first, so that the refused pick of Ann3 also has to take the earlier
    // choice away.
    pick(player, receiver, "Ann2    2");
    pick(player, receiver, "Ann3    3");
    EXPECT_TRUE(player.sees(tr("no_was_heritage")));
    expectNobodyChosen("no longer hired");

    pick(player, receiver, "Ann2    2");
    // Ann2 was a good receiver until this pick; changing the giver has to undo that choice too.
    pick(player, heritager, "Ann3    3");
    expectNobodyChosen("another heritager");

    setStaff(0);
    player.receive(gc::GC_HERITAGE_SECRETARY_LIST{});
    EXPECT_TRUE(player.sees(tr("no_heritager")));
}

TEST_P(Inheriting, TheTermsShowGainsAndCosts) {
    Player player = enterGame(GetParam());
    setStaff(3);
    offer(player, 1);
    pick(player, receiver, "Ann2    2");
    // Both gains together, negotiation alone and level alone have a prompt each. The total is 120
    // and the negotiation gain, so 7 gives 127 and 8 gives 128. The level line starts from Ann2's
    // level 2 and writes a gain of 0 as well.
    const struct {
        int negotiation, level;
        const char *prompt, *total, *levelLine;
    } cases[] = {{7, 3, "level_nature_change", "127", "Lv.2+3"},
                 {8, 0, "heritage_nature_change", "128", "Lv.2+0"},
                 {0, 1, "heritage_level_change", "120", "Lv.2+1"}};
    for (const auto& one : cases) {
        player.receive(gc::GC_HERITAGE_SECRETARY_MONEY{
            .costs = {{2, 4321}, {5, 20}}, .negotiationGain = one.negotiation, .levelGain = one.level});
        EXPECT_TRUE(player.sees(tr(one.prompt)) && player.sees(one.total) && player.sees(one.levelLine)) << one.prompt;
    }
    EXPECT_EQ(player.sees("4321"), GameConfig::isPhone());
    // The tip names the costs on both trees, type 2 as Gold and type 5 as Practice, while only the
    // phone also writes the amount on the panel.
    EXPECT_EQ(player.all<ButtonWithTips>().back()->tipsMsgInfo, "The inheritance will cost 4321 Gold, 20 Practice");
    // This row of the chooser takes the choice back, and the costs shown for it have to go too.
    pick(player, receiver, "Choose receiver");
    EXPECT_FALSE(player.sees("4321"));
}

/// The field of the pane whose text begins with `start`; null when none does.
const TextField* paneField(const Player& player, const HeritageInfo* pane, const std::string& start) {
    for (const TextField* field : player.all<TextField>()) {
        // Climbs from the field through its parents until it meets the pane. The two panes hold
        // texts of the same form, so the text alone would not tell whose field it is.
        bool inPane = false;
        for (const Node* up = field; up && !inPane; up = up->parent()) inPane = up == pane;
        if (inPane && field->text().starts_with(start)) return field;
    }
    return nullptr;
}

/// The panes' names stand in their quality's colour, and their figures in their own colours, with no look of their
/// own: neither bold nor outlined.
TEST_P(Inheriting, TheNamesAndFiguresStandPlainInTheirColours) {
    Player player = enterGame(GetParam());
    setStaff(3);
    // Set before the offer, so that the panes are filled with these qualities. The colour's number
    // is one below the nature: 6 takes levelColor(5), 3 takes levelColor(2).
    secretaryAt(0)->nature = 6;
    secretaryAt(1)->nature = 3;
    offer(player, 1);
    pick(player, receiver, "Ann2    2");
    player.receive(gc::GC_HERITAGE_SECRETARY_MONEY{.costs = {{2, 10}}, .negotiationGain = 7, .levelGain = 3});
    const auto panes = player.all<HeritageInfo>();
    ASSERT_EQ(panes.size(), 2u);
    const Color gain = GameConfig::isPhone() ? 0x22AB37 : 0x33FF00;
    // In "Lv.2+3" the letter at 4 is the plus sign, the first one in the gain's colour.
    const struct {
        std::size_t pane;
        const char* text;
        int at;  // the letter whose colour is read
        Color color;
    } cases[] = {
        {0, "Ann1", 0, ColorUtil::levelColor(5)},
        {1, "Ann2", 0, ColorUtil::levelColor(2)},
        {1, "Lv.2+3", 4, gain},   // the level gain
        {1, "127", 0, 0xFFF100},  // the total, gain and all
        {0, "120", 0, 0xFFF100},
    };
    for (const auto& one : cases) {
        const TextField* field = paneField(player, panes[one.pane], one.text);
        ASSERT_TRUE(field) << one.text;
        EXPECT_EQ(field->formatAt(one.at).color, one.color) << one.text;
        EXPECT_FALSE(field->formatAt(one.at).bold) << one.text;
        EXPECT_TRUE(field->filters().empty()) << one.text;
    }
    // The gains: the phone's in a column of their own, the tablet's after each addition.
    const TextField* gains = paneField(player, panes[1], GameConfig::isPhone() ? "+7" : "20+7");
    ASSERT_TRUE(gains);
    // The phone's text begins with the plus sign; in the tablet's "20+7" it stands at 2.
    EXPECT_EQ(gains->formatAt(GameConfig::isPhone() ? 0 : 2).color, gain);
    EXPECT_TRUE(gains->filters().empty());
}

/// Each pane stands on its tree's pictures: its ground, its head frame, its name plate and, on the tablet, its divider.
TEST_P(Inheriting, ThePanesStandOnTheirTreesPictures) {
    Player player = enterGame(GetParam());
    setStaff(3);
    offer(player, 1, 2);
    const std::vector<std::string> keys =
        GameConfig::isPhone()
            ? std::vector<std::string>{"blackRectBg", "touxiang", "minggeItemName"}
            : std::vector<std::string>{"webBlackRectBg", "webHeadBg", "webSecretaryNameBg", "webLine"};
    const auto panes = player.all<HeritageInfo>();
    ASSERT_EQ(panes.size(), 2u);
    for (const HeritageInfo* pane : panes) {
        for (const std::string& key : keys) {
            // Pictures are compared by address, so the panes have to use the very object that
            // EmbedResource hands out for the key.
            const Image* picture = EmbedResource::getEmbedResource(key).get();
            // The picture may be drawn stretched or plain and at any depth of the pane, so both
            // kinds of node are looked at throughout the stage and kept only if the pane contains
            // them.
            const bool drawn = std::ranges::any_of(player.all<Node>(), [&](const Node* node) {
                const auto* frame = dynamic_cast<const NineSlice*>(node);
                const auto* bitmap = dynamic_cast<const Bitmap*>(node);
                return pane->contains(node) &&
                       ((frame && frame->image() == picture) || (bitmap && bitmap->image() == picture));
            });
            EXPECT_TRUE(drawn) << key;
        }
    }
}

/// A hostile server's list of thousands of costs is written in a time that grows with the list, not with its square.
TEST_P(Inheriting, ALongListOfCostsTakesAsLongACost) {
    Player player = enterGame(GetParam());
    setStaff(3);
    offer(player, 1);
    pick(player, receiver, "Ann2    2");
    // Builds the message once and returns a closure with its own copy, so that only the receiving
    // is timed, not the filling of the list.
    const auto terms = [&player](int count) {
        gc::GC_HERITAGE_SECRETARY_MONEY message;
        message.costs.assign(std::size_t(count), MoneyBond{.currencyMoneyType = 5, .num = 4321});
        return [&player, message] { return timeOf([&] { player.receive(message); }); };
    };
    // With eight times the costs, a time that grows with the list gives a ratio near 8 and one
    // that grows with its square near 64. The limit of 20 lies between, with room for an uneven
    // machine.
    const auto [few, many] = quickestByTurns(3, terms(1000), terms(8000));
    EXPECT_LT(double(many.count()) / double(few.count()), 20) << "eight times the costs, eight times the time";
    // Each cost is written as "4321 Practice, " and the last one goes without its comma and blank,
    // hence the 2 taken off. The exact length shows that no cost was left out.
    EXPECT_EQ(player.all<ButtonWithTips>().back()->tipsMsgInfo.size(),
              std::string("The inheritance will cost ").size() + 8000 * std::string("4321 Practice, ").size() - 2);
}

/// Chinese writes the costs as its table does, side by side with their words.
TEST_P(Inheriting, ChineseWritesTheCostsWithoutBlanks) {
    Player player = enterGame(GetParam(), Language::Chinese);
    setStaff(3);
    offer(player, 1);
    pick(player, receiver, "Ann2    2");
    player.receive(gc::GC_HERITAGE_SECRETARY_MONEY{.costs = {{2, 4321}, {5, 20}}});
    EXPECT_EQ(player.all<ButtonWithTips>().back()->tipsMsgInfo, "本次传承将花费4321金币,20阅历");
}

class HeritageGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, HeritageGallery, bothTreesAndLanguages);

TEST_P(HeritageGallery, BeforeAndAfterThePick) {
    Player player = enterGame(std::get<0>(GetParam()), std::get<1>(GetParam()));
    openHeritage(player);
    // Takes any system message off the stage, as it would lie over the picture.
    PromptInfo::hideSystemMessage();
    galleryShot(player.shotName("heritage-open"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    pick(player, receiver, rowOf(1));
    galleryShot(player.shotName("heritage-terms"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

}  // namespace
