/*
 * Builds and drives the parts that the buildings on the city map have in common. A subclass calls
 * addPictureAndBadge() and addBubble() while it builds itself, then fills the picture, badge and
 * label from its own data. Touch and mouse events end in brighten(), and the device's look decides
 * which of them count and whether hints are given.
 */
#include "view/home/CityLot.h"

#include "components/GameImage.h"
#include "components/Pick.h"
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

struct Look {
    Label level;
    bool hints;           // a company of level 1 is led to the lot by a hint
    bool touchBrightens;  // a finger on the lot brightens it
    bool mouseBrightens;  // the mouse over a built lot brightens it
};
constexpr Look phoneLook{.level = {.size = 20, .color = 0xFFFFFF, .bold = true},
                         .hints = false,
                         .touchBrightens = true,
                         .mouseBrightens = false};
constexpr Look ipadLook{
    .level = {.size = 14, .color = 0xFFFFFF}, .hints = true, .touchBrightens = true, .mouseBrightens = true};
constexpr Look webLook{
    .level = {.size = 14, .color = 0xFFFFFF}, .hints = true, .touchBrightens = false, .mouseBrightens = true};
const Look& look() { return pickByDevice(phoneLook, phoneLook, ipadLook, webLook); }

constexpr int hintTextY = 6;

}  // namespace

// The picture is added first, so that the badge and the level lie over it. The badge stays hidden
// until a subclass has data to show.
void CityLot::addPictureAndBadge(const std::string& badge, Point badgePlace) {
    // The callback calls a virtual method, so a subclass that overrides placePicture() is also
    // asked whenever the image reports.
    picture_ = add(make<GameImage>(GameImageType::NO_CACHE, false, Callback<>{this, &CityLot::placePicture}));
    badge_ = addPicture(this, badge, badgePlace);
    level_ = addLabel(this, "", {badgePlace.x, badgePlace.y}, look().level);
    badge_->setVisible(false);
}

void CityLot::placePicture() {
    // The bottom right corner stays fixed whatever the size: a picture of 180 by 150 is put at
    // {25, -33}.
    picture_->setPosition(CityPlan::pictureCorner - Point{picture_->width(), picture_->height()});
}

Ref<PopUpDownEffect> CityLot::addBubble(const std::string& picture, Point place, Callback<void(Event&)> onTap) {
    auto bubble = make<PopUpDownEffect>(make<Bitmap>(EmbedResource::getEmbedResource(picture)), std::move(onTap));
    bubble->setVisible(false);
    return add(std::move(bubble), place);
}

// The bobbing is tied to visibility, so a hidden bubble does not go on being animated.
void CityLot::showBubble(PopUpDownEffect* bubble, bool shown) {
    bubble->setVisible(shown);
    shown ? bubble->start() : bubble->stop();
}

void CityLot::showHint(int kind, bool offer, int textId, Point place) {
    const auto company = CompanyModelLocator::getInstance()->getCompanyModel();
    // The company model may still be absent, and then no hint is given. Level 1 is required for an
    // offer as well as for a release.
    if (!look().hints || !company || company->level != 1) return;
    WebCoredGuideManager* guide = WebCoredGuideManager::getInstance();
    if (!offer) return guide->showCoredGuidePanel(kind, false, this);
    guide->showCoredGuidePanel(kind, true, this, tr(textId), place.x, place.y);
    guide->setYPos(hintTextY);
}

void CityLot::prepareUpgradeEffect() { CommonEffectPngResource::loadEffectResource("companyUpgradeEffect"); }

void CityLot::touchOnItem(Event&) {
    if (look().touchBrightens) brighten(true);
}

void CityLot::touchOutItem(Event&) {
    if (look().touchBrightens) brighten(false);
}

void CityLot::mouseOver(Event&) {
    if (look().mouseBrightens && isOccupied()) brighten(true);
}

void CityLot::mouseOut(Event&) {
    // Unlike mouseOver(), this does not ask isOccupied(), so the brightness goes even if the lot's
    // state changed under the mouse.
    if (look().mouseBrightens) brighten(false);
}

void CityLot::brighten(bool bright) {
    // Once brightened, the picture is drawn over the still city, which a touch then leaves as it is.
    if (bright) picture_->setMoving(true);
    // An empty filter list restores the plain picture, while the moving state set above is left
    // on.
    picture_->setFilters(bright ? Filters{FilterUtil::getButtonBrightnessFilter()} : Filters{});
}
