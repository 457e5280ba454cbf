/*
 * Shows the company's building with its level, an upgrade bubble and a sparkle when revenue can be
 * collected. setData() draws the company and then offers or withdraws the collection according to
 * the cool-down; cool-down events later do the same without new data. The sparkle needs a sheet
 * that is loaded first, so canTake_ holds the current answer while the load is under way.
 */
#include "view/home/CompanyItem.h"

#include "components/GameImage.h"
#include "components/Pick.h"
#include "components/PopUpDownEffect.h"
#include "model/CompanyModelLocator.h"
#include "model/CoolDownModel.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "platform/text/TextField.h"
#include "resource/CommonEffectPngResource.h"
#include "shell/CDManager.h"
#include "shell/GameConfig.h"
#include "shell/events/HudEvents.h"
#include "shell/events/TutorialEvents.h"
#include "view/common/frame/PanelManager.h"
#include "view/common/links/Doors.h"
#include "view/common/tutorial/WebCoredGuideManager.h"
#include "view/contracts/CompanyScreens.h"
#include "view/contracts/ICDQueueModule.h"
#include "view/home/CityPictures.h"
#include "view/home/TakeGoldEffect.h"

namespace {

constexpr Point badgePlace{0, 71}, arrowPlace{100, -70}, hintPlace{-100, 90};
constexpr double levelLift = 3;

struct Look {
    const char* badge;
    bool refreshesTab;  // the company window that a tap opens shows its tab afresh
};
constexpr Look phoneLook{.badge = "companyLevelBg", .refreshesTab = false};
constexpr Look tabletLook{.badge = "webCompanyLevelBg", .refreshesTab = true};
const Look& look() { return pickByTree(phoneLook, tabletLook); }

// A queue module that is gone, or one without an item for the collection, counts as no cool-down.
bool collectionCoolsDown() {
    const auto queue = CDManager::cdQueneModule.lock();
    return queue && queue->companyTakeGoldCD() && queue->companyTakeGoldCD()->left() > 0;
}

}  // namespace

void CompanyItem::build() {
    addPictureAndBadge(look().badge, badgePlace);
    upgradeBtn = addBubble("companyUpgradeIcon", arrowPlace, {this, &CompanyItem::upgrade});
    NResponder::add(ApplicationCMD::CD_ITEM_COUNT_OVER, this, &CompanyItem::coolDownEnded);
    NResponder::add(ApplicationCMD::CD_ITEM_COUNT_START, this, &CompanyItem::coolDownStarted);
    NResponder::add(ApplicationCMD::CORED_GUIDE_CHANGE, this, &CompanyItem::guideChanged);
}

void CompanyItem::setData(const CompanyModel& company) {
    picture_->setImagePath(GetCompanyBuildingPath::getPath(company.level));
    badge_->setVisible(true);
    level_->setText("Lv." + std::to_string(company.level));
    // The text has to be set first, because the label's size centres it on the badge. With the
    // badge's centre at {40, 90} and a label of 30 by 16, it goes to {25, 79}, which includes the
    // lift of 3.
    level_->setPosition(badge_->boundsIn(this).center() - Point{level_->width() / 2, level_->height() / 2 + levelLift});
    showBubble(upgradeBtn, company.isCanUpgrade == 1);
    collectionCoolsDown() ? withdrawCollection() : offerCollection();
}

void CompanyItem::tapItem(Event&) {
    // The window may be null, and then there is no tab to refresh.
    const auto window = Doors::shown<CompanyDoor, ICompanyPanel>(CompanyDoor::Way::AsItIs);
    if (window && look().refreshesTab) window->refreshCurrentTapInfo();
}

void CompanyItem::upgrade() {
    prepareUpgradeEffect();
    CompanyCGMessage::CG_COMPANY_UPGRADE();
}

void CompanyItem::offerCollection() {
    const auto& collections = CompanyModelLocator::getInstance()->getWithdrawModel();
    // Without a collection model or with nothing left to withdraw, canTake_ is left as it was and
    // no sheet is loaded.
    if (!collections || collections->withdrawNum <= 0) return;
    // Set before the load starts, because showSparkle() reads it when the sheet arrives.
    canTake_ = true;
    CommonEffectPngResource::loadEffectResource(TakeGoldEffect::sheetName(), {this, &CompanyItem::showSparkle});
}

void CompanyItem::showSparkle() {
    if (!takeGoldEffect) takeGoldEffect = make<TakeGoldEffect>(this);
    // The offer may have been withdrawn while the sheet was loading.
    if (!canTake_) return;
    takeGoldEffect->setSource(CommonEffectPngResource::getEffect(TakeGoldEffect::sheetName()));
    takeGoldEffect->show();
    showCollectHint(true);
}

void CompanyItem::withdrawCollection() {
    // Cleared first, so that a sheet still being loaded brings no sparkle. The effect object is
    // kept after dispose(), and showSparkle() uses it again for the next offer.
    canTake_ = false;
    if (takeGoldEffect) takeGoldEffect->dispose();
    showCollectHint(false);
}

void CompanyItem::coolDownStarted(int type) {
    // Also while the sheet is still on its way, or the sparkle would appear in the middle of the cool-down.
    if (type == CDType::COMPANY_TAKE_GOLD && collectionCoolsDown() && (takeGoldEffect || canTake_))
        withdrawCollection();
}

void CompanyItem::coolDownEnded(int type) {
    // The end of the cool-down does not prove that there is revenue; offerCollection() checks the
    // count itself.
    if (type == CDType::COMPANY_TAKE_GOLD) offerCollection();
}

void CompanyItem::guideChanged(int kind) {
    // The guide has changed, so the hint is offered or released afresh from the current state.
    if (kind == GuideType::GUIDE_TAKE_GOLD) showCollectHint(canTake_);
}

void CompanyItem::showCollectHint(bool offer) {
    showHint(GuideType::GUIDE_TAKE_GOLD, offer, 5931, hintPlace);  // Click to get Rev.
}
