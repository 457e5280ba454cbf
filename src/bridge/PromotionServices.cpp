/*
 * Starts the promotion services and gives their classes three ways to deal with failure. The start
 * functions that need settings check them first and skip the service when one is empty. Below
 * them, require() throws, failureOf() turns the exception into a returned text, and answerOf()
 * folds answer and failure into one string.
 */
#include "bridge/PromotionServices.h"

#include <stdexcept>

#include "shell/GameConfig.h"
#include "shell/LogManager.h"
#include "shell/Tree.h"

namespace {

using namespace GameConfig;

void startFacebook() {
    if (fb_appId.empty()) return logDebug("fbAppID null");
    logDebug("fbAneReturn:" + libFacebookSDK::getInstance()->faceBookInit(fb_appId));
}

void startChartboost() {
    // Both values are needed: an id without its signature skips the service as well.
    if (cb_appId.empty() || cb_appSig.empty()) return logDebug("cbAppID null");
    logDebug("cbAneReturn:" + libChartboostSDK::getInstance()->create(cb_appId, cb_appSig));
}

void startAppsFlyer() {
    if (af_appKey.empty()) return logDebug(isPhone() ? "af_appKey null" : "GameConfig.af_AppKey null");
    AppsFlyerConnect::getInstance()->AFConnect(af_appKey);
}

void startTapjoy() {
    if (tj_appId.empty() || tj_appKey.empty()) return logDebug(isPhone() ? "tj_appId null" : "tj_AppID null");
    TapJoyConnect::getInstance()->TJoyConnect(tj_appId, tj_appKey);
}

void startPlayHaven() {
    if (ph_appId.empty() || ph_appKey.empty()) return;
    // Unlike the other services' methods, open() lets the exception of require() through, so it
    // has to be caught here to keep start-up going.
    try {
        PlayHavenIAP::getInstance()->open(ph_appId, ph_appKey);
    } catch (const std::exception&) {
        // The game does without it.
    }
}

}  // namespace

void startPromotionServices() {
    startFacebook();
    startChartboost();
    if (!isPhone()) AdlumeConnect::getInstance()->AdlumeStart();
    startAppsFlyer();
    startTapjoy();
    if (isPhone()) startPlayHaven();
}

std::optional<std::string> PromotionService::require(const std::string& function, const Arguments& arguments) {
    // Without this check call() would return an empty optional, and a missing extension would pass
    // for a call without an answer.
    if (!context()) throw std::runtime_error("No extension for " + function);
    return call(function, arguments);
}

std::optional<std::string> PromotionService::failureOf(const std::string& function, const Arguments& arguments) {
    try {
        // The answer is dropped: a call that ran but answered nothing still counts as success.
        require(function, arguments);
        return std::nullopt;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

std::string PromotionService::answerOf(const std::string& function, const Arguments& arguments) {
    try {
        return require(function, arguments).value_or("No answer to " + function);
    } catch (const std::exception& failure) {
        return failure.what();
    }
}
