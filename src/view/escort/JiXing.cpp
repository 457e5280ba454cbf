/*
 * Draws one convoy kind as a tile with a picture, a ring when selected, tips and a call button.
 * `setData` stores the kind's data, which the button, the tips and `zhaoHuanInfo` all read, so it
 * has to run before `zhaoHuanInfo`.
 */
#include "view/escort/JiXing.h"

#include <string>

#include "components/ButtonWithTips.h"
#include "components/Pictures.h"
#include "net/message/c2s/EscortCGMessage.h"
#include "platform/display/Bitmap.h"
#include "utils/ColorUtil.h"
#include "view/common/tips/TipsContent.h"
#include "view/common/tips/TipsPanel.h"
#include "view/common/tips/TipsType.h"

void JiXing::build() {
    addFrame(this, look_.ground, {0, 0, look_.size.width, look_.size.height});
    picture_ = add(make<Sprite>(), look_.pictureAt);
    // The kind completes the name: on the phone, kind 3 loads "huhangJiXing3".
    addPicture(picture_, look_.picture + std::to_string(kind_));
    call_ = add(Button::create<ButtonWithTips>("",
                                               {this,
                                                [this] {
                                                    // Read at the tap, so the id sent is that of the
                                                    // latest `setData`.
                                                    if (data_)
                                                        EscortCGMessage::CG_ESCORT_CALL_MESSENGER(s16(data_->id));
                                                }},
                                               {.skin = "huhangCall"}),
                look_.callAt);
    call_->tipsId = TipsType::CALL_JIXING;
    call_->tipsWidth = look_.callTipsWidth;
    call_->setVisible(false);
    setTouchable(true);
}

void JiXing::setData(const std::optional<EscortMessengerInfoData>& type) {
    data_ = type;
    // An empty tile keeps its ground and loses only the picture.
    picture_->setVisible(type.has_value());
}

void JiXing::setSelected(bool selected) {
    selected ? ColorUtil::addColorRing(picture_) : ColorUtil::removeColorRing(picture_);
}

void JiXing::zhaoHuanInfo(const std::optional<EscortCallInfoData>& offer) {
    // Without data, with another kind's offer or with `canCall` at 0 the button hides.
    call_->setVisible(data_ && offer && offer->id == data_->id && offer->canCall != 0);
}

void JiXing::showTips(Event& event) {
    if (!data_) return;
    TipsPanel::getInstance()->show(TipsContent::getHuHangJiXingString(*data_), event.stagePoint,
                                   {.width = look_.tipsWidth});
}
