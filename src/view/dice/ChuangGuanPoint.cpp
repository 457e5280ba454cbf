#include "view/dice/ChuangGuanPoint.h"

#include "components/GameImage.h"
#include "components/Pictures.h"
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
    if (look_.litAtOnce) light_->setVisible(true);
    timer_.start();
}

void ChuangGuanPoint::hideEffect() {
    light_->setVisible(false);
    timer_.stop();
}

void ChuangGuanPoint::tick() {
    light_->setImage(EmbedResource::getEmbedResource(second_ ? look_.light2 : look_.light1));
    light_->setVisible(true);
    second_ = !second_;
}
