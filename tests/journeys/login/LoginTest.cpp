#include <filesystem>
#include <nlohmann/json.hpp>

#include "LoginJourney.h"
#include "components/Names.h"
#include "loopback/RefusingPort.h"
#include "model/FriendModelLocator.h"
#include "model/ModelWriter.h"
#include "net/MessageManager.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "net/message/s2c/PlayerGCMessage.h"
#include "platform/device/Backends.h"
#include "support/ScreenProbe.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/links/Doors.h"
#include "view/home/SubcompanyMap.h"

namespace {

using namespace testing;
using namespace MessageType;
using nlohmann::json;

// After a tap the login button counts down before it serves again: one second into the count it
// reads "Enter Game 9".
constexpr auto countOfTheButton = 10s;

struct EveryPlatform : LoginJourney {};
struct Login : LoginJourney {};

TEST_P(EveryPlatform, TheFormLeadsIntoTheGameWorld) {
    // The kit's two answers come back in the login message as deviceID and appid. The device type
    // and version get no answer here and are expected as the text "null".
    kit->answers = {{"getUUID1", "device-1"}, {"getAppID", "com.a.b.c"}};
    player.launch();
    player.logIn("ann", "open sesame");
    EXPECT_TRUE(player.inGameWorld());
    EXPECT_FALSE(MaskLoading::inShowing());

    const auto sent = player.sent();
    ASSERT_GE(sent.size(), 3);
    // The second and third messages. The body of 1012 is the role's id in two 32-bit halves, the
    // high one first: 000003E9 is 1001.
    EXPECT_EQ(std::vector(sent.begin() + 1, sent.begin() + 3), frames({{1012, "00000000 000003E9"}, {1014, ""}}));
    EXPECT_EQ(sent[0].id, 1001);
    const auto [name, password, device] = Request(sent[0]).read<std::string, std::string, std::string>();
    EXPECT_EQ(name + "/" + password, "ann/open sesame");
    const json expected{{"source", GetParam()},    {"deviceID", "device-1"},     {"deviceType", "null"},
                        {"deviceVersion", "null"}, {"clientVersion", "1.2.0"},   {"clientLanguage", "EN"},
                        {"appid", "com.a.b.c"},    {"channelCode", "kesmigame"}, {"channelUserId", nullptr},
                        {"fValue", "791001201"}};
    // The strings are compared whole. The json type sorts its keys, so the order written above
    // does not matter, but null for channelUserId differs from the text "null" of the device's
    // type. The web sends the bare word instead of an object.
    EXPECT_EQ(device, GetParam() == "web" ? "web" : expected.dump());
}

// A server should send the player's record before the game world, but one that does not must break nothing: the
// screens that were opened meanwhile fill in when it comes.
TEST_P(EveryPlatform, AGameWorldBeforeThePlayersRecordFillsInWhenItComes) {
    // Enters the scene without sending the player's record, which the test itself delivers later.
    server.replace(CG_ENTER_SCENE, [&] { server.push(gc::GC_ENTER_SCENE{}); });
    player.launch();
    player.logIn();
    ASSERT_TRUE(player.inGameWorld());
    Doors::back(FaceType::FACE_MISSION_MAP, Opening::Move::SlideOn);
    player.wait(1s);
    const auto human = make<HumanInfoData>();
    human->UUID.set(server.player.id);
    human->name.set("Quinn");
    human->gold.set(2345);
    human->power.set(77);
    player.receive(gc::GC_HUMAN_DETAIL_INFO{human});
    EXPECT_TRUE(player.sees("77"));  // the campaign's stamina

    Doors::home(Opening::Move::SlideBack);
    player.wait(1s);
    // The web's home screen is expected to show neither the name nor the gold; the others show
    // both, 2345 with its comma as 2,345.
    const bool hud = GetParam() != "web";
    EXPECT_EQ(player.sees("Quinn"), hud);
    EXPECT_EQ(player.sees("2,345"), hud);
}

// The server may ask for the login again during the game. Whether it answers as to a first login, with the role
// list, or goes straight on to the scene, the player ends on the home screen, built anew for the models filled again.
TEST_P(EveryPlatform, ALoginAskedForInTheGameWorldEndsOnANewHomeScreen) {
    player.launch();
    player.logIn();
    ASSERT_TRUE(player.inGameWorld());
    FaceManager* faces = FaceManager::getInstance();
    for (const bool roleList : {true, false}) {
        // The pass with the role list has to run first, since this replacement stays for the rest
        // of the test.
        if (!roleList) {
            server.replace(CG_PLAYER_LOGIN, [&] {
                server.push(gc::GC_LOGIN_SUCCESS{});
                server.push(gc::GC_SCENE_INFO{});
            });
        }
        Doors::back(FaceType::FACE_MISSION_MAP, Opening::Move::SlideOn);
        player.wait(1s);
        // A weak reference, so that holding it does not keep the old screen alive: it turns empty
        // once that screen is destroyed, which is checked below.
        const Weak<const BaseFace> oldHome = ScreenProbe::faceToRead(FaceType::FACE_SubCompanyMap);
        player.sent();
        player.receive(gc::GC_HANDSHAKE2{"again"});
        player.wait(2s);

        const std::vector<int> sent = player.sentIds();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), CG_PLAYER_LOGIN);
        // The role list is answered by choosing a role, once; when the server goes straight on to
        // the scene there is nothing to choose.
        EXPECT_EQ(std::ranges::count(sent, CG_PLAYER_ENTER), roleList ? 1 : 0);
        EXPECT_TRUE(player.inGameWorld());
        EXPECT_EQ(faces->currentShowFaceType(), FaceType::FACE_SubCompanyMap) << roleList;
        EXPECT_FALSE(oldHome) << roleList;
        const std::vector<SubcompanyMapBase*> cities = player.all<SubcompanyMapBase>();
        ASSERT_THAT(cities, SizeIs(1)) << roleList;
        EXPECT_TRUE(cities[0]->shown()) << roleList;
        EXPECT_TRUE(player.sees("Lv.24")) << "a branch of the company record sent again";
    }
}

