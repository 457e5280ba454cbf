/*
 * Gives the test process a session bus of its own and, on request, a keyring daemon on it, with
 * all their files in a temporary folder. The order matters: the folder holds the bus's
 * configuration and socket, the bus prints the address that the keyring needs, and only when both
 * are up is the process's environment turned to them. Failures along the way throw, and waits for
 * start and stop have time limits.
 */
#include "support/PrivateKeyring.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/Platform.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds startTime = 10s, stopTime = 3s, pollTime = 50ms;
constexpr const char* secrets = "org.freedesktop.secrets";

// A bus without service folders starts nothing by itself, so no daemon of the user's can be called up on it.
constexpr const char* busConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=FOLDER</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Both ends close on exec, so a child keeps only the copies made for its standard streams. A
// closed end becomes -1, which lets it be closed early and again by the destructor.
struct Pipe {
    int read = -1, write = -1;

    Pipe() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        read = ends[0];
        write = ends[1];
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    void closeRead() { read = read >= 0 ? (::close(read), -1) : -1; }
    void closeWrite() { write = write >= 0 ? (::close(write), -1) : -1; }
};

// The pointers lead into the given strings, which must stay alive and unchanged until the exec;
// the null marks the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> found;
    for (std::string& text : texts) found.push_back(text.data());
    found.push_back(nullptr);
    return found;
}

/// Starts a program with only these variables, reading `input` and writing `output` (the null device for -1). It gets
/// a termination signal when the test's process ends.
pid_t spawn(std::vector<std::string> arguments, std::vector<std::string> environment, int input, int output) {
    // Built before the fork, since allocating memory in the child of a threaded process may hang.
    const std::vector<char*> argv = pointers(arguments), envp = pointers(environment);
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start " + arguments[0]);
    if (child == 0) {
        // Only calls that are safe after a fork, up to the exec.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The signal is sent only for a parent that ends after the call above. If it ended sooner,
        // the child already has another parent and leaves by itself.
        if (getppid() != parent) _exit(1);
        const int nothing = open("/dev/null", O_RDWR);
        dup2(input >= 0 ? input : nothing, STDIN_FILENO);
        dup2(output >= 0 ? output : nothing, STDOUT_FILENO);
        // Returns only on failure, and looks for the program on the test's own PATH, not on the
        // one in the given environment.
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return child;
}

/// Runs a program to its end: its exit status and what it wrote.
std::pair<int, std::string> run(std::vector<std::string> arguments, std::vector<std::string> environment) {
    Pipe output;
    const pid_t child = spawn(std::move(arguments), std::move(environment), -1, output.write);
    // While this process holds a writing end, the loop below would never see the end of the
    // output.
    output.closeWrite();
    std::string written;
    char buffer[512];
    // Reads to the end before waiting, because a program that fills the pipe would otherwise block
    // and never finish.
    for (ssize_t count; (count = ::read(output.read, buffer, sizeof buffer)) > 0;) written.append(buffer, count);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, written};
}

// A true answer also reaps the process, so its number must not be used again; callers set theirs
// to -1.
bool ended(pid_t process) {
    int status = 0;
    return waitpid(process, &status, WNOHANG) == process;
}

/// One line from the descriptor, within the time.
std::string readLine(int from, std::chrono::milliseconds time) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + time;
    while (line.find('\n') == std::string::npos) {
        // Counted anew for each byte, so the limit holds for the whole line. A timeout or an early
        // end gives an empty line.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd waiting{from, POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, int(left.count())) <= 0) return {};
        char c;
        if (::read(from, &c, 1) != 1) return {};
        line += c;
    }
    line.pop_back();
    return line;
}

}  // namespace

PrivateKeyring::PrivateKeyring(Service service) {
    // mkdtemp writes the final name over the six X's in place, so the text has to be a string that
    // can change.
    std::string folder = std::filesystem::temp_directory_path() / "brevo-keyring-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("no folder for the keyring");
    folder_ = folder;
    for (const char* part : {"home", "data", "config", "cache", "run"})
        std::filesystem::create_directory(folder_ + "/" + part);
    // A runtime folder has to be open to its owner alone.
    std::filesystem::permissions(folder_ + "/run", std::filesystem::perms::owner_all);
    startBus();
    if (service == Service::Keyring) startKeyring();

    // Changing the environment while another thread reads it is undefined, so work begun at
    // start-up is awaited first. The change stays after this object is gone, as the bus does.
    Platform::awaitStartWork();
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    for (const char* desktop : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                                "GNOME_DESKTOP_SESSION_ID"})
        unsetenv(desktop);
}

