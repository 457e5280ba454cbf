/*
 * Shows rules text in a framed, scrolling area of a window. initPanel creates the text field and
 * hands it to the scroller; showRoles fills that same field, so it needs initPanel to have run.
 */
#include "view/dice/RuleDeclare.h"

#include "components/Pictures.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "platform/text/TextField.h"
#include "utils/TextUtils.h"

namespace {

constexpr Rect textArea{45, 90, 430, 400};
constexpr int textSize = 24;

}  // namespace

void RuleDeclare::initPanel() {
    initBackground("panel520_540Bg");
    setTitle(tr("chuang_guan_rule_declare"));  // Rules
    showCloseBtn();
    // The frame reaches 10 beyond the text area on each side: {35, 80, 450, 420}.
    addFrame(this, "blackRectBg", {textArea.x - 10, textArea.y - 10, textArea.width + 20, textArea.height + 20});
    text_ = TextUtils::createTextField("", {.size = textSize,
                                            .color = 0xFFFFFF,
                                            .width = textArea.width - 10,
                                            .multiline = true,
                                            .leading = 3,
                                            .markup = true});
    scroller_ = add(make<Scroller>(textArea.size(), DirectionType::VERTICAL, text_.get()), textArea.topLeft());
}

void RuleDeclare::showRoles(const std::string& rules) {
    text_->setMarkup(rules);
    // Follows the new text, whose height may differ from the one the scroller last saw.
    scroller_->update();
}
