#pragma once

#include <time.h>

#include <chrono>

/// The processor time that this thread has taken, which the client's main loop runs on. A step measured by it takes
/// as long on a busy machine as on an idle one, where the wall clock would follow the load.
inline std::chrono::nanoseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}