TEST_P(Login, NoSecretReachesTheLogOrTheDataFolder) {
    server.onEnter(Arrival::Notices, [&] { server.push(gc::GC_COOKIE_VALUE{"hush-cookie"}); });
    player.launch();
    player.logIn("ann", "hush-password");
    ASSERT_TRUE(player.inGameWorld());
    EXPECT_EQ(GameConfig::cookieValue, "hush-cookie");

    // The cookie and the password both begin with "hush", so one search finds either, in the log
    // or in a stored file. The two texts that must be present keep the check from passing on an
    // empty string.
    std::string written = log();
    for (const auto& file : std::filesystem::recursive_directory_iterator(Files::storage().root())) {
        // The storage reads paths relative to its root, while the iterator gives them with the
        // root in front.
        const auto bytes = Files::storage().read(file.path().lexically_relative(Files::storage().root()).string());
        if (file.is_regular_file() && bytes) written += bytes->text();
    }
    EXPECT_THAT(written, AllOf(HasSubstr("roleid:1001"), HasSubstr("\"ann\""), Not(HasSubstr("hush"))));
}

TEST_P(Login, AfterALostConnectionThePlayerContinuesWithTheLastAccount) {
    player.launch();
    EXPECT_FALSE(continueButton());
    player.logIn("ann", "secret");
    player.sent();
    // Emptied here so that the last check sees only the requests made after the connection is
    // lost.
    server.http.requestedPaths.clear();
    loseConnection();
    EXPECT_TRUE(player.sees("Disconnected from the server") && player.sees("s1-Alex"));

    player.tap(continueButton());
    // Reads only the first two of the message's three strings. The inner brackets keep the comma
    // between the template arguments from splitting the macro's argument.
    EXPECT_EQ((firstSent(CG_PLAYER_LOGIN).read<std::string, std::string>()), std::tuple("ann", "secret"));
    EXPECT_TRUE(player.inGameWorld());
    EXPECT_THAT(server.http.requestedPaths, Each(Not(HasSubstr("config.xml"))));
}

/// The last account's name on the continue button takes the screen's size and ink and no weight of its own; a long
/// name keeps to the button whole, its letters no smaller than a name's may be.
TEST_P(Login, TheLastAccountOnTheContinueButtonIsNotBoldAndKeepsToIt) {
    ShareObjectManager::saveShareObject("ann", "secret");
    ShareObjectManager::saveUserName("Bartholomew Kingsle", "s1");
    player.launch();
    const Node* button = continueButton();
    ASSERT_TRUE(button);
    const std::vector<TextField*> fields = player.all<TextField>();
    const auto name = std::ranges::find_if(fields, [](const TextField* one) { return one->text().starts_with("s1-"); });
    ASSERT_NE(name, fields.end());
    const TextField& shown = **name;
    std::string words = shown.text();
    std::ranges::replace(words, '\n', ' ');  // a line ends at a blank
    EXPECT_EQ(words, "s1-Bartholomew Kingsle");
    EXPECT_FALSE(shown.formatAt(0).bold);
    EXPECT_FALSE(shown.overflows());
    EXPECT_GE(shown.letterScale() * shown.scaleX(), readableScale);
    // The bounds of the letters are in the field's own coordinates; the matrix takes them to the
    // stage, where the button's are measured.
    const Rect glyphs = shown.worldMatrix().mapRect(shown.rangeBounds(0, shown.length()));
    const Rect tile = button->stageBounds();
    EXPECT_TRUE(tile.x <= glyphs.x && glyphs.right() <= tile.right() && glyphs.bottom() <= tile.bottom())
        << "on the button";
}

