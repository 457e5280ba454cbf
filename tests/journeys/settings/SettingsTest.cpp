/*
 * Plays the settings menu, its sound, spending and FAQ pages and the notice board through a
 * simulated player, then checks the texts on screen, the frames sent and the volumes in
 * SoundManager. Messages come either from the scripted server or straight from a test by
 * player.receive. Reading player.sent() also empties it, so a comparison covers what went out
 * since the last reading, and a new reading in a helper changes what its callers see. The channel,
 * the VIP flag, the storage folder and the browser hook are globals that tests set before the step
 * that depends on them. GameConfig::isPhone() picks the expectation where the two trees differ.
 */
#include <algorithm>
#include <span>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/PageNav.h"
#include "components/SliderBar.h"
#include "lang/Texts.h"
#include "net/message/s2c/AnnouncementGCMessage.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/SettingsGCMessage.h"
#include "platform/device/Backends.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "resource/SoundManager.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "shell/events/LoginEvents.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/SwipedPages.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/common/prompts/PromptPanel.h"
#include "view/settings/GameAnnouncementPanel.h"
#include "view/settings/SystemSetPanel.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The check also takes the 13601 request out of the sent frames, so later comparisons start after
// it. It expects nothing else unread, so call it before other steps that send.
void openMenu(Player& player) {
    player.tap(player.named("settings"));
    EXPECT_EQ(player.sent(), frames({{13601, ""}}));
}

// Goes through Doors and not the HUD's button, which makes it usable from an open page. The 9201
// request stays unread in player.sent(), and the short wait lets the server's notices arrive.
void openBoard(Player& player) {
    Doors::open(PanelType::PANEL_GAME_ANNOUN);
    player.wait(100ms);
}

// Takes the last panel of the list: with a page opened from the menu, that is the page, and the
// menu's rows can be tapped again afterwards.
void closeWindow(Player& player) { player.tap(player.all<BasePanel>().back()->closeBtn); }
bool seesMenu(Player& player) { return !player.all<SystemSetPanelBase>().empty(); }

// Runs on each tree of bothTrees, whose name is the parameter given to enterGame.
class Settings : public testing::TestWithParam<std::string> {
protected:
    Settings() {
        // Keeps the addresses in place of launching a browser, so a test can compare the whole
        // list and notice an address too many. The body runs after the members are set up, so the
        // player has already entered the game by then.
        Backend::browser = [this](const std::string& address) {
            opened.push_back(address);
            return true;
        };
    }

    /// Drags a knob to the middle of its track.
    void halve(std::size_t slider) {
        // Child 0 of a slider is its track and child 1 its knob; the drag keeps the knob's height
        // and moves only sideways. The extra 0.5 carries the finger just past the exact middle,
        // off the border between two places of the track.
        const SliderBar* bar = player.all<SliderBar>().at(slider);
        const Point knob = bar->childAt(1)->localToGlobal();
        player.swipe(knob, {bar->childAt(0)->stageBounds().center().x + 0.5, knob.y});
    }

    // Taps the middle of the word's own characters and not of the field, so one link among several
    // in a text can be hit: in "Alpha Beta Gamma", Beta is the range 6 to 10. The first field with
    // the word is used. FAIL ends just this helper, and the calling test goes on.
    void tapWord(const std::string& word) {
        for (TextField* field : player.all<TextField>()) {
            const auto at = field->text().find(word);
            if (at != std::string::npos)
                return player.tapAt(field->localToGlobal(field->rangeBounds(int(at), int(at + word.size())).center()));
        }
        FAIL() << word;
    }

    void turnPage() {
        // The tablet turns by the last child of its page bar, the phone by a swipe to the left.
        if (!GameConfig::isPhone()) return player.tap(player.all<PageNav>().at(0)->children().back());
        const Rect board = player.all<AnnouncementPanelBase>().at(0)->childAt(0)->stageBounds();
        // The swipe covers 0.65 of the board's width less 20: on a board 400 wide it runs from 260
        // to 20, a way of 240. It has to stay longer than the board's swipe threshold, 163 in the
        // phone's paging test, or the page springs back. The second's wait lets the page settle
        // before anything is looked up.
        player.swipe(board.center() + Point{board.width * 0.15, -40}, {board.x + 20, board.center().y - 40});
        player.wait(1s);
    }

