/*
 * Plays the first scene of a launch in each tree, up to the login form or the game world. Each
 * test sets up what the launch will meet (the answer for the server list, files in the package, a
 * version block, a recording browser) before calling launch, then judges by prompts, by the paths
 * requested of the loopback server or by the kit's calls. Several finish with a full login, to
 * show that the start left the game playable.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "LoginJourney.h"
#include "platform/device/Backends.h"
#include "resource/EmbedResource.h"
#include "shell/Tree.h"
#include "view/common/frame/MaskLoading.h"

namespace {

using namespace testing;

struct FirstScene : LoginJourney {
    void serveConfig(LoopbackHttpServer::Response response) { server.http.serve("/config/1.2.0/", response); }
};

TEST_P(FirstScene, AServerListThatCannotBeHadIsRetriedUntilItCan) {
    serveConfig(LoopbackHttpServer::notFound());
    player.launch();
    // Three bad answers meet the prompt in turn: the 404 served above, XML cut short, then a
    // well-formed but empty config. The last entry is the good one, so the loop sees the prompt
    // three times and it must be gone afterwards.
    const std::string answers[] = {"<config><serverurl>", "<config/>", player.loginScript().configXml()};
    for (const std::string& next : answers) {
        EXPECT_TRUE(player.sees("Please check network"));
        // Served before the tap, because OK sends the request again and would otherwise meet the
        // previous answer.
        serveConfig({next});
        player.tap(player.named("promptPanelOK"));
    }
    EXPECT_FALSE(player.sees("Please check network"));
    player.logIn();
    EXPECT_TRUE(player.inGameWorld());
}

TEST_P(FirstScene, ALocalBuildReadsThePackagedServerList) {
    player.launch([&](const Folder& package) {
        package.write("init/constConfig.xml", ByteArray(R"(<config><serverurl>
            <clientversion clientversion="local"/><gameplatform gameplatform="kesmigame"/></serverurl></config>)")
                                                  .bytes());
        package.write("init/config.xml", ByteArray(player.loginScript().configXml()).bytes());
    });
    EXPECT_FALSE(EmbedResource::iosUIMovie || MaskLoading::inShowing()) << "a missing movie leaves no mask";
    player.logIn();
    EXPECT_TRUE(player.inGameWorld());
    // With "local" as the client version, both files come from the package, so not one request may
    // reach the server.
    EXPECT_THAT(server.http.requestedPaths, IsEmpty());
}

TEST_P(FirstScene, TheStartAndTheLoginAreReported) {
    player.launch();
    // AllOf inside Contains asks for both parts in one and the same call, not spread over two.
    EXPECT_THAT(kit->takeCalls(), Contains(AllOf(HasSubstr("s1.brevo.example"), HasSubstr("1.2.0"))));
    player.logIn();
    EXPECT_THAT(kit->takeCalls(), Contains(AllOf(HasSubstr("880001"), HasSubstr("1001"))));
}

TEST_P(FirstScene, AnOldClientIsOfferedTheDownloadPageUnlessThatIsAFile) {
    std::vector<std::string> opened;
    Backend::browser = [&](const std::string& address) { return opened.push_back(address), true; };
    player.loginScript().versionBlock = R"(<appids>other</appids><versions>2.0</versions>
        <iphoneurl>market://details?id=brevo</iphoneurl><ipadurl>file:///etc/passwd</ipadurl>)";
    player.launch();
    // The form cannot be opened while the prompt waits; the same call succeeds once OK is tapped.
    EXPECT_THROW(openForm(), std::runtime_error);
    player.tap(player.named("promptPanelOK"));
    // The joined text also catches a second opening; on the tablet the file address must never
    // reach the browser.
    EXPECT_EQ(fmt::format("{}", fmt::join(opened, " ")), GameConfig::isPhone() ? "market://details?id=brevo" : "");
    openForm();
}

TEST_P(FirstScene, ThePhoneAsksForItsDecorationsOnlyOnceTheServerListAndTheInterfaceMovieHaveCome) {
    if (GetParam() == "ipad") GTEST_SKIP() << "the tablet's login has no decorations";
    player.launch();
    player.wait(1s);
    const std::vector<std::string>& paths = server.http.requestedPaths;
    // Index of the first requested path holding the part, or the size of the list when none does.
    // A missing request therefore counts as last, and the final check against the size, with the
    // chain before it, proves that all four were made.
    const auto place = [&](std::string_view part) {
        return std::ranges::find_if(paths, [&](const std::string& path) { return path.find(part) != path.npos; }) -
               paths.begin();
    };
    EXPECT_LT(place("config.xml"), place("UI.bundle"));
    EXPECT_LT(place("UI.bundle"), place("loginSunShineEffect"));
    EXPECT_LT(place("loginSunShineEffect"), place("loginBirdEffect"));
    EXPECT_LT(place("loginBirdEffect"), std::ssize(paths)) << "the birds were never asked for";
}

INSTANTIATE_TEST_SUITE_P(, FirstScene, bothTrees);

}  // namespace
