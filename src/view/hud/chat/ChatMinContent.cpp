/*
 * Formats incoming messages into one text field, or holds the line back while the strip is hidden.
 * show() puts the strip into its container and writes the held line; setMsg() sets the field and
 * the held line together.
 */
#include "view/hud/chat/ChatMinContent.h"

#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/DisplayUtils.h"
#include "view/common/Labels.h"
#include "view/hud/chat/ChatContentFormatter.h"

namespace {
// The text ends at x 588, 8 short of the expand mark.
constexpr Rect lineBox{8, 2, 580, 36};
constexpr Point expandMark{596, 9};
}  // namespace

void ChatMinContent::build() {
    addPicture(this, "chat");
    addPicture(this, "zhankai", expandMark);
    line_ = add(make<TextField>(), lineBox.topLeft());
    line_->setSize(lineBox.width, lineBox.height);
    line_->setDefaultFormat({.size = 28, .color = 0xFFFFFF});
    // Taps on the text fall through to the strip, whose tapItem() calls the toggle.
    line_->setTouchable(false);
    GameConfig::resetRect(this);
}

void ChatMinContent::addMessage(const gc::GC_CHAT_MSG_TWO& message) {
    const std::string line = ChatContentFormatter::formatChatContent(message);
    if (shown_) {
        line_->setMarkup(line);
    } else {
        remembered_ = line;
    }
}

void ChatMinContent::show(double x, double y) {
    setPosition(x, y);
    DisplayUtils::addChild(this, container);
    shown_ = true;
    line_->setMarkup(remembered_);
}

void ChatMinContent::hide() {
    shown_ = false;
    removeFromParent();
}

void ChatMinContent::setMsg(const std::string& line) {
    remembered_ = line;
    line_->setMarkup(line);
}
