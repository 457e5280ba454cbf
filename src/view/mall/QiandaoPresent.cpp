#include "view/mall/QiandaoPresent.h"

#include "components/ButtonWithEffect.h"
#include "net/message/c2s/PrizeCGMessage.h"

void QiandaoPresentBase::build() {
    button_ = add(
        Button::create<ButtonWithEffect>("", {forever, &PrizeCGMessage::CG_CONLOGIN_PRIZE_LIST}, {.skin = picture_}));
    button_->setName("loginPack");
}

/// The button fetches its glow's strip itself, and glows once it has come.
void QiandaoPresentBase::setCanGet(bool canGet) {
    canGet_ = canGet;
    canGet ? button_->startEffect() : button_->stopEffect();
}
