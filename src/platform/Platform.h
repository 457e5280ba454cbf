#pragma once

#include <functional>
#include <string>

#include "platform/Callback.h"

/// The toolkit underneath: started once, then either run or pumped.
namespace Platform {

enum class Display { Real, Offscreen };

/// Starts the toolkit unless it runs already.
void start(Display display);
/// Waits until the work that `start` gave to other threads is done. The process's environment may change only before
/// `start` or after this: a thread that reads a variable while another is added can read freed memory.
void awaitStartWork();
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
/// Pumps until nothing is `Busy` but what `AwaitsClock` covers and what waits behind it, and nothing more happens;
/// false when something is still busy after that long.
bool settle(int realMilliseconds = 10000);
/// What the `Busy` that `settle` waits for wait for, one a line: the report of a wait that did not end.
std::string busyWork();

/// Held by input or output whose answer is on its way: a request, a connection attempt, a picture's decoding.
class Busy {
public:
    /// `what` names what it waits for, as a report reads it: "a download of /path from host:port".
    explicit Busy(std::string what);
    /// While `queued` holds, it waits behind other work and nothing comes of it until that ends, as a request waits for
    /// a free connection to its host: `settle` waits for the work ahead of it instead. It asks nothing once its owner
    /// has gone.
    Busy(std::string what, Callback<bool()> queued);
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy();

    const std::string& what() const { return what_; }
    bool queued() const { return queued_ && queued_(); }

private:
    std::string what_;
    Callback<bool()> queued_;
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
