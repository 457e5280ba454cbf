/*
 * Frames the chamber list in a window and passes the server's messages on to it. A full reply
 * refills the list, and an update changes one chamber in it.
 */
#include "view/chamber/WebCommerceList.h"

#include "components/Pictures.h"
#include "lang/Texts.h"
#include "shell/events/ChamberEvents.h"

void WebCommerceList::initPanel() {
    initBackground("web569_417PanelBg");
    setTitle(tr("commerce_list"));  // Chamber List
    showCloseBtn({this, [this] { list->untick(); }});
    addFrame(this, "webBlackRectBg", {10, 52, 549, 308});
    // Made before the handlers are registered, since both of them use it.
    list = add(make<CommerceList>());
    NResponder::add(ApplicationCMD::CHAMBER_LIST, this, &WebCommerceList::listed);
    NResponder::add(ApplicationCMD::CHAMBER_LISTED_CHANGED, this, &WebCommerceList::changed);
}

void WebCommerceList::listed(const gc::GC_OPEN_COMMERCE_PANEL& reply) { list->setData(reply); }

void WebCommerceList::changed(const gc::GC_UPDATE_COMMERCE_INFO& update) { list->updateOneCommerce(update.chamber); }
