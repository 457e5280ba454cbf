/*
 * Drives the company's windows as a player would, and checks which messages a step sends to the
 * server and what then stands on the screen. Owner enters the game with a Player, whose server
 * keeps its company and branches in a CompanyScript; a test changes that script or pushes a server
 * record, taps, and reads the sent frames or the shown nodes. Reading the sent messages also
 * empties their list, so open and settle read it once and drop the result, and a later check meets
 * only what came after. Where the phone's and the tablet's layouts differ, GameConfig::isPhone()
 * picks the expected values. The closing gallery suite takes pictures of the same windows for
 * pairs of platform and language, and checks that no text is clipped.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/MoneyItem.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "model/EmployeeModelLocator.h"
#include "model/ModelWriter.h"
#include "net/MessageType.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/data/EmployeeData.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filter.h"
#include "platform/display/PictureNames.h"
#include "platform/text/InputField.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/StageManager.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/CompanyScript.h"
#include "support/game/Hud.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "utils/ColorUtil.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/prompts/PromptPanel.h"
#include "view/company/CompanyInfo.h"
#include "view/company/CompanyUpgradeInfo.h"
#include "view/company/EmergencyPanel.h"
#include "view/company/HeadImage.h"
#include "view/company/SubCompanyIncomeInfo.h"
#include "view/company/SubCompanyInfo.h"
#include "view/home/CompanyItem.h"
#include "view/home/SubcompanyMap.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum PanelType;

// In a request's payload this id is written in hexadecimal: 101 is 0x65, hence the
// 0000000000000065 expected when the branch's upgrade is asked for.
const Long firstBranch(101);
// The 7 comes back as the first word of the answer's frame, followed by the number of the chosen
// answer, so choosing the second of the two gives 00000007 00000002.
const gc::GC_WITHDRAW_EVENT_INFO emergency{{7, "", "The lights are out.", "Light candles", "Call the board"}};

/// A player, and the ways into the company's windows.
struct Owner {
    // Entering the game is part of construction, so a test's body starts with the player already
    // inside. The fixture is built anew for every test, and with it the player.
    explicit Owner(const std::string& platform, Language language = Language::English)
        : player(enterGame(platform, language)) {}

    // Returns a reference to the server's own script, not a copy: what a test changes here is what
    // the server holds when it answers or when the test pushes a record.
    CompanyScript& script() const { return *player.server().script<CompanyScript>(); }

    // Opens the window directly, not through a building or a link. The second of waiting lets the
    // window's own requests go out and be answered; the dropped sent() then clears them, so that
    // the next check lists only what the test itself causes.
    void open(PanelType key) {
        Doors::open(key);
        player.wait(1s);
        player.sent();
    }
    // Opens the branch window, then pushes the first branch's record by hand, so the window shows
    // the script's present state. Change the script before calling this. It may be called again in
    // the same test to show a changed record; what the push itself causes to be sent is not
    // cleared.
    void openBranch() {
        open(PANEL_SUBCOMPANY);
        script().pushBranch(script().branch(firstBranch).get());
        player.waitFrames(1);
    }
    /// Lets the answer to a request arrive.
    void settle() {
        // Same wait and clearing as in open, for use after a tap or a link. Don't call it between
        // a tap and the check of what that tap sent, for the frames would be gone.
        player.wait(1s);
        player.sent();
    }
    /// By the HUD's button of the speed collection, which the server opens for the player.
    void openSpeedCollection() {
        // The order matters: the server has to open the function before its button can be tapped.
        openFunction(player, MainFuncButtonType::JIA_JI_LING_QUE);
        tapFunction(player, MainFuncButtonType::JIA_JI_LING_QUE);
        settle();
    }
    // Takes the first prompt shown. With no prompt, at(0) throws and the test fails here instead
    // of tapping nothing.
    void confirmPrompt() { player.tap(player.all<PromptPanel>().at(0)->okButton.get()); }

    Player player;
};

// The platform's name is the test's parameter. GetParam() is static and the parameter is set
// before the fixture is built, so it can already be handed to Owner in the constructor.
struct Company : testing::TestWithParam<std::string>, Owner {
    Company() : Owner(GetParam()) {}
};

// The same button sends two different requests: 2004 while a collection is possible, and 1808 with
// the words 2 and 0 while the cool-down still runs. The second tap therefore must not send another
// 2004.
TEST_P(Company, CollectAsksForRevenueButDuringTheCoolDownOnlyForItsEnd) {
    open(PANEL_COMPANY);
    player.tap("Collect");
    EXPECT_EQ(player.sent(), frames({{2004, ""}}));
    player.wait(2500ms);
    // One collection has been taken from the 8 of 10 that the script starts with.
    EXPECT_TRUE(player.sees("7/10"));
    // The last digit is left open, so that any clock from 00:01:20 to 00:01:29 passes and the
    // check doesn't hang on the exact second.
    EXPECT_TRUE(player.sees("00:01:2"));
    player.tap("Collect");
    EXPECT_EQ(player.sent(), frames({{1808, "00000002 00000000"}}));
}

/// The cool-down line of the Info tab, opened by its link, before a collection and while its cool-down runs.
TEST_P(Company, TheCoolDownLineShowsTheStateOfTheCollection) {
    LinkManager::link("2");
    settle();
    const bool phone = GameConfig::isPhone();
    // One expected line: the start of its text, the colour of its last letter, and whether its
    // first filter is a white glow.
    struct Row {
        std::string_view shows;
        Color color;
        bool glows;
    };
    // Reads the fields anew at each call, since the same line is checked before and after the
    // collection. Only direct children of the tab count, so a like text elsewhere is not taken for
    // it. A failed ASSERT leaves just this lambda, and the test goes on with its next step.
    const auto check = [&](const Row& row) {
        const Node* tab = player.all<CompanyInfoBase>().at(0);
        const std::vector<TextField*> fields = player.all<TextField>();
        const auto field = std::ranges::find_if(
            fields, [&](const TextField* one) { return one->text().starts_with(row.shows) && one->parent() == tab; });
        ASSERT_NE(field, fields.end()) << row.shows;
        const std::string text = (*field)->text();
        // The last letter is read, not the first, because the tablet's line holds caption and
        // clock in one field: in "CD time: 00:01:2x" this gives the colour of the clock's end.
        EXPECT_EQ((*field)->formatAt(text.size() - 1).color, row.color) << text;
        const Filters& filters = (*field)->filters();
        EXPECT_EQ(!filters.empty() && std::get<GlowFilter>(filters.at(0)).color == 0xFFFFFF, row.glows) << text;
    };
    // The phone writes the caption and the clock in two fields, so the caption is checked by
    // itself; on the tablet the one line changes its whole text.
    if (phone) check({"CD time:", 0xFFFFFF, false});
    check(phone ? Row{"00:00:00", 0x70FE3E, false} : Row{"Able to get revenue", 0x22AB37, false});
    player.tap("Collect");
    player.wait(2500ms);
    // With the cool-down running, the phone's clock turns from green to red and gains its glow,
    // while the tablet's line turns red with none.
    check(phone ? Row{"00:01:2", 0xFF2929, true} : Row{"CD time: 00:01:2", 0xFE0000, false});
}

/// The Info tab, opened by its link: the figures' captions bold and their values in a second column, both in the plain
/// text's black and from the left; the collections line in the plain black on the phone and brown on the tablet; the
/// cool-down line from the left of its frame (on the phone, of its half).
TEST_P(Company, TheInfoTabsFiguresStandPlainInASecondColumn) {
    LinkManager::link("2");
    settle();
    const bool phone = GameConfig::isPhone();
    const auto* tab = player.all<CompanyInfoBase>().at(0);
    // Finds a field by its whole text at any depth inside the tab, and gives null when there is
    // none, so each result is asserted before it is used.
    const auto field = [&](std::string_view text) -> const TextField* {
        for (const TextField* one : player.all<TextField>()) {
            if (one->text() == text && tab->contains(one)) return one;
        }
        return nullptr;
    };
    struct Row {
        std::string_view caption, value;
    };
    // The values are those of the script's company as the game starts, so a change to the script's
    // starting figures has to be followed here.
    for (const Row& row :
         {Row{"Company Lv:", "32"}, Row{"Employees:", "5/12"}, Row{"Branches:", "8/9"}, Row{"Secretaries:", "3/5"}}) {
        const TextField* caption = field(row.caption);
        const TextField* value = field(row.value);
        ASSERT_TRUE(caption && value) << row.caption;
        EXPECT_EQ(caption->formatAt(0).color, 0x000000u) << row.caption;
        EXPECT_TRUE(caption->formatAt(0).bold) << row.caption;
        EXPECT_EQ(value->formatAt(0).color, 0x000000u) << row.value;
        EXPECT_FALSE(value->formatAt(0).bold) << row.value;
        EXPECT_EQ(value->defaultFormat().align, Align::Left) << row.value;
        // Measured from the end of the caption's written text, not of its field, so the check is
        // that the words themselves don't run into the value.
        EXPECT_GE(value->x(), caption->x() + caption->textWidth()) << row.value << " stands after its caption";
        EXPECT_FALSE(value->overflows()) << row.value;
    }
    const TextField* collections = field("Collections left: 8/10");
    ASSERT_TRUE(collections);
    EXPECT_EQ(collections->formatAt(0).color, phone ? 0x000000u : 0x351300u);
    const TextField* coolDown = field(phone ? "CD time:" : "Able to get revenue");
    ASSERT_TRUE(coolDown);
    EXPECT_EQ(coolDown->defaultFormat().align, Align::Left);
    EXPECT_EQ(coolDown->formatAt(0).color, phone ? 0xFFFFFFu : 0x22AB37u);
}

TEST_P(Company, CollectIsDeadOnceTheChancesAreUsedUp) {
    open(PANEL_COMPANY);
    // The first number is the chances left, the second their total. With 0 of 10 a tap must send
    // nothing at all, neither the collection nor the request for the cool-down's end.
    player.receive(gc::GC_WITHDRAW_INFO{{0, 10}});
    player.tap("Collect");
    EXPECT_THAT(player.sent(), IsEmpty());
    // One chance is enough to bring the button back. Exactly one 2004 is expected, so the tap made
    // while the button was dead must not be sent late.
    player.receive(gc::GC_WITHDRAW_INFO{{1, 10}});
    player.wait(1s);
    player.tap("Collect");
    EXPECT_THAT(player.sentIds(), ElementsAre(2004));
}

TEST_P(Company, TheStageOfTheUpgradeTermsLeadsToItsMap) {
    open(PANEL_COMPANY);
    player.tap("Upgrade");
    player.wait(1s);
    // Drops what choosing the tab has sent, so that the first message checked below is the one
    // caused by the tap on the map's name.
    player.sent();
    for (TextField* field : player.all<TextField>()) {
        // The link is a part of a longer text, so the tap has to hit the name itself: the 8
        // letters of "Old Town" from where they start, at the middle of their bounds, turned from
        // the field's coordinates into the stage's.
        if (const auto at = field->text().find("Old Town"); at != std::string::npos)
            player.tapAt(field->localToGlobal(field->rangeBounds(int(at), int(at) + 8).center()));
    }
    player.wait(2s);
    // Only the first message is fixed; entering the map may send more after it.
    EXPECT_EQ(player.sentIds().front(), 2817);
    EXPECT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_MISSION_MAP);
}

TEST_P(Company, TheUpgradeTabsTitlesStandPlainInTheTitleColour) {
    open(PANEL_COMPANY);
    player.tap("Upgrade");
    settle();
    const auto* tab = player.all<CompanyUpgradeInfoBase>().at(0);
    for (const std::string title : {"After Upg.", "Req."}) {
        const std::vector<TextField*> fields = player.all<TextField>();
        // Looks for the whole text inside the tab, so the same words in another window would not
        // be taken for the title.
        const auto field = std::ranges::find_if(
            fields, [&](const TextField* one) { return one->text() == title && tab->contains(one); });
        ASSERT_NE(field, fields.end()) << title;
        EXPECT_FALSE((*field)->defaultFormat().bold) << title;
        EXPECT_TRUE((*field)->filters().empty()) << title;
        EXPECT_EQ((*field)->defaultFormat().color, 0x6D2C0Bu) << title;
    }
}

// The allowances' green counts beside their brown words stand on a white card of ours, where both read.
TEST_P(Company, TheUpgradeAllowancesStandOnAWhiteCard) {
    open(PANEL_COMPANY);
    player.tap("Upgrade");
    settle();
    const auto* tab = player.all<CompanyUpgradeInfoBase>().at(0);
    std::vector<Rect> cards;
    // Cards are recognised by the name of their picture, and their bounds are taken in the tab's
    // coordinates, the same as the fields' below, so that the two can be compared. The image is
    // tested for null before its name is read.
    for (const NineSlice* card : player.all<NineSlice>())
        if (tab->contains(card) && card->visible() && card->image() &&
            PictureNames::of(*card->image()) == "companyAllowancesCard")
            cards.push_back(card->boundsIn(tab));
    ASSERT_THAT(cards, testing::SizeIs(1));
    int allowances = 0;
    for (const TextField* field : player.all<TextField>()) {
        // An allowance is told by the colour of its last letter, because the green count follows
        // the brown word; the first letter would give the brown.
        if (!tab->contains(field) || !field->visible() ||
            field->formatAt(int(field->text().size()) - 1).color != ColorUtil::RGB_GREEN)
            continue;
        const Rect box = field->boundsIn(tab);
        if (box.y > cards[0].bottom()) continue;  // the requirements, below the line
        ++allowances;
        // Both corners of the field's box are tested. The far one is moved in by 1 because right()
        // and bottom() lie just past the box: one from x 10 with width 5 has its right at 15, but
        // its last pixel at 14.
        EXPECT_TRUE(cards[0].contains({box.x, box.y}) && cards[0].contains({box.right() - 1, box.bottom() - 1}))
            << field->text();
    }
    // Guards the loop above, which would also pass if it had found no allowance to check.
    EXPECT_EQ(allowances, 3);
}

/// An upgrade record puts the Upgrade page in and marks its tab, so that no page stands under the other tab's mark;
/// the tab is only marked, and its own request goes at the next choice of it.
TEST_P(Company, AnUpgradeRecordOnTheInfoTabMarksTheUpgradeTab) {
    settle();
    SubcompanyMapBase* map = player.all<SubcompanyMapBase>().at(0);
    CompanyItem* building = map->building();
    const Point middle{StageManager::stageWidth() / 2, StageManager::stageHeight() / 2};
    // Shifts the map by the distance from the building's centre to the stage's middle, so that the
    // tap falls on a spot in view. With the centre at 900 and the middle at 480, the map moves by
    // -420.
    map->setPosition(map->position() + middle - building->stageBounds().center());
    player.tap(building);
    settle();
    // Taken after the window has opened, as the last of the bars in the tree, which makes it the
    // window's own.
    const TapBar* bar = player.all<TapBar>().back();
    ASSERT_EQ(bar->currentSelectedIndex(), 0);
    // Pushed by the server while the Info tab is in front; the player has not chosen the other
    // tab.
    player.receive(gc::GC_COMPANY_CAN_UPGRADE{.nextLevel = 33, .requireMap = "Old Town"});
    player.wait(500ms);
    EXPECT_EQ(bar->currentSelectedIndex(), 1);
    // The bar's index and the marks on its items are checked apart, since a right index alone
    // would not show that the old mark has been taken off.
    EXPECT_TRUE(bar->itemList()[1]->selected());
    EXPECT_FALSE(bar->itemList()[0]->selected());
    EXPECT_TRUE(player.sees("Old Town"));
    EXPECT_THAT(player.all<CompanyInfoBase>(), IsEmpty());
    // Marking the tab must not act like a tap on it: nothing may be sent until the tab is really
    // chosen, which the last lines do by going to Info and back.
    EXPECT_THAT(player.sent(), IsEmpty());
    player.tap("Info");
    EXPECT_THAT(player.all<CompanyUpgradeInfoBase>(), IsEmpty());
    EXPECT_THAT(player.all<CompanyInfoBase>(), testing::SizeIs(1));
    player.tap("Upgrade");
    EXPECT_EQ(player.sent(), frames({{MessageType::CG_COMPANY_CAN_UPGRADE, ""}}));
}

TEST_P(Company, AnEmergencyOpensBeforeTheCompanyWindowWasEverBuilt) {
    // No window is opened first, so the emergency has to work without anything that only the
    // company window would have set up.
    player.receive(emergency);
    player.wait(1s);
    // Index 1 is the second answer, and the frame counts answers from one, hence the 2 in its last
    // word.
    player.tap(player.all<CheckBox>().at(1));
    player.tap("OK");
    EXPECT_EQ(player.sent(), frames({{2007, "00000007 00000002"}}));
    player.wait(1s);
    EXPECT_FALSE(player.sees("The lights are out."));
}

/// The story of an emergency, as the server's event opens it, stands in the plain text's black.
TEST_P(Company, AnEmergencysStoryStandsInThePlainInk) {
    player.receive(emergency);
    player.wait(1s);
    const std::vector<TextField*> fields = player.all<TextField>();
    // Matched by its end, so that whatever the window may write before the story in the same field
    // doesn't hide it. The format is then read at the field's first letter.
    const auto story = std::ranges::find_if(
        fields, [](const TextField* field) { return field->text().ends_with("The lights are out."); });
    ASSERT_NE(story, fields.end());
    EXPECT_EQ((*story)->formatAt(0).color, 0x000000u);
    EXPECT_FALSE((*story)->formatAt(0).bold);
    EXPECT_TRUE((*story)->filters().empty());
}

TEST_P(Company, TheUpgradeOfTheCompanyHoldsTheMaskOnlyUntilItsAnswer) {
    open(PANEL_COMPANY);
    player.tap("Upgrade");
    settle();
    // The tab and the button bear the same word. The tab was tapped by its text; here only objects
    // of type Button are looked at, which singles out the one that asks for the upgrade.
    for (Button* button : player.all<Button>()) {
        if (button->label() == "Upgrade") player.tap(button);
    }
    EXPECT_EQ(player.sent(), frames({{MessageType::CG_COMPANY_UPGRADE, ""}}));
    player.wait(1s);
    // The second of waiting has let the answer arrive, and by then the mask must be gone, or the
    // player could do nothing more.
    EXPECT_FALSE(MaskLoading::inShowing());
}

TEST_P(Company, AnEmergencyOfACollectionInTheWindowLeadsBackToTheWindow) {
    open(PANEL_COMPANY);
    player.tap("Collect");
    // Clears the collection's own request, so that the check after OK sees the emergency's answer
    // alone.
    settle();
    player.receive(emergency);
    player.wait(1s);
    // The emergency has taken the company window's place as the current panel, which gives the
    // return after OK something to prove.
    EXPECT_NE(PanelManager::getInstance()->currentShowPanelType(), PANEL_COMPANY);
    player.tap(player.all<CheckBox>().at(1));
    player.tap("OK");
    EXPECT_EQ(player.sent(), frames({{2007, "00000007 00000002"}}));
    // Checked straight after OK with no wait between, so the way back to the window must not
    // depend on a later answer from the server.
    EXPECT_EQ(PanelManager::getInstance()->currentShowPanelType(), PANEL_COMPANY);
    EXPECT_TRUE(PanelManager::getInstance()->shows(PANEL_COMPANY));
}

TEST_P(Company, ABranchIsUpgradedThroughItsPromptAndThenWaits) {
    openBranch();
    player.tap("Upgrade");
    // The first tap only asks for the terms; the upgrade itself, 2017, goes out when the prompt
    // with the cost of 9600 is confirmed.
    EXPECT_EQ(player.sent(), frames({{2015, "0000000000000065"}}));
    player.wait(1s);
    EXPECT_TRUE(player.sees("9600"));
    confirmPrompt();
    EXPECT_THAT(player.sentIds(), ElementsAre(2017));
    player.wait(1s);
    // The level is read from the client's model and not from the script, so the server's answer
    // must have been taken in, not just sent.
    EXPECT_EQ(CompanyModelLocator::getInstance()->getSubCompany(firstBranch)->level, 25);
    EXPECT_THAT(player.all<PromptPanel>(), IsEmpty());
}

/// The upgrade prompt's buttons carry no labels, on the pictures of the phone's prompts and of the tablet's own.
TEST_P(Company, TheUpgradePromptsButtonsStandOnTheirTreesPictures) {
    const bool phone = GameConfig::isPhone();
    openBranch();
    player.tap("Upgrade");
    player.wait(1s);
    const auto* prompt = player.all<PromptPanel>().at(0);
    EXPECT_EQ(prompt->cancelButton->skinKey(), phone ? "promptPanelCancel" : "webButtonClose");
    EXPECT_EQ(prompt->okButton->skinKey(), phone ? "promptPanelOK" : "webButtonOk");
    EXPECT_EQ(prompt->cancelButton->label(), "");
    EXPECT_EQ(prompt->okButton->label(), "");
    EXPECT_LT(prompt->cancelButton->x(), prompt->okButton->x());
}

/// The upgrade prompt's headings are white at the prompt's size, bold on the tablet alone.
/// The one-key upgrade prompt, as the server's offer opens it: its two headings stand from the left, in white at the
/// prompt's heading size; only the note under the costs is centred.
TEST_P(Company, TheOneKeyPromptsHeadingsStandFromTheLeft) {
    // The prompt is opened by the server's offer alone, with no window opened and no tap before
    // it.
    player.receive(gc::GC_BRANCH_UPGRADE_ONE_KEY_INFO{29, 0, 25, 48000});
    player.wait(1s);
    const bool phone = GameConfig::isPhone();
    // Matches the start of a text, because a heading may be followed by more in its field, and
    // passes over hidden fields.
    const auto field = [&](std::string_view start) -> const TextField* {
        for (const TextField* one : player.all<TextField>()) {
            if (one->text().starts_with(start) && one->visible()) return one;
        }
        return nullptr;
    };
    for (const int heading : {10219, 10220}) {  // Can upgrade to, Upg.Cost
        const TextField* shown = field(tr(heading));
        ASSERT_TRUE(shown) << tr(heading);
        EXPECT_EQ(shown->defaultFormat().align, Align::Left) << tr(heading);
        EXPECT_EQ(shown->formatAt(0).color, 0xFFFFFFu) << tr(heading);
        EXPECT_EQ(shown->formatAt(0).size, phone ? 26 : 18) << tr(heading);
    }
    const TextField* note = field(tr(10222));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->defaultFormat().align, Align::Center);
}

TEST_P(Company, TheUpgradePromptsHeadingsAreBoldOnlyOnTheTablet) {
    const bool phone = GameConfig::isPhone();
    openBranch();
    player.tap("Upgrade");
    player.wait(1s);
    // The search below keeps to this prompt, since the Upgrade tab of the company window uses the
    // same two titles with another look.
    const auto* prompt = player.all<PromptPanel>().at(0);
    for (const std::string heading : {"After Upg.", "Req."}) {
        const std::vector<TextField*> fields = player.all<TextField>();
        const auto field = std::ranges::find_if(
            fields, [&](const TextField* one) { return one->text() == heading && prompt->contains(one); });
        ASSERT_NE(field, fields.end()) << heading;
        EXPECT_EQ((*field)->defaultFormat().bold, !phone) << heading;
        EXPECT_TRUE((*field)->filters().empty()) << heading;
        EXPECT_EQ((*field)->defaultFormat().color, 0xFFFFFFu) << heading;
        // The size is fixed for the phone only; on the tablet just the weight, filters and colour
        // are checked.
        if (phone) EXPECT_EQ((*field)->defaultFormat().size, 24) << heading;
    }
}

TEST_P(Company, TheExpansionPromptsFormsStandInTheirQualitysColourAndItsHeadingsPlain) {
    openBranch();
    player.tap(tr(10082));  // Expand
    settle();
    // The panel must be up before the offer is pushed, as the offer's record only fills it.
    ASSERT_TRUE(PanelManager::getInstance()->shows(PANEL_SUBCOMPANY_DIMENSION));
    // Kiosk has quality 6 here and in the scales below. Megastore has 9 here and 0 there, one
    // beyond each end of the range 1 to 7, so both sides of the fall-back to black are tried.
    gc::GC_BRANCH_EXPANSION_PNAL offer{firstBranch, 1, "Brick", 3, 5, "Kiosk", 6, "Megastore", 9, 20, 25};
    offer.scales = {{"Kiosk", 6, 300, 2}, {"Megastore", 0, 900, 4}};
    player.receive(offer);
    // Takes a predicate, so that one search serves both the headings, matched whole, and the lines
    // about the forms, matched by their start.
    const auto field = [&](const std::function<bool(const std::string&)>& shows) -> const TextField* {
        for (const TextField* one : player.all<TextField>()) {
            if (shows(one->text())) return one;
        }
        return nullptr;
    };
    for (const auto& [heading, color] :
         {std::pair<std::string, Color>{"Current rev.", 0xFFFFFF}, {"New rev.", 0xFFF100}}) {
        const TextField* shown = field([&](const std::string& text) { return text == heading; });
        ASSERT_TRUE(shown) << heading;
        EXPECT_FALSE(shown->defaultFormat().bold) << heading;
        EXPECT_TRUE(shown->filters().empty()) << heading;
        EXPECT_EQ(shown->defaultFormat().color, color) << heading;
    }
    // Quality 6 is pure red; one outside 1 to 7 is black.
    const TextField* change = field([](const std::string& text) { return text.starts_with("Kiosk  →  "); });
    ASSERT_TRUE(change);
    EXPECT_EQ(change->formatAt(0).color, 0xFF0000u);
    // Both names share one field, so the second colour is read at the letter where "Megastore"
    // begins.
    EXPECT_EQ(change->formatAt(int(change->text().find("Mega"))).color, 0x000000u);
    const TextField* current = field([](const std::string& text) { return text.starts_with("Kiosk: "); });
    const TextField* next = field([](const std::string& text) { return text.starts_with("Megastore: "); });
    ASSERT_TRUE(current && next);
    EXPECT_EQ(current->formatAt(0).color, 0xFF0000u);
    EXPECT_EQ(next->formatAt(0).color, 0x000000u);
}

TEST_P(Company, TheRevenueTabsSeparatorIsDrawn262Wide) {
    openBranch();
    player.tap(tr(293));  // Revenue
    player.waitFrames(1);
    const auto tabs = player.all<SubCompanyIncomeInfoBase>();
    ASSERT_EQ(tabs.size(), 1u);
    const Image* line = EmbedResource::getEmbedResource(GameConfig::isPhone() ? "companyLine" : "webCompanyLine");
    std::vector<double> widths;
    for (const Bitmap* bitmap : player.all<Bitmap>()) {
        // The separator is known by its image's address, which works because asking for the same
        // key gives the same shared Image. The expected list has a single 262, so a second
        // separator would fail the test too.
        if (bitmap->parent() == tabs[0] && bitmap->image() == line) widths.push_back(bitmap->width());
    }
    EXPECT_THAT(widths, ElementsAre(262));
}

TEST_P(Company, ASeatForgetsItsEmployeeWhenTheNextOneIsUnknown) {
    const auto known = make<EmployeeModel>();
    known->eid = Long(9001);
    known->ename = "Ada";
    // The client has to know the employee before the branch's record names it; a seat is filled by
    // looking the id up among the known employees.
    EmployeeModelLocator::edit(ModelWriter())->addEmployeeModelData(known.get());
    script().branch(firstBranch)->employeeIds = {known->eid};
    openBranch();
    EXPECT_FALSE(player.all<HeadImage>().at(0)->isEmpty());

    // Id 9002 is never added to the client's employees. The same window is filled again, so
    // anything left of the first employee, its name or the id behind a tap, would show up here.
    script().branch(firstBranch)->employeeIds = {Long(9002)};
    openBranch();
    EXPECT_FALSE(player.sees("Ada"));
    player.tap(player.all<HeadImage>().at(0));
    // Other messages may go out, since openBranch doesn't clear what its push has caused; only
    // 1215 must be absent.
    EXPECT_THAT(player.sentIds(), testing::Not(testing::Contains(1215)));
}

TEST_P(Company, SeatsAreBounded) {
    openBranch();
    // The number of seats is held between 0 and 12 whatever the record says: the largest s32 gives
    // 12, -1 gives none, and 2 stays 2. Without the bounds, a wild number would have the window
    // build seats without end.
    for (const auto& [asked, made] : {std::pair(std::numeric_limits<s32>::max(), 12u), {-1, 0u}, {2, 2u}}) {
        const auto branch = script().branch(firstBranch);
        branch->maxEmployee = asked;
        player.receive(gc::GC_BRANCH_INFO{branch});
        EXPECT_EQ(player.all<HeadImage>().size(), made);
    }
}

TEST_P(Company, ABulkCollectionTakesNoMoreThanAreLeft) {
    openSpeedCollection();
    settle();
    player.tap("In Bulk");
    settle();
    // Far more than are left. The amount is cut to 20, which the frame writes in hexadecimal as
    // 00000014.
    player.fill(player.all<InputField>().back(), "99");
    settle();
    confirmPrompt();
    EXPECT_EQ(player.sent(), frames({{2026, "00000014"}}));
    player.wait(1s);
    EXPECT_FALSE(player.sees("In Bulk"));
}

// The empty first argument leaves out the prefix, so the tests keep the plain name of the suite.
INSTANTIATE_TEST_SUITE_P(, Company, bothTrees);

/// The phone's branch tab, as a text's link opens it: the star of the star level is drawn 40 square, 10 right of the
/// level's number, its middle on the row's.
struct BranchOnThePhone : testing::TestWithParam<std::string>, Owner {
    BranchOnThePhone() : Owner(GetParam()) {}
};

TEST_P(BranchOnThePhone, TheStarStandsFortySquareBesideTheLevel) {
    LinkManager::link("4-1");
    settle();
    const auto tabs = player.all<SubCompanyInfoBase>();
    ASSERT_EQ(tabs.size(), 1u);
    const Image* star = EmbedResource::getEmbedResource("shockStar");
    const Bitmap* picture = nullptr;
    for (const Bitmap* bitmap : player.all<Bitmap>()) {
        if (bitmap->parent() == tabs[0] && bitmap->image() == star) picture = bitmap;
    }
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 40);
    EXPECT_EQ(picture->height(), 40);
    const TextField* level = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        // The level's field is found by the number the script holds, so the test follows the
        // script if its branch starts at another level.
        if (field->parent() == tabs[0] && field->text() == std::to_string(script().branch(firstBranch)->level))
            level = field;
    }
    ASSERT_TRUE(level);
    // Counted from the end of the written number, not from the field's edge, so the star moves
    // along when the level gains a digit.
    EXPECT_EQ(picture->x(), level->x() + level->textWidth() + 10);
    // Adding 20, half of the star's 40, gives its middle; a difference of 1 is allowed for
    // rounding.
    EXPECT_NEAR(picture->y() + 20, level->y() + level->height() / 2, 1);
}

/// The phone's Info tab, as its link opens it: the earning capacity and the collections at the text's own 32, a
/// seven-digit earning with its coin inside its row; the figures and the name keep 22 and the cool-down line 24.
TEST_P(BranchOnThePhone, TheInfoTabsLinesWriteAtTheTextsOwnSize) {
    LinkManager::link("2");
    settle();
    // A copy, so that the script's own company keeps its income and only this pushed record
    // carries the seven digits.
    CompanyModel rich = *script().company;
    rich.income = 9'876'543;
    player.receive(gc::GC_COMPANY_INFO{&rich});
    player.waitFrames(1);
    const auto* tab = player.all<CompanyInfoBase>().at(0);
    // Keyed by text: where two fields show the same words, the later one's size stands. The texts
    // expected below must therefore be distinct within the tab.
    std::map<std::string, int> sizes;
    for (const TextField* field : player.all<TextField>()) {
        if (tab->contains(field) && !field->text().empty()) sizes[field->text()] = field->formatAt(0).size;
    }
    const std::map<std::string, int> expected{
        {"Earning Capacity:", 32}, {"9876543", 32},  {"Collections left: 8/10", 32},
        {"Company Lv:", 22},       {"5/12", 22},     {"Secretaries:", 22},
        {"Sunrise Trading", 22},   {"CD time:", 24}, {"00:00:00", 24}};
    for (const auto& [text, size] : expected) {
        ASSERT_TRUE(sizes.contains(text)) << text;
        EXPECT_EQ(sizes.at(text), size) << text;
    }
    for (const MoneyItem* amount : player.all<MoneyItem>()) {
        // The right edge of the amount with its coin must stay within 488, the end of its row.
        if (tab->contains(amount)) EXPECT_LE(amount->x() + amount->width(), 488) << amount->moneyText()->text();
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The phone's Upgrade tab, as its tab opens it, writes its titles, allowances and conditions at the text's own 32,
/// the required revenue with its coin inside the rows.
TEST_P(BranchOnThePhone, TheUpgradeTabWritesAtTheTextsOwnSize) {
    open(PANEL_COMPANY);
    player.tap("Upgrade");
    settle();
    const auto* tab = player.all<CompanyUpgradeInfoBase>().at(0);
    std::vector<std::string> shown;
    for (const TextField* field : player.all<TextField>()) {
        if (!tab->contains(field) || field->text().empty() || !field->visible()) continue;
        if (dynamic_cast<const Button*>(field->parent())) continue;  // Upgrade, the button's own label
        shown.push_back(field->text());
        // The map's condition is left out, because it may be written smaller to keep to one line;
        // the next test covers it.
        if (field->text().find("Market Share") == std::string::npos)
            EXPECT_EQ(field->formatAt(0).size, 32) << field->text();
    }
    // Makes sure that the loop has met a title, an allowance and a condition, and hasn't passed
    // for lack of fields.
    for (const std::string text : {"After Upg.", "1. Employee:13", "Req.", "1. Company Rev.:", "11306"})
        EXPECT_THAT(shown, Contains(text));
    for (const MoneyItem* amount : player.all<MoneyItem>()) {
        if (tab->contains(amount)) EXPECT_LE(amount->x() + amount->width(), 490);
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The phone's Upgrade tab, as the server's terms name a long map: the map's condition keeps to one line, whole and at
/// 0.82 of its size or more, where at 32 a name of 20 letters stands at 0.76 and one of 23 is cut.
TEST_P(BranchOnThePhone, ALongMapsConditionStandsWholeOnItsLine) {
    open(PANEL_COMPANY);
    player.tap("Upgrade");
    settle();
    // Names of 18 and 23 letters. Each is searched for with its own name in the line, so the
    // second pass can't be met by the line left from the first.
    for (const std::string map : {"Financial District", "Riverside Trade Quarter"}) {
        player.receive(gc::GC_COMPANY_CAN_UPGRADE{.nextLevel = 33, .requireMap = map});
        player.wait(500ms);
        const TextField* line = nullptr;
        for (const TextField* field : player.all<TextField>()) {
            if (field->visible() && field->text().find(map + " Market Share:100%") != std::string::npos) line = field;
        }
        ASSERT_TRUE(line) << map;
        EXPECT_EQ(line->numLines(), 1) << map;
        EXPECT_FALSE(line->overflows()) << map;
        EXPECT_GE(line->letterScale(), 0.82) << map;
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// A seat's name on the phone, as the branch's record fills the seats, writes at the text's own 32, an eight-letter
/// name whole on its plate.
TEST_P(BranchOnThePhone, ASeatsNameWritesAtTheTextsOwnSize) {
    const auto named = make<EmployeeModel>();
    named->eid = Long(9001);
    named->ename = "Isabella";
    named->enature = 3;
    // Must come before openBranch, whose record gives the seat only an id; the name is found
    // through this entry.
    EmployeeModelLocator::edit(ModelWriter())->addEmployeeModelData(named.get());
    script().branch(firstBranch)->employeeIds = {named->eid};
    openBranch();
    const HeadImage* seat = player.all<HeadImage>().at(0);
    const TextField* name = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (seat->contains(field) && field->text() == "Isabella") name = field;
    }
    ASSERT_TRUE(name);
    EXPECT_EQ(drawnLook(name).substr(0, 2), "32");
    EXPECT_EQ(drawnLook(name).find(" at "), std::string::npos) << drawnLook(name);
    EXPECT_FALSE(name->overflows());
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The phone's Revenue tab keeps its 24: a seven-digit revenue and its coin stand inside the rows, where at 32 the
/// total's coin runs 50 past them.
TEST_P(BranchOnThePhone, ASevenDigitRevenueStandsInsideTheRows) {
    openBranch();
    player.tap(tr(293));  // Revenue
    // Copied, so that the script's branch keeps its figures. The record is pushed with the Revenue
    // tab already in front, so the tab has to take in new amounts while it is shown.
    BranchModel rich = *script().branch(firstBranch);
    rich.baseIncome = 1'234'567;
    rich.income = 9'876'543;
    player.receive(gc::GC_BRANCH_INFO{&rich});
    settle();
    const auto* tab = player.all<SubCompanyIncomeInfoBase>().at(0);
    std::vector<std::string> amounts;
    for (const MoneyItem* amount : player.all<MoneyItem>()) {
        if (!tab->contains(amount)) continue;
        amounts.push_back(amount->moneyText()->text());
        EXPECT_LE(amount->x() + amount->width(), 490) << amounts.back();
    }
    // Exactly two amounts in this order, the base revenue before the total; this also proves that
    // the loop has checked both widths.
    EXPECT_THAT(amounts, ElementsAre("1234567", "9876543"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, BranchOnThePhone, testing::Values<std::string>("android", "iphone"));

struct CompanyOnATablet : testing::TestWithParam<std::string>, Owner {
    CompanyOnATablet() : Owner(GetParam()) {}
};

/// The tablet's emergency window, as the answer to a collection opens it, stands in its frame of 308 x 321, with the
/// story, both answers and OK inside it.
TEST_P(CompanyOnATablet, TheEmergencyWindowStandsInItsFrame) {
    open(PANEL_COMPANY);
    player.tap("Collect");
    settle();
    player.receive(emergency);
    player.wait(1s);
    const auto windows = player.all<EmergencyPanelBase>();
    ASSERT_EQ(windows.size(), 1u);
    const Size size{windows[0]->bgWidth, windows[0]->bgHeight};  // a tablet lays out at the stage's scale
    EXPECT_EQ(size, Size(308, 321));
    // Both corners of the frame are turned into the stage's coordinates, since stageBounds() gives
    // the parts in those; the plain 308 x 321 would be wrong wherever the stage is scaled.
    const Point corner = windows[0]->localToGlobal({0, 0}), far = windows[0]->localToGlobal({size.width, size.height});
    const Rect frame{corner.x, corner.y, far.x - corner.x, far.y - corner.y};
    // A part lies inside when cutting it to the frame changes nothing: one that stuck out by a
    // single pixel would come back smaller and differ from its own bounds.
    const auto inside = [&](const Node* part) { return frame.intersected(part->stageBounds()) == part->stageBounds(); };
    for (const CheckBox* answer : player.all<CheckBox>()) EXPECT_TRUE(inside(answer)) << "an answer";
    for (const Button* button : player.all<Button>()) {
        if (button->label() == "OK") EXPECT_TRUE(inside(button)) << "OK";
    }
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The tablet's revenue tab, as a text's link opens the branch window and the player turns to it before the branch has
/// come: its bonus lines stand in grey brown, and in brown once the branch has come.
TEST_P(CompanyOnATablet, TheRevenueTabsBonusesAreGreyUntilTheBranchComes) {
    // Has to come before the link, whose opening asks for the branch. With that request left
    // unanswered the tab stays without its record, and the waiting colour can be read.
    player.server().silence(MessageType::CG_BRANCH_INFO);
    LinkManager::link("4-1");
    settle();
    player.tap(tr(293));  // Revenue
    // Collects the first letter's colour of the three bonus lines in the order of the tree. It is
    // run again after the record, as the colours are read afresh each time.
    const auto bonusInks = [&] {
        std::vector<Color> inks;
        for (const TextField* field : player.all<TextField>()) {
            if (field->text().starts_with(tr(5871)) || field->text().starts_with(tr(5881)) ||
                field->text().starts_with(tr(5901)))
                inks.push_back(field->formatAt(0).color);
        }
        return inks;
    };
    EXPECT_THAT(bonusInks(), ElementsAre(0x695F52u, 0x695F52u, 0x695F52u));
    // The silenced server won't send the record by itself, so it is pushed here.
    player.receive(gc::GC_BRANCH_INFO{script().branch(firstBranch)});
    EXPECT_THAT(bonusInks(), ElementsAre(0x351300u, 0x351300u, 0x351300u));
}

/// The revenue tab's amounts, the largest too, stand 20 px right of their coin's left edge.
TEST_P(CompanyOnATablet, TheRevenueTabsAmountsStandTwentyRightOfTheirCoin) {
    const auto branch = script().branch(firstBranch);
    branch->baseIncome = 2'000'000'000;
    // The largest value a signed 32-bit number can hold, hence the longest amount this field can
    // be given. It is set before openBranch, which pushes the record.
    branch->income = 2'147'483'647;
    openBranch();
    player.tap(tr(293));  // Revenue
    player.waitFrames(1);
    const auto tabs = player.all<SubCompanyIncomeInfoBase>();
    ASSERT_EQ(tabs.size(), 1u);
    const auto amounts = player.all<MoneyItem>();
    int shown = 0;
    for (const MoneyItem* amount : amounts) {
        if (!tabs[0]->contains(amount)) continue;
        ++shown;
        EXPECT_EQ(amount->moneyText()->x() - amount->bg()->x(), 20) << amount->moneyText()->text();
    }
    // The base revenue and the total; a tab with no amounts would otherwise pass the loop
    // unchecked.
    EXPECT_EQ(shown, 2);
}

INSTANTIATE_TEST_SUITE_P(, CompanyOnATablet, testing::Values<std::string>("ipad", "web"));

TEST(CompanyOnTheWeb, HasNoQueueAndSoNoCoolDown) {
    Owner owner("web");
    owner.open(PANEL_COMPANY);
    // The second round is the real test: with a cool-down running, as in the other suite, the
    // second tap would send 1808 in place of 2004.
    for (int time = 0; time < 2; ++time) {
        owner.player.wait(1s);
        owner.player.tap("Collect");
        EXPECT_THAT(owner.player.sentIds(), ElementsAre(2004));
    }
}

struct CompanyGallery : testing::TestWithParam<TreeAndLanguage>, Owner {
    // The parameter pairs a platform with a language, and Owner takes the two apart, in that
    // order.
    CompanyGallery() : Owner(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

    // Settles first, so that the picture shows the window with its answers in, then takes it under
    // the screen's name and checks for clipped texts. Pending frames are dropped, so don't look
    // for sent messages after it.
    void shoot(const std::string& screen) {
        settle();
        galleryShot(player.shotName("company-" + screen));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << screen;
    }
};

TEST_P(CompanyGallery, Company) {
    open(PANEL_COMPANY);
    shoot("info");
    // Tabs are tapped by text number here, not by the English word, since the suite runs in other
    // languages as well.
    player.tap(tr(91));
    shoot("upgrade");
    // Set before the request, because the server answers from this state while shoot is settling.
    script().collections.withdrawNum = 4;
    CompanyCGMessage::CG_WITHDRAW();
    shoot("emergency");
}

TEST_P(CompanyGallery, Branch) {
    openBranch();
    shoot("branch");
    player.tap(tr(272));  // Upgrade
    shoot("branch-upgrade");
    // The prompt of the previous picture has to go before the next tab can be tapped and shot.
    PanelManager::getInstance()->closePromptPanel();
    openBranch();  // the tablet closes the window when it asks
    player.tap(tr(293));
    shoot("branch-revenue");
    // Sends the request directly instead of tapping Expand; its answer arrives in the settling of
    // shoot.
    CompanyCGMessage::CG_BRANCH_EXPANSION_PNAL(firstBranch);
    shoot("branch-expansion");
}

TEST_P(CompanyGallery, OneTapUpgrade) {
    player.receive(gc::GC_BRANCH_UPGRADE_ONE_KEY_INFO{29, 0, 25, 48000});
    shoot("one-tap-upgrade");
}

TEST_P(CompanyGallery, SpeedCollection) {
    openSpeedCollection();
    shoot("speed");
    // Opens the bulk prompt from the speed collection's window, so it needs openSpeedCollection to
    // have run first.
    player.tap(tr(10086));
    shoot("bulk");
}

INSTANTIATE_TEST_SUITE_P(, CompanyGallery, bothTreesAndLanguages);

}  // namespace
