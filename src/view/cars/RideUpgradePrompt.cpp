/*
 * A prompt that asks for a number of car trainings and sends it to the server. The caption and
 * field are laid out from one of two looks, and the count starts at the maximum of 50. A typed
 * number passes through limit, onOk sends the count and closes, and didClose puts the maximum back
 * for the next opening.
 */
#include "view/cars/RideUpgradePrompt.h"

#include <algorithm>

#include "components/InputText.h"
#include "lang/Texts.h"
#include "net/message/c2s/MycarCGMessage.h"
#include "view/common/Labels.h"

namespace {

constexpr RideCountPrompt::Look phoneUpgradeLook{.fieldSkin = "rewardItemBg",
                                                 .field = {102, 36},
                                                 .skinWidth = 106,
                                                 .textSize = 24,
                                                 .align = Align::Center,
                                                 .maxChars = 3,
                                                 .focus = true,
                                                 .fieldY = 150,
                                                 .captionY = 60,
                                                 .costY = 0};
// Same three-character field as the phone's, drawn smaller and higher, with its text aligned left
// and focus off.
constexpr RideCountPrompt::Look tabletUpgradeLook{.fieldSkin = "webSecretaryNameBg",
                                                  .field = {55, 22},
                                                  .skinWidth = 0,
                                                  .textSize = 14,
                                                  .align = Align::Left,
                                                  .maxChars = 3,
                                                  .focus = false,
                                                  .fieldY = 50,
                                                  .captionY = 10,
                                                  .costY = 0};

}  // namespace

RideUpgradePromptPanel::RideUpgradePromptPanel()
    : RideUpgradePromptBase(PanelType::PANEL_RIDE_UPGRADE_TURE, phoneUpgradeLook) {}
WebRideUpgradePromptPanel::WebRideUpgradePromptPanel()
    : RideUpgradePromptBase(PanelType::PANEL_RIDE_UPGRADE_TURE, tabletUpgradeLook) {}

void RideUpgradePromptBase::initContent() {
    // The caption box spans the whole window so that its text centres, and it is 10 higher than
    // the text: 34 on the phone, 24 on the tablet.
    const double width = designSize().width;
    addLabel(this, tr(20327), {0, look_.captionY, width, look_.textSize + 10.0},  // Choose times
             {.size = look_.textSize, .color = 0xFFFFFF, .align = Align::Center});
    addField(width / 2);
    setCount(MAX_NUM);
}

// Three characters allow up to 999 to be typed, so 99 becomes 50 and 0 becomes 1.
int RideUpgradePromptBase::limit(int typed) const { return std::clamp(typed, 1, MAX_NUM); }

void RideUpgradePromptBase::onOk() {
    const int trainings = count();
    // Nothing is sent for a count of 0 or less, and the prompt stays open.
    if (trainings <= 0) return;
    MycarCGMessage::CG_CAR_TRAIN_GOLG_ONEKEY(trainings);
    close();
}

void RideUpgradePromptBase::didClose() {
    RideCountPrompt::didClose();
    setCount(MAX_NUM);
}
