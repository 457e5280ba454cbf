#pragma once

#include "platform/device/NativeExtension.h"

/// The device kit of a desktop: it logs to the standard error, knows the system and an id of this install, and sends
/// no reports.
class DesktopDeviceKit final : public NativeExtension {
public:
    static void installUnlessPresent();

    std::optional<std::string> call(const std::string& function, const std::vector<Argument>& arguments) override;
};
