/*
 * Turns the two configuration files into the settings that the rest of the client reads.
 * `parseConstXML` fills the channel ids and address prefixes, and `parseXML` the server list with
 * its default. `parseVersionXML` judges by the version element that `parseXML` kept, so it has to
 * run after it. A server's address and switches reach `GameConfig` only through `chooseServer`.
 */
#include "bridge/login/ServerListParser.h"

#include <algorithm>

#include "lang/LocalManager.h"
#include "shell/GameConfig.h"
#include "shell/Tree.h"
#include "utils/StringUtil.h"

namespace ServerListParser {
namespace {

// Compares whole entries, so "12" is not found in "123,4". An empty value is never listed, even if
// two commas stand side by side.
bool isListed(const XmlElement& list, const std::string& value) {
    return !value.empty() && std::ranges::count(StringUtil::split(list.text, ','), value) > 0;
}

/// A build that is still under store review gets other servers. Its code is the fourth part of its app id.
bool isReleasedBuild(const XmlElement& config) {
    const auto parts = StringUtil::split(GameConfig::gameId, '.');
    // Android always counts as released. Elsewhere an id such as "a.b.c.77" is released when
    // `passAppIds` lists "77", and an id of fewer than four parts is not.
    return GameConfig::isAndroid() || (parts.size() >= 4 && isListed(config.child("passAppIds"), parts[3]));
}

ServerData readServer(const XmlElement& url) {
    const auto number = [&](const char* name) { return toInt(url.attribute(name)); };
    return {.ip = url.attribute("ip"),
            .port = number("port"),
            .isHot = number("ishot") == 1,
            .name = url.attribute("name"),
            .lang = url.attribute("lan"),
            .isDefault = number("def") == 1,
            .domain = url.attribute("domain"),
            .isuseudid = number("isuseudid"),
            .debug = number("debug"),
            .saveres = number("saveres"),
            .showVip = number("showvip"),
            .pingshenSec = number("pingshensec"),
            .pingshenLogin = number("pingshenlogin")};
}

}  // namespace

void parseConstXML(const XmlElement& config) {
    constXML = config;
    GameConfig::fb_appId = config.child("facebook").attribute("appId");
    GameConfig::cb_appId = config.child("chartboost").attribute("appId");
    GameConfig::cb_appSig = config.child("chartboost").attribute("appSig");
    GameConfig::tj_appId = config.child("topjoy").attribute("appId");
    GameConfig::tj_appKey = config.child("topjoy").attribute("appKey");
    GameConfig::af_appKey = config.child("appsflyer").attribute("appKey");
    GameConfig::ph_appId = config.child("playhaven").attribute("appId");
    GameConfig::ph_appKey = config.child("playhaven").attribute("appKey");

    // Each setting is an element under `serverurl` that holds its value in an attribute of the
    // same name.
    const auto setting = [&](const char* name) { return config.child("serverurl").child(name).attribute(name); };
    // The version has to be read before `constConfig` is built, because it is filled into
    // `configurl_prefix`.
    GameConfig::clientVersion = setting("clientversion");
    GameConfig::gameplatform = setting("gameplatform");
    constConfig = {.configurl_prefix = StringUtil::format(setting("configurl_prefix"), GameConfig::clientVersion),
                   .resource_prefix = setting("resource_prefix"),
                   .clientversion = GameConfig::clientVersion,
                   .account_prefix = setting("account_prefix")};
}

bool parseXML(const XmlElement& config) {
    GameConfig::fDefaultValue = config.child("fvalue").text;
    // A missing element comes back with an empty name, whereas one that is present but empty keeps
    // its name.
    hasChannelCode = !config.child("fvalue").name.empty();
    versionXML = config.child("version");

    serverList.clear();
    const XmlElement& list = config.child(isReleasedBuild(config) ? "serverurl" : "noPassServerurl");
    for (const XmlElement* url : list.childrenNamed("url")) {
        ServerData server = readServer(*url);
        // The first server is marked as default so that there is one even if no entry has `def`
        // set to 1. A later marked entry takes over `defaultServer`: with the mark on the second
        // of three, the first is chosen and then replaced by the second. With an empty list
        // `defaultServer` keeps its earlier value.
        server.isDefault |= serverList.empty();
        if (server.isDefault) defaultServer = server;
        serverList.push_back(std::move(server));
    }
    return !serverList.empty();
}

// False only when both values are given, both lists exist and neither list has its value. An empty
// value or a missing list lets the client pass, so a call without arguments gives true.
bool parseVersionXML(const std::string& clientVersion, const std::string& appId) {
    const auto allows = [](const char* listName, const std::string& value) {
        const XmlElement& list = versionXML.child(listName);
        return value.empty() || list.name.empty() || isListed(list, value);
    };
    return allows("appids", appId) || allows("versions", clientVersion);
}

// Also replaces the default that `parseXML` found, so that `saveServerShareObject` saves this
// choice.
void chooseServer(const ServerData& server) {
    defaultServer = server;
    GameConfig::serverIP = server.ip;
    GameConfig::serverPort = server.port;
    LocalManager::chooseLanguage(server.lang);
    GameConfig::clientLang = server.lang;
    GameConfig::isuseudid = server.isuseudid;
    GameConfig::debug = server.debug == 1;
    GameConfig::saveres = server.saveres;
    GameConfig::showVip = server.showVip;
    GameConfig::pingshenSec = server.pingshenSec;
    GameConfig::pingshenLogin = server.pingshenLogin;
}

}  // namespace ServerListParser
