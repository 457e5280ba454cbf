#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "app/Feature.h"
#include "components/Button.h"
#include "components/ButtonWithTips.h"
#include "components/DropDownMenu.h"
#include "components/GameImage.h"
#include "components/InputText.h"
#include "components/PageNav.h"
#include "components/ProgressBar.h"
#include "components/TapBar.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "model/FriendModelLocator.h"
#include "model/ModelWriter.h"
#include "model/PlayerDataLocator.h"
#include "net/message/c2s/FlowersCGMessage.h"
#include "net/message/c2s/RelationCGMessage.h"
#include "net/message/s2c/FlowersGCMessage.h"
#include "net/message/s2c/RelationGCMessage.h"
#include "net/message/s2c/SecretaryGCMessage.h"
#include "net/message/s2c/SortGCMessage.h"
#include "platform/Utf.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "support/ButtonLabels.h"
#include "support/Rig.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/ShownNames.h"
#include "support/game/SwipedPages.h"
#include "utils/FilterUtil.h"
#include "utils/ScaleBitmap.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/links/LinkManager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/menus/OperateContiner.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/menus/PlayerDetails.h"
#include "view/friends/AddFriendPanel.h"
#include "view/friends/FlowerItem.h"
#include "view/friends/FlowersPanel.h"
#include "view/friends/FlowersRecordsPanel.h"
#include "view/friends/FriendChatPanel.h"
#include "view/friends/FriendCheckPanel.h"
#include "view/friends/FriendItem.h"
#include "view/friends/FriendListPanel.h"
#include "view/friends/FriendPanel.h"
#include "view/friends/RankMainPanel.h"
#include "view/friends/RankRow.h"
#include "view/friends/RecordsItem.h"
#include "view/friends/WebCheckInfoBar.h"
#include "view/friends/WebFriendCheckInfo.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The stand-in's players.
const Long ann(0, 2101), bo(0, 2102), cy(0, 2103), dee(0, 2104), eve(0, 2105);

PanelManager& panels() { return *PanelManager::getInstance(); }
FriendModelLocator& model() { return *FriendModelLocator::edit(ModelWriter()); }

std::string hexOf(Long id) { return fmt::format("{:08X} {:08X}", id.high, id.low); }
std::string utf(const std::string& text) {
    std::string hex = fmt::format("{:04X}", text.size());
    for (const unsigned char c : text) hex += fmt::format("{:02X}", c);
    return hex;
}

Ref<RelationInfoData> relation(Long id, std::string name, bool online, s32 type = 1) {
    const auto made = make<RelationInfoData>();
    made->charId = id;
    made->charName = std::move(name);
    made->isOnline = online ? FriendModelLocator::online : FriendModelLocator::offline;
    made->relationType = type;
    return made;
}

FriendPanelBase* window() { return ScreenProbe::panel<FriendPanelBase>(PanelType::PANEL_FRIEND).get(); }

std::vector<std::string> shownNames() {
    std::vector<std::string> names;
    for (const RelationInfoData* record : window()->list()->shownRecords()) names.push_back(record->charName);
    return names;
}

FriendItem* rowOf(Player& player, const std::string& name) {
    for (FriendItem* row : player.all<FriendItem>()) {
        if (row->record() && row->record()->charName == name) return row;
    }
    return nullptr;
}

/// Through the HUD button; the greeting that waits from the start opens Ann's chat, which is left for the list.
void openFriends(Player& player) {
    tapFunction(player, MainFuncButtonType::FRIEND);
    player.wait(300ms);
    if (window()->chat() && window()->chat()->visible()) {
        player.tap(player.named("closeChat"));
        player.wait(700ms);
    }
    player.sent();
}

/// The inspection window of a friend, by the "Info" of the friend's row.
FriendCheckBase* inspect(Player& player, const std::string& name) {
    player.tap(rowOf(player, name));
    player.tap("Info");
    player.wait(300ms);
    return ScreenProbe::panel<FriendCheckBase>(PanelType::PANEL_FRIEND_CHECK).get();
}

/// The phone's flower log, by its button in the friends window.
FlowersRecordsPanel* openPhoneFlowerLog(Player& player) {
    player.tap(player.named("flowerLog"));
    player.wait(300ms);
    return dynamic_cast<FlowersRecordsPanel*>(
        ScreenProbe::panel<FlowersRecordsBase>(PanelType::PANEL_FLOWER_RECORDS).get());
}

/// From the chat too, which on the phone stands in the list's place.
void closeWindow(Player& player) {
    if (!player.named("closeFriends")) {
        player.tap(player.named("closeChat"));
        player.wait(700ms);
    }
    player.tap(player.named("closeFriends"));
    player.wait(300ms);
}

/// From a row's menu.
void openChatWith(Player& player, const std::string& name) {
    player.tap(rowOf(player, name));
    player.tap("Chat");
    player.wait(700ms);
}

/// To the next page.
void swipeOn(Player& player, const Node* strip) {
    const Rect area = strip->stageBounds();
    const double y = area.y + area.height * 0.8;  // below the rows, which take their own touches
    player.swipe({area.right() - 20, y}, {area.x + 20, y});
    player.wait(800ms);
}

/// Back to the friends window from whatever window the last step opened.
void leaveFor(Player& player) {
    if (window()->inShow()) return;
    if (const BasePanel* shown = ScreenProbe::panelToRead(panels().currentShowPanelType()); shown && shown->inShow()) {
        player.tap(shown->closeBtn);
        player.wait(300ms);
    }
    if (!window()->inShow()) openFriends(player);
}

class Friends : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, Friends, bothTrees);

