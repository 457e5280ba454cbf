#pragma once

#include <functional>
#include <string>

#include "platform/Signal.h"

/// The boundary around everything that enters game code: a touch, a frame, a timer, socket data.
namespace Loop {

/// Runs one event. A failure is caught and reported, and the answer is then false. When the outermost event ends,
/// the objects that lost their last holder are destroyed.
bool run(const std::function<void()>& event);

/// How many events have run.
std::size_t eventCount();
/// Sets a call to be made before each outermost event.
void setEventPrologue(Callback<> prologue);

/// Reports a failure that was caught elsewhere, such as in a message handler.
void reportFailure(const std::string& what);

/// Raised for every caught failure: the application logs it, a test fails on it.
Signal<const std::string&>& failed();

}  // namespace Loop
