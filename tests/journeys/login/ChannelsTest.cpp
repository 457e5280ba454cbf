/*
 * Plays the login of clients that came from a store, where the store's own kit and not the game's
 * form names the user. Recording extensions stand in for the device kit, the common store bridge
 * and the 91 bridge: they answer the client's questions, note its calls and raise the login
 * result. A channel code given before the launch decides which bridge is used and whether the
 * login opens by itself. The tests then go through failure, change of account, lost connection and
 * entry into the game.
 */
#include "bridge/channel/NDPlatform.h"
#include "bridge/channel/PlatformAne.h"
#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/s2c/PlayerGCMessage.h"
#include "platform/Utf.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "standin/scripts/LoginScript.h"
#include "support/RecordingExtension.h"
#include "support/game/Player.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/prompts/PromptInfo.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

const std::string userId = "user4711";

/// A player whose client came from a store, which the device kit's channel code names.
struct StorePlayer : Player {
    StorePlayer(const std::string& platform, const std::string& code, Language language = Language::English)
        : Player(platform, language) {
        // The code must be set before launch(), during which the client works out its channel.
        kit->answers["getF"] = code;
    }

    // Takes the first button on screen, so it works only where the login button comes first.
    void tapLoginButton() { tap(all<Button>().at(0)); }
    // Sets the user under both names by which a bridge may ask, before the event is raised, as the
    // client reads it on hearing the result. In these tests "2" succeeds, "1" is a guest, and an
    // empty result fails.
    void finishLogin(RecordingExtension* at, const std::string& user, const std::string& result = "2") {
        at->answers["getCurrentUID"] = at->answers["getNDloginUin"] = user;
        at->raise(ChannelBridge::NDPLATFORM_LOGIN_RESULT_NOTIFICATION, result);
        waitFrames(1);
    }
    // The first frame sent must be the login with the store's user as its first string. The user
    // must not appear in the log, which is checked last so that the whole way in is covered.
    void enterWithCookie() {
        tap(tr(152));  // Enter Game
        Frame login = sent().at(0);
        EXPECT_EQ(login.id, 1002);
        EXPECT_EQ(login.body.readString(), userId);
        EXPECT_TRUE(inGameWorld());
        EXPECT_THAT(kit->log, Not(Contains(HasSubstr(userId))));
    }

    const Ref<RecordingExtension> kit = RecordingExtension::install();
    const Ref<RecordingExtension> store = RecordingExtension::install(PlatformAne::EXTENSION_ID);
    const Ref<RecordingExtension> nineOne = RecordingExtension::install(NDPlatform::EXTENSION_ID);
};

const std::string code91 = "856003502", codeHtc = "856003509";

// One store on one tree. The flag says that the login opens during the launch, without a tap on
// the button.
struct Store {
    std::string platform, channel, code;
    bool opensByItself = false;
};
// GoogleTest finds this by the type's namespace and uses it to name the case in its output.
void PrintTo(const Store& store, std::ostream* out) { *out << store.channel << " on " << store.platform; }

struct StoreLogin : testing::TestWithParam<Store> {};

TEST_P(StoreLogin, FailsThenSucceeds) {
    StorePlayer player(GetParam().platform, GetParam().code);
    player.launch();
    EXPECT_EQ(GameConfig::gameplatform, GetParam().channel);
    if (!GetParam().opensByItself) player.tapLoginButton();
    // Both ways must lead to exactly these two calls in this order, whether the login was tapped
    // or opened by itself.
    EXPECT_THAT(player.store->takeCalls(), ElementsAre(R"(initPlatform("", ""))", "showLogin()"));
    EXPECT_TRUE(MaskLoading::inShowing());

    player.finishLogin(player.store, "");
    EXPECT_TRUE(player.sees("Failed. Please try again"));
    // Also a store whose login opened by itself needs the button now: after a failure the second
    // try is the player's.
    player.tapLoginButton();
    EXPECT_THAT(player.store->takeCalls(), Contains("showLogin()"));

    player.finishLogin(player.store, userId);
    // Changing the account is offered on 91 only.
    EXPECT_FALSE(player.sees("Change"));
    player.enterWithCookie();
}

// The tree matters as much as the store: douwan and uc open by themselves on Android but wait for
// a tap on the iPad, and ppast has a different code on each.
INSTANTIATE_TEST_SUITE_P(
    , StoreLogin,
    testing::Values(Store{"android", "ppast", "856003704"}, Store{"android", "downjoy", "856003503"},
                    Store{"android", "xiaomi", "856003504"}, Store{"android", "douwan", "856003501", true},
                    Store{"android", "uc", "856003507", true}, Store{"android", "baoruan", "856003511", true},
                    Store{"android", "91dj", "856003513", true}, Store{"ipad", "ppast", "856003705"},
                    Store{"ipad", "downjoy", "856003503"}, Store{"ipad", "xiaomi", "856003504"},
                    Store{"ipad", "douwan", "856003501"}, Store{"ipad", "uc", "856003507"}));

struct Channels : testing::TestWithParam<std::string> {};