TEST_P(Friends, TheListPutsOnlinePlayersFirstAndFollowsTheNotices) {
    openFriends(player);
    EXPECT_THAT(shownNames(), ElementsAre("Ann", "Bo", "Cy", "Dee-Dee"));
    player.receive(gc::GC_RELATION_PLAYER_LOGIN{relation(dee, "Dee-Dee", true)});
    player.receive(gc::GC_RELATION_PLAYER_LOGIN{relation(ann, "Ann", true)});  // online already: stays
    player.receive(gc::GC_RELATION_PLAYER_LOGOUT{bo, 1});
    EXPECT_THAT(shownNames(), ElementsAre("Ann", "Dee-Dee", "Cy", "Bo"));
    player.receive(gc::GC_ADD_RELATION{relation(Long(0, 7), "Gus", true)});
    player.receive(gc::GC_ADD_RELATION{relation(ann, "Ann again", true, 2)});  // listed already: ignored
    player.receive(gc::GC_REMOVE_RELATION{1, cy});
    player.receive(gc::GC_REMOVE_RELATION{1, Long(0, 99)});
    EXPECT_THAT(shownNames(), ElementsAre("Ann", "Dee-Dee", "Gus", "Bo"));
    // A list that comes after the window was made files its new players.
    player.receive(gc::GC_RELATION_LIST{{relation(Long(0, 8), "Hal", false), relation(ann, "Ann", true)}});
    EXPECT_THAT(shownNames(), ElementsAre("Ann", "Dee-Dee", "Gus", "Bo", "Hal"));
    // A notice for the tab not shown waits for it.
    player.tap("Blacklist");
    player.receive(gc::GC_RELATION_PLAYER_LOGOUT{eve, 2});
    EXPECT_THAT(shownNames(), ElementsAre("Fox", "Eve"));
    EXPECT_FALSE(window()->list()->selected());
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

TEST_P(Friends, WithoutFriendsTheListAsksToAddSome) {
    openFriends(player);
    for (const Long id : {ann, bo, cy, dee}) player.receive(gc::GC_REMOVE_RELATION{1, id});
    const std::string hint = GameConfig::isPhone() ? "No friend now!" : "You have no friend yet.";
    EXPECT_TRUE(player.sees(hint));
    int notes = 0;
    for (const TextField* field : player.all<TextField>()) {  // from the left, as a text field stands, and whole
        if (field->text().find(hint) == std::string::npos) continue;
        ++notes;
        EXPECT_EQ(field->defaultFormat().align, Align::Left);
        EXPECT_FALSE(field->overflows());
    }
    EXPECT_EQ(notes, 1);
    player.tap("Blacklist");
    EXPECT_FALSE(player.sees(hint));
    EXPECT_THAT(shownNames(), ElementsAre("Eve", "Fox"));
}

TEST_P(Friends, ARowsMenuAsksTheServer) {
    struct Case {
        const char* tab;
        const char* row;
        Long id;
        const char* entry;
        int message;
    };
    const Case cases[] = {
        {"Friend", "Bo", bo, "Info", 5219},
        {"Friend", "Bo", bo, "Flower", 8601},
        {"Friend", "Cy", cy, "Delete from list", 5213},
        {"Blacklist", "Fox", Long(0, 2106), "Delete from list", 5214},
    };
    openFriends(player);
    for (const Case& one : cases) {
        player.wait(300ms);
        leaveFor(player);
        player.tap(one.tab);
        player.tap(rowOf(player, one.row));
        EXPECT_EQ(window()->list()->selected().has_value(), true);
        player.tap(one.entry);
        player.wait(300ms);
        const auto sent = player.sent();
        ASSERT_FALSE(sent.empty()) << one.entry;
        EXPECT_EQ(sent.front(), frames({{one.message, hexOf(one.id)}}).front()) << one.entry;
    }
    player.wait(300ms);
    leaveFor(player);
    player.tap("Friend");
    player.tap(rowOf(player, "Ann"));
    player.tap("Blacklist");
    EXPECT_EQ(player.sent(), frames({{5226, utf("Ann")}}));
}

TEST_P(Friends, TheAddFriendPromptSendsTheNameAndKeepsIt) {
    openFriends(player);
    player.tap(player.named("addFriend"));
    const auto prompt = ScreenProbe::prompt<AddFriendBase>(PanelType::PANEL_FRIEND_ADD);
    ASSERT_TRUE(prompt && prompt->inShow());
    player.tap(prompt->okButton);
    EXPECT_THAT(player.sent(), IsEmpty());
    EXPECT_TRUE(prompt->inShow());
    player.fill(prompt->field(), "  Zed");
    player.tap(prompt->okButton);
    EXPECT_EQ(player.sent(), frames({{5211, utf("  Zed")}}));
    EXPECT_FALSE(prompt->inShow());
    player.wait(300ms);
    EXPECT_TRUE(rowOf(player, "  Zed"));  // the stand-in befriends at once
    player.tap(player.named("addFriend"));
    EXPECT_EQ(prompt->field()->text(), "  Zed");
}

/// The prompt's "Add Friend" is the prompt's own window title: white, bold, centred, at the tree's title size and with
/// its edge, and its letters stand clear of the message under it.
TEST_P(Friends, TheAddFriendPromptsTitleIsTheWindowsOwnAboveItsMessage) {
    openFriends(player);
    player.tap(player.named("addFriend"));
    const auto prompt = ScreenProbe::prompt<AddFriendBase>(PanelType::PANEL_FRIEND_ADD);
    ASSERT_TRUE(prompt && prompt->inShow());
    const TextField *title = nullptr, *message = nullptr;
    for (const TextField* field : player.all<TextField>())
        if (prompt->contains(field) && !dynamic_cast<const Button*>(field->parent())) {
            if (field->text() == tr(320)) title = field;    // Add Friend
            if (field->text() == tr(234)) message = field;  // Enter the name to add
        }
    ASSERT_TRUE(title && message);
    const TextFormat format = title->formatAt(0);
    EXPECT_EQ(format.color, 0xFFFFFFu);
    EXPECT_TRUE(format.bold);
    EXPECT_EQ(format.size, GameConfig::isPhone() ? 40 : 22);
    EXPECT_EQ(title->defaultFormat().align, Align::Center);
    EXPECT_FALSE(title->filters().empty()) << "the title's edge";
    const auto letters = [](const TextField* field) {
        return field->worldMatrix().mapRect(field->rangeBounds(0, field->length()));
    };
    EXPECT_FALSE(letters(title).intersects(letters(message)));
    // The message stands from the left, from the name field's left under it, whole.
    EXPECT_EQ(message->defaultFormat().align, Align::Left);
    EXPECT_FALSE(message->overflows());
    EXPECT_NEAR(letters(message).x, prompt->field()->stageBounds().x, 8 * message->scaleX());
}

/// The list's and the chat's titles head them as a window's own title heads it: white, bold, centred, edged, at the
/// window title's size, clear of the close button.
TEST_P(Friends, TheViewsTitlesStandAsAWindowsTitle) {
    const bool phone = GameConfig::isPhone();
    const auto expectTitle = [&](const Sprite* view, const std::string& text) {
        ASSERT_TRUE(view && view->visible()) << text;
        const TextField* title = nullptr;
        for (const TextField* field : player.all<TextField>())
            if (field->parent() == view && field->text() == text) title = field;
        ASSERT_TRUE(title) << text;
        const TextFormat format = title->formatAt(0);
        EXPECT_EQ(format.color, 0xFFFFFFu) << text;
        EXPECT_TRUE(format.bold) << text;
        EXPECT_EQ(format.size, phone ? 40 : 22) << text;
        EXPECT_EQ(title->defaultFormat().align, Align::Center) << text;
        EXPECT_EQ(title->filters(), FilterUtil::getPureEdgeFilter()) << text;
        EXPECT_FALSE(title->overflows()) << text;
        const Rect letters = title->worldMatrix().mapRect(title->rangeBounds(0, title->length()));
        EXPECT_NEAR(letters.center().x, view->stageBounds().center().x, 2 * view->scaleX()) << text;
        for (const Button* button : player.all<Button>())
            if (button->parent() == view && button->label().empty() && button->stageBounds().y < letters.bottom())
                EXPECT_FALSE(button->stageBounds().intersects(letters)) << text << " under the close button";
    };
    openFriends(player);
    expectTitle(window()->list(), tr(phone ? 105 : 480));  // Friend List, Friend
    openChatWith(player, "Ann");
    expectTitle(window()->chat(), tr("talk_with_others"));  // Talk
}

/// The tablet's "Add Friend" reads whole at its size, in both languages, within the window.
class FriendsOnTheTablet : public testing::TestWithParam<Language> {};
INSTANTIATE_TEST_SUITE_P(, FriendsOnTheTablet, testing::Values(Language::English, Language::Chinese));

TEST_P(FriendsOnTheTablet, TheAddFriendButtonReadsWhole) {
    Player player = enterGame("ipad", GetParam());
    openFriends(player);
    const auto* button = dynamic_cast<Button*>(player.named("addFriend"));
    ASSERT_TRUE(button && button->getLabel());
    EXPECT_EQ(button->getLabel()->text(), tr(320));  // Add Friend
    EXPECT_THAT(unreadableOrCutName(player, tr(320)), IsEmpty());
    const Rect face = button->skin()->stageBounds(), frame = window()->stageBounds();
    EXPECT_TRUE(frame.intersected(face) == face) << "within the window";
}

TEST(FriendNames, AreCutToTwentyUnitsWhenTheFieldIsLeft) {
    Player player = enterGame("android");
    openFriends(player);
    player.tap(player.named("addFriend"));
    const auto prompt = ScreenProbe::prompt<AddFriendBase>(PanelType::PANEL_FRIEND_ADD);
    const std::string ten = "一二三四五六七八九十";
    const struct {
        std::string typed, kept;
    } cases[] = {{ten, ten}, {ten + "壹", ten}, {"abc" + std::string("一二三四五六七八九"), "abc一二三四五六七八"}};
    for (const auto& one : cases) {
        prompt->field()->maxChars = 0;  // the field's own limit counts characters; the cut counts units
        player.fill(prompt->field(), one.typed);
        player.tap(prompt->cancelButton);
        EXPECT_EQ(prompt->field()->text(), one.kept) << one.typed;
        player.tap(player.named("addFriend"));
    }
}

TEST_P(Friends, AChatSendsALineAndShowsItWhenItComesBack) {
    openFriends(player);
    openChatWith(player, "Ann");
    FriendChatBase* chat = window()->chat();
    ASSERT_TRUE(chat && chat->visible());
    EXPECT_EQ(chat->partner().charId, ann);
    player.fill(chat->input(), "hello <b>there</b>");
    player.tap(player.named("friendChatSend"));
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{5220, hexOf(ann) + " " + utf("hello <b>there</b>")}}));
    // Back with the zero id, under the partner shown; then Bo's answer, which goes under Bo.
    EXPECT_TRUE(player.sees("hello <b>there</b>"));
    EXPECT_FALSE(player.sees("Are you there?"));
    const auto& lines = model().getMsgById(ann);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().own);
    EXPECT_EQ(model().getMsgById(bo).size(), 1u);
    EXPECT_THAT(model().friendArr(), IsEmpty());
    // An empty line and a lone carriage return send nothing.
    for (const char* blank : {"", "\r"}) {
        chat->input()->setText(blank);
        chat->clickSend();
    }
    EXPECT_THAT(player.sent(), IsEmpty());
    chat->input()->setText("");
    player.tap(player.named("closeChat"));
    player.wait(700ms);
    openChatWith(player, "Bo");
    EXPECT_TRUE(player.sees("Are you there?"));
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
}

