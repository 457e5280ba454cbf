/*
 * Holds the one listener and hands it the motion backend's readings through the clock's queue, so
 * it runs in a posted event and not inside the backend's call.
 */
#include "platform/device/Accelerometer.h"

#include "platform/Clock.h"
#include "platform/device/Backends.h"

namespace {

Callback<void(Acceleration)> currentListener;

void post(double x, double y, double z) {
    Clock::post({forever, [=] { currentListener({x, y, z}); }});
}

}  // namespace

void Accelerometer::start(Callback<void(Acceleration)> listener) {
    currentListener = std::move(listener);
    if (auto* motion = Backend::motion.get()) motion->start(&post);
}

void Accelerometer::stop() {
    // The exchange comes first, so stopping without a listener does not even load the backend.
    if (std::exchange(currentListener, nullptr) && Backend::motion.get()) Backend::motion.get()->stop();
}
