/*
 * Shows the first top-up gift as a phone face around a FirstRechargeView. initFace places the view
 * and the Back button, setItemData passes state and prizes straight on to the view, and goBack
 * leaves for home. The view exists only after initFace, which setItemData and goBack rely on.
 */
#include "view/recharge/FirstRechargeFace.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "shell/GameConfig.h"
#include "view/common/frame/FaceManager.h"
#include "view/common/links/Doors.h"
#include "view/recharge/FirstRechargeView.h"

namespace {

// The view keeps a reference to this look, so it must live as long as the program. With a step of
// 86 the four prizes stand at y 160, 246, 332 and 418, above the button at 520.
const FirstRechargeView::Look look{
    .background = "firstRechargeBg",
    .text1 = "firstRecharege_txt_1",
    .text2 = "fristRecharge_txt_2",
    .buttonSkin = "first_recharge_btn_ios",
    .collectSkin = "recive_btn_label_ios",
    .streak = "first_btn_effect_ios",
    .text1Place = {250, 20},
    .text2Place = {250, 90},
    .secretary = {-20, 40},
    .button = {380, 520},
    .sweep = ButtonWithLightEffect::Direction::DOWN_TO_TOP,
    .prize = {.slot = "itemBg",
              .icon = {64, 64},
              .name = {76, 0, 260, 26},
              .description = {76, 26, 260, 26},
              .expiry = {76, 52, 260, 24},
              .textSize = 18,
              .expires = true},
    .firstPrize = {250, 160},
    .prizeStep = 86,
    .log = {20, 600, 560, 150},
    .logSize = 18,
};

constexpr Point viewPlace{20, 110}, back{23, 860};

}  // namespace

void FirstRechargeFace::initFace() {
    initBg();
    setTitle(tr("first_recharge_title"));  // 1st Recharge
    view_ = add(make<FirstRechargeView>(look, Callback<>{}), viewPlace);
    showBackBtn({this, [this](Button*) { goBack(); }})->setPosition(back.x, back.y);
    GameConfig::resetRect(this);
    showFaceUpDown();
}

void FirstRechargeFace::afterShow() {
    initBg();
    BaseFace::afterShow();
}

void FirstRechargeFace::setItemData(int state, const std::vector<Ref<CommonItem>>& items) {
    view_->setItemData(state, items);
}

void FirstRechargeFace::goBack() {
    // The sweep is stopped before the face slides away; the next setItemData starts it again.
    view_->stopEffect();
    Doors::home(Opening::Move::SlideBack);
    disposePanelCenterBg();
}
