/*
 * Shows the server's rules and, below them, the champion's caption and name in one scrolled
 * column. initPanel builds the fields empty inside a holder that the scroller moves; setRule fills
 * them and stacks them by measured height, so it needs initPanel to have run.
 */
#include "view/tvtwar/KuaFu3v3RulePanel.h"

#include "components/Pick.h"
#include "components/Scroller.h"
#include "components/TipsTextField.h"
#include "lang/Texts.h"
#include "platform/text/Markup.h"
#include "platform/text/TextField.h"
#include "shell/GameConfig.h"
#include "view/common/Labels.h"

namespace {

struct Look {
    const char *background, *textGround;
    Rect text;
    int ruleSize;
    int textSize;  // of the champion's line
    bool underlinesName;
};
const Look phoneLook{.background = "panel520_540Bg",
                     .textGround = "blackRectBg",
                     .text = {30, 84, 460, 420},
                     .ruleSize = 32,
                     .textSize = 22,
                     .underlinesName = false};
const Look tabletLook{.background = "web328_381PanelBg",
                      .textGround = "webBlackRectBg",
                      .text = {16, 48, 296, 316},
                      .ruleSize = 32,
                      .textSize = 13,
                      .underlinesName = true};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

constexpr double lineSpacing = 3, margin = 8, tipWidth = 150;

}  // namespace

void KuaFu3v3RulePanelBase::initPanel() {
    const Look& at = look();
    initBackground(at.background);
    setTitle(tr(20269));  // Rules
    showCloseBtn();
    addFrame(this, at.textGround, at.text);
    mHolder = make<Sprite>();
    const double width = at.text.width - 2 * margin;
    mRuleTxt =
        addLabel(mHolder, "", {0, 0, width},
                 {.size = at.ruleSize, .color = 0xFFFFFF, .multiline = true, .leading = lineSpacing, .markup = true});
    mGuanJunTxt = addLabel(mHolder, tr(20270), {0, 0}, {.size = at.textSize, .color = 0xFFF100});  // Champion Rw:
    mNameTxt = mHolder->add(
        TextUtils::createTipsTextField(0, "", {.size = at.textSize, .color = 0xFFFFFF, .bold = true, .markup = true}));
    mNameTxt->tipsWidth = int(tipWidth);
    mScroller = add(make<Scroller>(Size{width, at.text.height - 2 * margin}, DirectionType::VERTICAL, mHolder),
                    {at.text.x + margin, at.text.y + margin});
    mScroller->setScrollDrag(true);
}

/// The rules are mark-up of the server's; the champion's name is a name.
void KuaFu3v3RulePanelBase::setRule(const KuaFuRulesData& rules) {
    const Look& at = look();
    mRuleTxt->setMarkup(rules.rules);
    // The champion's line hangs on the height of the rules, so it is placed only after their
    // mark-up is set.
    const double y = mRuleTxt->height() + lineSpacing;
    mGuanJunTxt->setY(y);
    // Escaped before the underline tags go round it, so a "<" in the name shows as a letter while
    // the tags still work.
    const std::string name = escapeMarkup(rules.champion);
    // Undoes what an earlier long name left behind; at a fixed width the check below would measure
    // that width, not the new name.
    mNameTxt->setShrinkToFit(false);
    mNameTxt->setAutoSize(AutoSize::Left);
    mNameTxt->setMarkup(at.underlinesName ? "<u>" + name + "</u>" : name);
    mNameTxt->setPosition(mGuanJunTxt->width() + 6, y);
    // A long name keeps to the scrolled area beside its caption, its letters made smaller as far as they read.
    if (const double room = at.text.width - 2 * margin - mNameTxt->x(); mNameTxt->width() > room) {
        // On the phone the area is 460 - 16 = 444 wide; a caption of 120 puts the name at 126 and
        // leaves it 318.
        mNameTxt->setFixedSize({room, mNameTxt->height()});
        mNameTxt->setSmallestLetterScale(0.82);
        mNameTxt->setShrinkToFit(true);
    }
    mNameTxt->getJiNengTipsContent(rules.championTip);
    // Last, once the holder's content has its final size.
    mScroller->update();
}
