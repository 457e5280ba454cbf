/*
 * Gives the tooltip and the player menu the info layer to live in, and connects the signals that
 * hide them. Taps on links go two ways: links in rolling texts open the player menu, links in
 * small messages go to the link manager.
 */
#include "app/TipsWiring.h"

#include "app/GameHelper.h"
#include "app/brevo_as_android.h"
#include "components/TextRollComponents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/LinkManager.h"
#include "view/common/menus/OperateContiner.h"
#include "view/common/menus/OperateManager.h"
#include "view/common/prompts/SmallMessagePanel.h"
#include "view/common/tips/TipsPanel.h"

namespace {

void openMenuOfLogLink(const TextRollComponents::Link& link) {
    // A link without a player has nobody to open a menu for, and the next line dereferences the
    // player.
    if (!link.player) return;
    OperateManager::getInstance()->showChatOperate({link.player->id, link.player->name}, {.at = link.at});
}

}  // namespace

void connectTipsAndMenus(brevo_as_android& application) {
    TipsPanel* tips = TipsPanel::getInstance();
    TipsPanel::holder = application.info;
    TipsHost::current = tips;
    GameHelper::getInstance()->tipsDismissed.connect(tips, &TipsPanel::hide);
    // The tooltip of a pressed node would otherwise lie over the window that its tap opened.
    PanelManager::getInstance()->opened.connect(tips, &TipsPanel::hide);

    OperateContiner* menu = OperateContiner::getInstance();
    menu->continer = application.info;
    GameHelper::getInstance()->menusDismissed.connect(menu, &OperateContiner::hide);
    // A free function has no receiver object to bind the connection to, so forever stands in its
    // place.
    TextRollComponents::linkTapped().connect(forever, &openMenuOfLogLink);
    SmallMessagePanelBase::linkTapped.connect(forever, &LinkManager::link);
}
