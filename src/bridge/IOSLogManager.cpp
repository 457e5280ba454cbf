/*
 * Passes the screens' channel commands on to the store kits and writes log lines through the
 * device kit. build() ties each command to a handler: the 91 community, score wall and scores go
 * to NDPlatform, the user centre and the logout to PlatformAne, and the app's start to the channel
 * matching.
 */
#include "bridge/IOSLogManager.h"

#include "bridge/AneManager.h"
#include "bridge/channel/ChannelMatching.h"
#include "bridge/channel/NDPlatform.h"
#include "bridge/channel/PlatformAne.h"
#include "bridge/device/TamloGamesKitDeviceInfo.h"
#include "shell/GameConfig.h"
#include "shell/events/LoginEvents.h"

namespace {

void enterCommunity() {
    NDPlatform::getInstance()->enter91Platform();
    logDebug("进入91社区");
}

void enterScoreWall() {
    logDebug("进入91积金墙");
    NDPlatform::getInstance()->enterIncentiveWall();
}

void addScore(int ruleId, const std::string& ruleName) {
    logDebug(fmt::format("添加91积金{} {}", ruleId, ruleName));
    NDPlatform::getInstance()->add91Score(std::to_string(ruleId), ruleName);
}

void enterUserCentre() {
    logDebug("进入第三方平台的 用户中心");
    PlatformAne::getInstance()->switchAccount();
}

// Only logs the user out of the store's kit; nothing here ends the process.
void exitGame() {
    logDebug("进入第三方平台的 登出游戏");
    PlatformAne::getInstance()->logOut();
}

}  // namespace

void IOSLogManager::build() {
    NResponder::add(ApplicationCMD::ENTER_NINEONE_SHEQU, this, &enterCommunity);
    NResponder::add(ApplicationCMD::ENTER_NINEONE_JIJIN, this, &enterScoreWall);
    NResponder::add(ApplicationCMD::ADD_NINEONE_JIJIN, this, &addScore);
    NResponder::add(ApplicationCMD::ENTER_PP_USER_CENTER, this, &enterUserCentre);
    NResponder::add(ApplicationCMD::STARTAPP_EVENT, this, &ChannelMatching::appStart);
    NResponder::add(ApplicationCMD::EXIT_GAME, this, &exitGame);
}

void IOSLogManager::write(LogLevel, const std::string& line) {
    // Both switches must be on; otherwise the line is dropped, not kept for later.
    if (GameConfig::debug && AneManager::useAne) TamloGamesKitDeviceInfo::printLog(line);
}
