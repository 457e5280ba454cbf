#include <functional>
#include <map>
#include <string>

#include "components/Button.h"
#include "components/PageNav.h"
#include "components/ScrollView.h"
#include "model/PlayerDataLocator.h"
#include "net/message/data/SecretaryData.h"
#include "net/message/s2c/PlayerGCMessage.h"
#include "net/message/s2c/SortGCMessage.h"
#include "platform/text/InputField.h"
#include "shell/Tree.h"
#include "shell/constants/MainFuncButtonType.h"
#include "standin/scripts/LoginScript.h"
#include "support/ScreenProbe.h"
#include "support/game/Hud.h"
#include "support/game/Player.h"
#include "support/game/SwipedPages.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/lists/ViewScrollHolder.h"
#include "view/friends/RankMainPanel.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

Player loggedInAs(const std::string& account, const std::string& platform, Language language = Language::English) {
    Player player(platform, language);
    player.launch();
    player.logIn(account);
    player.sent();
    return player;
}

InputField* nameField(const Player& player) { return player.all<InputField>().at(0); }

void startAs(Player& player, const std::string& name) {
    player.fill(nameField(player), name);
    player.tap(player.named("start"));
}

void turnCarousel(Player& player, int arrow) {
    player.tap(player.all<ScrollView>().at(0)->childAt(arrow));
    player.wait(500ms);
}

struct Roles : testing::TestWithParam<std::string> {};

TEST_P(Roles, ANewcomerDrawsANameAndPicksASecretary) {
    Player player = loggedInAs(LoginScript::newcomer, GetParam());
    ASSERT_TRUE(player.sees("Ivy"));
    player.tap(player.named("dice"));
    EXPECT_EQ(nameField(player)->text(), "Morgan");

    turnCarousel(player, 1);
    EXPECT_TRUE(player.sees("Nina")) << "before the first comes the last";
    const Point middle = player.all<ViewScrollHolder>().at(0)->localToGlobal({180, 200});
    player.swipe(middle, {middle.x + 150, middle.y});
    player.wait(700ms);
    EXPECT_TRUE(player.sees("Grace"));

    player.sent();
    player.tap(player.named("start"));
    EXPECT_EQ(player.sent().at(0), (Frame{1010, hexBytes("0006 'Morgan' 00000066 00000001")}));
    EXPECT_TRUE(player.inGameWorld());
}

/// The phone's secretaries to choose from turn by a swipe beyond 50 px across the figure, in a loop, and not by a
/// shorter one; the name plate follows the secretary in view.
TEST(RolesOnThePhone, TheSecretariesTurnBySwipesAcrossTheirFigure) {
    Player player = loggedInAs(LoginScript::newcomer, "android");
    ViewScrollHolder* pages = player.all<ViewScrollHolder>().at(0);
    ASSERT_GE(pages->pageCount(), 2);
    expectSwipesTurnPages(player,
                          {.name = "the secretaries",
                           .page = [&] { return pages->currentIndex(); },
                           .pages = pages->pageCount(),
                           .threshold = 50,
                           .ground = [&] { return groundOf(pages->page<Sprite>(pages->currentIndex()).get()); }});
    EXPECT_TRUE(
        player.sees(PlayerDataLocator::getInstance()->createRoleModel.at(std::size_t(pages->currentIndex()))->name));
    EXPECT_THAT(player.sent(), IsEmpty());
}

TEST(RolesOnALowScreen, TheWholeFormShowsAndStartsTheGame) {
    Player player("android");
    player.deviceSize = Size{768, 1024};  // lower than the canvas at the width's scale
    player.launch();
    player.logIn(LoginScript::newcomer);
    const Rect screen{0, 0, 768, 1024};
    for (const Node* control : {player.named("dice"), player.named("start"), static_cast<Node*>(nameField(player))}) {
        const Rect place = control->stageBounds();
        EXPECT_TRUE(screen.contains(place.topLeft()) && screen.contains({place.right() - 1, place.bottom() - 1}))
            << place.x << ", " << place.y << " " << place.width << " x " << place.height;
    }
    startAs(player, "Abcd");
    EXPECT_TRUE(player.inGameWorld());
}

