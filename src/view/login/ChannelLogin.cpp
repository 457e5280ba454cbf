/*
 * Takes the player through the login of the store that GameConfig::gameplatform names. start
 * prepares the store's kit and resume connects to its results; a result then leads through judge
 * to succeed or fail. Success only arms the module's login button, whose tap stores the user id as
 * cookie and enters the game. hasLoginGame_ tells results during login from those after leave.
 * showModule has to run before a result is judged, because succeed and fail use module_ unchecked.
 */
#include "view/login/ChannelLogin.h"

#include <algorithm>
#include <span>

#include "bridge/channel/GamePlatForm.h"
#include "bridge/channel/NDPlatform.h"
#include "bridge/channel/PlatformAne.h"
#include "bridge/login/LoginManager.h"
#include "bridge/login/ServerListParser.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "model/PlayerDataLocator.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/StageManager.h"
#include "shell/events/LoginEvents.h"
#include "utils/StringUtil.h"
#include "view/common/frame/MaskLoading.h"
#include "view/common/prompts/PromptInfo.h"
#include "view/login/NineOneLoginModule.h"

namespace {

using namespace GamePlatForm;

const std::string cancelled = "-1";
constexpr int promptSeconds = 2;

bool channelIs(std::string_view channel) { return GameConfig::gameplatform == channel; }
bool channelIsOneOf(std::span<const std::string_view> channels) {
    return std::ranges::count(channels, GameConfig::gameplatform) > 0;
}

constexpr std::string_view phoneBridgeChannels[] = {PPZHUSHOU, DOWNJOY, DOUWAN, XIAOMI, UC, BAORUAN, NINEONE_DJ};
constexpr std::string_view tabletBridgeChannels[] = {PPZHUSHOU, DOWNJOY, DOUWAN, XIAOMI, UC};
constexpr std::string_view phoneLoginsAtStart[] = {DOUWAN, UC, BAORUAN, NINEONE_DJ};

/// What the trees' login scenes do differently with a store's kit.
struct Look {
    std::span<const std::string_view> bridgeChannels;  // the stores whose login goes through `PlatformAne`
    const char* bridgeStartLog;
    std::span<const std::string_view> loginsAtStart;  // whose login opens at the start, without a tap
    const char* htcAnswerLog;                         // of an HTC answer without its separator
    bool zeroIsNoUser;                                // a user id "0" is a failed login
};
const Look phoneLook{.bridgeChannels = phoneBridgeChannels,
                     .bridgeStartLog = "pp平台/当乐 注册appid和appkey，添加监听",
                     .loginsAtStart = phoneLoginsAtStart,
                     .htcAnswerLog = "htc login err ",
                     .zeroIsNoUser = true};
const Look tabletLook{.bridgeChannels = tabletBridgeChannels,
                      .bridgeStartLog = "pp平台注册appid和appkey，添加监听",
                      .loginsAtStart = {},
                      .htcAnswerLog = "htc login err:",
                      .zeroIsNoUser = false};
// Looked up at each call, so the choice between the two tables rests with pickByTree alone.
const Look& look() { return pickByTree(phoneLook, tabletLook); }

bool onBridgeChannel() { return channelIsOneOf(look().bridgeChannels); }

/// A kit that fails to start must not hold the rest of the start-up back.
void startBridge() {
    try {
        PlatformAne::getInstance()->initPlatform(GameConfig::appid, GameConfig::appkey);
        logDebug("initPlatform is ok!");
    } catch (const std::exception& failure) {
        logDebug(std::string("initPlatform error") + failure.what());
    }
}

void prompt(int textId) { PromptInfo::showContent(tr(textId), promptSeconds, StageManager::stageWidth()); }

}  // namespace

void ChannelLogin::start() {
    if (channelIs(NINEONE)) {
        NDPlatform::getInstance()->init91Platform(toInt(GameConfig::appid), GameConfig::appkey);
        // Connected here and not in resume, since leave keeps this connection and a later resume
        // still has it.
        NDPlatform::getInstance()->loginResult.connect(this, &ChannelLogin::onReceiveNotification);
        logDebug("91平台注册appid和appkey，添加监听");
    } else if (onBridgeChannel()) {
        startBridge();
        logDebug(look().bridgeStartLog);
    }
    if (GameConfig::otherPlatFormNoUser) {
        startBridge();
        logDebug("otherPlatFormNoUser::initPlatform!");
    }
    // The listener has to be in place before the click below opens a login, or its result could be
    // missed.
    resume();
    if (channelIsOneOf(look().loginsAtStart)) module_->click91Btn();
}

