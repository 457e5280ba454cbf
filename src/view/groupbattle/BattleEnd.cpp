/*
 * Shows a single text block for a day without group battles left. build puts in a local default
 * text, and setData replaces it with the server's text once that arrives.
 */
#include "view/groupbattle/BattleEnd.h"

#include "components/DeviceLook.h"
#include "components/Pick.h"
#include "lang/Texts.h"
#include "net/message/s2c/MultimissionGCMessage.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    Rect text;
    TextStyle::TextSize textSize;
    int doneText;
};
constexpr Look phoneLook{.text = {20, 20, 520, 180}, .textSize = 22, .doneText = 20207};
constexpr Look tabletLook{.text = {10, 10, 260, 300}, .textSize = TextStyle::WEB_INFO_TEXT_SIZE, .doneText = 10293};
// Chosen on every call, so build uses one layout for box, text size and text alike.
const Look& look() { return pickByTree(phoneLook, tabletLook); }

}  // namespace

void BattleEnd::build() {
    const Label text{.size = look().textSize(), .color = 0xFFFFFF, .multiline = true, .markup = true};
    text_ = addLabel(this, "", look().text, text);
    text_->setText(tr(look().doneText));  // 1. All group negotiations done today.
}

// Goes in as markup, unlike the default text, so tags from the server take effect.
void BattleEnd::setData(const gc::GC_NO_MISSION_PANNEL& pane) { text_->setMarkup(pane.text); }