/// The chat's four buttons ask the server about the partner; the player's details lead back to the friends window.
TEST_P(Friends, TheChatsButtonsAskAboutThePartner) {
    openFriends(player);
    openChatWith(player, "Ann");
    FriendChatBase* chat = window()->chat();
    ASSERT_TRUE(chat && chat->visible());
    const auto button = [&](const std::string& label) -> ButtonWithTips* {
        for (ButtonWithTips* one : player.all<ButtonWithTips>()) {
            std::string shown = one->label();  // a label of two letters is spread by blanks
            std::erase(shown, ' ');
            if (one->parent() == chat && shown == label) return one;
        }
        return nullptr;
    };
    const struct {
        const char* label;
        int message;
        std::string body;
    } cases[] = {
        {"Befriend", 5211, utf("Ann")},
        {"PK", 5218, hexOf(ann)},
        {"Blacklist", 5226, utf("Ann")},
        {"Info", 5219, hexOf(ann)},
    };
    player.sent();
    for (const auto& one : cases) {
        ButtonWithTips* shortcut = button(one.label);
        ASSERT_TRUE(shortcut) << one.label;
        expectTheButtonsOwnLabel(*shortcut);
        player.tap(shortcut);
        player.wait(300ms);
        std::vector<Frame> wanted = frames({{one.message, one.body}});
        // The details' answer opens the inspection, whose tablet shows the first secretary and asks for her title.
        if (one.message == 5219 && !GameConfig::isPhone())
            wanted.push_back(frames({{2417, hexOf(ann) + " " + hexOf(Long(0, 9000))}}).front());
        EXPECT_EQ(player.sent(), wanted) << one.label;
    }
    const BasePanel* details = ScreenProbe::panelToRead(PanelType::PANEL_FRIEND_CHECK);
    ASSERT_TRUE(details && details->inShow());
    player.tap(details->closeBtn);
    player.wait(300ms);
    EXPECT_TRUE(window()->inShow());
}

TEST_P(Friends, LinesWhileTheWindowIsClosedGlowAndOpenTheirChatsInTurn) {
    EXPECT_THAT(model().friendArr(), ElementsAre(ann));  // the stand-in's greeting
    openFriends(player);
    player.receive(gc::GC_FRIEND_CHAT{dee, "while open", "Dee-Dee", 12});
    EXPECT_THAT(model().friendArr(), IsEmpty());
    closeWindow(player);
    for (const Long sender : {cy, cy, cy, Long(0, 31)}) {
        player.receive(gc::GC_FRIEND_CHAT{sender, "psst", sender == cy ? "Cy" : "Stranger", 3});
    }
    player.receive(gc::GC_FRIEND_CHAT{Long(), "my own", "Alex", 30});  // the zero id waits for nobody
    EXPECT_THAT(model().friendArr(), ElementsAre(cy, Long(0, 31)));
    const Node* button = functionButton(MainFuncButtonType::FRIEND);
    ASSERT_TRUE(button);
    const std::pair<Long, bool> turns[] = {{cy, true}, {Long(0, 31), false}};
    for (const auto& [partner, glows] : turns) {
        tapFunction(player, MainFuncButtonType::FRIEND);
        player.wait(700ms);
        ASSERT_TRUE(window()->chat());
        EXPECT_EQ(window()->chat()->partner().charId, partner);
        EXPECT_EQ(!button->filters().empty(), glows);
        closeWindow(player);
    }
}

TEST_P(Friends, AnotherRoleListsOnlyItsOwnFriends) {
    openFriends(player);
    openChatWith(player, "Ann");
    closeWindow(player);
    // As every entry into the world does: the same role keeps its friends, another forgets them.
    panels().clearAllPanel();
    Feature::forgetRole(false);
    EXPECT_THAT(shownNames(), ElementsAre("Ann", "Bo", "Cy", "Dee-Dee"));
    Feature::forgetRole(true);
    player.receive(gc::GC_RELATION_LIST{{relation(Long(0, 50), "Ivy", true)}});
    openFriends(player);
    EXPECT_THAT(shownNames(), ElementsAre("Ivy"));
    EXPECT_FALSE(window()->chat()->visible());
    EXPECT_TRUE(window()->list()->visible());
    EXPECT_EQ(window()->chat()->partner().charId, ann);  // until the next chat is opened
    openChatWith(player, "Ivy");
    EXPECT_FALSE(player.sees("Welcome back! Coffee later?"));
}

TEST_P(Friends, LinesFiledBeforeTheChatExistsShowAsTheyCame) {
    player.receive(gc::GC_FRIEND_CHAT_TIME{"<u>9:15</u>", ""});
    player.receive(gc::GC_FRIEND_CHAT{cy, "<font color='#ff0000'>red</font>", "<b>Cy</b>", 35});
    for (int line = 0; line < 10000; ++line) model().saveMsgById(dee, {std::to_string(line), "Dee-Dee"}, "Dee-Dee", 12);
    openFriends(player);
    openChatWith(player, "Cy");
    EXPECT_TRUE(player.sees("<font color='#ff0000'>red</font>"));
    EXPECT_TRUE(player.sees("<b>Cy</b>:    <u>9:15</u>"));
    // Ten thousand lines: the newest shows, and only the rows near it are made.
    player.tap(player.named("closeChat"));
    player.wait(700ms);
    player.receive(gc::GC_FRIEND_CHAT{dee, "the newest", "Dee-Dee", 12});
    openChatWith(player, "Dee-Dee");
    EXPECT_EQ(model().getMsgById(dee).front().text, "1");
    EXPECT_TRUE(player.sees("the newest"));
    EXPECT_LT(window()->chat()->history()->made(), 30);
}

TEST(TabletChat, TheListSlidesToFixedPlaces) {
    Player player = enterGame("ipad");
    openFriends(player);
    FriendListBase* list = window()->list();
    const double home = list->x();
    for (int round = 0; round < 2; ++round) {
        window()->showFriendChatPanel();
        player.wait(200ms);
        window()->showFriendChatPanel();  // during the slide
        player.wait(700ms);
        EXPECT_DOUBLE_EQ(list->x(), home - WebFriendPanel::slide);
        EXPECT_TRUE(window()->chat()->visible());
        player.tap(player.named("closeChat"));
        player.wait(200ms);
    }
    player.wait(700ms);
    EXPECT_DOUBLE_EQ(list->x(), home);
}

TEST_P(Friends, TheInspectionWindowShowsTheSecretariesAndReturns) {
    player.server().silence(MessageType::CG_SEE_OTHER_CERTIFICATE);
    openFriends(player);
    auto* check = inspect(player, "Ann");
    ASSERT_TRUE(check && check->inShow());
    EXPECT_FALSE(window()->inShow());
    ASSERT_EQ(check->secretaries().size(), 3u);
    if (GameConfig::isPhone()) {
        EXPECT_FALSE(check->shown());
        player.sent();
        player.tap(check->rows()->row(0));
    }
    player.wait(300ms);
    EXPECT_THAT(player.sent(), testing::Contains(frames({{2417, hexOf(ann) + " " + hexOf(Long(0, 9000))}}).front()));
    WebFriendCheckInfo* info = check->info();
    // Two items in slot 0: the later one shows; every slot is filled.
    EXPECT_TRUE(
        std::all_of(info->slots().begin(), info->slots().end(), [](const auto& slot) { return slot->filled(); }));
    // Only the certificate of the secretary shown lands.
    player.receive(gc::GC_SEE_OTHER_CERTIFICATE{ann, Long(0, 9001), 2, "other"});
    EXPECT_FALSE(info->designation()->visible());
    player.receive(gc::GC_SEE_OTHER_CERTIFICATE{ann, Long(0, 9000), 1, "mine"});
    EXPECT_TRUE(info->designation()->visible());
    // Another secretary hides it until its own reply; a secretary without items has empty slots.
    if (GameConfig::isPhone()) player.tap(player.server().text("Back", "返回"));
    player.tap(check->rows()->row(1));
    player.wait(300ms);
    EXPECT_FALSE(info->designation()->visible());
    EXPECT_TRUE(
        std::none_of(info->slots().begin(), info->slots().end(), [](const auto& slot) { return slot->filled(); }));
    player.tap(check->closeBtn);
    player.wait(300ms);
    EXPECT_TRUE(window()->inShow());
}

