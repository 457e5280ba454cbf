/*
 * Drives the chamber screens from the HUD's button to the dismissal's countdown, on phone and
 * tablet, and compares frames sent, words shown, places and text looks. The helpers chain up:
 * openChamber shows the list, createFromTheList goes from there through the create dialog, and
 * createChamber does both, after which the tabs of the own chamber are on screen. Reading sent()
 * empties the record of outgoing frames, so a test clears what its preparation sent before it
 * checks a step. Answers come from the test server, whose handlers can be replaced or silenced, or
 * are pushed with player.receive as if unasked. Suites with a parameter run per tree, language or
 * screen size; the plain tests name their tree themselves.
 */
#include <functional>
#include <type_traits>
#include <vector>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/GameImage.h"
#include "components/Names.h"
#include "components/PageNav.h"
#include "components/TapBar.h"
#include "lang/Texts.h"
#include "net/message/s2c/CommerceGCMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/InputField.h"
#include "platform/text/TextField.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/LabelLooks.h"
#include "support/game/Player.h"
#include "support/game/SwipedPages.h"
#include "utils/Joins.h"
#include "utils/StringUtil.h"
#include "view/chamber/ActivityItem.h"
#include "view/chamber/AppliteItem.h"
#include "view/chamber/ChangeCommerceMessagePanel.h"
#include "view/chamber/CheckOtherCommerceMembersPanel.h"
#include "view/chamber/CheckOtherCommercePanel.h"
#include "view/chamber/CommerceActivityInfo.h"
#include "view/chamber/CommerceApplicationInfo.h"
#include "view/chamber/CommerceDialyInfo.h"
#include "view/chamber/CommerceFace.h"
#include "view/chamber/CommerceInfo.h"
#include "view/chamber/CommerceItem.h"
#include "view/chamber/CommerceList.h"
#include "view/chamber/CommerceMemberItem.h"
#include "view/chamber/CommerceMembersInfo.h"
#include "view/chamber/CommerceOperateManager.h"
#include "view/chamber/CommerceTabs.h"
#include "view/chamber/CreateCommercePanel.h"
#include "view/chamber/DialyItem.h"
#include "view/chamber/DismissCommercePanel.h"
#include "view/chamber/OtherMemberItem.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/RowPager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/menus/OperateContiner.h"
#include "view/common/tips/TipsPanel.h"
#include "view/hud/chat/ChatInput.h"

namespace {

using testing::IsEmpty;

// The name of a chamber on the list's first page: seeing it tells that this page is shown, and
// missing it that a search or an empty answer took its place.
constexpr const char* listed = "Harbour Traders";

/// Answers what was sent.
std::vector<Frame> openChamber(Player& player) {
    // The wait covers the answer and the opening of the screen, so callers can look for the list's
    // parts at once.
    tapFunction(player, MainFuncButtonType::SHANGHUI);
    player.wait(600ms);
    return player.sent();
}

/// From the list in view, through the create dialog, into a new chamber; what was sent on the way is forgotten.
void createFromTheList(Player& player, const std::string& name = "Acme") {
    // The button's label depends on the server's language, so both wordings are given and the
    // server picks the one in use.
    player.tap(player.server().text("Create", "创建商会"));
    player.wait(600ms);
    player.fill(player.all<CreateCommerceBase>().at(0)->nameField, name);
    player.tap(player.all<CreateCommerceBase>().at(0)->okButton);
    player.wait(600ms);
    // Creating sends several frames; a test that wants to check them has to go through the dialog
    // itself instead of calling this.
    player.sent();
}

/// From the HUD's button, the same.
void createChamber(Player& player, const std::string& name = "Acme") {
    openChamber(player);
    createFromTheList(player, name);
}

// The list has to be on screen, as at(0) throws on an empty result. The same goes for tabBar below
// and the tabs.
CommerceList* list(Player& player) { return player.all<CommerceList>().at(0); }
TapBar* tabBar(Player& player) { return player.all<CommerceTabs>().at(0)->tabs; }

/// One page on, by a swipe on the phone and by the arrow on the tablet, in the topmost list.
void turnPage(Player& player, Point inPages = {260, 150}) {
    // The last pager found is the topmost, which matters when a window with its own pages lies
    // over the list. The tablet's click returns at once, without the phone's wait for the page to
    // settle, so a caller that needs the answer waits itself.
    if (!GameConfig::isPhone()) return player.all<PageNav>().back()->clickRight();
    // The start point is given in the pager's own units and has to lie on its rows; smaller lists
    // pass a nearer one. The finger then moves 300 to the left, which brings the next page.
    const Point middle = player.all<RowPager>().back()->localToGlobal(inPages);
    player.swipe(middle, middle - Point{300, 0}, 600ms);
    player.wait(1s);
}

// Looks among the row's direct children and compares the whole label. Null means the row has no
// such button, which one test uses to show that the mark has replaced it.
const Button* buttonOf(const Sprite* row, const std::string& label) {
    for (const Node* child : row->children()) {
        if (const auto* button = dynamic_cast<const Button*>(child); button && button->label() == label) return button;
    }
    return nullptr;
}

/// The chat's input, shown or not: the phone's is on the home face.
std::string chatInputText(const Node* node) {
    // Searches depth first through hidden nodes as well and gives the first text that is not
    // empty. An empty result can therefore mean an empty input or none at all.
    if (const auto* input = dynamic_cast<const ChatInput*>(node)) return input->text();
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        for (const Node* child : sprite->children()) {
            if (std::string text = chatInputText(child); !text.empty()) return text;
        }
    }
    return "";
}

class Chamber : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, Chamber, bothTrees);

TEST_P(Chamber, TheListPagesAndSearches) {
    // The first frame alone is compared, so further requests that come with the opening do not
    // matter here.
    EXPECT_EQ(openChamber(player).at(0), frames({{6601, ""}}).at(0));
    EXPECT_TRUE(player.sees(listed));

    turnPage(player);
    // Page 1 counted from 0, a zero, and two empty strings, each written as a 16-bit length of 0:
    // the name and the leader to search for.
    EXPECT_EQ(player.sent(), frames({{6602, "00000001 00000000 0000 0000"}}));
    EXPECT_TRUE(player.sees("Iron Works"));

    // With both fields empty the search answers with a prompt and must not reach the server.
    player.tap(list(player)->searchButton);
    EXPECT_TRUE(player.sees("Enter chamber name or leader name"));
    EXPECT_THAT(player.sent(), IsEmpty());

    player.fill(list(player)->nameField, "Gold");
    player.tap(list(player)->searchButton);
    player.wait(600ms);
    // The page goes back to 0, and the name is written as its length, 4, and the bytes of Gold;
    // the leader stays empty. The field is cleared once the search is sent.
    EXPECT_EQ(player.sent(), frames({{6602, "00000000 00000000 0004 476f6c64 0000"}}));
    EXPECT_EQ(list(player)->nameField->text(), "");
    EXPECT_TRUE(player.sees("Golden Gate"));
    EXPECT_FALSE(player.sees(listed));
}

TEST_P(Chamber, ASearchFromALaterPageShowsItsAnswer) {
    openChamber(player);
    turnPage(player);
    player.sent();
    // From here on a request for a page is answered with a single chamber on page 1 of 3. The
    // answer counts pages from 1, while the request counts from 0.
    player.server().replace(MessageType::CG_OPEN_COMMERCE_PANEL, [this] {
        player.server().push(gc::GC_OPEN_COMMERCE_PANEL{1, 3, 1, {{.uuid = Long(1), .name = "Found"}}, {}});
    });
    player.fill(list(player)->leaderField, "Li");
    player.tap(list(player)->searchButton);
    player.wait(600ms);
    EXPECT_TRUE(player.sees("Found"));
    // The request names page 0 although the list stood on page 1. The leader alone is filled:
    // length 2 and the bytes of Li.
    EXPECT_EQ(player.sent(), frames({{6602, "00000000 00000000 0000 00024c69"}}));
}

TEST_P(Chamber, TheFieldsKeepTheirWidthAndASurrogatePairWhole) {
    openChamber(player);
    // Ten wide characters fill the twenty units; the pair counts two and would pass them.
    player.fill(list(player)->nameField, "ab一二三四五六七八九十");
    EXPECT_EQ(list(player)->nameField->text(), "ab一二三四五六七八九");
    // Nine wide characters and the x make 19 units. The pair would make 21, so it is dropped as a
    // whole instead of being cut into half a pair.
    player.fill(list(player)->leaderField, "一二三四五六七八九x😀");
    EXPECT_EQ(list(player)->leaderField->text(), "一二三四五六七八九x");

    player.tap("Create");
    player.wait(600ms);
    InputField* name = player.all<CreateCommerceBase>().at(0)->nameField;
    // The new chamber's name holds eight units: seven letters and a pair would make nine, so the
    // pair goes, and of five wide characters four remain.
    player.fill(name, "abcdefg😀");
    EXPECT_EQ(name->text(), "abcdefg");
    player.fill(name, "一二三四五");
    EXPECT_EQ(name->text(), "一二三四");
}

/// The create dialog's cost text: on the phone 360 wide, centred under the name input; on the tablets 230 wide under
/// it.
TEST_P(Chamber, TheCreateDialogsCostStandsUnderItsInput) {
    openChamber(player);
    player.tap(player.server().text("Create", "创建商会"));
    player.wait(600ms);
    const InputField* name = player.all<CreateCommerceBase>().at(0)->nameField;
    const TextField* cost = nullptr;
    // The cost is found by the first twelve bytes of its pattern, filled in with 0. That works as
    // long as the amount comes after them, so the real price plays no part.
    for (const TextField* field : player.all<TextField>())
        if (field->text().starts_with(StringUtil::format(tr("commerce_create_promt"), 0).substr(0, 12))) cost = field;
    ASSERT_TRUE(cost);
    // Both places are read in the parent's units, so they can be compared only if the two fields
    // share that parent.
    ASSERT_EQ(cost->parent(), name->parent());
    EXPECT_EQ(cost->width(), GameConfig::isPhone() ? 360 : 230);
    EXPECT_GE(cost->y(), name->y() + name->height()) << "under the input";
    // Centres are compared, not left edges, since the text and the input differ in width.
    if (GameConfig::isPhone()) EXPECT_NEAR(cost->x() + cost->width() / 2, name->x() + name->width() / 2, 0.5);
}

