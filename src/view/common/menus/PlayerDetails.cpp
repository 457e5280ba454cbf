/*
 * Passes requests for a player's details to functions handed in beforehand, after giving the
 * details window its way back.
 */
#include "view/common/menus/PlayerDetails.h"

#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"

namespace PlayerDetails {

namespace {

Request& handedIn() {
    static Request request;
    return request;
}

}  // namespace

void askWith(Request request) { handedIn() = request; }

WayBack backTo(const Object* asker, PanelType key, bool byBackToo) {
    return {.reopen = {asker, [key] { Doors::back(key); }}, .byBackToo = byBackToo};
}

void expect(WayBack back) {
    // If the panel manager returns no window, the way back is dropped.
    if (const auto window =
            PanelManager::getInstance()->getPanelByType<IFriendCheckPanel>(PanelType::PANEL_FRIEND_CHECK))
        window->wayBack = std::move(back);
}

void ask(Long id, WayBack back) {
    // The way back is set before the request goes, so that it is in place when the answer comes.
    expect(std::move(back));
    if (handedIn().byId) handedIn().byId(id);
}

void ask(const std::string& idText, WayBack back) {
    expect(std::move(back));
    if (handedIn().byText) handedIn().byText(idText);
}

}  // namespace PlayerDetails
