/*
 * Moves a picture from place to place along `path` on the frame clock, between `start` and `stop`.
 */
#include "components/PopUpDownEffect.h"

#include "platform/Clock.h"

PopUpDownEffect::PopUpDownEffect(Node* picture, Callback<void(Event&)> onTap)
    : picture_(picture), onTap_(std::move(onTap)) {
    setMoving(true);
}

void PopUpDownEffect::build() { addChild(picture_); }

std::vector<Point> PopUpDownEffect::bobbing(double top) {
    std::vector<Point> places;
    for (const double down : {0, 3, 5, 8, 5, 3, 0}) places.push_back({0, top + down});
    return places;
}

void PopUpDownEffect::start() { Clock::frame().connect(this, &PopUpDownEffect::tick); }
void PopUpDownEffect::stop() { Clock::frame().disconnect(this, &PopUpDownEffect::tick); }

void PopUpDownEffect::tick() {
    // With a rate of 4, the counts 0 to 4 wait and the sixth frame moves.
    if (path.empty() || framesWaited_++ <= rate) return;
    framesWaited_ = 0;
    // Checked before use, since `path` is public and may have become shorter since the last step.
    if (nextPlace_ >= path.size()) nextPlace_ = 0;
    moveTo(path[nextPlace_++]);
}