TEST_P(Chamber, TheListsFunctionStandsAtItsPlace) {
    openChamber(player);
    // The button is looked up among the list's own direct children, so its position is the one
    // given in the list's units.
    const Button* create = buttonOf(list(player), player.server().text("Create", "创建商会"));
    ASSERT_TRUE(create);
    EXPECT_EQ(create->position(), GameConfig::isPhone() ? Point(465, 810) : Point(450, 375));
}

TEST_P(Chamber, AnEmptyNameIsSentOnlyByThePhone) {
    openChamber(player);
    player.tap("Create");
    player.wait(600ms);
    player.sent();
    player.tap(player.all<CreateCommerceBase>().at(0)->okButton);
    player.wait(600ms);
    if (GameConfig::isPhone()) {
        // The phone sends the name as a length of 0 with no bytes after it. The tablet stops
        // before sending, tells what is missing and keeps the dialog open.
        EXPECT_EQ(player.sent().at(0), frames({{6606, "0000"}}).at(0));
    } else {
        EXPECT_TRUE(player.sees("Enter the name first"));
        EXPECT_THAT(player.sent(), IsEmpty());
        EXPECT_EQ(player.all<CreateCommerceBase>().size(), 1u);
    }
}

TEST_P(Chamber, ARowAppliesAndIsMarked) {
    // A row counts as marked when one of its direct text children is visible and reads Applied; a
    // hidden mark does not count.
    const auto marked = [](const CommerceItem* row) {
        return std::ranges::any_of(row->children(), [](const Node* child) {
            const auto* text = dynamic_cast<const TextField*>(child);
            return text && text->visible() && text->text() == "Applied";
        });
    };
    openChamber(player);
    for (const CommerceItem* row : player.all<CommerceItem>()) EXPECT_FALSE(marked(row)) << "before applying";
    player.tap(buttonOf(player.all<CommerceItem>().at(1), "Apply"));
    player.wait(600ms);
    // The second row's chamber id, 0x1b59 or 7001, in two words with the high one first, and then
    // the id of the function on the button, 0x2bc or 700.
    EXPECT_EQ(player.sent(), frames({{6604, "00000000 00001b59 000002bc"}}));
    // The row is fetched anew, since the answer may have rebuilt it and an old pointer would prove
    // nothing.
    const CommerceItem* row = player.all<CommerceItem>().at(1);
    EXPECT_TRUE(marked(row));
    EXPECT_FALSE(buttonOf(row, "Apply")) << "the mark takes the button's place";
    // Applying marks the row but must not tick the filter for applied chambers.
    EXPECT_FALSE(list(player)->appliedOnly->selected());
}

TEST_P(Chamber, AnEmptyListShowsAnEmptyPageAndNoButtons) {
    openChamber(player);
    // One page and no rows: the functions go too, so neither Create nor the filter may stay
    // visible.
    player.receive(gc::GC_OPEN_COMMERCE_PANEL{1, 1, 0, {}, {}});
    player.wait(300ms);
    EXPECT_THAT(player.all<CommerceItem>(), IsEmpty());
    EXPECT_FALSE(player.sees(listed));
    EXPECT_FALSE(player.sees("Create"));
    EXPECT_FALSE(list(player)->appliedOnly->visible());
    // The rows that were taken out come back for the next page.
    player.receive(gc::GC_OPEN_COMMERCE_PANEL{1, 1, 1, {{.uuid = Long(1), .name = "Back"}}, {}});
    player.wait(300ms);
    EXPECT_TRUE(player.sees("Back"));
    // The page held more rows before, so exactly one shows that the unused ones stay out.
    EXPECT_EQ(player.all<CommerceItem>().size(), 1u);
}

TEST_P(Chamber, AnUpdateRedrawsItsRowAloneOnTheTablet) {
    openChamber(player);
    // 7001 is the id of the list's second row, and 99 belongs to no row on the page. The phone
    // passes over both updates, while the tablet takes the first and drops the second.
    player.receive(gc::GC_UPDATE_COMMERCE_INFO{{.uuid = Long(7001), .name = "Renamed"}});
    player.receive(gc::GC_UPDATE_COMMERCE_INFO{{.uuid = Long(99), .name = "Elsewhere"}});
    EXPECT_EQ(player.sees("Renamed"), !GameConfig::isPhone());
    EXPECT_FALSE(player.sees("Elsewhere"));
    // The first row has another id and must keep its text on either tree.
    EXPECT_TRUE(player.sees(listed));
}

TEST_P(Chamber, ANewChamberShowsItsTabsAndEachAsksForItsPage) {
    openChamber(player);
    player.tap("Create");
    player.wait(600ms);
    EXPECT_TRUE(player.sees("500000 Gold"));
    player.fill(player.all<CreateCommerceBase>().at(0)->nameField, "Acme");
    player.tap(player.all<CreateCommerceBase>().at(0)->okButton);
    player.wait(600ms);
    // The first tag selects the first tab, which asks again.
    EXPECT_EQ(player.sent(), frames({{6604, "00000000 00000000 000002be"}, {6606, "0004 41636d65"}, {6610, ""}}));
    EXPECT_EQ(tabBar(player)->labelArr().size(), 5u);
    EXPECT_TRUE(player.sees("Acme"));

    // The tabs after the first, each with the message it sends when opened. The paged ones ask for
    // page 0, and the activities ask without a page.
    const std::pair<std::string, std::pair<int, std::string>> tabs[] = {{tr("member"), {6614, "00000000"}},
                                                                        {tr("dialy"), {6617, "00000000"}},
                                                                        {tr("activity"), {6619, ""}},
                                                                        {tr("apply"), {6621, "00000000"}}};
    // One word per tab that can be seen only after that tab's answer has been drawn.
    const char* shown[] = {"Jordan", "Yesterday", "Daily Quest", "Quinn_"};
    for (std::size_t i = 0; i < std::size(tabs); ++i) {
        // Tab 0 is already shown after the creation, so entry 0 of the table belongs to tab 1. The
        // exact comparison below also shows that a tab asks once.
        player.tap(tabBar(player)->itemList().at(i + 1));
        player.wait(600ms);
        EXPECT_EQ(player.sent(), frames({{tabs[i].second.first, tabs[i].second.second}})) << tabs[i].first;
        EXPECT_TRUE(player.sees(shown[i])) << tabs[i].first;
    }
    if (GameConfig::isPhone()) {
        player.tap(tr("reject_all"));  // Ignor All
    } else {
        // On the tablet the function is a link inside a text and no button, so the tap goes to the
        // middle of the link's first three characters.
        for (TextField* field : player.all<TextField>()) {
            if (field->text() == tr("elide_all_application"))
                player.tapAt(field->localToGlobal(field->rangeBounds(0, 3).center()));
        }
    }
    EXPECT_EQ(player.sent(), frames({{6623, ""}}));
}

/// The tabs wear the tab bar's own pictures on the phone, the tablet's tab pictures on the tablet.
TEST_P(Chamber, TheTabsWearTheTabBarsPictures) {
    createChamber(player);
    // Names the picture a tab wears by comparing addresses with the four known ones. The fallback
    // word makes a failure readable when the tab wears none of them.
    const auto picture = [&](std::size_t tab) {
        for (const Node* child : tabBar(player)->itemList().at(tab)->children()) {
            const auto* skin = dynamic_cast<const Bitmap*>(child);
            for (const char* key :
                 {"jingjichangSelected", "jingjichangUnselected", "webTapBarSelected", "webTapbarUnselected"}) {
                if (skin && skin->image() == EmbedResource::getEmbedResource(key).get()) return std::string(key);
            }
        }
        return std::string("another");
    };
    const bool phone = GameConfig::isPhone();
    // The first tab is the selected one after a creation, and the second stands for the
    // unselected.
    EXPECT_EQ(picture(0), phone ? "jingjichangSelected" : "webTapBarSelected");
    EXPECT_EQ(picture(1), phone ? "jingjichangUnselected" : "webTapbarUnselected");
}

/// The list's Search labels itself as the widget does, and the tablet's page number is a pager's, not bold.
TEST_P(Chamber, TheListsSearchAndPageNumberTakeTheWidgetsLooks) {
    openChamber(player);
    EXPECT_EQ(drawnLook(list(player)->searchButton.get()), defaultButtonLook());
    if (!GameConfig::isPhone()) EXPECT_EQ(drawnLook(player.all<PageNav>().back()->pageField()), "14 0xFFFFFF");
    // The heads and the rows' cells take the plain field's alignment, from the left of their columns; their white at
    // the row's size stands for the dark ground under the list.
    const std::map<std::string, const TextField*> texts = plainTexts(list(player));
    // The five column heads, followed by one cell of each kind from the first row, so that heads
    // and cells go through the same checks.
    std::vector<std::string> words{tr(210), tr("commerce"), tr(5671), tr(444), tr("person_num")};
    for (const std::string cell : {"1", listed, "Morgan", "30/40"}) words.push_back(cell);
    for (const std::string& one : words) {
        const auto found = texts.find(one);
        ASSERT_NE(found, texts.end()) << one;
        EXPECT_EQ(found->second->defaultFormat().align, Align::Left) << one;
        EXPECT_FALSE(found->second->formatAt(0).bold) << one;
    }
    // The search row's captions say what two heads say, and stand from the left of their places as well.
    int captions = 0;
    for (const TextField* field : player.all<TextField>()) {
        // Text outside the list is left out, as another screen may use the same words.
        if (!list(player)->contains(field) || (field->text() != tr("commerce") && field->text() != tr(5671))) continue;
        ++captions;
        EXPECT_EQ(field->defaultFormat().align, Align::Left) << field->text() << " at y " << field->y();
    }
    // Two words, each once as a column head and once as a caption of the search row. The count
    // also keeps the loop from passing on nothing.
    EXPECT_EQ(captions, 4);
}

