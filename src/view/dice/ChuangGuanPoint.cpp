/*
 * Shows one square's pictures and blinks its light by swapping two images on a timer. The wish to
 * be lit is kept in lit_, apart from the timer, so the blinking can stop off the stage and start
 * again without the board's help.
 */
#include "view/dice/ChuangGuanPoint.h"

#include "components/GameImage.h"
#include "components/Pictures.h"
#include "platform/display/Event.h"
#include "resource/EmbedResource.h"
#include "resource/PathProxy.h"

void ChuangGuanPoint::build() {
    const Look& look = look_;
    setTouchable(false);
    background_ = add(make<GameImage>(GameImageType::ITEM_ICON, true));
    light_ = addPicture(this, look.light1);
    light_->setVisible(false);
    prize_ = add(make<GameImage>(GameImageType::ITEM_ICON, true), look.prizeAt);
    timer_.ticked.connect(this, &ChuangGuanPoint::tick);
}

void ChuangGuanPoint::setData(const PortItem& square) {
    background_->setImagePath(PathProxy::getChuangGuanGuanQia(square.qualityIconId));
    prize_->setImagePath(PathProxy::getChuangGuanPrize(square.typeIconId));
}

void ChuangGuanPoint::showEffect() {
    hideEffect();
    lit_ = true;
    if (look_.litAtOnce) light_->setVisible(true);
    // Off the stage only lit_ is set; the AddedToStage event starts the timer later.
    if (onStage()) timer_.start();
}

void ChuangGuanPoint::hideEffect() {
    lit_ = false;
    light_->setVisible(false);
    timer_.stop();
}

/// A board that is left stops its light, and one that comes back blinks on from where it stopped.
void ChuangGuanPoint::handleEvent(Event& event) {
    if (event.type == EventType::RemovedFromStage) timer_.stop();
    if (event.type == EventType::AddedToStage && lit_) timer_.start();
}

void ChuangGuanPoint::tick() {
    light_->setImage(EmbedResource::getEmbedResource(second_ ? look_.light2 : look_.light1));
    light_->setVisible(true);
    // Hiding the light does not reset this, so a square lit again goes on with the picture whose
    // turn it was.
    second_ = !second_;
}
