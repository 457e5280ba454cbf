/*
 * Passes a touch to its handler in one phase only, press or tap, as chosen at construction; the
 * other is ignored.
 */
#include "components/TouchPicture.h"

#include <utility>

TouchPicture::TouchPicture(On on, Callback<void(Event&)> handler, GameImageType type, bool cache)
    : GameImage(type, cache), on_(on), handler_(std::move(handler)) {
    setTouchable(true);
}

void TouchPicture::touchOnItem(Event& event) {
    if (on_ == On::Press) handler_(event);
}

void TouchPicture::tapItem(Event& event) {
    if (on_ == On::Tap) handler_(event);
}
