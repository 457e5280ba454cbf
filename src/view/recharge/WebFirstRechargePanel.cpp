/*
 * Hosts the shared first recharge view with a wide layout, passing the items on to it and giving
 * it a callback that closes the panel. The view is made in initPanel, so setItemData and willClose
 * need that to have run.
 */
#include "view/recharge/WebFirstRechargePanel.h"

#include "lang/Texts.h"
#include "view/recharge/FirstRechargeView.h"

namespace {

const FirstRechargeView::Look look{
    .background = "firstRechargeBg_web",
    .text1 = "firstRecharege_txt_1_web",
    .text2 = "fristRecharge_txt_2_web",
    .buttonSkin = "first_recharge_btn_web",
    .collectSkin = "recive_btn_label_web",
    .streak = "first_btn_effect_web",
    .text1Place = {250, 16},
    .text2Place = {250, 66},
    .secretary = {0, 20},
    .button = {560, 330},
    .sweep = ButtonWithLightEffect::Direction::RIGHT_TO_LEFT,
    .prize = {.slot = "webItemBg",
              .icon = {48, 48},
              .name = {56, 0, 190, 20},
              .description = {56, 22, 190, 40},
              .expiry = {},
              .textSize = 13,
              .expires = false},
    .firstPrize = {250, 116},
    .prizeStep = 58,
    .log = {520, 120, 220, 190},
    .logSize = 12,
};

}  // namespace

void WebFirstRechargePanel::initPanel() {
    initBackground("web760_460PanelBg");
    setTitle(tr("first_recharge_title"));  // 1st Recharge
    showCloseBtn();
    // Places in the look count from the view's corner at 10, 40, so the button at 560, 330 lands
    // at 570, 370 on the panel.
    view_ = add(make<FirstRechargeView>(look, Callback<>{this, [this] { close(); }}), {10, 40});
}

void WebFirstRechargePanel::setItemData(int state, const std::vector<Ref<CommonItem>>& items) {
    view_->setItemData(state, items);
}

// The view's effect is stopped as the panel closes, whichever way the closing began.
void WebFirstRechargePanel::willClose() { view_->stopEffect(); }