    Player player = enterGame(GetParam());
    std::vector<std::string> opened;
};
// Behaviour of a single tree is tested by plain TESTs below, which enter that tree by name and set
// up their own browser hook where they need one.
INSTANTIATE_TEST_SUITE_P(, Settings, bothTrees);

TEST_P(Settings, TheMenuIsFilteredByTreeChannelAndVip) {
    // The third value of a row shows or hides it, so "hidden" with its 0 is in none of the
    // expected strings. The fourth tells whether the row can be used, and the first is its kind.
    const gc::GC_SETTINGS_PANEL menu{{{1, "r1", 1, 1},
                                      {1, "hidden", 0, 1},
                                      {2, "r2", 1, 1},
                                      {6, "r6", 1, 1},
                                      {7, "r7", 1, 1},
                                      {8, "r8", 1, 1},
                                      {3, "Operation Platform", 1, 1}}};
    // The phone lets the row of kind 8 appear as "Exit", and just for the channels "uc" and
    // "91dj"; the tablet shows it under its own name, r8. On "uc" the phone also drops r6 and r7.
    // Without VIP, r2, r6, r7 and r8 go on both trees. "Operation Platform" stays on the phone in
    // every case and is left out by the tablet.
    const struct {
        const char* channel;
        int showVip;
        const char *phone, *tablet;
    } cases[] = {
        {"", 1, "r1 r2 r6 r7 Operation ", "r1 r2 r6 r7 r8 "},
        {"uc", 1, "r1 r2 Exit Operation ", "r1 r2 r6 r7 r8 "},
        {"91dj", 1, "r1 r2 r6 r7 Exit Operation ", "r1 r2 r6 r7 r8 "},
        {"uc", 0, "r1 Operation ", "r1 "},
    };
    for (const auto& one : cases) {
        // Channel and VIP flag are set before the same menu is received again, so that its rows
        // are filtered under this case's values.
        GameConfig::gameplatform = one.channel;
        GameConfig::showVip = one.showVip;
        player.receive(menu);
        std::string seen;
        // The string is built in the order of this list, not in that of the rows on screen, so the
        // test proves presence and not order. Each name found adds a trailing space, which the
        // expected strings carry too.
        for (const std::string name : {"hidden", "r1", "r2", "r6", "r7", "r8", "Exit", "Operation"}) {
            if (player.sees(name)) seen += name + " ";
        }
        EXPECT_EQ(seen, GameConfig::isPhone() ? one.phone : one.tablet) << one.channel;
    }
}

/// Each row of the menu, as the server lists it, shows its name centred, in plain letters.
TEST_P(Settings, TheMenuRowsShowTheirNamesCentred) {
    player.receive(gc::GC_SETTINGS_PANEL{{{1, "Sound", 1, 1}, {6, "Frequently asked", 1, 1}}});
    player.wait(300ms);
    for (const std::string name : {"Sound", "Frequently asked"}) {
        const TextField* label = nullptr;
        for (const TextField* field : player.all<TextField>())
            if (field->text() == name) label = field;
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->defaultFormat().align, Align::Center) << name;
        // Centred letters alone would not do if the field itself stood off to one side, so the
        // field's middle is compared with its row's, to within 1.
        EXPECT_NEAR(label->stageBounds().center().x, label->parent()->stageBounds().center().x, 1) << name;
        EXPECT_FALSE(label->defaultFormat().bold) << name;
        EXPECT_TRUE(label->filters().empty()) << name;
    }
}

// The Chinese table has no name of the row that the tablet menu leaves out.
TEST(SettingsInChinese, TheTabletMenuLeavesNoRowOut) {
    Player player = enterGame("ipad", Language::Chinese);
    // Both last rows are of kind 3, and both stay. In the English table the tablet drops
    // "Operation Platform", so it is the name, looked up in the language's table, that decides and
    // not the kind.
    player.receive(gc::GC_SETTINGS_PANEL{{{1, "r1", 1, 1}, {3, "Operation Platform", 1, 1}, {3, "运营平台", 1, 1}}});
    EXPECT_TRUE(player.sees("Operation Platform"));
    EXPECT_TRUE(player.sees("运营平台"));
}

