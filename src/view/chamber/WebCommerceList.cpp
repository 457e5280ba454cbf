#include "view/chamber/WebCommerceList.h"

#include "lang/Texts.h"

void WebCommerceList::initPanel() {
    initWeb569_417Bg();
    setTitle(tr("commerce_list"));  // Chamber List
    showCloseBtn({this, [this] { list->untick(); }});
    list = add(make<CommerceList>());
}
