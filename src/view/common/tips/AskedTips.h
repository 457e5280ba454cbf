#pragma once

#include "platform/display/Node.h"
#include "view/common/tips/TipsPanel.h"

/// The door of the tooltips whose text the server writes. The node that asks leaves its point, itself and the buttons
/// under the text, under the id of the reply; the handler of that reply answers with the text. The answer opens at the
/// asker's point while the asker is on the stage, and a later ask of the same reply replaces the earlier one:
///
///     void RewardItem::showTips(Event& event) {
///         AskedTips::ask(MessageType::GC_GET_ITEM_INFO_TIPS, this, event.stagePoint);
///         ItemCGMessage::CG_GET_ITEM_INFO_TIPS(bonus_.itemTemplateId, bonus_.props);
///     }
///     void ItemHandler::GC_GET_ITEM_INFO_TIPS(const gc::GC_GET_ITEM_INFO_TIPS& message) {
///         AskedTips::answer(MessageType::GC_GET_ITEM_INFO_TIPS, TipsContent::getPropTipsHtmlString(message.item),
///                           {.width = 260});
///     }
namespace AskedTips {

struct Buttons {
    Callback<void(Button*)> left, right;  // they end with their owners, as any callback does
};

void ask(int reply, const Node* asker, Point at, Buttons buttons = {});
/// The buttons of the options are the asker's. Without a pending ask, or once its asker has left the stage, nothing:
/// whether it opened.
bool answer(int reply, const std::string& markup, TipsOptions options);

/// Where the answer to `reply` would open; empty without an ask whose asker is on the stage.
std::optional<Point> pendingAt(int reply);

}  // namespace AskedTips
