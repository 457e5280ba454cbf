/*
 * Wraps markup in a link that carries an item's template id as decimal text, and on a tap turns
 * that text back into the id to request the item's tips.
 */
#include "view/continuousbattle/ItemLink.h"

#include "net/MessageType.h"
#include "net/message/c2s/ItemCGMessage.h"
#include "platform/Numbers.h"
#include "platform/display/Stage.h"
#include "view/common/Labels.h"
#include "view/common/tips/AskedTips.h"

namespace ItemLink {

std::string around(int templateId, std::string_view markup) {
    return linked(std::to_string(templateId), markup, {.underlined = false});
}

void tapped(const Node* asker, const std::string& link) {
    // Names the asker and the pointer's place before the request goes out.
    AskedTips::ask(MessageType::GC_GET_ITEM_INFO_TIPS, asker, Stage::instance()->pointer());
    ItemCGMessage::CG_GET_ITEM_INFO_TIPS(s32(toInt(link)), "");
}

}  // namespace ItemLink