TEST_P(Settings, OnlyWebAddressesOfUsableRowsOpen) {
    // "Local" is usable but has no web address, and "Later" has a web address but a 0 as its
    // fourth value. Each fails for one reason alone, so neither check can hide behind the other.
    player.receive(gc::GC_SETTINGS_PANEL{{{1, "Good", 1, 1, "", "https://example.com/a"},
                                          {1, "Local", 1, 1, "", "file:///etc/passwd"},
                                          {1, "Later", 1, 0, "", "https://example.com/b"}}});
    for (const char* row : {"Good", "Local", "Later"}) player.tap(row);
    EXPECT_THAT(opened, ElementsAre("https://example.com/a"));
    // The notice answers the tap on the unusable row, and the menu stays open after all three
    // taps.
    EXPECT_TRUE(player.sees("N/A yet"));
    EXPECT_TRUE(seesMenu(player));
}

TEST(PhoneSettings, TheExitRowAsksFirst) {
    Player player = enterGame("android");
    GameConfig::gameplatform = "91dj";
    bool exited = false;
    // The listener is registered under this sprite by raw pointer, so the local reference has to
    // live until the last tap.
    const auto listener = make<Sprite>();
    NResponder::add(ApplicationCMD::EXIT_GAME, listener.get(), [&] { exited = true; });
    // The server calls the row "Leave", yet the phone writes "Exit" on it for this channel, which
    // is why the tap below looks for that word.
    player.receive(gc::GC_SETTINGS_PANEL{{{8, "Leave", 1, 1}}});
    player.tap("Exit");
    EXPECT_FALSE(exited);
    player.tap(player.all<PromptPanel>().at(0)->okButton);
    EXPECT_TRUE(exited);
}

TEST_P(Settings, TheFaqOpensItsWebLinksAndLeadsBack) {
    const char* faq =
        R"(<a href="https://example.com/q">Alpha</a> <a href="javascript:x">Beta</a> <a href="">Gamma</a>)";
    // Receiving the menu opens it without a request, so the list of sent frames can be empty at
    // the end. The FAQ's text travels in its row, and opening the page asks the server nothing.
    player.receive(gc::GC_SETTINGS_PANEL{{{6, "Help", 1, 1, faq, ""}, {6, "Blank", 1, 1}}});
    player.tap("Help");
    for (const char* word : {"Alpha", "Beta", "Gamma"}) tapWord(word);
    EXPECT_THAT(opened, ElementsAre("https://example.com/q"));
    closeWindow(player);
    player.tap("Blank");
    // A row of the FAQ kind without a text leaves the page with the text it last held, here that
    // of "Help".
    EXPECT_TRUE(player.sees("Alpha"));
    EXPECT_THAT(player.sent(), IsEmpty());
}

/// The menu's row names, the FAQ page's text and the notices have no ink of their windows' own: the plain field's black
/// on their light rows and paper.
TEST_P(Settings, TheMenusFaqsAndNoticesTextsStandInBlack) {
    // Finds the first visible field that contains the words. A miss is reported here and gives
    // null, which expectBlack passes over, so the remaining texts are still checked.
    const auto fieldWith = [&](const std::string& words) -> const TextField* {
        for (const TextField* field : player.all<TextField>())
            if (field->visible() && field->text().find(words) != std::string::npos) return field;
        ADD_FAILURE() << words;
        return nullptr;
    };
    const auto expectBlack = [](const TextField* field) {
        if (!field) return;
        SCOPED_TRACE(field->text());
        EXPECT_EQ(field->defaultFormat().color, 0x000000u);
        EXPECT_FALSE(field->defaultFormat().bold);
        EXPECT_FALSE(field->overflows());
    };
    player.receive(gc::GC_SETTINGS_PANEL{{{6, "Help", 1, 1, "How do I earn gold?", ""}, {1, "Sound", 1, 1}}});
    player.wait(300ms);
    expectBlack(fieldWith("Sound"));
    player.tap("Help");
    expectBlack(fieldWith("How do I earn gold?"));
    closeWindow(player);
    openBoard(player);
    expectBlack(fieldWith("Maintenance"));
}

