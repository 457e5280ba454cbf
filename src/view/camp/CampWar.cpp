#include "view/camp/CampWar.h"

#include "model/FriendModelLocator.h"
#include "platform/display/Stage.h"
#include "shell/Long.h"
#include "view/common/links/ChatManager.h"
#include "view/common/menus/OperateManager.h"

namespace CampWar {

void openPlayerMenu(const std::string& link, int comeBack) {
    const std::size_t split = link.find('-');
    if (split == std::string::npos) return;
    auto* menu = OperateManager::getInstance();
    menu->setChatPlayer(Long::hexToLong(std::string_view(link).substr(0, split)), link.substr(split + 1));
    FriendModelLocator::getInstance()->checkPanelName = comeBack;
    menu->showChatOperate(Stage::instance()->pointer(), false, {ChatManager::getInstance(), &ChatManager::whisperTo});
}

int secondsLeft(int milliseconds) { return milliseconds > 0 ? int((s64(milliseconds) + 999) / 1000) : 0; }

}  // namespace CampWar
