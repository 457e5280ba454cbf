/*
 * Sends the reports and settings through the device kit and turns the kit's statuses into
 * `requestFinished` events. Except on iOS, the first launch report also starts a cycle on the
 * stage's signals: going to the background reports it and waits for the return, and the return
 * sends a launch report and waits for the background again.
 */
#include "bridge/device/TamloGamesKitHttpService.h"

#include <fmt/format.h>

#include "bridge/ExtensionBridge.h"
#include "bridge/device/TamloGamesKitDeviceInfo.h"
#include "platform/display/Stage.h"
#include "utils/StringUtil.h"

namespace Kit = TamloGamesKitDeviceInfo;

void TamloGamesKitHttpService::build() { Kit::status().connect(this, &TamloGamesKitHttpService::onStatus); }

void TamloGamesKitHttpService::reportActivateEvent(const Value& gameid, const Value& f, const Value& domain,
                                                   const Value& appid, const Value& versionid) {
    // Only one half of the cycle listens at a time: this drops the wait for a return that
    // `reportBackground` set up and waits for the next move to the background.
    if (!isIOS()) {
        Stage::instance()->activated.disconnect(this);
        Stage::instance()->deactivated.connect(this, &TamloGamesKitHttpService::reportBackground);
    }
    Kit::call(
        "reportActivateEvent",
        {pairList({{"gameid", gameid}, {"f", f}, {"domain", domain}, {"appid", appid}, {"versionid", versionid}})});
}

void TamloGamesKitHttpService::reportBackground() {
    Stage::instance()->deactivated.disconnect(this);
    Stage::instance()->activated.connect(this, &TamloGamesKitHttpService::reportReturn);
    Kit::call("reportDeactivateEvent");
}

void TamloGamesKitHttpService::reportLoginEvent(const Value& userid, const Value& roleid, const Value& gameid,
                                                const Value& platformid) {
    Kit::call("reportLoginEvent",
              {pairList({{"uid", userid}, {"rid", roleid}, {"gameid", gameid}, {"platformid", platformid}})});
}

void TamloGamesKitHttpService::set(const std::string& setter, const Value& value) {
    if (value) Kit::call(setter, {*value});
}

unsigned TamloGamesKitHttpService::getDevelopMode() {
    const auto answer = Kit::call("getDevelopMode");
    if (!answer) return 1;
    // Only a positive whole number counts as a mode: "2" gives 2, while "-1" and "1.5" give 0. The
    // comparison with the real value is what rejects a fraction.
    const int mode = toInt(*answer);
    return mode > 0 && mode == toReal(*answer) ? unsigned(mode) : 0;
}

void TamloGamesKitHttpService::setDevelopMode(unsigned mode) {
    if (mode > 1) return Kit::printLog(fmt::format("传入的模式不正确:{}", mode));
    Kit::call("setDevelopMode", {int(mode)});
}

bool TamloGamesKitHttpService::isIOS() {
    // The first result is kept. An app type of "null", which means no answer, counts as not iOS.
    if (!isIOS_) isIOS_ = Kit::getAppType() == "ios";
    return *isIOS_;
}

void TamloGamesKitHttpService::onStatus(const std::string& code, const std::string& level) {
    using Outcome = TamloGamesKitHttpEvent;
    const bool succeeded = code == "GAMESKIT_REPORT_SUCCESS_TAMLO";
    // The kit's status signal carries other codes too, so only the two report outcomes go on.
    if (!succeeded && code != "GAMESKIT_REPORT_FAILURE_TAMLO") return;
    const auto pieces = StringUtil::split(level, '#');  // request type, description, address
    // A level must have exactly three pieces, or no event is raised. "2#done#address" becomes
    // request type 2, a login report, with "done" as the response and "address" as the URL.
    if (pieces.size() != 3) return;
    requestFinished.emit(
        {succeeded ? Outcome::TAMLOGAMESKIT_kHTTPRequestSucceed : Outcome::TAMLOGAMESKIT_kHTTPRequestFailed, pieces[1],
         pieces[2], toInt(pieces[0])});
}
