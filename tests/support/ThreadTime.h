#pragma once

#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>

/// The processor time that this thread has taken, which the client's main loop runs on. A step measured by it is not
/// stretched by the time that the machine's load keeps the thread waiting, as the wall clock would be; it still grows
/// somewhat with the load, since cores and caches are shared.
inline std::chrono::nanoseconds threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// The processor time of one call.
template <class Work>
std::chrono::nanoseconds timeOf(Work&& work) {
    const auto start = threadTime();
    work();
    return threadTime() - start;
}

/// The quickest of some turns of each piece of work, which take their turns one after another, so that a change of the
/// machine's load between them weighs on each alike, where a row of turns of one and then a row of the other would
/// each meet a load of its own. Each piece returns the processor time of what it times.
template <class... Work>
std::array<std::chrono::nanoseconds, sizeof...(Work)> quickestByTurns(int turns, Work&&... work) {
    std::array<std::chrono::nanoseconds, sizeof...(Work)> quickest;
    quickest.fill(std::chrono::nanoseconds::max());
    for (int turn = 0; turn < turns; ++turn) {
        std::size_t piece = 0;
        ((quickest[piece] = std::min(quickest[piece], work()), ++piece), ...);
    }
    return quickest;
}

/// A fixed piece of the client's work, a paragraph of both scripts laid out in a box and drawn, and the processor time
/// it took: about a millisecond in the release build. Timed beside a step, it tells how far the load of the moment
/// stretches the step's processor time.
std::chrono::nanoseconds gaugeWork();