/// The secretary's name stands on a name plate in the colour of her quality; the tablet's experience bar is the plain
/// bar, its label "exp/max" white and bold with no glow.
TEST_P(Friends, TheInspectionsNameStandsOnAPlateOverAPlainExperienceBar) {
    openFriends(player);
    auto* check = inspect(player, "Ann");
    ASSERT_TRUE(check && check->inShow());
    if (GameConfig::isPhone()) player.tap(check->rows()->row(0));
    player.wait(300ms);
    const WebFriendCheckInfo* info = check->info();
    ASSERT_TRUE(info && info->visible());
    const NineSlice* plate = info->namePlate();
    ASSERT_TRUE(plate && plate->visible());
    // The tablet's plate is a deep one of its own, on which the higher qualities' pink and purple read.
    EXPECT_EQ(
        plate->image(),
        EmbedResource::getEmbedResource(GameConfig::isPhone() ? "minggeItemName" : "webFriendCheckNamePlate").get());
    const TextField* name = info->name();
    ASSERT_FALSE(name->text().empty());
    const Rect letters = name->worldMatrix().mapRect(name->rangeBounds(0, name->length())),
               ground = plate->stageBounds();
    EXPECT_TRUE(ground.x <= letters.x && letters.right() <= ground.right() && ground.y <= letters.y &&
                letters.bottom() <= ground.bottom() + 0.01);
    EXPECT_EQ(name->defaultFormat().align, Align::Left) << "no words centre it";
    EXPECT_LT(info->childIndex(plate), info->childIndex(name)) << "under the name";
    // Clear of the certificate and the slots, and so is the certificate of the slots and of Back.
    ASSERT_TRUE(info->designation()->visible());
    const Rect title = info->designation()->stageBounds();
    EXPECT_FALSE(ground.intersects(title));
    for (const auto& slot : info->slots()) {
        EXPECT_FALSE(ground.intersects(slot->stageBounds()));
        EXPECT_FALSE(title.intersects(slot->stageBounds()));
    }
    for (const Button* button : player.all<Button>()) {
        if (check->contains(button) && button != check->closeBtn) EXPECT_FALSE(title.intersects(button->stageBounds()));
    }
    EXPECT_EQ(name->formatAt(0).color, ColorUtil::levelColor(check->secretaries().at(0).nature - 1));

    const ProgressBar* bar = info->exp();
    EXPECT_EQ(bar != nullptr, !GameConfig::isPhone());
    if (!bar) return;
    const TextField* label = nullptr;
    for (const Node* child : bar->children()) {
        if (const auto* text = dynamic_cast<const TextField*>(child)) label = text;
        if (const auto* ground = dynamic_cast<const ScaleBitmap*>(child))
            EXPECT_NE(ground->image(), EmbedResource::getEmbedResource("chargeProgressBg").get());
    }
    ASSERT_TRUE(label);
    const VisitedSecretary& first = check->secretaries().at(0);
    EXPECT_EQ(label->text(), fmt::format("{}/{}", std::min(first.exp, first.expMax), first.expMax));
    EXPECT_TRUE(label->filters().empty()) << "the plain bar's label has no glow";
    EXPECT_EQ(label->formatAt(0).color, 0xFFFFFFu);
    EXPECT_TRUE(label->formatAt(0).bold);
}

/// The window's one tab is its mark: it stands selected under the title, and a tap on it changes and sends nothing.
TEST_P(Friends, TheInspectionWindowIsMarkedByOneTabThatDoesNothing) {
    openFriends(player);
    auto* check = inspect(player, "Ann");
    ASSERT_TRUE(check && check->inShow());
    std::vector<TapItem*> tabs;
    for (TapItem* tab : player.all<TapItem>()) {
        for (const Node* node = tab; node; node = node->parent())
            if (node == check) tabs.push_back(tab);
    }
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(tabs[0]->label(), GameConfig::isPhone() ? "Info" : "My Secretary");
    EXPECT_TRUE(tabs[0]->selected());
    // The tablet's title names the window; the phone's window has none.
    EXPECT_EQ(std::ranges::count(player.texts(), std::string("Secretary")), GameConfig::isPhone() ? 0 : 1);
    player.wait(300ms);
    player.sent();
    const bool listShown = check->rows()->visible();
    player.tap(tabs[0]);
    player.wait(300ms);
    EXPECT_THAT(player.sent(), IsEmpty());
    EXPECT_TRUE(check->inShow());
    EXPECT_EQ(check->rows()->visible(), listShown);
    EXPECT_TRUE(tabs[0]->selected());
}

/// The web draws a tab's label of the usual size larger than the iPad does; the list's tabs and the rankings' name the
/// size they hold.
TEST(FriendsOnTheWeb, TheTabsHoldTheirLabels) {
    for (const Language language : {Language::English, Language::Chinese}) {
        Player player = enterGame("web", language);
        LinkManager::link("33");  // the web's page holds the HUD; its button leads in by the link
        player.wait(1s);
        ASSERT_FALSE(player.all<TapItem>().empty());
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << int(language);
        closeWindow(player);
        Doors::open(PanelType::PANEL_RANK);  // by the page's button, as the rankings' key
        player.wait(1s);
        ASSERT_FALSE(player.all<TapItem>().empty());
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << "rankings " << int(language);
    }
}

TEST_P(Friends, AShortAnswerAndANewPlayerStartAfresh) {
    player.server().silence(MessageType::CG_SEE_OTHER_CERTIFICATE);
    auto* check = ScreenProbe::panel<FriendCheckBase>(PanelType::PANEL_FRIEND_CHECK).get();
    check->wayBack = {};
    player.server().push(gc::GC_QUERY_FRIEND_INFO{Long(), {}, {}});  // nobody: nothing to ask
    player.wait(300ms);
    RelationCGMessage::CG_QUERY_FRIEND_INFO(cy);  // the short form, with skill descriptions
    player.wait(300ms);
    ASSERT_EQ(check->secretaries().size(), 2u);
    EXPECT_EQ(check->secretaries()[0].skillDesc, "Raises the first ability by 10%");
    if (GameConfig::isPhone()) player.tap(check->rows()->row(0));
    player.wait(300ms);
    player.receive(gc::GC_SEE_OTHER_CERTIFICATE{cy, Long(0, 9100), 2, "tip"});
    EXPECT_TRUE(check->info()->designation()->visible());
    player.server().push(gc::GC_QUERY_FRIEND_INFO{Long(), {}, {}});
    player.wait(300ms);
    EXPECT_FALSE(check->info()->designation()->visible());
    if (auto* phone = dynamic_cast<FriendCheckPanel*>(check)) EXPECT_FALSE(phone->detailShown());
    player.tap(check->closeBtn);
    player.wait(300ms);
    EXPECT_FALSE(check->inShow());
    EXPECT_FALSE(window()->inShow());
}

TEST_P(Friends, FlowersAreOfferedGivenAndCounted) {
    openFriends(player);
    player.tap(rowOf(player, "Bo"));
    player.tap("Flower");
    player.wait(300ms);
    auto* flowers = ScreenProbe::panel<FlowersPanelBase>(PanelType::PANEL_SEND_FLOWER).get();
    ASSERT_TRUE(flowers && flowers->inShow());
    EXPECT_EQ(flowers->bunches()->count(), 3);  // of the four offered
    EXPECT_EQ(flowers->records() ? flowers->records()->count() : 0, GameConfig::isIpad() ? 6 : 0);
    for (int i = 0; i < 3; ++i) expectTheButtonsOwnLabel(*flowers->bunches()->row(i)->sendButton());
    {  // the receiver's portrait in a frame
        const NineSlice* frame = flowers->portraitFrame();
        ASSERT_TRUE(frame && frame->visible());
        EXPECT_EQ(frame->image(),
                  EmbedResource::getEmbedResource(GameConfig::isPhone() ? "touxiang" : "webEmployeeHeadBg").get());
        const Rect around = frame->stageBounds(), head = flowers->portrait()->stageBounds();
        EXPECT_TRUE(around.x < head.x && head.right() < around.right() && around.y < head.y &&
                    head.bottom() < around.bottom());
        EXPECT_LT(flowers->childIndex(frame), flowers->childIndex(flowers->portrait()));
        // The name under it, from the portrait's left, as a plain field stands.
        const TextField* name = flowers->receiverName();
        ASSERT_EQ(name->text(), "Bo");
        EXPECT_EQ(name->defaultFormat().align, Align::Left);
        const Rect letters = name->worldMatrix().mapRect(name->rangeBounds(0, name->length()));
        EXPECT_GT(letters.y, around.bottom());
        EXPECT_NEAR(letters.x, head.x, 4 * name->scaleX());
    }
    player.sent();
    player.tap(flowers->bunches()->row(1)->sendButton());
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{8606, hexOf(bo) + " 00000002"}}));
    EXPECT_TRUE(player.sees("1,239") || player.sees("1239"));
    player.receive(gc::GC_FLOWERSPNAL_UPDATE{1240, 3, "<b>Zed</b>"});
    player.tap(flowers->total());
    EXPECT_TRUE(player.sees("<b>Zed</b>"));
    player.receive(gc::GC_OPEN_FLOWERSPNAL_INFO{{{bo, 5, 9, 12, 1, 1, 1, 9, 0, "<b>VIP</b>"}}});
    ASSERT_EQ(flowers->bunches()->count(), 1);
    ButtonWithTips* send = flowers->bunches()->row(0)->sendButton();
    EXPECT_EQ(flowers->bunches()->row(0)->costLine()->text(), "Cost 1 Diamond");
    EXPECT_EQ(send->enable(), GameConfig::isPhone());
    player.tap(send);
    player.wait(300ms);
    // The phone sends what the kind holds, its receiver and its id, whatever `buttonUse` says; the tablet sends
    // nothing.
    EXPECT_EQ(player.sent(), GameConfig::isPhone() ? frames({{8606, hexOf(bo) + " 00000009"}}) : std::vector<Frame>{});
}

