#include "view/home/CityLot.h"

#include "components/GameImage.h"
#include "components/PopUpDownEffect.h"
#include "lang/Texts.h"
#include "model/CompanyModelLocator.h"
#include "resource/CommonEffectPngResource.h"
#include "resource/EmbedResource.h"
#include "shell/GameConfig.h"
#include "utils/FilterUtil.h"
#include "view/common/Labels.h"
#include "view/common/tutorial/WebCoredGuideManager.h"
#include "view/home/CityPlan.h"

namespace {

constexpr Label phoneLevelLook{.size = 20, .color = 0xFFFFFF, .bold = true};
constexpr Label tabletLevelLook{.size = 14, .color = 0xFFFFFF};
constexpr int hintTextY = 6;

}  // namespace

void CityLot::addPictureAndBadge(const std::string& badge, Point badgePlace) {
    picture_ = add(make<GameImage>(GameImageType::NO_CACHE, false, Callback<>{this, &CityLot::placePicture}));
    badge_ = addPicture(this, badge, badgePlace);
    level_ = addLabel(this, "", {badgePlace.x, badgePlace.y}, GameConfig::isPhone() ? phoneLevelLook : tabletLevelLook);
    badge_->setVisible(false);
}

void CityLot::placePicture() {
    picture_->setPosition(CityPlan::pictureCorner - Point{picture_->width(), picture_->height()});
}

Ref<PopUpDownEffect> CityLot::addBubble(const std::string& picture, Point place, Callback<void(Event&)> onTap) {
    auto bubble = make<PopUpDownEffect>(make<Bitmap>(EmbedResource::getEmbedResource(picture)), std::move(onTap));
    bubble->setVisible(false);
    return add(std::move(bubble), place);
}

void CityLot::showBubble(PopUpDownEffect* bubble, bool shown) {
    bubble->setVisible(shown);
    shown ? bubble->start() : bubble->stop();
}

void CityLot::showHint(int kind, bool offer, int textId, Point place) {
    const auto company = CompanyModelLocator::getInstance()->getCompanyModel();
    if (GameConfig::isPhone() || !company || company->level != 1) return;
    WebCoredGuideManager* guide = WebCoredGuideManager::getInstance();
    if (!offer) return guide->showCoredGuidePanel(kind, false, this);
    guide->showCoredGuidePanel(kind, true, this, tr(textId), place.x, place.y);
    guide->setYPos(hintTextY);
}

void CityLot::prepareUpgradeEffect() { CommonEffectPngResource::loadEffectResource("companyUpgradeEffect"); }

void CityLot::touchOnItem(Event&) {
    if (!GameConfig::isWeb()) brighten(true);
}

void CityLot::touchOutItem(Event&) {
    if (!GameConfig::isWeb()) brighten(false);
}

void CityLot::mouseOver(Event&) {
    if (!GameConfig::isPhone() && isOccupied()) brighten(true);
}

void CityLot::mouseOut(Event&) {
    if (!GameConfig::isPhone()) brighten(false);
}

void CityLot::brighten(bool bright) {
    picture_->setFilters(bright ? Filters{FilterUtil::getButtonBrightnessFilter()} : Filters{});
}
