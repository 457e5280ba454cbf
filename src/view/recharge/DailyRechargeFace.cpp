/*
 * Runs the phone's daily recharge screen around a DailyRechargeView. initFace builds the view and
 * subscribes it to the rebate message; each afterShow sends the request, and the answer reaches
 * the view through that subscription. Leaving by the back button goes home and disposes of the
 * centre background.
 */
#include "view/recharge/DailyRechargeFace.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/RewardCGMessage.h"
#include "net/message/s2c/RewardGCMessage.h"
#include "shell/GameConfig.h"
#include "shell/events/RewardEvents.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/recharge/DailyRechargeView.h"

namespace {

// Five rows of 104 fill the page's height of 520 exactly, so perPage, rowStep and page have to
// change together.
const DailyRechargeView::Look look{
    .caption = {40, 120, 560, 30},
    .captionKey = "daily_recharge_diamond",  // More recharge,more Rw.Daily recharge:
    .bar = {40, 160, 420, 26},
    .rulesKey = nullptr,
    .rules = {},
    .heads = {{40, 206, 110, 28}, {150, 206, 300, 28}, {470, 206, 130, 28}},
    .rows = {.pager = {.page = {590, 520},
                       .dotsRoom = 30,
                       .slipWidth = 160,
                       .rowStep = 104,
                       .barRise = 30,  // under the fifth row
                       .swiped = true},
             .perPage = 5},
    .rowsPlace = {25, 240},
    .box = {.picture = "baoxianxiang", .badgePlace = {70, -6}},
    .boxPlace = {490, 100},
    .hint = {40, 800, 560, 40},
    .textSize = 22,
};

constexpr Point back{23, 860};

}  // namespace

void DailyRechargeFace::initFace() {
    initBg();
    setTitle(tr("daily_recharge_title"));  // Daily Recharge
    view_ = add(make<DailyRechargeView>(look));
    showBackBtn({this, [this](Button*) { goBack(); }})->setPosition(back.x, back.y);
    GameConfig::resetRect(this);
    showFaceUpDown();
    NResponder::add(ApplicationCMD::MONTH_RECHARGE_REWARD, this,
                    [this](const gc::GC_DAY_CHONG_REWARD& rebate) { view_->setData(rebate); });
}

void DailyRechargeFace::afterShow() {
    // Set up again at every show, because goBack disposes of the centre background while the face
    // itself can be shown again.
    initBg();
    BaseFace::afterShow();
    RewardCGMessage::CG_DAY_CHONG_REWARD();
}

void DailyRechargeFace::goBack() {
    Doors::home(Opening::Move::SlideBack);
    disposePanelCenterBg();
}