TEST_P(Friends, TheFlowerLogPagesAndLeadsToTheRanking) {
    openFriends(player);
    player.tap(player.named("flowerLog"));
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{8607, "00000001"}}));
    auto* log = ScreenProbe::panel<FlowersRecordsBase>(PanelType::PANEL_FLOWER_RECORDS).get();
    ASSERT_TRUE(log && log->inShow());
    EXPECT_EQ(log->rows()->count(), 6);
    EXPECT_TRUE(player.sees("[Dee-Dee]: sent to "));
    // The giver's link is the id in hexadecimal, then the name.
    for (const TextField* field : player.all<TextField>()) {
        if (field->text().starts_with("[Dee-Dee]")) EXPECT_EQ(field->formatAt(1).link, "event:000000838-Dee-Dee");
    }
    // A giver's name that holds a "-" reaches the menu whole, with the giver's id.
    player.tap("[Dee-Dee]");
    player.tap("Info");
    player.wait(300ms);
    // The answer opens the inspection, whose tablet shows the first secretary and asks for her title.
    EXPECT_EQ(player.sent(), GameConfig::isPhone()
                                 ? frames({{5219, hexOf(dee)}})
                                 : frames({{5219, hexOf(dee)}, {2417, hexOf(dee) + " 00000000 00002328"}}));
    player.tap(ScreenProbe::panelToRead(PanelType::PANEL_FRIEND_CHECK)->closeBtn);
    player.wait(300ms);
    ASSERT_TRUE(log->inShow());
    if (auto* phone = dynamic_cast<FlowersRecordsPanel*>(log)) {
        swipeOn(player, phone->strip());
        EXPECT_EQ(phone->strip()->currentIndex(), 1);
    } else {
        static_cast<WebFlowersRecordsPanel*>(log)->nav()->clickRight();
    }
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{8609, "00000002"}}));
    // A page that no holder stands for fills nothing.
    player.receive(gc::GC_FLOWERS_LOGPAGES{{{ann, "Ann", 1, 1, "now"}}, 3, 9});
    EXPECT_EQ(log->rows()->parent() != nullptr && log->rows()->visible(), !GameConfig::isPhone());
    player.tap(GameConfig::isPhone() ? "Rank" : "Check Flower Rank");
    player.wait(300ms);
    // The answer builds the rankings, which ask for the first page of the flowers as they are built.
    EXPECT_EQ(player.sent(), frames({{6801, "00000004 00000000"}, {6801, "00000004 00000000"}}));
    auto* rankings = ScreenProbe::panel<RankMainBase>(PanelType::PANEL_RANK).get();
    ASSERT_TRUE(rankings && rankings->inShow());
    EXPECT_EQ(rankings->kind(), RankType::FLOWER_RANK);
    EXPECT_TRUE(player.sees("Players of high Flower are listed"));
    PanelManager::getInstance()->closePanelByType(rankings->panelType());
    player.wait(300ms);
    // Closing the log always opens the friends window.
    openFriends(player);
    player.tap(player.named("flowerLog"));
    player.wait(300ms);
    player.tap(log->closeBtn);
    player.wait(300ms);
    EXPECT_TRUE(window()->inShow());
}

/// A gift's record reads whole: the time stands under the gift's line, at the row's right, clear of it, also after a
/// giver of twenty letters. (Beside it, as one line, "[Ann]: sent to [1 flower]" and "2026-12-28 18:00" take 123 and 95
/// of the tablet row's 216, and a name of twenty letters 423 and 158 of the phone row's 450.)
TEST_P(Friends, AGiftsTimeStandsUnderItsLineClearOfIt) {
    openFriends(player);
    player.tap(player.named("flowerLog"));
    player.wait(300ms);
    auto* log = ScreenProbe::panel<FlowersRecordsBase>(PanelType::PANEL_FLOWER_RECORDS).get();
    ASSERT_TRUE(log && log->inShow());
    const auto check = [&] {
        ASSERT_GT(log->rows()->count(), 0);
        for (int i = 0; i < log->rows()->count(); ++i) {
            const RecordsItem* row = log->rows()->row(i);
            std::vector<const TextField*> texts;
            for (const Node* child : row->children())
                if (const auto* text = dynamic_cast<const TextField*>(child)) texts.push_back(text);
            ASSERT_EQ(texts.size(), 2u);
            const TextField *gift = texts[0], *time = texts[1];
            const auto letters = [](const TextField* text) {
                return text->worldMatrix().mapRect(text->rangeBounds(0, text->length()));
            };
            const Rect line = letters(gift), when = letters(time);
            SCOPED_TRACE(gift->text());
            EXPECT_FALSE(line.intersects(when));
            EXPECT_GT(when.y + when.height / 2, line.bottom()) << "under the line";
            EXPECT_EQ(time->defaultFormat().align, Align::Right);
            EXPECT_FALSE(gift->overflows());
            EXPECT_FALSE(time->overflows());
        }
    };
    check();
    player.receive(gc::GC_FLOWERS_LOGPAGES{{{ann, "Wwwwwwwwwwwwwwwwwww1", 99, 5, "2026-12-28 18:00"}}, 3, 1});
    player.wait(300ms);
    check();
}

/// On the phone the flower log and the rankings turn by a swipe across a row, also from a giver's name, in a loop, and
/// not by a short one; no swipe opens a player's menu.
TEST(FriendsOnThePhone, TheFlowerLogAndTheRankingsTurnBySwipesAcrossTheirRows) {
    Player player = enterGame("android");
    openFriends(player);
    FlowersRecordsPanel* log = openPhoneFlowerLog(player);
    ASSERT_TRUE(log && log->inShow());
    // The giver's name opens the row's line.
    const auto giver = [&] {
        for (const auto& child : log->rows()->row(0)->children())
            if (dynamic_cast<const TextField*>(child.get())) return child->stageBounds().topLeft() + Point{16, 12};
        ADD_FAILURE() << "no line on the first record";
        return Point{};
    };
    expectSwipesTurnPages(player, {.name = "the flower log",
                                   .page = [&] { return log->strip()->currentIndex(); },
                                   .pages = log->strip()->pageCount(),
                                   .threshold = 153,
                                   .ground = [&] { return groundOf(log->rows()->row(0)); },
                                   .control = giver});
    EXPECT_FALSE(player.sees("Info")) << "no swipe opens a giver's menu";

    player.tap("Rank");
    player.wait(300ms);
    auto* rankings = dynamic_cast<RankMainPanel*>(ScreenProbe::panel<RankMainBase>(PanelType::PANEL_RANK).get());
    ASSERT_TRUE(rankings && rankings->inShow());
    // The flower ranking, which its replies choose, and another that the chooser does.
    for (const char* ranking : {"the flower ranking", "the reputation ranking"}) {
        expectSwipesTurnPages(player, {.name = ranking,
                                       .page = [&] { return rankings->strip()->currentIndex(); },
                                       .pages = rankings->strip()->pageCount(),
                                       .threshold = 151,
                                       .ground = [&] { return groundOf(rankings->rows()->row(0)); }});
        EXPECT_EQ(rankings->rows()->parent(), rankings->strip()->page(rankings->strip()->currentIndex()).get())
            << ranking << ": the rows are on the page in view";
        EXPECT_FALSE(player.sees("Info")) << "no swipe opens a player's menu";
        player.tap(rankings->chooser()->defaultButton);
        player.tap("Repu.");
        player.wait(300ms);
    }
}

/// The phone's flower log turns pages 520 wide, seen on its ground, its rows and dots within.
TEST(FriendsOnThePhone, TheFlowerLogsPagesAreTheWindowsWidth) {
    Player player = enterGame("android");
    openFriends(player);
    FlowersRecordsPanel* log = openPhoneFlowerLog(player);
    ASSERT_TRUE(log && log->inShow());
    ViewScrollHolder& strip = *log->strip();
    ASSERT_GE(strip.pageCount(), 3);
    const auto here = strip.page(strip.currentIndex()), next = strip.page(strip.currentIndex() + 1);
    EXPECT_NEAR(strip.globalToLocal(next->localToGlobal()).x - strip.globalToLocal(here->localToGlobal()).x, 520, 0.01);
    ASSERT_TRUE(strip.clipRect());
    EXPECT_EQ(*strip.clipRect(), (Rect{20, 0, 480, 440})) << "seen on the ground";
    const Rect window = log->stageBounds(), seen = strip.worldMatrix().mapRect(*strip.clipRect());
    EXPECT_TRUE(seen.x >= window.x - 0.01 && seen.right() <= window.right() + 0.01)
        << "the pages are seen within the window";
    expectDotsInSight(&strip, "the flower log");
    for (const auto& row : log->rows()->rows())
        if (row->visible())
            EXPECT_LE(row->stageBounds().right(), seen.right() + 0.01) << "a record runs out of the window";
}

/// A reply for another page than the one in view shows on the phone's strip at once, and the turn asks for nothing.
TEST(FriendsOnThePhone, TheFlowerLogTurnsToThePageOfAReplyWithoutAskingForIt) {
    Player player = enterGame("android");
    openFriends(player);
    FlowersRecordsPanel* log = openPhoneFlowerLog(player);
    ASSERT_TRUE(log && log->inShow());
    const int pages = log->strip()->pageCount();
    ASSERT_GE(pages, 3);
    player.sent();
    player.receive(gc::GC_FLOWERS_LOGPAGES{{{ann, "Ann", 1, 1, "now"}}, pages, 3});
    EXPECT_EQ(log->strip()->currentIndex(), 2) << "at once";
    EXPECT_EQ(log->rows()->parent(), log->strip()->page(2).get());
    player.wait(1s);
    EXPECT_EQ(log->strip()->currentIndex(), 2);
    EXPECT_TRUE(player.sent().empty());
}

