/*
 * Draws a plate, an icon on it and a morale value in the room that the icon leaves. `setSecID`
 * stores the id that `showTips` later looks up, so it has to run before the tooltip is asked for.
 * The two concrete classes differ only in their art and text size.
 */
#include "view/common/SecretaryPoliInfo.h"

#include "components/DeviceLook.h"
#include "components/TipsHost.h"
#include "model/SecretaryModelLocator.h"
#include "utils/TextStyle.h"
#include "view/common/Labels.h"
#include "view/common/tips/TipsContent.h"

PoliInfoBase::PoliInfoBase(const std::string& plate, const std::string& icon, int textSize)
    : plate_(plate), icon_(icon), textSize_(textSize) {}

void PoliInfoBase::build() {
    const std::string& plate = plate_;
    const std::string& icon = icon_;
    const int textSize = textSize_;
    // The art sets the layout: a plate 120 wide with an icon of 30 leaves the value 90, starting
    // at 30.
    const Rect box = addPicture(this, plate)->localBounds();
    const double iconWidth = addPicture(this, icon)->width();
    value_ = addLabel(this, "", {iconWidth, -1, box.width - iconWidth, box.height + 2},
                      {.size = textSize, .color = 0xFFFFFF, .align = Align::Center});
}

void PoliInfoBase::setSecID(Long secretaryId) {
    secretaryId_ = secretaryId;
    const auto morale = SecretaryModelLocator::getInstance()->getSecretaryPoLi(secretaryId);
    // A morale of 0 shows as "0"; only a missing one empties the label.
    value_->setText(morale ? std::to_string(*morale) : "");
}

void PoliInfoBase::showTips(Event& event) {
    const auto tip = TipsContent::getSecPoliTipsInfo(secretaryId_);
    TipsHost::show({tip.markup, event.stagePoint, tip.width()});
}

SecretaryPoliInfo::SecretaryPoliInfo() : PoliInfoBase("minggeItemName", "poli", 24) {}
WebSecretaryPoliInfo::WebSecretaryPoliInfo()
    : PoliInfoBase("webSecretaryNameBg", "webPoli", deviceLook().text.content) {}
