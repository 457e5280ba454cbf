/*
 * Shows a talk panel and an arrow, neither of which takes touches, in one of two layouts. setData
 * changes the parts that build makes, so build has to have run first.
 */
#include "view/common/tutorial/WebNewButtonInfo.h"

#include "view/common/tutorial/GuideArrow.h"
#include "view/common/tutorial/GuideTalkPanel.h"

namespace {

constexpr double textHeight = 80, leading = 2;
constexpr Point arrowForUpperBar{484, 35}, arrowForLowerBar{484, 205};

}  // namespace

WebNewButtonInfo::WebNewButtonInfo() {
    setTouchable(false);
    setChildrenTouchable(false);
}

void WebNewButtonInfo::build() {
    talk_ = add(make<GuideTalkPanel>(textHeight, leading));
    arrow_ = add(make<GuideArrow>(), arrowForUpperBar);
    arrow_->play();
}

void WebNewButtonInfo::setData(int buttonId, int direction, std::string_view text) {
    buttonId_ = buttonId;
    // Any value but 1 gets the lower layout.
    const bool upper = direction == upperBar;
    talk_->setData(upper ? GuideTalkPanel::tailUp : GuideTalkPanel::tailDown, text);
    arrow_->setPosition(upper ? arrowForUpperBar : arrowForLowerBar);
    arrow_->play();
}
