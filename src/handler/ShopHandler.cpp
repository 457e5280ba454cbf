/*
 * Fills the store window with a page of goods, and opens the exchange screen before sending its
 * page as an event.
 */
#include "handler/ShopHandler.h"

#include "shell/events/SoulsEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/frame/Screens.h"
#include "view/common/links/Doors.h"
#include "view/mall/IShopPanel.h"

void ShopHandler::GC_SHOP_ITEM_LIST(const gc::GC_SHOP_ITEM_LIST& message) {
    if (const auto store = Doors::shown<IShopPanel>(PanelType::PANEL_SHOP_INFO))
        store->showShopGoodsList(message.page, message.pageCount, message.goods, message.items);
}

void ShopHandler::GC_SHOP_ITEM_LIST_HUNT(const gc::GC_SHOP_ITEM_LIST_HUNT& message) {
    // Spells out the opening instead of using Opening::answered, because this screen names the
    // face it goes back to.
    Doors::open(PanelType::PANEL_SHANG_HUN_CHANGE,
                {.move = Opening::Move::SlideOn, .backTo = FaceType::FACE_HUNTITEM, .show = Opening::Show::InTree});
    NResponder::dispatch(ApplicationCMD::SOUL_EXCHANGE_PAGE, message);
}
