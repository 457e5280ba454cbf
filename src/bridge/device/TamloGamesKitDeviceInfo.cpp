/*
 * Passes named questions to the kit's native extension and keeps the answers. The free functions
 * go through one `Kit`, which puts the prefix before the function's name and hands the call to
 * `ExtensionBridge`. Most getters take the cached way of `askOnce`, while `call` and
 * `getConnectType` ask every time. Statuses travel the other way, from `onStatus` into a signal
 * that other code connects to.
 */
#include "bridge/device/TamloGamesKitDeviceInfo.h"

#include <map>

#include "bridge/ExtensionBridge.h"

namespace TamloGamesKitDeviceInfo {

namespace {

class Kit final : public ExtensionBridge {
public:
    Kit() : ExtensionBridge(EXTENSION_ID) {}

    std::optional<std::string> ask(const std::string& function, const Arguments& arguments = {}) {
        return call(functionPrefix + function, arguments);
    }

    // Only a real answer is kept. Without a context, or when the kit gives nothing, the entry
    // stays empty, the caller gets "null" and the next call tries again. `getUUID`, for example,
    // calls `GamesKitTAMLO_getUUID1` until it has been answered once.
    std::string askOnce(const std::string& getter) {
        std::optional<std::string>& answer = answers_[getter];
        if (context() && !answer) answer = ask(getter);
        return answer.value_or(noAnswer);
    }

    Signal<const std::string&, const std::string&> status;

private:
    void onOpened() override {
        // The type decides here whether `INIT` is sent, which happens only for "android". The
        // answer also goes into the cache, so that `getAppType` need not ask again.
        const auto type = ask("getAppType");
        if (type) answers_["getAppType"] = type;
        if (type == "android") ask("INIT");
    }

    void onStatus(const std::string& code, const std::string& level) override { status.emit(code, level); }

    std::map<std::string, std::optional<std::string>> answers_;
};

Kit* kit() { return singleton<Kit>(); }

}  // namespace

NativeExtension* getExtContext() { return kit()->context(); }

std::optional<std::string> call(const std::string& function, const std::vector<NativeExtension::Argument>& arguments) {
    return kit()->ask(function, arguments);
}

Signal<const std::string&, const std::string&>& status() { return kit()->status; }
void printLog(const std::string& line) { call("printLog", {line}); }

std::string getAppType() { return kit()->askOnce("getAppType"); }
std::string getUUID() { return kit()->askOnce("getUUID1"); }
std::string getUUID2() { return kit()->askOnce("getUUID2"); }
std::string getIMEI() { return kit()->askOnce("getIMEI"); }
std::string getMAC() { return kit()->askOnce("getMAC"); }
std::string getDeviceType() { return kit()->askOnce("getDeviceType"); }
std::string getDeviceVersion() { return kit()->askOnce("getDeviceVersion"); }
std::string getDetailDeviceType() { return kit()->askOnce("getDetailDeviceType"); }
std::string getAppID() { return kit()->askOnce("getAppID"); }
std::string getAppVersion() { return kit()->askOnce("getAppVersion"); }
std::string getSDKVersion() { return kit()->askOnce("getSDKVersion"); }
std::string getF() { return kit()->askOnce("getF"); }
std::string getDomain() { return kit()->askOnce("getDomain"); }
std::string getGameID() { return kit()->askOnce("getGameID"); }
std::string getConnectType() { return call("getConnectType").value_or(noAnswer); }

}  // namespace TamloGamesKitDeviceInfo