TEST_P(Channels, On91TheAccountCanBeChangedAndLoggedOut) {
    StorePlayer player(GetParam(), code91);
    player.launch();
    player.tapLoginButton();
    EXPECT_THAT(player.nineOne->takeCalls(), ElementsAre(R"(init91Platform(0, ""))", "login91(0)"));
    player.finishLogin(player.nineOne, "another");
    player.tap("Change");
    EXPECT_THAT(player.nineOne->takeCalls(), Contains("switchAccount()"));

    // A guest takes the place of the user who was logged in, so both Change and Enter Game must
    // go.
    player.finishLogin(player.nineOne, "guest", "1");
    EXPECT_FALSE(player.sees("Change"));
    EXPECT_FALSE(player.sees("Enter Game"));
    player.finishLogin(player.nineOne, "another");
    // Two results in a row must leave a single Change button, so the second login replaces the
    // first one's widgets and does not add to them.
    player.finishLogin(player.nineOne, userId);
    EXPECT_THAT(player.texts(), Contains(HasSubstr("Change")).Times(1));
    player.enterWithCookie();

    // This result comes while the player is in the game, and the client answers it by logging out
    // of the kit.
    player.finishLogin(player.nineOne, "", "-1");
    EXPECT_THAT(player.nineOne->takeCalls(), Contains("logout91(1)"));

    // Losing the connection leads back to the login, and the same steps must work a second time in
    // the same run.
    player.server().dropConnection();
    player.wait(6s);
    player.tapLoginButton();
    player.finishLogin(player.nineOne, userId);
    player.enterWithCookie();
}

TEST_P(Channels, HtcNamesItsUserAtOnce) {
    StorePlayer player(GetParam(), codeHtc);
    // One answer carries both values, parted by the bar: "user4711|htc-key" gives the user
    // user4711 and the key htc-key. It is set before the launch, so no login has to be tapped.
    player.store->answers["getCurrentUID"] = userId + "|htc-key";
    player.launch();
    EXPECT_EQ(GameConfig::appkey, "htc-key");
    player.enterWithCookie();
    EXPECT_THAT(player.kit->log, Not(Contains(HasSubstr("htc-key"))));

    // The part before the bar is empty, so there is a key but no user, and entering must not be
    // offered.
    player.store->answers["getCurrentUID"] = "|htc-key";
    player.server().dropConnection();
    player.wait(6s);
    PromptInfo::hideSystemMessage();  // the ticker has a button too
    EXPECT_EQ(player.all<Button>().size(), 1u) << "without a user only the choice of server is left";
}

TEST_P(Channels, ASecondChannelStartsItsKitAndKeepsTheForm) {
    StorePlayer player(GetParam(), "856003505");
    player.launch();
    player.logIn();
    ASSERT_TRUE(player.inGameWorld());
    player.receive(gc::GC_REPORT_USER_ACTION_INFO{"levelUp"});
    // The exact list shows that the store's login was not opened: this channel logs in by the
    // game's form, and the kit only hears of the start and of the reported action.
    EXPECT_THAT(player.store->takeCalls(), ElementsAre(R"(initPlatform("", ""))", R"(reportType("levelUp"))"));
}

INSTANTIATE_TEST_SUITE_P(, Channels, bothTrees);

/// The server line's words have no look of their own: a plain field's, centred; the server's name stands in bold
/// yellow at 28. Neither wears an edge: the floor beneath lets both read.
TEST_P(Channels, TheServerLinesWordsStandPlainAndTheNameInBoldYellow) {
    StorePlayer player(GetParam(), code91);
    player.launch();
    const TextField* found = nullptr;
    // The field is found by how its text begins, because the server's name follows in the same
    // field.
    for (const TextField* field : player.all<TextField>())
        if (field->text().starts_with(tr(590))) found = field;  // Current Server:
    ASSERT_TRUE(found);
    SCOPED_TRACE(found->text());
    const TextFormat words = found->formatAt(0);
    EXPECT_EQ(words.size, 32);
    EXPECT_EQ(words.color, 0x000000u);
    EXPECT_FALSE(words.bold);
    EXPECT_EQ(found->defaultFormat().align, Align::Center);
    // Positions count UTF-16 units, so the label's length is converted first. "Current Server:"
    // has 15, which makes 15 the first position after it; a length in UTF-8 bytes would be too
    // large for Chinese.
    const TextFormat name = found->formatAt(int(Utf::toUtf16(tr(590)).size()));
    EXPECT_EQ(name.size, 28);
    EXPECT_EQ(name.color, 0xFFF100u);
    EXPECT_TRUE(name.bold);
    EXPECT_FALSE(found->overflows());
    EXPECT_EQ(found->numLines(), 1);
    EXPECT_THAT(found->filters(), IsEmpty());
}

// This code belongs to a store on Android but to none on the iPad. The tap raises the mask, which
// goes away by itself within six seconds, and the store's bridge is not called at all.
TEST(ChannelsOnTheTablet, AStoreThatItDoesNotKnowOnlyShowsTheMask) {
    StorePlayer player("ipad", "856003511");
    player.launch();
    player.tapLoginButton();
    EXPECT_TRUE(MaskLoading::inShowing());
    player.wait(6s);
    EXPECT_FALSE(MaskLoading::inShowing());
    EXPECT_THAT(player.store->takeCalls(), IsEmpty());
}

struct ChannelsGallery : testing::TestWithParam<TreeAndLanguage> {};

TEST_P(ChannelsGallery, BeforeAndAfterTheStoresLogin) {
    StorePlayer player(std::get<0>(GetParam()), code91, std::get<1>(GetParam()));
    player.launch();
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    galleryShot(player.shotName("channel-login"));
    player.finishLogin(player.nineOne, userId);
    // Gives messages and movement after the login time to pass before the second picture.
    player.wait(5s);
    EXPECT_THAT(player.clippedTexts(), IsEmpty());
    galleryShot(player.shotName("channel-enter"));
}

INSTANTIATE_TEST_SUITE_P(, ChannelsGallery, bothTreesAndLanguages);

}  // namespace
