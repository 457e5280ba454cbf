#pragma once

#include <optional>

#include "platform/Numbers.h"
#include "platform/device/Accelerometer.h"

/// Reports each shake of the device once.
class MobileShake final : public Object {
public:
    static MobileShake* getInstance() { return singleton<MobileShake>(); }

    void startShake(Callback<> onShake);
    void closeShake();

private:
    void measure(Acceleration reading);

    Callback<> onShake_;
    s64 lastShakeTime_ = 0;
    std::optional<Acceleration> previous_;
};
