#pragma once

#include <functional>
#include <string>

/// The toolkit underneath: started once, then either run or pumped.
namespace Platform {

enum class Display { Real, Offscreen };

/// Starts the toolkit unless it runs already.
void start(Display display);
/// The folder that holds the running program.
std::string programFolder();

/// Handles input and output, and drives the clock with real time, until `quit` or until the window closes.
int run();
void quit(int exitCode = 0);

// Where the caller drives the clock itself, these handle input and output in between. None of them moves the clock.

/// Handles what has arrived, and the calls posted for the present moment.
void pump();
/// Pumps until the condition holds; false when it still does not after that much real time.
bool pumpUntil(const std::function<bool()>& condition, int realMilliseconds = 10000);
/// Pumps until nothing is `Busy` but what `AwaitsClock` covers, and nothing more happens; false when something is still
/// busy after that long.
bool settle(int realMilliseconds = 10000);

/// Held by input or output whose answer is on its way: a request, a connection attempt.
class Busy {
public:
    Busy();
    Busy(const Busy&) = delete;
    ~Busy();
};

/// Held where the answer that a `Busy` waits for is due at a moment of the clock, as a server that stands in for a
/// network answers after a round trip of game time: until the clock moves, nothing will come of that `Busy`, so
/// `settle` need not wait for it.
class AwaitsClock {
public:
    AwaitsClock();
    AwaitsClock(const AwaitsClock&) = delete;
    ~AwaitsClock();
};

}  // namespace Platform
