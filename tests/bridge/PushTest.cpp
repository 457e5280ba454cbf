/*
 * Checks how a list of reminders in XML becomes local notifications on the device. The fixture
 * fixes the time zone and the wall clock, so each delay can be written as a plain number of
 * seconds. One test asks PushData directly for its next moment; the other two run a login through
 * IosPushManager and compare the calls that the recording extension took.
 */
#include <cstdlib>
#include <ctime>

#include "bridge/push/IosPushManager.h"
#include "bridge/push/LocalNotification.h"
#include "bridge/push/PushData.h"
#include "platform/Platform.h"
#include "platform/io/Files.h"
#include "resource/PathProxy.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "support/RecordingExtension.h"
#include "support/ResourceServer.h"
#include "support/Rig.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr s64 hour = 3600, day = 24 * hour;
constexpr s64 fridayEvening = 1711130400;  // 22 March 2024, 19:00 in Berlin; the clocks go forward on the 31st

struct Push : WithResourceServer {
    Push() {
        Platform::awaitStartWork();
        // Central European rules: one hour ahead of UTC, with summer time from the last Sunday of
        // March to the last Sunday of October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        Clock::setWallTime(fridayEvening * 1000);
    }
    std::vector<std::string> callsOfALogin() {
        IosPushManager::getInstance()->loadXml();
        settle();
        return device->takeCalls();
    }

    // Installed as a member, so it is in place before the constructor's body runs.
    const Ref<RecordingExtension> device = RecordingExtension::install(LocalNotification::EXTENSION_ID);
    const std::string file = R"(<any><pushlist>
        <onepush id="1" msg="Dinner" time="0:01-01-20-00-00"/>
        <onepush msg="No id" time="0:01-01-20-00-00"/>
        <onepush id="-2" msg="Bad id" time="0:01-01-20-00-00"/>
        <onepush id="3" msg="Bad time" time="soon"/>
        <onepush id="4" msg="This second" time="0:01-01-19-00-00"/>
        <onepush id="5" msg="Late" actionmsg="Go" time="0:01-01-19-00-01"/>
    </pushlist></any>)";
    // ft counts seconds from the set clock: 20:00 less 19:00 gives 3600. The other four entries
    // must register nothing.
    const std::string dinner = "registerLocalNotification({id=1, ft=3600, rt=0, bd=Dinner, act=})",
                      late = "registerLocalNotification({id=5, ft=1, rt=0, bd=Late, act=Go})";
};

TEST_F(Push, AReminderFiresAtItsNextMomentOnTheLocalCalendar) {
    // Delays are real seconds: 15 April at 19:00 is 24 calendar days away but an hour less, as the
    // clocks change between. Day 32 of March runs over into 1 April. An empty delay means that the
    // time must be refused.
    const std::pair<const char*, std::optional<s64>> delays[] = {
        {"0:01-01-20-00-00-99", hour},
        {"0:01-01-18-00-00", 23 * hour},
        {"1:01-03-12-00-00", 5 * day - 7 * hour},  // a Wednesday
        {"1:01-05-20-00-00", hour},                // a Friday
        {"1:01-05-18-00-00", 7 * day - hour},
        {"1:01-07-19-00-00", 2 * day},  // a Sunday
        {"2:01-23-19-00-00", day},
        {"2:01-15-19-00-00", 24 * day - hour},
        {"2:01-32-19-00-00", 10 * day - hour},
        {"3:01-01-00-00-00", {}},
        {"0:20-00-00", {}},
        {"0-01-01-20-00-00", {}},
        {"0:01-01-x-00-00", {}},
        {"0:01-01--00-00", {}},
    };
    for (const auto& [time, delay] : delays) {
        // The clock goes in as milliseconds, while the moment comes back in seconds.
        const auto firing = PushData{.time = time}.nextFiring(fridayEvening * 1000);
        EXPECT_EQ(firing ? std::optional(firing->moment - fridayEvening) : std::nullopt, delay) << time;
    }
}

TEST_F(Push, TheServersCopyIsTriedOnce) {
    serve(PathProxy::getIOSPushXmlPath(), file);
    EXPECT_THAT(callsOfALogin(), ElementsAre(dinner, late));
    EXPECT_THAT(callsOfALogin(), IsEmpty());
}

TEST_F(Push, AnIphoneClearsItsRemindersAndReadsThePackageAtEveryLogin) {
    GameConfig::platform = "iphone";
    // The package now stands for the storage, so the list written next is what the login reads.
    Files::package() = Files::storage();
    ASSERT_TRUE(Files::package().write(PathProxy::getIOSPushXmlPath(), ByteArray(file).bytes()));
    for (int login = 0; login < 2; ++login) {
        EXPECT_THAT(callsOfALogin(),
                    ElementsAre("cancelAllLocalNotification()", "resetAppBadgeNumber(0)", dinner, late));
    }
}

}  // namespace