/// The applicants' column heads stand from the left of their columns, as plain fields do, in the Part's ink and size;
/// the cells under them are centred, as the rows give them.
TEST_P(Chamber, TheApplicantsHeadsStandFromTheLeftOverCentredCells) {
    openChamber(player);
    createFromTheList(player);
    player.tap(tabBar(player)->itemList().at(4));
    player.wait(600ms);
    const CommerceApplicationInfo* applications = player.all<CommerceTabs>().at(0)->applications.get();
    // The tab's page is read directly, so it has to exist and be the one shown before its texts
    // are collected.
    ASSERT_TRUE(applications && applications->visible());
    ASSERT_FALSE(player.all<AppliteItem>().empty());
    const std::map<std::string, const TextField*> texts = plainTexts(applications);
    const bool phone = GameConfig::isPhone();
    // Application, Lv, Arena Rank, Time
    for (const std::string& head : {tr("apply_list"), tr(444), tr("jing_ji_chang_rank"), tr("apply_time")}) {
        // Texts are looked up by their exact words. A head that is missing stops the test here,
        // before the iterator is used.
        const auto found = texts.find(head);
        ASSERT_NE(found, texts.end()) << head;
        EXPECT_EQ(found->second->defaultFormat().align, Align::Left) << head;
        EXPECT_EQ(found->second->formatAt(0).size, phone ? 24 : 16) << head;
        if (phone) EXPECT_EQ(found->second->formatAt(0).color, Color(0xCC3300)) << head;
    }
    // A cell from under the level head, to show that the centring belongs to the rows and not to
    // the heads above them.
    const auto level = texts.find("Lv.20");
    ASSERT_NE(level, texts.end());
    EXPECT_EQ(level->second->defaultFormat().align, Align::Center);
}

TEST_P(Chamber, AMemberOfTagOneHasFourTabs) {
    createChamber(player);
    // Giving up the post changes the player's tag, and with it the tabs fall from five to four.
    // The selection goes back to the first tab, so it cannot point past the shorter bar.
    player.tap("Step Down");
    player.wait(600ms);
    EXPECT_EQ(tabBar(player)->labelArr().size(), 4u);
    EXPECT_EQ(tabBar(player)->currentSelectedIndex(), 0);
}

TEST_P(Chamber, AMemberMenuSendsItsFunction) {
    createChamber(player);
    player.tap(tabBar(player)->itemList().at(1));
    player.wait(600ms);
    // Drops the frames sent for the member page, so the function's own frame stands alone below.
    player.sent();
    player.tap(player.all<CommerceMemberItem>().at(1));
    EXPECT_TRUE(player.sees("Expel"));
    player.tap("Private Chat");
    player.wait(300ms);
    // The member's id, 0x2328 or 9000, in two words with the high one first, and then the id of
    // the chosen function, 0x321 or 801. Choosing also closes the menu, as the next check shows.
    EXPECT_EQ(player.sent(), frames({{6616, "00000000 00002328 00000321"}}));
    EXPECT_FALSE(player.sees("Expel"));
}

TEST_P(Chamber, AMemberMenuGoesWhenAFaceArrivesAndWhenTheFingerGoesDownElsewhere) {
    createChamber(player);
    player.tap(tabBar(player)->itemList().at(1));
    player.wait(600ms);
    // A failing ASSERT leaves this lambda alone and not the test, but it still marks the test as
    // failed.
    const auto openMenu = [&] {
        player.tap(player.all<CommerceMemberItem>().at(1));
        ASSERT_TRUE(player.sees("Expel"));
    };
    openMenu();
    // A point in the corner of the stage, away from the menu and from the rows, so the tap can do
    // nothing but close the menu.
    player.tapAt({2, 2});
    EXPECT_FALSE(player.sees("Expel"));

    openMenu();
    // A face that the server brings, as a battle's, arrives without a touch.
    Doors::back(FaceType::FACE_MISSION_MAP, Opening::Move::JumpOn);
    player.wait(600ms);
    EXPECT_FALSE(player.sees("Expel"));
}

TEST_P(Chamber, ALogNameIsShownAsItIsAndLinksToTheChat) {
    createChamber(player);
    player.tap(tabBar(player)->itemList().at(2));
    player.wait(600ms);
    // The name looks like markup and holds an ampersand. It has to appear letter by letter, so the
    // log must not read it as tags or entities.
    const std::string name = "<b>Bo&Co</b>";
    // The entry carries the player's id in two halves, the name, and the two amounts 0 and 5 that
    // turn up in the sentence checked below.
    player.receive(gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL{1, 2, {{Long(0x1F, 0x00000A), name, 0, 5, "now"}}, 2});
    EXPECT_TRUE(player.sees(name));
    EXPECT_TRUE(player.sees("Got 0Repu., donated 5Exp"));
    for (TextField* field : player.all<TextField>()) {
        // The name is a link inside its field, so the tap aims at the middle of its first two
        // characters and not at the middle of the field.
        if (field->text() == name) player.tapAt(field->localToGlobal(field->rangeBounds(0, 2).center()));
    }
    player.tap(tr(266));  // Set as Private Chat
    // The phone's chat makes its input only when it is opened on the home face.
    if (!GameConfig::isPhone()) EXPECT_EQ(chatInputText(Stage::instance()), "/" + name + " ");
}

TEST_P(Chamber, TheActivitiesReadTheTopLevel) {
    createChamber(player);
    player.tap(tabBar(player)->itemList().at(3));
    player.wait(600ms);
    EXPECT_TRUE(player.sees("4400 more Exp needed to upgrade to Lv6"));
    // The information tab holds the Donate button. The donation brings the chamber to its top
    // level, and the activities tab, opened again, then has no next level to count towards.
    player.tap(tabBar(player)->itemList().at(0));
    player.wait(600ms);
    player.tap("Donate");
    player.wait(600ms);
    player.tap(tabBar(player)->itemList().at(3));
    player.wait(600ms);
    EXPECT_TRUE(player.sees("Chamber reached the top lv"));
}

TEST_P(Chamber, TheNoticeIsEdited) {
    createChamber(player);
    player.tap("Notice");
    player.wait(600ms);
    // Confirming works without an edit, as the window opens with the present texts and sends 6613
    // all the same.
    EXPECT_TRUE(player.sees("Edit Notice"));
    // Its captions in the plain field's ink at the window's label size.
    const auto texts = plainTexts(player.all<ChangeCommerceMessageBase>().at(0));
    for (const std::string& caption : {tr("commerce_notice"), tr("commerce_introduction")}) {  // Notice, Intro
        ASSERT_TRUE(texts.contains(caption)) << caption;
        EXPECT_EQ(drawnLook(texts.at(caption)), GameConfig::isPhone() ? "24 0x000000" : "16 0x000000") << caption;
    }
    player.sent();
    player.tap("Confirm");
    player.wait(600ms);
    const std::vector<int> sent = player.sentIds();
    EXPECT_EQ(sent.front(), 6613);
    // On the phone a second frame, 6601, follows the new notice; on the tablet it must not.
    // Testing the size first keeps the index within the vector.
    EXPECT_EQ(sent.size() > 1 && sent[1] == 6601, GameConfig::isPhone());
}

TEST_P(Chamber, AnotherChamberAndItsMembersOpenFromFunctions) {
    openChamber(player);
    player.tap(buttonOf(player.all<CommerceItem>().at(0), "View"));
    player.wait(600ms);
    EXPECT_TRUE(player.sees("Fair deals and fast friends. Active members welcome!"));
    player.tap("Members");
    player.wait(600ms);
    // Both functions go to the first row's chamber, 0x1b58 or 7000; the last word tells them
    // apart, 703 for View and 704 for Members.
    EXPECT_EQ(player.sent(), frames({{6604, "00000000 00001b58 000002bf"}, {6604, "00000000 00001b58 000002c0"}}));
    EXPECT_TRUE(player.sees("Hao0"));
    // The member list is smaller than the chamber list, so the swipe starts nearer to its corner
    // than the default point does.
    turnPage(player, {200, 100});
    player.wait(600ms);
    // Page 1 counted from 0, followed by the chamber's id, as the members asked for are another
    // chamber's.
    EXPECT_EQ(player.sent(), frames({{6608, "00000001 00000000 00001b58"}}));
    EXPECT_TRUE(player.sees("Mei8"));
    // The rest concerns the tablet, whose windows ask for the list again when they close. The
    // phone still has its list underneath.
    if (GameConfig::isPhone()) return;
    player.tap(player.all<BasePanel>().at(0)->closeBtn);
    EXPECT_EQ(player.sent(), frames({{6601, ""}}));
}

TEST_P(Chamber, ADismissalCountsDownAndAsksOnceAtZero) {
    createChamber(player);
    player.tap("Dismiss");
    player.wait(600ms);
    // The delay in the question comes from the server; five seconds are short enough to wait out
    // below.
    EXPECT_TRUE(player.sees("1. Dismiss after 5Sec."));
    const auto texts = plainTexts(player.all<DismissCommerceBase>().at(0));
    const auto question = texts.find("Do you really want to dismiss the chamber?");
    ASSERT_NE(question, texts.end());
    // The tablet's bold question in the plain field's ink; the phone's white on the prompt's dark ground.
    EXPECT_EQ(question->second->formatAt(0).color, GameConfig::isPhone() ? 0xFFFFFFu : 0x000000u);
    EXPECT_EQ(question->second->formatAt(0).bold, !GameConfig::isPhone());
    EXPECT_EQ(question->second->formatAt(0).size, GameConfig::isPhone() ? 24 : 32) << "the tablet's at the field's own";
    EXPECT_GE(question->second->letterScale(), readableScale);
    player.sent();
    player.tap(player.all<DismissCommerceBase>().at(0)->okButton);
    player.wait(600ms);
    // The answer to the prompt: a string with its length 000f, fifteen bytes, then a zero, then a
    // string of two bytes. After it the chamber is asked for again, which brings the countdown.
    EXPECT_EQ(player.sent(), frames({{1414, "000f 636f6d6d657263654469736d697373 00000000 0002 6f6b"}, {6601, ""}}));
    // Of the five seconds some 600 ms have gone, so the clock reads four.
    EXPECT_TRUE(player.sees("00:00:04"));
    // Waits well past zero. A timer that went on asking every second after its end would leave
    // more than the one request.
    player.wait(6s);
    EXPECT_EQ(player.sent(), frames({{6610, ""}}));
}

