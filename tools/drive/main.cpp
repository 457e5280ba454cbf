/*
 * Plays a script from standard input against the client, which runs offscreen. `main` starts the
 * client and hands each line to `run`, which parses it and acts through the one shared `driver`. A
 * missing argument, a refused gesture or a failure caught by the event loop ends the script there,
 * with exit code 1.
 */
#include <fmt/format.h>
#include <iostream>
#include <sstream>

#include "app/Options.h"
#include "app/Wiring.h"
#include "drive/Driver.h"
#include "platform/Loop.h"
#include "platform/Platform.h"
#include "platform/text/InputField.h"
#include "shell/touch/TouchContracts.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* commands = R"(Commands, one a line ("#" starts a comment line):
  tap TEXT, tap-at X Y, swipe X1 Y1 X2 Y2, type TEXT, wait MS, sees TEXT, list, shot FILE
)";

Driver driver;

double readNumber(std::istream& words) {
    double number = 0;
    if (!(words >> number)) throw std::runtime_error("a number is missing");
    return number;
}

// Braces evaluate their items from left to right, so X is read before Y.
Point readPoint(std::istream& words) { return {readNumber(words), readNumber(words)}; }

// Takes all that is left of the line after leading blanks, so a text may hold spaces: "tap Log in"
// taps "Log in".
std::string readRest(std::istream& words) {
    std::string rest;
    if (!std::getline(words >> std::ws, rest)) throw std::runtime_error("a text is missing");
    return rest;
}

void list() {
    for (Node* node : driver.all<Node>()) {
        const auto field = cast<TextField>(node);
        const auto input = cast<InputField>(node);
        // An input is listed even while empty; an empty text that is no button is left out.
        const char* kind = input                          ? "input"
                           : field && field->length() > 0 ? "text"
                           : cast<IPushButton>(node)      ? "button"
                                                          : nullptr;
        const Point center = node->stageBounds().center();
        if (kind)
            fmt::print("{:6} {:4.0f} {:4.0f} {}\n", kind, center.x, center.y,
                       field && !(input && input->isSecret()) ? field->text() : "");
    }
}

/// A server elsewhere answers in real time, so game time must not run ahead of it.
void waitInRealTime(Driver::Duration duration) {
    // 50 ms become three pumps of 20 ms and clock steps of 20, 20 and 10, so the clock's steps add
    // up to the duration.
    constexpr Driver::Duration step = 20ms;
    for (; duration > 0ms; duration -= step) {
        Platform::pumpUntil([] { return false; }, int(step.count()));
        driver.wait(std::min(step, duration));
    }
}

void expectText(const std::string& text) {
    constexpr Driver::Duration patience = 3s, step = 100ms;
    // Looks before it waits, so a text already there costs no time; one that never comes is looked
    // for 31 times, from 0 to 3000 ms.
    for (auto waited = 0ms; !driver.sees(text); waited += step) {
        if (waited >= patience) throw std::runtime_error("it is not on the screen");
        waitInRealTime(step);
    }
}

void run(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    if (!(words >> command) || command.starts_with('#')) return;
    if (command == "tap") return driver.tap(readRest(words));
    if (command == "tap-at") return driver.tapAt(readPoint(words));
    if (command == "type") return driver.type(readRest(words));
    if (command == "wait") return waitInRealTime(Driver::Duration(toInt(readNumber(words))));
    if (command == "sees") return expectText(readRest(words));
    if (command == "list") return list();
    if (command == "shot") return driver.screenshot(readRest(words));
    if (command != "swipe") throw std::runtime_error("no such command");
    // Read in a statement of its own, since a call's arguments have no fixed order of evaluation.
    const Point from = readPoint(words);
    driver.swipe(from, readPoint(words));
}

}  // namespace

int main(int argc, char** argv) {
    std::string line;
    try {
        const Options options = Options::parse({argv + 1, argv + argc});
        if (options.help) {
            fmt::print("Usage: brevo-drive [options] < script\n\n{}\n{}", Options::usage, commands);
            return 0;
        }
        options.useFolders();
        Platform::start(Platform::Display::Offscreen);
        std::string caught;
        Object listener;
        Loop::failed().connect(&listener, [&](const std::string& what) { caught = what; });
        launchGame(options);
        driver.wait(100ms);
        while (caught.empty() && std::getline(std::cin, line)) run(line);
        // The loop tests `caught` before it reads on, so `line` still holds the command during
        // which the failure came.
        if (!caught.empty()) throw std::runtime_error("the client caught a failure: " + caught);
    } catch (const std::exception& problem) {
        // `line` is empty when the start itself failed, and then the message stands alone.
        fmt::print(stderr, "brevo-drive: {}{}{}\n", line, line.empty() ? "" : ": ", problem.what());
        return 1;
    }
}
