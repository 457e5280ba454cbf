/*
 * Reads server lists and version rules from small XML texts, and saves login data to record stores
 * and an in-memory keychain. Parsing fills serverList and defaultServer, and chooseServer copies
 * an entry into GameConfig, from where it can be saved and read back. Passwords end up in the
 * keychain, apart from the tamlo_qd records.
 */
#include <fmt/format.h>

#include "bridge/login/ShareObjectManager.h"
#include "platform/Platform.h"
#include "platform/io/Files.h"
#include "platform/io/RecordStore.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "support/MemoryKeychain.h"
#include "support/Rig.h"

namespace {

using namespace ServerListParser;
using namespace ShareObjectManager;

bool parse(const std::string& content) {
    return parseXML(XmlElement::parse("<config>" + content + "</config>").value());
}

TEST(ServerList, ABuildUnderReviewGetsTheOtherServers) {
    const struct {
        // The part after the third dot must equal one of the codes: y in a.b.c.y.z does, xy does
        // not, a.b.x has no such part, and an empty part does not match an empty list. Android
        // gets the released server with no codes.
        const char *platform, *appId, *codes, *server;
    } cases[] = {
        {"android", "", "", "released"},          {"iphone", "a.b.c.x", "x,y", "released"},
        {"ipad", "a.b.c.y.z", "x,y", "released"}, {"iphone", "a.b.c.xy", "x,y", "review"},
        {"iphone", "a.b.x", "x,y", "review"},     {"iphone", "a.b.c.", "", "review"},
    };
    for (const auto& build : cases) {
        GameConfig::platform = build.platform;
        GameConfig::gameId = build.appId;
        ASSERT_TRUE(parse(fmt::format(R"(<passAppIds>{}</passAppIds><serverurl><url name="released"/></serverurl>
                                         <noPassServerurl><url name="review"/></noPassServerurl>)",
                                      build.codes)));
        EXPECT_EQ(defaultServer->name, build.server) << build.platform << " " << build.appId;
    }
    EXPECT_FALSE(parse("<serverurl><url/></serverurl>"));
    // A failed parse also clears the list that the loop filled.
    EXPECT_TRUE(serverList.empty());
}

TEST(ServerList, TheLastDefaultEntryIsChosenAndItsSwitchesApply) {
    parse(R"(<noPassServerurl><url name="a" ishot="1"/><url name="b" def="1"/>
        <url name="c" def="1" ip="host" port="81" lan="CN" debug="2" saveres="3" showvip="4" pingshensec="5"
             pingshenlogin="6" isuseudid="7"/><url name="d"/></noPassServerurl>)");
    // Entry a carries ishot without def and is still a default; of the defaults, the last one, c,
    // becomes defaultServer.
    EXPECT_TRUE(serverList[0].isDefault && serverList[0].isHot);
    EXPECT_FALSE(serverList[3].isDefault || serverList[3].isHot);
    chooseServer(*defaultServer);
    using namespace GameConfig;
    EXPECT_EQ(std::tuple(serverIP, serverPort, clientLang, debug), std::tuple("host", 81, "CN", false));
    EXPECT_EQ((std::array{saveres, showVip, pingshenSec, pingshenLogin, isuseudid}), (std::array{3, 4, 5, 6, 7}));

    saveServerShareObject();
    ServerData saved = getServerShareObject().value();
    saved.isDefault = true;  // not among what is saved
    EXPECT_EQ(saved, serverList[2]);
}

TEST(ServerList, AClientIsSupportedByItsAppIdOrItsVersion) {
    parse("<version><appids>A,B</appids><versions>1.0,1.1</versions></version>");
    EXPECT_TRUE(parseVersionXML("9", "A"));
    EXPECT_TRUE(parseVersionXML("1.1", "C"));
    EXPECT_FALSE(parseVersionXML("1.2", "C"));
    // An empty version or app id is let through, as is the unlisted client below, where the
    // versions entry is missing.
    EXPECT_TRUE(parseVersionXML("", "C") && parseVersionXML("1.2", ""));
    parse("<version><appids>A</appids></version>");
    EXPECT_TRUE(parseVersionXML("1.2", "C"));
}

TEST(ServiceSettings, TheShippedFileLeadsToTheServerListOfItsVersion) {
    parseConstXML(XmlElement::parse(Files::package().read("init/constConfig.xml").value().text()).value());
    // Depends on the packaged constConfig.xml: a new version there needs the new path here.
    EXPECT_THAT(constConfig.configurl_prefix, testing::EndsWith("/mobile/lm/1.2.0/"));
    EXPECT_EQ(GameConfig::gameplatform, "kesmigame");
}

struct SavedLoginStore : testing::Test {
    std::string password() {
        // Tells a callback that did not run from an empty password; settle lets a pending answer
        // arrive before the return.
        std::string answer = "no answer";
        getPassword({forever, [&](const std::string& secret) { answer = secret; }});
        Platform::settle();
        return answer;
    }

    std::map<std::string, std::string>& keychain = MemoryKeychain::install().secrets;
};

TEST_F(SavedLoginStore, APlainPasswordOfAnEarlierVersionMovesToTheKeychain) {
    RecordStore old("tamlo_qd");
    old.records["login"] = {{"n", "ann"}, {"p", "secret"}, {"auto", "1"}};
    // Must be written out before the functions under test open the same store by name.
    old.flush();
    EXPECT_EQ(password(), "secret");
    EXPECT_FALSE(RecordStore("tamlo_qd").records.at("login").contains("p"));

    saveShareObject("bob", "other");
    // The new login keeps the earlier autoLogin, and its password replaces ann's, whose keychain
    // entry is gone.
    EXPECT_TRUE(getLoginShareObject()->autoLogin);
    EXPECT_THAT(keychain, testing::ElementsAre(testing::Pair("tamlo_qd/bob", "other")));
}

TEST_F(SavedLoginStore, DeletedRecordsLeaveNothingBehind) {
    saveShareObject("ann", "secret");
    saveUserName("Ann", "s1");
    deleteShareObject();
    // An empty name removes the entry of s1 saved above.
    saveUserName("", "s1");
    saveServerShareObject();  // none is chosen
    EXPECT_EQ(password(), "");
    EXPECT_TRUE(keychain.empty() && RecordStore("tamlo_qd").records.empty());
}

}  // namespace