// Also takes up the login again after leave: it clears the in-game flag and restores the
// connection that leave cut.
void ChannelLogin::resume() {
    hasLoginGame_ = false;
    if (onBridgeChannel()) PlatformAne::getInstance()->loginResult.connect(this, &ChannelLogin::onReceiveNotification);
    // No signal is connected for HTC, so its answer is fetched at once.
    if (channelIs(HTC)) onReceiveNotification();
}

void ChannelLogin::leave() {
    // From here on a 91 result is read as news from within the game and no longer judged as a
    // login.
    hasLoginGame_ = true;
    // 91 is still heard, because the player may log out there during the game.
    if (onBridgeChannel()) PlatformAne::getInstance()->loginResult.disconnect(this);
    // The member is emptied before dispose runs, so nothing can reach the old module through it,
    // and the next showModule makes a new one.
    if (module_) std::exchange(module_, nullptr)->dispose();
}

void ChannelLogin::showModule(Sprite* holder) {
    if (!module_) {
        // Needs the default server to be known already, as it is read without a check.
        NineOneLoginModuleBase::lastServerName = ServerListParser::defaultServer->name;
        module_ = makeTwin<NineOneLoginModuleBase, NineOneLoginModule, NineOneIpadLoginModule>();
        module_->chooseServerHandler = chooseServer;
    }
    // An existing module is reused and simply added to the new holder.
    holder->addChild(module_);
}

void ChannelLogin::showServer(const std::string& name) {
    if (module_) module_->showServer(name);
}

void ChannelLogin::onReceiveNotification(const std::string& result) {
    if (!hasLoginGame_) MaskLoading::hide(MaskLoadingType::get91LOGIN_ACOUNT);
    if (!result.empty()) logDebug("Login result " + result);
    if (channelIs(NINEONE)) take91Result(result);
    // The text of the result doesn't count here: the user id comes from the kit, and a missing one
    // becomes empty and fails.
    if (onBridgeChannel()) judge(PlatformAne::getInstance()->getloginUin().value_or(""));
    if (channelIs(HTC)) readHtcUser();
}

void ChannelLogin::take91Result(const std::string& result) {
    if (!hasLoginGame_) {
        // The result carries the state number as text, hence the comparison with to_string.
        const bool loggedIn = result == std::to_string(NDPlatform::ND_LOGIN_STATE_NORMAL_LOGIN);
        judge(loggedIn ? NDPlatform::getInstance()->getNDloginUin().value_or("") : "");
    } else if (result == cancelled) {
        logDebug("NDPlatform.instance.logout91(1):登出91账号");
        NDPlatform::getInstance()->logout91(1);
    }
}

void ChannelLogin::readHtcUser() {
    // The answer has the form id|key: "123|abc" gives user 123 and key abc. The first part is read
    // unchecked, so split has to return at least one part for an empty answer too.
    const auto parts = StringUtil::split(PlatformAne::getInstance()->getloginUin().value_or(""), '|');
    const std::string state = parts[0].empty() ? "empty" : "set";  // the user id is the login cookie
    // An answer without the separator is only logged; the player sees neither success nor failure.
    if (parts.size() < 2) return logDebug(look().htcAnswerLog + state);
    logDebug("htc getloginUin:" + state);
    GameConfig::appkey = parts[1];
    judge(parts[0]);
}

void ChannelLogin::judge(const std::string& userId) {
    // A user id "0" fails on the phone and passes on the tablet, as the tables set it.
    if (userId.empty() || (userId == "0" && look().zeroIsNoUser)) return fail();
    succeed(userId);
}

void ChannelLogin::succeed(const std::string& userId) {
    userId_ = userId;
    // The cookie isn't set yet; that waits for the player's tap on the button, which runs
    // login91Acount.
    module_->setLoginAcount({this, &ChannelLogin::login91Acount});
    prompt(20000);  // Successful
}

void ChannelLogin::fail() {
    prompt(20001);  // Failed. Please try again
    module_->resetLoginButton();
}

void ChannelLogin::login91Acount() {
    // Set before loginHandler, so that the user id is in place when the module goes on with the
    // login.
    LoginManager::setcookie(userId_);
    module_->loginHandler();
}