TEST_P(Roles, ANameHasFourToEightBytesAndNoSigns) {
    Player player = loggedInAs(LoginScript::newcomer, GetParam());
    player.server().replace(MessageType::CG_CREATE_ROLE, [&] { player.server().push(gc::GC_FAILED_MSG{1, "Taken"}); });
    const std::pair<const char*, const char*> answers[] = {
        {"", "Min:4"},     {"abc", "Min:4"},      {"中a", "Min:4"},      {"中华人民国", "Max:8"},
        {"中华", "Taken"}, {"中华人民", "Taken"}, {"abcdefghi", "Taken"}};
    for (const auto& [name, answer] : answers) {
        startAs(player, name);
        EXPECT_TRUE(player.sees(answer)) << name;
        EXPECT_EQ(player.sent().size(), answer == std::string("Taken")) << name;
        player.wait(4s);
    }
    EXPECT_EQ(nameField(player)->text(), "abcdefgh");
    if (GetParam() == "android") EXPECT_EQ(Stage::instance()->focus(), nameField(player));

    player.fill(nameField(player), R"(a !@#$%^&*()-_=+{}[]|;:"'<>?/,.。；‘“：？》《Z9)");
    EXPECT_EQ(nameField(player)->text(), "aZ9");
    player.receive(gc::GC_ROLE_RANDOM_NAME{"Smith & Sons"});
    EXPECT_EQ(nameField(player)->text(), "Smith & Sons");
}

TEST_P(Roles, CreationKeepsItsStateOverALostConnectionButNotOverALogin) {
    Player player = loggedInAs(LoginScript::newcomer, GetParam());
    player.fill(nameField(player), "Robin");
    player.server().dropConnection();
    player.wait(16s);  // for the count on the login button
    player.logIn(LoginScript::newcomer);
    EXPECT_EQ(nameField(player)->text(), "Robin");
    player.tap(player.named("start"));
    ASSERT_TRUE(player.inGameWorld());

    player.receive(gc::GC_ROLE_TEMPLATE{});
    EXPECT_EQ(nameField(player)->text(), "");
    player.sent();
    player.fill(nameField(player), "Robin");
    player.tapAt(player.named("start")->stageBounds().center());
    EXPECT_THAT(player.sent(), IsEmpty()) << "there is no secretary to start with";
}

TEST_P(Roles, AMergedAccountPicksItsSecondRole) {
    Player player = loggedInAs(LoginScript::merged, GetParam());
    EXPECT_TRUE(player.sees("Ivy"));
    player.tap("Blake");
    EXPECT_TRUE(player.sees("Grace"));
    player.tap(player.named("start"));
    EXPECT_EQ(player.sent().at(0), (Frame{1012, hexBytes("00000000 000003EA")}));
    ASSERT_TRUE(player.inGameWorld());

    player.server().dropConnection();
    player.wait(6s);
    player.logIn(LoginScript::merged);
    EXPECT_THAT(player.texts(), Contains("Blake").Times(1)) << "the rows are not added to the old ones";
    player.tap(player.named("start"));
    EXPECT_TRUE(player.inGameWorld());
}

/// The chief secretary of the chosen role, as the merged account's login shows her: her name in the colour of her
/// quality, bold at 24 within the phone's "Chief Secretary:" line, alone at 16 on the tablet, with no glow.
TEST_P(Roles, TheChiefSecretarysNameStandsInItsColourWithNoGlow) {
    Player player = loggedInAs(LoginScript::merged, GetParam());
    const bool phone = GameConfig::isPhone();
    const TextField* line = nullptr;
    for (const TextField* field : player.all<TextField>()) {
        if (field->text() == (phone ? "Chief Secretary: Ivy" : "Ivy")) line = field;
    }
    ASSERT_TRUE(line);
    const auto at = int(line->text().find("Ivy"));
    EXPECT_TRUE(line->filters().empty());
    EXPECT_EQ(line->formatAt(at).size, phone ? 24 : 16);
    EXPECT_EQ(line->formatAt(at).bold, phone);
    EXPECT_NE(line->formatAt(at).color, 0xFFFFFFu);
}

TEST_P(Roles, DetailsMayComeBeforeOrAfterTheList) {
    Player player = enterGame(GetParam());
    const auto details = [](Long first, Long second) {
        return gc::GC_ROLE_DETAIL_INFO{{{first, "One", 5, "<b>Amy", 0, 101, 1}, {second, "Two", 6, "Bea", 0, 102, 99}}};
    };
    player.receive(details(Long(8), Long(7)));
    player.receive(gc::GC_ROLE_LIST{{{Long(7)}, {Long(8)}}});
    EXPECT_TRUE(player.sees("<b>Amy")) << "a name is no mark-up";
    player.tap(player.named("start"));
    EXPECT_EQ(player.sent(), frames({{1012, "00000000 00000008"}}));

    player.receive(gc::GC_ROLE_LIST{{{Long(3)}, {Long(4)}}});
    EXPECT_FALSE(player.sees("One"));
    player.tap(player.named("start"));
    EXPECT_THAT(player.sent(), IsEmpty()) << "a blank row cannot be played";

    player.receive(details(Long(9), Long(3)));
    player.tap(player.named("start"));
    EXPECT_EQ(player.sent(), frames({{1012, "00000000 00000003"}})) << "a role without a row moves no selection";

    player.receive(details(Long(6), Long(5)));
    player.receive(gc::GC_ROLE_LIST{{{Long(5)}, {Long(6)}}});
    EXPECT_TRUE(player.sees("Lv6"));
}

INSTANTIATE_TEST_SUITE_P(, Roles, testing::Values("android", "ipad", "web"));

/// A window that the HUD opens and the server fills for the role that plays.
struct RoleWindow {
    const char* name;
    const char* button;  // the HUD's
    PanelType key;
    std::pair<int, std::string_view> firstAsk;  // what its first opening asks for
    /// Plays on in the window until it shows something of the role's own, and gives that text; none for a window
    /// that shows nothing but the first answer.
    std::function<std::string(Player&)> showOwn = {};
};

/// To the second page of the revenue ranking, which names the player's own place.
std::string turnToOwnPlace(Player& player) {
    const auto* rankings = ScreenProbe::panel<RankMainBase>(PanelType::PANEL_RANK).get();
    if (const auto* phone = dynamic_cast<const RankMainPanel*>(rankings)) {
        const Rect area = phone->strip()->stageBounds();
        const double y = area.y + area.height * 0.8;  // below the rows, which take their own touches
        player.swipe({area.right() - 20, y}, {area.x + 20, y});
    } else {
        const Button* right = nullptr;  // the navigator's right arrow
        for (const Button* arrow : player.all<Button>()) {
            if (arrow->parent() == rankings->nav() && (!right || arrow->stageBounds().x > right->stageBounds().x))
                right = arrow;
        }
        if (!right) throw std::runtime_error("The rankings have no right arrow");
        player.tap(right);
    }
    player.wait(800ms);
    return GameConfig::isPhone() ? "My Rank: 7" : "My Rank  7";
}

const RoleWindow roleWindows[] = {
    {.name = "rankings",
     .button = "rank",
     .key = PanelType::PANEL_RANK,
     .firstAsk = {6801, "00000003 00000000"},
     .showOwn = &turnToOwnPlace},
    {.name = "store", .button = "shop", .key = PanelType::PANEL_SHOP_INFO, .firstAsk = {6401, "00000001 00000001"}},
};

void openFromTheHud(Player& player, const RoleWindow& window) {
    player.tap(player.named(window.button));
    player.wait(500ms);
}

void closeByItsCross(Player& player, const RoleWindow& window) {
    player.tap(ScreenProbe::panelToRead(window.key)->closeBtn);
    player.wait(300ms);
}

void waitForHome(Player& player) {
    for (int step = 0; step < 50 && FaceManager::getInstance()->currentShowFaceType() != FaceType::FACE_SubCompanyMap;
         ++step)
        player.wait(100ms);
    ASSERT_EQ(FaceManager::getInstance()->currentShowFaceType(), FaceType::FACE_SubCompanyMap);
}

/// The connection is lost; the player logs in again and starts the merged account's other role.
void playTheOtherRole(Player& player) {
    player.server().dropConnection();
    player.wait(6s);
    player.logIn(LoginScript::merged);
    player.tap("Blake");
    player.tap(player.named("start"));
    ASSERT_TRUE(player.inGameWorld());
    waitForHome(player);
    player.sent();
}

struct AnotherRole : testing::TestWithParam<std::string> {};

/// The windows are the role's: the same role finds them as it left them, and the merged account's other role, chosen
/// after the connection is lost, finds each as at its first opening, asking for what that asks and showing nothing
/// of the last role's.
TEST_P(AnotherRole, FindsEachWindowAsAtItsFirstOpening) {
    Player player = loggedInAs(LoginScript::merged, GetParam());
    player.tap(player.named("start"));  // the first role
    ASSERT_TRUE(player.inGameWorld());
    waitForHome(player);
    player.sent();
    std::map<std::string, std::string> own;  // by the window's name
    for (const RoleWindow& window : roleWindows) {
        openFromTheHud(player, window);
        EXPECT_EQ(player.sent(), frames({window.firstAsk})) << window.name;
        if (window.showOwn) {
            own[window.name] = window.showOwn(player);
            EXPECT_TRUE(player.sees(own[window.name])) << window.name;
        }
        closeByItsCross(player, window);
        player.sent();
        openFromTheHud(player, window);
        EXPECT_THAT(player.sent(), IsEmpty()) << window.name << " is the same role's";
        closeByItsCross(player, window);
    }

    playTheOtherRole(player);
    for (const RoleWindow& window : roleWindows) {
        openFromTheHud(player, window);
        EXPECT_EQ(player.sent(), frames({window.firstAsk})) << window.name;
        if (own.contains(window.name)) EXPECT_FALSE(player.sees(own[window.name])) << window.name;
        closeByItsCross(player, window);
    }
}

/// The flowers' ranking that came to the last role opened its rankings on the flowers; the other role's first opening
/// from the HUD is the revenue's, as any first opening that no flowers' ranking came before.
TEST_P(AnotherRole, OpensTheRankingsOnTheRevenueWhateverTheLastRoleWasShown) {
    Player player = loggedInAs(LoginScript::merged, GetParam());
    player.tap(player.named("start"));
    ASSERT_TRUE(player.inGameWorld());
    waitForHome(player);
    player.sent();
    gc::GC_FLOWERSNUMLEVEL_SORT_LIST flowers;
    flowers.rows = {{1, Long(77), "Ann", 9, "", 0, 5}};
    flowers.page = flowers.pageCount = 1;
    flowers.own = flowers.rows[0];
    player.receive(flowers);
    player.wait(500ms);
    EXPECT_EQ(player.sent(), frames({{6801, "00000004 00000000"}}));
    const RoleWindow& rankings = roleWindows[0];
    closeByItsCross(player, rankings);

    playTheOtherRole(player);
    openFromTheHud(player, rankings);
    EXPECT_EQ(player.sent(), frames({rankings.firstAsk}));
    EXPECT_TRUE(player.sees("Players of high Revenue are listed"));
}

/// On the tablet the HUD's hire button builds the secretary window as the role enters, and the window asks for the
/// shown secretary's certificate and the heritage's state as it is built. The other role, the first having left with
/// the spending guide open, enters asking for each once, as the first did; the phone's window asks nothing.
TEST_P(AnotherRole, EntersAskingForTheSecretariesAsTheFirstRoleDid) {
    Player player = loggedInAs(LoginScript::merged, GetParam());
    const auto enterAndAsk = [&] {
        player.tap(player.named("start"));
        EXPECT_TRUE(player.inGameWorld());
        waitForHome(player);
        for (int frames = 0; frames < 600 && !functionButton(MainFuncButtonType::SECRETARY_HIRE); ++frames)
            player.waitFrames(1);
        EXPECT_TRUE(functionButton(MainFuncButtonType::SECRETARY_HIRE));
        std::vector<int> asked;
        for (const int id : player.sentIds()) {
            if (id == 2415 || id == 9801) asked.push_back(id);  // the certificate, the heritage's state
        }
        return asked;
    };
    const std::vector<int> first = enterAndAsk();
    EXPECT_EQ(first, GameConfig::isPhone() ? std::vector<int>{} : std::vector<int>({2415, 9801}));
    openFunction(player, MainFuncButtonType::CONSUME_GUIDE);
    tapFunction(player, MainFuncButtonType::CONSUME_GUIDE);
    player.wait(500ms);
    ASSERT_EQ(PanelManager::getInstance()->currentShowPanelType(), PanelType::PANEL_CONSUME_GUIDE);

    player.server().dropConnection();
    player.wait(6s);
    player.logIn(LoginScript::merged);
    player.sent();
    player.tap("Blake");
    EXPECT_EQ(enterAndAsk(), first);
}

INSTANTIATE_TEST_SUITE_P(, AnotherRole, bothTrees);

struct RolesGallery : testing::TestWithParam<TreeAndLanguage> {};

TEST_P(RolesGallery, Creation) {
    Player player = loggedInAs(LoginScript::newcomer, std::get<0>(GetParam()), std::get<1>(GetParam()));
    player.tap(player.named("dice"));
    player.wait(1s);
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    galleryShot(player.shotName("create-role"));
}

TEST_P(RolesGallery, Choice) {
    Player player = loggedInAs(LoginScript::merged, std::get<0>(GetParam()), std::get<1>(GetParam()));
    player.wait(1s);
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    galleryShot(player.shotName("choose-role"));
}

INSTANTIATE_TEST_SUITE_P(, RolesGallery, bothTreesAndLanguages);
INSTANTIATE_TEST_SUITE_P(Other, RolesGallery,
                         testing::Values(TreeAndLanguage{"iphone", Language::English},
                                         TreeAndLanguage{"web", Language::English}));

}  // namespace