// The process's own connection to the bus ends the process when the bus goes, so the bus is left to end with the
// process, through the signal that `spawn` asked for.
PrivateKeyring::~PrivateKeyring() {
    // The daemon keeps its files in the folder, so it ends before the folder goes. The error code
    // keeps the removal from throwing out of a destructor.
    stop(keyring_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void PrivateKeyring::startBus() {
    std::string config = busConfig;
    config.replace(config.find("FOLDER"), 6, folder_);
    std::ofstream(folder_ + "/bus.conf") << config;
    Pipe address;
    // Without forking, the daemon keeps the process number returned here and the termination
    // signal set on it. Descriptor 1 is the pipe, where its address arrives.
    bus_ =
        spawn({"dbus-daemon", "--config-file=" + folder_ + "/bus.conf", "--nofork", "--print-address=1"},
              {"PATH=" + std::string(getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin"), "HOME=" + folder_ + "/home"},
              -1, address.write);
    // If the daemon ends early, the pipe then closes at once and the wait need not run its full
    // ten seconds.
    address.closeWrite();
    address_ = readLine(address.read, startTime);
    if (address_.empty()) throw std::runtime_error("the private bus did not start: is dbus-daemon installed?");
}

void PrivateKeyring::startKeyring() {
    const std::vector<std::string> environment{
        "PATH=" + std::string(getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin"),
        "HOME=" + folder_ + "/home",
        "XDG_DATA_HOME=" + folder_ + "/data",
        "XDG_CONFIG_HOME=" + folder_ + "/config",
        "XDG_CACHE_HOME=" + folder_ + "/cache",
        "XDG_RUNTIME_DIR=" + folder_ + "/run",
        "DBUS_SESSION_BUS_ADDRESS=" + address_,
    };
    Pipe unlock;
    keyring_ = spawn({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"}, environment,
                     unlock.read, -1);
    unlock.closeRead();
    const std::string typed = password;
    if (::write(unlock.write, typed.data(), typed.size()) != ssize_t(typed.size()))
        throw std::runtime_error("the keyring daemon took no password");
    // The daemon reads the password up to the end of its input, so it goes on only after this.
    unlock.closeWrite();

    // Ready once the login keyring that the password unlocked is the default one, where new secrets go.
    const auto end = std::chrono::steady_clock::now() + startTime;
    while (std::chrono::steady_clock::now() < end) {
        // Looked at on each turn, so a program that could not be started is reported at once and
        // not as a timeout.
        if (ended(keyring_)) {
            keyring_ = -1;
            throw std::runtime_error("the keyring daemon ended: is gnome-keyring installed?");
        }
        const auto [status, told] =
            run({"dbus-send", "--bus=" + address_, "--print-reply", std::string("--dest=") + secrets,
                 "/org/freedesktop/secrets", "org.freedesktop.Secret.Service.ReadAlias", "string:default"},
                environment);
        // A call that succeeds is not enough: for an alias that is not set the service answers
        // with the path "/".
        if (status == 0 && told.find("/org/freedesktop/secrets/collection/") != std::string::npos) return;
        std::this_thread::sleep_for(pollTime);
    }
    throw std::runtime_error("the keyring daemon did not come up on the private bus");
}

// Asks the process to end, and after three seconds kills it and waits until it is reaped. Numbers
// of 0 and below are turned away because kill would take them for whole groups of processes.
void PrivateKeyring::stop(pid_t& process) {
    if (process <= 0) return;
    kill(process, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + stopTime;
    while (!ended(process)) {
        if (std::chrono::steady_clock::now() > end) {
            kill(process, SIGKILL);
            waitpid(process, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(pollTime);
    }
    process = -1;
}
