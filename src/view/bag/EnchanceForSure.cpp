#include "view/bag/EnchanceForSure.h"

#include "lang/Texts.h"
#include "platform/text/TextField.h"

void EnchanceForSureBase::initContent() {
    // It helps clear Enhance CD by costing diamonds
    setMessage(addMessage(textSize_, textWidth_), tr("enhance_prompt"), contentTop(), contentBottom());
}

void EnchanceForSureBase::answer(bool confirmed) {
    const bool wasAsking = inShow();
    baseClose();
    if (wasAsking) callBack_(confirmed);
}