TEST_P(Settings, SavedVolumesAreThoseOfTheNextStart) {
    openMenu(player);
    player.tap("Sound");
    halve(0);
    // The tablet's track gives 0.49 at its middle and the phone's 0.5; the tolerance of 0.011
    // takes in both.
    EXPECT_NEAR(SoundManager::musicVolume(), 0.5, 0.011);
    player.tap("Sound Off");
    player.tap("Color decides quality");
    player.tap("Save");
    // Both boxes were ticked, so both frames carry 1. Going back to the menu is part of a
    // successful save.
    EXPECT_EQ(player.sent(), frames({{1419, "00000001"}, {1422, "00000001"}}));
    EXPECT_TRUE(player.sees("Successful"));
    EXPECT_TRUE(seesMenu(player));
    EXPECT_TRUE(SoundManager::audioOff());

    // Loads the saved settings again, as the next start does. The off switch is kept apart from
    // the volume: the effects are off, yet their stored volume is still 1.
    SoundConfig::checkSoundSet();
    EXPECT_NEAR(SoundConfig::bgMusicVol, 0.5, 0.011);
    EXPECT_EQ(SoundConfig::audioVol, 1);

    player.tap("Sound");
    // Default takes effect at once: both frames go out with 0 and the volumes are whole again,
    // with no tap on "Save" and although the window is closed.
    player.tap("Default");
    closeWindow(player);
    EXPECT_EQ(player.sent(), frames({{1419, "00000000"}, {1422, "00000000"}}));
    EXPECT_EQ(SoundManager::musicVolume(), 1);
    EXPECT_FALSE(SoundManager::audioOff());
}

/// A volume slider's track is 160 long on the phone and 117 on the tablet, cut into 180 and 97 places: the knob drawn
/// to the middle of the track gives half the volume, as near as the places allow, and to its end the whole.
TEST_P(Settings, TheVolumeFollowsTheKnobAlongItsTrack) {
    // Half of 117 is 58.5, where the tablet's 97 places give 0.49; with a tolerance of 0.001, a
    // volume of 0.5 would fail there.
    const struct {
        double along;
        double volume;
    } phone[] = {{0, 0}, {80, 0.5}, {160, 1}}, tablet[] = {{0, 0}, {58.5, 0.49}, {117, 1}};
    openMenu(player);
    player.tap("Sound");
    const SliderBar* bar = player.all<SliderBar>().at(0);
    EXPECT_EQ(bar->childAt(0)->localBounds().width, GameConfig::isPhone() ? 160 : 117) << "the track";
    for (const auto& drive : GameConfig::isPhone() ? std::span(phone) : std::span(tablet)) {
        // The knob's position is read anew for each drive, as it stands where the last one left
        // it. A place is about 0.89 wide on the phone (160 / 180) and 1.21 on the tablet (117 /
        // 97), so 0.25 more stays within the place meant. At the end of the track the finger lands
        // 0.25 beyond it, and the volume must still be 1.
        const Node* knob = bar->childAt(1);
        // Within the place that the finger lands on.
        player.swipe(knob->localToGlobal(), bar->localToGlobal({drive.along + 0.25, knob->y()}));
        EXPECT_NEAR(SoundManager::musicVolume(), drive.volume, 0.001) << drive.along;
    }
}

TEST_P(Settings, UnsavedSoundChangesAreTakenBackWhenAnotherWindowOpens) {
    openMenu(player);
    player.tap("Sound");
    player.tap("Sound Off");
    // Slider 1 sets the volume of the effects, slider 0 that of the music. The drag is heard at
    // once, before any save, which is what has to be taken back.
    halve(1);
    EXPECT_LT(SoundManager::audioVolume(), 1);
    openBoard(player);
    EXPECT_EQ(SoundManager::audioVolume(), 1);
    EXPECT_FALSE(SoundManager::musicOff());
    EXPECT_FALSE(seesMenu(player));
    // The board's own request is the one frame sent: neither the changed settings nor their return
    // reach the server.
    EXPECT_EQ(player.sent(), frames({{9201, ""}}));
}

TEST_P(Settings, AFailedWriteClaimsNoSuccess) {
    openMenu(player);
    player.tap("Sound");
    // /dev/null is no directory, so nothing can be created below it and writing the settings fails
    // from here on.
    Files::storage() = Folder("/dev/null/storage");
    player.tap("Default");
    halve(0);
    player.tap("Save");
    EXPECT_FALSE(player.sees("Successful"));
    // Default and Save each send their pair of frames even though the write fails. The volume
    // chosen by the drag also stays in force; what is withheld is the word "Successful".
    EXPECT_THAT(player.sentIds(), ElementsAre(1419, 1422, 1419, 1422));
    EXPECT_LT(SoundManager::musicVolume(), 1);
}

