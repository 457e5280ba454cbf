#pragma once

#include <string>

/// What the device and the install are. With the extensions switched off a value is "0" unless it says otherwise; one
/// that the kit does not give is the text "null".
namespace DeviceInfoManager {

// `useUdid` is the server entry's `isuseudid`: with 0 the kit is not asked and the value is "0".
std::string getUUID(int useUdid = 1);
std::string getDeviceType(int useUdid = 1);
std::string getDeviceVersion(int useUdid = 1);

std::string getDetailDeviceType();
std::string getAppType();
std::string getAppID();
std::string getAppVersion();
/// The channel code: `GameConfig::fDefaultValue` where the kit has none, empty when switched off.
std::string getF();
/// Empty when switched off.
std::string getGameID();

}  // namespace DeviceInfoManager
