#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/io/Xml.h"

/// One game server of config.xml. Its switches are explained in `GameConfig`.
struct ServerData {
    std::string ip;
    int port = 0;
    bool isHot = false;
    std::string name, lang;
    bool isDefault = false;
    std::string domain;
    int isuseudid = 0, debug = 0, saveres = 0, showVip = 0, pingshenSec = 0, pingshenLogin = 0;

    bool sameAddress(const ServerData& other) const { return ip == other.ip && port == other.port; }
    bool operator==(const ServerData&) const = default;
};

/// The addresses of init/constConfig.xml.
struct ConstConfig {
    std::string configurl_prefix;  // with the client version filled in
    std::string resource_prefix;
    std::string clientversion;
    std::string account_prefix;  // scheme and host of the account service
};

/// Reads the two configuration files, and keeps what they say.
namespace ServerListParser {

inline ConstConfig constConfig;
/// The whole of init/constConfig.xml, for the ids and keys of the channels.
inline XmlElement constXML;
inline std::vector<ServerData> serverList;
/// The chosen server.
inline std::optional<ServerData> defaultServer;
inline XmlElement versionXML;
/// False when config.xml has no channel code at all, which the login tells apart from an empty one.
inline bool hasChannelCode = true;

void parseConstXML(const XmlElement& config);
/// False when the list that this build uses is empty. The choice of list reads `GameConfig::gameId`.
bool parseXML(const XmlElement& config);
/// True while this client is supported.
bool parseVersionXML(const std::string& clientVersion = {}, const std::string& appId = {});

/// Makes it the chosen server, and takes over its address, language and switches.
void chooseServer(const ServerData& server);

}  // namespace ServerListParser
