/*
 * Asks one question and hands its answer to the stored callback only when the closing is over.
 */
#include "view/bag/EnchanceForSure.h"

#include "lang/Texts.h"
#include "platform/text/TextField.h"

void EnchanceForSureBase::initContent() {
    // It helps clear Enhance CD by costing diamonds
    constexpr double lineSpacing = 5;
    setMessage(addMessage(textSize_, textWidth_, lineSpacing), tr("enhance_prompt"), contentTop(), contentBottom());
}

void EnchanceForSureBase::onOk() {
    confirmed_ = true;
    close();
}

void EnchanceForSureBase::willClose() { asking_ = inShow(); }

void EnchanceForSureBase::didClose() {
    // Cleared before the callback runs, so an old yes never answers later.
    const bool confirmed = std::exchange(confirmed_, false);
    if (asking_) callBack_(confirmed);
}
