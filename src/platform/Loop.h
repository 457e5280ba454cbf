#pragma once

#include <functional>
#include <string>

#include "platform/Signal.h"

/// The boundary around everything that enters game code: a touch, a frame, a timer, socket data.
namespace Loop {

using FailureLog = void (*)(const std::string& what);

/// Runs one event. A failure is caught and reported, and the answer is then false; `log` takes the place of the usual
/// log for it. When the outermost event ends, the objects that lost their last holder are destroyed.
bool run(const std::function<void()>& event, FailureLog log = nullptr);

/// How many events have run.
std::size_t eventCount();
/// Sets a call to be made before each outermost event.
void setEventPrologue(Callback<> prologue);
/// Sets a call to be made at the end of each outermost event that did not fail, before its dead objects go: what the
/// event left for the next frame can be set going then.
void setEventEpilogue(Callback<> epilogue);
/// Sets a call to be made after an outermost event that destroyed objects, once they are gone: what keeps notes of
/// objects can forget the dead ones then.
void setAfterDestroying(Callback<> epilogue);

/// Reports a failure that was caught elsewhere.
void reportFailure(const std::string& what, FailureLog log = nullptr);
/// Sets the usual log of failures. Without one, a failure that nobody listens for goes to the standard error.
void setFailureLog(FailureLog log);

/// Raised for every caught failure; a test fails on it.
Signal<const std::string&>& failed();

}  // namespace Loop