/// The sound page's headings and the spending page's hint have no look of their screens': plain fields, black, left
/// and not bold, at a plain field's 32 (the tablet's hint at 14, where a line of 32 would run past the window beside
/// "Choose All"); the boxes' labels on both pages are the check box's own, 24 in 0x6D2C0B. None runs into its
/// neighbour.
TEST_P(Settings, ThePagesHeadingsAndHintStandPlain) {
    // Compares the whole text, unlike a search for a part, so "Sound Off" cannot be taken for a
    // heading.
    const auto field = [&](const std::string& text) -> const TextField* {
        for (const TextField* one : player.all<TextField>())
            if (one->text() == text) return one;
        ADD_FAILURE() << text;
        return nullptr;
    };
    const auto expectPlain = [&](const std::string& text, int size) {
        const TextField* one = field(text);
        if (!one) return;
        const TextFormat& look = one->formatAt(0);
        EXPECT_EQ(look.size, size) << text;
        EXPECT_EQ(look.color, 0x000000u) << text;
        EXPECT_FALSE(look.bold) << text;
        EXPECT_EQ(one->defaultFormat().align, Align::Left) << text;
        EXPECT_TRUE(one->filters().empty()) << text;
        EXPECT_FALSE(one->overflows()) << text;
    };
    openMenu(player);
    player.tap("Sound");
    for (const char* heading : {"Sound:", "Music:", "Sound Effect:", "Quality:"}) expectPlain(heading, 32);
    for (const char* label : {"Sound Off", "Color decides quality"}) {
        const TextField* one = field(label);
        ASSERT_TRUE(one) << label;
        EXPECT_EQ(one->formatAt(0).size, 24) << label;
        EXPECT_EQ(one->formatAt(0).color, 0x6D2C0Bu) << label;
        EXPECT_FALSE(one->formatAt(0).bold) << label;
        EXPECT_FALSE(one->overflows()) << label;
    }
    // These two headings are held against the check boxes, and the two volume headings below
    // against the sliders, with every box or slider on the page tried.
    for (const char* heading : {"Sound:", "Quality:"}) {
        const TextField* one = field(heading);
        ASSERT_TRUE(one);
        for (const CheckBox* box : player.all<CheckBox>())
            EXPECT_FALSE(one->stageBounds().intersects(box->stageBounds())) << heading;
    }
    for (const SliderBar* bar : player.all<SliderBar>())
        for (const char* heading : {"Music:", "Sound Effect:"})
            EXPECT_FALSE(field(heading)->stageBounds().intersects(bar->stageBounds())) << heading;
    closeWindow(player);

    player.tap("Spending Tips");
    // One spending row is enough to see a server-named label beside the page's own "Choose All".
    player.receive(gc::GC_PAY_SHOW{{{1, 1, "Buying stamina"}}});
    for (const char* label : {"Choose All", "Buying stamina"}) {  // the check box's own labels
        const TextField* one = field(label);
        ASSERT_TRUE(one) << label;
        EXPECT_EQ(one->formatAt(0).size, 24) << label;
        EXPECT_EQ(one->formatAt(0).color, 0x6D2C0Bu) << label;
        EXPECT_FALSE(one->formatAt(0).bold) << label;
        EXPECT_FALSE(one->overflows()) << label;
    }
    const std::string hint = GameConfig::isPhone() ? "Choose tips" : "Choose the consumption tips";
    expectPlain(hint, GameConfig::isPhone() ? 32 : 14);
    EXPECT_FALSE(field(hint)->stageBounds().intersects(field("Choose All")->stageBounds()));
    // Together with the check above, this keeps the hint clear of "Choose All" and inside the
    // window's right edge.
    EXPECT_LE(field(hint)->stageBounds().right(), player.all<BasePanel>().back()->stageBounds().right());
}

