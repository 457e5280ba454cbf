/*
 * Asks for device data, sends log lines and reports activation through recording extensions, and
 * compares the calls that arrive. Some answers are kept after the first question, so tests that
 * need a certain one set it up beforehand. The useAne switch turns the extension off even when it
 * is installed.
 */
#include "bridge/AneManager.h"
#include "bridge/IOSLogManager.h"
#include "bridge/device/DesktopDeviceKit.h"
#include "bridge/device/DeviceInfoManager.h"
#include "bridge/device/TamloGamesKitDeviceInfo.h"
#include "bridge/device/TamloGamesKitHttpService.h"
#include "shell/GameConfig.h"
#include "support/RecordingExtension.h"
#include "support/Rig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

namespace Kit = TamloGamesKitDeviceInfo;

TEST(DeviceKit, IsFoundLateAndAskedOnceForEachAnswer) {
    // Defaults given without a kit are not kept, since the kit installed afterwards is asked.
    EXPECT_EQ(DeviceInfoManager::getUUID(), "null");
    EXPECT_EQ(DeviceInfoManager::getF(), "791001201");

    const auto kit = RecordingExtension::install();
    kit->answers = {{"getAppType", "android"}, {"getUUID1", "device"}};
    EXPECT_EQ(DeviceInfoManager::getUUID(0), "0");
    EXPECT_THAT(kit->takeCalls(), IsEmpty());
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(DeviceInfoManager::getAppType(), "android");
        EXPECT_EQ(DeviceInfoManager::getUUID(), "device");
        EXPECT_EQ(Kit::getMAC(), "null");
    }
    // INIT comes before the first UUID question. getMAC got no answer to keep, so it is asked
    // again in the second round.
    EXPECT_THAT(kit->takeCalls(), ElementsAre("getAppType()", "INIT()", "getUUID1()", "getMAC()", "getMAC()"));

    AneManager::useAne = false;
    EXPECT_EQ(DeviceInfoManager::getUUID(), "0");
    EXPECT_EQ(DeviceInfoManager::getF(), "");
}

TEST(DeviceKit, TheDesktopKeepsItsInstallId) {
    // Builds a new kit at each call, so equal ids must come from storage outside the object; 36 is
    // the length of a UUID with its hyphens.
    const auto installId = [] { return make<DesktopDeviceKit>()->call(Kit::functionPrefix + "getUUID1", {}).value(); };
    EXPECT_EQ(installId().size(), 36u);
    EXPECT_EQ(installId(), installId());
}

TEST(DeviceKit, TakesTheLogWhileBothSwitchesAreOn) {
    const auto kit = RecordingExtension::install();
    const auto sink = IOSLogManager::create();
    sink->printLog(LogLevel::DEBUG, "a", "", 3);
    // One switch off is enough to drop a line, even at FATAL.
    GameConfig::debug = false;
    sink->printLog(LogLevel::FATAL, "b");
    GameConfig::debug = true;
    AneManager::useAne = false;
    sink->printLog(LogLevel::FATAL, "c");
    EXPECT_THAT(kit->log, ElementsAre("a,,3"));
}

struct Reports : testing::Test {
    std::vector<std::string> callsOfALife(const std::string& appType) {
        kit->answers["getAppType"] = appType;
        // Asks now so that the chosen type is known and the question itself is taken out of the
        // record.
        Kit::getAppType();
        kit->takeCalls();
        reports()->reportActivateEvent("g", "7", "", std::nullopt, "1.2");
        for (const bool active : {false, true, false}) Stage::instance()->setActive(active);
        return kit->takeCalls();
    }
    static TamloGamesKitHttpService* reports() { return TamloGamesKitHttpService::getInstance(); }

    const Ref<RecordingExtension> kit = RecordingExtension::install();
    // The nullopt argument is left out, while the empty domain stays as an empty entry.
    const std::string launch = "reportActivateEvent({gameid=g, f=7, domain=, versionid=1.2})";
};

TEST_F(Reports, FollowTheApplicationIntoTheBackground) {
    EXPECT_THAT(callsOfALife("android"),
                ElementsAre(launch, "reportDeactivateEvent()", "reportActivateEvent({})", "reportDeactivateEvent()"));
}

TEST_F(Reports, OnIosOnlyTheLaunchIsOurs) { EXPECT_THAT(callsOfALife("ios"), ElementsAre(launch)); }

TEST_F(Reports, EndInAnEventWhenTheStatusIsWellFormed) {
    std::vector<std::string> ended;
    reports()->requestFinished.connect(forever, [&](const TamloGamesKitHttpEvent& event) {
        ended.push_back(
            fmt::format("{} {} {} {}", event.eventStatus, event.requestType, event.responseString, event.originalURL));
    });
    kit->raise("GAMESKIT_REPORT_SUCCESS_TAMLO", "2#ok#u");
    // Two parts instead of three end in no event, nor does an unknown name; a type that is no
    // number becomes 0.
    kit->raise("GAMESKIT_REPORT_SUCCESS_TAMLO", "2#ok");
    kit->raise("OTHER", "2#ok#u");
    kit->raise("GAMESKIT_REPORT_FAILURE_TAMLO", "x#no#u");
    EXPECT_THAT(ended, ElementsAre("request_succeed 2 ok u", "request_failed 0 no u"));
}

}  // namespace
