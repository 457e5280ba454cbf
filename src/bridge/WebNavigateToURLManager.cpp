/*
 * Sends each link through linkTo(), which skips an empty address and logs a failure without naming
 * the address.
 */
#include "bridge/WebNavigateToURLManager.h"

#include "platform/device/WebView.h"
#include "shell/GameConfig.h"
#include "shell/LogManager.h"

namespace WebNavigateToURLManager {

void linkTo(const std::string& url) {
    if (!url.empty() && !Browser::open(url)) logDebug("A link was not opened");
}

// The setting is read at each call, so a later change of it counts.
void linkToGamePlatform() { linkTo(GameConfig::web_platform); }
void linkToFangchenmiTarget() { linkTo(GameConfig::fengchenmi_jump_url); }

}  // namespace WebNavigateToURLManager