TEST(TabletChamber, AnotherRoleFindsNothingOfTheFormerOne) {
    // The test sets up everything a former role can leave behind on the tablet: a running
    // dismissal countdown and a second tab with its members.
    Player player = enterGame("ipad");
    createChamber(player);
    player.tap("Dismiss");
    player.wait(600ms);
    ASSERT_EQ(player.all<DismissCommerceBase>().size(), 1u);
    player.tap(player.all<DismissCommerceBase>().at(0)->okButton);
    player.wait(600ms);
    ASSERT_EQ(player.all<CommerceTabs>().size(), 1u);
    player.tap(tabBar(player)->itemList().at(1));
    player.wait(600ms);
    player.sent();

    // Clearing the panels is what a change of role does to them. The server stops answering the
    // information request, so an answer cannot hide what a leftover timer would do.
    PanelManager::getInstance()->clearAllPanel();
    player.server().silence(MessageType::CG_SHOW_SELF_COMMERCE_INFO_PANEL);
    // Longer than the five seconds of the countdown: had its timer survived the clearing, it would
    // have asked by now.
    player.wait(6s);
    EXPECT_THAT(player.sent(), IsEmpty());
    // The new role's first answer builds the tabs from nothing, so the first one is selected and
    // asks once for its page. Neither the former member list nor the countdown may show.
    player.receive(gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL{{.name = "Other"}, 2});
    player.wait(600ms);
    EXPECT_EQ(tabBar(player)->currentSelectedIndex(), 0);
    EXPECT_FALSE(player.sees("Jordan"));
    EXPECT_FALSE(player.sees("Countdown:"));
    EXPECT_EQ(player.sent(), frames({{6610, ""}}));
}

TEST(TabletChamber, TheDismissalsCloseLeavesTheQuestionAndAsksForTheChamber) {
    Player player = enterGame("ipad");
    createChamber(player);
    player.tap("Dismiss");
    player.wait(600ms);
    player.sent();
    // The cross is not an answer: no 1414 goes out, and the chamber is asked for as after any
    // closing of this window.
    player.tap(player.all<DismissCommerceBase>().at(0)->closeBtn);
    player.wait(600ms);
    EXPECT_EQ(player.sent(), frames({{6601, ""}}));
}

TEST(TabletChamber, AnInformationAnswerLeavesAnotherTabShown) {
    Player player = enterGame("ipad");
    createChamber(player);
    player.tap(tabBar(player)->itemList().at(1));
    player.wait(600ms);
    // The tag, 2, is the one the tabs were built for, so they are not built again and the
    // selection stays on the members. The information is not drawn over them.
    player.receive(gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL{{.name = "Refilled"}, 2});
    EXPECT_TRUE(player.sees("Jordan"));
    EXPECT_FALSE(player.sees("Refilled"));
    EXPECT_EQ(tabBar(player)->currentSelectedIndex(), 1);
}

TEST(TabletChamber, AnAnswerForATabNeverOpenedIsDropped) {
    Player player = enterGame("ipad");
    createChamber(player);
    // The log tab has not been opened since the creation, so its answer finds no page to fill and
    // must not bring one up.
    player.receive(gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL{1, 1, {{Long(5), "Late", 1, 1, "now"}}, 2});
    EXPECT_FALSE(player.sees("Late"));
}

TEST(PhoneChamber, AnotherRoleGetsANewFaceWithoutTabs) {
    Player player = enterGame("android");
    createChamber(player);
    // Kept for comparing addresses; it is not used to reach the face after the clearing.
    const CommerceFace* former = player.all<CommerceFace>().at(0);
    FaceManager::getInstance()->clearAllFace();
    // The tag 0 stands for a role without a chamber, so the new face must come up with an empty
    // tab bar instead of the former role's five.
    player.receive(gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL{{.name = "Other"}, 0});
    player.wait(600ms);
    const auto face = ScreenProbe::face<CommerceFace>(FaceType::FACE_COMMERCE);
    EXPECT_NE(face.get(), former);
    EXPECT_THAT(face->container->tabs->labelArr(), IsEmpty());
}

TEST(PhoneChamber, TheFormerRolesFaceAsksNothing) {
    Player player = enterGame("android");
    createChamber(player);
    player.tap(tabBar(player)->itemList().at(2));
    player.wait(600ms);
    player.sent();
    // Still shown until another face comes, the former one hears no answer: a new tag would have it ask for tab 0.
    FaceManager::getInstance()->clearAllFace();
    // The answer carries the tag 1 where the tabs stand for another, which on a listening face
    // would rebuild them and send a request.
    player.receive(gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL{1, 1, {{.name = "Late"}}, 1});
    player.wait(600ms);
    EXPECT_THAT(player.sent(), IsEmpty());
    EXPECT_FALSE(player.sees("Late"));
}

TEST(PhoneChamber, AnEmptyMemberListIsTakenAsItComes) {
    Player player = enterGame("android");
    createChamber(player);
    // No pages and no members. The handler below refers to this object instead of copying it, so
    // it has to live as long as the handler can be called.
    const gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL empty{0, 0, {}, 2};
    player.server().replace(MessageType::CG_SHOW_SELF_COMMERCE_MEMBER_PANEL, [&] { player.server().push(empty); });
    player.tap(tabBar(player)->itemList().at(1));
    player.wait(600ms);
    // The same answer comes a second time without a request. A list that took an empty page for a
    // missing one would ask again on each, so one request in all shows that it does not.
    player.receive(empty);
    player.wait(600ms);
    EXPECT_EQ(player.sent(), frames({{6614, "00000000"}}));
}

TEST(PhoneChamber, AStaleMemberPageAsksForThePageInView) {
    Player player = enterGame("android");
    createChamber(player);
    player.tap(tabBar(player)->itemList().at(1));
    player.wait(600ms);
    player.sent();
    // Page 2 of 2 arrives while the first page is in view. It is not drawn; instead the page in
    // view is asked for again, and that is page 0 in the request's count.
    player.receive(gc::GC_SHOW_SELF_COMMERCE_MEMBER_PANEL{2, 2, {{.name = "Stale"}}, 2});
    EXPECT_FALSE(player.sees("Stale"));
    EXPECT_EQ(player.sent(), frames({{6614, "00000000"}}));
}

TEST(PhoneChamber, AHugePageCountMakesOnlyThePagesNearby) {
    Player player = enterGame("android");
    openChamber(player);
    // A count of a million with one row sent. Making a page object for each would exhaust time and
    // memory, so the strip must know the count and still build little.
    player.receive(gc::GC_OPEN_COMMERCE_PANEL{1, 1'000'000, 1, {{.uuid = Long(1), .name = "Only"}}, {}});
    player.wait(300ms);
    EXPECT_TRUE(player.sees("Only"));
    EXPECT_EQ(player.all<ViewScrollHolder>().at(0)->pageCount(), 1'000'000);
    // A loose bound on the sprites of the whole screen: far above what a few pages need and far
    // below a million.
    EXPECT_LT(player.all<Sprite>().size(), 2000u);
}

/// The first row of the kind that shows on the page in view of the strip.
template <class Row>
Row* rowInView(Player& player, const ViewScrollHolder* pages) {
    // The page can be null when the strip has not made it, so it is tested before it is searched.
    // Rows of neighbouring pages exist too, which is why a visible row is not enough.
    const auto page = pages->page<Sprite>(pages->currentIndex());
    for (Row* row : player.all<Row>())
        if (row->visible() && page && page->contains(row)) return row;
    // The failure is recorded without an exception, and the null that follows has to be handled by
    // the caller.
    ADD_FAILURE() << "no row on page " << pages->currentIndex();
    return nullptr;
}

/// The middle of the first button that shows on the row.
Point buttonIn(const Sprite* row) {
    // Accepts a null row, so the result of rowInView can be passed on as it is. Both a missing row
    // and a row without a visible button end in the failure below, with the point (0, 0).
    if (row)
        for (const Node* child : row->children())
            if (dynamic_cast<const Button*>(child) && child->visible()) return child->stageBounds().center();
    ADD_FAILURE() << "a row without a button";
    return {};
}

/// Swipes the strip of the screen across its rows of the kind, and from their controls where `control` is given.
template <class Row>
void expectRowsTurn(Player& player, const char* name, const Node* screen, double threshold,
                    std::type_identity_t<std::function<Point(const Row*)>> control = {}) {
    // Wrapping the type of control in type_identity keeps it out of template deduction, so a
    // caller names Row alone and can pass a plain lambda. Left out, control is an empty function
    // and the swipes start on the rows' ground alone.
    ViewScrollHolder* pages = swipedPagesOf(player, screen);
    ASSERT_TRUE(pages) << name;
    expectDotsInSight(pages, name);
    // The page and the starting point are given as functions and not as values, because each swipe
    // changes the page and with it the row that lies under the finger.
    SwipedList list{.name = name,
                    .page = [pages] { return pages->currentIndex(); },
                    .pages = pages->pageCount(),
                    .threshold = threshold,
                    .ground =
                        [&player, pages] {
                            const Row* row = rowInView<Row>(player, pages);
                            return row ? groundOf(row) : Point{};
                        }};
    // The control is looked up on the page then in view, for the same reason, and stays unset for
    // lists whose rows have none.
    if (control) list.control = [&player, pages, control] { return control(rowInView<Row>(player, pages)); };
    expectSwipesTurnPages(player, list);
}

