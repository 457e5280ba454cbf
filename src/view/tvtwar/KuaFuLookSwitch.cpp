/*
 * Builds one control, a link or a button as the look says, and repaints it for each switch value
 * offered. offer keeps the switch and lookAt reads it back on activation, so one control serves
 * two requests.
 */
#include "view/tvtwar/KuaFuLookSwitch.h"

#include "lang/Texts.h"
#include "net/message/c2s/SummitpkCGMessage.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "view/common/Labels.h"

namespace {

constexpr Color linkColor = 0x66CCFF;

}  // namespace

void KuaFuLookSwitch::build() {
    if (look_.isLink) {
        const int size = button_.size != 0 ? button_.size : Button::treeLabelSize();
        link = addLabel(this, "", {0, 0}, {.size = size, .touchable = true, .markup = true});
        link->linkActivated.connect(this, [this](const std::string&) { lookAt(); });
    } else {
        button = add(Button::create("", {this, &KuaFuLookSwitch::lookAt}, button_), {0, 0});
        button->setVisible(false);
    }
}

// The caption is looked up only for switches 1 and 2; with 0, say, the button hides, while the
// link stays in place with empty markup.
void KuaFuLookSwitch::offer(int lookSwitch, int caption) {
    switch_ = lookSwitch;
    const bool looks = switch_ == 1 || switch_ == 2;
    const std::string label = looks ? tr(caption) : "";
    if (button) {
        button->setVisible(looks);
        if (looks) button->setLabel(label);
    }
    if (link) link->setMarkup(looks ? linked("look", colored(escapeMarkup(label), linkColor)) : "");
}

void KuaFuLookSwitch::lookAt() {
    if (switch_ == 2) return SummitpkCGMessage::CG_LOOK_INTEGRAL_RANK();
    if (switch_ == 1) SummitpkCGMessage::CG_LOOK_TEAM_NEXT();
}
