#include <fmt/format.h>

#include "platform/Platform.h"
#include "standin/StandInServer.h"

int main(int argc, char** argv) {
    const bool hasFolder = argc == 3 && std::string_view(argv[1]) == "--resources";
    if (argc > 1 && !hasFolder) {
        fmt::print(stderr, "Usage: brevo-standin [--resources DIR]\n");
        return 2;
    }
    Platform::start(Platform::Display::Offscreen);
    StandInServer server;
    if (hasFolder) server.resources = Folder(argv[2]);
    server.unanswered.connect(&server, [](int id) {
        fmt::print(stderr, "brevo-standin: no script answers {} {}\n", id, MessageType::nameOf(id));
    });

    fmt::print("http {}\nresources {}\nenglish {}\nchinese {}\n", server.http.url(), server.resourceUrl(),
               server.gamePort(Language::English), server.gamePort(Language::Chinese));
    std::fflush(stdout);  // whoever started it waits for these lines
    return Platform::run();
}
