#pragma once

#include "platform/device/NativeExtension.h"

/// The publisher's device and report kit. Other code asks `DeviceInfoManager`, which adds the fallbacks.
namespace TamloGamesKitDeviceInfo {

inline const std::string EXTENSION_ID = "com.tamlo.gameskit";
/// Begins the name of each of the kit's functions.
inline const std::string functionPrefix = "GamesKitTAMLO_";
/// What a getter gives when there is no kit or no answer.
inline const std::string noAnswer = "null";

/// Null without the kit.
NativeExtension* getExtContext();
/// Calls a function, named without its prefix.
std::optional<std::string> call(const std::string& function,
                                const std::vector<NativeExtension::Argument>& arguments = {});
/// Code and level of each status that the kit raises.
Signal<const std::string&, const std::string&>& status();

void printLog(const std::string& line);

// The first answer to each of these is kept.
std::string getAppType();
std::string getUUID();
std::string getUUID2();
std::string getIMEI();
std::string getMAC();
std::string getDeviceType();
std::string getDeviceVersion();
std::string getDetailDeviceType();
std::string getAppID();
std::string getAppVersion();
std::string getSDKVersion();
std::string getF();  // the channel code
std::string getDomain();
std::string getGameID();

/// The kind of network, asked anew each time.
std::string getConnectType();

}  // namespace TamloGamesKitDeviceInfo
