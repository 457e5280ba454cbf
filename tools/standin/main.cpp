/*
 * Runs a StandInServer as a command-line program. It checks the options before anything starts,
 * applies them to the server, prints the addresses and ports, and then stays in the platform's
 * loop, whose result is the exit status.
 */
#include <fmt/format.h>

#include "platform/Platform.h"
#include "standin/scripts/LoginScript.h"

namespace {

/// The same from run to run, because a client continues on the server that it has saved.
constexpr int firstGamePort = 27410;

constexpr const char* usage = R"(Usage: brevo-standin [options]
  --resources DIR  what the resource server serves; by default "resources" beside the program
  --package DIR    make this folder a package that leads a client here (brevo --package DIR)
)";

}  // namespace

int main(int argc, char** argv) {
    // The keys are also the list of accepted options; an empty value means that the option was not
    // given.
    std::map<std::string, std::string> options{{"--resources", ""}, {"--package", ""}};
    for (int i = 1; i < argc; i += 2) {
        // Options come in pairs of name and value, so a name at the very end lacks its value.
        if (i + 1 == argc || !options.contains(argv[i])) {
            fmt::print(stderr, "{}", usage);
            return 2;
        }
        options[argv[i]] = argv[i + 1];
    }
    Platform::start(Platform::Display::Offscreen);
    StandInServer server(firstGamePort);
    if (!options["--resources"].empty()) server.resources = Folder(options["--resources"]);
    if (!options["--package"].empty()) server.script<LoginScript>()->layOutPackage(options["--package"]);
    server.unanswered.connect(&server, [](int id) {
        fmt::print(stderr, "brevo-standin: no script answers {} {}\n", id, MessageType::nameOf(id));
    });

    // These are the ports really held, which differ from 27410 and 27411 when those were taken.
    fmt::print("http {}\nresources {}\nenglish {}\nchinese {}\n", server.http.url(), server.resourceUrl(),
               server.gamePort(Language::English), server.gamePort(Language::Chinese));
    std::fflush(stdout);  // whoever started it waits for these lines
    return Platform::run();
}
