/*
 * Turns the command line into a running game: the options are parsed and the folders set before
 * the platform starts, the game is launched before its window opens, and the loop's result becomes
 * the exit code.
 */
#include <cstdio>
#include <stdexcept>

#include "app/Options.h"
#include "app/Wiring.h"
#include "platform/Platform.h"
#include "platform/display/PictureDecoder.h"
#include "platform/display/Window.h"

// The handler covers the whole body, so an invalid_argument thrown during start-up also ends in
// exit code 2.
int main(int argc, char** argv) try {
    const Options options = Options::parse({argv + 1, argv + argc});
    if (options.help) {
        std::printf("Usage: brevo [options]\n\n%s", Options::usage);
        return 0;
    }
    options.useFolders();
    Platform::start(Platform::Display::Real);
    launchGame(options);
    Window::open("Brevo", options.deviceSize());
    const int code = Platform::run();
    PictureDecoder::awaitTasks();
    return code;
} catch (const std::invalid_argument& problem) {
    std::fprintf(stderr, "brevo: %s\n", problem.what());
    return 2;
}
