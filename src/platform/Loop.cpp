#include "platform/Loop.h"

#include <cstdio>

namespace Loop {

bool run(const std::function<void()>& event) {
    static int depth = 0;
    bool succeeded = true;
    ++depth;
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
