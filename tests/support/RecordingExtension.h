#pragma once

#include <map>
#include <set>

#include "platform/device/NativeExtension.h"

/// A native extension that notes its calls and answers what the test tells it to.
///
///     auto store = RecordingExtension::install(PlatformAne::EXTENSION_ID);
///     store->answers["getCurrentUID"] = "4711";
///     store->raise(PlatformAne::NDPLATFORM_LOGIN_RESULT_NOTIFICATION, "2");
///     EXPECT_THAT(store->takeCalls(), ElementsAre("getCurrentUID()"));
class RecordingExtension final : public NativeExtension {
public:
    /// To be called before the bridge is first used. Without an id it takes the place of the device kit.
    static Ref<RecordingExtension> install(const std::string& id = "com.tamlo.gameskit");

    std::optional<std::string> call(const std::string& function, const std::vector<Argument>& arguments) override;

    /// Raises a status and lets the client handle it.
    void raise(std::string code, std::string level);
    /// The calls since the last time, written like `login91(0)`, `setF("7")` and `report({uid=1, rid=2})`.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    // The functions of the device kit are named without their common prefix, here and in the calls.
    std::map<std::string, std::string> answers;
    std::set<std::string> failing;  // these throw
    std::vector<std::string> log;   // what went to `printLog`, which is not among the calls

private:
    std::vector<std::string> calls_;
};
