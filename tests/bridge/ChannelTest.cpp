/*
 * Checks how channel codes, store commands and promotion settings turn into calls on native
 * extensions, with recording extensions in their place. The fixture installs the main recorder and
 * sends the log to it, so that tests can also look for leaked keys there. A start event rewrites
 * the channel settings, commands are passed on to the stores, and promotion services start by
 * platform.
 */
#include "bridge/IOSLogManager.h"
#include "bridge/PromotionServices.h"
#include "bridge/channel/ChannelKeys.h"
#include "bridge/channel/NDPlatform.h"
#include "bridge/channel/PlatformAne.h"
#include "platform/io/Xml.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "shell/events/LoginEvents.h"
#include "support/RecordingExtension.h"
#include "support/Rig.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

struct Channel : testing::Test {
    Channel() {
        // The member kit is built before this body runs, so its recorder is in place when the log
        // manager is created. Two of the keys contain the word secret for the log checks to look
        // for.
        LogManager::setInstance(&IOSLogManager::create);
        LogManager::getInstance();
        ChannelKeys::read(*XmlElement::parse(R"(<config><channels>
            <channel id="91" appId="91id" appKey="91-secret"/><channel id="wanpu" appId="wid" appKey="w-secret"/>
            <fallback91 appId="123456" appKey="spare"/></channels></config>)"));
    }

    const Ref<RecordingExtension> kit = RecordingExtension::install();
};

struct Match {
    std::string code, configured, version, settings;
};
// GoogleTest finds this by overload lookup and names a parameter by its two inputs in place of its
// bytes.
void PrintTo(const Match& match, std::ostream* out) { *out << match.code << " " << match.configured; }

struct Matching : Channel, testing::WithParamInterface<Match> {};

TEST_P(Matching, WritesTheChannelsSettings) {
    using namespace GameConfig;
    kit->answers["getF"] = GetParam().code;
    gameplatform = GetParam().configured;
    clientVersion = GetParam().version;
    // The old values show which codes leave the keys alone, replace them or clear them.
    appid = appkey = "old";
    NResponder::dispatch(ApplicationCMD::STARTAPP_EVENT);
    EXPECT_EQ(fmt::format("{} {} {} {}/{}", gameplatform, otherplatform, otherPlatFormNoUser, appid, appkey),
              GetParam().settings);
    EXPECT_THAT(kit->log, Not(Contains(HasSubstr("secret"))));
}

// An empty otherplatform shows as two spaces. Code 85600370 keeps uc and clears both keys, huawei
// has no keys in the settings above and keeps the old ones, and the local version keeps the
// configured 91.
INSTANTIATE_TEST_SUITE_P(, Matching,
                         testing::Values(Match{"856003702", "uc", "1.2", "91  false 91id/91-secret"},
                                         Match{"8560021518", "uc", "1.2", "kesmigame wanpu true wid/w-secret"},
                                         Match{"856003505", "uc", "1.2", "kesmigame huawei true old/old"},
                                         Match{"null", "uc", "1.2", "kesmigame  false old/old"},
                                         Match{"85600370", "uc", "1.2", "uc  false /"},
                                         Match{"1", "taiGeDa", "1.2", "kesmigame  false old/old"},
                                         Match{"856003507", "91", "local", "91  false 91id/91-secret"}));

TEST_F(Channel, CommandsOfTheScreensReachTheStores) {
    const auto store = RecordingExtension::install(PlatformAne::EXTENSION_ID);
    const auto nineOne = RecordingExtension::install(NDPlatform::EXTENSION_ID);
    using namespace ApplicationCMD;
    // The number 12 reaches the extension as text, like the other argument.
    NResponder::dispatch(ADD_NINEONE_JIJIN, 12, "rule");
    for (const auto event : {ENTER_NINEONE_SHEQU, ENTER_NINEONE_JIJIN, ENTER_PP_USER_CENTER, EXIT_GAME}) {
        NResponder::dispatch(event);
    }
    EXPECT_THAT(nineOne->takeCalls(),
                ElementsAre(R"(add91Score("12", "rule"))", "enter91Platform(0)", "enterIncentiveWall()"));
    EXPECT_THAT(store->takeCalls(), ElementsAre("switchAccount()", "logOut()"));
}

TEST_F(Channel, The91KitHasItsFallbacksOnlyWhileItIsMissing) {
    NDPlatform* bridge = NDPlatform::getInstance();
    EXPECT_EQ(bridge->getAppID(), 123456);
    EXPECT_EQ(bridge->getAppKey(), "spare");
    EXPECT_EQ(bridge->getNDloginUin(), std::nullopt);

    // The same bridge finds the extension once it is installed. From then on an answer that is not
    // a whole number reads as 0 and no longer as the fallback.
    RecordingExtension::install(NDPlatform::EXTENSION_ID)->answers = {{"getNDAppId", "x"},
                                                                      {"getNDCurrentLoginState", "1.5"}};
    EXPECT_EQ(bridge->getAppID(), 0);
    EXPECT_EQ(bridge->getNDCurrentLoginState(), 0);
}

TEST_F(Channel, PromotionServicesStartByTreeAndSettingsWhateverFails) {
    using namespace GameConfig;
    // One recorder for all, to see the order; Facebook's extension is missing.
    const auto services = RecordingExtension::install(libChartboostSDK::EXTENSION_ID);
    for (const std::string& id : {AppsFlyerConnect::EXTENSION_ID, TapJoyConnect::EXTENSION_ID,
                                  PlayHavenIAP::EXTENSION_ID, AdlumeConnect::EXTENSION_ID}) {
        NativeExtension::install(id, services);
    }
    // Both calls fail and are still recorded; tapjoy following appsflyer shows that a failure does
    // not stop the next service.
    services->failing = {"appsflyer", "open"};
    const auto callsOn = [&](const char* name) {
        platform = name;
        startPromotionServices();
        return services->takeCalls();
    };

    tj_appId = cb_appId = ph_appId = fb_appId = "id";
    // Ids without their keys start nothing.
    EXPECT_THAT(callsOn("android"), ElementsAre());
    tj_appKey = cb_appSig = ph_appKey = af_appKey = "secret";
    const std::string chartboost = R"(create("id", "secret"))", appsFlyer = R"(appsflyer("secret"))",
                      tapjoy = R"(tapjoycontent("id", "secret"))";
    EXPECT_THAT(callsOn("android"), ElementsAre(chartboost, appsFlyer, tapjoy, R"(open("id", "secret"))"));
    // On ipad Adlume joins in second place and PlayHaven's open is left out.
    EXPECT_THAT(callsOn("ipad"), ElementsAre(chartboost, "adlumestart()", appsFlyer, tapjoy));
    EXPECT_THAT(kit->log, Not(Contains(HasSubstr("secret"))));
}

}  // namespace
