/*
 * Plays the device kit on a desktop: it answers a set of the kit's functions by name from a table
 * and writes log lines to stderr. It goes in under the kit's own id, so callers reach it as they
 * would the real one, and only if nothing holds that id yet.
 */
#include "bridge/device/DesktopDeviceKit.h"

#include "bridge/device/TamloGamesKitDeviceInfo.h"
#include "platform/device/SystemInfo.h"
#include "platform/io/RecordStore.h"

namespace {

namespace Kit = TamloGamesKitDeviceInfo;

/// Random, so that it tells nothing about the machine, and kept, so that it stays the same.
std::string installId() {
    RecordStore store("device");
    // A reference into the store, so the assignment below changes the record that flush() then
    // saves.
    std::string& id = store.records["install"]["id"];
    if (id.empty()) {
        id = SystemInfo::randomId();
        store.flush();
    }
    return id;
}

// Plain function pointers let the table be constexpr and take captureless lambdas and named
// functions alike.
struct Getter {
    const char* name;
    std::string (*answer)();
};

constexpr Getter getters[] = {
    {.name = "getAppType", .answer = []() -> std::string { return "desktop"; }},
    {.name = "getAppID", .answer = []() -> std::string { return "com.brevo.client.desktop"; }},
    {.name = "getGameID", .answer = []() -> std::string { return "brevo"; }},
    {.name = "getSDKVersion", .answer = []() -> std::string { return "desktop"; }},
    {.name = "getUUID1", .answer = &installId},
    {.name = "getDeviceType", .answer = &SystemInfo::name},
    {.name = "getDeviceVersion", .answer = &SystemInfo::version},
    {.name = "getDetailDeviceType", .answer = &SystemInfo::machine},
};

}  // namespace

void DesktopDeviceKit::installUnlessPresent() {
    if (!find(Kit::EXTENSION_ID)) install(Kit::EXTENSION_ID, make<DesktopDeviceKit>());
}

std::optional<std::string> DesktopDeviceKit::call(const std::string& function, const std::vector<Argument>& arguments) {
    // Handled ahead of the table because it takes an argument and has no answer. A missing
    // argument or one that is not text throws here.
    if (function == Kit::functionPrefix + "printLog") {
        std::fprintf(stderr, "%s\n", std::get<std::string>(arguments.at(0)).c_str());
        return std::nullopt;
    }
    for (const Getter& getter : getters) {
        if (function == Kit::functionPrefix + getter.name) return getter.answer();
    }
    // An unknown function looks to the caller like one without an answer.
    return std::nullopt;
}
