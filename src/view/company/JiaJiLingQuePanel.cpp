/*
 * Builds the speed collection window in two looks and keeps it in step with the server's offers.
 * layOut creates the offer text and two buttons, one to collect and one to ask for the bulk
 * window. updateMsg writes the price and gain, and decides whether the bulk button shows. Both
 * buttons only send requests; the window closes on an event that closedByServer listens for, or by
 * its close button.
 */
#include "view/company/JiaJiLingQuePanel.h"

#include "components/Button.h"
#include "lang/Texts.h"
#include "net/message/c2s/CompanyCGMessage.h"
#include "net/message/s2c/CompanyGCMessage.h"
#include "shell/NResponder.h"
#include "shell/events/CompanyEvents.h"
#include "utils/StringUtil.h"
#include "view/common/Labels.h"

namespace {

constexpr SpeedCollectionBase::Look phoneLook{.frame = "blackRectBg",
                                              .picture = "emergencyGet",
                                              .buttonSkin = "button",
                                              .textSize = 22,
                                              .frameBox = {30, 92, 460, 340},
                                              .offer = {44, 340, 432, 70},
                                              .buttonsY = 456};
constexpr SpeedCollectionBase::Look tabletLook{.frame = "webBlackRectBg",
                                               .picture = "webEmergencyGet",
                                               .buttonSkin = "webButtonYellow",
                                               .textSize = 14,
                                               .frameBox = {20, 54, 268, 198},
                                               .offer = {28, 200, 252, 44},
                                               .buttonsY = 264};

}  // namespace

void JiaJiLingQuePanel::initPanel() {
    initBackground("panel520_540Bg");
    layOut(tr(131), phoneLook);  // Spd Collection
}

void WebJiaJiLingQuePanel::initPanel() {
    initBackground("web308_314PanelBg");
    layOut(tr(10084), tabletLook);  // Spd Collection
}

void SpeedCollectionBase::layOut(const std::string& title, const Look& look) {
    setTitle(title);
    showCloseBtn();
    addFrame(this, look.frame, look.frameBox);
    // The picture hangs one text size below the top of the frame, at 92 + 22 = 114 in the first
    // look, and is centred on it.
    centerAt(addPicture(this, look.picture, {0, look.frameBox.y + look.textSize}), look.frameBox.center().x);
    offer_ = addLabel(this, "", look.offer,
                      {.size = look.textSize, .color = 0xFFFFFF, .align = Align::Center, .multiline = true});
    // The requests are plain functions without arguments, so no branch or amount travels with
    // them. The x of 0 is provisional, as offerBulk places both buttons.
    const auto addButton = [&](int textId, void (*request)(), int index) {
        return add(Button::create(tr(textId), {this, request}, {.skin = look.buttonSkin, .index = index}),
                   {0, look.buttonsY});
    };
    getBtn = addButton(10085, &CompanyCGMessage::CG_WITHDRAW_SPECIAL, 0);             // Collect
    bulk_ = addButton(10086, &CompanyCGMessage::CG_WITHDRAW_SPECIAL_ONEKEY_PNAL, 1);  // In Bulk
    // Until an offer says otherwise there is no bulk button, and the other stands alone in the
    // middle.
    offerBulk(false);
    NResponder::add(ApplicationCMD::SPEED_COLLECTION_CLOSED, this, &SpeedCollectionBase::closedByServer);
}

void SpeedCollectionBase::closedByServer() {
    // The event can come while the window is not on show, and then there is nothing to close.
    if (inShow()) close();
}

void SpeedCollectionBase::updateMsg(const gc::GC_WITHDRAW_SPECIAL& offer) {
    using StringUtil::getMoneyString;
    offer_->setMarkup(StringUtil::format(tr(10088), getMoneyString(offer.diamondCost),
                                         getMoneyString(offer.goldGained)));  // Cost {0} diamonds to collect {1} Gold
    // Only the value 1 offers bulk; any other hides the button.
    offerBulk(offer.bulkOffered == 1);
}

// Side by side the buttons are centred at 30% and 70% of the width; alone, the first goes to 50%.
// In a window 520 wide that is 156 and 364, or 260. It may be called repeatedly, since each call
// sets both positions afresh.
void SpeedCollectionBase::offerBulk(bool offered) {
    bulk_->setVisible(offered);
    centerAt(getBtn, designSize().width * (offered ? 0.3 : 0.5));
    centerAt(bulk_, designSize().width * 0.7);
}
