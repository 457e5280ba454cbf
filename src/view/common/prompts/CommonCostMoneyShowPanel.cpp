/*
 * Shows the server's question and sends one answer when the panel closes. `setData()` fills the
 * texts and keeps the tag that the answer must carry. OK only records its result and closes;
 * `didClose()` does the sending, so a close without OK is answered as well.
 */
#include "view/common/prompts/CommonCostMoneyShowPanel.h"

#include "components/CheckBox.h"
#include "components/DeviceLook.h"
#include "lang/Texts.h"
#include "net/message/c2s/CommonCGMessage.h"
#include "net/message/s2c/CommonGCMessage.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"

namespace {

constexpr CostPanelBase::Look commonCostMoneyShowPanelLook{
    .titleSize = 30, .textSize = 24, .boxSize = 24, .textWidth = 334, .titleHeight = 42, .boxHeight = 52};
constexpr CostPanelBase::Look webCommonCostMoneyShowPanelLook{.titleSize = 16,
                                                              .textSize = TextStyle::WEB_CONTENT_TEXT_SIZE,
                                                              .boxSize = TextStyle::WEB_INFO_TEXT_SIZE,
                                                              .textWidth = 250,
                                                              .titleHeight = 24,
                                                              .boxHeight = 26};

}  // namespace

void CommonCostMoneyShowPanel::initContent() { layOut(commonCostMoneyShowPanelLook); }

void WebCommonCostMoneyShowPanel::initContent() { layOut(webCommonCostMoneyShowPanelLook); }

void CostPanelBase::layOut(const Look& look) {
    title_ = addLabel(this, "", {0, contentTop(), designSize().width, look.titleHeight},
                      {.size = look.titleSize, .color = 0xFFD860, .align = Align::Center, .bold = true});
    message_ = addMessage(look.textSize(), look.textWidth);
    box_ = add(CheckBox::create({.radio = false}));
    box_->setLabel(tr(25), look.boxSize(), 0xFFFFFF);  // No such tips any more
    // The label is set before this, since the centring reads the box's width.
    box_->setPosition((designSize().width - box_->width()) / 2, contentBottom() - look.boxHeight);
}

void CostPanelBase::setData(const gc::GC_SHOW_OPTION_DLG& dialog) {
    title_->setText(dialog.title);
    tag_ = dialog.tag;
    // Clears a tick left from an earlier question.
    box_->setSelected(false);
    box_->setVisible(dialog.boxSetting != "no");
    // The message runs down to the box, or to the content's bottom when the box is hidden, so the
    // visibility must be set first.
    setMessage(message_, dialog.content, title_->y() + title_->height(), box_->visible() ? box_->y() : contentBottom());
}

void CostPanelBase::setCheckBoxSelected(bool selected) { box_->setSelected(selected); }
void CostPanelBase::onOk() {
    ok_ = true;
    // Read on OK alone: a ticked box followed by a cancel sends 0.
    dontAskAgain_ = box_->selected();
    close();
}

void CostPanelBase::didClose() {
    // Both flags fall back to false as they are read; otherwise an OK would carry over to the next
    // question, even if that one were cancelled.
    const bool ok = std::exchange(ok_, false), dontAskAgain = std::exchange(dontAskAgain_, false);
    CommonCGMessage::CG_SELECT_OPTION(tag_, dontAskAgain ? 1 : 0, ok ? "ok" : "cancel");
}
