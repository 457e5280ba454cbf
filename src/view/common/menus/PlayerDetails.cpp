#include "view/common/menus/PlayerDetails.h"

#include "net/message/c2s/RelationCGMessage.h"
#include "view/common/frame/PanelManager.h"

namespace PlayerDetails {

WayBack backTo(const Object* asker, PanelType key, bool byBackToo) {
    return {.reopen = {asker, [key] { PanelManager::getInstance()->showPanel(key); }}, .byBackToo = byBackToo};
}

void expect(WayBack back) {
    if (const auto window =
            PanelManager::getInstance()->getPanelByType<IFriendCheckPanel>(PanelType::PANEL_FRIEND_CHECK))
        window->wayBack = std::move(back);
}

void ask(Long id, WayBack back) {
    expect(std::move(back));
    RelationCGMessage::CG_QUERY_FRIEND_INFO(id);
}

void ask(const std::string& idText, WayBack back) {
    expect(std::move(back));
    RelationCGMessage::CG_QUERY_FRIEND_INFO_BY_STR_ID(idText);
}

}  // namespace PlayerDetails
