#include "platform/Loop.h"

#include <cstdio>

namespace Loop {
namespace {

std::size_t eventsRun = 0;
Callback<> eventPrologue, eventEpilogue, afterDestroying;
FailureLog usualLog = [](const std::string& what) {
    if (failed().empty()) std::fprintf(stderr, "Failure: %s\n", what.c_str());
};

/// Destroys the objects that lost their last holder, and lets the epilogue forget them; what it lets go of may hold
/// the last references to more objects, and so on.
void collectAll() {
    for (;;) {
        const int before = Object::liveCount();
        Object::collect();
        if (Object::liveCount() >= before) return;
        afterDestroying();
    }
}

}  // namespace

std::size_t eventCount() { return eventsRun; }
void setEventPrologue(Callback<> prologue) { eventPrologue = std::move(prologue); }
void setEventEpilogue(Callback<> epilogue) { eventEpilogue = std::move(epilogue); }
void setAfterDestroying(Callback<> epilogue) { afterDestroying = std::move(epilogue); }

bool run(const std::function<void()>& event, FailureLog log) {
    static int depth = 0;
    bool succeeded = true;
    ++eventsRun;
    if (++depth == 1) eventPrologue();
    try {
        event();
        if (depth == 1) eventEpilogue();
    } catch (const std::exception& failure) {
        succeeded = false;
        reportFailure(failure.what(), log);
    }
    if (depth == 1) collectAll();
    --depth;
    return succeeded;
}

void reportFailure(const std::string& what, FailureLog log) {
    (log ? log : usualLog)(what);
    failed().emit(what);
}

void setFailureLog(FailureLog log) { usualLog = log; }

Signal<const std::string&>& failed() {
    static Signal<const std::string&> signal;
    return signal;
}

}  // namespace Loop