/// On the phone a reply of another page count while the log shows its third page builds the strip anew, which goes back
/// to its first page and tells of its return twice, as a loop does: the log asks for page 1 each time, then turns to
/// the reply's page without asking. A reply of the same count asks for nothing, nor does the tablet's navigator.
TEST_P(Friends, TheFlowerLogAsksForItsFirstPageEachTimeTheStripTellsOfItsReturn) {
    openFriends(player);
    player.tap(player.named("flowerLog"));
    player.wait(300ms);
    auto* log = ScreenProbe::panel<FlowersRecordsBase>(PanelType::PANEL_FLOWER_RECORDS).get();
    ASSERT_TRUE(log && log->inShow());
    auto* phone = dynamic_cast<FlowersRecordsPanel*>(log);
    const int pages = phone ? phone->strip()->pageCount() : log->nav()->totalPage();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(player.sent(), frames({{8607, "00000001"}}));
    for (int page = 1; page < 3; ++page) {
        if (phone) {
            swipeOn(player, phone->strip());
        } else {
            const Button* right = nullptr;  // the navigator's right arrow
            for (const Button* arrow : player.all<Button>()) {
                if (arrow->parent() == log->nav() && (!right || arrow->stageBounds().x > right->stageBounds().x))
                    right = arrow;
            }
            ASSERT_TRUE(right);
            player.tap(right);
            player.wait(300ms);
        }
    }
    EXPECT_EQ(player.sent(), frames({{8609, "00000002"}, {8609, "00000003"}}));
    player.server().silence(MessageType::CG_FLOWERS_LOGPAGES);  // the log stays as the replies below leave it
    const struct {
        const char* what;
        s32 pageCount;
        std::size_t asks;  // on the phone, for page 1
    } cases[] = {{"a reply of the same count", pages, 0}, {"a reply of another count", pages + 1, 2}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        player.receive(gc::GC_FLOWERS_LOGPAGES{{{ann, "Ann", 1, 1, "now"}}, one.pageCount, 3});
        player.wait(1s);
        const std::vector<Frame> asked(phone ? one.asks : 0, frames({{8609, "00000001"}})[0]);
        EXPECT_EQ(player.sent(), asked);
        if (phone) {
            EXPECT_EQ(phone->strip()->pageCount(), one.pageCount);
            EXPECT_EQ(phone->strip()->currentIndex(), 2) << "the reply's page";
            EXPECT_EQ(log->rows()->parent(), phone->strip()->page(2).get());
        } else {
            EXPECT_EQ(log->nav()->currentPage(), 3);
            EXPECT_EQ(log->nav()->totalPage(), one.pageCount);
        }
        EXPECT_EQ(log->rows()->count(), 1);
    }
}

TEST_P(Friends, TheRankingsSwitchPageAndReachThePlayer) {
    player.tap(player.named("rank"));
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{6801, "00000003 00000000"}}));
    auto* rankings = ScreenProbe::panel<RankMainBase>(PanelType::PANEL_RANK).get();
    ASSERT_TRUE(rankings && rankings->inShow());
    EXPECT_EQ(rankings->rows()->count(), 4);
    EXPECT_TRUE(player.sees("Players of high Revenue are listed"));
    if (auto* phone = dynamic_cast<RankMainPanel*>(rankings)) {
        player.tap(phone->chooser()->defaultButton);
        player.tap("Repu.");
        player.tap(phone->chooser()->defaultButton);
        player.tap("Repu.");  // the current one again asks for nothing
    } else {
        player.tap("Repu.");
        player.tap("Repu.");
    }
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{6801, "00000002 00000000"}}));
    if (auto* phone = dynamic_cast<RankMainPanel*>(rankings)) {
        EXPECT_EQ(phone->strip()->pageCount(), 12);
        swipeOn(player, phone->strip());
    } else {
        static_cast<WebRankMainPanel*>(rankings)->nav()->clickRight();
    }
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{6801, "00000002 00000001"}}));
    EXPECT_TRUE(player.sees(GameConfig::isPhone() ? "My Rank: 7" : "My Rank  7"));
    player.tap(rankings->rows()->row(0));
    player.tap("Info");
    player.wait(300ms);
    ASSERT_FALSE(player.sentIds().empty());
    player.tap(ScreenProbe::panelToRead(PanelType::PANEL_FRIEND_CHECK)->closeBtn);
    player.wait(300ms);
    EXPECT_TRUE(rankings->inShow()) << "the details window goes back to the rankings";
    Doors::open(PanelType::PANEL_RANK);
    player.server().silence(MessageType::CG_GET_SORT_LIST);  // the phone's strip asks for its first page again
    player.receive(gc::GC_HONER_SORT_LIST{});
    EXPECT_TRUE(player.sees("Rank will refresh at 4:00am tomorrow"));
    EXPECT_EQ(rankings->rows()->count(), 0);
}

/// The rankings' rows, the tablet's column titles and the empty ranking's note stand from the left as a text field
/// does; the phone's names clear of the plate's rim, each whole on its line.
TEST_P(Friends, TheRankingsTextsStandFromTheLeft) {
    player.tap(player.named("rank"));
    player.wait(300ms);
    auto* rankings = ScreenProbe::panel<RankMainBase>(PanelType::PANEL_RANK).get();
    ASSERT_TRUE(rankings && rankings->inShow());
    ASSERT_GT(rankings->rows()->count(), 0);
    const RankRow* row = rankings->rows()->row(0);
    int cells = 0;
    for (const Node* child : row->children()) {
        const auto* cell = dynamic_cast<const TextField*>(child);
        if (!cell) continue;
        ++cells;
        SCOPED_TRACE(cell->text());
        EXPECT_EQ(cell->defaultFormat().align, Align::Left);
        EXPECT_FALSE(cell->overflows());
    }
    EXPECT_EQ(cells, 5) << "place, name, level, chamber, value";
    for (const Node* child : row->children()) {
        const auto* plate = dynamic_cast<const NineSlice*>(child);
        if (!plate) continue;
        for (const Node* other : row->children()) {
            const auto* name = dynamic_cast<const TextField*>(other);
            if (!name || !plate->stageBounds().contains(name->stageBounds().center())) continue;
            const Rect letters = name->worldMatrix().mapRect(name->rangeBounds(0, name->length()));
            EXPECT_GE(letters.x, plate->stageBounds().x + 6 * plate->scaleX()) << "clear of the plate's rim";
        }
    }
    if (!GameConfig::isPhone()) {
        for (const std::string& title : {tr(210), tr(546), tr(547), tr(549)}) {  // Rank, Player, Company Lv, Chamber
            const auto fields = player.all<TextField>();
            const auto found =
                std::ranges::find_if(fields, [&](const TextField* field) {  // not the window's title "Rank", bold
                    return field->parent() == rankings && field->text() == title && !field->defaultFormat().bold;
                });
            ASSERT_NE(found, fields.end()) << title;
            EXPECT_EQ((*found)->defaultFormat().align, Align::Left) << title;
        }
    }
    player.server().silence(MessageType::CG_GET_SORT_LIST);
    player.receive(gc::GC_HONER_SORT_LIST{});
    ASSERT_TRUE(player.sees("Rank will refresh at 4:00am tomorrow"));
    for (const TextField* field : player.all<TextField>())
        if (field->text() == "Rank will refresh at 4:00am tomorrow")
            EXPECT_EQ(field->defaultFormat().align, Align::Left);
}

