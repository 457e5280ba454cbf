#pragma once

#include <sys/types.h>

#include <string>

/// A session bus of the test's own, in a folder of its own, and on it, unless asked for a bus alone, a keyring daemon
/// whose login keyring is unlocked with a known password. From then on the process talks to that bus and never to the
/// user's; a desktop that it names cannot steer the keychain's choice of backend. Whatever it started ends with it, or
/// with the test's process.
class PrivateKeyring {
public:
    enum class Service { Keyring, None };

    /// Throws when the bus or the daemon does not come up.
    explicit PrivateKeyring(Service service = Service::Keyring);
    ~PrivateKeyring();
    PrivateKeyring(const PrivateKeyring&) = delete;
    PrivateKeyring& operator=(const PrivateKeyring&) = delete;

    static constexpr const char* password = "brevo-test-keyring";
    /// The folder that the daemon keeps its keyrings in.
    std::string keyrings() const { return folder_ + "/data/keyrings"; }

private:
    void startBus();
    void startKeyring();
    void stop(pid_t& process);

    std::string folder_, address_;
    pid_t bus_ = -1, keyring_ = -1;
};
