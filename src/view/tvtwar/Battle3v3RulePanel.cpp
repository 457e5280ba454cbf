/*
 * Shows the rules in a scrolled area and closes itself when the player leaves the team.
 * `initPanel` puts the text field into a holder that the scroller takes as its content; `setRule`
 * then changes the text and updates the scroller. It uses both without a check, so the panel has
 * to be built first.
 */
#include "view/tvtwar/Battle3v3RulePanel.h"

#include "components/Scroller.h"
#include "lang/Texts.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "shell/NResponder.h"
#include "shell/events/TvtwarEvents.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

namespace {

constexpr Battle3v3RulePanelBase::Look phoneLook{
    .background = "panel520_540Bg", .textGround = "blackRectBg", .text = {30, 84, 460, 420}, .textSize = 32};
constexpr Battle3v3RulePanelBase::Look tabletLook{
    .background = "web328_381PanelBg", .textGround = "webBlackRectBg", .text = {16, 48, 296, 316}, .textSize = 32};

constexpr double lineSpacing = 3, margin = 8;

}  // namespace

Battle3v3RulePanel::Battle3v3RulePanel() : Battle3v3RulePanelBase(phoneLook) {}
WebBattle3v3RulePanel::WebBattle3v3RulePanel() : Battle3v3RulePanelBase(tabletLook) {}

void Battle3v3RulePanelBase::initPanel() {
    const Look& look = look_;
    initBackground(look.background);
    setTitle(tr(20114));  // Rules
    showCloseBtn();
    addFrame(this, look.textGround, look.text);
    mHolder = make<Sprite>();
    // As wide as the scroller's view, 460 - 2 * 8 = 444 on the phone, since the area scrolls only
    // vertically.
    mRuleTxt =
        addLabel(mHolder, "", {0, 0, look.text.width - 2 * margin},
                 {.size = look.textSize, .color = 0xFFFFFF, .multiline = true, .leading = lineSpacing, .markup = true});
    mScroller = add(make<Scroller>(Size{look.text.width - 2 * margin, look.text.height - 2 * margin},
                                   DirectionType::VERTICAL, mHolder),
                    {look.text.x + margin, look.text.y + margin});
    mScroller->setScrollDrag(true);
    NResponder::add(ApplicationCMD::TVT_LEAVE_TEAM, this, [this] {
        if (inShow()) close();
    });
}

/// The server's rules are mark-up of its own.
void Battle3v3RulePanelBase::setRule(const std::string& markup) {
    // The text comes before the update, because a new text can change the height to scroll.
    mRuleTxt->setMarkup(markup);
    mScroller->update();
}
