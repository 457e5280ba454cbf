#pragma once

#include "platform/Callback.h"

/// In g.
struct Acceleration {
    double x = 0, y = 0, z = 0;
};

/// Without the sensor no readings come.
namespace Accelerometer {

/// There is one listener; a later one replaces it.
void start(Callback<void(Acceleration)> listener);
void stop();

}  // namespace Accelerometer