TEST_P(Settings, SpendingConfirmationsAreChosenAndSent) {
    openMenu(player);
    player.tap("Spending Tips");
    EXPECT_EQ(player.sent(), frames({{1403, ""}}));
    // A row is its id, whether it is chosen, and its name. With "Lunches" at 0 not every row is
    // chosen, so "Choose All" starts unticked.
    player.receive(gc::GC_PAY_SHOW{{{4, 1, "Taxis"}, {9, 0, "Lunches"}}});
    // The first box on the page is "Choose All" and the rows' boxes follow, so box 1 is "Taxis".
    const CheckBox* chooseAll = player.all<CheckBox>().at(0);
    EXPECT_FALSE(chooseAll->selected());
    {  // "Choose All" reads as its rows do, as a check box gives its label: brown and not bold
        const auto look = [&](const CheckBox* box) {
            const TextField* label = nullptr;
            for (const Node* child : box->children())
                if (const auto* text = dynamic_cast<const TextField*>(child)) label = text;
            return label ? label->formatAt(0) : TextFormat{};
        };
        const TextFormat all = look(chooseAll), row = look(player.all<CheckBox>().at(1));
        EXPECT_EQ(all.color, 0x6D2C0Bu);
        EXPECT_FALSE(all.bold);
        EXPECT_EQ(all.size, row.size);
        EXPECT_EQ(row.color, 0x6D2C0Bu);
        EXPECT_FALSE(row.bold);
    }
    player.tap("Lunches");
    // Ticking the last open row ticks "Choose All" as well; the box follows its rows and not just
    // the other way round.
    EXPECT_TRUE(chooseAll->selected());
    player.tap("Choose All");
    player.tap("Default");
    player.tap("Taxis");
    player.tap("Save");
    // A frame holds the number of rows, then id and choice of each. Default sends 4 and 9 both as
    // 1 at once; after the tap on "Taxis", Save sends 4 as 0 and 9 still as 1.
    EXPECT_EQ(player.sent(), frames({{1405, "0002 00000004 00000001 00000009 00000001"},
                                     {1405, "0002 00000004 00000000 00000009 00000001"}}));
    EXPECT_TRUE(seesMenu(player));
}

TEST_P(Settings, TheNoticeBoardIsPagedAndOpensOnlyWebAddresses) {
    openBoard(player);
    EXPECT_TRUE(player.sees("Maintenance"));
    turnPage();
    EXPECT_FALSE(player.sees("Maintenance"));
    // This notice, on the second page, has a web address, and it is the single one expected in the
    // list below. The two notices received next have an empty and a file address and must add
    // nothing to it.
    player.tap("Check");

    for (const char* link : {"", "file:///etc/passwd"}) {
        player.receive(gc::GC_ANNOUNCEMENT_PANNEL{{{"Alone", "", link}}});
        player.wait(500ms);
        EXPECT_TRUE(player.sees("Alone"));
        player.tap("Check");
    }
    EXPECT_THAT(opened, ElementsAre("https://example.com/brevo/news/5"));

    // An empty list takes the rows away with their Checks, and the list after it must fill the
    // board again.
    player.receive(gc::GC_ANNOUNCEMENT_PANNEL{});
    EXPECT_FALSE(player.sees("Check"));
    player.receive(gc::GC_ANNOUNCEMENT_PANNEL{{{"Again", "", ""}}});
    EXPECT_TRUE(player.sees("Again"));

    closeWindow(player);
    player.receive(gc::GC_ANNOUNCEMENT_PANNEL{{{"Behind", "", ""}}});
    // Opening the board asks for notices, and an answer would replace the ones kept. With the
    // server silent, the board shows what it held when it was closed: "Again", and not "Behind",
    // which came while it was shut.
    player.server().silence(MessageType::CG_ANNOUNCEMENT_PANNEL);
    openBoard(player);
    EXPECT_FALSE(player.sees("Behind")) << "only the open board takes notices";
    EXPECT_TRUE(player.sees("Again"));
}

TEST(TabletSettings, TheHudOpensTheNoticeBoard) {
    Player player = enterGame("ipad");
    // Takes the way through the HUD's button, which openBoard bypasses.
    openFunction(player, MainFuncButtonType::GAME_ANNOUNCEMENT);
    tapFunction(player, MainFuncButtonType::GAME_ANNOUNCEMENT);
    EXPECT_TRUE(player.sees("Grand opening"));
}

