/*
 * Holds what a login needs and sends it once there is a connection. Either `init` sets or clears
 * the account and calls `start`, which connects, or goes straight to `login` when the right server
 * is already connected. `login` then chooses between the cookie and the password by channel. The
 * cookie is used up by its request, while the account stays for a repeat.
 */
#include "bridge/login/LoginManager.h"

#include <nlohmann/json.hpp>

#include "bridge/channel/GamePlatForm.h"
#include "bridge/device/DeviceInfoManager.h"
#include "bridge/login/ServerListParser.h"
#include "net/MessageManager.h"
#include "net/message/c2s/PlayerCGMessage.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/Tree.h"

namespace LoginManager {
namespace {

struct Account {
    std::string userId, pass;
};

std::optional<Account> account;
std::optional<std::string> cookie;
bool isFacebookLogin = false;
std::string dialled;  // the server of the last request
std::optional<Long> lastRole;
bool anotherRole = false;

std::string chosenServer() { return fmt::format("{}:{}", GameConfig::serverIP, GameConfig::serverPort); }

// The web sends the plain word "web"; other platforms send a JSON text. A missing cookie or
// channel code becomes null there, which keeps it apart from an empty one.
std::string describeDevice() {
    if (GameConfig::isWeb()) return "web";
    using nlohmann::json;
    const json description{
        {"source", GameConfig::isIpad() || GameConfig::isAndroid() ? GameConfig::platform : "iphone"},
        {"deviceID", DeviceInfoManager::getUUID(GameConfig::isuseudid)},
        {"deviceType", DeviceInfoManager::getDeviceType(GameConfig::isuseudid)},
        {"deviceVersion", DeviceInfoManager::getDeviceVersion(GameConfig::isuseudid)},
        {"clientVersion", GameConfig::clientVersion},
        {"clientLanguage", GameConfig::clientLang},
        {"appid", DeviceInfoManager::getAppID()},
        {"channelCode", GameConfig::gameplatform},
        {"channelUserId", cookie ? json(*cookie) : json()},
        {"fValue", ServerListParser::hasChannelCode ? json(GameConfig::fDefaultValue) : json()},
    };
    // `replace` puts a substitute character in place of invalid UTF-8, where the default handler
    // would throw.
    return description.dump(-1, ' ', false, json::error_handler_t::replace);
}

// An open connection is used again only if no request has gone out yet or the last one was for the
// chosen server. After a login to port 1, choosing port 2 on the same host makes a new connection.
void start() {
    MessageManager* connection = MessageManager::getInstance();
    // A refused login leaves the connection open, and the player may have chosen another server since.
    if (connection->connected() && (dialled.empty() || dialled == chosenServer())) {
        logDebug("Already connected");
        login();
        return;
    }
    logDebug("Connecting to " + chosenServer());
    connection->connect(GameConfig::serverIP, GameConfig::serverPort);
}

}  // namespace

void init(const std::string& userName, const std::string& password) {
    account = {userName, password};
    // Only a Facebook cookie is dropped. One from `setcookie` stays.
    if (std::exchange(isFacebookLogin, false)) cookie.reset();  // of an attempt that never got through
    start();
}

void init() {
    account.reset();
    start();
}

bool login() {
    // This has to come before the cookie is taken below, because the description contains it.
    const std::string device = describeDevice();
    dialled = chosenServer();
    logDebug("Logging in to " + dialled);
    const bool ownChannel = GameConfig::gameplatform == GamePlatForm::TAMLO;
    // On the `TAMLO` channel only a Facebook cookie counts, and it goes before the password. Other
    // channels take any cookie and never use the account.
    if (cookie && (!ownChannel || isFacebookLogin)) {
        isFacebookLogin = false;
        PlayerCGMessage::CG_PLAYER_COOKIE_LOGIN(*std::exchange(cookie, std::nullopt), device);
    } else if (ownChannel && account) {
        PlayerCGMessage::CG_PLAYER_LOGIN(account->userId, account->pass, device);
    } else {
        logDebug("平台" + GameConfig::gameplatform + " 登陆cookie为空！");
        return false;
    }
    return true;
}

bool usesPassword() { return account.has_value(); }

bool entersAnotherRole() { return anotherRole; }

void setcookie(const std::string& channelUserId) { cookie = channelUserId; }

void setFacebookCookie(const std::string& token) {
    cookie = token;
    isFacebookLogin = true;
}

void enterRole(Long roleId) {
    // The first role is not another one, as there is none to compare with. Entering 5, 5, 7, 7
    // gives false, false, true, false.
    anotherRole = lastRole && *lastRole != roleId;
    lastRole = roleId;
    PlayerCGMessage::CG_PLAYER_ENTER(roleId);
}

}  // namespace LoginManager