/// Every list of the phone's chamber turns by a swipe across its rows, also from a row's button or link, in a loop,
/// and not by a short one; a swipe neither taps a button nor opens a menu, and asks only for the pages turned to.
TEST(PhoneChamber, ItsListsTurnBySwipesAcrossTheirRows) {
    Player player = enterGame("android");
    // Passes over an empty record: a list may have its pages already, but what it does ask for has
    // to be its own page request. No menu may have opened on the way.
    const auto onlyAsked = [&](const char* name, int pageRequest) {
        for (const int id : player.sentIds()) EXPECT_EQ(id, pageRequest) << name;
        EXPECT_FALSE(player.sees("Expel")) << name;
        EXPECT_FALSE(player.sees(tr(266))) << name;  // Set as Private Chat
    };
    openChamber(player);
    // The figure is the distance at which this list turns; the lists below have their own, from 70
    // to 177.
    expectRowsTurn<CommerceItem>(player, "the chamber list", list(player), 170,
                                 [](const CommerceItem* row) { return buttonIn(row); });
    onlyAsked("the chamber list", 6602);

    player.tap("View");
    player.wait(600ms);
    player.tap("Members");
    player.wait(600ms);
    // Opening the two windows sent frames of its own, which would fail the check for page
    // requests.
    player.sent();
    // These rows get no control of their own to swipe from, so the ground between their texts is
    // used alone.
    expectRowsTurn<OtherMemberItem>(player, "another chamber's members",
                                    player.all<CheckOtherCommerceMembersBase>().at(0), 140);
    onlyAsked("another chamber's members", 6608);
    player.tap(player.all<BasePanel>().at(0)->closeBtn);
    player.wait(600ms);

    createFromTheList(player);
    // One pointer serves for all the tabs below, as changing tabs keeps the container and swaps
    // what it shows.
    CommerceTabs* tabs = player.all<CommerceTabs>().at(0);
    // Clears the tab's own first request as well, so that what remains after the swipes was asked
    // for by turning pages.
    const auto open = [&](std::size_t tab) {
        player.tap(tabBar(player)->itemList().at(tab));
        player.wait(600ms);
        player.sent();
    };
    open(1);
    expectRowsTurn<CommerceMemberItem>(player, "the members", tabs->members.get(), 70);
    onlyAsked("the members", 6614);
    open(2);
    // The swipe starts on a link: it must turn the page without opening the player's menu, which
    // onlyAsked looks for by its words.
    expectRowsTurn<DialyItem>(player, "the log", tabs->log.get(), 177, [](const DialyItem* row) {
        // On the member's name, which links to the player's menu.
        for (const Node* child : row->children())
            if (auto* name = dynamic_cast<const TextField*>(child); name && name->touchable())
                return name->localToGlobal(name->rangeBounds(0, 2).center());
        ADD_FAILURE() << "a line without its name";
        return Point{};
    });
    onlyAsked("the log", 6617);
    open(3);
    expectRowsTurn<ActivityItem>(player, "the activities", tabs->activities.get(), 177, [](const ActivityItem* item) {
        // On its icon, which shows what it is.
        for (const Node* child : item->children())
            if (dynamic_cast<const GameImage*>(child)) return child->stageBounds().center();
        ADD_FAILURE() << "an activity without its icon";
        return Point{};
    });
    // The activities come in one answer and have no page request. No message has the id -1, so
    // whatever is sent here counts as a failure.
    onlyAsked("the activities", -1);
    // A press on an activity's icon shows what it is, as one on the rest of it does.
    TipsPanel::getInstance()->hide();
    // The tooltip was hidden just before, so one found on the stage afterwards comes from this tap
    // and not from the swipes.
    for (const Node* child : rowInView<ActivityItem>(player, swipedPagesOf(player, tabs->activities.get()))->children())
        if (dynamic_cast<const GameImage*>(child)) player.tapAt(child->stageBounds().center());
    EXPECT_TRUE(TipsPanel::getInstance()->onStage()) << "the activity's tooltip";
    TipsPanel::getInstance()->hide();
    open(4);
    expectRowsTurn<AppliteItem>(player, "the applications", tabs->applications.get(), 177,
                                [](const AppliteItem* row) { return buttonIn(row); });
    onlyAsked("the applications", 6621);
}

/// Each list of the phone's chamber turns pages of its width through its window, and its rows and their buttons stay
/// within the window.
TEST(PhoneChamber, ItsListsTurnPagesOfTheirWidthsThroughTheirWindows) {
    Player player = enterGame("android");
    const auto expectSizes = [&](const char* name, const Node* screen, double pageWidth, Size window) {
        ViewScrollHolder* pages = swipedPagesOf(player, screen);
        ASSERT_TRUE(pages && pages->clipRect()) << name;
        // The width of a page is measured as the distance to its neighbour, so a list of one page
        // could not be checked.
        ASSERT_GE(pages->pageCount(), 2) << name;
        const auto here = pages->page(pages->currentIndex()), next = pages->page(pages->currentIndex() + 1);
        // Both corners are turned into the strip's own units before they are subtracted. The
        // result is the width as designed, whatever the scale of the stage.
        EXPECT_NEAR(pages->globalToLocal(next->localToGlobal()).x - pages->globalToLocal(here->localToGlobal()).x,
                    pageWidth, 0.01)
            << name;
        EXPECT_EQ(pages->clipRect()->size(), window) << name;
        // The clip rectangle is in the strip's units, while the buttons' bounds are in the
        // stage's, so the window is mapped to the stage first.
        const Rect seen = pages->worldMatrix().mapRect(*pages->clipRect());
        // Walks up the parents to tell whether a node belongs to the page in view. Buttons of the
        // next page lie right of the window by design and must not be counted as cut.
        const auto onPage = [&](const Node* node) {
            for (; node; node = node->parent())
                if (node == here.get()) return true;
            return false;
        };
        for (const Button* button : player.all<Button>())
            if (onPage(button) && button->visible())
                EXPECT_LE(button->stageBounds().right(), seen.right() + 0.01)
                    << name << ": " << button->label() << " is cut";
        expectDotsInSight(pages, name);
    };
    openChamber(player);
    // Here the pages are 520 wide in a window of 530, so 10 of the next page's space lie inside
    // the window; the tabs' lists below have pages as wide as their windows.
    expectSizes("the chamber list", list(player), 520, {530, 590});
    // The strip's second child is its bar of dots.
    EXPECT_EQ(swipedPagesOf(player, list(player))->children().at(1)->height(), 20) << "the dots' bar";
    player.tap("View");
    player.wait(600ms);
    player.tap("Members");
    player.wait(600ms);
    const Node* others = player.all<CheckOtherCommerceMembersBase>().at(0);
    expectSizes("another chamber's members", others, 430, {430, 300});
    EXPECT_EQ(swipedPagesOf(player, others)->children().at(1)->height(), 20) << "the dots' bar";
    player.tap(player.all<BasePanel>().at(0)->closeBtn);
    player.wait(600ms);

    createFromTheList(player);
    CommerceTabs* tabs = player.all<CommerceTabs>().at(0);
    // The screens are given as functions because a tab's page is looked up after the tab has been
    // opened. A lambda without captures converts to the plain function pointer.
    const struct {
        std::size_t tab;
        const char* name;
        const Node* (*screen)(const CommerceTabs&);
        Size window;
    } lists[] = {
        {1, "the members", [](const CommerceTabs& all) -> const Node* { return all.members.get(); }, {530, 680}},
        {2, "the log", [](const CommerceTabs& all) -> const Node* { return all.log.get(); }, {530, 650}},
        {3, "the activities", [](const CommerceTabs& all) -> const Node* { return all.activities.get(); }, {530, 440}},
        {4,
         "the applications",
         [](const CommerceTabs& all) -> const Node* { return all.applications.get(); },
         {530, 670}},
    };
    for (const auto& shown : lists) {
        player.tap(tabBar(player)->itemList().at(shown.tab));
        player.wait(600ms);
        expectSizes(shown.name, shown.screen(*tabs), 530, shown.window);
    }
}

/// The phone's four activities of a page lie above the bar of dots, which lies at the foot of their window of
/// 530 x 440, in either language.
class PhoneChamberActivities : public testing::TestWithParam<Language> {
protected:
    // The activities tab of a chamber made from the list, and its swiped pages.
    static const ViewScrollHolder* openActivities(Player& player) {
        // The tests below call this for the tab they need; the result is null-checked there and
        // not here.
        openChamber(player);
        createFromTheList(player);
        player.tap(tabBar(player)->itemList().at(3));
        player.wait(600ms);
        return swipedPagesOf(player, player.all<CommerceTabs>().at(0)->activities.get());
    }
};
INSTANTIATE_TEST_SUITE_P(, PhoneChamberActivities, testing::Values(Language::English, Language::Chinese));