/// The phone's strip, going back to its first page from another, tells of its return twice, as a loop does, and the
/// window asks for the first page each time: after a change of kind on the second page or the third, and after an
/// empty reply on the third. The tablet's navigator asks only for the kind chosen.
TEST_P(Friends, TheRankingsAskForTheFirstPageEachTimeTheStripTellsOfItsReturn) {
    player.tap(player.named("rank"));
    player.wait(300ms);
    auto* rankings = ScreenProbe::panel<RankMainBase>(PanelType::PANEL_RANK).get();
    ASSERT_TRUE(rankings && rankings->inShow());
    auto* phone = dynamic_cast<RankMainPanel*>(rankings);
    const auto pageOn = [&] {
        if (phone) {
            const Rect area = phone->strip()->stageBounds();
            const double y = area.y + area.height * 0.8;  // below the rows, which take their own touches
            player.swipe({area.right() - 20, y}, {area.x + 20, y});
        } else {
            const Button* right = nullptr;  // the navigator's right arrow
            for (const Button* arrow : player.all<Button>()) {
                if (arrow->parent() == rankings->nav() && (!right || arrow->stageBounds().x > right->stageBounds().x))
                    right = arrow;
            }
            ASSERT_TRUE(right);
            player.tap(right);
        }
        player.wait(700ms);
    };
    const auto asks = [](s32 kind, const std::vector<s32>& pages) {
        std::vector<Frame> asked;
        for (const s32 page : pages) asked.push_back(frames({{6801, fmt::format("{:08X} {:08X}", kind, page)}})[0]);
        return asked;
    };
    player.sent();
    // The phone asks once for the kind chosen and twice more as its strip goes back to the first page.
    const std::vector<s32> chosen(phone ? 3 : 1, 0);
    struct Case {
        const char* name;
        int page;            // from 1, the page in view
        s32 kind;            // of the ranking shown
        const char* choice;  // another kind, or an empty reply for none
        s32 chosenKind;
    };
    for (const Case& one : {Case{"a change of kind on page 2", 2, RankType::INCOME_RANK, "Repu.", RankType::HONER_RANK},
                            {"a change of kind on page 3", 3, RankType::HONER_RANK, "Wins", RankType::WIN_CONTINUE},
                            {"an empty reply on page 3", 3, RankType::WIN_CONTINUE, nullptr, 0}}) {
        SCOPED_TRACE(one.name);
        for (int page = 1; page < one.page; ++page) pageOn();
        EXPECT_EQ(player.sent(), one.page == 2 ? asks(one.kind, {1}) : asks(one.kind, {1, 2}));
        if (one.choice) {
            if (phone) player.tap(phone->chooser()->defaultButton);
            player.tap(one.choice);
            player.wait(700ms);
            EXPECT_EQ(player.sent(), asks(one.chosenKind, chosen));
        } else {
            player.server().silence(MessageType::CG_GET_SORT_LIST);  // the ranking stays empty
            player.receive(gc::GC_ARENALEVEL_SORT_LIST{});
            player.wait(700ms);
            EXPECT_EQ(player.sent(), phone ? asks(one.kind, {0, 0}) : std::vector<Frame>{});
            EXPECT_TRUE(player.sees("Rank will refresh at 4:00am tomorrow"));
        }
        if (phone) EXPECT_EQ(phone->strip()->currentIndex(), 0);
    }
}

/// A ranking that grows while the player reads its third page keeps that page; a change of kind starts it anew.
TEST(PhoneRankings, KeepThePageInViewWhenTheRankingGrows) {
    Player player = enterGame("android");
    player.tap(player.named("rank"));
    player.wait(300ms);
    auto* rankings = static_cast<RankMainPanel*>(ScreenProbe::panel<RankMainBase>(PanelType::PANEL_RANK).get());
    ASSERT_TRUE(rankings && rankings->inShow());
    ASSERT_EQ(rankings->strip()->pageCount(), 5) << "the revenue ranking";
    player.sent();
    swipeOn(player, rankings->strip());
    swipeOn(player, rankings->strip());
    ASSERT_EQ(rankings->strip()->currentIndex(), 2);
    EXPECT_EQ(player.sent(), frames({{6801, "00000003 00000001"}, {6801, "00000003 00000002"}}));

    gc::GC_COMPANYINCOMELEVEL_SORT_LIST grown;
    for (const int place : {9, 10, 11})
        grown.rows.push_back({.index = place, .roleId = ann, .name = "Ann", .level = 3, .guildName = "", .value = 5});
    grown.page = 3;
    grown.pageCount = 6;
    player.receive(grown);
    player.wait(1s);
    EXPECT_EQ(rankings->strip()->currentIndex(), 2);
    EXPECT_EQ(rankings->rows()->parent(), rankings->strip()->page(2).get()) << "the rows show on the page in view";
    EXPECT_EQ(rankings->rows()->count(), 3);
    EXPECT_TRUE(player.sees("9."));
    EXPECT_TRUE(player.sent().empty());

    player.tap(rankings->chooser()->defaultButton);
    player.tap("Repu.");
    player.wait(1s);
    EXPECT_EQ(rankings->strip()->currentIndex(), 0) << "a new kind goes back to its first page";
    EXPECT_EQ(rankings->strip()->pageCount(), 12);
    // The choice asks for the first page, and so does the strip twice as it starts anew and tells of its return.
    std::vector<Frame> asked;
    std::ranges::copy_if(player.sent(), std::back_inserter(asked),
                         [](const Frame& frame) { return frame.id == MessageType::CG_GET_SORT_LIST; });
    EXPECT_EQ(asked, frames({{6801, "00000002 00000000"}, {6801, "00000002 00000000"}, {6801, "00000002 00000000"}}));
}

/// The phone's page area is 445 wide and 440 high and clips: with rows 100 apart, four stand in it whole.
TEST(PhoneRankings, ThePageAreaIs440HighAndHoldsFourRowsWhole) {
    Player player = enterGame("android");
    player.tap(player.named("rank"));
    player.wait(300ms);
    auto* rankings = static_cast<RankMainPanel*>(ScreenProbe::panel<RankMainBase>(PanelType::PANEL_RANK).get());
    ASSERT_TRUE(rankings && rankings->inShow());
    ASSERT_TRUE(rankings->strip()->clipRect());
    const Rect area = *rankings->strip()->clipRect();
    EXPECT_EQ(area.size(), (Size{445, 440}));
    const Rect shown = rankings->strip()->worldMatrix().mapRect(area);
    gc::GC_COMPANYINCOMELEVEL_SORT_LIST five;
    five.page = 1;
    five.pageCount = 5;
    for (int place = 1; place <= 5; ++place)
        five.rows.push_back({.index = place, .roleId = ann, .name = "Ann", .level = 3, .guildName = "", .value = 5});
    player.receive(five);
    player.wait(300ms);
    ASSERT_EQ(rankings->rows()->count(), 5);
    for (int i = 0; i < 4; ++i) {
        const Rect row = rankings->rows()->row(i)->stageBounds();
        EXPECT_TRUE(row.y >= shown.y && row.bottom() <= shown.bottom() + 0.01) << i;
    }
    EXPECT_GT(rankings->rows()->row(4)->stageBounds().bottom(), shown.bottom()) << "the fifth is cut";
}

TEST(PhoneRankings, MakePageHoldersOnlyAsTheyComeNear) {
    Player player = enterGame("android");
    player.tap(player.named("rank"));
    player.wait(300ms);
    auto* rankings = static_cast<RankMainPanel*>(ScreenProbe::panel<RankMainBase>(PanelType::PANEL_RANK).get());
    gc::GC_COMPANYINCOMELEVEL_SORT_LIST many;
    many.rows = {{.index = 1, .roleId = ann, .name = "Ann", .level = 3, .guildName = "", .upOrDown = 0, .value = 5}};
    many.page = 1;
    many.pageCount = 1000000;
    PanelManager::getInstance()->closePanelByType(rankings->panelType());
    player.receive(many);
    EXPECT_EQ(rankings->strip()->pageCount(), 1000000);
    EXPECT_LE(player.all<Sprite>().size(), 2000u);
    EXPECT_TRUE(player.sees("Chamber:  None"));
    many.page = 2000000;
    player.receive(many);
    EXPECT_EQ(rankings->rows()->parent(), nullptr);
}

}  // namespace

