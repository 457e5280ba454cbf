#include "view/mall/MysticalShopFace.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "shell/events/MallEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/mall/MysteryShopView.h"

namespace {

const MysteryShopView::Look look{
    .heading = {40, 112, 300, 38},
    .interval = {340, 116, 260, 34},
    .time = {40, 150, 560, 38},
    .cost = {40, 608, 400, 62},
    .vipHint = {40, 616, 560, 40},
    .luck = {40, 726, 560, 130},
    .luckHeading = {40, 682, 0, 0},
    .refresh = {470, 612},
    .goods = {40, 190},
    .goodsStep = {0, 104},
    .columns = 1,
    .luckLines = 5,
    .costTextId = 10091,      // Cost {0} {1}\n for a Super BP
    .refreshLabelId = 10058,  // Refresh
    .luckHeadingId = 0,
    .luckPicture = "shouqibang",
    .timeBeforeId = 10056,  // Before next refresh:00:89:90
    .costBeforeId = 10057,  // Refresh by 50 Diamonds\n to get Super BP
    .asksWhenDue = true,
    .textSize = 24,
    .smallSize = 20,
    .refreshSkin = "button",
    .plainHead = true,
    // The log comes in the server's brown-orange, which reads on white and not on the paper.
    .luckGround = "lightInkStrip",
};

constexpr Point back{23, 860};

}  // namespace

void MysticalShopFace::initFace() {
    initBg();
    setTitle(tr(10053));  // Shop
    view_ = add(make<MysteryShopView>(look));
    showBackBtn({this, [this](Button*) { goBack(); }})->setPosition(back.x, back.y);
    GameConfig::resetRect(this);
    showFaceUpDown();
    NResponder::add(ApplicationCMD::MYSTERY_SHOP_OFFER, this,
                    [this](const gc::GC_MYSTERY_SHOP_PANNEL& offer) { view_->setData(offer); });
}

void MysticalShopFace::afterShow() {
    initBg();
    BaseFace::afterShow();
}

void MysticalShopFace::goBack() {
    Doors::home();
    disposePanelCenterBg();
}
