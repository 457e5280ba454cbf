/*
 * Stacks a hunter's optional light, frame, head button and marker in that order and reports taps
 * with the hunter's position. The marker doubles as the state that lit() reads.
 */
#include "view/souls/HunterButton.h"

#include "components/Pictures.h"
#include "platform/display/Bitmap.h"

HunterButton::HunterButton(int position, const Look& look, Callback<void(int)> tapped)
    : position(position), look_(look), tapped_(std::move(tapped)) {}

void HunterButton::build() {
    const Look& look = look_;
    if (look.light) light_ = addPicture(this, look.light);
    addPicture(this, look.frame);
    // Picture keys count from 1: position 0 with the head "hunterHead" gives "hunterHead1".
    const std::string head = look.head + std::to_string(position + 1);
    button_ = add(Button::create<ButtonWithDelay>("", {this, [this] { tapped_(position); }},
                                                  {.skin = head, .kind = ButtonType::LIEMINGSHI}),
                  look.headAt);
    button_->waittime = look.tapGuard;
    marker_ = addPicture(this, look.marker, look.markerAt);
    marker_->setVisible(false);
    if (light_) light_->setVisible(false);
}

void HunterButton::setEnable(bool enabled) {
    button_->setEnable(enabled);
    // The first hunter's marker depends on the others, so HuntView sets it through light and
    // deLight after enabling all five.
    if (position > 0) marker_->setVisible(enabled);
    if (light_) light_->setVisible(enabled);
}

bool HunterButton::enable() const { return button_->enable(); }
void HunterButton::light() { marker_->setVisible(true); }
void HunterButton::deLight() { marker_->setVisible(false); }
bool HunterButton::lit() const { return marker_->visible(); }