TEST_P(PhoneChamberActivities, TheDotsLieClearOfTheFourthActivity) {
    Player player = enterGame("android", GetParam());
    const ViewScrollHolder* pages = openActivities(player);
    ASSERT_TRUE(pages && pages->clipRect());
    // Window and bar are both taken in stage units, the strip's second child being the bar.
    const Rect window = pages->worldMatrix().mapRect(*pages->clipRect()), bar = pages->children()[1]->stageBounds();
    EXPECT_NEAR(bar.bottom(), window.bottom(), 0.5) << "the bar at the window's foot";
    expectDotsInSight(pages, "the activities");
    int rows = 0;
    for (const ActivityItem* row : player.all<ActivityItem>()) {
        // The strip also holds rows of pages beside the window. A row belongs to the page in view
        // when its centre lies inside the window.
        if (!window.contains(row->stageBounds().center())) continue;
        ++rows;
        for (const TextField* field : player.all<TextField>()) {
            if (!row->contains(field) || field->text().empty()) continue;
            // The lower edge of the letters, not of the box: gutter and text height are in the
            // field's units, so they are scaled by the height a unit square has on the stage. At a
            // scale of 2, 30 units reach 60 below the field's top.
            const double inkBottom = field->stageBounds().y + (TextField::gutter + field->textHeight()) *
                                                                  field->worldMatrix().mapRect({0, 0, 1, 1}).height;
            EXPECT_LT(inkBottom, bar.y) << field->text() << " runs onto the dots";
        }
        EXPECT_LE(row->stageBounds().bottom(), bar.y + 0.5) << "a row over the dots";
    }
    // A full page has four, so the checks above have covered the last row, the one nearest to the
    // dots.
    EXPECT_EQ(rows, 4);
}

/// An empty list of activities makes no page on the phone: under the list's title nothing shows, not even a dot.
TEST_P(PhoneChamberActivities, AnEmptyListMakesNoPage) {
    Player player = enterGame("android", GetParam());
    const ViewScrollHolder* pages = openActivities(player);
    ASSERT_TRUE(pages);
    // The list is empty, but the other values stay sensible, so the page's heading can still be
    // drawn.
    player.receive(gc::GC_SHOW_SELF_COMMERCE_ACTIVITY_PANEL{{}, 3, 4, 10, 100, 90, 2});
    player.wait(100ms);
    bool shown = true;
    // A node shows only if it and its ancestors are all visible. Hiding the strip or any container
    // around it satisfies the test.
    for (const Node* node = pages; node; node = node->parent()) shown = shown && node->visible();
    EXPECT_FALSE(shown) << "a page of no activities, with its dot";
}

/// The activities tab's heading texts (the level, the experience message and the list's title) have no size of their
/// own on the phone: they stand at the plain field's 32, each whole in its line, clear of the bar and of the title's
/// separator; the level white for the dark pane, the message in its red.
TEST_P(PhoneChamberActivities, TheHeadingTextsStandAtThePlainSize) {
    Player player = enterGame("android", GetParam());
    openActivities(player);
    const Node* tab = player.all<CommerceTabs>().at(0)->activities.get();
    ASSERT_TRUE(tab);
    galleryShot(player.shotName("chamber-activities-heading"));
    const std::map<std::string, const TextField*> texts = plainTexts(tab);
    // The amount and the level are those the server's chamber stands at: level 5, with 4400 more
    // needed for level 6.
    const std::string message = StringUtil::format(tr("commerce_upLevel_prompt"), 4400, 6);
    const struct {
        std::string words;
        Color ink;
    } heading[] = {{tr("commerce_current_level"), 0xFFFFFF},
                   {Joins::level(5), 0xFFFFFF},
                   {message, 0xCC3300},
                   {tr("commerce_activity"), 0xFFF3D6}};
    for (const auto& [words, ink] : heading) {
        // Adds the words to each failure below, as the checks alone would not tell which of the
        // four texts was wrong.
        SCOPED_TRACE(words);
        const auto found = texts.find(words);
        ASSERT_NE(found, texts.end());
        const TextField* field = found->second;
        EXPECT_EQ(field->formatAt(0).size, 32);
        EXPECT_EQ(field->formatAt(0).color, ink);
        EXPECT_FALSE(field->formatAt(0).bold);
        EXPECT_FALSE(field->overflows());
        // The small allowance covers rounding when the scale lies right on the limit.
        EXPECT_GE(field->letterScale(), readableScale - 0.001);
    }
}

/// The phone's member rows, in either language: each row's last login stands 5 after the text of its prompt, and the
/// row takes a tap over 510 x 70 of its own.
class PhoneChamberMembers : public testing::TestWithParam<Language> {};
INSTANTIATE_TEST_SUITE_P(, PhoneChamberMembers, testing::Values(Language::English, Language::Chinese));

/// The phone's applicants, in either language: a row's two buttons stand on a second line under its texts, at (365, 35)
/// and (450, 35) of the row, apart from each other, their labels whole, the second within the pages' 530.
TEST_P(PhoneChamberMembers, AnApplicantsButtonsStandAtTheirPlacesApart) {
    Player player = enterGame("android", GetParam());
    openChamber(player);
    createFromTheList(player);
    player.tap(tabBar(player)->itemList().at(4));
    player.wait(600ms);
    const std::vector<AppliteItem*> rows = player.all<AppliteItem>();
    ASSERT_FALSE(rows.empty());
    const AppliteItem* row = rows.front();
    std::vector<const Button*> buttons;
    // The buttons are collected in child order, which puts the left one first, as the two
    // positions below confirm.
    for (const Node* child : row->children())
        if (const auto* button = dynamic_cast<const Button*>(child)) buttons.push_back(button);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->position(), (Point{365, 35}));
    EXPECT_EQ(buttons[1]->position(), (Point{450, 35}));
    EXPECT_LE(buttons[0]->stageBounds().right(), buttons[1]->stageBounds().x) << "the buttons overlap";
    // The pages' width of 530, measured from the row's own left edge and turned into stage units.
    const double window = row->localToGlobal({530, 0}).x;
    EXPECT_LE(buttons[1]->stageBounds().right(), window + 0.5) << "past the pages' window";
    for (const Button* button : buttons) {
        ASSERT_TRUE(button->getLabel());
        // A label may be shrunk to fit, but neither cut nor made smaller than what can still be
        // read.
        EXPECT_FALSE(button->getLabel()->overflows()) << button->label();
        EXPECT_GE(button->getLabel()->letterScale(), readableScale - 0.001) << button->label();
    }
}

TEST_P(PhoneChamberMembers, TheLoginFollowsItsPromptAndARowTakesATapOverItsOwnArea) {
    Player player = enterGame("android", GetParam());
    openChamber(player);
    createFromTheList(player);
    player.tap(tabBar(player)->itemList().at(1));
    player.wait(600ms);
    const std::vector<CommerceMemberItem*> rows = player.all<CommerceMemberItem>();
    ASSERT_GE(rows.size(), 2U);
    const std::string prompt = tr("login_in") + ":";
    for (const CommerceMemberItem* row : rows) {
        std::vector<const TextField*> fields;
        for (const Node* child : row->children())
            if (const auto* field = dynamic_cast<const TextField*>(child)) fields.push_back(field);
        // Finds the prompt among the row's texts; the field right after it is the login time. The
        // check that follows makes sure that there is such a next field before it is used.
        std::size_t at = 0;
        while (at < fields.size() && fields[at]->text() != prompt) ++at;
        ASSERT_LT(at + 1, fields.size()) << "no " << prompt;
        const TextField &login = *fields[at], &time = *fields[at + 1];
        // The place follows the width of the drawn prompt, so it differs by language: a prompt at
        // x 100 with 80 of text puts the time at 185.
        EXPECT_NEAR(time.x(), login.x() + login.textWidth() + 5, 0.01) << time.text();
        EXPECT_LE(time.x() + time.width(), 525.01) << time.text() << " passes the row";
    }

    // Two pairs of points on either side of the area's edges: 505 and 515 around the right edge at
    // 510, 68 and 72 around the lower edge at 70.
    const struct {
        Point inRow;
        bool opens;
    } taps[] = {{{505, 35}, true}, {{515, 35}, false}, {{200, 68}, true}, {{200, 72}, false}};
    for (const auto& tap : taps) {
        // Closes the menu left by the tap before. Without it a point that must not open the menu
        // would find the old one still there.
        player.tapAt({2, 2});
        player.tapAt(player.all<CommerceMemberItem>().at(1)->localToGlobal(tap.inRow));
        EXPECT_EQ(player.sees(player.server().text("Expel", "开除")), tap.opens) << tap.inRow.x << ", " << tap.inRow.y;
    }
}

/// Another chamber's windows, from a row's "View" and the window's "Members", in either language: the phone's
/// introduction runs on after its caption and wraps back under it in 430, the tablet's stands right of its caption in
/// 190; the tablet's member rows lie over lines 273 wide.
class OtherChamber : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, OtherChamber, bothTreesAndLanguages);