/// Opened from the HUD, the tablet's board stands with its four rows empty, each with a Check that opens nothing,
/// until the server's first notices come; then it shows their rows alone.
TEST(TabletSettings, TheNoticeBoardShowsItsFourRowsEmptyUntilTheFirstNotices) {
    std::vector<std::string> opened;
    Backend::browser = [&](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    Player player = enterGame("ipad");
    // Silenced before the board opens, so its request stays unanswered and the empty rows last
    // long enough to be seen.
    player.server().silence(MessageType::CG_ANNOUNCEMENT_PANNEL);
    openFunction(player, MainFuncButtonType::GAME_ANNOUNCEMENT);
    // Drops the frames sent so far, so that the comparison below sees the board's request alone.
    player.sent();
    tapFunction(player, MainFuncButtonType::GAME_ANNOUNCEMENT);
    player.wait(300ms);
    EXPECT_EQ(player.sent(), frames({{9201, ""}}));
    // Counts texts that are exactly "Check", one to a row: four on the empty board, one after a
    // single notice.
    const auto checks = [&] { return std::ranges::count(player.texts(), std::string("Check")); };
    EXPECT_EQ(checks(), 4);
    player.tap("Check");
    EXPECT_THAT(opened, IsEmpty());
    player.receive(gc::GC_ANNOUNCEMENT_PANNEL{{{"Alone", "", ""}}});
    EXPECT_TRUE(player.sees("Alone"));
    EXPECT_EQ(checks(), 1);
}

/// On the phone the notice board, opened from the HUD, turns by a swipe across a notice, also from its Check, in a
/// loop, and not by a short one; no swipe opens a notice's page.
TEST(PhoneSettings, TheNoticeBoardTurnsItsPagesBySwipesAcrossItsNotices) {
    std::vector<std::string> opened;
    Backend::browser = [&](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    Player player = enterGame("android");
    openFunction(player, MainFuncButtonType::GAME_ANNOUNCEMENT);
    tapFunction(player, MainFuncButtonType::GAME_ANNOUNCEMENT);
    player.wait(300ms);
    const auto& boards = player.all<AnnouncementPanelBase>();
    ASSERT_EQ(boards.size(), 1u);
    ViewScrollHolder* pages = swipedPagesOf(player, boards.front());
    ASSERT_TRUE(pages);
    // The Check of the first notice on the page in view.
    const auto check = [&]() -> Button* {
        if (const auto page = pages->page<Sprite>(pages->currentIndex())) {
            for (Button* button : player.all<Button>())
                if (button->label() == "Check" && page->contains(button)) return button;
        }
        ADD_FAILURE() << "no notice on page " << pages->currentIndex();
        return nullptr;
    };
    // The ground is the notice row around the Check, and the control is the Check itself, so
    // swipes start both beside the button and on it.
    expectSwipesTurnPages(player, {.name = "the notice board",
                                   .page = [&] { return pages->currentIndex(); },
                                   .pages = pages->pageCount(),
                                   .threshold = 163,
                                   .ground = [&] { return groundOf(static_cast<const Sprite*>(check()->parent())); },
                                   .control = [&] { return check()->stageBounds().center(); }});
    // A swipe that begins on a Check must not count as a tap on it.
    EXPECT_THAT(opened, IsEmpty());
}

class SettingsGallery : public testing::TestWithParam<TreeAndLanguage> {};
INSTANTIATE_TEST_SUITE_P(, SettingsGallery, bothTreesAndLanguages);

TEST_P(SettingsGallery, Windows) {
    // The parameter is a tuple of tree and language, spread here over enterGame's two arguments.
    Player player = std::apply(enterGame, GetParam());
    // Each picture comes with a check that no text on the screen is cut off, so the gallery can
    // fail without anyone looking at it.
    const auto shot = [&](const std::string& name) {
        galleryShot(player.shotName("settings-" + name));
        EXPECT_THAT(player.clippedTexts(), IsEmpty()) << name;
    };
    // Finds the row by its name in the language played and closes the page after the picture, so
    // the next call starts from the menu again.
    const auto page = [&](const std::string& name, const char* english, const char* chinese) {
        player.tap(player.server().text(english, chinese));
        shot(name);
        closeWindow(player);
    };
    openMenu(player);
    shot("menu");
    page("sound", "Sound", "声音设置");
    page("spending", "Spending Tips", "消费提示");
    page("faq", "FAQ", "常见问题");
    // Comes last because opening the board closes the menu that the pages above are reached from.
    openBoard(player);
    shot("notices");
}

}  // namespace
