/*
 * Takes the login through its screens in both trees and languages, calls galleryShot on each
 * screen and expects no clipped text there. One test walks the pages from the choice screen to the
 * progress view, the other brings up the two prompts that the configuration can cause at the
 * start. Both prepare stored data and server replies before the step that reads them.
 */
#include "bridge/login/ShareObjectManager.h"
#include "lang/Texts.h"
#include "net/message/s2c/HumanGCMessage.h"
#include "platform/io/RecordStore.h"
#include "platform/text/InputField.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "standin/scripts/LoginScript.h"
#include "support/game/Player.h"

namespace {

struct LoginGallery : testing::TestWithParam<TreeAndLanguage> {
    void shoot(const std::string& screen) {
        galleryShot(player.shotName("login-" + screen));
        EXPECT_THAT(player.clippedTexts(), testing::IsEmpty()) << screen;
    }

    Player player{std::get<0>(GetParam()), std::get<1>(GetParam())};
};

TEST_P(LoginGallery, Pages) {
    ShareObjectManager::saveShareObject("player", "open-sesame");
    ShareObjectManager::saveUserName("Alex", "s1.brevo.example");
    player.launch();
    player.wait(6s);
    shoot("choice");
    player.tap(player.named(GameConfig::isPhone() ? "gameLoginButton" : "ipadAcountLoginbtn"));
    shoot("form");
    player.tap("s1-");
    shoot("servers");
    player.tap(tr(65));   // Back
    player.tap(tr(406));  // Register
    const auto fields = player.all<InputField>();
    player.fill(fields.at(0), "new_player");
    player.fill(fields.at(1), "short");
    player.fill(fields.at(2), "short");
    shoot("registration");
    player.tap(tr(65));
    // With no answer to the request to enter the scene, the login stops short of the game world
    // and the progress view is still up for the last picture.
    player.server().replace(MessageType::CG_ENTER_SCENE, [] {});
    player.tap(tr(152));  // Enter Game
    player.receive(gc::GC_HUMAN_DETAIL_INFO{make<HumanInfoData>()});
    shoot("progress");
}

TEST_P(LoginGallery, Prompts) {
    // The server list that would choose the language is unreachable: the box speaks the one chosen last time.
    RecordStore lastStart("language");
    lastStart.records["last"] = {{"code", std::get<1>(GetParam()) == Language::Chinese ? "CN" : "EN"}};
    ASSERT_TRUE(lastStart.flush());
    player.loginScript().versionBlock = "<appids>other</appids><versions>2.0</versions>";
    player.server().http.serve("/config/1", LoopbackHttpServer::notFound());
    player.launch();
    shoot("retry");
    // The good reply has to be in place before the tap, as OK on the retry prompt asks for the
    // configuration again.
    player.server().http.serve("/config/1", {player.loginScript().configXml()});
    player.tap(player.named("promptPanelOK"));
    shoot("new-version");
}

INSTANTIATE_TEST_SUITE_P(, LoginGallery, bothTreesAndLanguages);

}  // namespace
