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
    /// Whether the shakes go to a callback of `owner`, from its `startShake` until the next start or close.
    bool heldBy(const Object* owner) const { return onShake_.isOwnedBy(owner); }

private:
    void measure(Acceleration reading);

    Callback<> onShake_;
    s64 lastShakeTime_ = 0;
    std::optional<Acceleration> previous_;
};
