#include "view/continuousbattle/ItemLink.h"

#include <fmt/format.h>

#include "net/message/c2s/ItemCGMessage.h"
#include "platform/Numbers.h"
#include "platform/display/Stage.h"
#include "view/common/tips/TipsPanel.h"

namespace ItemLink {

std::string around(int templateId, std::string_view markup) {
    return fmt::format("<a href='event:{}'>{}</a>", templateId, markup);
}

void tapped(const std::string& link) {
    ItemCGMessage::CG_GET_ITEM_INFO_TIPS(s32(toInt(link)), "");
    TipsPanel::requestPos = Stage::instance()->pointer();
}

}  // namespace ItemLink
