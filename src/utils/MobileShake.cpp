/*
 * Compares each accelerometer reading with the one before and calls back when the change is strong
 * enough and follows a spell of calm. Starting sets the callback and the clock before readings
 * begin; closing clears the callback and the last reading, so a later start compares nothing with
 * old data.
 */
#include "utils/MobileShake.h"

#include <algorithm>

#include "platform/Clock.h"
#include "shell/LogManager.h"

namespace {

constexpr double THRESHOLD = 0.8;  // in g, between two readings, on two axes at least
constexpr s64 DELAYTIME = 500;     // milliseconds of calm before a shake counts

}  // namespace

void MobileShake::startShake(Callback<> onShake) {
    onShake_ = std::move(onShake);
    // Counts as a shake, so nothing is reported in the first 500 milliseconds.
    lastShakeTime_ = Clock::now();
    Accelerometer::start({this, &MobileShake::measure});
}

void MobileShake::closeShake() {
    onShake_ = nullptr;
    previous_.reset();
    Accelerometer::stop();
}

void MobileShake::measure(Acceleration reading) {
    // The first reading after a start only becomes the basis for the next.
    const auto previous = std::exchange(previous_, reading);
    if (!previous) return;
    const std::array changes{std::abs(reading.x - previous->x), std::abs(reading.y - previous->y),
                             std::abs(reading.z - previous->z)};
    logDebug("重力感应了哦！！", changes[0], changes[1], changes[2]);
    if (std::ranges::count_if(changes, [](double change) { return change > THRESHOLD; }) < 2) return;
    // Each strong change restarts the wait, even one that is not reported, so a long shake is
    // reported once and not every 500 milliseconds.
    const s64 calm = Clock::now() - std::exchange(lastShakeTime_, Clock::now());
    logDebug("看看是否够时间间隔处理", calm);
    if (calm > DELAYTIME) onShake_();
}
