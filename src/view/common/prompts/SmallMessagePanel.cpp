/*
 * Shows a notice of the server and sends back how it was left. setData keeps the notice's tag and
 * fits its text; onOk records the choice before it closes, because didClose sends that choice with
 * the tag. The web form also loads an effect, whose callback can come after the panel has closed
 * or taken another notice, so a flag decides whether it still plays.
 */
#include "view/common/prompts/SmallMessagePanel.h"

#include "net/message/c2s/CommonCGMessage.h"
#include "net/message/data/HudData.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/Effect.h"

namespace {

constexpr int okOnly = 1, okAndCancel = 2;  // types of notice
constexpr int flowerAnimation = 101;
constexpr const char* flowerEffect = "webGetMostFlower";

}  // namespace

void SmallMessagePanelBase::initMessage(int size, double width) {
    message_ = addMessage(size, width);
    message_->setDefaultFormat({.size = double(size), .color = 0xFFFFFF, .leading = 5});
    message_->setTouchable(true);
    message_->linkActivated.connect(this, [this](const std::string& code) {
        // A link leaves the choice alone, so the notice is answered with "cancel".
        close();
        linkTapped.emit(code);
    });
}

void SmallMessagePanelBase::setData(const NoticeTipsInfoData& notice) {
    tag_ = notice.tag;
    // A notice of another type leaves the buttons as they stand.
    if (notice.type == okOnly) showButtons(Buttons::Ok);
    if (notice.type == okAndCancel) showButtons(Buttons::Both);
    setMessage(message_, notice.content, contentTop(), contentBottom());
}

void SmallMessagePanelBase::onOk() {
    choice_ = "ok";
    close();
}

void SmallMessagePanelBase::didClose() {
    // Reading the choice also puts "cancel" back, so an earlier OK does not answer for the next
    // showing.
    CommonCGMessage::CG_CLICK_NOTICE_TIPS_INFO(tag_, std::exchange(choice_, "cancel"));
}

void WebSmallMessagePanel::initContent() {
    initSmallMessageBG();
    initMessage(13, 230);
    effect_ = make<Effect>(this);
    effect_->setOffsetPostion(142, 73);
}

void WebSmallMessagePanel::setData(const NoticeTipsInfoData& notice) {
    SmallMessagePanelBase::setData(notice);
    effectWanted_ = notice.showAnimation == flowerAnimation;
    if (effectWanted_)
        CommonEffectPngResource::loadEffectResource(flowerEffect, {this, &WebSmallMessagePanel::playEffect});
}

void WebSmallMessagePanel::playEffect() {
    if (!effectWanted_) return;
    effect_->setSource(CommonEffectPngResource::getEffect(flowerEffect));
    effect_->show(1, Effect::onTop, 100);
}

void WebSmallMessagePanel::willClose() {
    effectWanted_ = false;
    effect_->dispose();
}
