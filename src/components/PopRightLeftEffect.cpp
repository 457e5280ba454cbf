/*
 * Turns the inherited path on its side and carries a message along with the picture. The base
 * keeps the timing, and each of its steps arrives at the `moveTo` here.
 */
#include "components/PopRightLeftEffect.h"

#include "platform/display/Bitmap.h"
#include "resource/EmbedResource.h"
#include "utils/TextUtils.h"

namespace {

const Label messageLabel{
    .size = 14, .color = 0x351300, .align = Align::Center, .width = 100, .height = 50, .multiline = true, .bold = true};

}  // namespace

PopRightLeftEffect::PopRightLeftEffect(Callback<void(Event&)> onTap)
    : PopUpDownEffect(make<Bitmap>(EmbedResource::getEmbedResource("webCoredGuideRight")), std::move(onTap)) {
    setTouchable(bool(onTap_));
    setChildrenTouchable(bool(onTap_));
    // The place {0, 8} becomes {8, 0}, so the bob down turns into a sway to the right.
    for (Point& place : path) std::swap(place.x, place.y);
}

void PopRightLeftEffect::build() {
    PopUpDownEffect::build();
    message_ = add(TextUtils::createTextField("", messageLabel), messageOffset_);
    message_->setFilters({TextUtils::getGlowFilter(0xFFFFFF, 3)});
}

void PopRightLeftEffect::setMsg(std::string_view text) { message_->setText(text); }

void PopRightLeftEffect::setYPos(double y) {
    messageOffset_.y = y;
    message_->setY(y);
}

void PopRightLeftEffect::setImage(Node* picture) {
    picture_ = picture;
    // Index 0 keeps the picture beneath the message.
    if (picture_->parent() != this) addChildAt(picture, 0);
}

void PopRightLeftEffect::dispose() {
    // Stops first, because a later tick would move a picture and a message that are null by then.
    // The emptied path makes even a new `start` do nothing.
    stop();
    path.clear();
    removeChildren();
    picture_ = nullptr;
    message_ = nullptr;
    onTap_ = nullptr;
}

void PopRightLeftEffect::moveTo(Point place) {
    PopUpDownEffect::moveTo(place);
    message_->setPosition(place + messageOffset_);
}
