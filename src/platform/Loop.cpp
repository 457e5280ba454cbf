#include "platform/Loop.h"

#include <cstdio>

namespace Loop {
namespace {

std::size_t eventsRun = 0;
Callback<> eventPrologue;

}  // namespace

std::size_t eventCount() { return eventsRun; }
void setEventPrologue(Callback<> prologue) { eventPrologue = std::move(prologue); }

bool run(const std::function<void()>& event) {
    static int depth = 0;
    bool succeeded = true;
    ++eventsRun;
    if (++depth == 1) eventPrologue();
    try {
        event();
    } catch (const std::exception& failure) {
        succeeded = false;
        reportFailure(failure.what());
    }
    if (depth == 1) Object::collect();
    --depth;
    return succeeded;
}

void reportFailure(const std::string& what) {
    if (failed().empty()) std::fprintf(stderr, "Failure: %s\n", what.c_str());
    failed().emit(what);
}

Signal<const std::string&>& failed() {
    static Signal<const std::string&> signal;
    return signal;
}

}  // namespace Loop