TEST_P(OtherChamber, ItsIntroductionAndMemberLinesStandWhereTheirWindowsGiveThem) {
    Player player = enterGame(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const bool phone = GameConfig::isPhone();
    openChamber(player);
    player.tap(player.server().text("View", "查看"));
    player.wait(600ms);
    const TextField *caption = nullptr, *intro = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        // Caption and introduction are told apart by their words: the caption by its exact text
        // with a colon, the introduction by its beginning, as the rest of it may change.
        if (field->text() == tr("commerce_introduction") + ":") caption = field;
        if (field->text().starts_with(player.server().text("Fair deals", "公平交易"))) intro = field;
    }
    ASSERT_TRUE(caption && intro);
    ASSERT_EQ(intro->parent(), caption->parent());
    // The right end of the caption's letters and not of its box, which can be wider than the text.
    const double captionEnd = caption->x() + TextField::gutter + caption->textWidth();
    const Rect first = intro->rangeBounds(0, 1);
    const struct {
        const char* what;
        double value, expected;
    } places[] = {
        {"width", intro->width(), phone ? 430.0 : 190.0},
        {"left", intro->x(), phone ? caption->x() : intro->x()},
        {"first line after the caption", std::max(0.0, captionEnd - (intro->x() + first.x)), 0},
    };
    for (const auto& place : places) EXPECT_NEAR(place.value, place.expected, 0.01) << place.what;
    if (phone) {
        ASSERT_GE(intro->numLines(), 2) << intro->text();
        // Steps on to the first character that lies lower than the first line, which is where the
        // second line begins.
        int next = 1;
        while (next < intro->length() && intro->rangeBounds(next, next + 1).y <= first.y) ++next;
        // The first line is indented past the caption and the second is not, so its first letter
        // stands at the gutter, the field's own left margin.
        EXPECT_NEAR(intro->rangeBounds(next, next + 1).x, TextField::gutter, 0.5)
            << "the second line, under the caption";
    } else {
        EXPECT_GE(intro->x(), captionEnd) << "right of its caption";
        ASSERT_EQ(player.all<CheckOtherCommerceBase>().size(), 1u);
        const BasePanel* window = player.all<CheckOtherCommerceBase>()[0];
        EXPECT_EQ(Size(window->bgWidth, window->bgHeight), Size(308, 321)) << "the chamber's frame";
    }

    player.tap(player.server().text("Members", "成员"));
    player.wait(600ms);
    if (!phone) {
        ASSERT_EQ(player.all<CheckOtherCommerceMembersBase>().size(), 1u);
        const BasePanel* window = player.all<CheckOtherCommerceMembersBase>()[0];
        EXPECT_EQ(Size(window->bgWidth, window->bgHeight), Size(308, 321)) << "the members' frame";
    }
    const std::vector<OtherMemberItem*> rows = player.all<OtherMemberItem>();
    ASSERT_FALSE(rows.empty());
    const Image* line = EmbedResource::getEmbedResource("webLine").get();
    // The line under a row is a tablet picture. On the phone a row holds no bitmap at all, and the
    // remaining checks are skipped for it.
    for (const OtherMemberItem* row : rows) {
        std::vector<const Bitmap*> lines;
        for (const Node* child : row->children())
            if (const auto* picture = dynamic_cast<const Bitmap*>(child)) lines.push_back(picture);
        if (phone) {
            EXPECT_THAT(lines, IsEmpty());
            continue;
        }
        // The count comes first, so a doubled line would be noticed and the index below is valid.
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0]->image(), line);
        EXPECT_NEAR(lines[0]->width(), 273, 0.01);
    }
}

/// The own chamber's notice: the phone's runs from its caption's left, 500 wide, its first line after the caption and
/// the next ones back under it; the tablet's stands right of its caption, 450 wide.
class OwnChamberNotice : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, OwnChamberNotice, bothTreesAndLanguages);

TEST_P(OwnChamberNotice, ItWrapsFromItsCaptionInItsTreesWidth) {
    Player player = enterGame(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const bool phone = GameConfig::isPhone();
    createChamber(player);
    // Long enough to need a second line in both languages, which the wrapping checks depend on.
    const std::string notice = player.server().text(
        "Donate every day before the weekly count closes, keep the shop open at night, and read "
        "this notice again on Monday for the new plan of the whole chamber.",
        "每天在每周统计结束之前捐献，晚上也要开店营业，星期一请再看一遍这份公告，那时会公布整个商会的新计划。");
    // Pushed with the tag the tabs already have, so the information tab is filled anew in place
    // instead of being built again.
    player.receive(gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL{{.name = "Acme", .noticeInfo = notice}, 2});
    player.wait(600ms);
    galleryShot(player.shotName("chamber-long-notice"));
    const TextField *caption = nullptr, *field = nullptr;
    for (const TextField* one : player.all<TextField>()) {
        // The phone writes its caption with a colon and the tablet without one, so the expected
        // words differ by tree.
        if (one->text() == tr("commerce_notice") + (phone ? ":" : "")) caption = one;
        if (one->text() == notice) field = one;
    }
    ASSERT_TRUE(caption && field);
    ASSERT_EQ(field->parent(), caption->parent());
    const double captionEnd = caption->x() + TextField::gutter + caption->textWidth();
    const Rect first = field->rangeBounds(0, 1);
    EXPECT_NEAR(field->width(), phone ? 500 : 450, 0.01);
    // The first letter's place inside the field is added to the field's own, since on the phone
    // the field starts at the caption's left and its first line is indented.
    EXPECT_GE(field->x() + first.x, captionEnd) << "the first line after the caption";
    ASSERT_GE(field->numLines(), 2) << notice;
    if (phone) {
        EXPECT_NEAR(field->x(), caption->x(), 0.01) << "from the caption's left";
        EXPECT_NEAR(field->x() + first.x, captionEnd + 5, 1) << "indented by the caption's width and 5";
        int next = 1;
        while (next < field->length() && field->rangeBounds(next, next + 1).y <= first.y) ++next;
        EXPECT_NEAR(field->rangeBounds(next, next + 1).x, TextField::gutter, 0.5)
            << "the second line, under the caption";
    } else {
        // On the tablet the whole field is moved instead of its first line: it starts 5 after the
        // caption's letters, and its later lines stay there too.
        EXPECT_NEAR(field->x(), caption->x() + caption->textWidth() + 5, 0.01) << "right of the caption";
    }
}

/// The own chamber's information tab gives its texts no size: the phone's stand at the plain field's 32, white for the
/// dark pane under the tab bar, the weekly line and the countdown in their red; the tablet's keep 14 (at 32 its rows,
/// 30 apart, run into each other). Long values stay whole in their boxes: the widest name of eight units beside the
/// countdown.
TEST_P(OwnChamberNotice, TheInformationTabsTextsStandAtThePlainSizeOnThePhone) {
    Player player = enterGame(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const bool phone = GameConfig::isPhone();
    createChamber(player);
    // Extreme values for each field at once: ten-digit numbers, a full-width name and a running
    // dismissal, so that every box holds about the longest text it can get.
    player.receive(gc::GC_SHOW_SELF_COMMERCE_INFO_PANEL{{.rank = 1234567890,
                                                         .name = player.server().text("WWWWWWWW", "港口贸易"),
                                                         .level = 99,
                                                         .curMemberNum = 9999,
                                                         .curMemberMax = 9999,
                                                         .curExp = 1234567890,
                                                         .curExpMax = 2000000000,
                                                         .isDismiss = 1,
                                                         .dismissRemainTime = 3600000,
                                                         .noticeInfo = "Donate every day!",
                                                         .curContrib = 1234567890},
                                                        2});
    // More than a second, so the countdown has left the full hour and its text begins with 00:, by
    // which the colour check below recognises it.
    player.wait(1100ms);
    galleryShot(player.shotName("chamber-info-long"));
    const std::vector<CommerceInfo*> tabs = player.all<CommerceInfo>();
    ASSERT_EQ(tabs.size(), 1u);
    const std::map<std::string, const TextField*> texts = plainTexts(tabs[0]);
    const std::string colon = phone ? ":" : "";
    const std::string countdown = tr("commerce_dismiss_time") + ":";
    const std::string weekly = StringUtil::format(tr("weekly_contribute"), 1234567890);
    // Each expected text has to be there in full. A value that had been shortened to fit would be
    // missing from the map.
    for (const std::string& words :
         {tr("commerce_name") + colon, player.server().text("WWWWWWWW", "港口贸易"), tr("commerce_level") + colon,
          tr("commerce_rank") + colon, std::string("1234567890"), tr("commerce_member_num") + colon,
          std::string("9999/9999"), tr("commerce_exp") + colon, tr("commerce_notice") + colon,
          std::string("Donate every day!"), weekly, countdown})
        EXPECT_TRUE(texts.contains(words)) << words;
    for (const auto& [words, field] : texts) {
        // Empty fields have no first character to ask for a format, and the bar's label has a look
        // of its own.
        if (words.empty() || words == "1234567890/2000000000") continue;  // the bar's own label
        SCOPED_TRACE(words);
        const TextFormat format = field->formatAt(0);
        EXPECT_EQ(format.size, phone ? 32 : 14);
        // Red belongs to the weekly line, the countdown's caption and its clock, and white to all
        // the others.
        EXPECT_EQ(format.color,
                  words == weekly || words == countdown || words.starts_with("00:") ? 0xCC3300u : 0xFFFFFFu);
        EXPECT_FALSE(format.bold);
        EXPECT_FALSE(field->overflows());
        EXPECT_GE(field->letterScale(), readableScale - 0.001);
    }
}

/// Long values in another chamber's window: a name of 20 letters reads whole or cut in its middle at 0.82 or more, and
/// a ten-digit experience and a five-digit rank stay whole and inside the window's picture.
TEST_P(OtherChamber, ItsLongValuesStayReadableInsideItsFrame) {
    Player player = enterGame(std::get<0>(GetParam()), std::get<1>(GetParam()));
    openChamber(player);
    player.tap(player.server().text("View", "查看"));
    player.wait(600ms);
    // Two names of twenty letters, wide figures and a five-digit rank; whatever is not named keeps
    // its default.
    SimpleCommerceInfoData info{.rank = 12345,
                                .name = "Abcdefghijklmnopqrst",
                                .level = 99,
                                .leaderName = "Zyxwvutsrqponmlkjihg",
                                .curMemberNum = 50,
                                .curExp = 1234567890,
                                .curExpMax = 2000000000};
    player.receive(gc::GC_SHOW_OTHER_COMMERCE_INFO_PANEL{info});
    player.wait(600ms);
    const Sprite* window = ScreenProbe::panel(PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE).get();
    ASSERT_TRUE(window);
    const auto* panel = dynamic_cast<const BasePanel*>(window);
    // The frame's size is a property of the panel class, so the window has to be one for the rest
    // to make sense.
    ASSERT_TRUE(panel);
    const Point origin = window->localToGlobal({0, 0});
    const Rect frame{origin.x, origin.y, panel->bgWidth, panel->bgHeight};
    ASSERT_FALSE(frame.empty());
    for (const TextField* field : player.all<TextField>()) {
        // Texts of the screen behind the window are left out, as are empty fields, which have
        // nothing to be cut.
        if (!window->contains(field) || field->text().empty()) continue;
        EXPECT_FALSE(field->overflows()) << field->text();
        EXPECT_GE(field->letterScale(), readableScale - 0.001) << field->text();
        // The right edge is the one that long values push against; half a unit is allowed for
        // rounding.
        EXPECT_LE(field->stageBounds().right(), frame.right() + 0.5) << field->text();
    }
    // The experience is looked for as a whole, so it may be scaled but not shortened.
    EXPECT_TRUE(player.sees("1234567890/2000000000"));
}

/// Another chamber's window gives its texts the window's size alone, 24 on the phone and 14 on the tablet: its
/// captions, values and introduction stand in the plain field's black on the window's own picture, with no dark ground
/// of their own.
TEST_P(OtherChamber, ItsTextsStandInTheWindowsSizeInThePlainInk) {
    Player player = enterGame(std::get<0>(GetParam()), std::get<1>(GetParam()));
    const bool phone = GameConfig::isPhone();
    openChamber(player);
    player.tap(player.server().text("View", "查看"));
    player.wait(600ms);
    const Sprite* window = ScreenProbe::panel(PanelType::PANEL_COMMERCE_CHECK_OTHER_COMMERCE).get();
    ASSERT_TRUE(window);
    galleryShot(player.shotName("chamber-other-plain"));
    const std::map<std::string, const TextField*> texts = plainTexts(window);
    const std::string colon = ":";
    const std::vector<std::string> captions{tr("commerce_name") + colon,         tr("commerce_level") + colon,
                                            tr("commerce_exp") + colon,          tr("member_num") + colon,
                                            tr("commerce_introduction") + colon, tr(5671) + colon,
                                            tr("commerce_rank") + colon};
    // A caption that is missing is reported by its words, and the loop below still runs for those
    // that were found.
    for (const std::string& caption : captions) EXPECT_TRUE(texts.contains(caption)) << caption;
    int values = 0;
    for (const auto& [words, field] : texts) {
        if (words.empty() || words == tr("commerce_check")) continue;  // the window's title
        SCOPED_TRACE(words);
        const TextFormat format = field->formatAt(0);
        EXPECT_EQ(format.size, phone ? 24 : 14);
        EXPECT_EQ(format.color, 0x000000u);
        EXPECT_FALSE(format.bold);
        EXPECT_TRUE(field->filters().empty());
        EXPECT_FALSE(field->overflows());
        EXPECT_GE(field->letterScale(), readableScale - 0.001);
        ++values;
    }
    // The map keeps equal texts once, so values that happen to read alike count as one. The seven
    // captions need at least six other texts beside them.
    EXPECT_GE(values, 13) << "seven captions and their values";
    // The phone's and the tablet's dark pictures are both looked for on either tree, so a window
    // that borrowed the other tree's ground would be caught too.
    for (const char* dark : {"blackRectBg", "webBlackRectBg"}) {
        const Image* picture = EmbedResource::getEmbedResource(dark).get();
        for (const NineSlice* slice : player.all<NineSlice>())
            EXPECT_FALSE(window->contains(slice) && slice->image() == picture) << dark << " under the texts";
    }
}

TEST(ChamberButtons, ASlotHoldsAButtonWhileItsFunctionIsAvailable) {
    Player player = enterGame("android");
    const auto owner = make<Sprite>();
    ButtonSlots slots;
    // The click names its owner and does nothing; the test looks at the buttons in the slots and
    // does not press them.
    const Button::Click click{owner.get(), [] {}};
    const CommerceFuncInfoData a{.title = "A"}, b{.title = "B"};
    CommerceFuncInfoData aUnavailable = a, bUnavailable = b;
    // A text in available, whatever it says, stands for a function that cannot be used yet; left
    // empty, the function gets its button.
    aUnavailable.available = bUnavailable.available = "later";

    // The slots grow to the number of functions. One that is not available keeps its slot empty,
    // so the functions after it do not move up.
    getBtnsArr({a, bUnavailable}, click, slots);
    ASSERT_EQ(slots.size(), 2u);
    ASSERT_TRUE(slots[0]);
    EXPECT_EQ(slots[0]->label(), "A");
    EXPECT_FALSE(slots[1]);

    // The same slots are filled again with the availability swapped: the first button has to go
    // and the second to come, with the index of its slot.
    getBtnsArr({aUnavailable, b}, click, slots);
    EXPECT_FALSE(slots[0]);
    ASSERT_TRUE(slots[1]);
    EXPECT_EQ(slots[1]->label(), "B");
    EXPECT_EQ(slots[1]->index, 1);

    // A shorter list drops the extra slot, and B moves to slot 0 and takes that index. A button
    // kept from before with index 1 would report the wrong function.
    getBtnsArr({b}, click, slots);
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0]->label(), "B");
    EXPECT_EQ(slots[0]->index, 0);

    // Two places are given and the rest are reached by the step from the last: place 3 is two
    // steps past place 1, so 120 + 2 * 95 = 310 with the same y.
    const ButtonPlaces places{{{25, 410}, {120, 410}}, {95, 0}};
    EXPECT_EQ(places[3], (Point{310, 410}));
}