TEST_P(Login, ARestartContinuesOnTheSavedServerAndSavesNothing) {
    // Saving takes no argument, so the default server is set first. Only the address and port are
    // given, yet after the launch the language has to be that of the server, Chinese.
    ServerListParser::defaultServer = ServerData{.ip = "127.0.0.1", .port = server.gamePort(Language::Chinese)};
    ShareObjectManager::saveServerShareObject();
    ShareObjectManager::saveShareObject("ann", "secret");
    ShareObjectManager::saveUserName("Earlier", "");
    player.launch();
    EXPECT_EQ(GameConfig::clientLang, "CN");
    player.tap(continueButton());
    EXPECT_TRUE(player.inGameWorld());
    EXPECT_EQ(server.language(), Language::Chinese);
    EXPECT_EQ(ShareObjectManager::getUserName()->username, "Earlier");
}

TEST_P(Login, ContinuingWithoutAStoredPasswordOpensTheForm) {
    ShareObjectManager::saveShareObject("ann", "secret");
    ShareObjectManager::saveUserName("Alex", "s1");
    // Takes away the password but leaves the account's name, so the form opens with "ann" and an
    // empty second field.
    Player::keychain().clear();
    player.launch();
    player.tap(continueButton());
    EXPECT_THAT(typed(), ElementsAre("ann", ""));
    EXPECT_FALSE(server.hasClient());
}

TEST_P(Login, AnEmptyFieldOrARefusalLeavesThePlayerAbleToTryAgain) {
    player.launch();
    player.logIn("ann", "");
    // An empty password is stopped before a connection is made, though the button starts its count
    // all the same.
    EXPECT_FALSE(server.hasClient());
    player.wait(1s);
    EXPECT_TRUE(player.sees("Enter Game 9"));
    player.wait(countOfTheButton);

    player.logIn("ann", "wrong");
    EXPECT_THAT(player.sentIds(), ElementsAre(CG_PLAYER_LOGIN));
    player.receive(gc::GC_HANDSHAKE2{});
    EXPECT_THAT(player.sentIds(), ElementsAre(CG_PLAYER_LOGIN));
    // The account is not stored when the login is refused, so a wrong password cannot be offered
    // for continuing.
    EXPECT_FALSE(ShareObjectManager::getLoginShareObject());
    player.wait(countOfTheButton);

    player.logIn();
    EXPECT_TRUE(player.inGameWorld());
}

TEST_P(Login, ARefusedConnectionLeavesThePlayerAbleToTryAgain) {
    player.launch();
    const RefusingPort closed;
    // Puts the refusing port in and keeps the working one, which is restored for the second try.
    const int port = std::exchange(GameConfig::serverPort, closed.port());
    player.logIn();
    EXPECT_TRUE(player.sees("Unable to connect to server"));
    player.wait(countOfTheButton);
    GameConfig::serverPort = port;
    player.logIn();
    EXPECT_TRUE(player.inGameWorld());
}

TEST_P(Login, TheProgressViewGoesWithTheConnection) {
    // Without an answer the login never reaches the game world, and the progress view stays until
    // the connection ends it.
    server.replace(CG_ENTER_SCENE, [] {});
    player.launch();
    MessageManager* connection = MessageManager::getInstance();
    for (const bool closedByServer : {true, false}) {
        player.logIn();
        player.receive(gc::GC_HUMAN_DETAIL_INFO{make<HumanInfoData>()});
        EXPECT_THAT(player.texts(), Contains("Logging in…"));
        EXPECT_THAT(typed(), IsEmpty());
        // Two ways for the view to go: the server drops the connection, or the connection's own
        // signal asks for the waiting mask. The second pass also shows that the form works again
        // after the first.
        closedByServer ? loseConnection() : connection->waitMaskWanted.emit();
        player.wait(countOfTheButton);
        EXPECT_FALSE(player.sees("Logging in…"));
    }
    openForm();
}

