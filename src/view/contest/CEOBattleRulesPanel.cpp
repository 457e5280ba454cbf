/*
 * Builds one scrolling rules window for two devices: each of the two concrete classes hands the
 * shared base its own table of pictures, places and sizes, and the base draws from that table
 * alone. Setup nests the label in a sprite and the sprite in the scroller, so that a new text only
 * has to replace the label's mark-up and update the scroller.
 */
#include "view/contest/CEOBattleRulesPanel.h"

#include "components/Pictures.h"
#include "components/Scroller.h"
#include "lang/Texts.h"
#include "platform/text/TextField.h"
#include "view/common/Labels.h"

namespace {

// The base keeps a reference to its look and not a copy, so these tables need static storage that
// outlives each panel.
constexpr CEOBattleRulesPanelBase::Look phoneLook{.background = "panel520_540Bg",
                                                  .box = "blackRectBg",
                                                  .boxAt = {11, 83, 496, 430},
                                                  .scroller = {24, 102, 474, 398},
                                                  .textAt = {0, 0},
                                                  .textWidth = 474,
                                                  .textSize = 24};
constexpr CEOBattleRulesPanelBase::Look tabletLook{.background = "web328_381PanelBg",
                                                   .box = "webBlackRectBg",
                                                   .boxAt = {14, 56, 300, 304},
                                                   .scroller = {18, 62, 292, 292},
                                                   .textAt = {5, 5},
                                                   .textWidth = 258,
                                                   .textSize = 13};

}  // namespace

CEOBattleRulesPanel::CEOBattleRulesPanel() : CEOBattleRulesPanelBase(phoneLook) {}
WebCEOBattleRulesPanel::WebCEOBattleRulesPanel() : CEOBattleRulesPanelBase(tabletLook) {}

void CEOBattleRulesPanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(10001));  // Rules
    showCloseBtn();
    addFrame(this, look.box, look.boxAt);
    content_ = make<Sprite>();
    text_ = addLabel(content_, "", {look.textAt.x, look.textAt.y, look.textWidth},
                     {.size = look.textSize, .color = 0xFFFFFF, .multiline = true, .leading = 4, .markup = true});
    scroller_ =
        add(make<Scroller>(look.scroller.size(), DirectionType::VERTICAL, content_.get()), look.scroller.topLeft());
    scroller_->setScrollDrag(true);
}

// The look is fixed at construction, so this names the same picture as `initPanel` did.
void CEOBattleRulesPanelBase::willShow() { initBackground(look_.background); }

/// A new text opens at its top.
void CEOBattleRulesPanelBase::setData(std::string_view markup) {
    text_->setMarkup(markup);
    // The update follows the new text and comes before the position is reset, so that the reset
    // applies to the new content.
    scroller_->update();
    scroller_->setVerticalScrollPosition(0);
}
