/*
 * Answers questions about the device and the install by passing them to the kit's getters, with
 * fallbacks for switched-off extensions and for a missing channel code.
 */
#include "bridge/device/DeviceInfoManager.h"

#include "bridge/AneManager.h"
#include "bridge/device/TamloGamesKitDeviceInfo.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"

namespace DeviceInfoManager {

namespace {

namespace Kit = TamloGamesKitDeviceInfo;

// Takes the getter as a pointer, so the kit is not asked at all while the extensions are off or
// the caller does not allow it.
std::string ask(std::string (*getter)(), bool allowed = true) { return AneManager::useAne && allowed ? getter() : "0"; }

}  // namespace

std::string getUUID(int useUdid) { return ask(&Kit::getUUID, useUdid != 0); }
std::string getDeviceType(int useUdid) { return ask(&Kit::getDeviceType, useUdid != 0); }
std::string getDeviceVersion(int useUdid) { return ask(&Kit::getDeviceVersion, useUdid != 0); }
std::string getDetailDeviceType() { return ask(&Kit::getDetailDeviceType); }
std::string getAppType() { return ask(&Kit::getAppType); }
std::string getAppVersion() { return ask(&Kit::getAppVersion); }
std::string getGameID() { return AneManager::useAne ? Kit::getGameID() : ""; }

std::string getAppID() {
    std::string id = ask(&Kit::getAppID);
    if (id.empty() || id == "0") logDebug("没取到appId" + id);
    return id;
}

std::string getF() {
    if (!AneManager::useAne) return "";
    const std::string code = Kit::getF();
    // Without an answer the getter gives the text "null" and not an empty one, so both have to
    // lead to the default code.
    return code.empty() || code == Kit::noAnswer ? GameConfig::fDefaultValue : code;
}

}  // namespace DeviceInfoManager
