#include "view/camp/CampWar.h"

#include "model/FriendModelLocator.h"
#include "platform/display/Stage.h"
#include "shell/Long.h"
#include "shell/constants/ConstantType.h"
#include "utils/StringUtil.h"
#include "view/common/links/ChatManager.h"
#include "view/common/menus/OperateManager.h"

namespace CampWar {

std::string linkId(const Long& id) { return std::string(ConstantType::CHAT_EVENT_FLAG_20000) + "-" + id.toHex(); }

void openPlayerMenu(const std::string& link, int comeBack) {
    const auto player = StringUtil::readPlayerLink(link);
    if (!player) return;
    auto* menu = OperateManager::getInstance();
    menu->setChatPlayer(Long::hexToLong(player->id), player->name);
    FriendModelLocator::getInstance()->checkPanelName = comeBack;
    menu->showChatOperate(Stage::instance()->pointer(), false, {ChatManager::getInstance(), &ChatManager::whisperTo});
}

int secondsLeft(int milliseconds) { return milliseconds > 0 ? int((s64(milliseconds) + 999) / 1000) : 0; }

}  // namespace CampWar