TEST_P(Login, TheChooserSwitchesServerAndLanguageOnlyWhenConfirmed) {
    player.launch();
    player.logIn("ann", LoginScript::wrongPassword);  // leaves the connection to the first server open
    player.wait(countOfTheButton);
    player.tap("s1-Harbour City");
    EXPECT_THAT(typed(), IsEmpty());
    player.tap("s2-东方明珠");
    player.tap("Back");
    EXPECT_EQ(GameConfig::clientLang, "EN");

    // No row is tapped this time. The chooser still holds s2 from the visit that Back ended, and
    // OK takes it.
    player.tap("s1-Harbour City");
    player.tap("OK");
    EXPECT_TRUE(player.sees("s2-东方明珠") && player.sees("进入游戏"));
    player.logIn();
    EXPECT_EQ(server.language(), Language::Chinese);
    EXPECT_EQ(ShareObjectManager::getUserName()->domain, "s2.brevo.example");
}

TEST_P(Login, AnotherRoleDoesNotInheritTheChats) {
    FriendModelLocator* friends = FriendModelLocator::edit(ModelWriter());
    player.launch();
    player.logIn();
    // One message from friend 7, stored while role 1001 plays. It must survive a new login of that
    // role and be gone for role 2002.
    friends->saveMsgById(Long(7), {"hello"}, "Bo", 1);
    for (const bool sameRole : {true, false}) {
        loseConnection();
        // Changed while the player is disconnected, so the next login brings another role under
        // the same account. This pass comes last because it clears the chats that the other one
        // counts.
        if (!sameRole) server.player.id = Long(2002);
        player.tap(continueButton());
        ASSERT_TRUE(player.inGameWorld());
        EXPECT_EQ(friends->getMsgById(Long(7)).size(), sameRole ? 1u : 0u);
    }
}

/// A web view whose page the test leads on.
struct FakeWeb final : Backend::Web {
    struct Page final : Backend::Page {
        void load(const std::string&) override {}
        void place(std::optional<Rect>) override {}
    };
    std::unique_ptr<Backend::Page> openPage(QWidget*, Backend::Page::Listener newListener) override {
        listener = std::move(newListener);
        return std::make_unique<Page>();
    }
    // Empty until a page is opened, and replaced by the next opening, so it may be called only
    // after the Facebook button is tapped.
    Backend::Page::Listener listener;
};

TEST_P(Login, FacebookLogsInByTheCookieOfTheAddressAndKeepsTheSavedAccount) {
    // Static because the backend is given its address and is not set back here, so it has to
    // outlive the test.
    static FakeWeb web;
    Backend::web.replace(&web);
    ShareObjectManager::saveShareObject("ann", "secret");
    player.launch();
    // Each query with the cookie it should give. The value ends at the next & or =, so
    // "cookie=c2==" gives "c2", and it is not decoded: "a%2Fb" stays as it is. An empty value logs
    // nobody in.
    const std::pair<const char*, std::string> cases[] = {
        {"cookie=&a=1", ""}, {"cookie=a%2Fb", "a%2Fb"}, {"lang=en&cookie=c1&x=2", "c1"}, {"cookie=c2==", "c2"}};
    for (const auto& [query, cookie] : cases) {
        openForm();
        // A name typed and then abandoned must not replace the saved "ann", which is checked after
        // the login.
        player.fill(player.all<InputField>().at(0), "unverified");
        player.tap("Back");
        player.tap(player.named("fbLogin"));
        web.listener.moved(std::string("https://accounts.example/done?") + query);
        player.wait(500ms);
        ASSERT_EQ(player.inGameWorld(), !cookie.empty()) << query;
        if (cookie.empty()) continue;
        EXPECT_EQ(firstSent(CG_PLAYER_COOKIE_LOGIN).read<std::string>(), cookie);
        EXPECT_EQ(ShareObjectManager::getLoginShareObject()->name, "ann");

        // After a login by the form this message makes the client send its login again; a cookie
        // already used must not be sent a second time.
        player.receive(gc::GC_HANDSHAKE2{});
        EXPECT_THAT(player.sent(), IsEmpty()) << "the cookie serves once";
        // Brings the player back before the login, where the next case opens the form.
        loseConnection();
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryPlatform, Values("android", "iphone", "ipad", "web"));
INSTANTIATE_TEST_SUITE_P(, Login, bothTrees);

}  // namespace