namespace {

/// The details window goes back to the screen that asked for the player, and nowhere once that screen has gone.
TEST_P(Friends, TheDetailsWindowGoesBackToItsAskerWhileTheAskerLives) {
    const auto rankings = ScreenProbe::panel<RankMainBase>(PanelType::PANEL_RANK);
    const auto closeDetails = [&] {
        const BasePanel* check = ScreenProbe::panelToRead(PanelType::PANEL_FRIEND_CHECK);
        EXPECT_TRUE(check->inShow());
        player.tap(check->closeBtn);
        player.wait(300ms);
    };
    const auto asker = make<Sprite>();
    PlayerDetails::ask(ann, PlayerDetails::backTo(asker.get(), PanelType::PANEL_RANK));
    player.wait(300ms);
    closeDetails();
    EXPECT_TRUE(rankings->inShow());

    panels().closeCurrentPanel();
    {
        const auto gone = make<Sprite>();
        PlayerDetails::ask(ann, PlayerDetails::backTo(gone.get(), PanelType::PANEL_RANK));
    }
    player.wait(300ms);
    closeDetails();
    EXPECT_FALSE(rankings->inShow());
}

/// A tablet's stage that is scaled to its screen, or centred in a window of another shape: the menu of a name opens at
/// the finger.
class FlowersOnEveryDevice : public testing::TestWithParam<std::string> {
protected:
    Player player = enterGame(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, FlowersOnEveryDevice, everyTree);

TEST_P(FlowersOnEveryDevice, TheRecentGiftsOpenTheFlowerWindowOnTheIpadAlone) {
    player.receive(gc::GC_OPEN_FLOWERSPNAL_DATA{{{Long(77), "Bo", 9, 3, "2026-12-28 18:00"}}});
    const bool ipad = GetParam() == "ipad";
    EXPECT_EQ(panels().currentShowPanelType() == PanelType::PANEL_SEND_FLOWER, ipad);
    const auto* flowers = ScreenProbe::panel<FlowersPanelBase>(PanelType::PANEL_SEND_FLOWER).get();
    ASSERT_TRUE(flowers);
    EXPECT_EQ(flowers->records() ? flowers->records()->count() : 0, ipad ? 1 : 0);
}

class FriendsOnAScaledTablet : public testing::TestWithParam<Size> {};
INSTANTIATE_TEST_SUITE_P(, FriendsOnAScaledTablet, testing::Values(Size{2048, 1536}, Size{960, 540}));

TEST_P(FriendsOnAScaledTablet, TheMenuOfAGiverOpensAtTheFinger) {
    Player player("ipad");
    player.deviceSize = GetParam();
    player.launch();
    player.logIn();
    player.wait(1s);
    openFriends(player);
    player.tap(player.named("flowerLog"));
    player.wait(300ms);
    player.tap("[Dee-Dee]");
    const Point finger = Stage::instance()->pointerPosition();
    const Rect menu = OperateContiner::getInstance()->stageBounds();
    EXPECT_LT((menu.topLeft() - finger).length(), 3) << "at " << menu.x << ", " << menu.y;
    EXPECT_TRUE(player.sees("Info"));
}

class FriendsGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, FriendsGallery, bothTreesAndLanguages);

TEST_P(FriendsGallery, Screens) {
    Player player = std::apply(enterGame, GetParam());
    const auto shot = [&](const std::string& name) {
        player.wait(800ms);
        galleryShot(player.shotName("friends-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << name;
    };
    StandInServer& server = player.server();
    tapFunction(player, MainFuncButtonType::FRIEND);
    shot("unread-chat");
    player.fill(window()->chat()->input(), server.text("See you at noon", "中午见"));
    player.tap(player.named("friendChatSend"));
    shot("chat");
    player.tap(player.named("closeChat"));
    shot("list");
    player.tap(server.text("Blacklist", "黑名单"));
    shot("blacklist");
    player.tap(player.named("addFriend"));
    shot("add");
    player.tap(ScreenProbe::prompt<AddFriendBase>(PanelType::PANEL_FRIEND_ADD)->cancelButton);
    player.tap(server.text("Friend", "好友"));
    for (const Long id : {ann, bo, cy, dee}) player.receive(gc::GC_REMOVE_RELATION{1, id});
    shot("no-friends");
    RelationCGMessage::CG_QUERY_FRIEND_INFO(ann);
    player.wait(300ms);
    auto* check = ScreenProbe::panel<FriendCheckBase>(PanelType::PANEL_FRIEND_CHECK).get();
    if (GameConfig::isPhone()) player.tap(check->rows()->row(0));
    shot("secretary");
    FlowersCGMessage::CG_OPEN_FLOWERSPNAL(bo);
    shot("flowers");
    FlowersCGMessage::CG_OPEN_FLOWERSLOGPANAL(1);
    shot("flower-log");
    player.tap(GameConfig::isPhone() ? server.text("Rank", "鲜花榜")
                                     : server.text("Check Flower Rank", "查看鲜花排行榜"));
    shot("rankings");
    server.silence(MessageType::CG_GET_SORT_LIST);
    player.receive(gc::GC_ARENALEVEL_SORT_LIST{});
    shot("no-ranking");
}

}  // namespace

namespace {

/// A name of 20 characters and ten-digit amounts, in every row that shows them: nothing is cut.
TEST_P(FriendsGallery, LongValues) {
    Player player = std::apply(enterGame, GetParam());
    const std::string name = "Maximilian Rodriguez";
    constexpr s32 most = 2'147'483'647;
    const auto shot = [&](const std::string& screen) {
        player.wait(800ms);
        galleryShot(player.shotName("friends-long-" + screen));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << screen;
    };
    tapFunction(player, MainFuncButtonType::FRIEND);  // which opens on the chat that waits unread
    player.wait(800ms);
    ASSERT_TRUE(window()->chat());
    OperateManager::getInstance()->friendChaterMsg = {Long(77), name, 99};
    window()->chat()->setData();
    shot("chat");
    player.tap(player.named("closeChat"));

    FlowersCGMessage::CG_OPEN_FLOWERSPNAL(bo);
    player.wait(800ms);
    player.receive(gc::GC_OPEN_FLOWERSPNAL{1, name, 1, most, 4, most, name});
    shot("flowers");
    FlowersCGMessage::CG_OPEN_FLOWERSLOGPANAL(1);
    player.wait(800ms);
    player.receive(gc::GC_FLOWERS_LOGPAGES{
        std::vector<FlowersLogInfoData>(6, {Long(77), name, 99, 5, "2026-12-28 18:00"}), 60, 1});
    shot("flower-log");
    if (GameConfig::isPhone()) {
        // The strip's bar and dots, after its pages, stay within the 480 of its ground.
        const ViewScrollHolder* strip = player.all<ViewScrollHolder>().back();
        const double left = strip->localToGlobal({20, 0}).x, right = strip->localToGlobal({500, 0}).x;
        for (std::size_t i = 1; i < strip->children().size(); ++i) {
            const Rect part = strip->children()[i]->stageBounds();
            EXPECT_TRUE(part.x >= left - 0.5 && part.right() <= right + 0.5)
                << "the dots of sixty pages stay on the bar";
        }
    }
    gc::GC_FLOWERSNUMLEVEL_SORT_LIST ranking;
    ranking.rows = std::vector<SortData>(4, {1, Long(77), name, 999, name, 0, most});
    ranking.page = ranking.pageCount = 1;
    ranking.own = ranking.rows[0];
    player.receive(ranking);
    player.wait(800ms);
    player.receive(ranking);  // over the window's own first page
    shot("rankings");
}

/// A name of 20 letters, or of 20 Chinese characters, in every friends' screen that shows it: whole where it fits, its
/// end given to an ellipsis where it does not, and never cut off.
TEST_P(FriendsGallery, NamesTooLongForTheirPlace) {
    Player player = std::apply(enterGame, GetParam());
    StandInServer& server = player.server();
    const std::string name = server.text("WOLFGANGMAXIMILIANUS", "欧阳慕容司马上官诸葛夏侯皇甫尉迟公孙长孙");
    const std::string start = Utf::substr(name, 0, 3);
    const Long wolf(0, 2190);
    const auto shot = [&](const std::string& screen, int places) {
        player.wait(800ms);
        galleryShot(player.shotName("friends-cut-" + screen));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << screen;
        int shown = 0;
        for (const std::string& text : player.texts()) {
            if (text.find(start) == std::string::npos) continue;
            ++shown;
            EXPECT_TRUE(text.find(name) != std::string::npos || text.find("…") != std::string::npos)
                << screen << ": " << text;
        }
        EXPECT_GE(shown, places) << screen;
    };
    PlayerDataLocator::edit(ModelWriter())->humanInfo->name.set(name);  // the player's own, atop the list
    tapFunction(player, MainFuncButtonType::FRIEND);
    player.wait(800ms);
    ASSERT_TRUE(window()->chat());
    player.tap(player.named("closeChat"));
    player.wait(800ms);
    player.receive(gc::GC_ADD_RELATION{relation(wolf, name, true)});
    shot("list", 2);
    player.tap(rowOf(player, name));
    player.tap(server.text("Chat", "好友聊天"));
    player.receive(gc::GC_FRIEND_CHAT{wolf, server.text("See you at noon", "中午见"), name, 9});
    shot("chat", 2);
    player.tap(player.named("closeChat"));

    FlowersCGMessage::CG_OPEN_FLOWERSPNAL(bo);
    player.wait(800ms);
    player.receive(gc::GC_OPEN_FLOWERSPNAL{1, name, 1, 1230, 4, 99, name});
    player.receive(gc::GC_OPEN_FLOWERSPNAL_DATA{{{wolf, name, 9, 3, "2026-12-28 18:00"}}});
    shot("flowers", 1);
    FlowersCGMessage::CG_OPEN_FLOWERSLOGPANAL(1);
    player.wait(800ms);
    player.receive(
        gc::GC_FLOWERS_LOGPAGES{std::vector<FlowersLogInfoData>(6, {wolf, name, 99, 5, "2026-12-28 18:00"}), 3, 1});
    shot("flower-log", 6);
    // The cut name's menu is the whole name's.
    player.tap(Utf::substr(name, 0, 2));
    player.tap(server.text("Befriend", "加为好友"));
    player.wait(300ms);
    const auto sent = player.sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), frames({{5211, utf(name)}}).front());

    gc::GC_FLOWERSNUMLEVEL_SORT_LIST ranking;
    ranking.rows = std::vector<SortData>(4, {1, wolf, name, 999, name, 0, 30});
    ranking.page = ranking.pageCount = 1;
    ranking.own = ranking.rows[0];
    player.receive(ranking);
    player.wait(800ms);
    player.receive(ranking);  // over the window's own first page
    shot("rankings", 8);      // the player and the chamber
}

}  // namespace
