#include "view/chamber/WebCommerceList.h"

#include "components/Pictures.h"
#include "lang/Texts.h"

void WebCommerceList::initPanel() {
    initBackground("web569_417PanelBg");
    setTitle(tr("commerce_list"));  // Chamber List
    showCloseBtn({this, [this] { list->untick(); }});
    addFrame(this, "webBlackRectBg", {10, 52, 549, 308});
    list = add(make<CommerceList>());
}