/// A tablet's stage that is scaled to its screen, or centred in a window of another shape: the member menu and the
/// menu of a name in the log open at the finger.
class ChamberOnAScaledTablet : public testing::TestWithParam<Size> {};
// The first size has the tablet's own proportions, so the stage is scaled alone; the second is
// wider, so the stage also stands away from the window's left edge.
INSTANTIATE_TEST_SUITE_P(, ChamberOnAScaledTablet, testing::Values(Size{2048, 1536}, Size{960, 540}));

TEST_P(ChamberOnAScaledTablet, ItsMenusOpenAtTheFinger) {
    // The player is set up step by step here, as the device's size has to be given before the
    // launch.
    Player player("ipad");
    player.deviceSize = GetParam();
    player.launch();
    player.logIn();
    player.wait(1s);
    // Compares the menu's upper left corner with the pointer in stage units. A menu placed by
    // unscaled screen coordinates would miss by far more than the 3 allowed.
    const auto atFinger = [](const Node* menu) {
        const Point corner = menu->stageBounds().topLeft();
        EXPECT_LT((corner - Stage::instance()->pointerPosition()).length(), 3) << "at " << corner.x << ", " << corner.y;
    };
    createChamber(player);
    player.tap(tabBar(player)->itemList().at(1));
    player.wait(600ms);
    player.tap(player.all<CommerceMemberItem>().at(1));
    ASSERT_TRUE(player.sees("Expel"));
    atFinger(player.all<WebOperateList>().at(0));

    player.tap(tabBar(player)->itemList().at(2));
    player.wait(600ms);
    player.receive(gc::GC_SHOW_SELF_COMMERCE_LOG_PANEL{1, 2, {{Long(0x1F, 0x00000A), "Bo", 0, 5, "now"}}, 2});
    for (TextField* field : player.all<TextField>()) {
        // A tap on the first two letters of the name, which is a link and opens the player's menu
        // where the finger is.
        if (field->text() == "Bo") player.tapAt(field->localToGlobal(field->rangeBounds(0, 2).center()));
    }
    ASSERT_TRUE(player.sees(tr(266)));  // Set as Private Chat
    atFinger(OperateContiner::getInstance());
}

class ChamberGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, ChamberGallery, bothTreesAndLanguages);

TEST_P(ChamberGallery, Screens) {
    Player player = std::apply(enterGame, GetParam());
    // The wait stands before the picture, so callers can take a shot right after a tap without
    // waiting for the window themselves.
    const auto shot = [&](const std::string& name) {
        player.wait(600ms);
        galleryShot(player.shotName("chamber-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << name;
    };
    openChamber(player);
    shot("list");
    player.tap(player.server().text("View", "查看"));
    shot("other");
    player.tap(player.server().text("Members", "成员"));
    shot("other-members");
    if (!GameConfig::isPhone()) {
        EXPECT_NE(player.all<PageNav>().back()->pageField()->formatAt(0).color, 0xFFFFFFu) << "the number on the cream";
    }
    // The phone's list is under the window; the tablet's close asks for it.
    player.tap(player.all<BasePanel>().at(0)->closeBtn);
    player.wait(600ms);
    player.tap(player.server().text("Create", "创建商会"));
    // The dialog is reached without a wait in between, so it has to be there as soon as the tap
    // has been handled.
    player.fill(player.all<CreateCommerceBase>().at(0)->nameField, "Acme");
    shot("create");
    player.tap(player.all<CreateCommerceBase>().at(0)->okButton);
    shot("info");
    // Tab 0 was pictured just before under the name info, so the loop starts at 1.
    for (std::size_t tab = 1; tab <= 4; ++tab) {
        player.tap(tabBar(player)->itemList().at(tab));
        shot("tab" + std::to_string(tab));
        if (tab == 1) {
            player.tap(player.all<CommerceMemberItem>().at(1));
            shot("member-menu");
            // Closes the menu again, so that it does not lie over the picture of the next tab.
            player.tapAt({2, 2});
        }
        if (tab == 4 && GameConfig::isPhone()) {
            // The applicants' buttons end within the 530 of the pages' window.
            const double right = player.all<RowPager>().back()->localToGlobal({530, 0}).x;
            for (const AppliteItem* row : player.all<AppliteItem>()) {
                for (const Node* child : row->children()) {
                    // Rows on pages that are not in view have no business here with buttons of
                    // their own past the edge, so the limit is taken from the topmost pager's
                    // window.
                    if (dynamic_cast<const Button*>(child)) EXPECT_LE(child->stageBounds().right(), right + 0.5);
                }
            }
        }
    }
    // Notice and Dismiss are functions of the information tab, so the walk goes back to it first.
    player.tap(tabBar(player)->itemList().at(0));
    player.wait(600ms);
    player.tap(player.server().text("Notice", "修改公告"));
    shot("notice");
    player.tap(player.all<BasePanel>().at(0)->closeBtn);
    player.wait(600ms);
    player.tap(player.server().text("Dismiss", "解散商会"));
    shot("dismiss");
    // Confirming starts the countdown, which the last picture shows while it is still running.
    player.tap(player.all<DismissCommerceBase>().at(0)->okButton);
    shot("countdown");
}

}  // namespace
