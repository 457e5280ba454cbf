/*
 * Runs the login journey against the system's own keychain module, once with a private secret
 * service that answers and once with none. Each test first saves a login, then launches the player
 * and taps the continue button. What the client sends, what the form shows and how often the log
 * names the missing keychain tell whether the password came back.
 */
#include <filesystem>

#include "journeys/login/LoginJourney.h"
#include "platform/device/Backends.h"
#include "platform/io/RecordStore.h"
#include "support/PrivateKeyring.h"

namespace {

using namespace testing;
using namespace MessageType;

constexpr const char* told = "No keychain answered";

/// A device whose keychain is the system's, through its own module, on a secret service of the test's.
struct RealKeychain : LoginJourney {
    explicit RealKeychain(PrivateKeyring::Service service = PrivateKeyring::Service::Keyring) : keyring(service) {
        // Members are built before this body runs, so the private service is settled before the
        // real backend comes back.
        Backend::secrets.restore();
    }
    /// The times that the log told why no keychain answered.
    long timesTold() const {
        return std::ranges::count_if(kit->log, [](const std::string& line) { return line.find(told) != line.npos; });
    }

    PrivateKeyring keyring;
};

struct NoSecretService : RealKeychain {
    NoSecretService() : RealKeychain(PrivateKeyring::Service::None) {}
};

TEST_P(RealKeychain, TheContinueButtonLogsInWithThePasswordThatTheKeychainKept) {
    // The size before saving is the measure for the last check: only a grown file shows that the
    // password went into this keyring.
    const auto emptyKeyring = std::filesystem::file_size(keyring.keyrings() + "/login.keyring");
    ShareObjectManager::saveShareObject("ann", "kept-by-the-keyring");
    ShareObjectManager::saveUserName("Alex", "s1");
    player.launch();
    player.tap(continueButton());
    EXPECT_EQ((firstSent(CG_PLAYER_LOGIN).read<std::string, std::string>()), std::tuple("ann", "kept-by-the-keyring"));
    EXPECT_TRUE(player.inGameWorld());
    EXPECT_EQ(timesTold(), 0);
    EXPECT_GT(std::filesystem::file_size(keyring.keyrings() + "/login.keyring"), emptyKeyring);
}

TEST_P(NoSecretService, WithoutAnswerTheFormOpensWithTheNameAndTheLogTellsWhyOnce) {
    // The login that an earlier run saved, whose password no keychain took.
    RecordStore saved("tamlo_qd");
    // The record holds a name but no password, so the form can fill in "ann" and must leave the
    // second field empty.
    saved.records["login"] = {{"n", "ann"}, {"keepName", "1"}};
    ASSERT_TRUE(saved.flush());
    ShareObjectManager::saveUserName("Alex", "s1");
    player.launch();
    // The second round asks again, which shows that the log line is not repeated.
    for (int time = 0; time < 2; ++time) {
        player.tap(continueButton());
        EXPECT_THAT(typed(), ElementsAre("ann", "")) << time;
        player.tap("Back");
    }
    EXPECT_FALSE(server.hasClient());
    EXPECT_EQ(timesTold(), 1);
    EXPECT_THAT(log(), HasSubstr("org.freedesktop.secrets"));
}

INSTANTIATE_TEST_SUITE_P(, RealKeychain, Values("android"));
INSTANTIATE_TEST_SUITE_P(, NoSecretService, Values("android"));

}  // namespace
