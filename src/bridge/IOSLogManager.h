#pragma once

#include "shell/LogManager.h"

/// The log sink of a device: lines go to the device kit while `GameConfig::debug` is on, whatever their level. Being
/// the first object of the bridges to exist, it also matches the channel on `STARTAPP_EVENT` and passes the screens'
/// channel commands on to the channel's kit.
class IOSLogManager final : public ILogManager {
public:
    static Ref<ILogManager> create() { return make<IOSLogManager>(); }

private:
    void build() override;
    void write(LogLevel level, const std::string& line) override;
};
