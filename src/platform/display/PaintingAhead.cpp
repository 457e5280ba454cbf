/*
 * Keeps weak references to nodes placed outside a frame's own painting and, after an event, hands
 * those still alive to the stage to paint ahead; two counters record the paintings asked for and
 * taken.
 */
#include "platform/display/PaintingAhead.h"

#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/display/Stage.h"

namespace PaintingAhead {
namespace {

s64 askedSoFar = 0, takenSoFar = 0;

std::vector<Weak<const Node>>& placedMeanwhile() {
    static std::vector<Weak<const Node>> all;
    return all;
}

/// Where the event has left them.
void paintThePlaced() {
    if (placedMeanwhile().empty()) return;
    // The list is emptied before the walk, so a node noted during it waits for the next round.
    for (const Weak<const Node>& noted : std::exchange(placedMeanwhile(), {})) {
        if (const Ref<const Node> node = noted.lock()) Stage::instance()->paintAhead(*node);
    }
}

}  // namespace

void placed(const Node& node) {
    if (Clock::paintsNext()) return;
    [[maybe_unused]] static const bool afterEachEvent = [] {
        Loop::setEventEpilogue({forever, &paintThePlaced});
        return true;
    }();
    placedMeanwhile().emplace_back(&node);
}

s64 asked() { return askedSoFar; }
void askedOne() { ++askedSoFar; }
s64 taken() { return takenSoFar; }
void tookOne() { ++takenSoFar; }

}  // namespace PaintingAhead
